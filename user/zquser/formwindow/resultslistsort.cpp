// Sorting of the results list: the typed comparison of the values a search
// returned, the text comparison of rows without values, and the header
// click that picks the sort column and order.
#include <algorithm>
#include <cstdlib>
#include <cstring>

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

// What a running sort compares with; held for the duration of one sort.
struct SortState {
  CZQEntryListFieldValueList* pValues = nullptr;
  CZQEntryListList* pEntries = nullptr;
  const CZQEntryListFieldList* pColumns = nullptr;
  int nPosition = 0;
  int nColumn = 0;
  int nSign = 1;
  std::vector<CGNString> codes;
};
SortState* g_pSortState = nullptr;

int CALLBACK CompareTypedRows(LPARAM l1, LPARAM l2, LPARAM)
{
  SortState& s = *g_pSortState;
  CZQEntryListFieldValueItem* a = s.pValues->GetItem(int(l1));
  CZQEntryListFieldValueItem* b = s.pValues->GetItem(int(l2));
  if (!a || !b)
    return 0;
  CZQFieldValueStruct* va = a->GetValues().GetItem(s.nPosition);
  CZQFieldValueStruct* vb = b->GetValues().GetItem(s.nPosition);
  if (!va || !vb || va->GetFieldId() != vb->GetFieldId())
    return 0;
  return s.nSign * CompareResultValues(va->GetValue(), vb->GetValue(), s.codes);
}

int CALLBACK CompareRowTexts(LPARAM l1, LPARAM l2, LPARAM)
{
  SortState& s = *g_pSortState;
  CZQEntryListItem* a = s.pEntries->GetItem(int(l1));
  CZQEntryListItem* b = s.pEntries->GetItem(int(l2));
  if (!a || !b)
    return 0;
  CGNString ta, tb;
  a->GetColumnText(s.nColumn, *s.pColumns, ta, false);
  b->GetColumnText(s.nColumn, *s.pColumns, tb, false);
  return s.nSign * ta.Collate(tb);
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

void CQueryResultsList::SortRows()
{
  CMDIFormDoc* pDoc = m_pView ? m_pView->GetDocument() : nullptr;
  if (!pDoc)
    return;
  CZQEntryListList& entries = pDoc->GetEntries();
  CZQEntryListFieldValueList& values = pDoc->GetValues();
  const CZQEntryListFieldList& columns = pDoc->GetColumns();
  if ((entries.GetCount() == 0 && values.GetCount() == 0) || m_nSortColumn < 0 ||
      m_nSortColumn >= columns.GetCount())
    return;
  SortState state;
  state.nSign = m_bDescending ? -1 : 1;
  state.nColumn = m_nSortColumn;
  state.pColumns = &columns;
  state.pEntries = &entries;
  state.pValues = &values;
  PFNLVCOMPARE compare = CompareRowTexts;
  if (values.GetCount() == entries.GetCount()) {
    const ZQInternalId id = columns.GetItem(m_nSortColumn)->GetFieldId();
    CZQFieldValueList& first = values.GetItem(0)->GetValues();
    state.nPosition = -1;
    for (int i = 0; i < first.GetCount() && state.nPosition < 0; i++)
      if (first.GetItem(i)->GetFieldId() == id)
        state.nPosition = i;
    if (state.nPosition < 0)
      return;
    CZQServer* pServer = m_pView->GetServer();
    if (pServer) {
      CZQCurrencyDetailList& codes = pServer->GetCurrencyList();
      for (int i = 0; i < codes.GetCount(); i++)
        state.codes.emplace_back(codes.GetItem(i)->GetCurrencyCode());
      std::sort(state.codes.begin(), state.codes.end(),
                [](const CGNString& l, const CGNString& r) { return strcmp(l, r) < 0; });
    }
    compare = CompareTypedRows;
  }
  g_pSortState = &state;
  SortItems(compare, 0);
  g_pSortState = nullptr;
  m_pView->PublishSelection();
}

void CQueryResultsList::OnHeaderClick(int nColumn)
{
  m_bDescending = nColumn == m_nSortColumn && !m_bDescending;
  m_nSortColumn = nColumn;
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
