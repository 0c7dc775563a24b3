// A character menu as one line of text for comparisons: labels, values in
// brackets, submenus in braces; a menu that is no list by its type. And a
// data-dictionary menu of the server's regular forms.
#pragma once

#include <cstring>
#include <string>

#include "zqapi.h"

inline std::string DescribeMenu(const ZQCharMenuStruct &m) {
  if (m.menuType != ZQCHAR_MENU_LIST) return "type " + std::to_string(m.menuType);
  std::string s;
  for (uint32_t i = 0; i < m.u.menuList.numItems; i++) {
    const ZQCharMenuItemStruct &item = m.u.menuList.items[i];
    s += std::string(i ? " " : "") + item.menuLabel;
    if (item.menuType == ZQMENU_TYPE_VALUE) s += std::string("[") + item.u.menuValue + "]";
    if (item.menuType == ZQMENU_TYPE_MENU) s += "{" + DescribeMenu(*item.u.childMenu) + "}";
  }
  return s;
}

// The names of the server's regular forms, each its own value.
inline ZQCharMenuStruct FormDictionaryMenu() {
  ZQCharMenuStruct dd{};
  dd.menuType = ZQCHAR_MENU_DATA_DICTIONARY;
  strcpy(dd.u.menuDD.server, "@");
  dd.u.menuDD.nameType = 1;
  dd.u.menuDD.valueFormat = 1;
  dd.u.menuDD.structType = ZQCHAR_MENU_DD_FORM;
  dd.u.menuDD.u.formDefn.schemaType = 1;
  return dd;
}
