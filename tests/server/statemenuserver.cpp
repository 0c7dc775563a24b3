// Menus the server expands: a server-side menu is answered with the kept
// menu of its name (a query menu comes back for the client to run), a
// data-dictionary menu with a list of the forms' names. A server-side menu
// request leaves one line on standard output:
//   108 <menu name> <keywords> <parameters> <qualifications>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "state.h"
#include "zqxdrmenu.h"

namespace testserver {

bool State::ExpandSSMenu(Request &r, const ZQControlPart &, Answer *a) {
  ZQCharMenuSSStruct *menu = r.Take(xdr_ZQCharMenuSSStruct);
  if (!menu) return false;
  printf("108 %s %u %u %u\n", menu->menuName, menu->keywordList.numItems, menu->parameterList.numItems,
         menu->externList.numItems);
  fflush(stdout);
  auto it = menus_.find(menu->menuName);
  Bytes b;
  if (it == menus_.end()) {
    b = Word(ZQCHAR_MENU_NONE);
    Append(&b, StatusBytes({{2, kBadArgument, "No such menu", menu->menuName}}));
    a->parts.push_back(b);
    return true;
  }
  b = it->second.menu;
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::ExpandDataDictionaryMenu(Request &r, const ZQControlPart &, Answer *a) {
  ZQCharMenuStruct *asked = r.Take(xdr_ZQCharMenuStruct);
  if (!asked || asked->menuType != ZQCHAR_MENU_DATA_DICTIONARY) return false;
  std::vector<ZQCharMenuItemStruct> items;
  std::vector<std::string> names;
  for (const auto &[name, form] : forms_) names.push_back(name);
  for (std::string &name : names) {
    ZQCharMenuItemStruct item{};
    snprintf(item.menuLabel, sizeof item.menuLabel, "%s", name.c_str());
    item.menuType = ZQMENU_TYPE_VALUE;
    item.u.menuValue = &name[0];
    items.push_back(item);
  }
  ZQCharMenuStruct list{};
  list.menuType = ZQCHAR_MENU_LIST;
  list.u.menuList = ZQCharMenuList{static_cast<uint32_t>(items.size()), items.data()};
  Bytes b = Code(xdr_ZQCharMenuStruct, list);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

}  // namespace testserver
