// The report engine bridge (see crystalrep.h). The engine's entry points
// are bound by name once per process; a library that lacks one is not
// used. A job opened for a run is closed at the end of the run whatever
// happened, and the wait for an export's end is bounded.
#include "crystalrep.h"

#include <windows.h>
#include <odbcinst.h>

#include <cstring>
#include <ctime>

#include "afxapp.h"
#include "appsessions.h"
#include "cappenv.h"
#include "crystalsql.h"
#include "csadapter.h"
#include "csmsg.h"
#include "csschema.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "localelogging.h"
#include "osconfig.h"
#include "osres.h"
#include "reportwindows.h"
#include "reportworkers.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zquserres.h"
#include "zutils.h"

namespace {

struct EngineEntries {
#define PE_POINTER(name, ret, args) ret(WINAPI* name) args = nullptr;
  PE_ENTRY_POINTS(PE_POINTER)
#undef PE_POINTER
};
EngineEntries g_pe;
HMODULE g_hBound = nullptr;

// Binds every entry point in the interface's order; false when one is
// missing, and then the library is not used.
bool BindEngine(HMODULE hEngine)
{
  if (g_hBound == hEngine)
    return true;
  bool bAll = true;
#define PE_BIND(name, ret, args)                                                                               \
  g_pe.name = reinterpret_cast<decltype(g_pe.name)>(reinterpret_cast<void*>(GetProcAddress(hEngine, #name))); \
  bAll = bAll && g_pe.name != nullptr;
  PE_ENTRY_POINTS(PE_BIND)
#undef PE_BIND
  g_hBound = bAll ? hEngine : nullptr;
  return bAll;
}

// The bridge builds the data source's attribute list in a buffer of this
// size; the engine's connection buffer holds 511 characters.
const size_t kAttributeBuffer = 2048;
// How long an export may take before the bridge stops waiting for it.
const time_t kJobWaitSeconds = 120;

CGNString EngineText(long id)
{
  CGNString text;
  OSLoadString(text, id);
  return text;
}

// Warning 1968 with the number of entries that fitted.
void ShowEntriesCut(size_t nFitted)
{
  CGNString text, count;
  count.sprintf("%u", unsigned(nFitted));
  text.sprintf(EngineText(IDS_MSG_CRYSTAL_ENTRIES_CUT), (const char*)count);
  CZQStatusList status;
  status.AddEntryWithText(IDS_MSG_CRYSTAL_ENTRIES_CUT, 1, text);
  DisplayStatusList(status);
}

bool CopyField(char* pszField, size_t nSize, const CGNString& text)
{
  if (text.GetLength() >= nSize)
    return false;
  memcpy(pszField, (const char*)text, text.GetLength() + 1);
  return true;
}

// The port and RPC program number of the connection's server; -1 when
// unknown.
void GetServerPortAndProgram(CZQServer& server, CAppSessions* pSessions, long& port, long& program)
{
  port = program = -1;
  // With preferences from a preference server the connection's own values
  // hold; only the server list needs the user's home folder.
  if (pSessions && pSessions->HasServerPreferences()) {
    port = server.GetTcpPort();
    program = server.GetRpcProgram();
    return;
  }
  CGNString home;
  if (!CAppEnv::FindHomeDirectory(CGNString(server.GetUserName()), home, nullptr) &&
      !CAppEnv::GetDefaultHomePath(home))
    return;
  unsigned char disabled = 0, userClient = 0, alertClient = 0;
  CGNString portText, programText;
  if (!CAppEnv::GetServerAttributes(home, CGNString(server.GetServerName()), disabled, userClient, alertClient,
                                    portText, programText))
    return;
  port = ZHexToInt(CString(static_cast<const char*>(portText)));
  program = ZHexToInt(CString(static_cast<const char*>(programText)));
}

CrystalSourceValues SourceValues(CZQServer& server, CCSSchema& form)
{
  CrystalSourceValues v;
  CAppSessions* pSessions = GetAppSessions();
  CAppAdapter* pSession = form.GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  const CGNString ini = pWorkspace ? pWorkspace->GetUserIniPath() : CGNString();
  v.dataSource = EngineText(IDS_CRYSTAL_DATA_SOURCE);
  v.server = server.GetServerName();
  v.user = server.GetUserName();
  v.password = server.GetPassword();
  v.authentication = server.GetControl()->authString;
  CGNString value;
  if (IZQPreferenceSet* pSet = pWorkspace ? pWorkspace->GetPreferenceSet() : nullptr) {
    pSet->GetPreferenceValue("DiaryOrder", value, "", "Desktop", ini);
    v.diaryDescend = value == "2";
  }
  if (pSessions) {
    IZQPreferenceSet* pSet = pSessions->GetPreferenceSet();
    pSet->GetPreferenceValue("ODBCReplaceDot", value, "0", "Report", ini);
    v.nameReplace = value.IsEmpty() ? "0" : (const char*)value;
    pSet->GetPreferenceValue("ODBCUseUnderscores", value, "0", "Report", ini);
    v.useUnderscores = value.Number();
    v.profileUnderscores = long(AfxGetApp()->GetProfileInt("Report", "ODBCUseUnderscores", 0));
    if (CLocaleLogging* pLocale = GetLocaleLogging())
      pLocale->GetLocaleName(value, true, false);
    v.locale = value;
  }
  GetServerPortAndProgram(server, pSessions, v.port, v.rpcProgram);
  v.serverType = EngineText(IDS_CRYSTAL_SERVER_TYPE);
  return v;
}

}  // namespace

struct CCrystalRep::Run {
  CZQServer& server;
  const CGNString& report;
  const CGNString& folder;
  CCSSchema& form;
  bool bUseSelected;
  const CZQEntryListList& selected;
  const CFieldIdTextList& queryPairs;
  const CGNString& queryText;
  const CZQQualifier* pQualifier;
  CrystalSourceValues values;
};

CCrystalRep::CCrystalRep() = default;

CCrystalRep::~CCrystalRep()
{
  if (!m_bEngineOpen)
    return;
  if (g_pe.PECanCloseEngine())
    g_pe.PECloseEngine();
  else
    ShowEngineError(0);
}

bool CCrystalRep::OpenEngine()
{
  if (m_bEngineOpen)
    return true;
  CReportWindows* pReports = GetReportWindows();
  HMODULE hEngine = pReports ? pReports->LoadCrystalEngine() : nullptr;
  if (!hEngine || !BindEngine(hEngine))
    return false;
  if (g_pe.PEOpenEngine())
    m_bEngineOpen = 1;
  else
    ShowEngineError(0);
  return m_bEngineOpen != 0;
}

void CCrystalRep::ShowEngineError(short job)
{
  HANDLE hText = nullptr;
  short nLength = 0;
  if (!g_pe.PEGetErrorText(job, &hText, &nLength) || !hText || nLength <= 0)
    return;
  std::string text(size_t(nLength), '\0');
  if (!g_pe.PEGetHandleString(hText, &text[0], nLength))
    return;
  text.resize(strlen(text.c_str()));
  if (text.find("No error.") != std::string::npos)
    return;
  MessageBoxA(nullptr, text.c_str(), EngineText(IDS_CRYSTAL_ERROR_CAPTION), MB_ICONEXCLAMATION | MB_OK);
}

bool CCrystalRep::ReadQuery(short job, CGNString& text)
{
  HANDLE hText = nullptr;
  short nLength = 0;
  if (!g_pe.PEGetSQLQuery(job, &hText, &nLength) || !hText || nLength <= 0)
    return false;
  std::string buffer(size_t(nLength), '\0');
  if (!g_pe.PEGetHandleString(hText, &buffer[0], nLength))
    return false;
  text = buffer.c_str();
  return true;
}

bool CCrystalRep::PrepareJob(Run& run)
{
  if (!OpenEngine())
    return false;
  run.values = SourceValues(run.server, run.form);
  const std::string attributes = BuildDataSourceAttributes(run.values);
  if (attributes.size() > kAttributeBuffer ||
      !SQLConfigDataSource(nullptr, ODBC_ADD_DSN, EngineText(IDS_CRYSTAL_ODBC_DRIVER), attributes.c_str()))
    return false;

  CGNString name(run.report);
  if (name.Find(".rpt") < 0)
    name += EngineText(IDS_CRYSTAL_REPORT_EXTENSION);
  CGNString path;
  path.MakeFilePath(run.folder, name);
  m_nJob = g_pe.PEOpenPrintJob(path);
  if (!m_nJob) {
    ShowEngineError(0);
    return false;
  }
  m_logOn = PELogOnInfo{};
  m_logOn.StructSize = PE_SIZEOF_LOGON_INFO;
  if (!CopyField(m_logOn.ServerName, sizeof m_logOn.ServerName, CGNString(run.values.dataSource.c_str())) ||
      !CopyField(m_logOn.UserID, sizeof m_logOn.UserID, CGNString(run.values.user.c_str())) ||
      !CopyField(m_logOn.Password, sizeof m_logOn.Password, CGNString(run.values.password.c_str())))
    return false;
  if (!PrepareTables(run, m_nJob, true))
    return false;

  const short nSections = g_pe.PEGetNSections(m_nJob);
  if (nSections == -1) {
    ShowEngineError(m_nJob);
    return false;
  }
  for (short section = 0; section < nSections; ++section) {
    const short code = g_pe.PEGetSectionCode(m_nJob, section);
    const short nSubreports = code ? g_pe.PEGetNSubreportsInSection(m_nJob, code) : -1;
    if (nSubreports == -1) {
      ShowEngineError(m_nJob);
      return false;
    }
    for (short i = 0; i < nSubreports; ++i) {
      const DWORD hSubreport = g_pe.PEGetNthSubreportInSection(m_nJob, code, i);
      PESubreportInfo info{};
      info.StructSize = PE_SIZEOF_SUBREPORT_INFO;
      const short subJob =
          hSubreport && g_pe.PEGetSubreportInfo(m_nJob, hSubreport, &info) ? g_pe.PEOpenSubreport(m_nJob, info.Name) : 0;
      if (!subJob) {
        ShowEngineError(m_nJob);
        return false;
      }
      const bool bPrepared = PrepareTables(run, subJob, false);
      g_pe.PECloseSubreport(subJob);
      // A subreport that failed has said why; the section's others are
      // skipped and the run goes on.
      if (!bPrepared)
        break;
    }
  }
  return true;
}

bool CCrystalRep::PrepareTables(Run& run, short job, bool bMain)
{
  g_pe.PEDiscardSavedData(job);
  if (!g_pe.PESetNthTableLogOnInfo(job, 0, &m_logOn, TRUE)) {
    ShowEngineError(job);
    return false;
  }
  PETableLocation location{};
  location.StructSize = PE_SIZEOF_TABLE_LOCATION;
  if (!g_pe.PEGetNthTableLocation(job, 0, &location)) {
    ShowEngineError(job);
    return false;
  }
  std::string connect(location.ConnectBuffer, strnlen(location.ConnectBuffer, sizeof location.ConnectBuffer));
  RewriteTableConnect(connect, run.values);
  // A text the buffer cannot hold is refused, never cut.
  if (connect.size() >= sizeof location.ConnectBuffer)
    return false;
  memset(location.ConnectBuffer, 0, sizeof location.ConnectBuffer);
  memcpy(location.ConnectBuffer, connect.c_str(), connect.size());
  if (!g_pe.PESetNthTableLocation(job, 0, &location)) {
    ShowEngineError(job);
    return false;
  }
  if (!bMain)
    return true;

  CGNString sql;
  if (!ReadQuery(job, sql)) {
    ShowEngineError(job);
    return false;
  }
  const bool bRestricted = RestrictSql(run, sql);
  g_pe.PESetSelectionFormula(job, "");
  if (!bRestricted)
    return false;
  if (!g_pe.PESetSQLQuery(job, sql))
    ShowEngineError(job);
  if (!ReadQuery(job, sql)) {
    ShowEngineError(job);
    return false;
  }
  return true;
}

bool CCrystalRep::RestrictSql(Run& run, CGNString& sql)
{
  const std::string form = run.form.GetSchemaName().GetName();
  std::string out;
  SqlRewrite result;
  if (run.bUseSelected && run.selected.GetCount() > 0) {
    const char* pszIdField = run.form.FindFieldNameById(1);
    if (!pszIdField)
      return false;
    std::vector<std::string> ids;
    for (int i = 0; i < run.selected.GetCount(); ++i) {
      CGNString id;
      run.selected.GetItem(i)->GetEntryId().ToText(id);
      ids.push_back((const char*)id);
    }
    size_t nFitted = 0;
    result = RestrictSqlToEntries((const char*)sql, form, pszIdField, ids, out, nFitted);
    if (result == SqlRewrite::kDone && nFitted < ids.size())
      ShowEntriesCut(nFitted);
  } else {
    CZQQualifier qualifier;
    if (run.pQualifier && run.pQualifier->GetOperation() != ZQCOND_NONE) {
      qualifier = *run.pQualifier;
    } else {
      CFieldIdTextList pairs(run.queryPairs);
      CZQStatusList status;
      if (!run.form.BuildQueryQualification(qualifier, pairs, run.queryText, status))
        return false;
    }
    CGNString encoded;
    if (!qualifier.ToText(encoded))
      return false;
    result = RestrictSqlToQualification((const char*)sql, form, (const char*)encoded, out);
  }
  if (result == SqlRewrite::kInvalid)
    ShowReportError(IDS_MSG_CRYSTAL_BAD_SQL);
  if (result != SqlRewrite::kDone)
    return false;
  sql = out.c_str();
  return true;
}

bool CCrystalRep::PrintReport(CZQServer& server, const CGNString& report, const CGNString& folder, CCSSchema& form,
                              bool bUseSelected, const CZQEntryListList& selected, const CFieldIdTextList& queryPairs,
                              const CGNString& queryText, bool bPreview, const CGNString& extraTitle,
                              const CZQQualifier* pQualifier)
{
  CWaitCursor wait;
  Run run{server, report, folder, form, bUseSelected, selected, queryPairs, queryText, pQualifier, {}};
  bool bOk = PrepareJob(run);
  if (bOk) {
    if (bPreview) {
      CGNString title, caption;
      if (extraTitle.IsEmpty())
        title.sprintf("%s (%s)", form.GetSchemaName().GetName(), server.GetServerName());
      else
        title.sprintf("%s (%s) : %s", form.GetSchemaName().GetName(), server.GetServerName(),
                      (const char*)extraTitle);
      caption.sprintf(EngineText(IDS_REPORT_PREVIEW_TITLE), (const char*)title);
      PEWindowOptions options{};
      options.StructSize = PE_SIZEOF_WINDOW_OPTIONS;
      for (short& s : options.Switches)
        s = 1;
      bOk = g_pe.PESetWindowOptions(m_nJob, &options) && g_pe.PEOutputToWindow(m_nJob, caption, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  0x100F0008, nullptr) != FALSE;
    } else {
      bOk = g_pe.PEOutputToPrinter(m_nJob, 1) != FALSE;
    }
    bOk = bOk && g_pe.PEStartPrintJob(m_nJob, TRUE);
    if (!bOk)
      ShowEngineError(m_nJob);
  }
  if (m_nJob) {
    if (!g_pe.PEClosePrintJob(m_nJob))
      ShowEngineError(m_nJob);
    m_nJob = 0;
  }
  if (!bOk)
    ShowReportError(IDS_REPORT_GENERATION_FAILED);
  return bOk;
}

bool CCrystalRep::ExportReport(CZQServer& server, const CGNString& report, const CGNString& folder, CCSSchema& form,
                               bool bUseSelected, const CZQEntryListList& selected,
                               const CFieldIdTextList& queryPairs, const CGNString& queryText,
                               const CZQQualifier* pQualifier)
{
  CWaitCursor wait;
  Run run{server, report, folder, form, bUseSelected, selected, queryPairs, queryText, pQualifier, {}};
  bool bOk = PrepareJob(run);
  bool bCancelled = false;
  if (bOk) {
    PEExportOptions options{};
    options.StructSize = PE_SIZEOF_EXPORT_OPTIONS;
    if (!g_pe.PEGetExportOptions(m_nJob, &options)) {
      bOk = false;
      bCancelled = true;
    } else {
      SetCursor(LoadCursor(nullptr, IDC_WAIT));
      bOk = g_pe.PEExportTo(m_nJob, &options) && g_pe.PEStartPrintJob(m_nJob, TRUE);
      if (!bOk)
        ShowEngineError(m_nJob);
    }
    // Only a started job is waited for, and not for ever.
    const time_t started = time(nullptr);
    PEJobInfo info{};
    info.StructSize = PE_SIZEOF_JOB_INFO;
    while (bOk) {
      const short status = g_pe.PEGetJobStatus(m_nJob, &info);
      if (status < 0 || status >= PE_JOB_COMPLETED) {
        bOk = status == PE_JOB_COMPLETED;
        break;
      }
      if (time(nullptr) - started > kJobWaitSeconds) {
        bOk = false;
        break;
      }
      PauseAndPumpMessages(50);
    }
  }
  if (m_nJob) {
    if (!g_pe.PEClosePrintJob(m_nJob))
      ShowEngineError(m_nJob);
    m_nJob = 0;
  }
  if (!bOk && !bCancelled)
    ShowReportError(IDS_REPORT_GENERATION_FAILED);
  return bOk;
}
