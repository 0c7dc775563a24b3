// Menus and image lists: each object owns its handle and destroys it,
// unless the handle was detached.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "afxapi.h"
#include "afxstr.h"

class AFX_API CMenu {
 public:
  HMENU m_hMenu = nullptr;

  CMenu() = default;
  ~CMenu() { DestroyMenu(); }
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
  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  BOOL DeleteImageList();
};
