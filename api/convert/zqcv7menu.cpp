// Character menus checked for protocol 7 (zqcv7menu.h).
#include "zqcv7menu.h"

#include "zqconvert.h"
#include "zqcv7qual.h"
#include "../wire/zqxdrmenu.h"

namespace {

int CheckQuery(const ZQCharMenuQueryStruct &q) {
  if (!NameFitsV7(q.schema)) return ZQERR_NAME_TOO_LONG;
  return CheckQualifierV7(&q.qualifier);
}

int CheckItems(const ZQCharMenuList &list) {
  for (uint32_t i = 0; list.items && i < list.numItems; i++) {
    const ZQCharMenuItemStruct &item = list.items[i];
    if (!NameFitsV7(item.menuLabel)) return ZQERR_NAME_TOO_LONG;
    switch (item.menuType) {
      case 0:
      case ZQMENU_TYPE_VALUE: break;
      case ZQMENU_TYPE_MENU:
        if (int rc = CheckCharMenuV7(item.u.childMenu)) return rc;
        break;
      default: return ZQERR_NO_FORM_FOR_KIND;
    }
  }
  return 0;
}

int CheckNames(const char *name, const char *newName, const char *owner) {
  return NameFitsV7(name) && NameFitsV7(newName) && NameFitsV7(owner) ? 0 : ZQERR_NAME_TOO_LONG;
}

}  // namespace

int CheckCharMenuV7(const ZQCharMenuStruct *menu) {
  if (!menu) return 0;
  switch (menu->menuType) {
    case ZQCHAR_MENU_NONE:
    case ZQCHAR_MENU_FILE:
    case ZQCHAR_MENU_SQL: return 0;
    case ZQCHAR_MENU_LIST: return CheckItems(menu->u.menuList);
    case ZQCHAR_MENU_QUERY: return CheckQuery(menu->u.menuQuery);
    default: return ZQERR_NO_FORM_FOR_KIND;
  }
}

int CheckMenuRequestV7(uint32_t procedure, const void *request) {
  switch (procedure) {
    case kProcSetCharMenu:
    case kProcCreateCharMenu: {
      auto *r = static_cast<const ZQSetCharMenuRequestV7 *>(request);
      if (int rc = CheckNames(r->name, procedure == kProcSetCharMenu ? r->newName : nullptr, r->owner)) return rc;
      return CheckCharMenuV7(&r->menu);
    }
    case kProcExpandQueryMenu: return CheckQuery(static_cast<const ZQExpandQueryMenuRequestV7 *>(request)->query);
    default: return -1;
  }
}
