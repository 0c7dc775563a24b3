// The character-menu factory of a session as the form definition files feed
// it: each "begin char menu" section a field or view file carries is read
// into a menu and added as an entry (CCSMenuDef) that the reading form uses.
// For now AddMenu appends; the look-up by name, the version check against
// entries already cached and the loading from the server come with the menu
// cache.
#pragma once

#include <memory>

#include "csdeflist.h"
#include "csdefn.h"
#include "zfcmenu.h"

class CCSSchema;

class CCSMenuDef : public CCSDefinition {
public:
  // The entry is named after the menu.
  CCSMenuDef(CCSFactory* pFactory, const char* pszServer, std::unique_ptr<CZQMenu> pMenu);

  const CZQServerNameType& GetServerName() const { return m_server; }
  CZQMenu* GetMenu() const { return m_pMenu.get(); }

private:
  CZQServerNameType m_server;
  std::unique_ptr<CZQMenu> m_pMenu;
};

class CCSMenuDefList : public CCSDefList<CCSMenuDef> {};

class CCSMenuFactory : public CCSFactory {
public:
  // The requester becomes a user unless bDetach. The named lock of the
  // menu's name is held.
  void AddMenu(const char* pszServer, std::unique_ptr<CZQMenu> pMenu, CCSSchema* pRequester, bool bForced,
               bool bDetach);
  void ReleaseMenus(CCSSchema* pForm);
  void Cleanup(long now, long memoryUse, bool bTakeLock);
  CCSMenuDefList& GetList() { return m_list; }

private:
  CCSMenuDefList m_list;
};
