// Menus and image lists over their Win32 handles.
#include "afxmenu.h"

#include <string>

#include "afxmod.h"

namespace {

// The objects holding a menu handle on this thread (menus are used by the
// thread that made them), linked through the objects so that nothing here
// outlives a static menu object.
thread_local CMenu* t_menus = nullptr;

}  // namespace

void CMenu::Remember() {
  Forget();
  m_pNextMenu = t_menus;
  t_menus = this;
}

void CMenu::Forget() {
  for (CMenu** p = &t_menus; *p; p = &(*p)->m_pNextMenu)
    if (*p == this) {
      *p = m_pNextMenu;
      break;
    }
  m_pNextMenu = nullptr;
}

CMenu::~CMenu() {
  DestroyMenu();
  Forget();
}

BOOL CMenu::Attach(HMENU menu) {
  if (!menu) return FALSE;
  DestroyMenu();
  m_hMenu = menu;
  Remember();
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  Forget();
  return menu;
}

CMenu* CMenu::FromHandlePermanent(HMENU menu) {
  for (CMenu* m = t_menus; m && menu; m = m->m_pNextMenu)
    if (m->m_hMenu == menu) return m;
  return nullptr;
}

BOOL CMenu::OnOwnerDraw(UINT msg, LPARAM lp) {
  if (msg == WM_DRAWITEM) {
    auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
    CMenu* m = di->CtlType == ODT_MENU ? FromHandlePermanent(reinterpret_cast<HMENU>(di->hwndItem)) : nullptr;
    if (m) m->DrawItem(di);
    return m != nullptr;
  }
  // A measured item names only its command: the menu holding it answers.
  auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
  if (msg != WM_MEASUREITEM || mi->CtlType != ODT_MENU) return FALSE;
  for (CMenu* m = t_menus; m; m = m->m_pNextMenu)
    if (::GetMenuState(m->m_hMenu, mi->itemID, MF_BYCOMMAND) != UINT(-1)) {
      m->MeasureItem(mi);
      return TRUE;
    }
  return FALSE;
}

BOOL CMenu::LoadMenu(UINT id) {
  HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCEA(id), RT_MENU);
  return inst && Attach(::LoadMenuA(inst, MAKEINTRESOURCEA(id)));
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  BOOL ok = ::DestroyMenu(m_hMenu);
  m_hMenu = nullptr;
  Forget();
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
