// The object list's report list: own row drawing, title tips, header
// tooltips and cells by display position.
#include "tsilistctrl.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNCREATE(CTSIListCtrl, CListCtrl)

CTSIListCtrl::CTSIListCtrl()
    : m_textColour(GetSysColor(COLOR_WINDOWTEXT)),
      m_textBkColour(GetSysColor(COLOR_WINDOW)),
      m_bkColour(GetSysColor(COLOR_WINDOW)) {}

CTSIListCtrl::~CTSIListCtrl() {
  if (m_bkBrush) DeleteObject(m_bkBrush);
}

BOOL CTSIListCtrl::PreCreateWindow(CREATESTRUCTA& cs) {
  cs.style = (cs.style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED;
  m_bFullRowSel = true;
  return CListCtrl::PreCreateWindow(cs);
}

void CTSIListCtrl::PreSubclassWindow() {
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, (GetStyle() & ~LVS_TYPEMASK) | LVS_REPORT);
  if (HWND header = GetHeaderCtrl()) m_header.SubclassWindow(header);
  m_headerTips.Create(this, 0);
  m_titleTip.Create(this);
  m_titleTip.SetBrush(reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

bool CTSIListCtrl::SetFullRowSel(bool on) {
  ::LockWindowUpdate(m_hWnd);
  m_bFullRowSel = on;
  DWORD style = GetStyle();
  DWORD wanted = on ? (style | LVS_OWNERDRAWFIXED) : (style & ~DWORD(LVS_OWNERDRAWFIXED));
  bool changed = wanted != style;
  if (changed) {
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, wanted);
    if ((wanted & LVS_TYPEMASK) == LVS_REPORT) Invalidate();
  }
  ::LockWindowUpdate(nullptr);
  return changed;
}

int CTSIListCtrl::ColumnAt(int position) const {
  int count = m_header.m_hWnd ? m_header.GetItemCount() : 0;
  if (count <= 0) return -1;
  std::vector<int> order(size_t(count), 0);
  // The order array names the column shown at each position.
  if (position < 0 || position >= count || !SendMessage(LVM_GETCOLUMNORDERARRAY, WPARAM(count), LPARAM(order.data())))
    return -1;
  return order[size_t(position)];
}

int CTSIListCtrl::GetColumnWidth(int position) const {
  int column = ColumnAt(position);
  return column < 0 ? 0 : CListCtrl::GetColumnWidth(column);
}

bool CTSIListCtrl::HitTestEx(POINT pt, int* row, int* column) const {
  *column = -1;
  // The row under any cell, not only under the first column's label.
  LVHITTESTINFO info{};
  info.pt = pt;
  *row = SubItemHitTest(&info);
  if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return false;
  // Over a moved column the list may not know the row: the row's band.
  RECT band{};
  for (int r = GetTopIndex(); *row < 0 && r >= 0 && r < GetItemCount() && GetItemRect(r, &band, LVIR_BOUNDS); ++r) {
    if (band.top > pt.y) break;
    if (pt.y < band.bottom && pt.x >= band.left && pt.x < band.right) *row = r;
  }
  int count = m_header.m_hWnd ? m_header.GetItemCount() : 0;
  RECT bounds{};
  int x = pt.x;
  if (*row >= 0 && GetItemRect(*row, &bounds, LVIR_BOUNDS)) x -= bounds.left;
  for (int p = 0; p < count; ++p) {
    x -= GetColumnWidth(p);
    if (x < 0) {
      *column = p;
      break;
    }
  }
  return *row >= 0 && *column >= 0;
}

RECT CTSIListCtrl::GetCellRect(int row, int position) const {
  RECT rc{};
  if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return rc;
  GetItemRect(row, &rc, LVIR_BOUNDS);
  for (int p = 0; p < position; ++p) rc.left += GetColumnWidth(p);
  rc.right = rc.left + GetColumnWidth(position);
  RECT client;
  GetClientRect(&client);
  rc.right = std::min(rc.right, client.right);
  return rc;
}

CString CTSIListCtrl::GetCellText(int row, int position) const {
  int column = ColumnAt(position);
  // A position without a column has no text.
  return column < 0 ? CString() : GetItemText(row, column);
}

void CTSIListCtrl::NotifyParent() {
  NMHDR hdr{m_hWnd, UINT_PTR(GetDlgCtrlID()), UINT(kTSINotify)};
  ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, WPARAM(hdr.idFrom), LPARAM(&hdr));
}

void CTSIListCtrl::ShowTitleTip(POINT pt) {
  int row, position;
  if (!HitTestEx(pt, &row, &position)) return;
  RECT cell = GetCellRect(row, position);
  int offset = 6;
  if (position == 0) {
    RECT label;
    GetItemRect(row, &label, LVIR_LABEL);
    offset = label.left - cell.left + 4;
    cell.left -= 2;
  }
  OffsetRect(&cell, 0, -1);
  if (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) {
    m_titleTip.SetBackColor(GetSysColor(COLOR_HIGHLIGHT));
    m_titleTip.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else {
    m_titleTip.SetBackColor(m_textBkColour);
    m_titleTip.SetTextColor(m_textColour);
  }
  m_titleTip.Show(cell, GetCellText(row, position), offset - 1);
}

RECT CTSIListCtrl::HeaderToolRect(int column) const {
  RECT header;
  ::GetClientRect(m_header.m_hWnd, &header);
  int left = -::GetScrollPos(m_hWnd, SB_HORZ);
  for (int i = 0; i < column; ++i) left += CListCtrl::GetColumnWidth(i);
  return RECT{left, 0, left + CListCtrl::GetColumnWidth(column), header.bottom};
}

bool CTSIListCtrl::AddHeaderToolTip(int column, const char* text) {
  if (!m_header.m_hWnd || column >= m_header.GetItemCount() || (GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
    return false;
  char heading[81] = "";
  if (!text) {
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT;
    c.pszText = heading;
    c.cchTextMax = sizeof heading - 1;
    if (!SendMessage(LVM_GETCOLUMNA, WPARAM(column), LPARAM(&c))) return false;
    text = heading;
  }
  return m_headerTips.AddTool(m_header.m_hWnd, text, HeaderToolRect(column), UINT(column + 1)) != FALSE;
}

void CTSIListCtrl::MoveHeaderTools(int fromColumn) {
  int count = m_header.GetItemCount();
  for (int column = fromColumn; column < count; ++column) {
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    ti.hwnd = m_header.m_hWnd;
    ti.uId = UINT(column + 1);
    ti.rect = HeaderToolRect(column);
    m_headerTips.SendMessage(TTM_NEWTOOLRECTA, 0, LPARAM(&ti));
  }
}

BOOL CTSIListCtrl::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lp);
  if (hdr->hwndFrom == m_header.m_hWnd) {
    auto* nm = reinterpret_cast<NMHEADERA*>(lp);
    if ((hdr->code == HDN_BEGINTRACKA || hdr->code == HDN_BEGINTRACKW) && nm->iItem == 3) {
      // The favorites column keeps its width.
      *result = 1;
      return TRUE;
    }
    if (hdr->code == HDN_ENDTRACKA || hdr->code == HDN_ENDTRACKW) {
      *result = Default();
      MoveHeaderTools(nm->iItem);
      return TRUE;
    }
  }
  return CListCtrl::OnNotify(wp, lp, result);
}

BOOL CTSIListCtrl::OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (msg == WM_NOTIFY) {
    const UINT code = reinterpret_cast<NMHDR*>(lp)->code;
    if (code == LVN_BEGINLABELEDITA || code == LVN_BEGINLABELEDITW) {
      const bool asked = m_bLabelEditAsked;
      m_bLabelEditAsked = false;
      if (!asked) {
        *result = TRUE;  // refused: not an Alt+click
        return TRUE;
      }
    }
  }
  if (msg != WM_DRAWITEM) return CListCtrl::OnChildNotify(msg, wp, lp, result);
  DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
  *result = TRUE;
  return TRUE;
}

void CTSIListCtrl::DrawItem(DRAWITEMSTRUCT* dis) {
  CDC dc(dis->hDC);
  int row = int(dis->itemID);
  LVITEMA item{};
  item.mask = LVIF_IMAGE | LVIF_STATE;
  item.iItem = row;
  item.stateMask = 0xFFFF;
  GetItem(&item);
  bool focus = ::GetFocus() == m_hWnd;
  bool highlight = (item.state & LVIS_DROPHILITED) ||
                   ((item.state & LVIS_SELECTED) && (focus || (GetStyle() & LVS_SHOWSELALWAYS)));
  RECT bounds, label, icon;
  GetItemRect(row, &bounds, LVIR_BOUNDS);
  GetItemRect(row, &label, LVIR_LABEL);
  GetItemRect(row, &icon, LVIR_ICON);
  RECT all = bounds;
  all.left = label.left;
  if (m_bClientWidthSel) {
    RECT client;
    GetClientRect(&client);
    all.right = std::max(all.right, client.right);
  }
  int saved = dc.SaveDC();
  if (highlight) {
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc.SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
    dc.FillSolidRect(all, GetSysColor(COLOR_HIGHLIGHT));
  } else {
    dc.SetTextColor(m_textColour);
    dc.FillSolidRect(all, m_textBkColour);
  }
  UINT stateImage = (item.state & LVIS_STATEIMAGEMASK) >> 12;
  if (HIMAGELIST states = GetImageList(LVSIL_STATE); states && stateImage)
    ImageList_Draw(states, int(stateImage - 1), dc.m_hDC, bounds.left, bounds.top, ILD_TRANSPARENT);
  if (HIMAGELIST small = GetImageList(LVSIL_SMALL))
    ImageList_Draw(small, item.iImage, dc.m_hDC, icon.left, icon.top,
                   ILD_TRANSPARENT | (highlight ? ILD_BLEND50 : 0) | (item.state & LVIS_OVERLAYMASK));
  dc.SetBkMode(TRANSPARENT);
  int offset = dc.GetTextExtent(" ").cx * 2;
  const UINT flags = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  RECT text = label;
  text.left += offset / 2 - 1;
  text.right -= offset;
  dc.DrawText(GetItemText(row, 0), &text, flags);
  int right = label.right;
  for (int column = 1;; ++column) {
    LVCOLUMNA c{};
    c.mask = LVCF_FMT | LVCF_WIDTH;
    if (!SendMessage(LVM_GETCOLUMNA, WPARAM(column), LPARAM(&c))) break;
    RECT cell{right, bounds.top, right + c.cx, bounds.bottom};
    right = cell.right;
    cell.left += offset;
    cell.right -= offset;
    UINT justify = (c.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT    ? DT_RIGHT
                   : (c.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? DT_CENTER
                                                                   : DT_LEFT;
    dc.DrawText(GetItemText(row, column), &cell, flags | justify);
  }
  if ((item.state & LVIS_FOCUSED) && focus) dc.DrawFocusRect(all);
  dc.RestoreDC(saved);
}

void CTSIListCtrl::RepaintSelectedItems() {
  RECT rc, client;
  GetClientRect(&client);
  int focused = GetNextItem(-1, LVNI_FOCUSED);
  if (focused >= 0 && GetItemRect(focused, &rc, LVIR_BOUNDS)) {
    rc.right = std::max(rc.right, client.right);
    ::InvalidateRect(m_hWnd, &rc, FALSE);
  }
  if (!(GetStyle() & LVS_SHOWSELALWAYS)) {
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED)) {
      GetItemRect(row, &rc, LVIR_BOUNDS);
      rc.right = std::max(rc.right, client.right);
      ::InvalidateRect(m_hWnd, &rc, FALSE);
    }
  }
  UpdateWindow();
}

void CTSIListCtrl::OnPaintList() {
  if (m_bClientWidthSel && m_bFullRowSel && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT && GetItemCount() > 0) {
    RECT row, client, clip;
    GetClientRect(&client);
    GetItemRect(0, &row, LVIR_BOUNDS);
    if (row.right < client.right) {
      HDC dc = ::GetDC(m_hWnd);
      ::GetClipBox(dc, &clip);
      ::ReleaseDC(m_hWnd, dc);
      RECT strip{std::min(row.right - 1, clip.left), client.top, client.right, client.bottom};
      ::InvalidateRect(m_hWnd, &strip, FALSE);
    }
  }
}

BOOL CTSIListCtrl::PreTranslateMessage(MSG* msg) {
  if (m_headerTips.m_hWnd) m_headerTips.RelayEvent(msg);
  return CListCtrl::PreTranslateMessage(msg);
}

LRESULT CTSIListCtrl::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT:
      OnPaintList();
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      if (msg == WM_KILLFOCUS) m_titleTip.Hide();
      LRESULT r = CListCtrl::WindowProc(msg, wp, lp);
      // The label editor is the list's child: its focus keeps the rows as they are.
      bool toChild = msg == WM_KILLFOCUS && wp && ::GetParent(reinterpret_cast<HWND>(wp)) == m_hWnd;
      if (!toChild && m_bFullRowSel && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT) RepaintSelectedItems();
      return r;
    }
    case WM_MOUSEMOVE:
      if (!(wp & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL)))
        ShowTitleTip(POINT{short(LOWORD(lp)), short(HIWORD(lp))});
      break;
    case WM_LBUTTONDOWN: {
      POINT pt{short(LOWORD(lp)), short(HIWORD(lp))};
      if (GetKeyState(VK_MENU) < 0) {
        int row, column;
        if (HitTestEx(pt, &row, &column)) {
          SetFocus();
          m_bLabelEditAsked = true;
          PostMessage(LVM_EDITLABELA, WPARAM(row), 0);
        }
        return 0;
      }
      LRESULT r = CListCtrl::WindowProc(msg, wp, lp);
      ShowTitleTip(pt);
      NotifyParent();
      return r;
    }
    case WM_KEYDOWN: {
      LRESULT r = CListCtrl::WindowProc(msg, wp, lp);
      m_titleTip.Hide();
      NotifyParent();
      return r;
    }
    case WM_DRAWITEM:
      // The header has id 0, which the layer takes for a menu's drawing.
      if (reinterpret_cast<DRAWITEMSTRUCT*>(lp)->hwndItem == m_header.m_hWnd && m_header.m_hWnd) {
        m_header.DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
        return TRUE;
      }
      break;
    case WM_DESTROY:
      if (m_titleTip.m_hWnd) m_titleTip.DestroyWindow();
      if (m_headerTips.m_hWnd) m_headerTips.DestroyWindow();
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
      if (m_bkBrush) DeleteObject(m_bkBrush);
      m_bkBrush = CreateSolidBrush(m_bkColour);
      return LRESULT(m_bkBrush);
    case LVM_SETTEXTCOLOR:
      m_textColour = COLORREF(lp);
      break;
    case LVM_SETTEXTBKCOLOR:
      m_textBkColour = COLORREF(lp);
      break;
    case LVM_SETBKCOLOR:
      m_bkColour = COLORREF(lp);
      break;
    default:
      break;
  }
  return CListCtrl::WindowProc(msg, wp, lp);
}
