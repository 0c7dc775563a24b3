// zqcv8menu.h: the character menus of protocol-7 replies. They decode into
// the protocol-8 memory form; a menu type protocol 7 has no form for
// (server-side, data dictionary and later) comes as its type alone and is
// refused here, submenus included, so that no such empty menu reaches the
// caller as if it were one.
#pragma once

#include "zqdefs.h"

// 0 when the menu and every submenu has a type of protocol 7 (0 to 4); 310
// otherwise.
int CheckCharMenuV7(const ZQCharMenuStruct &menu);

// The same for the submenus of a list of items.
int CheckCharMenuListV7(const ZQCharMenuList &items);
