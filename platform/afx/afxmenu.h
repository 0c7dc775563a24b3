// Menus and image lists: each object owns its handle and destroys it,
// unless the handle was detached.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afxapi.h"
#include "afxstr.h"

// An object that holds a menu handle is found from it (FromHandlePermanent)
// until it detaches or destroys it: the owner-drawn items of its menu are
// measured and drawn by its MeasureItem and DrawItem, which the layer's
// windows call for WM_MEASUREITEM and WM_DRAWITEM of a menu their own
// message maps do not answer.
class AFX_API CMenu {
 public:
  HMENU m_hMenu = nullptr;

  CMenu() = default;
  virtual ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }
  BOOL Attach(HMENU menu);
  HMENU Detach();
  BOOL CreateMenu() { return Attach(::CreateMenu()); }
  BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
  // Loads menu `id` through the resource chain.
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();

  int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
  UINT GetMenuItemID(int pos) const { return ::GetMenuItemID(m_hMenu, pos); }
  UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
  CString GetMenuString(UINT item, UINT flags) const;
  HMENU GetSubMenu(int pos) const { return ::GetSubMenu(m_hMenu, pos); }
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
    return ::AppendMenuA(m_hMenu, flags, id, text);
  }
  BOOL InsertMenu(UINT pos, UINT flags, UINT_PTR id = 0, const char* text = nullptr) {
    return ::InsertMenuA(m_hMenu, pos, flags, id, text);
  }
  UINT EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
  // Takes an item out without destroying its popup.
  BOOL RemoveMenu(UINT item, UINT flags) { return ::RemoveMenu(m_hMenu, item, flags); }
  // Sends the chosen command to `wnd`; with TPM_RETURNCMD returns it instead.
  BOOL TrackPopupMenu(UINT flags, int x, int y, HWND wnd) {
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, wnd, nullptr);
  }
  // As TrackPopupMenu; the menu keeps clear of `exclude` (may be null).
  BOOL TrackPopupMenuEx(UINT flags, int x, int y, HWND wnd, const RECT* exclude) {
    TPMPARAMS params{sizeof params, exclude ? *exclude : RECT{}};
    return ::TrackPopupMenuEx(m_hMenu, flags, x, y, wnd, exclude ? &params : nullptr);
  }

  // Owner-drawn items (MF_OWNERDRAW, the item data given as the text).
  virtual void MeasureItem(MEASUREITEMSTRUCT*) {}
  virtual void DrawItem(DRAWITEMSTRUCT*) {}
  static CMenu* FromHandlePermanent(HMENU menu);
  // WM_MEASUREITEM or WM_DRAWITEM of a menu item, handed to the object of
  // the item's menu; false when no object holds it.
  static BOOL OnOwnerDraw(UINT msg, LPARAM lp);

 private:
  void Remember();
  void Forget();
  CMenu* m_pNextMenu = nullptr;
};

class AFX_API CImageList {
 public:
  HIMAGELIST m_hImageList = nullptr;

  CImageList() = default;
  ~CImageList() { DeleteImageList(); }
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  operator HIMAGELIST() const { return m_hImageList; }
  // Images `cx` wide from bitmap `id` of the resource chain, or of module
  // `inst` (so a library can load its own images without switching the
  // process's resource handle).
  BOOL Create(UINT id, int cx, int grow, COLORREF mask);
  BOOL Create(HINSTANCE inst, UINT id, int cx, int grow, COLORREF mask);
  // An empty list of `cx` by `cy` images (ILC_* flags).
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  // Appends the images of a bitmap, `mask` being the transparent colour.
  int Add(HBITMAP bitmap, COLORREF mask) { return ImageList_AddMasked(m_hImageList, bitmap, mask); }
  int Add(HICON icon) { return ImageList_ReplaceIcon(m_hImageList, -1, icon); }
  BOOL Draw(HDC dc, int image, POINT at, UINT style) const {
    return ImageList_Draw(m_hImageList, image, dc, at.x, at.y, style);
  }
  BOOL DeleteImageList();

  // Dragging: one drag image per thread, moved in the coordinates of the
  // window that `DragEnter` locked (null: the screen).
  BOOL BeginDrag(int image, POINT hotSpot) { return ImageList_BeginDrag(m_hImageList, image, hotSpot.x, hotSpot.y); }
  static BOOL DragEnter(HWND lock, POINT at) { return ImageList_DragEnter(lock, at.x, at.y); }
  static BOOL DragMove(POINT at) { return ImageList_DragMove(at.x, at.y); }
  static BOOL DragLeave(HWND lock) { return ImageList_DragLeave(lock); }
  static BOOL DragShowNolock(BOOL show) { return ImageList_DragShowNolock(show); }
  static void EndDrag() { ImageList_EndDrag(); }
};
