// The character menus of protocol-7 replies (see zqcv8menu.h). The
// decoding bounds how deep submenus nest, so the walk does too.
#include "zqcv8menu.h"

#include "zqconvert.h"

int CheckCharMenuListV7(const ZQCharMenuList &items) {
  for (uint32_t i = 0; items.items && i < items.numItems; i++) {
    const ZQCharMenuItemStruct &item = items.items[i];
    if (item.menuType != ZQMENU_TYPE_MENU || !item.u.childMenu) continue;
    if (int rc = CheckCharMenuV7(*item.u.childMenu)) return rc;
  }
  return 0;
}

int CheckCharMenuV7(const ZQCharMenuStruct &menu) {
  if (menu.menuType > ZQCHAR_MENU_SQL) return ZQERR_NO_FORM_FOR_KIND;
  return menu.menuType == ZQCHAR_MENU_LIST ? CheckCharMenuListV7(menu.u.menuList) : 0;
}
