// The application's locale set-up from the user's "Desktop" preferences
// (see userapp.h): the client locale, the server connections' locale and
// the time zone; the value formatters read the date style and the currency
// from the preferences at each use. Not yet here: the main window's menu,
// its object list, the grid kit, the localized resources and the help
// location following a changed locale.
#include "userapp.h"

#include <cstdlib>
#include <ctime>

#include "csadapter.h"
#include "csworkspace.h"
#include "mblocale.h"

void CUserApp::ApplyLocale(bool bChanged)
{
  CGNString locale, zone;
  GetPreferenceValue("DisplayLocale", locale, "", "Desktop", m_strProfileName);
  GetPreferenceValue("TZ", zone, "", "Desktop", m_strProfileName);
  // An empty choice is the library's default: the user's own locale.
  if (MBLocaleHdl* pLocale = mbOpenLocale(locale.IsEmpty() ? nullptr : static_cast<const char*>(locale), 0, nullptr))
    mbSetLocaleHdl(pLocale);
  CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr;
  if (bChanged && pWorkspace) {
    CZQServerList& servers = pWorkspace->GetServerList();
    for (int i = 0; i < servers.GetCount(); ++i)
      servers.GetItem(i)->SetLocale(locale);
  }
  if (!zone.IsEmpty()) {
    CGNString setting("TZ=");
    setting += zone;
    _putenv(setting);
    _tzset();
  }
}
