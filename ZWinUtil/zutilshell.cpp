// Opening URLs in the browser and bringing windows to the front.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "osinfo.h"
#include "zutils.h"

namespace {

// The default value of HKCR\<key>; false when the key or value is missing.
bool ClassDefault(const std::string& key, std::string& value) {
  char buf[1024];
  LONG size = sizeof buf;
  if (RegQueryValueA(HKEY_CLASSES_ROOT, key.c_str(), buf, &size) != ERROR_SUCCESS) return false;
  value = buf;
  return true;
}

bool ClassKeyExists(const std::string& key) {
  HKEY hk = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &hk) != ERROR_SUCCESS) return false;
  RegCloseKey(hk);
  return true;
}

}  // namespace

HINSTANCE ZGotoURL(CString& url, int showCommand) {
  HINSTANCE shell = ShellExecuteA(nullptr, "open", url, nullptr, nullptr, showCommand);
  if (INT_PTR(shell) > 32) return shell;
  // The browser that opens ".htm" files, following at most five class links.
  std::string key = ".htm";
  for (int i = 0; i < 5 && !ClassKeyExists(key + "\\shell"); ++i)
    if (!ClassDefault(key, key)) break;
  std::string command;
  if (!ClassDefault(key + "\\shell\\open\\command", command)) return shell;
  command = command.substr(0, command.find_first_of("%\""));
  // The URL is one quoted argument, so blanks and "&" in it stay inside it.
  std::string quoted;
  for (char c : url.str()) quoted += c == '"' ? std::string("%22") : std::string(1, c);
  std::string line = command + " \"" + quoted + "\"";
  return reinterpret_cast<HINSTANCE>(UINT_PTR(WinExec(line.c_str(), UINT(showCommand))));
}

BOOL ZSetForegroundWindow(HWND window) {
  if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
  if (GetForegroundWindow() == window) return TRUE;
  if (OSInfo::OSisWin2000() || OSInfo::OSisWin95()) {
    // These systems refuse the foreground to a program that is not in it.
    DWORD target = GetWindowThreadProcessId(window, nullptr);
    DWORD front = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
    if (AttachThreadInput(target, front, TRUE)) {
      BringWindowToTop(window);
      SetForegroundWindow(window);
      AttachThreadInput(target, front, FALSE);
      return GetForegroundWindow() == window;
    }
    DWORD timeout = 0;
    if (SystemParametersInfoA(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0)) {
      SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_SENDCHANGE);
      BringWindowToTop(window);
      SetForegroundWindow(window);
      SystemParametersInfoA(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, reinterpret_cast<void*>(UINT_PTR(timeout)),
                            SPIF_SENDCHANGE);
      return GetForegroundWindow() == window;
    }
    ShowWindow(window, SW_HIDE);
    ShowWindow(window, SW_SHOWMINIMIZED);
    ShowWindow(window, SW_SHOWNORMAL);
  }
  BringWindowToTop(window);
  SetForegroundWindow(window);
  return GetForegroundWindow() == window;
}
