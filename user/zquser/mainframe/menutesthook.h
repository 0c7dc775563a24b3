// The popup menus the program shows now, for the outside test tool: menus
// of a process cannot be read from another one, so the program writes the
// items of the popup in front itself (the main window's WM_TEST_MENU_ITEMS,
// testhooks.h). A thread hook sees every WM_INITMENUPOPUP of the user
// interface thread once its window has handled it, that is after the
// items' update ran: the menu bar's popups, their submenus and the context
// menus of any window alike.
#pragma once

#include <windows.h>

#include "genstr.h"

// Starts (or ends) watching the calling thread's popup menus; only under
// the test switch.
void WatchOpenMenus(bool bOn);
// The innermost popup menu shown now, or null.
HMENU OpenMenu();
// One line per item, "<flags>\t<caption>\n", the caption as the menu holds
// it ("&Delete\tCtrl+D"); flags are "-" or any of g (greyed or disabled),
// c (checked), s (separator), p (opens a submenu), o (drawn by its
// owner: no caption).
CGNString MenuItemsText(HMENU menu);
