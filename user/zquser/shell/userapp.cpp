// The application object: texts, the preference set and what it does for
// a session (see userapp.h).
#include "userapp.h"

#include "alertlist.h"
#include "appprogram.h"
#include "cappenv.h"
#include "centralfiles.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "formviews.h"
#include "objectopener.h"
#include "oskeepawake.h"
#include "osres.h"
#include "osversion.h"
#include "recentlists.h"
#include "reportwindows.h"
#include "tempfiles.h"
#include "zlogin.h"
#include "zquserres.h"
#include "zutils.h"

namespace {

constexpr int kMsgConnectedElsewhere = 9093;
constexpr int kStartupApplication = 20;
constexpr int kStartupLocale = 21;

CGNString LoadText(long id)
{
  CGNString text;
  OSLoadString(text, id);
  return text;
}

}  // namespace

CUserApp* GetUserApp() { return dynamic_cast<CUserApp*>(AfxGetApp()); }

CUserApp::CUserApp() : CUserApp(nullptr) {}

CUserApp::CUserApp(std::unique_ptr<CAppProgram> pProgram)
    : m_pProgram(std::move(pProgram)), m_pCentralFiles(std::make_unique<CCentralFiles>(*this)), m_pTemporaryFiles(std::make_unique<CTemporaryFiles>()),
      m_pReportWindows(std::make_unique<CReportWindows>()), m_pRecentLists(std::make_unique<CRecentLists>()),
      m_pObjectOpener(std::make_unique<CObjectOpener>()),
      m_pAlertList(std::make_unique<CAlertList>()), m_pFormViews(std::make_unique<CFormViews>())
{
}

CUserApp::~CUserApp()
{
  m_pTemporaryFiles->DeleteTemporaryFiles();
}

BOOL CUserApp::SaveAllModified()
{
  if (!m_pReportWindows->CanCloseAll())
    return FALSE;
  return CWinApp::SaveAllModified();
}

void CUserApp::GetVersionText(CGNString& text)
{
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  COSBuildVersion version(path);
  text = version.Init() ? version.GetVersionString() : CGNString();
}

void CUserApp::GetStartupText(CGNString& text, int nKind)
{
  if (nKind == kStartupApplication)
    text = m_cmdApp;
  else if (nKind == kStartupLocale)
    GetLocaleName(text, true, false);
}

void CUserApp::GetLocaleName(CGNString& text, bool, bool bEncoding)
{
  CGNString chosen;
  GetPreferenceValue("DisplayLocale", chosen, "", "Desktop", m_strProfileName);
  LCID lcid = GetUserDefaultLCID();
  if (!chosen.IsEmpty()) {
    // "ll_CC" as the user chose it, the code page from the system's data.
    text = chosen;
    text.Truncate(5);
  } else {
    char lang[16] = {}, country[16] = {};
    GetLocaleInfoA(lcid, LOCALE_SISO639LANGNAME, lang, sizeof lang);
    GetLocaleInfoA(lcid, LOCALE_SISO3166CTRYNAME, country, sizeof country);
    text = lang;
    text += "_";
    text += country;
  }
  if (bEncoding) {
    char codePage[16] = {};
    GetLocaleInfoA(lcid, LOCALE_IDEFAULTANSICODEPAGE, codePage, sizeof codePage);
    text += ".";
    text += codePage;
  }
}

void CUserApp::SetLoginOwner(std::unique_ptr<CLoginOwner> pOwner)
{
  m_pLoginOwner = std::move(pOwner);
}

void CUserApp::SetCommandLineApplication(const char* pszApp, const char* pszServer)
{
  m_cmdApp = pszApp ? pszApp : "";
  m_cmdServer = pszServer ? pszServer : "";
}

bool CUserApp::UseChangedPassword(CAppAdapter& session, const CGNString& password)
{
  CUserWorkspace* pWorkspace = session.GetWorkspace();
  if (!pWorkspace)
    return false;
  CZQServerList& servers = pWorkspace->GetServerList();
  if (servers.GetCount() > 1 &&
      (!session.IsInteractive() || AfxMessageBox(LoadText(IDS_PASSWORD_FOR_ALL_SERVERS), MB_YESNO | MB_ICONQUESTION) != IDYES))
    return false;
  pWorkspace->SetPassword(password);
  for (int i = 0; i < servers.GetCount(); ++i)
    servers.GetItem(i)->SetPassword(password);
  return true;
}

bool CUserApp::HandleConnectedElsewhere(CAppAdapter& session, CZQStatusList& status, bool bSay)
{
  bool bFound = false;
  for (int i = 0; i < status.GetCount() && !bFound; ++i)
    bFound = status.GetItem(i)->GetMessageNum() == kMsgConnectedElsewhere;
  CUserWorkspace* pWorkspace = session.GetWorkspace();
  if (!bFound || !pWorkspace || !session.IsInteractive())
    return false;
  if (AfxMessageBox(LoadText(IDS_CONNECTED_ELSEWHERE), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return false;
  // The next user check of this API session asks the server to end the
  // other connection.
  pWorkspace->GetSession().SetRequestOptionFlag();
  status.RemoveMessage(kMsgConnectedElsewhere);
  if (bSay)
    AfxMessageBox(LoadText(IDS_TRY_AGAIN), MB_OK | MB_ICONINFORMATION);
  return true;
}

void CUserApp::ApplyCachePreferences(CAppAdapter& session)
{
  CUserWorkspace* pWorkspace = session.GetWorkspace();
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  if (!pPrefs)
    return;
  if (CCSSchemaFactory* p = session.GetSchemaFactory(nullptr, nullptr))
    p->ApplyPreferences(*pPrefs);
  if (CCSMenuFactory* p = session.GetMenuFactory(nullptr, nullptr))
    p->ApplyPreferences(*pPrefs);
}

bool IsWebLink(const char* pszUrl)
{
  static const char* const kSchemes[] = {"http://", "https://", "ftp://", "mailto:"};
  for (const char* pszScheme : kSchemes)
    if (_strnicmp(pszUrl, pszScheme, strlen(pszScheme)) == 0)
      return true;
  return false;
}

bool CUserApp::OpenURL(const CGNString& url)
{
  // Workflow names the link: only web and mail links are opened, so that a
  // link cannot start a program or open a local file.
  if (!IsWebLink(url))
    return false;
  CString text(static_cast<const char*>(url));
  return reinterpret_cast<INT_PTR>(ZGotoURL(text, SW_SHOW)) > 32;
}

int CUserApp::ShowSessionMessage(const CGNString& text, int nSeverity)
{
  static const UINT kIcons[] = {MB_ICONINFORMATION, MB_ICONWARNING, MB_ICONERROR};
  return AfxMessageBox(text, MB_OK | kIcons[nSeverity >= 0 && nSeverity <= 2 ? nSeverity : 2]);
}

void CUserApp::SetPreferenceSet(IZQPreferenceSet* pSet, bool bServer)
{
  m_pPreferenceSet = pSet;
  m_bServerPreferences = pSet && bServer;
}

long CUserApp::GetPreferenceValue(const char* key, CGNString& value, const char* defaultValue,
                                  const char* section, const char* file)
{
  return GetPreferenceSet()->GetPreferenceValue(key, value, defaultValue, section, file);
}

long CUserApp::SetPreferenceValue(const char* key, const CGNString& value, const char* section, const char* file)
{
  return GetPreferenceSet()->SetPreferenceValue(key, value, section, file);
}

unsigned char CUserApp::GetDefaultHomePath(CGNString& home) { return CAppEnv::GetDefaultHomePath(home); }
unsigned int CUserApp::GetMenuDisplayMethod() { return CAppEnv::GetMenuDisplayMethod(); }
void CUserApp::SetMenuDisplayMethod(unsigned int style) { CAppEnv::SetMenuDisplayMethod(style); }
unsigned char CUserApp::ExpandMenuItemsAtStartup() { return CAppEnv::ExpandMenuItemsAtStartup(); }
void CUserApp::GetMenuThresholds(unsigned int& level, unsigned int& items) { CAppEnv::GetMenuThresholds(level, items); }
void CUserApp::SetMenuThresholds(unsigned int level, unsigned int items) { CAppEnv::SetMenuThresholds(level, items); }
int CUserApp::GetMaxInQuery() { return CAppEnv::GetMaxInQuery(); }
void CUserApp::SetMaxInQuery(int count) { CAppEnv::SetMaxInQuery(count); }
unsigned char CUserApp::GetIsLimitedQuery() { return CAppEnv::GetIsLimitedQuery(); }
void CUserApp::SetIsLimitedQuery(unsigned char flag) { CAppEnv::SetIsLimitedQuery(flag); }
