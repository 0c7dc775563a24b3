// Windows of another process that the tests that start the user client
// look for: a window by its title among the process's windows.
#pragma once

#include <windows.h>

#include <cstring>

namespace processwindows {

// A window titled so among the descendants of `parent`, or of the
// process's top-level windows without one; null when there is none.
inline HWND FindChildTitled(DWORD pid, const char* pszTitle, HWND parent = nullptr)
{
  struct Find {
    DWORD pid;
    const char* title;
    HWND found;
  } f{pid, pszTitle, nullptr};
  auto inChildren = [](HWND c, LPARAM l) -> BOOL {
    auto* f = reinterpret_cast<Find*>(l);
    char title[128] = "";
    GetWindowTextA(c, title, sizeof title);
    if (strcmp(title, f->title) != 0)
      return TRUE;
    f->found = c;
    return FALSE;
  };
  if (parent) {
    EnumChildWindows(parent, inChildren, LPARAM(&f));
    return f.found;
  }
  struct Top {
    Find* f;
    WNDENUMPROC inChildren;
  } top{&f, inChildren};
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        auto* top = reinterpret_cast<Top*>(l);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == top->f->pid)
          EnumChildWindows(w, top->inChildren, LPARAM(top->f));
        return top->f->found == nullptr;
      },
      LPARAM(&top));
  return f.found;
}

}  // namespace processwindows
