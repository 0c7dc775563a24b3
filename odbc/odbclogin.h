// The login dialog of SQLDriverConnect ("DLGLOGIN"): it edits a
// connection's parameters in place, through pointers to their buffers.
#pragma once

#include <windows.h>

#include "odbcconnect.h"
#include "odbcstrings.h"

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

// The dialog procedure both of the driver's dialogs share: the record comes
// with WM_INITDIALOG and stays in the window; an edit of a required field
// (ids ended by 0) checks OK again, OK hands the record to onOk, Cancel
// ends the dialog with 0.
template <typename Record>
INT_PTR DriverDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const int *required,
                         INT_PTR initResult, void (*init)(HWND, Record &), void (*onOk)(HWND, Record &)) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
    init(hwnd, *reinterpret_cast<Record *>(lParam));
    return initResult;
  }
  if (message != WM_COMMAND) return FALSE;
  auto *record = reinterpret_cast<Record *>(GetWindowLongPtrA(hwnd, DWLP_USER));
  int id = LOWORD(wParam);
  if (HIWORD(wParam) == EN_CHANGE) {
    for (const int *r = required; *r; ++r)
      if (*r == id) {
        CheckForRequiredFields(hwnd, required);
        return TRUE;
      }
    return FALSE;
  }
  if (id == IDOK && record) {
    onOk(hwnd, *record);
    return TRUE;
  }
  if (id == IDCANCEL) {
    EndDialog(hwnd, 0);
    return TRUE;
  }
  return FALSE;
}

extern "C" INT_PTR CALLBACK dlgLogin(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
