// Drawing helpers of the symbols; sizes and points are whole signed pairs.
#pragma once

#include <windows.h>

SIZE GetTextSize(HDC dc, const char* text, int length);
POINT MoveToPacked(HDC dc, int x, int y);
// Copies a bitmap into a box: centred at its natural size when smaller and
// not stretched, else stretched to the box (or at natural size for a 0 box).
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y, int boxWidth, int boxHeight, BOOL stretch);
