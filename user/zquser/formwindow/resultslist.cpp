// The results list: cell texts by callback, owner-drawn rows with their
// colours and italics for changed requests, the background colour, the
// focus entry, and the mouse and key rules that first ask the form view
// whether the current request may be left.
#include "resultslist.h"

#include <windowsx.h>
// Its macro would hide CWnd::SubclassWindow in the files built with this one.
#undef SubclassWindow

#include <algorithm>
#include <cstdio>

#include "appsessions.h"
#include "csadapter.h"
#include "csvalue.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "mbutil.h"
#include "resultsview.h"
#include "symfonts.h"
#include "symsession.h"
#include "winhandle.h"
#include "zfcentlst.h"
#include "zfcpref.h"
#include "zfcschma.h"

namespace {

constexpr int kCellBytes = 260;
constexpr int kCellMargin = 8;
const char kBackgroundSection[] = "Query List Window";

// The longest prefix (at least one byte, whole characters) that fits
// `width` with "..." after it; the text itself when it fits.
CGNString ShortenToFit(HDC dc, const char* pszText, int width)
{
  CGNString text(pszText);
  SIZE size{};
  GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
  if (size.cx + kCellMargin <= width)
    return text;
  SIZE dots{};
  GetTextExtentPoint32A(dc, "...", 3, &dots);
  // Whole characters only: the first always stays.
  int n = mbnextidx(pszText, 0);
  if (n == 0)
    n = text.GetLength();
  for (int next = mbnextidx(pszText, n); next > n && next < int(text.GetLength()); next = mbnextidx(pszText, next)) {
    GetTextExtentPoint32A(dc, pszText, next, &size);
    if (size.cx + dots.cx + kCellMargin > width)
      break;
    n = next;
  }
  CGNString out;
  out.sprintf("%.*s...", n, pszText);
  return out;
}

}  // namespace

LRESULT CExSelListCtrl::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  if (msg == WM_LBUTTONDBLCLK) {
    POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    m_nDblClkRow = HitTest(pt);
    if (m_nDblClkRow < 0)
      return 0;
  }
  return CListCtrl::WindowProc(msg, wp, lp);
}

CQueryResultsList::~CQueryResultsList() { delete m_pItalicFont; }

bool ParseResultsBackground(const char* pszValue, COLORREF& color)
{
  int r = 0, g = 255, b = 255;
  if (!pszValue || sscanf(pszValue, "%d %d %d", &r, &g, &b) < 1)
    return false;
  color = RGB(r, g, b);
  return true;
}

COLORREF CQueryResultsList::GetBackgroundColor() const
{
  CMDIFormDoc* pDoc = m_pView ? m_pView->GetDocument() : nullptr;
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CGNString stored;
  if (pWorkspace && pWorkspace->GetPreferenceSet())
    pWorkspace->GetPreferenceSet()->GetPreferenceValue("BackgroundColor", stored, "", kBackgroundSection,
                                                       pWorkspace->GetUserIniPath());
  COLORREF color = 0;
  if (!ParseResultsBackground(stored, color))
    return ::GetSysColor(COLOR_WINDOW);
  HDC dc = ::GetDC(m_hWnd);
  const COLORREF nearest = ::GetNearestColor(dc, color);
  ::ReleaseDC(m_hWnd, dc);
  return nearest == CLR_INVALID ? color : nearest;
}

HBRUSH CQueryResultsList::BackgroundBrush()
{
  if (!m_brBackground.m_hObject)
    m_brBackground.CreateSolidBrush(GetBackgroundColor());
  return m_brBackground;
}

void CQueryResultsList::RefreshBackground()
{
  if (m_brBackground.m_hObject)
    m_brBackground.CreateSolidBrush(GetBackgroundColor());
  if (m_hWnd)
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
}

HFONT CQueryResultsList::GetListFont() const
{
  CAppSessions* pApp = GetAppSessions();
  CUsrSymbolSession* pSymbols = pApp ? pApp->GetSymbolSession() : nullptr;
  SymbolFontTable* pFonts = pSymbols ? pSymbols->GetFontTable() : nullptr;
  CFont* pFont = pFonts ? pFonts->GetCFont(7) : nullptr;
  return pFont ? static_cast<HFONT>(*pFont) : nullptr;
}

void CQueryResultsList::CreateItalicFont(bool bRecreate)
{
  if (m_pItalicFont && !bRecreate)
    return;
  HFONT base = GetListFont();
  if (!base)
    base = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  LOGFONTA lf{};
  if (!base || !::GetObjectA(base, sizeof lf, &lf))
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfItalic = TRUE;
  if (!m_pItalicFont)
    m_pItalicFont = new CFont;
  m_pItalicFont->CreateFontIndirect(&lf);
}

void CQueryResultsList::SetFocusEntry(int nEntry, bool bMakeCurrent)
{
  const int nOld = RowOfEntry(m_nFocusEntry);
  if (nOld >= 0)
    RedrawItems(nOld, nOld);
  m_nFocusEntry = nEntry;
  const int nRow = RowOfEntry(nEntry);
  if (nEntry < 0 || nRow < 0)
    return;
  if (bMakeCurrent && !(GetItemState(nRow, LVIS_FOCUSED) & LVIS_FOCUSED))
    SetItemState(nRow, LVIS_FOCUSED, LVIS_FOCUSED);
  RedrawItems(nRow, nRow);
  if (bMakeCurrent)
    EnsureVisible(nRow, FALSE);
}

void CQueryResultsList::MarkChanged(int nEntry)
{
  m_changedEntries.insert(nEntry);
  const int nRow = RowOfEntry(nEntry);
  if (nRow >= 0)
    RedrawItems(nRow, nRow);
}

void CQueryResultsList::SetRowColor(int nEntry, COLORREF color)
{
  if (nEntry < 0)
    return;
  if (size_t(nEntry) >= m_rowColors.size())
    m_rowColors.resize(size_t(nEntry) + 1);
  m_rowColors[size_t(nEntry)] = {1, color};
}

void CQueryResultsList::SetRows(int n)
{
  // The old rows' selection and focus go without a notice per row. The
  // count changes in one step: emptied first, a shown list would drop its
  // scroll bar and take it again, laying itself out twice.
  m_bReordering = true;
  if (GetSelectedCount() > kFewRows) {
    SetItemState(-1, 0, LVIS_SELECTED);
  } else {
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
      SetItemState(row, 0, LVIS_SELECTED);
  }
  const int nFocus = GetNextItem(-1, LVNI_FOCUSED);
  if (nFocus >= 0)
    SetItemState(nFocus, 0, LVIS_FOCUSED);
  SetSelectionMark(-1);
  m_bReordering = false;
  m_rowEntries.resize(size_t(n));
  for (int i = 0; i < n; i++)
    m_rowEntries[size_t(i)] = i;
  // A new count lays out the scroll bars and the header again, which a
  // shown list pays for with round trips to the display: the same count
  // keeps its layout.
  if (n != GetItemCount())
    SetItemCountEx(n, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
  if (n > 0 && !m_bRowsMeasured)
    MeasureRows();
  // New rows show from the top; every row shown changed.
  if (n > 0 && GetTopIndex() > 0)
    EnsureVisible(0, FALSE);
  InvalidateRows();
}

void CQueryResultsList::MeasureRows()
{
  // The control measures its rows and lays its scroll bars out when it
  // first paints rows, and every layout of a shown list redraws each of
  // its themed bars twice, a few milliseconds a bar: in the user's wait
  // for the first search. A print into a DC that shows nothing measures
  // now; a hidden list or one that is not redrawing lays out without
  // drawing, and its first paint only draws.
  zq::UniqueMemoryDC dc(::CreateCompatibleDC(nullptr));
  if (!dc)
    return;
  ::IntersectClipRect(dc.get(), 0, 0, 0, 0);
  SendMessage(WM_PRINTCLIENT, WPARAM(dc.get()), PRF_CLIENT);
  m_bRowsMeasured = true;
}

void CQueryResultsList::InvalidateRows()
{
  // The list does not clip its children: the whole client area would
  // repaint the unchanged header too, which costs more than the rows.
  RECT rows;
  GetClientRect(&rows);
  HWND header = GetHeaderCtrl();
  RECT place{};
  if (header && ::IsWindowVisible(header) && ::GetWindowRect(header, &place)) {
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    rows.top = std::max(rows.top, place.bottom);
  }
  ::RedrawWindow(m_hWnd, &rows, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
  NoteRowsChanged();
}

void CQueryResultsList::InvalidateHeader()
{
  if (HWND header = m_hWnd ? GetHeaderCtrl() : nullptr)
    ::InvalidateRect(header, nullptr, TRUE);
}

void CQueryResultsList::SetSortColumn(int n)
{
  if (n != m_nSortColumn)
    InvalidateHeader();
  m_nSortColumn = n;
}

void CQueryResultsList::SetDescending(int b)
{
  if (b != m_bDescending)
    InvalidateHeader();
  m_bDescending = b;
}

int CQueryResultsList::RowOfEntry(int nEntry) const
{
  if (nEntry < 0)
    return -1;
  const auto it = std::find(m_rowEntries.begin(), m_rowEntries.end(), nEntry);
  return it == m_rowEntries.end() ? -1 : int(it - m_rowEntries.begin());
}

void CQueryResultsList::OnGetDispInfo(NMLVDISPINFOA* info)
{
  if ((info->item.mask & LVIF_TEXT) && info->item.pszText && info->item.cchTextMax > 0)
    GetCellText(info->item.iItem, info->item.iSubItem, info->item.pszText, size_t(info->item.cchTextMax));
}

void CQueryResultsList::GetCellText(int nRow, int nColumn, char* pszText, size_t nBytes) const
{
  pszText[0] = '\0';
  CMDIFormDoc* pDoc = m_pView ? m_pView->GetDocument() : nullptr;
  if (!pDoc)
    return;
  const int nEntry = EntryOfRow(nRow);
  CZQEntryListItem* pEntry = pDoc->GetEntryRow(nEntry);
  if (!pEntry)
    return;
  CGNString cut, text;
  pEntry->GetColumnText(nColumn, pDoc->GetColumns(), cut, true);
  // Group lists come as group ids; the cell names the groups.
  const CZQEntryListFieldStruct* pColumn = pDoc->GetColumns().GetItem(nColumn);
  if (pColumn && FieldTypeForFieldId(pColumn->GetFieldId(), 0) == kFieldTypeReservedChar) {
    CGNString ids;
    cut.LeftRightTrim(ids);
    CCSGroupValue groups(pDoc->GetServerName().GetName(), pDoc->GetSession(), true, false);
    groups.SetFromText(ids);
    groups.ToText(cut, pDoc->GetSchema());
  }
  cut.RightTrim(text);
  mbstrncpy(pszText, text, nBytes);
}

BOOL CQueryResultsList::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result)
{
  if (msg == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    *result = TRUE;
    return TRUE;
  }
  if (msg == WM_NOTIFY) {
    auto* hdr = reinterpret_cast<NMHDR*>(lp);
    if (hdr->code == LVN_GETDISPINFOA) {
      OnGetDispInfo(reinterpret_cast<NMLVDISPINFOA*>(lp));
      *result = 0;
      return TRUE;
    }
    // The rows are the document's: one notice for all of them, not one
    // per row.
    if (hdr->code == LVN_DELETEALLITEMS) {
      *result = TRUE;
      return TRUE;
    }
    if (hdr->code == LVN_COLUMNCLICK) {
      OnHeaderClick(reinterpret_cast<NMLISTVIEW*>(lp)->iSubItem);
      *result = 0;
      return TRUE;
    }
  }
  return CExSelListCtrl::OnChildNotify(msg, wp, lp, result);
}

void CQueryResultsList::DrawItem(DRAWITEMSTRUCT* dis)
{
  const int nRow = int(dis->itemID);
  const int nEntry = EntryOfRow(nRow);
  HDC dc = dis->hDC;
  CResultsRowsLook read;
  if (!m_bPainting)
    ReadRowsLook(read);
  const CResultsRowsLook& look = m_bPainting ? m_paintLook : read;
  // The control keeps only the selection and focus of the document's rows
  // and sets just those bits of the item asked for: the item starts clear,
  // or a stray drop-highlight bit would highlight the row.
  LVITEMA item{};
  item.mask = LVIF_STATE;
  item.iItem = nRow;
  item.stateMask = LVIS_SELECTED | LVIS_DROPHILITED;
  GetItem(&item);
  const UINT state = item.state & item.stateMask;
  const bool bHighlight = ((state & LVIS_SELECTED) && look.bFocus) || (state & LVIS_DROPHILITED);
  HFONT font = GetListFont();
  if (IsChanged(nEntry)) {
    CreateItalicFont(false);
    font = *m_pItalicFont;
  }
  HGDIOBJ oldFont = font ? ::SelectObject(dc, font) : nullptr;
  COLORREF text = ::GetSysColor(COLOR_WINDOWTEXT);
  if (bHighlight)
    text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  else if (!m_bAccessible && nEntry >= 0 && size_t(nEntry) < m_rowColors.size() && m_rowColors[size_t(nEntry)].bHasColor)
    text = m_rowColors[size_t(nEntry)].color;
  const COLORREF oldText = ::SetTextColor(dc, text);
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  HBRUSH fill = bHighlight ? ::GetSysColorBrush(COLOR_HIGHLIGHT) : BackgroundBrush();
  RECT client, row = dis->rcItem;
  GetClientRect(&client);
  row.right = client.right;
  ::FillRect(dc, &row, fill);

  const UINT flags = DT_END_ELLIPSIS | DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER;
  char cell[kCellBytes + 1];
  auto cellText = [&](int nColumn) {
    GetCellText(nRow, nColumn, cell, kCellBytes);
    return cell;
  };
  RECT label{};
  GetItemRect(nRow, &label, LVIR_LABEL);
  if (label.right - label.left > 4)
    ::InflateRect(&label, -2, 0);
  ::DrawTextA(dc, cellText(0), -1, &label, flags);
  int x = dis->rcItem.left;
  for (const CResultsColumnPlace& place : look.columns) {
    const int nColumn = place.nColumn;
    const int width = place.width;
    if (nColumn != 0) {
      const CGNString shortened = ShortenToFit(dc, cellText(nColumn), width);
      UINT align = DT_LEFT;
      if (strcmp(shortened, cell) == 0)
        align = place.format == LVCFMT_RIGHT ? DT_RIGHT : (place.format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT);
      RECT rc{x + 4, dis->rcItem.top, x + width - 2, dis->rcItem.bottom};
      ::DrawTextA(dc, shortened, -1, &rc, flags | align);
    }
    x += width;
  }
  if (nEntry == m_nFocusEntry) {
    RECT focus{-1, dis->rcItem.top, client.right + 2, dis->rcItem.bottom};
    ::DrawFocusRect(dc, &focus);
  }
  ::SetBkMode(dc, oldMode);
  ::SetTextColor(dc, oldText);
  if (oldFont)
    ::SelectObject(dc, oldFont);
}

void CQueryResultsList::ReadRowsLook(CResultsRowsLook& look)
{
  // Asking for the focus is a call to the window server.
  look.bFocus = ::GetFocus() == m_hWnd || (GetStyle() & LVS_SHOWSELALWAYS);
  std::vector<CResultsColumnPlace>& places = look.columns;
  places.clear();
  HWND header = GetHeaderCtrl();
  const int nColumns = header ? int(::SendMessage(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  if (nColumns <= 0)
    return;
  std::vector<int> order(static_cast<size_t>(nColumns));
  GetColumnOrderArray(order.data(), nColumns);
  for (int nColumn : order)
    places.push_back({nColumn, GetColumnWidth(nColumn), GetColumnFormat(nColumn) & LVCFMT_JUSTIFYMASK});
}

void CQueryResultsList::OnLeftButtonDown(UINT flags, POINT pt, LRESULT& result)
{
  result = 0;
  const int nRow = HitTest(pt);
  if (nRow < 0 || !m_pView)
    return;
  // A click on an alert's read mark toggles it.
  if (m_pView->IsAlertList()) {
    LVHITTESTINFO hit{};
    hit.pt = pt;
    if (SubItemHitTest(&hit) >= 0 && hit.iSubItem == 0)
      m_pView->MarkRead(EntryOfRow(nRow), -1);
  }
  if (::GetKeyState(VK_MENU) < 0)
    return;
  const LPARAM lp = MAKELPARAM(pt.x, pt.y);
  if (nRow == RowOfEntry(m_nFocusEntry)) {
    m_pView->OnFocusRowClick(nRow);
    result = CListCtrl::WindowProc(WM_LBUTTONDOWN, flags, lp);
    m_pView->CheckEmptySelection();
    return;
  }
  HCURSOR old = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  if (!m_pView->CanLeaveCurrentRequest()) {
    ::SetCursor(old);
    return;
  }
  m_pView->BeginRowClick(nRow);
  result = CListCtrl::WindowProc(WM_LBUTTONDOWN, flags, lp);
  if (!(flags & (MK_CONTROL | MK_SHIFT))) {
    const bool bSelected = GetItemState(nRow, LVIS_SELECTED) & LVIS_SELECTED;
    if (RowOfEntry(m_nFocusEntry) != nRow || (!m_pView->ItemChangedSinceClick() && bSelected))
      m_pView->SelectOnlyRow(nRow);
  }
  m_pView->CheckEmptySelection();
  m_pView->EndRowClick();
  ::SetCursor(old);
}

BOOL CQueryResultsList::PreTranslateMessage(MSG* msg)
{
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && m_pView) {
    m_pView->OnOpen();
    return TRUE;
  }
  return CExSelListCtrl::PreTranslateMessage(msg);
}

void CQueryResultsList::ShowContextMenuAtCentre()
{
  if (!m_pView)
    return;
  RECT rc;
  GetClientRect(&rc);
  POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::ClientToScreen(m_hWnd, &centre);
  m_pView->ShowContextMenu(centre);
}

LRESULT CQueryResultsList::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  switch (msg) {
  case WM_LBUTTONDOWN: {
    LRESULT result = 0;
    OnLeftButtonDown(UINT(wp), POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, result);
    return result;
  }
  case WM_KEYDOWN:
    switch (wp) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
      if (m_pView && m_pView->CanLeaveCurrentRequest())
        break;
      return 0;
    case VK_APPS:
      ShowContextMenuAtCentre();
      break;
    default:
      return 0;
    }
    break;
  // Shift+F10 is the context-menu key's twin; F10 alone goes on to the
  // menu bar.
  case WM_SYSKEYDOWN:
    if (wp == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
      ShowContextMenuAtCentre();
      return 0;
    }
    break;
  // The selection stays as it is.
  case WM_RBUTTONDOWN:
    if (m_pView) {
      POINT screen{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      ::ClientToScreen(m_hWnd, &screen);
      m_pView->ShowContextMenu(screen);
    }
    return 0;
  case WM_CHAR:
    if (!m_pView || !m_pView->CanLeaveCurrentRequest())
      return 0;
    break;
  // The columns and the focus cannot change while the rows draw.
  case WM_PAINT: {
    ReadRowsLook(m_paintLook);
    m_bPainting = true;
    const LRESULT result = CExSelListCtrl::WindowProc(msg, wp, lp);
    m_bPainting = false;
    NotePainted();
    return result;
  }
  case WM_ERASEBKGND: {
    RECT rc;
    GetClientRect(&rc);
    ::FillRect(reinterpret_cast<HDC>(wp), &rc, BackgroundBrush());
    return 1;
  }
  default:
    break;
  }
  return CExSelListCtrl::WindowProc(msg, wp, lp);
}
