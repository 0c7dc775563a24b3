// Reading a table grid's context menu as a person sees it: the call that
// opens it runs while a timer reads the tracked popup and closes it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "threadwindows.h"

namespace tablemenutest {

// The items of the popup on screen: "text" per item, "(text)" when grayed,
// "-" for a separator, "text>" for a submenu.
inline std::vector<std::string> g_shown;

inline void CALLBACK ReadShownMenu(HWND, UINT, UINT_PTR id, DWORD)
{
  HWND popup = zqtest::ThreadWindow({.className = "#32768", .visible = true});
  if (!popup)
    return;
  KillTimer(nullptr, id);
  auto menu = reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0));
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    char text[128] = "";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = sizeof text;
    GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
    std::string item = text;
    if (info.hSubMenu)
      item += ">";
    if (info.fType & MFT_SEPARATOR)
      g_shown.push_back("-");
    else
      g_shown.push_back(info.fState & MFS_GRAYED ? "(" + item + ")" : item);
  }
  EndMenu();
}

// The menu that `open` shows, its items each followed by "|"; empty when
// none was shown.
inline std::string ShownMenu(const std::function<void()>& open)
{
  g_shown.clear();
  SetTimer(nullptr, 0, 50, ReadShownMenu);
  open();
  std::string out;
  for (const auto& s : g_shown)
    out += s + "|";
  return out;
}

}  // namespace tablemenutest
