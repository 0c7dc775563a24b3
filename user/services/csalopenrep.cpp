// The report half of the Open Window action: which step of the action's
// report text is the report and where it goes, where a definition that is
// kept elsewhere comes from, and the run through the host's report slot.
// A report file that workflow names (a file to write, a definition file to
// read) is reached only with the consent gate's leave, naming the exact
// path; a support file the client fetched into its own cache is not named
// by workflow and asks nothing.
#include "csalopenwin.h"

#include <cstring>
#include <string>

#include "csadapter.h"
#include "cscachefile.h"
#include "csmsg.h"
#include "cssetfields.h"
#include "cswfconsent.h"
#include "cswinadapter.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcsort.h"
#include "zfcserver.h"

namespace {

// Where a definition step's report is kept: a step that names no report
// holds its definition; location 2 is a report kept by name, any other a
// file.
enum { kKeptByName = 2 };

bool HoldsDefinition(const CReportDefinition& report) { return report.m_locationText.IsEmpty(); }

// The text between the first two "!" of a report name: a support file
// number.
bool FindSupportFileNumber(const CGNString& name, long& number)
{
  const char* psz = name;
  const char* pszFirst = strchr(psz, '!');
  const char* pszSecond = pszFirst ? strchr(pszFirst + 1, '!') : nullptr;
  if (!pszSecond || pszSecond == pszFirst + 1)
    return false;
  CGNString digits;
  digits.CopyNBytes(pszFirst + 1, unsigned(pszSecond - pszFirst - 1));
  char* pszEnd = nullptr;
  number = strtol(digits, &pszEnd, 10);
  return pszEnd && *pszEnd == '\0' && number >= 0;
}

// The consent gate for a file workflow names.
bool MayReachFile(CSchemaAdapter& window, const CGNString& path)
{
  WorkflowConsentRequest request;
  request.reach = WorkflowReach::kFile;
  request.server = window.GetServerName();
  request.target = path;
  return CheckWorkflowConsent(window.GetAppAdapter(), request) == ConsentResult::kAllowed;
}

}  // namespace

bool FindReportStep(const COpenWindowReportSteps& steps, const COpenWindowReportStep*& pStep)
{
  for (const COpenWindowReportStep& step : steps)
    if (step.nKind == kReportDefinitionStep || step.nKind == kExternalReportStep) {
      pStep = &step;
      return true;
    }
  pStep = nullptr;
  return false;
}

int FindReportDestination(const COpenWindowReportSteps& steps, CGNString& fileName, bool& bAppend)
{
  for (const COpenWindowReportStep& step : steps)
    switch (step.nKind) {
    case kReportToFileStep:
      fileName = step.file;
      bAppend = step.bAppend;
      return step.nKind;
    case kReportToScreenStep:
    case kReportToPrinterStep:
      return step.nKind;
    default:
      break;
    }
  return 0;
}

bool LoadReportDefinitionText(CSchemaAdapter& window, CZQServer& server, const CGNString& form,
                              const CReportDefinition& report, CGNString& text, CZQStatusList& status)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  if (!pApp)
    return false;
  text.Empty();
  if (report.m_nLocation == kKeptByName)
    return pApp->GetReportText(report.m_locationText, text);
  CGNString path(report.m_locationText);
  long number = 0;
  if (FindSupportFileNumber(path, number)) {
    if (!pApp->GetSupportFile(server, form, 1, int(number), CGNString(".zqr"), path))
      return false;
  } else if (!MayReachFile(window, path)) {
    AddWorkflowMessage(status, IDS_REPORT_FILE_REFUSED, ZQRETURN_ERROR, path);
    return false;
  }
  std::string bytes;
  if (!ReadWholeFile(path, bytes))
    return false;
  text.AppendNChars(bytes.data(), unsigned(bytes.size()));
  return true;
}

bool RunReportFromOpenWindow(CSchemaAdapter& window, CZQServer& server, const CGNString& form,
                             const COpenWindowReportStep& step, int nDestination, const CGNString& fileName,
                             bool bAppend, CZQQualifier& qualifier, CZQSortList& sort, const CZQEntryListList& entries,
                             const CFieldIdTextList& queryPairs, const CGNString& queryText, CZQStatusList& status)
{
  CAppAdapter* pApp = window.GetAppAdapter();
  if (!pApp || nDestination == 0)
    return pApp != nullptr;
  CReportDefinition definition(step.definition);
  if (!HoldsDefinition(step.definition)) {
    CGNString text;
    if (!LoadReportDefinitionText(window, server, form, step.definition, text, status))
      return false;
    if (!definition.ParseReportDefinition(text, status))
      return false;
  }
  definition.m_pQualification = &qualifier;
  if (sort.GetCount() > 0) {
    CReportSort replaced;
    for (int i = 0; i < sort.GetCount(); ++i) {
      CZQSortStruct* pItem = sort.GetSortAt(i);
      CReportSortItem item;
      item.m_fieldId = pItem->GetFieldId();
      item.m_bDescending = pItem->GetSortOrder() != 1;
      replaced.Add(item);
    }
    definition.m_sort = replaced;
  }
  if (nDestination == kReportToFileStep && !MayReachFile(window, fileName)) {
    AddWorkflowMessage(status, IDS_REPORT_FILE_REFUSED, ZQRETURN_ERROR, fileName);
    return false;
  }
  return pApp->RunReportToDestination(nDestination, definition, server, form, entries, queryPairs, queryText,
                                      fileName, bAppend);
}
