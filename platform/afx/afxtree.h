// The tree-view control (comctl32 "SysTreeView32"): one short method per
// message the programs use. Items are HTREEITEM handles; the texts are ANSI.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afxmenu.h"
#include "afxwnd.h"

class AFX_API CTreeCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rc, CWnd* parent, UINT id) {
    return CreateEx(0, WC_TREEVIEWA, nullptr, style, rc, parent, id);
  }

  // Navigation (TVGN_* codes).
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, WPARAM(code), LPARAM(item)));
  }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
  HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
  HTREEITEM GetPrevVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUSVISIBLE); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }
  BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
  UINT GetCount() const { return UINT(SendMessage(TVM_GETCOUNT)); }

  // Selection: the caret (null clears it) and the drop target.
  BOOL Select(HTREEITEM item, UINT code) { return BOOL(SendMessage(TVM_SELECTITEM, WPARAM(code), LPARAM(item))); }
  BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
  BOOL SelectDropTarget(HTREEITEM item) { return Select(item, TVGN_DROPHILITE); }

  // Items.
  HTREEITEM InsertItem(const TVINSERTSTRUCTA* insert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMA, 0, LPARAM(insert)));
  }
  HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after,
                       LPARAM data = 0) {
    TVINSERTSTRUCTA ins{};
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    ins.item.pszText = const_cast<char*>(text);
    ins.item.iImage = image;
    ins.item.iSelectedImage = selectedImage;
    ins.item.lParam = data;
    return InsertItem(&ins);
  }
  BOOL DeleteItem(HTREEITEM item) { return BOOL(SendMessage(TVM_DELETEITEM, 0, LPARAM(item))); }
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  BOOL GetItem(TVITEMA* item) const { return BOOL(SendMessage(TVM_GETITEMA, 0, LPARAM(item))); }
  BOOL SetItem(const TVITEMA* item) { return BOOL(SendMessage(TVM_SETITEMA, 0, LPARAM(item))); }
  CString GetItemText(HTREEITEM item) const {
    char buf[1024] = "";
    TVITEMA i{};
    i.mask = TVIF_TEXT | TVIF_HANDLE;
    i.hItem = item;
    i.pszText = buf;
    i.cchTextMax = sizeof buf;
    GetItem(&i);
    return buf;
  }
  BOOL SetItemText(HTREEITEM item, const char* text) {
    TVITEMA i{};
    i.mask = TVIF_TEXT | TVIF_HANDLE;
    i.hItem = item;
    i.pszText = const_cast<char*>(text);
    return SetItem(&i);
  }
  DWORD_PTR GetItemData(HTREEITEM item) const {
    TVITEMA i{};
    i.mask = TVIF_PARAM | TVIF_HANDLE;
    i.hItem = item;
    return GetItem(&i) ? DWORD_PTR(i.lParam) : 0;
  }
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMA i{};
    i.mask = TVIF_PARAM | TVIF_HANDLE;
    i.hItem = item;
    i.lParam = LPARAM(data);
    return SetItem(&i);
  }
  UINT GetItemState(HTREEITEM item, UINT mask) const {
    return UINT(SendMessage(TVM_GETITEMSTATE, WPARAM(item), LPARAM(mask)));
  }
  BOOL SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEMA i{};
    i.mask = TVIF_STATE | TVIF_HANDLE;
    i.hItem = item;
    i.state = state;
    i.stateMask = mask;
    return SetItem(&i);
  }
  BOOL SetItemBold(HTREEITEM item, BOOL bold) { return SetItemState(item, bold ? TVIS_BOLD : 0, TVIS_BOLD); }
  BOOL IsItemBold(HTREEITEM item) const { return (GetItemState(item, TVIS_BOLD) & TVIS_BOLD) != 0; }
  // `textOnly`: the label's rectangle instead of the whole row's.
  BOOL GetItemRect(HTREEITEM item, RECT* rc, BOOL textOnly) const {
    *reinterpret_cast<HTREEITEM*>(rc) = item;
    return BOOL(SendMessage(TVM_GETITEMRECT, WPARAM(textOnly), LPARAM(rc)));
  }
  HTREEITEM HitTest(POINT pt, UINT* flags = nullptr) const {
    TVHITTESTINFO h{};
    h.pt = pt;
    auto item = reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, LPARAM(&h)));
    if (flags) *flags = h.flags;
    return item;
  }
  BOOL Expand(HTREEITEM item, UINT code) { return BOOL(SendMessage(TVM_EXPAND, WPARAM(code), LPARAM(item))); }
  BOOL EnsureVisible(HTREEITEM item) { return BOOL(SendMessage(TVM_ENSUREVISIBLE, 0, LPARAM(item))); }
  // Sorts the item's children by their texts.
  BOOL SortChildren(HTREEITEM item) { return BOOL(SendMessage(TVM_SORTCHILDREN, 0, LPARAM(item))); }

  // Label editing.
  HWND EditLabel(HTREEITEM item) { return reinterpret_cast<HWND>(SendMessage(TVM_EDITLABELA, 0, LPARAM(item))); }
  HWND GetEditControl() const { return reinterpret_cast<HWND>(SendMessage(TVM_GETEDITCONTROL)); }

  // Looks.
  HIMAGELIST SetImageList(HIMAGELIST list, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_SETIMAGELIST, WPARAM(which), LPARAM(list)));
  }
  HIMAGELIST GetImageList(int which) const {
    return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, WPARAM(which)));
  }
  COLORREF GetBkColor() const { return COLORREF(SendMessage(TVM_GETBKCOLOR)); }
  COLORREF SetBkColor(COLORREF colour) { return COLORREF(SendMessage(TVM_SETBKCOLOR, 0, LPARAM(colour))); }
  // The item's drag image, new; the caller deletes it (null on failure).
  CImageList* CreateDragImage(HTREEITEM item);
};
