// Typed sort keys and the default and server sort orders of a table.
#include "tblsortkeys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "genstr.h"
#include "gncurncy.h"
#include "gndate.h"
#include "gndecml.h"
#include "gndttm.h"
#include "gntime.h"
#include "tblgrid.h"

namespace {

void SetNumber(long n, CString& key) {
  char text[24];
  snprintf(text, sizeof text, "%ld", n);
  key = text;
}

CGNString Trimmed(const char* text) {
  CGNString t;
  CGNString(text).LeftRightTrim(t);
  return t;
}

}  // namespace

bool TblDateSortKey(const char* text, CString& key) {
  CGNDate date;
  CGNString rest, restTrimmed;
  if (!date.parseDate(Trimmed(text), rest)) return false;
  rest.LeftRightTrim(restTrimmed);
  if (!restTrimmed.IsEmpty()) return false;
  SetNumber(date.GetDateValue(), key);
  return true;
}

bool TblTimeSortKey(const char* text, CString& key) {
  CGNTime time;
  if (!time.parseTime(Trimmed(text))) return false;
  SetNumber(time.GetSecondsFromMidnight(), key);
  return true;
}

bool TblDateTimeSortKey(long dateMode, const char* text, CString& key) {
  CGNDateTime dateTime;
  if (!dateTime.parseDateTime(Trimmed(text), nullptr, dateMode)) return false;
  SetNumber(dateTime.GetSecsFrom70(), key);
  return true;
}

bool TblDecimalSortKey(const char* text, CString& key) {
  CGNDecimal decimal{Trimmed(text)};
  if (!decimal.ConvertToCLocale(1)) return false;
  CGNString neutral;
  decimal.GetDisplayBuffer(neutral);
  key = static_cast<const char*>(neutral);
  return true;
}

void TblCurrencySortKey(const char* text, const CGNStringList& serverCodes, CString& key) {
  CGNCurrency currency{CGNString(text)};
  std::string amountText = static_cast<const char*>(currency.GetDecimalPortion());
  const std::string code = static_cast<const char*>(currency.GetCodePortion());
  char regional = CGNDecimal().GetRegionalThousandSep();
  amountText.erase(std::remove_if(amountText.begin(), amountText.end(),
                                  [&](char c) { return c == ',' || (regional && c == regional); }),
                   amountText.end());
  double amount = atof(amountText.c_str());
  std::vector<std::string> codes;
  for (int i = 0; i < serverCodes.GetCount(); ++i) {
    const char* c = *serverCodes.GetItem(i);
    if (*c) codes.emplace_back(c);
  }
  std::sort(codes.begin(), codes.end());
  int index = -1;
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) index = int(i);
  char number[64];
  snprintf(number, sizeof number, "%043f", amount < 0 ? -amount : amount);
  // A negative amount's digits are complemented: larger magnitudes give
  // smaller keys, so text order is the order of the values.
  if (amount < 0)
    for (char* p = number; *p; ++p)
      if (*p >= '0' && *p <= '9') *p = char('9' - (*p - '0'));
  number[0] = amount < 0 ? '0' : '1';
  char out[96];
  snprintf(out, sizeof out, "%03i%s", index, number);
  key = out;
}

void TblSetDefaultSort(CTblGridWnd& grid, const std::vector<TblSortColumn>& columns, CZQSortList& sortList) {
  grid.ClearSortKeys();
  sortList.RemoveAll(true);
  std::vector<TblSortColumn> sorted;
  for (const TblSortColumn& c : columns)
    if (c.priority != 0) sorted.push_back(c);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TblSortColumn& a, const TblSortColumn& b) { return a.priority < b.priority; });
  for (const TblSortColumn& c : sorted) {
    uint32_t order = c.direction == 1 ? ZQSORT_DESCENDING : ZQSORT_ASCENDING;
    grid.AddSortKey(c.key, order == ZQSORT_ASCENDING);
    CZQSortStruct item(c.dataFieldId, order);
    sortList.Add(&item);
  }
}

void TblSetServerSort(CZQSortList& sortList, ZQInternalId dataFieldId, int ascending) {
  for (int i = sortList.GetCount() - 1; i >= 0; --i)
    if (sortList.GetSortAt(i)->GetFieldId() == dataFieldId) sortList.RemoveAt(i);
  CZQSortStruct item(dataFieldId, ascending ? ZQSORT_ASCENDING : ZQSORT_DESCENDING);
  sortList.InsertAt(0, &item);
}
