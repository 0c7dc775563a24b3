// The alert client's side of the login framework: every callback works on
// the application object.
#pragma once

#include "zlogin.h"

class CNotifierLoginOwner : public CLoginOwner {
 public:
  // Cancels a dialog of the login that opens after an Exit.
  int OnInitDialog(CWnd* dialog) override;
  int DoLogin(CGNString&, CGNString&) override { return 0; }
  int InitLogin(CString& user, CString& password, CString& homePath, int flag) override;
  int DoThreadSignalLogin(int index) override;
  void FinishLogin(int result, int) override;
  CLoginThread* CreateLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* status,
                                  CString& statusText) override;
  void SetClientPreferences(IZQPreferenceSet* prefs, int usingPrefServer) override;
  IZQPreferenceSet* GetClientPreferences(CString& name) override;
  int GetLoggedInServerArray(CStringArray& servers) override;
  int GetLoggedInUser(CString& user) override;
  CZQServer* GetServer(CString server) override;
  int ShowZQPortsByDefault() override { return 0; }
  CZQSession& GetSession() override;
};
