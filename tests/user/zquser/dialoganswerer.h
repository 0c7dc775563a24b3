// DialogAnswerer: while it lives, every message dialog of the program
// (CErrorDlg, captioned "VU Zevavo Vida - <severity>") is answered with OK
// as it appears, its severity and text kept.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ctltest.h"
#include "zquserres.h"

namespace ctltest {

// Keeps "<severity>|<text>" of each dialog answered.
class DialogAnswerer {
public:
  DialogAnswerer() { s_self = this, m_timer = SetTimer(nullptr, 0, 30, Tick); }
  ~DialogAnswerer()
  {
    KillTimer(nullptr, m_timer);
    s_self = nullptr;
  }
  std::vector<std::string> shown;

private:
  static BOOL CALLBACK Find(HWND h, LPARAM)
  {
    const std::string caption = ctltest::TextOf(h);
    if (IsWindowVisible(h) && caption.rfind("VU Zevavo Vida - ", 0) == 0 && GetDlgItem(h, IDC_ERROR_TEXT)) {
      s_self->shown.push_back(caption.substr(17) + "|" + ctltest::TextOf(GetDlgItem(h, IDC_ERROR_TEXT)));
      PostMessageA(h, WM_COMMAND, IDOK, 0);
      ShowWindow(h, SW_HIDE);
    }
    return TRUE;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
  {

    if (s_self)
      EnumThreadWindows(GetCurrentThreadId(), Find, 0);
  }
  static inline DialogAnswerer* s_self = nullptr;
  UINT_PTR m_timer = 0;
};

}  // namespace ctltest
