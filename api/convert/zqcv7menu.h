// zqcv7menu.h: character menus for the request step from protocol 8 to 7.
// Menus keep their memory layout; the protocol-7 codings bound the names
// and send the first of the five label fields or columns of query and SQL
// menus, so a menu that passes its check goes as it stands.
#pragma once

#include <stdint.h>

#include "zqdefs.h"

// 0 when the menu can go as it stands; 103 for a form name or an item
// label over 30 bytes; 310 for a server-side or data-dictionary menu, a
// menu type above those or an item kind above 2 (sent as an empty menu,
// the caller's menu would be lost on the server).
int CheckCharMenuV7(const ZQCharMenuStruct *menu);

// The refusal of a menu change, creation or query expansion (17, 18, 55):
// 0 to send it as it stands, a message number to refuse it; -1 for another
// procedure.
int CheckMenuRequestV7(uint32_t procedure, const void *request);
