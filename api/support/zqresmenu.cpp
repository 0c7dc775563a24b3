// Result log printers of character menus: lists with their sub-menus,
// query, file, SQL, server-side and data-dictionary menus.
#include <stdio.h>

#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresmenu {

constexpr size_t kLimit = 50;

// Up to five label fields or columns joined by ", ", ending at the first 0.
template <typename Number>
void PrintLabels(const char *prefix, const char *title, const Number (&labels)[5]) {
  char text[80] = "";
  size_t n = 0;
  for (int i = 0; i < 5 && labels[i] != 0 && n < sizeof text; i++)
    n += static_cast<size_t>(snprintf(text + n, sizeof text - n, i ? ", %lu" : "%lu",
                                      static_cast<unsigned long>(labels[i])));
  PrintToResultLog("%s   %s: %s\n", prefix, title, text);
}

void PrintQueryMenu(const char *prefix, const ZQCharMenuQueryStruct &query) {
  PrintToResultLog("%sChar Menu Query Struct:\n", prefix);
  PrintText(PrefixedLabel(prefix, "   Schema name:"), query.schema);
  PrintText(PrefixedLabel(prefix, "   Server name:"), query.server);
  PrintZQQualifierStruct(prefix, &query.qualifier);
  PrintLabels(prefix, "Label Field Id", query.labelField);
  PrintLong(PrefixedLabel(prefix, "   Value Field Id:"), static_cast<int32_t>(query.valueField));
  PrintBoolean(PrefixedLabel(prefix, "   Sort on Label:"), query.sortOnLabel);
  PrintText(PrefixedLabel(prefix, "   Sample Schema name:"), query.sampleSchema);
  PrintText(PrefixedLabel(prefix, "   Sample Server name:"), query.sampleServer);
}

void PrintSQLMenu(const char *prefix, const ZQCharMenuSQLStruct &sql) {
  PrintToResultLog("%sChar Menu SQL Struct:\n", prefix);
  PrintText(PrefixedLabel(prefix, "   Server name:"), sql.server);
  PrintText(PrefixedLabel(prefix, "   SQL Command:"), sql.sqlCommand);
  PrintLabels(prefix, "Label Index", sql.labelIndex);
  PrintLong(PrefixedLabel(prefix, "   Value Index:"), sql.valueIndex);
}

void PrintDataDictionaryMenu(const char *prefix, const ZQCharMenuDDStruct &dd) {
  PrintToResultLog("%sChar Menu DD Struct:\n", prefix);
  PrintText(PrefixedLabel(prefix, "   Server Name:"), dd.server);
  PrintInteger(PrefixedLabel(prefix, "   Name Type:"), static_cast<int32_t>(dd.nameType));
  PrintInteger(PrefixedLabel(prefix, "   Value Format:"), static_cast<int32_t>(dd.valueFormat));
  PrintToResultLog("%s", prefix);
  if (dd.structType == ZQCHAR_MENU_DD_FORM) {
    PrintToResultLog("   Form Menu:\n");
    PrintInteger(PrefixedLabel(prefix, "      Schema Type:"), static_cast<int32_t>(dd.u.formDefn.schemaType));
    PrintBoolean(PrefixedLabel(prefix, "      Include hidden:"), dd.u.formDefn.includeHidden);
  } else if (dd.structType == ZQCHAR_MENU_DD_FIELD) {
    PrintToResultLog("   Field Menu:\n");
    PrintInteger(PrefixedLabel(prefix, "      Field Type:"), static_cast<int32_t>(dd.u.fieldDefn.fieldType));
    PrintText(PrefixedLabel(prefix, "      Form Name:"), dd.u.fieldDefn.schema);
  } else {
    PrintToResultLog("   <undefined menu type = %u>\n", dd.structType);
  }
}

}  // namespace zqresmenu

void PrintZQCharMenuStruct(const char *prefix, const ZQCharMenuStruct *menu) {
  PrintToResultLog("%sChar Menu Struct:\n", prefix);
  NestedPrefix q(prefix, zqresmenu::kLimit);
  PrintToResultLog("%sType of Menu: ", q.text);
  const auto &u = menu->u;
  switch (menu->menuType) {
    case ZQCHAR_MENU_NONE: PrintToResultLog("NONE\n"); break;
    case ZQCHAR_MENU_LIST:
      PrintToResultLog("LIST\n");
      PrintZQCharMenuList(q, &u.menuList);
      break;
    case ZQCHAR_MENU_QUERY:
      PrintToResultLog("QUERY\n");
      zqresmenu::PrintQueryMenu(q, u.menuQuery);
      break;
    case ZQCHAR_MENU_FILE:
      PrintToResultLog("FILE\n");
      PrintToResultLog("%s   File Location: ", q.text);
      if (u.menuFile.fileLocation == ZQMENU_FILE_SERVER) PrintToResultLog("SERVER\n");
      else if (u.menuFile.fileLocation == ZQMENU_FILE_CLIENT) PrintToResultLog("CLIENT\n");
      else PrintToResultLog("   <undefined file location = %u>\n", u.menuFile.fileLocation);
      PrintToResultLog("%s   Filename: %s\n", q.text, u.menuFile.filename ? u.menuFile.filename : "");
      break;
    case ZQCHAR_MENU_SQL:
      PrintToResultLog("SQL\n");
      zqresmenu::PrintSQLMenu(q, u.menuSQL);
      break;
    case ZQCHAR_MENU_SS:
      PrintToResultLog("SERVER SIDE\n");
      PrintZQCharMenuSSStruct(q, &u.menuSS);
      break;
    case ZQCHAR_MENU_DATA_DICTIONARY:
      PrintToResultLog("DATA DICTIONARY\n");
      zqresmenu::PrintDataDictionaryMenu(q, u.menuDD);
      break;
    default: PrintToResultLog("<undefined menu type = %u>\n", menu->menuType); break;
  }
}

void PrintZQCharMenuList(const char *prefix, const ZQCharMenuList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sCharacter Menu List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresmenu::kLimit);
  for (uint32_t i = 0; i < count; i++) {
    const ZQCharMenuItemStruct &item = list->items[i];
    PrintToResultLog("%sChar Menu Item Struct:\n", prefix);
    PrintText(PrefixedLabel(prefix, "   Label:"), item.menuLabel);
    PrintInteger(PrefixedLabel(prefix, "   Type :"), static_cast<int32_t>(item.menuType));
    if (item.menuType == ZQMENU_TYPE_VALUE) PrintText(PrefixedLabel(prefix, "   Value:"), item.u.menuValue);
    else if (item.menuType == ZQMENU_TYPE_MENU && item.u.childMenu) PrintZQCharMenuStruct(nested, item.u.childMenu);
  }
}

void PrintZQCharMenuSSStruct(const char *prefix, const ZQCharMenuSSStruct *menu) {
  PrintToResultLog("%sChar Menu SS Struct:\n", prefix);
  PrintText(PrefixedLabel(prefix, "   Server Name:"), menu->server);
  PrintText(PrefixedLabel(prefix, "   Menu Name:"), menu->menuName);
  PrintToResultLog("%s", prefix);
  PrintZQFieldValueList("   Parameter List:", &menu->parameterList);
  PrintToResultLog("%s", prefix);
  PrintZQFieldValueList("   Keyword List:", &menu->keywordList);
}
