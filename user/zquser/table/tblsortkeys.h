// Sort keys of typed cell texts, and the table field's default and
// server-side sort orders. The table field symbol's key makers call these
// with the column's texts; each leaves the key as it is (the text) when the
// text does not read as its type, so such cells sort by their text.
#pragma once

#include <vector>

#include "afxstr.h"
#include "genlist.h"
#include "zfcsort.h"

class CTblGridWnd;

// "%ld" of the day number of a date.
bool TblDateSortKey(const char* text, CString& key);
// "%ld" of the seconds since midnight of a time of day.
bool TblTimeSortKey(const char* text, CString& key);
// "%ld" of the seconds since 1970 of a date and time read with `dateMode`.
bool TblDateTimeSortKey(long dateMode, const char* text, CString& key);
// The amount in the user's format written in the locale-neutral form.
bool TblDecimalSortKey(const char* text, CString& key);
// Groups by currency code (the server's codes in text order; -1 for a code
// it does not have), then orders by amount: negative amounts before the
// others, and among them the larger magnitudes first, so that text order is
// the amounts' order.
void TblCurrencySortKey(const char* text, const CGNStringList& serverCodes, CString& key);

// A column's part in the default sort: its key, its data field, its sort
// priority (0: not a default sort column) and its direction (1 descending).
struct TblSortColumn {
  long key;
  ZQInternalId dataFieldId;
  long priority;
  long direction;
};
// The grid's sort keys and the query's sort list from the columns, in
// ascending order of priority.
void TblSetDefaultSort(CTblGridWnd& grid, const std::vector<TblSortColumn>& columns, CZQSortList& sortList);
// Puts the data field first in the sort list with the given order.
void TblSetServerSort(CZQSortList& sortList, ZQInternalId dataFieldId, int ascending);
