// Command lines of character menus: lists with their sub-menus, query, file,
// SQL, server-side and data-dictionary menus.
#include <stdio.h>
#include <string.h>

#include <type_traits>

#include "zqcmdlog.h"

namespace {

// Up to five label fields or columns as one text: the first, then each
// further one after a blank, stopping at the first 0.
template <typename Number>
void LabelText(const Number (&labels)[5], char (&text)[80]) {
  size_t n = std::is_unsigned<Number>::value
                 ? static_cast<size_t>(snprintf(text, sizeof text, "%lu", static_cast<unsigned long>(labels[0])))
                 : static_cast<size_t>(snprintf(text, sizeof text, "%d", static_cast<int>(labels[0])));
  for (int i = 1; i < 5 && labels[i] != 0 && n < sizeof text; i++)
    n += static_cast<size_t>(snprintf(text + n, sizeof text - n, " %d", static_cast<int>(labels[i])));
}

}  // namespace

void RecordZQCharMenuStruct(const ZQCharMenuStruct *menu) {
  if (!menu) return RecordNumber(0);
  RecordNumber(menu->menuType);
  const auto &u = menu->u;
  char labels[80];
  switch (menu->menuType) {
    case ZQCHAR_MENU_LIST:
      RecordList(&u.menuList, [](const ZQCharMenuItemStruct &item) {
        PrintToCommandLog("%s\n%u\n", item.menuLabel, item.menuType);
        if (item.menuType == ZQMENU_TYPE_VALUE) RecordText(item.u.menuValue);
        else if (item.menuType == ZQMENU_TYPE_MENU && item.u.childMenu) RecordZQCharMenuStruct(item.u.childMenu);
      });
      break;
    case ZQCHAR_MENU_QUERY:
      RecordText(u.menuQuery.schema);
      RecordText(u.menuQuery.server);
      RecordZQQualifierStruct(&u.menuQuery.qualifier);
      LabelText(u.menuQuery.labelField, labels);
      PrintToCommandLog("%s\n%lu\n", labels, static_cast<unsigned long>(u.menuQuery.valueField));
      RecordFlag(u.menuQuery.sortOnLabel);
      RecordText(u.menuQuery.sampleSchema);
      RecordText(u.menuQuery.sampleServer);
      break;
    case ZQCHAR_MENU_FILE:
      RecordNumber(u.menuFile.fileLocation);
      RecordText(u.menuFile.filename);
      break;
    case ZQCHAR_MENU_SQL:
      LabelText(u.menuSQL.labelIndex, labels);
      PrintToCommandLog("%s\n%s\n%s\n%d\n", u.menuSQL.server, u.menuSQL.sqlCommand ? u.menuSQL.sqlCommand : "", labels,
                        static_cast<int>(u.menuSQL.valueIndex));
      break;
    case ZQCHAR_MENU_SS: RecordZQCharMenuSSStruct(&u.menuSS); break;
    case ZQCHAR_MENU_DATA_DICTIONARY:
      PrintToCommandLog("%s\n%u\n%u\n%u\n", u.menuDD.server, u.menuDD.nameType, u.menuDD.valueFormat,
                        u.menuDD.structType);
      if (u.menuDD.structType == ZQCHAR_MENU_DD_FORM) {
        RecordNumber(u.menuDD.u.formDefn.schemaType);
        RecordFlag(u.menuDD.u.formDefn.includeHidden);
      } else if (u.menuDD.structType == ZQCHAR_MENU_DD_FIELD) {
        PrintToCommandLog("%u\n%s\n", u.menuDD.u.fieldDefn.fieldType, u.menuDD.u.fieldDefn.schema);
      }
      break;
    default: break;
  }
}

void RecordZQCharMenuSSStruct(const ZQCharMenuSSStruct *menu) {
  if (!menu) return;
  RecordText(menu->menuName);
  RecordZQFieldValueList(&menu->keywordList);
  RecordZQFieldValueList(&menu->parameterList);
  RecordNumber(menu->externList.items ? menu->externList.numItems : 0);
  for (uint32_t i = 0; i < menu->externList.numItems && menu->externList.items; i++)
    RecordZQQualifierStruct(&menu->externList.items[i]);
  RecordText(menu->server);
  RecordText(menu->schema);
}
