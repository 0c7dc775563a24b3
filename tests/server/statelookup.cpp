// What a stateful server answers to the small lookup calls: a server-side
// menu expanded (108) is a list menu of one item whose label is the menu's
// name and whose value counts the keyword, parameter and external
// qualification items the request carried; the form list with aliases
// (101) names every form and, for each, the alias "<form> alias". Each
// request leaves one line on standard output:
//   108 <menu name> <keywords> <parameters> <qualifications>
//   101 <form list type> <form name or ->
#include <cstdio>
#include <cstring>
#include <string>

#include "state.h"
#include "zqxdrmenu.h"
#include "zqxdrnames.h"
#include "zqxdrdef.h"

namespace testserver {

bool State::ExpandSSMenu(Request &r, const ZQControlPart &, Answer *a) {
  ZQCharMenuSSStruct *m = r.Take(xdr_ZQCharMenuSSStruct);
  if (!m) return false;
  std::string counts = std::to_string(m->keywordList.numItems) + " " + std::to_string(m->parameterList.numItems) +
                       " " + std::to_string(m->externList.numItems);
  printf("108 %s %s\n", m->menuName, counts.c_str());
  fflush(stdout);
  ZQCharMenuItemStruct item{};
  snprintf(item.menuLabel, sizeof item.menuLabel, "%s", m->menuName);
  item.menuType = ZQMENU_TYPE_VALUE;
  item.u.menuValue = counts.data();
  ZQCharMenuStruct menu{};
  menu.menuType = ZQCHAR_MENU_LIST;
  menu.u.menuList = {1, &item};
  Bytes b = Code(xdr_ZQCharMenuStruct, menu);
  Append(&b, StatusBytes({}));
  a->parts.push_back(b);
  return true;
}

bool State::GetListSchemaWithAlias(Request &r, const ZQControlPart &, Answer *a) {
  int32_t since = 0;
  uint32_t type = 0;
  char **name = r.Int(&since) ? r.FormName() : nullptr;
  if (!name || !r.Unsigned(&type) || !r.Take(xdr_ZQInternalIdList) || !r.FormName() || !r.Take(xdr_ZQPropList))
    return false;
  printf("101 %u %s\n", type, *name && **name ? *name : "-");
  fflush(stdout);
  Bytes names = Word(static_cast<uint32_t>(forms_.size())), aliases = names;
  for (const auto &[n, f] : forms_) {
    std::string alias = n + " alias";
    Append(&names, Counted(reinterpret_cast<const uint8_t *>(n.c_str()), n.size() + 1));
    Append(&aliases, Counted(reinterpret_cast<const uint8_t *>(alias.c_str()), alias.size() + 1));
  }
  Append(&names, aliases);
  Append(&names, StatusBytes({}));
  a->parts.push_back(names);
  return true;
}

}  // namespace testserver
