// The report style list control (see replistctrl.h).
#include "replistctrl.h"

#include <mbstring.h>

#include "csrepdef.h"
#include "replist.h"

BEGIN_MESSAGE_MAP(CRepListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, &CRepListCtrl::OnColumnClick)  // void (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

namespace {

struct SortContext {
  const CSavedReportList* pList;
  int nCode;
};

int CALLBACK CompareRows(LPARAM lp1, LPARAM lp2, LPARAM lpContext)
{
  const auto* pContext = reinterpret_cast<const SortContext*>(lpContext);
  return CRepListCtrl::CompareStyles(*pContext->pList, int(lp1), int(lp2), pContext->nCode);
}

const char* ColumnText(const CSavedReportList& list, int nEntry, int nColumn, char (&number)[16])
{
  const char* pszText = nullptr;
  switch (nColumn) {
  case 0:
    pszText = list.GetName(nEntry);
    break;
  case 1:
    snprintf(number, sizeof number, "%d", list.GetKind(nEntry));
    pszText = number;
    break;
  case 2:
    pszText = list.GetComment(nEntry);
    break;
  default:
    pszText = list.GetFolder(nEntry);
    break;
  }
  return pszText ? pszText : "";
}

}  // namespace

int CRepListCtrl::CompareStyles(const CSavedReportList& list, int nEntry1, int nEntry2, int nCode)
{
  if (nEntry1 == 0 || nEntry2 == 0)
    return nEntry1 == nEntry2 ? 0 : nEntry1 == 0 ? -1 : 1;
  const bool bDescending = nCode > 99;
  const int nColumn = bDescending ? nCode - 100 : nCode;
  char number1[16], number2[16];
  const int n = _mbscoll(reinterpret_cast<const unsigned char*>(ColumnText(list, nEntry1, nColumn, number1)),
                         reinterpret_cast<const unsigned char*>(ColumnText(list, nEntry2, nColumn, number2)));
  return bDescending ? -n : n;
}

void CRepListCtrl::SelectRow(int nRow)
{
  SetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EnsureVisible(nRow, FALSE);
  SetFocus();
}

void CRepListCtrl::PreSubclassWindow()
{
  CListCtrl::PreSubclassWindow();
  m_header.SubclassWindow(GetHeaderCtrl());
}

LRESULT CRepListCtrl::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  if (msg == WM_DRAWITEM) {
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
    if (dis->CtlType == ODT_HEADER && dis->hwndItem == m_header.m_hWnd) {
      m_header.DrawItem(dis);
      return TRUE;
    }
  }
  return CListCtrl::WindowProc(msg, wp, lp);
}

void CRepListCtrl::OnColumnClick(NMHDR* pHdr, LRESULT* pResult)
{
  *pResult = 0;
  const int nColumn = reinterpret_cast<NMLISTVIEW*>(pHdr)->iSubItem;
  if (nColumn == m_nSortColumn) {
    m_bAscending = !m_bAscending;
  } else {
    m_nSortColumn = nColumn;
    m_bAscending = true;
  }
  m_header.SetSortColumn(m_nSortColumn, m_bAscending);
  auto* pOwner = dynamic_cast<CRepList*>(GetParent());
  const CSavedReportList* pList = pOwner ? pOwner->GetStyleList() : nullptr;
  if (!pList)
    return;
  SortContext context{pList, m_nSortColumn + (m_bAscending ? 0 : 100)};
  SortItems(CompareRows, DWORD_PTR(&context));
  const int nRow = GetSelectedRow();
  if (nRow >= 0) {
    EnsureVisible(nRow, FALSE);
    pOwner->SetCurrentRow(nRow);
  }
}
