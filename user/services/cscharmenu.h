// CCSCharMenuTable: the character menus of one open form, by field id. A
// field registers the menu its definition names when the form opens; the
// window replaces it when workflow gives the field another menu. The menu
// itself is fetched through the session's menu factory when a field first
// asks for it, so a form whose menus nobody opens asks the server nothing.
#pragma once

#include <map>

#include "genstr.h"
#include "zqapi.h"

class CCSSchema;
class CZQMenu;
class CZQStatusList;

class CCSCharMenuTable {
public:
  // The form whose session's menu factory serves the menus.
  void Init(CCSSchema* pForm) { m_pForm = pForm; }
  // Forgets every registration; the factory keeps the menus.
  void Release() { m_menus.clear(); }

  // The field uses the menu from now on; an empty name leaves it without.
  void RegisterMenu(ZQInternalId fieldId, const char* pszMenu);
  // The name registered for the field; empty without one.
  CGNString GetMenuName(ZQInternalId fieldId) const;
  // The field's menu from the session's menu factory (the server when no
  // window cached it); null without one, or with the reason in status.
  CZQMenu* GetMenu(ZQInternalId fieldId, CZQStatusList& status);
  // The window's field-menu request: the field now uses the menu text
  // ("$NULL$": none) and its instance is marked as having another menu.
  void CacheMenu(ZQInternalId fieldId, const char* pszMenu);

private:
  struct Entry {
    CGNString name;
    CZQMenu* pMenu = nullptr;  // the factory's, once asked for
  };
  CCSSchema* m_pForm = nullptr;
  std::map<ZQInternalId, Entry> m_menus;
};
