// The login dialog of SQLDriverConnect ("DLGLOGIN"): it edits a
// connection's parameters in place, through pointers to their buffers.
#pragma once

#include <windows.h>

#include "odbcconnect.h"

// Control ids shared by the login and setup templates.
enum OdbcDialogControl {
  kIdDsnName = 100,
  kIdServer = 101,
  kIdUser = 102,
  kIdPassword = 103,
  kIdDiaryDescend = 105,
  kIdNameReplace = 106,
  kIdPort = 107,
  kIdRpcSocket = 108,
  kIdUseUnderscores = 109,
  kIdAuthentication = 110,
  kIdReportLocale = 111,
  kIdVuiType = 112,
};

struct LoginDialogFields {
  char *server, *port, *rpcSocket, *user, *password, *authentication, *diaryDescend, *nameReplace,
      *useUnderscores, *reportLocale, *vuiType;
};

LoginDialogFields LoginFieldsOf(ConnectParams &params);
// False for Cancel (or a dialog that cannot be shown), true for OK.
bool RunLoginDialog(HWND parent, LoginDialogFields &fields);
// The check of OK: a server and a user name; the control to fix, or 0.
int CheckLoginDialog(HWND dialog, const char *server, const char *user);

extern "C" INT_PTR CALLBACK dlgLogin(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
