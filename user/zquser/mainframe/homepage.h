// CHomePage: the user client's start page. The home page is the configured
// "HomePage" form and server, else the first logged-in server's own home
// form; after a login the servers' initial forms open in search windows too.
// The application owns the one instance.
#pragma once

#include <windows.h>

#include "appservice.h"
#include "genstr.h"

class CHomePage : public CAppService<CHomePage> {
public:
  // Available when the form is named and its server is logged in. Flag 1
  // (after a login) opens it only when "OpenHomePageAuto" is "1"; an open
  // home window is brought up instead of a second one.
  bool IsHomePageAvailable();
  void OpenHomePage(int nFlag);
  // Forgets the home page window and the server and form it was opened
  // from.
  void ResetHomePage();
  // A search window of each logged-in server's initial form.
  void OpenStartupSearchWindows();

private:
  HWND m_hHomePage = nullptr;
  CGNString m_homeServer, m_homeForm;
};

// The application's home page (null when the process has no user client
// application).
inline CHomePage* GetHomePage() { return CHomePage::GetInstance(); }
