// The report style list's header (see sortheader.h).
#include "sortheader.h"

#include <algorithm>

#include "afxgdi.h"
#include "zquserres.h"

namespace {

constexpr int kMarkSize = 12;

void SetOwnerDraw(HWND header, int nColumn, bool bOn)
{
  HDITEMA item{};
  item.mask = HDI_FORMAT;
  if (nColumn < 0 || !::SendMessageA(header, HDM_GETITEMA, WPARAM(nColumn), LPARAM(&item)))
    return;
  item.fmt = bOn ? item.fmt | HDF_OWNERDRAW : item.fmt & ~HDF_OWNERDRAW;
  ::SendMessageA(header, HDM_SETITEMA, WPARAM(nColumn), LPARAM(&item));
}

}  // namespace

void CSortHeaderCtrl::SetSortColumn(int nColumn, bool bAscending)
{
  if (m_nSortColumn != nColumn)
    SetOwnerDraw(m_hWnd, m_nSortColumn, false);
  m_nSortColumn = nColumn;
  m_bSortAscending = bAscending;
  SetOwnerDraw(m_hWnd, nColumn, true);
  Invalidate();
}

void CSortHeaderCtrl::DrawItem(DRAWITEMSTRUCT* dis)
{
  HDC dc = dis->hDC;
  RECT rc = dis->rcItem;
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  HBRUSH brush = ::CreateSolidBrush(face);
  ::FillRect(dc, &rc, brush);
  ::DeleteObject(brush);

  char text[256] = "";
  HDITEMA item{};
  item.mask = HDI_TEXT | HDI_FORMAT;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  ::SendMessageA(m_hWnd, HDM_GETITEMA, WPARAM(dis->itemID), LPARAM(&item));

  HGDIOBJ oldFont = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
  SIZE blank{};
  ::GetTextExtentPoint32A(dc, " ", 1, &blank);
  const int nMargin = blank.cx * 2;
  if (dis->itemState & ODS_SELECTED)
    ::OffsetRect(&rc, 1, 2);
  RECT textRect = rc;
  textRect.left += nMargin;
  textRect.right -= nMargin;
  const bool bMarked = int(dis->itemID) == m_nSortColumn;
  if (bMarked)
    textRect.right -= 3 * nMargin;
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
  const int align = item.fmt & HDF_JUSTIFYMASK;
  format |= align == HDF_CENTER ? DT_CENTER : align == HDF_RIGHT ? DT_RIGHT : DT_LEFT;
  if (textRect.right > textRect.left) {
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
    ::DrawTextA(dc, text, -1, &textRect, format);
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
  }
  ::SelectObject(dc, oldFont);
  if (!bMarked)
    return;

  // The arrow's pure blue stands for the button face.
  const UINT id = m_bSortAscending ? IDB_SORT_ASCENDING : IDB_SORT_DESCENDING;
  COLORMAP map{RGB(0, 0, 255), face};
  HBITMAP bmp = ::CreateMappedBitmap(AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_BITMAP), id, 0, &map, 1);
  if (!bmp)
    return;
  const int x = std::max(textRect.left, textRect.right + 3 * nMargin - kMarkSize);
  HDC mem = ::CreateCompatibleDC(dc);
  HGDIOBJ old = ::SelectObject(mem, bmp);
  ::BitBlt(dc, x, rc.top + 2, kMarkSize, kMarkSize, mem, 0, 0, SRCCOPY);
  ::SelectObject(mem, old);
  ::DeleteDC(mem);
  ::DeleteObject(bmp);
}
