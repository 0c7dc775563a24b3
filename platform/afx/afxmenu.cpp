// Menus and image lists over their Win32 handles.
#include "afxmenu.h"

#include <string>

#include "afxmod.h"

BOOL CMenu::Attach(HMENU menu) {
  if (!menu) return FALSE;
  DestroyMenu();
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  return menu;
}

BOOL CMenu::LoadMenu(UINT id) {
  HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_MENU);
  return inst && Attach(::LoadMenuA(inst, MAKEINTRESOURCEA(id)));
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  BOOL ok = ::DestroyMenu(m_hMenu);
  m_hMenu = nullptr;
  return ok;
}

CString CMenu::GetMenuString(UINT item, UINT flags) const {
  int n = ::GetMenuStringA(m_hMenu, item, nullptr, 0, flags);
  if (n <= 0) return CString();
  std::string buf(size_t(n) + 1, '\0');
  ::GetMenuStringA(m_hMenu, item, buf.data(), n + 1, flags);
  buf.resize(strlen(buf.c_str()));
  return CString(buf);
}

BOOL CImageList::Create(UINT id, int cx, int grow, COLORREF mask) {
  HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_BITMAP);
  return inst && Create(inst, id, cx, grow, mask);
}

BOOL CImageList::Create(HINSTANCE inst, UINT id, int cx, int grow, COLORREF mask) {
  DeleteImageList();
  m_hImageList = ImageList_LoadImageA(inst, MAKEINTRESOURCEA(id), cx, grow, mask, IMAGE_BITMAP, LR_CREATEDIBSECTION);
  return m_hImageList != nullptr;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  DeleteImageList();
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList != nullptr;
}

BOOL CImageList::Attach(HIMAGELIST list) {
  DeleteImageList();
  m_hImageList = list;
  return list != nullptr;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  m_hImageList = nullptr;
  return list;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  BOOL ok = ImageList_Destroy(m_hImageList);
  m_hImageList = nullptr;
  return ok;
}
