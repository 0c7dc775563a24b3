// The results list's header: moving a column by dragging it (the document
// stores the new order and rebuilds the columns), keeping the widths the
// user gave the columns, and drawing the sort mark.
#include <windowsx.h>
// Its macro would hide CWnd::SubclassWindow in the files built with this one.
#undef SubclassWindow

#include <cstdlib>

#include "formdoc.h"
#include "resultslist.h"
#include "resultsview.h"
#include "zquserres.h"

namespace {

// Closer than this to a column's right edge the header is resizing.
constexpr int kResizeSlack = 8;
constexpr int kSortMarkInset = 16;

}  // namespace

int CDragableHeader::ColumnAt(int x) const
{
  const int n = int(::SendMessage(m_hWnd, HDM_GETITEMCOUNT, 0, 0));
  int right = 0;
  for (int i = 0; i < n && m_pList; i++) {
    right += m_pList->GetColumnWidth(i);
    if (right > x)
      return i;
  }
  return -1;
}

void CDragableHeader::OnButtonDown(POINT pt)
{
  const int n = int(::SendMessage(m_hWnd, HDM_GETITEMCOUNT, 0, 0));
  int right = 0;
  for (int i = 0; i < n && m_pList; i++) {
    right += m_pList->GetColumnWidth(i);
    if (abs(pt.x - right) <= kResizeSlack)
      return;
  }
  m_nDragColumn = ColumnAt(pt.x);
  if (m_nDragColumn < 0)
    return;
  m_bDragging = true;
  ::SetCursor(::LoadCursorA(AfxFindResourceHandle(MAKEINTRESOURCEA(IDC_RESULTS_DRAG), RT_GROUP_CURSOR),
                            MAKEINTRESOURCEA(IDC_RESULTS_DRAG)));
}

void CDragableHeader::OnButtonUp(POINT pt)
{
  CResultsView* pView = m_pList ? m_pList->GetView() : nullptr;
  CMDIFormDoc* pDoc = pView ? pView->GetDocument() : nullptr;
  RECT rc;
  GetClientRect(&rc);
  const int nFrom = m_nDragColumn;
  const bool bDropped = m_bDragging && pt.y >= rc.top && pt.y < rc.bottom;
  m_bDragging = false;
  m_nDragColumn = -1;
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  if (!m_pList)
    return;
  const int nTo = bDropped ? ColumnAt(pt.x) : -1;
  if (nTo >= 0 && nTo != nFrom && nFrom < int(m_widths.size()) && nTo < int(m_widths.size())) {
    const WORD moved = m_widths[size_t(nFrom)];
    m_widths.erase(m_widths.begin() + nFrom);
    m_widths.insert(m_widths.begin() + nTo, moved);
    if (pDoc)
      pDoc->MoveColumn(nFrom, nTo);
  }
  // The document's move rebuilt the columns with the moved widths; what
  // the user resized meanwhile is read back from the list.
  const int n = int(::SendMessage(m_hWnd, HDM_GETITEMCOUNT, 0, 0));
  if (int(m_widths.size()) < n)
    m_widths.resize(size_t(n));
  for (int i = 0; i < n; i++)
    m_widths[size_t(i)] = WORD(m_pList->GetColumnWidth(i));
  if (pDoc)
    pDoc->SaveColumnWidths(m_widths);
  m_pList->Invalidate();
}

void CDragableHeader::DrawSortMark()
{
  const int nColumn = m_pList ? m_pList->GetSortColumn() : -1;
  RECT item{};
  if (nColumn < 0 || !::SendMessage(m_hWnd, HDM_GETITEMRECT, WPARAM(nColumn), LPARAM(&item)) ||
      item.right - item.left <= kSortMarkInset)
    return;
  const UINT id = m_pList->IsDescending() ? IDB_SORT_DESCENDING : IDB_SORT_ASCENDING;
  HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_BITMAP);
  // Pure blue in the bitmap stands for the 3D face colour.
  COLORMAP map{RGB(0, 0, 255), ::GetSysColor(COLOR_3DFACE)};
  HBITMAP bmp = ::CreateMappedBitmap(inst, id, 0, &map, 1);
  if (!bmp)
    return;
  BITMAP info{};
  ::GetObjectA(bmp, sizeof info, &info);
  HDC dc = ::GetDC(m_hWnd);
  HDC mem = ::CreateCompatibleDC(dc);
  HGDIOBJ old = ::SelectObject(mem, bmp);
  ::BitBlt(dc, item.right - kSortMarkInset, 2, info.bmWidth, info.bmHeight, mem, 0, 0, SRCCOPY);
  ::SelectObject(mem, old);
  ::DeleteDC(mem);
  ::ReleaseDC(m_hWnd, dc);
  ::DeleteObject(bmp);
}

LRESULT CDragableHeader::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  switch (msg) {
  case WM_LBUTTONDOWN: {
    const LRESULT result = CWnd::WindowProc(msg, wp, lp);
    OnButtonDown(pt);
    return result;
  }
  case WM_LBUTTONUP: {
    const LRESULT result = CWnd::WindowProc(msg, wp, lp);
    OnButtonUp(pt);
    return result;
  }
  case WM_PAINT: {
    const LRESULT result = CWnd::WindowProc(msg, wp, lp);
    DrawSortMark();
    if (m_pList)
      m_pList->NotePainted();
    return result;
  }
  case WM_RBUTTONDOWN: {
    const int nColumn = ColumnAt(pt.x);
    CResultsView* pView = m_pList ? m_pList->GetView() : nullptr;
    if (nColumn < 0 || !pView)
      return 0;
    m_nMenuColumn = nColumn;
    POINT screen = pt;
    ::ClientToScreen(m_hWnd, &screen);
    pView->ShowHeaderMenu(screen);
    return 0;
  }
  default:
    return CWnd::WindowProc(msg, wp, lp);
  }
}
