// The session's report slots for workflow's Open Window: the report text
// read with the macro reader into the steps the action looks at, a report
// style kept under its name, and the runs of a definition or of a report
// kept elsewhere through the session's own report runs.
#include <string>

#include "csalopenwin.h"
#include "cscachefile.h"
#include "csmacplay.h"
#include "csmacrepstep.h"
#include "csrepdef.h"
#include "csworkspace.h"
#include "qdksession.h"
#include "zfcqual.h"
#include "zfcserver.h"

namespace {

COpenWindowReportStep StepOf(CCSMacroAction& action)
{
  COpenWindowReportStep step;
  step.nKind = action.GetStepCode();
  if (CReportDefinition* pDefinition = action.GetReportDefinition())
    step.definition = *pDefinition;
  if (auto* pSaved = dynamic_cast<CCSMacroSavedReportAction*>(&action)) {
    step.name = pSaved->GetName();
    step.nType = pSaved->GetReportType();
    step.destination = pSaved->GetDestination();
    step.nLocation = pSaved->GetLocation();
  }
  if (auto* pFile = dynamic_cast<CCSMacroReportToFileAction*>(&action)) {
    step.file = pFile->GetPath();
    step.bAppend = pFile->GetAppend();
  }
  return step;
}

}  // namespace

bool CQDKSession::ReadReportSteps(const CGNString& text, std::vector<COpenWindowReportStep>& steps)
{
  CCSMacroPlayer reader(this, false, true);
  if (!reader.ParseMacroText(text, nullptr))
    return false;
  CCSMacroActionList& actions = reader.GetSteps();
  for (int i = 0; i < actions.GetCount(); ++i)
    if (CCSMacroAction* pAction = actions.GetAt(i))
      steps.push_back(StepOf(*pAction));
  return true;
}

bool CQDKSession::GetReportText(const CGNString& name, CGNString& text)
{
  if (!m_pWorkspace)
    return false;
  CSavedReportList& reports = m_pWorkspace->GetReportFileList();
  if (reports.FindByName(name) < 0)
    m_pWorkspace->RefreshReportLists();
  const int nEntry = reports.FindByName(name);
  if (nEntry < 0)
    return false;
  CGNString path(reports.GetFolder(nEntry));
  path += "\\";
  path += reports.GetFileName(nEntry);
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    return false;
  text.Empty();
  text.AppendNChars(bytes.data(), unsigned(bytes.size()));
  return true;
}

bool CQDKSession::RunReportToDestination(int nDestination, const CReportDefinition& definition, CZQServer& server,
                                         const CGNString& form, const CZQEntryListList& entries,
                                         const CFieldIdTextList& queryPairs, const CGNString& queryText,
                                         const CGNString& file, bool bAppend)
{
  switch (nDestination) {
  case kReportToScreenStep:
    return RunReportToScreen(definition, server, form, queryPairs, queryText, &entries, nullptr, false);
  case kReportToFileStep:
    return RunReportToFile(file, bAppend, definition, server, form, queryPairs, queryText, &entries, nullptr, false);
  case kReportToPrinterStep:
    return RunReportToPrinter(definition, server, form, queryPairs, queryText, &entries, nullptr, false);
  default:
    return false;
  }
}

// The engine report reads the entries the action found, as a report of
// the application's own does; the sort stays the report's.
bool CQDKSession::RunExternalReport(CZQServer& server, const CGNString& form, const COpenWindowReportStep& step,
                                    CZQQualifier& qualifier, const CZQEntryListList& entries, CZQSortList&)
{
  const CFieldIdTextList noPairs;
  CGNString path(step.name);
  return RunCrystalReport(server, nullptr, &form, form, noPairs, CGNString(), path, step.destination, &qualifier,
                          step.nLocation, nullptr, false, &entries);
}
