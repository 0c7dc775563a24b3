// The application's locale set-up from the user's "Desktop" preferences
// (see userapp.h): the client locale, the help location, the server
// connections' locale, the main window's menu and object list, and the
// time zone; the value formatters and the grid read the date style and the
// currency from the preferences at each use.
#include "userapp.h"

#include <cstdlib>
#include <ctime>

#include "appmainwindow.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "mblocale.h"
#include "zquserres.h"
#include "zwutlmain.h"

// The popup help of the dialogs is a topic file inside the help file of
// the user's language, which the utility library copies to the temporary
// folder; without a help file the path stays empty and no popup shows.
void CUserApp::UpdateHelpLocation()
{
  DWORD language = 0;
  UpdateZWUtilHelpLocation(language, 1);
  const char* pszHelpFile = zwutl::HelpFilePath();
  CGNString path;
  if (pszHelpFile && *pszHelpFile) {
    CString topics;
    topics.LoadString(IDS_USER_POPUP_HELP_TOPICS);
    path = pszHelpFile;
    path += static_cast<const char*>(topics);
  }
  SetPopupHelpPath(path);
}

void CUserApp::ApplyLocale(bool bChanged)
{
  CGNString locale, zone;
  GetPreferenceValue("DisplayLocale", locale, "", "Desktop", m_strProfileName);
  GetPreferenceValue("TZ", zone, "", "Desktop", m_strProfileName);
  // An empty choice is the library's default: the user's own locale.
  if (MBLocaleHdl* pLocale = mbOpenLocale(locale.IsEmpty() ? nullptr : static_cast<const char*>(locale), 0, nullptr))
    mbSetLocaleHdl(pLocale);
  if (bChanged) {
    // The menu's texts and the object list's pages come from the resources
    // of the new language; the object list is built again on its next use.
    if (auto* pFrame = dynamic_cast<CAppMainWindow*>(m_pMainWnd))
      pFrame->ReloadForLocale();
    UpdateHelpLocation();
    if (CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr) {
      CZQServerList& servers = pWorkspace->GetServerList();
      for (int i = 0; i < servers.GetCount(); ++i)
        servers.GetItem(i)->SetLocale(locale);
    }
  }
  if (!zone.IsEmpty()) {
    CGNString setting("TZ=");
    setting += zone;
    _putenv(setting);
    _tzset();
  }
}
