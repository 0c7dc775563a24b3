// The report document's printer and file workers, which the application's
// macro and workflow reports also run, and the default printer's page.
#include "reportworkers.h"

#include "afxprint.h"
#include "afxwin.h"
#include "csadapter.h"
#include "csmacrec.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "fildialogex.h"
#include "osconfig.h"
#include "osfile.h"
#include "reportdoc.h"
#include "reportprint.h"
#include "reportprogressdlg.h"
#include "reportrunsres.h"
#include "tempfiles.h"
#include "zquserres.h"

namespace {

void ShowReportMessage(int nMessage, int nType)
{
  CZQStatusList status;
  status.AddMessage(nMessage, nType);
  DisplayStatusList(status);
}

// A warning whose text ends in its own code: shown as it is, without the
// number of its string a status list would add.
void ShowOwnCodedWarning(int nMessage)
{
  CGNString text;
  text.LoadStringResource(nMessage);
  CErrorDlg().Show(1, text);
}

// A report to a file cancelled after nWritten of nTotal requests: the file
// keeps what was written, which this warning tells from a whole report.
void ShowReportFileCancelled(const CGNString& path, int nWritten, int nTotal)
{
  CString format, text;
  format.LoadString(IDS_MSG_REPORT_FILE_CANCELLED);
  text.Format(format, static_cast<const char*>(path), nWritten, nTotal);
  CZQStatusList status;
  status.AddEntryWithText(IDS_MSG_REPORT_FILE_CANCELLED, 1, CGNString(text));
  DisplayStatusList(status);
}

// "DefUsePrinterPage" of section "Report": a number other than 0 takes the
// page from the printer.
bool UsesPrinterPage(CAppAdapter* pSession)
{
  return atoi(ReadReportPreference(pSession, "DefUsePrinterPage", "0")) != 0;
}

// The format a file name's ending asks for; 0 keeps the style's.
int FormatOfFileName(const CGNString& path)
{
  static const struct {
    const char* ending;
    int format;
  } kEndings[] = {
      {".csv", CReportDefinition::kCsv},
      {".zqx", CReportDefinition::kExport},
      {".xml", CReportDefinition::kXml},
      {".rep", 0},
  };
  const int nLength = path.GetLength();
  const char* pszEnding = nLength >= 4 ? (const char*)path + nLength - 4 : "";
  for (const auto& e : kEndings)
    if (!lstrcmpiA(pszEnding, e.ending))
      return e.format;
  return -1;
}

// Asks for the output file: false when cancelled or without a main window.
bool AskReportFile(CGNString& path, CGNString& fileName, bool& bAppend, CAppAdapter* pSession)
{
  CWnd* pMain = AfxGetMainWnd();
  if (!pMain)
    return false;
  CString title, defaultName, filter;
  title.LoadString(IDS_REPORT_TO_FILE);
  defaultName.LoadString(IDS_REPORT_DEFAULT_FILE);
  filter.LoadString(IDS_REPORT_FILE_FILTER);
  CFilDialogEx dialog(FALSE, nullptr, defaultName, bAppend ? 0 : OFN_OVERWRITEPROMPT, filter, pMain);
  dialog.m_ofn.Flags |= OFN_EXPLORER | OFN_ENABLETEMPLATE;
  dialog.m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_SAVE_FILE_OPTIONS);
  dialog.m_ofn.lpstrTitle = title;
  dialog.m_bAppend = bAppend;
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  dialog.m_bPromptAllowed = pRecorder && pRecorder->IsRecording();
  if (dialog.DoModal() != IDOK)
    return false;
  bAppend = dialog.m_bAppend != FALSE;
  path = (const char*)dialog.GetPathName();
  // A recorded step without a name asks again when it plays.
  fileName = dialog.m_bPromptForName ? CGNString() : path;
  return true;
}

}  // namespace

CGNString MakeReportTempFile(const CGNString& form, const CGNString& server)
{
  CGNString name;
  if (!OSGetReportTempFileName(form, server, name))
    name.sprintf("%s(%s)", (const char*)form, (const char*)server);
  if (CTemporaryFiles* pTemporary = GetTemporaryFiles())
    pTemporary->GetFiles().AddItem(name);
  return name;
}

CGNString ReadReportPreference(CAppAdapter* pSession, const char* pszKey, const char* pszDefault)
{
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  IZQPreferenceSet* pSet = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr;
  CGNString value(pszDefault);
  if (pSet)
    pSet->GetPreferenceValue(pszKey, value, pszDefault, "Report", pWorkspace->GetUserIniPath());
  return value;
}

void ShowReportError(int nMessage)
{
  ShowReportMessage(nMessage, 2);
}

void ShowReportWarning(int nMessage)
{
  ShowReportMessage(nMessage, 1);
}

bool CMDIQueryReportDoc::PrintReportWorker(CZQServer& server, CCSSchema& form, CReportDefinition& definition,
                                           const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                                           const CGNString& queryText, CAppAdapter* pSession, bool bAskForPrinter)
{
  int nLinesPerPage = definition.m_nLinesPerPage;
  CPrintDialog printDialog(FALSE, PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE,
                           AfxGetMainWnd());
  CReportPrintJob job;
  job.m_bAskForPrinter = bAskForPrinter;
  job.m_pPrintDialog = &printDialog;
  job.m_nOrientation = definition.m_nOrientation;
  // With the printer's page the lines are made to its font instead.
  job.m_nCharsPerLine = UsesPrinterPage(pSession) ? 0 : definition.m_nCharsPerLine;
  job.m_documentName = form.GetSchemaName().GetName();
  if (!SetUpPrinter(job))
    return false;
  if (UsesPrinterPage(pSession)) {
    int nLines = 0, nChars = 0;
    if (!MeasurePrinterPage(job.m_dc.m_hDC, nLines, nChars))
      return false;
    nLinesPerPage = nLines;
    definition.m_nLinesPerPage = nLines;
    definition.m_nCharsPerLine = nChars;
  }

  const CGNString path = MakeReportTempFile(CGNString(form.GetSchemaName().GetName()), CGNString(server.GetServerName()));
  CReportEngine engine;
  bool bResult = false;
  {
    CReportProgressDialog progress;
    CZQStatusList status;
    bResult = engine.RunReport(server, form, definition, entries, queryPairs, queryText, status, progress, path,
                               false, true, false);
  }
  if (!bResult) {
    DeleteFileA(path);
    return false;
  }
  if (engine.m_nLineCount <= 0) {
    // Nothing printed: it says so, and the run did not print.
    DeleteFileA(path);
    ShowReportError(IDS_MSG_NO_MATCH);
    return false;
  }
  HANDLE hFile = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
  HANDLE hMapping = hFile != INVALID_HANDLE_VALUE ? CreateFileMappingA(hFile, nullptr, PAGE_READONLY, 0, 0, nullptr)
                                                  : nullptr;
  const char* pText = hMapping ? static_cast<const char*>(MapViewOfFile(hMapping, FILE_MAP_READ, 0, 0, 0)) : nullptr;
  if (pText) {
    LARGE_INTEGER size{};
    GetFileSizeEx(hFile, &size);
    std::vector<const char*> index;
    const int nLines = SplitLines(pText, size_t(size.QuadPart), index, engine.m_nLineCount);
    bResult = PrintLines(index.data(), nLines, job, nLinesPerPage);
    UnmapViewOfFile(pText);
  } else {
    bResult = false;
  }
  if (hMapping)
    CloseHandle(hMapping);
  if (hFile != INVALID_HANDLE_VALUE)
    CloseHandle(hFile);
  DeleteFileA(path);
  return bResult;
}

bool CMDIQueryReportDoc::ReportToFileWorker(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                                            const CZQEntryListList& entries, const CFieldIdTextList& queryPairs,
                                            const CGNString& queryText, CGNString& fileName, bool& bAppend,
                                            CAppAdapter* pSession)
{
  CGNString path = fileName;
  if (fileName.IsEmpty() && !AskReportFile(path, fileName, bAppend, pSession))
    return false;

  CReportDefinition work(definition);
  const int nFormat = FormatOfFileName(path);
  if (nFormat > 0)
    work.m_nFormat = nFormat;
  else if (nFormat < 0)
    ShowOwnCodedWarning(IDS_MSG_SAVED_IN_STYLE_FORMAT);

  CReportEngine engine;
  if (nFormat == CReportDefinition::kExport || nFormat == CReportDefinition::kXml) {
    CGNString folder, name;
    path.SplitFilePath(folder, name);
    engine.SetOutputDirectory(folder);
  }
  bool bRun = false;
  {
    CReportProgressDialog progress;
    CZQStatusList status;
    bRun = engine.RunReport(server, form, work, entries, queryPairs, queryText, status, progress, path, bAppend, true,
                            false);
  }
  if (!bRun) {
    // What was written stays; the user learns that the file is not whole.
    if (engine.WasCancelled())
      ShowReportFileCancelled(path, engine.GetEntriesBeforeCancel(), engine.m_nEntryCount);
    return false;
  }
  if (engine.m_nEntryCount > 0)
    return true;
  if (AfxGetMainWnd())
    ShowReportError(IDS_MSG_NO_MATCH);
  return false;
}

bool CMDIQueryReportDoc::GetPrinterPageSize(int& nLines, int& nChars)
{
  CWinApp* pApp = AfxGetApp();
  CPrintDialog printer(TRUE);
  HDC hdc = nullptr;
  if (pApp && pApp->GetPrinterDeviceDefaults(&printer.m_pd))
    hdc = printer.CreatePrinterDC();
  if (!hdc) {
    ShowReportWarning(IDS_MSG_DEFAULT_PAGE_USED);
    return false;
  }
  CDC dc;
  dc.Attach(hdc);
  TEXTMETRICA tm{};
  HFONT hFont = nullptr;
  HGDIOBJ hOld = nullptr;
  if (!dc.GetTextMetrics(&tm) || !IsFixedModernFont(tm)) {
    hFont = CreateScaledFixedFont(hdc);
    hOld = dc.SelectObject(hFont ? HGDIOBJ(hFont) : GetStockObject(SYSTEM_FIXED_FONT));
  }
  const bool bResult = MeasurePrinterPage(hdc, nLines, nChars);
  if (hOld)
    dc.SelectObject(hOld);
  if (hFont)
    DeleteObject(hFont);
  dc.DeleteDC();
  return bResult;
}

void PauseAndPumpMessages(unsigned long milliseconds)
{
  MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(milliseconds), QS_ALLINPUT);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
