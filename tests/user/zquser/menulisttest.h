// Reading menus and lists back as a person sees them: the items of a menu
// as text, a popup found by its title, and the rows of a list or combo box.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace menulisttest {

// The item's text at the position ("" for a separator).
inline std::string ItemText(HMENU menu, int nPosition)
{
  char text[256] = "";
  GetMenuStringA(menu, UINT(nPosition), text, sizeof text, MF_BYPOSITION);
  return text;
}

// The text of each item of the menu (or menu bar).
inline std::vector<std::string> Texts(HMENU menu)
{
  std::vector<std::string> texts;
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i)
    texts.push_back(ItemText(menu, i));
  return texts;
}

// "<text> <id>" of each item (0 for a popup), "~" before a greyed one, "-"
// for a separator.
inline std::vector<std::string> Items(HMENU menu)
{
  std::vector<std::string> items;
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    if (state & MF_SEPARATOR) {
      items.push_back("-");
      continue;
    }
    const UINT id = GetSubMenu(menu, i) ? 0 : GetMenuItemID(menu, i);
    items.push_back(std::string(state & MF_GRAYED ? "~" : "") + ItemText(menu, i) + " " + std::to_string(id));
  }
  return items;
}

// The popup of the menu titled `title`, or null.
inline HMENU Popup(HMENU menu, const std::string& title)
{
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i)
    if (ItemText(menu, i) == title)
      return GetSubMenu(menu, i);
  return nullptr;
}

// The rows of a list box (LB_GETTEXT) or a combo box (CB_GETLBTEXT).
inline std::vector<std::string> Rows(HWND box, UINT nCountMessage, UINT nTextMessage)
{
  std::vector<std::string> rows;
  const int n = int(SendMessageA(box, nCountMessage, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[512] = "";
    SendMessageA(box, nTextMessage, WPARAM(i), LPARAM(text));
    rows.push_back(text);
  }
  return rows;
}
inline std::vector<std::string> ListItems(HWND list) { return Rows(list, LB_GETCOUNT, LB_GETTEXT); }
inline std::vector<std::string> ComboItems(HWND combo) { return Rows(combo, CB_GETCOUNT, CB_GETLBTEXT); }

}  // namespace menulisttest
