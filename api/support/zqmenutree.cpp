// Menu trees from menu file lines and SQL rows. A menu file line is a label
// and, after the first backslash, a value (the label when there is none);
// its leading tabs give its level, at most one deeper than the line before.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "mbutil.h"
#include "zqmenutree.h"
#include "../records/zqheap.h"

namespace {

constexpr size_t kLabelBytes = 254;
constexpr size_t kValueBytes = 255;

// The first n bytes of text at most, cut on a character boundary.
std::string Cut(const char *text, size_t length, size_t n) {
  if (length <= n) return std::string(text, length);
  std::string copy(text, length);
  return copy.substr(0, static_cast<size_t>(mbidx(copy.c_str(), static_cast<int>(n))));
}

ZQCharMenuItemStruct *AppendItem(ZQCharMenuStruct *menu, const std::string &label) {
  ZQCharMenuList &list = menu->u.menuList;
  auto *items = static_cast<ZQCharMenuItemStruct *>(
      ZQRealloc(list.items, (list.numItems + 1) * sizeof(ZQCharMenuItemStruct)));
  if (!items) return nullptr;
  list.items = items;
  ZQCharMenuItemStruct *item = &items[list.numItems++];
  *item = {};
  memcpy(item->menuLabel, label.data(), label.size());
  return item;
}

bool AppendValue(ZQCharMenuStruct *menu, const std::string &label, const std::string &value) {
  char *text = static_cast<char *>(ZQMalloc(value.size() + 1));
  if (!text) return false;
  memcpy(text, value.c_str(), value.size() + 1);
  ZQCharMenuItemStruct *item = AppendItem(menu, label);
  if (!item) return ZQFree(text), false;
  item->menuType = ZQMENU_TYPE_VALUE;
  item->u.menuValue = text;
  return true;
}

ZQCharMenuStruct *NewList() {
  auto *m = static_cast<ZQCharMenuStruct *>(ZQCalloc(1, sizeof(ZQCharMenuStruct)));
  if (m) m->menuType = ZQCHAR_MENU_LIST;
  return m;
}

ZQCharMenuItemStruct *LastItem(ZQCharMenuStruct *menu) {
  ZQCharMenuList &list = menu->u.menuList;
  return list.numItems ? &list.items[list.numItems - 1] : nullptr;
}

// Frees the whole menu on exhaustion and says so.
int OutOfMemory(ZQCharMenuStruct *top) {
  FreeZQCharMenuStruct(top, FALSE);
  *top = {};
  return ZQERR_NO_MEMORY;
}

// A column's text by its value's data type; empty for column 0 or one
// beyond the row.
std::string ColumnText(const ZQValueList &row, int32_t column) {
  if (column <= 0 || static_cast<uint32_t>(column) > row.numItems) return std::string();
  const ZQValueStruct &v = row.items[column - 1];
  char b[64];
  switch (v.dataType) {
    case ZQDATA_TYPE_INTEGER: case ZQDATA_TYPE_ENUM: case ZQDATA_TYPE_TIME: case ZQDATA_TYPE_DATE:
    case ZQDATA_TYPE_TIME_OF_DAY:
      snprintf(b, sizeof b, "%ld", static_cast<long>(v.u.intVal));
      return b;
    case ZQDATA_TYPE_REAL:
      snprintf(b, sizeof b, "%g", v.u.realVal);
      return b;
    case ZQDATA_TYPE_CHAR: case ZQDATA_TYPE_DIARY: case ZQDATA_TYPE_DECIMAL:
      return v.u.charVal ? v.u.charVal : "";
    case ZQDATA_TYPE_CURRENCY:
      if (!v.u.currencyVal) return std::string();
      return std::string(v.u.currencyVal->value ? v.u.currencyVal->value : "") + " " + v.u.currencyVal->currencyCode;
    default:
      return std::string();
  }
}

}  // namespace

int ParseMenuFileLine(const char *line, int *level, ZQCharMenuStruct *menus[kMenuFileLevels],
                      ZQCharMenuStruct *top) {
  if (!line || !level || !menus || !top) return kMenuFileNoArgument;
  size_t length = strlen(line);
  while (length && (line[length - 1] == '\r' || line[length - 1] == '\n')) --length;
  if (!length || line[0] == '#') return 0;
  int tabs = 0;
  while (static_cast<size_t>(tabs) < length && line[tabs] == '\t') ++tabs;
  if (tabs > 0 && top->u.menuList.numItems == 0) return kMenuFileIndent;
  if (tabs > *level) {
    ZQCharMenuItemStruct *holder = LastItem(menus[*level]);
    if (!holder || *level + 1 >= kMenuFileLevels) return kMenuFileIndent;
    ZQCharMenuStruct *sub = NewList();
    if (!sub) return OutOfMemory(top);
    if (holder->menuType == ZQMENU_TYPE_VALUE) ZQFree(holder->u.menuValue);
    holder->menuType = ZQMENU_TYPE_MENU;
    holder->u.childMenu = sub;
    menus[++*level] = sub;
  } else {
    *level = tabs;
  }
  const char *text = line + tabs;
  size_t rest = length - tabs;
  const char *slash = static_cast<const char *>(memchr(text, '\\', rest));
  size_t labelLength = slash ? static_cast<size_t>(slash - text) : rest;
  std::string label = Cut(text, labelLength, kLabelBytes);
  std::string value = slash ? Cut(slash + 1, rest - labelLength - 1, kValueBytes) : Cut(text, rest, kValueBytes);
  return AppendValue(menus[*level], label, value) ? 0 : OutOfMemory(top);
}

int BuildMenuFromRows(const ZQValueListList *rows, const int32_t labelColumns[5], int32_t valueColumn,
                      ZQCharMenuStruct *menu) {
  FreeZQCharMenuStruct(menu, FALSE);
  *menu = {};
  menu->menuType = ZQCHAR_MENU_LIST;
  int levels = 0;
  while (levels < 5 && labelColumns[levels] != 0) ++levels;
  if (levels == 0) levels = 1;
  for (uint32_t r = 0; rows && r < rows->numItems; ++r) {
    const ZQValueList &row = rows->items[r];
    ZQCharMenuStruct *at = menu;
    for (int l = 0; l < levels - 1; ++l) {
      std::string label = Cut(ColumnText(row, labelColumns[l]).c_str(), ColumnText(row, labelColumns[l]).size(),
                              kLabelBytes);
      ZQCharMenuItemStruct *last = LastItem(at);
      if (last && last->menuType == ZQMENU_TYPE_MENU && label == last->menuLabel) {
        at = last->u.childMenu;
        continue;
      }
      ZQCharMenuStruct *sub = NewList();
      ZQCharMenuItemStruct *item = sub ? AppendItem(at, label) : nullptr;
      if (!item) {
        ZQFree(sub);
        return OutOfMemory(menu);
      }
      item->menuType = ZQMENU_TYPE_MENU;
      item->u.childMenu = sub;
      at = sub;
    }
    std::string fullLabel = ColumnText(row, labelColumns[levels - 1]), fullValue = ColumnText(row, valueColumn);
    std::string label = Cut(fullLabel.c_str(), fullLabel.size(), kLabelBytes);
    std::string value = Cut(fullValue.c_str(), fullValue.size(), kValueBytes);
    ZQCharMenuItemStruct *last = LastItem(at);
    if (last && last->menuType == ZQMENU_TYPE_VALUE && label == last->menuLabel && value == last->u.menuValue)
      continue;  // a repeated row
    if (!AppendValue(at, label, value)) return OutOfMemory(menu);
  }
  if (menu->u.menuList.numItems == 0) {
    *menu = {};
    return 0;
  }
  return CollapseMenuSingletons(menu);
}

int CollapseMenuSingletons(ZQCharMenuStruct *menu) {
  if (!menu || menu->menuType != ZQCHAR_MENU_LIST) return 0;
  ZQCharMenuList &list = menu->u.menuList;
  for (uint32_t i = 0; i < list.numItems; ++i) {
    ZQCharMenuItemStruct &item = list.items[i];
    if (item.menuType != ZQMENU_TYPE_MENU || !item.u.childMenu) continue;
    ZQCharMenuStruct *sub = item.u.childMenu;
    CollapseMenuSingletons(sub);
    if (sub->menuType != ZQCHAR_MENU_LIST || sub->u.menuList.numItems != 1) continue;
    ZQCharMenuItemStruct &only = sub->u.menuList.items[0];
    if (only.menuType != ZQMENU_TYPE_VALUE || only.menuLabel[0]) continue;
    char *value = only.u.menuValue;
    only.u.menuValue = nullptr;
    FreeZQCharMenuStruct(sub, TRUE);
    item.menuType = ZQMENU_TYPE_VALUE;
    item.u.menuValue = value;
  }
  return 0;
}
