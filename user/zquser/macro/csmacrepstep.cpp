// The report steps (see csmacrepstep.h).
#include "csmacrepstep.h"

#include <cstdlib>
#include <cstring>

#include "csadapter.h"
#include "csmaclines.h"
#include "csmacres.h"
#include "csmacstep.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zfcmember.h"

namespace {

const char kReport[] = "Report: ", kStatistics[] = "Statistics: ", kSort[] = "report-sort: ",
           kToScreen[] = "to-screen: ", kToPrint[] = "to-print: ", kToFile[] = "to-file: ",
           kToApplication[] = "to-application: ";
const unsigned long kExternalReports = 64;

// The text after "<1><key>=" in the line; null when the key is not there.
const char* FindReportProperty(const char* pszLine, int nKey)
{
  CGNString marker;
  marker.sprintf("%c%d=", 1, nKey);
  const char* pszFound = FindMacroBytes(pszLine, marker);
  return pszFound ? pszFound + marker.GetLength() : nullptr;
}

// The one-digit value of a property ("the one character after it").
int ReportPropertyDigit(const char* pszLine, int nKey, int nAbsent)
{
  const char* pszValue = FindReportProperty(pszLine, nKey);
  if (!pszValue)
    return nAbsent;
  const char digit[2] = {*pszValue, 0};
  return atoi(digit);
}

// The report text of an Open Window action that runs a report on the
// context's form: the properties a workflow's report reader takes.
bool ReportWorkflowAction(CZQActionStruct& action, void* pContext, int nType, const char* pszTail)
{
  if (!MacroOpenWindowAction(action, pContext, 9))
    return false;
  const auto* pWhere = static_cast<CMacroWorkflowContext*>(pContext);
  CGNString text("\n");
  text += kReport;
  text += '\x01';
  CGNString item;
  item.sprintf("21=%d\x01" "22=\x01" "29=2\x01" "27=\x01" "28=\x01" "24=%s\x01" "25=%s\x01" "26=\x01" "30=0\x01",
               nType, pWhere->form.GetName(), pWhere->server.GetName());
  text += item;
  if (pszTail)
    text += pszTail;
  action.GetOpenDialog()->SetReportString(text);
  return true;
}

}  // namespace

CCSMacroAction* ReadMacroReportStep(const char* pszLine)
{
  if (ReportPropertyDigit(pszLine, 21, 1) == 1)
    return ReadMacroStep<CCSMacroReportDefAction>(pszLine);
  return ReadMacroStep<CCSMacroSavedReportAction>(pszLine);
}

bool CCSMacroReportDefAction::Read(const char* pszLine)
{
  if (!MacroLineBegins(pszLine, kReport))
    return false;
  CZQStatusList status;
  return m_definition.ParseReportLine(CGNString(pszLine), status);
}

bool CCSMacroReportDefAction::Absorbs(CCSMacroAction& later)
{
  const CReportDefinition* pOther = later.GetReportDefinition();
  return later.GetStepCode() == 110 && pOther && pOther->Equals(m_definition);
}

bool CCSMacroReportDefAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  return pPlayer && pPlayer->SetReportDefinition(m_definition);
}

bool CCSMacroReportDefAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  return ReportWorkflowAction(action, pContext, 1, nullptr);
}

const char* CCSMacroReportDefAction::Write()
{
  CReportDefinition written(m_definition);
  written.m_comment.Empty();
  m_text = kReport;
  m_text += written.FormatReportLineForMacro();
  return m_text;
}

bool CCSMacroSavedReportAction::Read(const char* pszLine)
{
  if (!FindMacroBytes(pszLine, kReport))
    return false;
  m_nType = ReportPropertyDigit(pszLine, 21, 0);
  m_name.Empty();
  if (const char* pszName = FindReportProperty(pszLine, 22))
    m_name.CopyUntil(pszName, '\x01');
  m_nLocation = ReportPropertyDigit(pszLine, 30, 0);
  return true;
}

bool CCSMacroSavedReportAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  if (!pPlayer)
    return false;
  CAppAdapter* pSession = pPlayer->GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace || !pWorkspace->GetCapabilities().Test(kExternalReports)) {
    WriteMacroGlobalTrace(__LINE__, __FILE__, IDS_MACRO_NO_EXTERNAL_REPORTS);
    return true;
  }
  return pPlayer->RunSavedReport(m_destination, m_name, status);
}

void CCSMacroSavedReportAction::Describe(CGNString& text)
{
  text = Write();
  // The last <1> (before the final newline) shows as <2>.
  const int nLast = int(text.GetLength()) - 2;
  if (nLast >= 0 && static_cast<const char*>(text)[nLast] == '\x01')
    text.SetAt(nLast, '\x02');
}

bool CCSMacroSavedReportAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  CGNString tail("\n");
  tail += m_destination;
  tail += '\n';
  return ReportWorkflowAction(action, pContext, 2, tail);
}

const char* CCSMacroSavedReportAction::Write()
{
  m_text.sprintf("%s%c%ld=%d%c%ld=%s%c\n%s%c\n", kReport, 1, 21L, 2, 1, 22L, static_cast<const char*>(m_name), 1,
                 static_cast<const char*>(m_destination), 1);
  return m_text;
}

bool CCSMacroStatisticsAction::Read(const char* pszLine)
{
  CZQStatusList status;
  return MacroLineBegins(pszLine, kStatistics) && m_statistics.ParseStatisticsLine(CGNString(pszLine), status);
}

bool CCSMacroStatisticsAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  return pPlayer && pPlayer->SetReportStatistics(m_statistics);
}

const char* CCSMacroStatisticsAction::Write()
{
  m_text = m_statistics.FormatStatisticsLine();
  m_text += '\n';
  return m_text;
}

bool CCSMacroReportSortAction::Read(const char* pszLine)
{
  return MacroLineBegins(pszLine, kSort) && m_sort.ParseSortLine(CGNString(pszLine));
}

bool CCSMacroReportSortAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList&)
{
  return pPlayer && pPlayer->SetReportSort(m_sort);
}

const char* CCSMacroReportSortAction::Write()
{
  m_text = m_sort.FormatSortLine();
  m_text += '\n';
  return m_text;
}

bool CCSMacroReportOutputAction::ToWorkflowAction(CZQActionStruct& action, void* pContext)
{
  CZQOpenDlgStruct* pOpen = action.GetOpenDialog();
  if (!pContext || !pOpen)
    return true;
  CGNString text(pOpen->GetReportString());
  text += GetWorkflowText();
  pOpen->SetReportString(text);
  return true;
}

bool CCSMacroReportToScreenAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  return pPlayer && pPlayer->ReportToScreen(status);
}

const char* CCSMacroReportToScreenAction::Write()
{
  m_text.sprintf("%s\n", kToScreen);
  return m_text;
}

bool CCSMacroReportToPrinterAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  return pPlayer && pPlayer->ReportToPrinter(status);
}

const char* CCSMacroReportToPrinterAction::Write()
{
  m_text.sprintf("%s\n", kToPrint);
  return m_text;
}

bool CCSMacroReportToFileAction::Read(const char* pszLine)
{
  const char* pszPath = AfterMacroKeyword(pszLine, kToFile);
  const char* pszEnd = FindMacroBytes(pszPath, "\x01");
  m_path.Empty();
  if (!pszEnd) {
    m_path = pszPath;
    m_bAppend = false;
    return true;
  }
  m_path.AppendNChars(pszPath, unsigned(pszEnd - pszPath));
  m_bAppend = pszEnd[1] == 'A';
  return true;
}

bool CCSMacroReportToFileAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  return pPlayer && pPlayer->ReportToFile(m_path, m_bAppend, status);
}

void CCSMacroReportToFileAction::Describe(CGNString& text)
{
  text = Write();
}

const char* CCSMacroReportToFileAction::Write()
{
  m_text.sprintf("%s%s%c%c\n", kToFile, static_cast<const char*>(m_path), 1, m_bAppend ? 'A' : 'O');
  return m_text;
}

bool CCSMacroReportToApplicationAction::Read(const char* pszLine)
{
  m_application = AfterMacroKeyword(pszLine, kToApplication);
  return true;
}

bool CCSMacroReportToApplicationAction::Play(CCSMacroPlayer* pPlayer, CZQStatusList& status)
{
  return pPlayer && pPlayer->ReportToApplication(m_application, status);
}

const char* CCSMacroReportToApplicationAction::Write()
{
  m_text.sprintf("%s%s\n", kToApplication, static_cast<const char*>(m_application));
  return m_text;
}
