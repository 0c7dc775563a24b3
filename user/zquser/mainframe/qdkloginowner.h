// CQDKLoginOwner: the user client's side of the login framework. Its
// callbacks work on the application and its default session; its thread
// factory makes one CUserLoginThread per server on the default session's
// API session.
#pragma once

#include "zlogin.h"

class CQDKLoginOwner : public CLoginOwner {
public:
  int InitLogin(CString& user, CString& password, CString& homePath, int autoLogin) override;
  void FinishLogin(int result, int autoLogin) override;
  CLoginThread* CreateLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* pStatus,
                                  CString& statusText) override;
  void SetClientPreferences(IZQPreferenceSet* pPrefs, int usingPrefServer) override;
  IZQPreferenceSet* GetClientPreferences(CString& server) override;
  int GetLoggedInServerArray(CStringArray& servers) override;
  int GetLoggedInUser(CString& user) override;
  // The connection of a logged-in server of the default session, or null.
  CZQServer* GetServer(CString server) override;
  CZQSession& GetSession() override;
};
