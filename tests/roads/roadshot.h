// A road's screenshots (roadshot.cpp).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace road {

// The pixels of the screen's area, top row first, 0x00RRGGBB each.
std::vector<DWORD> ScreenPixels(const RECT& area);
// The same once two reads a moment apart agree: a window that has just
// opened, scrolled or moved a field may not have finished drawing it when
// its program has taken the input (later on a busy machine). As they are
// after ms when they keep changing.
std::vector<DWORD> StillPixels(const RECT& area, DWORD ms = 5000);

// Saves the screen's area as a PNG file; `colours` gets the count of the
// distinct colours seen (up to 64). The result of the imaging step that
// failed, if any.
HRESULT SaveScreenPng(const RECT& area, const std::string& path, int* colours);

}  // namespace road
