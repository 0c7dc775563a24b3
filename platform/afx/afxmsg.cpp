// Message-map lookup, command dispatch and the menu-item form of CCmdUI.
#include "afxmsg.h"

#include "afxwnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map{nullptr, entries};
  return &map;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage; ++e) {
      if (e->nMessage == message && e->nCode == code && id >= e->nID && id <= e->nLastID) return e;
    }
  }
  return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
  const AFX_MSGMAP_ENTRY* e = FindEntry(WM_COMMAND, UINT(code), id);
  if (!e) return FALSE;
  if (info) {
    info->pTarget = this;
    return TRUE;
  }
  e->pfn(this, id, 0, extra);
  return TRUE;
}

void CCmdUI::Enable(BOOL on) {
  if (m_pMenu)
    EnableMenuItem(m_pMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) {
  if (m_pMenu) CheckMenuItem(m_pMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(const char* text) {
  if (!m_pMenu) return;
  MENUITEMINFOA mi{};
  mi.cbSize = sizeof mi;
  mi.fMask = MIIM_STRING;
  mi.dwTypeData = const_cast<char*>(text);
  SetMenuItemInfoA(m_pMenu, m_nIndex, TRUE, &mi);
}

void CCmdUI::SetPopup(HMENU popup, const char* text) {
  if (!m_pMenu) {
    DestroyMenu(popup);
    return;
  }
  ModifyMenuA(m_pMenu, m_nIndex, MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), text);
}

void CCmdUI::SetCommand(UINT id, const char* text) {
  if (m_pMenu) ModifyMenuA(m_pMenu, m_nIndex, MF_BYPOSITION | MF_STRING, id, text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disable_if_no_handler) {
  m_bEnableChanged = FALSE;
  BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  if (!handled && disable_if_no_handler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info;
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
  return handled;
}
