// The object picker's mouse, keys, context menu and label editing: drag and
// drop between the two trees (with Ctrl, from the left tree, the drop adds
// all related objects), double-click, the context menu with the host's own
// items after a separator, renaming objects in place (an object remembers
// the name it was loaded with), the captions' Alt mnemonics and the keys
// that must reach an open label editor rather than the dialog.
#include <algorithm>
#include <cctype>
#include <string>

#include "zobjecttree.h"
#include "zobjecttreeres.h"
#include "zwutlmain.h"

namespace {

const UINT kRelatedCommands[] = {IDC_ZWUTL_OBJADDDIRECT, IDC_ZWUTL_OBJADDCONTENTS, IDC_ZWUTL_OBJADDALLRELATED};

bool IsCtrlDown() { return GetKeyState(VK_CONTROL) < 0; }

}  // namespace

// Drag and drop.

void CObjectTree::OnBeginDrag(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  auto* nm = reinterpret_cast<NMTREEVIEWA*>(hdr);
  ZTreeCtrl& tree = hdr->hwndFrom == m_available.m_hWnd ? m_available : m_selected;
  m_dragItem = nm->itemNew.hItem;
  delete m_dragImage;
  m_dragImage = tree.GetSelectedCount() < 2 ? tree.CreateDragImage(m_dragItem) : MakeDragImage(tree);
  tree.SelectDropTarget(nullptr);
  m_dragging = 1;
  m_dragFromAvailable = &tree == &m_available;
  POINT at = nm->ptDrag;
  ::ClientToScreen(tree.m_hWnd, &at);
  if (m_dragImage) {
    m_dragImage->BeginDrag(0, POINT{8, 8});
    CImageList::DragEnter(nullptr, at);
  }
  ::SetCapture(m_hWnd);
}

CImageList* CObjectTree::MakeDragImage(ZTreeCtrl& tree) {
  // The selected items, a group standing for its objects.
  std::vector<std::pair<HTREEITEM, RECT>> items;
  RECT all{};
  for (HTREEITEM h = tree.GetFirstSelectedItem(); h;) {
    RECT rc;
    if (tree.GetItemRect(h, &rc, TRUE)) {
      items.push_back({h, rc});
      UnionRect(&all, &all, &rc);
    }
    HTREEITEM next = tree.GetNextSelectedItem(h);
    while (next && tree.GetParentItem(next) == h) next = tree.GetNextSelectedItem(next);
    h = next;
  }
  const int kObjectShift = 20;
  int w = all.right - all.left + kObjectShift, height = all.bottom - all.top;
  if (items.empty() || w <= 0 || height <= 0) return nullptr;
  CClientDC dc(m_hWnd);
  COLORREF background = ::GetBkColor(dc.m_hDC);
  HDC mem = CreateCompatibleDC(dc.m_hDC);
  HBITMAP bitmap = CreateCompatibleBitmap(dc.m_hDC, w, height);
  HGDIOBJ old = SelectObject(mem, bitmap);
  CDC(mem).FillSolidRect(RECT{0, 0, w, height}, background);
  for (auto& [h, rc] : items) {
    CImageList* one = tree.CreateDragImage(h);
    if (!one) continue;
    CObjTreeItem* data = Data(tree, h);
    int shift = data && !data->isParentNode() ? kObjectShift : 0;
    one->Draw(mem, 0, POINT{rc.left - all.left + shift, rc.top - all.top}, ILD_NORMAL);
    delete one;
  }
  SelectObject(mem, old);
  DeleteDC(mem);
  auto* list = new CImageList;
  if (list->Create(w, height, ILC_COLOR24 | ILC_MASK, 0, 1)) list->Add(bitmap, background);
  DeleteObject(bitmap);
  return list;
}

void CObjectTree::UpdateDragCursor() {
  HCURSOR cursor = m_relatedDrag && m_dragFromAvailable
                       ? LoadCursorA(zwutl::ResourceModule(), MAKEINTRESOURCEA(IDCUR_ZWUTL_RELATEDDRAG))
                       : LoadCursor(nullptr, IDC_ARROW);
  POINT at;
  GetCursorPos(&at);
  RECT available, selected;
  m_available.GetWindowRect(&available);
  m_selected.GetWindowRect(&selected);
  if (!PtInRect(&available, at) && !PtInRect(&selected, at))
    cursor = LoadCursorA(zwutl::ResourceModule(), MAKEINTRESOURCEA(IDCUR_ZWUTL_NODROP));
  SetCursor(cursor);
}

void CObjectTree::OnMouseMove(UINT, CPoint point) {
  if (!m_dragging) {
    Default();
    return;
  }
  POINT screen = point;
  ::ClientToScreen(m_hWnd, &screen);
  CImageList::DragMove(screen);
  ZTreeCtrl& source = m_dragFromAvailable ? m_available : m_selected;
  ZTreeCtrl& other = Other(source);
  if (WindowFromPoint(screen) != other.m_hWnd || !m_dragItem) return;
  int position = Position(source, m_dragItem);
  if (position < 0 || position >= m_groupCount) return;
  HTREEITEM group = Groups(other)[size_t(position)];
  if (group && other.GetDropHilightItem() != group) {
    CImageList::DragShowNolock(FALSE);
    other.SelectDropTarget(group);
    CImageList::DragShowNolock(TRUE);
  }
}

void CObjectTree::OnLButtonUp(UINT, CPoint point) {
  if (!m_dragging) {
    Default();
    return;
  }
  POINT screen = point;
  ::ClientToScreen(m_hWnd, &screen);
  EndDrag(screen);
}

void CObjectTree::EndDrag(CPoint screen) {
  m_dragging = 0;
  CImageList::DragLeave(nullptr);
  CImageList::EndDrag();
  ::ReleaseCapture();
  ZTreeCtrl& source = m_dragFromAvailable ? m_available : m_selected;
  ZTreeCtrl& other = Other(source);
  if (WindowFromPoint(screen) == other.m_hWnd) {
    other.SelectDropTarget(nullptr);
    other.ClearSelection();
    // The commands take the source's whole selection, not only the dragged item.
    if (m_dragFromAvailable) {
      if (m_relatedDrag) OnAddAllRelated();
      else OnAdd();
      m_selected.SetFocus();
    } else {
      OnRemove();
      m_available.SetFocus();
    }
    m_dragItem = nullptr;
  }
  delete m_dragImage;
  m_dragImage = nullptr;
}

// Double-click and the context menu.

void CObjectTree::OnDoubleClick(NMHDR* hdr, LRESULT* result) {
  *result = 0;
  ZTreeCtrl& tree = hdr->hwndFrom == m_available.m_hWnd ? m_available : m_selected;
  HTREEITEM first = tree.GetFirstSelectedItem();
  if (!first) return;
  CObjTreeItem* data = Data(tree, first);
  if (data && !data->isParentNode()) {
    if (&tree == &m_selected) OnRemove();
    else if (m_dataMode && IsCtrlDown()) OnAddAllRelated();
    else OnAdd();
    *result = 1;  // no expanding or collapsing
  }
  m_available.SetBkColor(m_available.GetBkColor());
  m_selected.SetBkColor(m_selected.GetBkColor());
}

void CObjectTree::OnRightClick(NMHDR* hdr, LRESULT* result) {
  POINT at;
  GetCursorPos(&at);
  ShowContextMenu(hdr->hwndFrom == m_available.m_hWnd ? m_available : m_selected, at);
  *result = 1;
}

LRESULT CObjectTree::OnContextMenuMsg(WPARAM wp, LPARAM lp) {
  auto wnd = reinterpret_cast<HWND>(wp);
  if (wnd != m_available.m_hWnd && wnd != m_selected.m_hWnd) return Default();
  // From the mouse the tree's right click has shown the menu already.
  CPoint at(lp);
  if (at.x == -1 && at.y == -1) ShowContextMenu(wnd == m_available.m_hWnd ? m_available : m_selected, at);
  return 0;
}

void CObjectTree::ShowContextMenu(ZTreeCtrl& tree, CPoint) {
  CMenu bar;
  if (!bar.Attach(::LoadMenuA(zwutl::ResourceModule(), MAKEINTRESOURCEA(IDR_ZWUTL_OBJECTMENU)))) return;
  CMenu popup;
  HMENU sub = bar.GetSubMenu(0);
  bar.RemoveMenu(0, MF_BYPOSITION);
  popup.Attach(sub);

  auto gray = [&](UINT id) { popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED); };
  auto related = [&] {
    for (UINT id : kRelatedCommands) {
      if (m_dataMode) gray(id);
      else popup.RemoveMenu(id, MF_BYCOMMAND);
    }
  };
  const bool available = &tree == &m_available;
  HTREEITEM first = tree.GetFirstSelectedItem();
  CObjTreeItem* data = first ? Data(tree, first) : nullptr;
  if (available) {
    gray(IDC_ZWUTL_OBJREMOVE);
    if (!m_dataMode) related();
    else if (!data || !IsContainerType(data->GetObjectType())) gray(IDC_ZWUTL_OBJADDCONTENTS);
  } else {
    gray(IDC_ZWUTL_OBJADD);
    related();
  }
  if (!HasMovable(tree)) {
    if (!available) {
      gray(IDC_ZWUTL_OBJREMOVE);
    } else {
      gray(IDC_ZWUTL_OBJADD);
      if (m_dataMode) related();
    }
  }
  if (m_contextHostMenu && m_contextHostMenu->m_hMenu) {
    popup.AppendMenu(MF_SEPARATOR);
    for (int i = 0; i < m_contextHostMenu->GetMenuItemCount(); ++i)
      popup.AppendMenu(MF_STRING, m_contextHostMenu->GetMenuItemID(i),
                       m_contextHostMenu->GetMenuString(UINT(i), MF_BYPOSITION));
  }

  POINT at;
  GetCursorPos(&at);
  RECT rc;
  tree.GetWindowRect(&rc);
  if (!PtInRect(&rc, at)) at = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::SetForegroundWindow(::GetParent(m_hWnd));
  popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, m_hWnd);
  ::PostMessageA(::GetParent(m_hWnd), WM_OBJECTTREE_MENUCLOSED, 0, 0);
}

// Label editing.

void CObjectTree::OnBeginLabelEdit(NMHDR* hdr, LRESULT* result) {
  auto* info = reinterpret_cast<NMTVDISPINFOA*>(hdr);
  ZTreeCtrl& tree = hdr->hwndFrom == m_available.m_hWnd ? m_available : m_selected;
  CObjTreeItem* data = Data(tree, info->item.hItem);
  if (!data || data->isParentNode()) {
    *result = 1;  // a group keeps its caption
    return;
  }
  ::SendMessageA(tree.GetEditControl(), EM_LIMITTEXT, 80, 0);
  m_textBeforeEdit = tree.GetItemText(info->item.hItem);
  *result = 0;
}

void CObjectTree::OnEndLabelEdit(NMHDR* hdr, LRESULT* result) {
  auto* info = reinterpret_cast<NMTVDISPINFOA*>(hdr);
  *result = 0;
  if (!info->item.pszText) return;  // cancelled
  ZTreeCtrl& tree = hdr->hwndFrom == m_available.m_hWnd ? m_available : m_selected;
  CObjTreeItem* data = Data(tree, info->item.hItem);
  if (!data) return;
  int position = Position(tree, info->item.hItem);
  if (position >= 0 && position < m_groupCount && Groups(tree)[size_t(position)])
    PostMessage(WM_OBJECTTREE_SORTGROUP, WPARAM(tree.m_hWnd), LPARAM(Groups(tree)[size_t(position)]));
  // The name on the server is the one before the first edit.
  CGNString loaded;
  data->GetOrigString(loaded);
  if (loaded.IsEmpty()) data->SetOrigString(m_textBeforeEdit);
  *result = 1;
}

LRESULT CObjectTree::OnSortGroup(WPARAM wp, LPARAM lp) {
  ZTreeCtrl& tree = reinterpret_cast<HWND>(wp) == m_available.m_hWnd ? m_available : m_selected;
  tree.SortChildren(reinterpret_cast<HTREEITEM>(lp));
  return 0;
}

// Keys and help.

void CObjectTree::BuildAccelerators(const CString& available, const CString& selected) {
  ACCEL entries[2];
  int count = 0;
  auto add = [&](const CString& caption, WORD command) {
    std::string text = static_cast<const char*>(caption);
    size_t amp = text.find('&');
    if (amp == std::string::npos || amp + 1 >= text.size()) return;
    BYTE key = BYTE(toupper(static_cast<unsigned char>(text[amp + 1])));
    entries[count++] = ACCEL{FALT | FVIRTKEY, WORD(key), command};
  };
  add(available, ID_OBJECTTREE_FOCUSAVAILABLE);
  add(selected, ID_OBJECTTREE_FOCUSSELECTED);
  if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
  m_accelerators = count ? CreateAcceleratorTableA(entries, count) : nullptr;
}

void CObjectTree::OnFocusAvailable() { m_available.SetFocus(); }
void CObjectTree::OnFocusSelected() { m_selected.SetFocus(); }

BOOL CObjectTree::PreTranslateMessage(MSG* msg) {
  if (m_dragging) {
    m_relatedDrag = m_dataMode && IsCtrlDown() ? 1 : 0;
    UpdateDragCursor();
  }
  if (msg->message == WM_SYSKEYDOWN && m_accelerators && TranslateAcceleratorA(m_hWnd, m_accelerators, msg))
    return TRUE;
  // An open label editor, not the dialog, gets Enter, Delete, Escape and
  // the keys pressed with Ctrl.
  if (msg->message == WM_KEYDOWN && m_selected.m_hWnd && m_selected.GetEditControl() &&
      (msg->wParam == VK_RETURN || msg->wParam == VK_DELETE || msg->wParam == VK_ESCAPE ||
       GetKeyState(VK_CONTROL) != 0)) {
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
  }
  return CWDialog::PreTranslateMessage(msg);
}

LRESULT CObjectTree::OnHelpMsg(WPARAM, LPARAM lp) {
  auto* info = reinterpret_cast<HELPINFO*>(lp);
  return info->iContextType == HELPINFO_WINDOW ? OnHelpInfo(info) : 0;
}
