// Sorting of the results list: the typed comparison of the values a search
// returned, the text comparison of rows without values, and the header
// click that picks the sort column and order.
#include <windows.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "csadapter.h"
#include "csschema.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "mbutil.h"
#include "resultslist.h"
#include "resultsview.h"
#include "zfcentlst.h"
#include "zfclimit.h"
#include "zfcpref.h"
#include "zfcserver.h"

namespace {

template <typename T>
int Order(T a, T b)
{
  return a < b ? -1 : (b < a ? 1 : 0);
}

double DecimalOf(const char* pszText) { return pszText ? strtod(pszText, nullptr) : 0.0; }

// Currency values order by their code's position among the server's codes
// (-1 for a code the server does not have), then by amount.
int CompareCurrency(const CZQValueStruct& a, const CZQValueStruct& b, const std::vector<CGNString>& codes)
{
  CGNString amountA, codeA, amountB, codeB;
  int32_t date = 0;
  a.GetCurrencyParts(amountA, codeA, date);
  b.GetCurrencyParts(amountB, codeB, date);
  auto indexOf = [&codes](const CGNString& code) {
    for (size_t i = 0; i < codes.size(); i++)
      if (strcmp(codes[i], code) == 0)
        return int(i);
    return -1;
  };
  if (int byCode = Order(indexOf(codeA), indexOf(codeB)))
    return byCode;
  return Order(DecimalOf(amountA), DecimalOf(amountB));
}

// Byte by byte as unsigned bytes; a list that is a prefix of the other
// comes first.
int CompareBytes(const ZQByteList* a, const ZQByteList* b)
{
  const uint32_t na = a ? a->numItems : 0, nb = b ? b->numItems : 0;
  if (const uint32_t n = std::min(na, nb))
    if (int c = memcmp(a->bytes, b->bytes, n))
      return c < 0 ? -1 : 1;
  return Order(na, nb);
}

int CompareTexts(const char* a, const char* b)
{
  const int c = mbstrcoll(a ? a : "", b ? b : "");
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

int CompareResultValues(CZQValueStruct& a, CZQValueStruct& b, const std::vector<CGNString>& currencyCodes)
{
  const uint32_t ta = a.GetDataType(), tb = b.GetDataType();
  if (ta == ZQDATA_TYPE_NULL || tb == ZQDATA_TYPE_NULL)
    return Order(ta != ZQDATA_TYPE_NULL, tb != ZQDATA_TYPE_NULL);
  const ZQValueStruct& x = *a.GetZQValueStruct();
  const ZQValueStruct& y = *b.GetZQValueStruct();
  switch (ta) {
  case ZQDATA_TYPE_KEYWORD:
  case ZQDATA_TYPE_ENUM:
  case ZQDATA_TYPE_BITMASK:
  case ZQDATA_TYPE_ULONG:
    return Order(x.u.ulongVal, y.u.ulongVal);
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
    return Order(x.u.intVal, y.u.intVal);
  case ZQDATA_TYPE_REAL:
    return Order(x.u.realVal, y.u.realVal);
  case ZQDATA_TYPE_CHAR:
  case ZQDATA_TYPE_DIARY:
    return CompareTexts(a.GetCharValue(), b.GetCharValue());
  case ZQDATA_TYPE_BYTES:
    return CompareBytes(x.u.byteListVal, y.u.byteListVal);
  case ZQDATA_TYPE_DECIMAL:
    return Order(DecimalOf(a.GetDecimalString()), DecimalOf(b.GetDecimalString()));
  case ZQDATA_TYPE_CURRENCY:
    return CompareCurrency(a, b, currencyCodes);
  case ZQDATA_TYPE_ATTACH: {
    // Attachments have no order of their own: their names give one.
    CGNString nameA, nameB, path;
    int32_t size = 0;
    uint32_t location = 0;
    a.GetAttachmentInfo(nameA, size, size, location, path);
    b.GetAttachmentInfo(nameB, size, size, location, path);
    return CompareTexts(nameA, nameB);
  }
  default:
    return 0;
  }
}

// Comparing two texts by collation converts and weighs both each time: a
// sort of thousands of rows does so for every comparison. Each text's sort
// key is made once instead, the rows sorted by their keys' bytes, and one
// pass of mbstrcoll over the neighbours proves the order the keys gave; a
// list whose keys ordered it otherwise is sorted by mbstrcoll after all.
namespace {

// The locale the run-time library's strcoll compares in (none in the "C"
// locale, where it compares bytes) and the flag that makes sort keys weigh
// hyphens as it does: string sort puts "-b" before "a", word sort passes
// over the hyphen.
struct Collation {
  LCID lcid = 0;
  DWORD flags = 0;
};

Collation RunTimeCollation()
{
  Collation c;
  if (_locale_t locale = _get_current_locale()) {
    c.lcid = locale->locinfo->lc_handle[LC_COLLATE];
    _free_locale(locale);
  }
  c.flags = mbstrcoll("-b", "a") < 0 ? SORT_STRINGSORT : 0;
  return c;
}

// Appends the text's sort key (bytes that compare as the texts collate);
// without a locale the text itself, and nothing when no key can be made.
void AppendKey(const Collation& c, const char* text, std::string& keys)
{
  if (!c.lcid) {
    keys += text;
    return;
  }
  char buffer[512];
  int n = LCMapStringA(c.lcid, LCMAP_SORTKEY | c.flags, text, -1, buffer, sizeof buffer);
  if (n > 0) {
    keys.append(buffer, size_t(n - 1));
    return;
  }
  n = LCMapStringA(c.lcid, LCMAP_SORTKEY | c.flags, text, -1, nullptr, 0);
  if (n <= 0)
    return;
  const size_t at = keys.size();
  keys.resize(at + size_t(n));
  n = LCMapStringA(c.lcid, LCMAP_SORTKEY | c.flags, text, -1, &keys[at], n);
  keys.resize(at + size_t(std::max(n - 1, 0)));
}

int Sign(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

}  // namespace

void SortByCollation(std::vector<int>& rows, const std::vector<const char*>& texts, int nSign)
{
  const auto compare = [&](int a, int b) {
    const char* x = texts[size_t(a)];
    const char* y = texts[size_t(b)];
    if (!x || !y)
      return nSign * ((x != nullptr) - (y != nullptr));
    return nSign * Sign(mbstrcoll(x, y));
  };
  const Collation collation = RunTimeCollation();
  std::string keys;
  std::vector<size_t> starts(texts.size() + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    starts[i] = keys.size();
    if (texts[i])
      AppendKey(collation, texts[i], keys);
  }
  starts[texts.size()] = keys.size();
  const auto key = [&](int row) {
    return std::string_view(keys.data() + starts[size_t(row)], starts[size_t(row) + 1] - starts[size_t(row)]);
  };
  std::vector<int> sorted = rows;
  std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
    const bool x = texts[size_t(a)] != nullptr, y = texts[size_t(b)] != nullptr;
    const int c = x != y ? (x ? 1 : -1) : Sign(key(a).compare(key(b)));
    return nSign * c < 0;
  });
  // Sorted and stable by mbstrcoll: each neighbour comes after the row
  // before it, or equals it and came after it before.
  std::vector<size_t> position(texts.size());
  for (size_t i = 0; i < rows.size(); ++i)
    position[size_t(rows[i])] = i;
  for (size_t i = 1; i < sorted.size(); ++i) {
    const int c = compare(sorted[i - 1], sorted[i]);
    if (c > 0 || (c == 0 && position[size_t(sorted[i - 1])] > position[size_t(sorted[i])])) {
      std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return compare(a, b) < 0; });
      return;
    }
  }
  rows.swap(sorted);
}

template <typename Sort>
void CQueryResultsList::ReorderRows(Sort sort)
{
  const int nRows = int(m_rowEntries.size());
  // The control keeps states by row: they move with their entries, and
  // their notices meanwhile load no details (the same requests stay
  // selected and current). The control marks each changed row for repaint,
  // a call to the window server; with many rows selected it marks none
  // until they are in place and then lays itself out once, which costs more
  // than a few rows.
  m_bReordering = true;
  const bool bManyRows = GetSelectedCount() > kFewRows;
  if (bManyRows)
    SendMessage(WM_SETREDRAW, FALSE);
  std::vector<char> selected(m_rowEntries.size());
  for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0 && row < nRows; row = GetNextItem(row, LVNI_SELECTED)) {
    selected[size_t(m_rowEntries[size_t(row)])] = 1;
    SetItemState(row, 0, LVIS_SELECTED);
  }
  const int nFocusRow = GetNextItem(-1, LVNI_FOCUSED);
  const int nFocused = EntryOfRow(nFocusRow);
  if (nFocusRow >= 0)
    SetItemState(nFocusRow, 0, LVIS_FOCUSED);
  sort(m_rowEntries);
  for (int row = 0; row < nRows; row++)
    if (selected[size_t(m_rowEntries[size_t(row)])])
      SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  if (const int nRow = RowOfEntry(nFocused); nRow >= 0)
    SetItemState(nRow, LVIS_FOCUSED, LVIS_FOCUSED);
  if (bManyRows)
    SendMessage(WM_SETREDRAW, TRUE);
  m_bReordering = false;
  // Every row shown may hold another request now.
  InvalidateRows();
}

void CQueryResultsList::SortRows()
{
  CMDIFormDoc* pDoc = m_pView ? m_pView->GetDocument() : nullptr;
  if (!pDoc)
    return;
  const int nEntries = pDoc->GetEntryCount();
  const int nValueRows = pDoc->GetValueRowCount();
  const CZQEntryListFieldList& columns = pDoc->GetColumns();
  if ((nEntries == 0 && nValueRows == 0) || m_nSortColumn < 0 || m_nSortColumn >= columns.GetCount())
    return;
  const int nSign = m_bDescending ? -1 : 1;
  if (nValueRows == nEntries) {
    const ZQInternalId id = columns.GetItem(m_nSortColumn)->GetFieldId();
    const int nPosition = pDoc->FindValuePosition(id);
    if (nPosition < 0)
      return;
    // A text column sorts by its texts as they are, without value copies.
    std::vector<const char*> texts;
    if (pDoc->GetColumnTexts(id, nPosition, texts) && texts.size() == m_rowEntries.size()) {
      ReorderRows([&](std::vector<int>& rows) { SortByCollation(rows, texts, nSign); });
      m_pView->PublishSelection();
      return;
    }
    // The column's values by entry, read once.
    std::vector<CZQValueStruct*> column;
    std::vector<CZQValueStruct> made;
    pDoc->GetColumnValues(id, nPosition, column, made);
    // The server's currency codes are asked for only for a currency column.
    std::vector<CGNString> codes;
    CZQServer* pServer =
        column[0] && column[0]->GetDataType() == ZQDATA_TYPE_CURRENCY ? m_pView->GetServer() : nullptr;
    if (pServer) {
      CZQCurrencyDetailList& list = pServer->GetCurrencyList();
      for (int i = 0; i < list.GetCount(); i++)
        codes.emplace_back(list.GetItem(i)->GetCurrencyCode());
      std::sort(codes.begin(), codes.end(), [](const CGNString& l, const CGNString& r) { return strcmp(l, r) < 0; });
    }
    // Rows whose value is missing or of another field compare equal.
    ReorderRows([&](std::vector<int>& rows) {
      std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        CZQValueStruct* va = size_t(a) < column.size() ? column[size_t(a)] : nullptr;
        CZQValueStruct* vb = size_t(b) < column.size() ? column[size_t(b)] : nullptr;
        return va && vb && nSign * CompareResultValues(*va, *vb, codes) < 0;
      });
    });
  } else {
    // Without values the column texts, cut by the declared widths, collate.
    CZQEntryListList& entries = pDoc->GetEntries();
    std::vector<CGNString> texts(size_t(entries.GetCount()));
    for (int i = 0; i < entries.GetCount(); i++)
      entries.GetItem(i)->GetColumnText(m_nSortColumn, columns, texts[size_t(i)], false);
    ReorderRows([&](std::vector<int>& rows) {
      std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        if (size_t(a) >= texts.size() || size_t(b) >= texts.size())
          return false;
        return nSign * texts[size_t(a)].Collate(texts[size_t(b)]) < 0;
      });
    });
  }
  m_pView->PublishSelection();
}

void CQueryResultsList::OnHeaderClick(int nColumn)
{
  SetDescending(nColumn == m_nSortColumn && !m_bDescending);
  SetSortColumn(nColumn);
  CMDIFormDoc* pDoc = m_pView ? m_pView->GetDocument() : nullptr;
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (pWorkspace && pWorkspace->GetPreferenceSet()) {
    CGNString text;
    text.sprintf("%d|%d", nColumn, m_bDescending ? 1 : 0);
    pWorkspace->GetPreferenceSet()->SetPreferenceValue("AlertSort", text, "Alert", pWorkspace->GetUserIniPath());
  }
  // A chunked list shows one chunk of the server's order: sorting it here
  // would sort only that chunk, so the search is repeated sorted.
  if (m_pView && m_pView->IsChunked())
    m_pView->RepeatSortedSearch();
  else
    SortRows();
}
