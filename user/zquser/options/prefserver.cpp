#include "prefserver.h"

#include <windows.h>

#include "afxmod.h"
#include "appsessions.h"
#include "optionsres.h"
#include "zfcpref.h"
#include "zlogin.h"

// The preference server keeps its set's changes only once they are sent.
bool SaveToPreferenceServer(CAppSessions& app) {
  if (!app.HasServerPreferences()) return true;
  auto* set = dynamic_cast<CZQPreferenceSet*>(app.GetPreferenceSet());
  if (!set || !*set->GetServerName()) return true;
  CString server(set->GetServerName());
  // The set takes the connection and reaches the server through its
  // control record.
  CZQServer* pServer = app.GetLoginOwner() ? app.GetLoginOwner()->GetServer(server) : nullptr;
  ZQStatusList status{};
  long saved = set->SavePreferenceValues(pServer, status);
  CString details;
  for (unsigned i = 0; i < status.numItems; ++i)
    if (status.items[i].messageText) {
      details += "\n";
      details += status.items[i].messageText;
    }
  FreeZQStatusList(&status, FALSE);
  if (!saved) AfxMessageBox(FormatText(IDS_PREF_SERVER_SAVE_FAILED, server) + details, MB_ICONSTOP);
  return saved != 0;
}
