// Window geometry helpers of the shared dialogs.
#pragma once

#include <windows.h>

// A window's rectangle in its parent's client coordinates.
RECT WindowRectIn(HWND wnd, HWND parent);
// Invalidates, erases and repaints a window and its children at once.
void RedrawNow(HWND wnd);
