// The list-view and header controls (comctl32 "SysListView32" and
// "SysHeader32"): one short method per message the programs use.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afxwnd.h"

class AFX_API CHeaderCtrl : public CWnd {
 public:
  ~CHeaderCtrl() override;
  int GetItemCount() const { return int(SendMessage(HDM_GETITEMCOUNT)); }
  BOOL GetItemRect(int item, RECT* rc) const { return BOOL(SendMessage(HDM_GETITEMRECT, WPARAM(item), LPARAM(rc))); }
};

// The notices a header sends its list's parent when the user ends a column
// drag or clicks a column (NMHEADERA).
#define ON_HDN_ENDDRAG(id, f) ON_NOTIFY(HDN_ENDDRAG, id, f)
#define ON_HDN_ITEMCLICK(id, f) ON_NOTIFY(HDN_ITEMCLICKA, id, f)

class AFX_API CListCtrl : public CWnd {
 public:
  int GetItemCount() const { return int(SendMessage(LVM_GETITEMCOUNT)); }
  int GetSelectedCount() const { return int(SendMessage(LVM_GETSELECTEDCOUNT)); }
  int GetSelectionMark() const { return int(SendMessage(LVM_GETSELECTIONMARK)); }
  int GetNextItem(int from, UINT flags) const { return int(SendMessage(LVM_GETNEXTITEM, WPARAM(from), LPARAM(flags))); }
  int GetTopIndex() const { return int(SendMessage(LVM_GETTOPINDEX)); }
  int GetCountPerPage() const { return int(SendMessage(LVM_GETCOUNTPERPAGE)); }
  HWND GetHeaderCtrl() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }
  int InsertColumn(int col, const char* heading, int format, int width) {
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
    c.fmt = format;
    c.cx = width;
    c.pszText = const_cast<char*>(heading);
    c.iSubItem = col;
    return int(SendMessage(LVM_INSERTCOLUMNA, WPARAM(col), LPARAM(&c)));
  }
  BOOL DeleteColumn(int col) { return BOOL(SendMessage(LVM_DELETECOLUMN, WPARAM(col))); }
  // Display positions of the columns: order[position] = column.
  BOOL GetColumnOrderArray(int* order, int count) const {
    return BOOL(SendMessage(LVM_GETCOLUMNORDERARRAY, WPARAM(count), LPARAM(order)));
  }
  BOOL SetColumnOrderArray(int count, const int* order) {
    return BOOL(SendMessage(LVM_SETCOLUMNORDERARRAY, WPARAM(count), LPARAM(order)));
  }
  int GetColumnWidth(int col) const { return int(SendMessage(LVM_GETCOLUMNWIDTH, WPARAM(col))); }
  BOOL SetColumnWidth(int col, int cx) { return BOOL(SendMessage(LVM_SETCOLUMNWIDTH, WPARAM(col), MAKELPARAM(cx, 0))); }
  // LVCFMT_LEFT, _RIGHT or _CENTER.
  int GetColumnFormat(int col) const {
    LVCOLUMNA c{};
    c.mask = LVCF_FMT;
    SendMessage(LVM_GETCOLUMNA, WPARAM(col), LPARAM(&c));
    return c.fmt;
  }
  int InsertItem(const LVITEMA* item) { return int(SendMessage(LVM_INSERTITEMA, 0, LPARAM(item))); }
  BOOL SetItemText(int item, int sub, const char* text) {
    LVITEMA i{};
    i.iSubItem = sub;
    i.pszText = const_cast<char*>(text);
    return BOOL(SendMessage(LVM_SETITEMTEXTA, WPARAM(item), LPARAM(&i)));
  }
  CString GetItemText(int item, int sub) const {
    char buf[1024] = "";
    LVITEMA i{};
    i.iSubItem = sub;
    i.pszText = buf;
    i.cchTextMax = sizeof buf;
    SendMessage(LVM_GETITEMTEXTA, WPARAM(item), LPARAM(&i));
    return buf;
  }
  // A row with its text, image and item data.
  int InsertItem(int item, const char* text, int image, LPARAM data) {
    LVITEMA i{};
    i.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    i.iItem = item;
    i.pszText = const_cast<char*>(text);
    i.iImage = image;
    i.lParam = data;
    return InsertItem(&i);
  }
  BOOL SetItem(const LVITEMA* item) { return BOOL(SendMessage(LVM_SETITEMA, 0, LPARAM(item))); }
  // The drag image of a row (the caller destroys it), its top-left corner in `origin`.
  HIMAGELIST CreateDragImage(int item, POINT* origin) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_CREATEDRAGIMAGE, WPARAM(item), LPARAM(origin)));
  }
  BOOL GetItem(LVITEMA* item) const { return BOOL(SendMessage(LVM_GETITEMA, 0, LPARAM(item))); }
  DWORD_PTR GetItemData(int item) const {
    LVITEMA i{};
    i.mask = LVIF_PARAM;
    i.iItem = item;
    return GetItem(&i) ? DWORD_PTR(i.lParam) : 0;
  }
  BOOL SetItemData(int item, DWORD_PTR data) {
    LVITEMA i{};
    i.mask = LVIF_PARAM;
    i.iItem = item;
    i.lParam = LPARAM(data);
    return BOOL(SendMessage(LVM_SETITEMA, 0, LPARAM(&i)));
  }
  UINT GetItemState(int item, UINT mask) const { return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(item), LPARAM(mask))); }
  BOOL SetItemState(int item, UINT state, UINT mask) {
    LVITEMA i{};
    i.state = state;
    i.stateMask = mask;
    return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(item), LPARAM(&i)));
  }
  // Room for n rows before they are inserted.
  void SetItemCount(int n) { SendMessage(LVM_SETITEMCOUNT, WPARAM(n)); }
  // A virtual list's row count; flags LVSICF_NOINVALIDATEALL, LVSICF_NOSCROLL.
  void SetItemCountEx(int n, DWORD flags) { SendMessage(LVM_SETITEMCOUNT, WPARAM(n), LPARAM(flags)); }
  int SetSelectionMark(int item) { return int(SendMessage(LVM_SETSELECTIONMARK, 0, LPARAM(item))); }
  BOOL DeleteItem(int item) { return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(item))); }
  BOOL DeleteAllItems() { return BOOL(SendMessage(LVM_DELETEALLITEMS)); }
  BOOL EnsureVisible(int item, BOOL partialOk) {
    return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(item), LPARAM(partialOk)));
  }
  BOOL RedrawItems(int first, int last) { return BOOL(SendMessage(LVM_REDRAWITEMS, WPARAM(first), LPARAM(last))); }
  BOOL Scroll(int dx, int dy) { return BOOL(SendMessage(LVM_SCROLL, WPARAM(dx), LPARAM(dy))); }
  // `code` LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL.
  BOOL GetItemRect(int item, RECT* rc, int code) const {
    rc->left = code;
    return BOOL(SendMessage(LVM_GETITEMRECT, WPARAM(item), LPARAM(rc)));
  }
  BOOL GetSubItemRect(int item, int sub, int code, RECT* rc) const {
    rc->top = sub;
    rc->left = code;
    return BOOL(SendMessage(LVM_GETSUBITEMRECT, WPARAM(item), LPARAM(rc)));
  }
  int HitTest(POINT pt, UINT* flags = nullptr) const {
    LVHITTESTINFO h{};
    h.pt = pt;
    int item = int(SendMessage(LVM_HITTEST, 0, LPARAM(&h)));
    if (flags) *flags = h.flags;
    return item;
  }
  int SubItemHitTest(LVHITTESTINFO* info) const { return int(SendMessage(LVM_SUBITEMHITTEST, 0, LPARAM(info))); }
  DWORD SetExtendedStyle(DWORD style) { return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(style))); }
  DWORD GetExtendedStyle() const { return DWORD(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  HIMAGELIST SetImageList(HIMAGELIST list, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, WPARAM(which), LPARAM(list)));
  }
  HIMAGELIST GetImageList(int which) const { return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, WPARAM(which))); }
  BOOL SetBkColor(COLORREF colour) { return BOOL(SendMessage(LVM_SETBKCOLOR, 0, LPARAM(colour))); }
  COLORREF GetBkColor() const { return COLORREF(SendMessage(LVM_GETBKCOLOR)); }
  COLORREF GetTextColor() const { return COLORREF(SendMessage(LVM_GETTEXTCOLOR)); }
  // Sorts by item data: `compare(data1, data2, param)`.
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR param) {
    return BOOL(SendMessage(LVM_SORTITEMS, WPARAM(param), reinterpret_cast<LPARAM>(compare)));
  }
  // Owner-drawn rows arrive here (the parent hands WM_DRAWITEM over).
  virtual void DrawItem(DRAWITEMSTRUCT* dis);
};
