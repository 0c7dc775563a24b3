// zqmenucall.h: the internal calls behind the expansion of character menus:
// the query expansion on the server, the read of a file kept on the server,
// and the expansion of a menu in place. They run inside an exported call
// that has already reset the status list and pinned the session, so they
// take the pinned session and add to the caller's status list.
#pragma once

#include "zqdefs.h"
#include "zqsession.h"

// The items a query menu finds on the server (procedure 55), in *items
// (emptied first). Returns the highest message type of the status list.
int ExpandQueryMenu(ApiSession &session, ZQControlStruct *control, const ZQCharMenuQueryStruct *query,
                    ZQCharMenuList *items, ZQStatusList *status);

// The text of a file kept on the server (procedure 45), read in chunks:
// *text is the library's, NUL-terminated, null when the file is empty.
// Returns the highest message type; 2 with nothing kept when it fails.
int GetServerFile(ApiSession &session, ZQControlStruct *control, const char *fileName, char **text,
                  ZQStatusList *status);

// A file menu, read from the client's disk or fetched from the server,
// becomes the list menu its lines give (zqmenufile.cpp). Returns 0 or the
// highest message type of a failure; the menu is then of type 0.
int ExpandFileMenu(ApiSession &session, ZQControlStruct *control, ZQCharMenuStruct *menu, ZQStatusList *status);

// An SQL menu runs its command on the server (behind the "+" block of the
// control record's password) and becomes the tree of the rows
// (zqmenusql.cpp); without rows it is of type 0. Returns 0 or the highest
// message type of a failure.
int ExpandSqlMenu(ZQControlStruct *control, ZQCharMenuStruct *menu, ZQStatusList *status);

// Expands a menu in place: list menus into their submenus, query menus
// into list menus of the items the server finds, file and SQL menus into
// the lists their files or rows give, server-side and data-dictionary
// menus into what the server makes of them; an unknown kind is error 206.
// Returns 0 or the highest message type of a failure.
int ExpandCharMenuInPlace(ApiSession &session, ZQControlStruct *control, ZQCharMenuStruct *menu,
                          ZQStatusList *status);
