// The character-menu cache of a session: one entry (CCSMenuDef) per menu
// and server, shared by the session's form windows. Menus come from the
// definition files of the forms (AddMenu: a field file's copy only when it
// is newer than the cached one, a view file's copy always, since a view
// file carries the form's latest) or from the server when a field opens a
// menu nobody cached (GetMenu). A replaced entry is marked outdated; look-ups
// pass outdated entries by, and clean-up removes them once unused.
#pragma once

#include <memory>

#include "csdeflist.h"
#include "csdefn.h"
#include "zfcmenu.h"

class CCSSchema;
class CZQStatusList;

class CCSMenuDef : public CCSDefinition {
public:
  explicit CCSMenuDef(CCSFactory* pFactory) : CCSDefinition(pFactory) {}
  // The entry is named after the menu.
  CCSMenuDef(CCSFactory* pFactory, const char* pszServer, std::unique_ptr<CZQMenu> pMenu, bool bFromViewFile);

  // Replaces the menu by the server's; false without a connection for the
  // server or when the server refuses (its reason in the status list).
  bool LoadFromServer(const CZQNameType& menu, const char* pszServer, CZQStatusList& status);

  const CZQServerNameType& GetServerName() const { return m_server; }
  CZQMenu* GetMenu() const { return m_pMenu.get(); }
  uint32_t GetTimestamp() const { return m_pMenu ? m_pMenu->GetTimestamp() : 0; }
  bool IsFromViewFile() const { return m_bFromViewFile != 0; }

private:
  CZQServerNameType m_server;
  std::unique_ptr<CZQMenu> m_pMenu;
  unsigned char m_bFromViewFile = 0;
};

class CCSMenuFactory;

class CCSMenuDefList : public CCSDefList<CCSMenuDef> {
public:
  // The entry a form of the owner session already uses, else the latest
  // copy (a view file's before a field file's); null when none.
  CCSMenuDef* FindMenu(const CZQNameType& menu, const char* pszServer, const CCSMenuFactory& factory);
};

class CCSMenuFactory : public CCSFactory {
public:
  // The menu for the requester, from the cache or the server; none without
  // a requester. The named lock of the menu is held around LoadMenu.
  CZQMenu* GetMenu(CCSSchema* pRequester, const CZQNameType& menu, const char* pszServer, CZQStatusList& status);
  CZQMenu* LoadMenu(CCSSchema* pRequester, const CZQNameType& menu, const char* pszServer, CZQStatusList& status);
  // A menu a definition file carries. Unless bForced, a cached copy that
  // is not older wins and the new one is dropped; otherwise the cached copy
  // is outdated (and, with bDetach, left by the requester) and the new one
  // added with the requester as its user, marked as a view file's copy
  // when bDetach.
  void AddMenu(const char* pszServer, std::unique_ptr<CZQMenu> pMenu, CCSSchema* pRequester, bool bForced,
               bool bDetach);
  void ReleaseMenus(CCSSchema* pForm);
  void Cleanup(long now, long memoryUse, bool bTakeLock);
  CCSMenuDefList& GetList() { return m_list; }

private:
  CCSMenuDefList m_list;
};
