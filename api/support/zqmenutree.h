// Character menu trees built on the client: from the lines of a menu file
// and from the rows of an SQL menu. Menus are library blocks; a failure
// frees what was built and leaves the menu of type 0.
#pragma once

#include "zqapi.h"

// The deepest a menu file nests: the top list and 14 below it.
constexpr int kMenuFileLevels = 15;

// Messages of the menu builders.
enum MenuTreeMessage {
  kMenuFileOpen = 67,        // no client menu file could be opened
  kMenuFileIndent = 130,     // a line indented where no item can hold it
  kMenuTempFile = 316,       // the temporary copy of a server menu file
  kMenuFileNoArgument = 326, // a line without its arguments
};

// Adds one line of a menu file to the tree whose top is menus[0]: 0, 130,
// 154 or 326. *level is the level of the last line; menus holds the open
// list of each level.
int ParseMenuFileLine(const char *line, int *level, ZQCharMenuStruct *menus[kMenuFileLevels],
                      ZQCharMenuStruct *top);

// Rebuilds menu from SQL rows: up to five label columns (1-based, 0 ends
// them) and a value column. 0 or 154.
int BuildMenuFromRows(const ZQValueListList *rows, const int32_t labelColumns[5], int32_t valueColumn,
                      ZQCharMenuStruct *menu);

// Turns every submenu whose only item is a value item with an empty label
// into a value item. Returns 0.
int CollapseMenuSingletons(ZQCharMenuStruct *menu);
