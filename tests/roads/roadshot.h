// A road's screenshots (roadshot.cpp).
#pragma once

#include <windows.h>

#include <string>

namespace road {

// Saves the screen's area as a PNG file; `colours` gets the count of the
// distinct colours seen (up to 64).
bool SaveScreenPng(const RECT& area, const std::string& path, int* colours);

}  // namespace road
