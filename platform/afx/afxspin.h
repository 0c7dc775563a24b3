// The up-down control (comctl32 "msctls_updown32") beside a number box.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afxwnd.h"

class AFX_API CSpinButtonCtrl : public CWnd {
 public:
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, WPARAM(lower), LPARAM(upper)); }
  void GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  }
  int SetPos32(int pos) { return int(SendMessage(UDM_SETPOS32, 0, LPARAM(pos))); }
  int GetPos32() const { return int(SendMessage(UDM_GETPOS32)); }
  HWND SetBuddy(HWND buddy) { return reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, WPARAM(buddy))); }
  HWND GetBuddy() const { return reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)); }
};
