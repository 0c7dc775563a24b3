// The multi-selection tree control. A click on an item that is already
// selected waits for the button to come up, so that a press and drag keeps
// the whole selection for the drag; the drag itself is announced here with
// TVN_BEGINDRAG, because the control's own click handling never runs for a
// click on an item.
#include "ztreectrl.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(ZTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(ZTreeCtrl, CTreeCtrl)
  ON_WM_LBUTTONDOWN()  // void OnLButtonDown(UINT, CPoint)
  ON_WM_LBUTTONUP()    // void OnLButtonUp(UINT, CPoint)
  ON_WM_MOUSEMOVE()    // void OnMouseMove(UINT, CPoint)
  ON_WM_RBUTTONDOWN()  // void OnRButtonDown(UINT, CPoint)
  ON_WM_KEYDOWN()      // void OnKeyDown(UINT, UINT, UINT)
  ON_WM_MOUSEWHEEL()   // BOOL OnMouseWheel(UINT, short, CPoint)
  ON_WM_VSCROLL()      // void OnVScroll(UINT, UINT, HWND)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGA, &ZTreeCtrl::OnItemExpanding)      // void (NMHDR*, LRESULT*)
  ON_NOTIFY_REFLECT_EX(NM_SETFOCUS, &ZTreeCtrl::OnSetFocusReflect)        // BOOL (NMHDR*, LRESULT*)
  ON_NOTIFY_REFLECT_EX(NM_KILLFOCUS, &ZTreeCtrl::OnKillFocusReflect)      // BOOL (NMHDR*, LRESULT*)
END_MESSAGE_MAP()

ZTreeCtrl::~ZTreeCtrl() = default;

int ZTreeCtrl::Create(DWORD style, DWORD exStyle, const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(exStyle, WC_TREEVIEWA, nullptr, style, rect, parent, id);
}

UINT ZTreeCtrl::GetSelectedCount() const {
  UINT count = 0;
  for (HTREEITEM h = GetRootItem(); h; h = GetNextVisibleItem(h))
    if (IsSelected(h)) ++count;
  return count;
}

HTREEITEM ZTreeCtrl::GetNextItem(HTREEITEM item) const {
  if (HTREEITEM child = GetChildItem(item)) return child;
  for (HTREEITEM h = item; h; h = GetParentItem(h))
    if (HTREEITEM next = GetNextSiblingItem(h)) return next;
  return nullptr;
}

HTREEITEM ZTreeCtrl::GetFirstSelectedItem() const {
  for (HTREEITEM h = GetRootItem(); h; h = GetNextVisibleItem(h))
    if (IsSelected(h)) return h;
  return nullptr;
}

HTREEITEM ZTreeCtrl::GetNextSelectedItem(HTREEITEM item) const {
  for (HTREEITEM h = GetNextItem(item); h; h = GetNextItem(h))
    if (IsSelected(h)) return h;
  return nullptr;
}

HTREEITEM ZTreeCtrl::GetPrevSelectedItem(HTREEITEM item) const {
  for (HTREEITEM h = GetPrevVisibleItem(item); h; h = GetPrevVisibleItem(h))
    if (IsSelected(h)) return h;
  return nullptr;
}

int ZTreeCtrl::SelectItemEx(HTREEITEM item, int keep) {
  HTREEITEM caret = GetSelectedItem();
  if (item == caret) {
    if (keep) return 0;
    SelectItem(nullptr);
    return 1;
  }
  bool caretSelected = caret && IsSelected(caret);
  SelectItem(item);
  if (caretSelected) SetSelected(caret, true);
  m_hFirstSelectedItem = item;
  return 1;
}

int ZTreeCtrl::SelectItems(HTREEITEM from, HTREEITEM to) {
  HTREEITEM h = GetRootItem();
  while (h && h != from && h != to) h = GetNextVisibleItem(h);
  if (!h) return 0;
  SelectItem(to);
  const int ends = from == to ? 1 : 2;
  int met = 0;
  for (h = GetRootItem(); h; h = GetNextVisibleItem(h)) {
    bool end = h == from || h == to;
    if (end) ++met;
    SetSelected(h, end || (met == 1 && ends == 2));
    // A group whose children show is never part of a range.
    if (HTREEITEM parent = GetParentItem(h)) SetSelected(parent, false);
  }
  return 1;
}

void ZTreeCtrl::ClearSelection(int keepCaret) {
  if (!keepCaret) SelectItem(nullptr);
  for (HTREEITEM h = GetRootItem(); h; h = GetNextItem(h)) SetSelected(h, false);
}

HTREEITEM ZTreeCtrl::ItemFromData(DWORD_PTR data, HTREEITEM start) const {
  for (HTREEITEM h = start ? start : GetRootItem(); h; h = GetNextItem(h))
    if (GetItemData(h) == data) return h;
  return nullptr;
}

void ZTreeCtrl::SendNotify(NMHDR& hdr, UINT code) {
  hdr.hwndFrom = m_hWnd;
  hdr.idFrom = UINT_PTR(GetDlgCtrlID());
  hdr.code = code;
  ::SendMessageA(::GetParent(m_hWnd), WM_NOTIFY, hdr.idFrom, LPARAM(&hdr));
}

void ZTreeCtrl::SelectMultiple(HTREEITEM item, UINT flags) {
  NMTREEVIEWA nm{};
  nm.action = TVC_UNKNOWN;
  HTREEITEM caret = GetSelectedItem();
  nm.itemOld.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  nm.itemOld.hItem = caret;
  if (caret) {
    nm.itemOld.state = GetItemState(caret, UINT(-1));
    nm.itemOld.lParam = LPARAM(GetItemData(caret));
  }
  if (flags & MK_SHIFT) {
    m_hFirstSelectedItem = GetFirstSelectedItem();
    if (!m_hFirstSelectedItem) m_hFirstSelectedItem = caret;
    SelectItems(m_hFirstSelectedItem, item);
  } else if (flags & MK_CONTROL) {
    bool wasSelected = IsSelected(item);
    bool caretSelected = caret && IsSelected(caret);
    SelectItem(item);
    if (caret && caretSelected) SetSelected(caret, true);
    if (HTREEITEM parent = GetParentItem(item)) SetSelected(parent, false);
    SetSelected(item, !wasSelected);
    if (!m_hFirstSelectedItem) m_hFirstSelectedItem = item;
  } else {
    ClearSelection();
    SelectItem(item);
    SetSelected(item, true);
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) SetSelected(child, true);
    m_hFirstSelectedItem = item;
  }
  nm.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  nm.itemNew.hItem = item;
  nm.itemNew.state = GetItemState(item, UINT(-1));
  nm.itemNew.lParam = LPARAM(GetItemData(item));
  SendNotify(nm.hdr, TVN_SELCHANGEDA);
}

void ZTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
  UINT hit = 0;
  HTREEITEM item = HitTest(point, &hit);
  if (!(flags & (MK_SHIFT | MK_CONTROL)) && (GetStyle() & TVS_EDITLABELS) && (hit & TVHT_ONITEMLABEL) && item &&
      item == GetSelectedItem()) {
    ClearSelection();
    SelectItem(item);
    EditLabel(item);
    return;
  }
  if (!item || !(hit & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON))) {
    Default();
    return;
  }
  SetFocus();
  m_hClickedItem = item;
  m_ptClick = point;
  if (IsSelected(item)) {
    m_bSelectPending = TRUE;
    return;
  }
  SelectMultiple(item, flags);
  m_bSelectPending = FALSE;
}

void ZTreeCtrl::OnLButtonUp(UINT flags, CPoint) {
  if (m_bSelectPending && m_hClickedItem) SelectMultiple(m_hClickedItem, flags);
  m_bSelectPending = FALSE;
  m_hClickedItem = nullptr;
  Default();
}

void ZTreeCtrl::OnMouseMove(UINT, CPoint point) {
  if (m_hClickedItem && (std::abs(point.x - m_ptClick.x) > GetSystemMetrics(SM_CXDRAG) ||
                         std::abs(point.y - m_ptClick.y) > GetSystemMetrics(SM_CYDRAG))) {
    m_bSelectPending = FALSE;
    NMTREEVIEWA nm{};
    nm.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    nm.itemNew.hItem = m_hClickedItem;
    nm.itemNew.state = GetItemState(m_hClickedItem, UINT(-1));
    nm.itemNew.lParam = LPARAM(GetItemData(m_hClickedItem));
    nm.ptDrag = point;
    m_hClickedItem = nullptr;
    SendNotify(nm.hdr, TVN_BEGINDRAGA);
  }
  Default();
}

void ZTreeCtrl::OnRButtonDown(UINT, CPoint point) {
  HTREEITEM item = HitTest(point);
  if (item && GetSelectedCount() < 2) SelectItem(item);
  Default();
}

void ZTreeCtrl::OnKeyDown(UINT key, UINT, UINT) {
  if (key != VK_UP && key != VK_DOWN) {
    Default();
    return;
  }
  HTREEITEM caret = GetSelectedItem();
  HTREEITEM next = !caret ? nullptr : key == VK_UP ? GetPrevVisibleItem(caret) : GetNextVisibleItem(caret);
  if (GetKeyState(VK_SHIFT) < 0) {
    if (next) {
      // Onto an unselected item the range grows; onto a selected one it shrinks.
      bool nextSelected = IsSelected(next);
      SelectItem(next);
      if (!nextSelected) SetSelected(caret, true);
    }
    NMTVKEYDOWN kd{};
    kd.wVKey = WORD(key);
    SendNotify(kd.hdr, TVN_KEYDOWN);
    return;
  }
  ClearSelection(TRUE);
  if (caret && !next) {
    SetSelected(caret, true);
    return;
  }
  Default();
}

BOOL ZTreeCtrl::OnMouseWheel(UINT, short, CPoint) {
  BOOL done = BOOL(Default());
  // Setting the colour repaints everything, the selection bits included.
  SetBkColor(GetBkColor());
  return done;
}

void ZTreeCtrl::OnVScroll(UINT, UINT, HWND) {
  Default();
  SetBkColor(GetBkColor());
}

void ZTreeCtrl::OnItemExpanding(NMHDR* hdr, LRESULT* result) {
  auto* nm = reinterpret_cast<NMTREEVIEWA*>(hdr);
  if (nm->action & TVE_COLLAPSE) {
    HTREEITEM node = nm->itemNew.hItem;
    HTREEITEM end = nullptr;  // the first item after the node's subtree
    for (HTREEITEM h = node; h && !end; h = GetParentItem(h)) end = GetNextSiblingItem(h);
    for (HTREEITEM h = GetNextItem(node); h && h != end; h = GetNextItem(h)) SetSelected(h, false);
  }
  *result = 0;
}

BOOL ZTreeCtrl::OnSetFocusReflect(NMHDR*, LRESULT*) {
  Invalidate(TRUE);
  return FALSE;
}

BOOL ZTreeCtrl::OnKillFocusReflect(NMHDR*, LRESULT*) {
  Invalidate(TRUE);
  return FALSE;
}
