// The accounts dialog's server list: display, owner drawing, toggling, the
// in-place cell editor and the checks of an ended edit.
#include "zserverlist.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "afxmod.h"
#include "mbutil.h"
#include "zaccounts.h"
#include "zresource.h"
#include "zserverinfo.h"
#include "zwutlres.h"

namespace {

constexpr UINT kEditId = 128;

bool InRpcRanges(long n) {
  return n == 0 || n == 390600 || (n >= 390621 && n <= 390634) || (n >= 390636 && n <= 390669) ||
         (n >= 390680 && n <= 390694);
}

ZServerInfo* Record(const CListCtrl* list, int item) {
  return reinterpret_cast<ZServerInfo*>(list->GetItemData(item));
}

bool SameName(const char* a, const char* b) { return _stricoll(a, b) == 0; }

}  // namespace

UINT ZServerCellError(int column, const char* text) {
  if (column != 2 && column != 3) return 0;
  if (!*text) return 0;
  UINT refused = column == 2 ? IDS_ZWUTL_BADPORT : IDS_ZWUTL_BADRPCNUMBER;
  // Digits only: a text the number conversion would read otherwise ("0x50"
  // is 0 here and 80 to a later reader) is refused.
  size_t n = strlen(text);
  if (n > 9) return refused;
  for (size_t i = 0; i < n; ++i)
    if (!isdigit(static_cast<unsigned char>(text[i]))) return refused;
  long value = atol(text);
  if (column == 2) return value <= 65535 ? 0 : refused;
  return InRpcRanges(value) ? 0 : refused;
}

// ---- the editor ----

BEGIN_MESSAGE_MAP(CServerListEdit, CEdit)
  ON_MESSAGE(WM_CHAR, &CServerListEdit::OnChar)                  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KILLFOCUS, &CServerListEdit::OnKillFocus)        // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_MOUSEACTIVATE, &CServerListEdit::OnMouseActivate)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_GETDLGCODE, &CServerListEdit::OnGetDlgCode)      // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CServerListEdit::CServerListEdit(CServerListCtrl* list, int item, int column, const CString& initial)
    : list_(list), item_(item), column_(column), initial_(initial) {}

CServerListEdit::~CServerListEdit() = default;

BOOL CServerListEdit::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_MOUSEWHEEL) return TRUE;
  if (msg->message == WM_KEYDOWN && msg->wParam != VK_TAB &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_DELETE || msg->wParam == VK_ESCAPE ||
       GetKeyState(VK_CONTROL) < 0)) {
    // The dialog would take these keys (default button, Escape closes).
    ::TranslateMessage(msg);
    ::DispatchMessageA(msg);
    return TRUE;
  }
  return CEdit::PreTranslateMessage(msg);
}

LRESULT CServerListEdit::OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTALLKEYS | Default(); }

LRESULT CServerListEdit::OnChar(WPARAM wp, LPARAM) {
  if (wp == VK_ESCAPE || wp == VK_RETURN) {
    if (wp == VK_ESCAPE) cancelled_ = 1;
    ::SetFocus(list_->m_hWnd);
    return 0;
  }
  LRESULT r = Default();
  // Widen to the text, within the list.
  CString text = GetWindowText();
  CClientDC dc(m_hWnd);
  HGDIOBJ old = dc.SelectObject(reinterpret_cast<HFONT>(list_->SendMessage(WM_GETFONT)));
  SIZE extent = dc.GetTextExtent(text);
  dc.SelectObject(old);
  RECT rc, parent;
  GetWindowRect(&rc);
  ::MapWindowPoints(nullptr, list_->m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  list_->GetClientRect(&parent);
  int needed = extent.cx + 5;
  if (rc.right - rc.left < needed) {
    rc.right = rc.left + needed;
    if (rc.right > parent.right) rc.right = parent.right;
    MoveWindow(rc);
  }
  return r;
}

LRESULT CServerListEdit::OnKillFocus(WPARAM wp, LPARAM) {
  LRESULT r = Default();
  if (list_->IsInHelp() || !wp) return r;
  CString text = GetWindowText();
  NMLVDISPINFOA info{};
  info.hdr.hwndFrom = list_->m_hWnd;
  info.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
  info.hdr.code = LVN_ENDLABELEDITA;
  info.item.mask = LVIF_TEXT;
  info.item.iItem = item_;
  info.item.iSubItem = column_;
  info.item.pszText = cancelled_ ? nullptr : const_cast<char*>(static_cast<const char*>(text));
  info.item.cchTextMax = text.GetLength();
  list_->EditorClosed(this);
  ::SendMessageA(::GetParent(list_->m_hWnd), WM_NOTIFY, info.hdr.idFrom, LPARAM(&info));
  DestroyWindow();  // deletes this object: nothing after
  return r;
}

LRESULT CServerListEdit::OnMouseActivate(WPARAM, LPARAM) { return 0; }

void CServerListEdit::PostNcDestroy() { delete this; }

// ---- the header ----

BEGIN_MESSAGE_MAP(CServerListHeader, CHeaderCtrl)
  ON_MESSAGE(WM_SETCURSOR, &CServerListHeader::OnSetCursor)        // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &CServerListHeader::OnIgnore)       // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_NCHITTEST, &CServerListHeader::OnNcHitTest)        // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CServerListHeader::~CServerListHeader() = default;
LRESULT CServerListHeader::OnSetCursor(WPARAM, LPARAM) { return TRUE; }
LRESULT CServerListHeader::OnIgnore(WPARAM, LPARAM) { return 0; }
LRESULT CServerListHeader::OnNcHitTest(WPARAM, LPARAM) { return HTNOWHERE; }

// ---- the list ----

BEGIN_MESSAGE_MAP(CServerListCtrl, CListCtrl)
  ON_NOTIFY_REFLECT(LVN_GETDISPINFOA, &CServerListCtrl::OnGetDispInfo)    // void (NMHDR*, LRESULT*)
  ON_NOTIFY_REFLECT(LVN_ENDLABELEDITA, &CServerListCtrl::OnEndLabelEdit)  // void (NMHDR*, LRESULT*)
  ON_WM_PAINT()                                                            // void ()
  ON_MESSAGE(WM_HSCROLL, &CServerListCtrl::OnScroll)                       // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_VSCROLL, &CServerListCtrl::OnScroll)                       // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONDOWN, &CServerListCtrl::OnLButtonDown)              // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &CServerListCtrl::OnLButtonDblClk)          // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KEYDOWN, &CServerListCtrl::OnKeyDown)                      // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_MOUSEMOVE, &CServerListCtrl::OnMouseMove)                  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CServerListCtrl::CServerListCtrl() = default;
CServerListCtrl::~CServerListCtrl() = default;

CString CServerListCtrl::Text(UINT id) const {
  return resource_ ? resource_->LoadString(id) : ZResource(nullptr, FALSE).LoadString(id);
}

void CServerListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  header_.SubclassWindow(GetHeaderCtrl());
  titleTip_.Create(this);
  tipBrush_.CreateSolidBrush(GetBkColor());
  titleTip_.SetBrush(tipBrush_);
}

void CServerListCtrl::OnGetDispInfo(NMHDR* hdr, LRESULT* result) {
  auto* info = reinterpret_cast<NMLVDISPINFOA*>(hdr);
  *result = 0;
  const ZServerInfo* row = reinterpret_cast<const ZServerInfo*>(info->item.lParam);
  if (!row) row = Record(this, info->item.iItem);
  if (!row) return;
  if ((info->item.mask & LVIF_IMAGE) && info->item.iSubItem == 0) info->item.iImage = row->enabled ? 0 : 1;
  if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return;
  const CString* text = nullptr;
  switch (info->item.iSubItem) {
    case 1: text = &row->server; break;
    case 2: text = &row->tcpPort; break;
    case 3: text = &row->rpcNumber; break;
    default: info->item.pszText[0] = 0; return;
  }
  // Cut on a character boundary of the code set.
  size_t room = size_t(info->item.cchTextMax);
  mbstrncpy(info->item.pszText, *text, room - 1);
  info->item.pszText[room - 1] = 0;
}

int CServerListCtrl::HitTestEx(POINT pt, int* column) const {
  *column = 0;
  if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return HitTest(pt);
  int top = GetTopIndex();
  int bottom = top + GetCountPerPage();
  if (bottom > GetItemCount()) bottom = GetItemCount();
  int columns = int(::SendMessageA(GetHeaderCtrl(), HDM_GETITEMCOUNT, 0, 0));
  for (int row = top; row <= bottom && row < GetItemCount(); ++row) {
    RECT rc;
    GetItemRect(row, &rc, LVIR_BOUNDS);
    if (pt.y < rc.top || pt.y >= rc.bottom) continue;
    int left = rc.left;
    for (int c = 0; c < columns; ++c) {
      int width = GetColumnWidth(c);
      if (pt.x >= left && pt.x <= left + width) {
        *column = c;
        return row;
      }
      left += width;
    }
  }
  return -1;
}

CServerListEdit* CServerListCtrl::EditSubItem(int item, int column) {
  if (!EnsureVisible(item, TRUE)) return nullptr;
  int columns = int(::SendMessageA(GetHeaderCtrl(), HDM_GETITEMCOUNT, 0, 0));
  if (column >= columns || GetColumnWidth(column) <= 4) return nullptr;
  RECT rc, client;
  GetItemRect(item, &rc, LVIR_BOUNDS);
  GetClientRect(&client);
  int offset = 0;
  for (int c = 0; c < column; ++c) offset += GetColumnWidth(c);
  if (offset + rc.left < 0 || offset + rc.left > client.right) {
    int dx = offset - rc.left;
    if (offset + rc.left < 0) dx = -dx;
    Scroll(dx, 0);
    GetItemRect(item, &rc, LVIR_BOUNDS);
  }
  RECT editRect{rc.left + offset + 4, rc.top, 0, rc.bottom};
  editRect.right = editRect.left + GetColumnWidth(column) - 3;
  if (editRect.right > client.right) editRect.right = client.right;
  DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
  int format = GetColumnFormat(column) & LVCFMT_JUSTIFYMASK;
  style |= format == LVCFMT_RIGHT ? ES_RIGHT : format == LVCFMT_CENTER ? ES_CENTER : ES_LEFT;
  if (column == 2 || column == 3) style |= ES_NUMBER;
  ++editCount_;
  auto* edit = new CServerListEdit(this, item, column, GetItemText(item, column));
  if (!edit->CreateEx(0, "EDIT", "", style, editRect, this, kEditId)) {
    --editCount_;
    delete edit;
    return nullptr;
  }
  edit->SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), FALSE);
  edit->SetWindowText(GetItemText(item, column));
  edit->SetFocus();
  edit->SetSel(0, -1);
  edit_ = edit;
  return edit;
}

void CServerListCtrl::EditorClosed(CServerListEdit* edit) {
  if (edit_ == edit) edit_ = nullptr;
}

void CServerListCtrl::RemoveRow(int item) {
  delete Record(this, item);
  DeleteItem(item);
}

void CServerListCtrl::ToggleRow(int item) {
  if (ZServerInfo* row = Record(this, item)) {
    row->enabled = !row->enabled;
    RedrawItems(item, item);
    UpdateWindow();
  }
}

void CServerListCtrl::OnEndLabelEdit(NMHDR* hdr, LRESULT* result) {
  auto* info = reinterpret_cast<NMLVDISPINFOA*>(hdr);
  *result = 0;
  BOOL wasNew = newRow_;
  newRow_ = 0;
  --editCount_;
  int item = info->item.iItem, column = info->item.iSubItem;
  const char* text = info->item.pszText;
  ZServerInfo* row = Record(this, item);
  if (!row) return;
  if (wasNew && (!text || !*text || *text == ' ')) {
    RemoveRow(item);
    editRefused_ = 1;
    return;
  }
  if (!text) return;  // cancelled: nothing changes
  CWnd* parent = GetParent();
  if (column == 1) {
    auto* dialog = dynamic_cast<CLoginAccount*>(parent);
    bool duplicate = dialog && !dialog->GetPrefServer().IsEmpty() && SameName(dialog->GetPrefServer(), text);
    for (int i = 0; !duplicate && i < GetItemCount(); ++i) {
      const ZServerInfo* other = Record(this, i);
      duplicate = i != item && other && SameName(other->server, text);
    }
    if (duplicate) {
      AfxMessageBox(Text(IDS_ZWUTL_DUPLICATESERVER), MB_OK | MB_ICONERROR);
      if (wasNew) RemoveRow(item);
      editRefused_ = 1;
      return;
    }
    if (*text) row->server = text;
  } else if (column == 2 || column == 3) {
    if (UINT refused = ZServerCellError(column, text)) {
      AfxMessageBox(Text(refused), MB_OK | MB_ICONERROR);
      editRefused_ = 1;
      EditSubItem(item, column);
      return;
    }
    (column == 2 ? row->tcpPort : row->rpcNumber) = text;
  }
  if (parent) parent->SendMessage(WM_SERVERLIST_CHANGED);
  editRefused_ = 0;
}

void CServerListCtrl::DrawItem(DRAWITEMSTRUCT* dis) {
  CDC dc(dis->hDC);
  int item = int(dis->itemID);
  const ZServerInfo* row = reinterpret_cast<const ZServerInfo*>(dis->itemData);
  LVITEMA lv{};
  lv.mask = LVIF_IMAGE | LVIF_STATE;
  lv.iItem = item;
  lv.stateMask = 0xFFFF;
  GetItem(&lv);
  bool focused = ::GetFocus() == m_hWnd;
  bool highlighted = (lv.state & LVIS_DROPHILITED) ||
                     ((lv.state & LVIS_SELECTED) && (focused || (GetStyle() & LVS_SHOWSELALWAYS)));
  int saved = dc.SaveDC();
  RECT bounds, label, icon, client;
  GetItemRect(item, &bounds, LVIR_BOUNDS);
  GetItemRect(item, &label, LVIR_LABEL);
  GetItemRect(item, &icon, LVIR_ICON);
  GetClientRect(&client);
  RECT fill{label.left, bounds.top, bounds.right, bounds.bottom};
  dc.FillSolidRect(fill, GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  dc.SetTextColor(GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  dc.SetBkMode(TRANSPARENT);
  // Column 0: the image only.
  RECT col0 = bounds;
  col0.right = col0.left + GetColumnWidth(0);
  int clip = dc.SaveDC();
  dc.IntersectClipRect(col0);
  if (HIMAGELIST images = GetImageList(LVSIL_SMALL)) {
    UINT style = ILD_TRANSPARENT | (highlighted ? ILD_BLEND50 : 0) | (lv.state & LVIS_OVERLAYMASK);
    int image = row ? (row->enabled ? 0 : 1) : lv.iImage;
    ImageList_Draw(images, image, dc.m_hDC, icon.left, icon.top, style);
  }
  dc.RestoreDC(clip);
  CFont bold;
  if (row && row->loggedIn) {
    LOGFONTA lf{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)), sizeof lf, &lf);
    lf.lfWeight = 700;
    bold.CreateFontIndirect(&lf);
    dc.SelectObject(bold);
  } else {
    dc.SelectObject(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
  }
  int inset = 2 * dc.GetTextExtent(" ").cx;
  RECT rowClip = bounds;
  IntersectRect(&rowClip, &rowClip, &client);
  dc.IntersectClipRect(rowClip);
  int columns = int(::SendMessageA(GetHeaderCtrl(), HDM_GETITEMCOUNT, 0, 0));
  int left = bounds.left + GetColumnWidth(0);
  for (int c = 1; c < columns; ++c) {
    int width = GetColumnWidth(c);
    RECT cell{left + inset, bounds.top, left + width - inset, bounds.bottom};
    left += width;
    if (width <= 0 || !row) continue;
    const CString& text = c == 1 ? row->server : c == 2 ? row->tcpPort : row->rpcNumber;
    int format = GetColumnFormat(c) & LVCFMT_JUSTIFYMASK;
    UINT align = format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT;
    dc.DrawText(text, &cell, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if ((lv.state & LVIS_FOCUSED) && focused) dc.DrawFocusRect(bounds);
  dc.RestoreDC(saved);
}

void CServerListCtrl::OnPaint() {
  Default();
  if (GetItemCount() != 0 || !::IsWindowEnabled(m_hWnd)) return;
  CString text = Text(IDS_ZWUTL_NOSERVERS);
  RECT rc, header;
  GetWindowRect(&rc);
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
  ::GetWindowRect(GetHeaderCtrl(), &header);
  rc.top += header.bottom - header.top;
  rc.top += (rc.bottom - rc.top) / 2;
  CClientDC dc(m_hWnd);
  int saved = dc.SaveDC();
  dc.FillSolidRect(rc, GetBkColor());
  dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  dc.SetBkMode(TRANSPARENT);
  dc.SelectObject(GetStockObject(GetSystemMetrics(SM_DBCSENABLED) ? SYSTEM_FONT : ANSI_VAR_FONT));
  dc.DrawText(text, &rc, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
  dc.RestoreDC(saved);
}

LRESULT CServerListCtrl::OnScroll(WPARAM, LPARAM) {
  // Taking the focus closes an open editor first.
  if (::GetFocus() != m_hWnd) SetFocus();
  return Default();
}

LRESULT CServerListCtrl::OnLButtonDown(WPARAM, LPARAM lp) {
  int lastItem = currentItem_;
  POINT pt{short(LOWORD(lp)), short(HIWORD(lp))};
  int column = 0;
  int item = HitTestEx(pt, &column);
  if (item >= 0 && column == 0) {
    // The image column only turns the server on or off: no selection.
    currentItem_ = item;
    currentColumn_ = 0;
    ToggleRow(item);
    return 0;
  }
  LRESULT r = Default();
  currentColumn_ = column;
  if (item < 0) return r;
  currentItem_ = item;
  if (item == lastItem && (GetItemState(item, LVIS_FOCUSED) & LVIS_FOCUSED) && column > 0) {
    titleTip_.Hide();
    EditSubItem(item, column);
  } else {
    SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  return r;
}

LRESULT CServerListCtrl::OnLButtonDblClk(WPARAM wp, LPARAM lp) {
  LRESULT r = Default();
  currentColumn_ = 1;
  if (wp == WM_USER + 100) {
    if (currentItem_ >= 0 && currentItem_ < GetItemCount()) EditSubItem(currentItem_, 1);
    return r;
  }
  POINT pt{short(LOWORD(lp)), short(HIWORD(lp))};
  int column = 0;
  int item = HitTestEx(pt, &column);
  titleTip_.Hide();
  if (item < 0) return r;
  currentItem_ = item;
  currentColumn_ = column;
  if ((GetItemState(item, LVIS_FOCUSED) & LVIS_FOCUSED) && column > 0) EditSubItem(item, column);
  else SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  return r;
}

LRESULT CServerListCtrl::OnKeyDown(WPARAM wp, LPARAM) {
  titleTip_.Hide();
  LRESULT r = Default();
  if (GetSelectedCount() > 0) {
    currentItem_ = GetNextItem(-1, LVNI_SELECTED);
    if (wp == VK_SPACE) ToggleRow(currentItem_);
  }
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_SERVERLIST_CHANGED);
  return r;
}

BOOL CServerListCtrl::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && editCount_ > 0) {
    int columns = int(::SendMessageA(GetHeaderCtrl(), HDM_GETITEMCOUNT, 0, 0));
    int last = columns - 1;
    int column = edit_ ? edit_->Column() : currentColumn_;
    if (GetKeyState(VK_SHIFT) < 0) column = column <= 1 ? last : column - 1;
    else column = column >= last ? 1 : column + 1;
    currentColumn_ = column;
    if (edit_) {
      currentItem_ = edit_->Item();
      edit_->SendMessage(WM_CHAR, VK_RETURN);
    }
    if (!editRefused_) EditSubItem(currentItem_, currentColumn_);
    return TRUE;
  }
  return CListCtrl::PreTranslateMessage(msg);
}

LRESULT CServerListCtrl::OnMouseMove(WPARAM wp, LPARAM lp) {
  if (wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) return Default();
  LVHITTESTINFO hit{};
  hit.pt = {short(LOWORD(lp)), short(HIWORD(lp))};
  SubItemHitTest(&hit);
  if (hit.iItem >= 0) {
    RECT cell;
    GetSubItemRect(hit.iItem, hit.iSubItem, LVIR_BOUNDS, &cell);
    if (hit.iSubItem == 0) cell.right = cell.left + GetColumnWidth(0);
    cell.top -= 1;
    int offset = 6;
    if (hit.iSubItem == 0) {
      RECT label;
      GetItemRect(hit.iItem, &label, LVIR_LABEL);
      offset = label.left + 3 - cell.left;
    }
    bool selected = GetItemState(hit.iItem, LVIS_SELECTED) & LVIS_SELECTED;
    titleTip_.SetBackColor(selected ? GetSysColor(COLOR_HIGHLIGHT) : GetBkColor());
    titleTip_.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : GetTextColor());
    titleTip_.Show(cell, GetItemText(hit.iItem, hit.iSubItem), offset - 1);
  }
  return Default();
}
