// The program's popup help: the one table of control, command and dialog
// ids with their HTML Help context ids, and the two context-help requests
// of a dialog (a right-click and F1 or the caption "?") answered from it
// with the application's popup help path.
#pragma once

#include <windows.h>

// Pairs of (id, context id) ended by (0, 0), as HTML Help takes them.
const DWORD* PopupHelpIdMap();
// The context id of an id of the map: 0x20000 + id for a dialog template,
// the fixed topic of the ten exceptions, 0x10000 + id otherwise; 0 for an
// id the map does not hold.
DWORD PopupHelpContextId(DWORD id);

// WM_CONTEXTMENU on `wnd` (the window right-clicked) at a screen point:
// asks HTML Help for the "What's This?" menu of the visible child there,
// of `wnd` itself where no child is, or of nothing outside it. The window
// HTML Help answered, or null.
HWND PopupHelpContextMenu(HWND wnd, POINT screen);
// WM_HELP: a control's help for HELPINFO_WINDOW (TRUE when HTML Help
// answered with a window, FALSE when it showed nothing); TRUE and nothing
// shown for a menu.
BOOL PopupHelpInfo(const HELPINFO* info);
