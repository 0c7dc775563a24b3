// The popup menus shown now, watched for the test tool (menutesthook.h).
#include "menutesthook.h"

#include <algorithm>
#include <vector>

namespace {

HHOOK g_hook = nullptr;
// The popups opened and not yet closed, outermost first.
std::vector<HMENU> g_open;

void Forget(HMENU menu) { g_open.erase(std::remove(g_open.begin(), g_open.end(), menu), g_open.end()); }

LRESULT CALLBACK AfterMessage(int code, WPARAM wParam, LPARAM lParam)
{
  if (code == HC_ACTION) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    switch (sent->message) {
    case WM_INITMENUPOPUP:
      Forget(reinterpret_cast<HMENU>(sent->wParam));
      g_open.push_back(reinterpret_cast<HMENU>(sent->wParam));
      break;
    case WM_UNINITMENUPOPUP:
      Forget(reinterpret_cast<HMENU>(sent->wParam));
      break;
    case WM_EXITMENULOOP:
      g_open.clear();
      break;
    default:
      break;
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

// The menus the thread's popup windows show now; empty when the system
// does not say.
std::vector<HMENU> ShownPopups()
{
  std::vector<HMENU> shown;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM l) -> BOOL {
        char cls[16] = "";
        GetClassNameA(window, cls, sizeof cls);
        if (strcmp(cls, "#32768") == 0 && IsWindowVisible(window))
          if (HMENU menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)))
            reinterpret_cast<std::vector<HMENU>*>(l)->push_back(menu);
        return TRUE;
      },
      LPARAM(&shown));
  return shown;
}

}  // namespace

void WatchOpenMenus(bool bOn)
{
  if (bOn && !g_hook)
    g_hook = SetWindowsHookExA(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
  else if (!bOn && g_hook) {
    UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    g_open.clear();
  }
}

HMENU OpenMenu()
{
  // A submenu closed without its notice still stands in the list: the
  // popup windows shown now have the last word where they answer.
  const std::vector<HMENU> shown = ShownPopups();
  for (auto it = g_open.rbegin(); it != g_open.rend(); ++it)
    if (IsMenu(*it) && (shown.empty() || std::find(shown.begin(), shown.end(), *it) != shown.end()))
      return *it;
  return nullptr;
}

CGNString MenuItemsText(HMENU menu)
{
  CGNString text;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char caption[256] = "";
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = caption;
    info.cch = sizeof caption;
    if (!GetMenuItemInfoA(menu, UINT(i), TRUE, &info))
      continue;
    CGNString flags;
    // The system keeps separators disabled: that says nothing of them.
    if ((info.fState & MFS_DISABLED) && !(info.fType & MFT_SEPARATOR))
      flags += "g";
    if (info.fState & MFS_CHECKED)
      flags += "c";
    if (info.fType & MFT_SEPARATOR)
      flags += "s";
    if (info.hSubMenu)
      flags += "p";
    if (info.fType & MFT_OWNERDRAW)
      flags += "o";
    text += flags.IsEmpty() ? CGNString("-") : flags;
    text += "\t";
    text += (info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP)) ? "" : caption;
    text += "\n";
  }
  return text;
}
