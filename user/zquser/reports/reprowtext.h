// What the Fields and Statistics pages share for the rows of their list
// boxes: the average character width of a list box's font, as dialog units
// count it, a text cut to what fits in a width of pixels in that font, and
// the moves of rows that carry owned records as their data.
#pragma once

#include <windows.h>

#include <vector>

#include "genstr.h"

// (extent of the 52 letters "A".."Z", "a".."z" / 26 + 1) / 2, at least 1.
int ListAverageCharWidth(HWND list);
// The longest leading part of text (whole characters) whose extent in
// the list's font is at most nPixels; its length in bytes.
int FittingLength(HWND list, const char* pszText, int nPixels);
// Pixels as dialog units of the average width (for tab stops).
inline int PixelsToDialogUnits(int nPixels, int nAverage) { return nPixels * 4 / nAverage; }

// The selected rows of a multiple-selection list box, in order.
std::vector<int> SelectedRows(HWND list);
// Moves a row (text and data) to nTo, wrapping past either end, and makes
// it the only selected row; its new index.
int MoveListRow(HWND list, int nFrom, int nTo);
// Sets a row's text, keeping its data and selection.
void SetListRowText(HWND list, int nRow, const char* pszText);
// Removes the selected rows (at most nMax, from the first), each one's data
// handed to pfnFree, then selects the row at the first one's place, or the
// last row when that is past the end. False when none was selected.
bool RemoveSelectedRows(HWND list, int nMax, void (*pfnFree)(LPARAM));
// Hands every row's data to pfnFree and empties the list.
void FreeListRows(HWND list, void (*pfnFree)(LPARAM));
