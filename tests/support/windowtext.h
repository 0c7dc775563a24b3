// The text of a window of the test's own process: a control's contents, a
// dialog's or a tip's caption. (The roads read another process's windows
// with WM_GETTEXT and a time-out: road.h.)
#pragma once

#include <windows.h>

#include <string>

namespace zqtest {

inline std::string TextOf(HWND window) {
  char text[4096] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

}  // namespace zqtest
