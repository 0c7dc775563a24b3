// DialogAnswerer: while it lives, every dialog of the program that its
// reader takes (by default the message dialog, CErrorDlg, captioned
// "VU Zevavo Vida - <severity>") is answered with OK as it appears, the
// reader's record of it kept.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ctltest.h"
#include "zquserres.h"

namespace ctltest {

// Whether the visible window is a dialog to answer, with its record.
using DialogReader = std::function<bool(HWND, std::string&)>;

// "<severity>|<text>" of a message dialog.
inline bool ReadMessageDialog(HWND h, std::string& record)
{
  const std::string caption = ctltest::TextOf(h);
  if (caption.rfind("VU Zevavo Vida - ", 0) != 0 || !GetDlgItem(h, IDC_ERROR_TEXT))
    return false;
  record = caption.substr(17) + "|" + ctltest::TextOf(GetDlgItem(h, IDC_ERROR_TEXT));
  return true;
}

// Keeps the record of each dialog answered.
class DialogAnswerer {
public:
  explicit DialogAnswerer(DialogReader read = ReadMessageDialog) : m_read(std::move(read))
  {
    s_self = this, m_timer = SetTimer(nullptr, 0, 30, Tick);
  }
  ~DialogAnswerer()
  {
    KillTimer(nullptr, m_timer);
    s_self = nullptr;
  }
  std::vector<std::string> shown;

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
  {
    if (!s_self)
      return;
    for (HWND h : ThreadWindows({.visible = true})) {
      std::string record;
      if (s_self->m_read(h, record)) {
        s_self->shown.push_back(record);
        PostMessageA(h, WM_COMMAND, IDOK, 0);
        ShowWindow(h, SW_HIDE);
      }
    }
  }
  static inline DialogAnswerer* s_self = nullptr;
  DialogReader m_read;
  UINT_PTR m_timer = 0;
};

}  // namespace ctltest
