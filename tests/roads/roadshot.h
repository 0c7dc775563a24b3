// A road's screenshots (roadshot.cpp).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace road {

// The pixels of the screen's area, top row first, 0x00RRGGBB each.
std::vector<DWORD> ScreenPixels(const RECT& area);

// Saves the screen's area as a PNG file; `colours` gets the count of the
// distinct colours seen (up to 64).
bool SaveScreenPng(const RECT& area, const std::string& path, int* colours);

}  // namespace road
