// Character menus in documents: a menu element with its refresh code, the
// charMenu element of its kind (type: the API's menu type) and the parts
// every definition has. Every kind is written and read: lists (with their
// nested menus), queries with their qualification, files, SQL commands,
// search-style menus and data dictionary menus.
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "xmlqual.h"
#include "zqxmlutil.h"

namespace {

bool WriteMenu(XmlWriter &w, const ZQCharMenuStruct &menu, ZQStatusList *status) {
  w.Open("charMenu", {{"type", std::to_string(menu.menuType)}});
  switch (menu.menuType) {
    case ZQCHAR_MENU_NONE: break;
    case ZQCHAR_MENU_LIST:
      for (uint32_t i = 0; i < menu.u.menuList.numItems; i++) {
        const ZQCharMenuItemStruct &item = menu.u.menuList.items[i];
        std::string label;
        if (!AnsiToUtf8(item.menuLabel, &label)) return Fail(status, ZQXMLERR_DATA_TYPE, "menu label");
        if (item.menuType == ZQMENU_TYPE_MENU) {
          if (!item.u.childMenu) return Fail(status, ZQXMLERR_NO_OBJECT, item.menuLabel);
          w.Open("item", {{"label", label}, {"type", "2"}});
          if (!WriteMenu(w, *item.u.childMenu, status)) return false;
          w.Close("item");
        } else {
          std::string value;
          if (!AnsiToUtf8(item.u.menuValue, &value)) return Fail(status, ZQXMLERR_DATA_TYPE, "menu value");
          w.Element("item", value, {{"label", label}, {"type", std::to_string(item.menuType)}});
        }
      }
      break;
    case ZQCHAR_MENU_FILE:
      w.Number("fileLocation", menu.u.menuFile.fileLocation);
      if (!WriteName(w, "fileName", menu.u.menuFile.filename, status)) return false;
      break;
    case ZQCHAR_MENU_QUERY: {
      const ZQCharMenuQueryStruct &q = menu.u.menuQuery;
      if (!WriteName(w, "form", q.schema, status) || !WriteName(w, "server", q.server, status) ||
          !WriteQualifier(w, &q.qualifier, status))
        return false;
      w.Open("labelFields");
      for (ZQInternalId id : q.labelField) w.Number("id", id);
      w.Close("labelFields");
      w.Number("valueField", q.valueField);
      w.Number("sortOnLabel", q.sortOnLabel);
      if (!WriteName(w, "sampleForm", q.sampleSchema, status) || !WriteName(w, "sampleServer", q.sampleServer, status))
        return false;
      break;
    }
    case ZQCHAR_MENU_SQL: {
      const ZQCharMenuSQLStruct &q = menu.u.menuSQL;
      if (!WriteName(w, "server", q.server, status) || !WriteName(w, "sqlCommand", q.sqlCommand, status))
        return false;
      w.Open("labelIndexes");
      for (int32_t index : q.labelIndex) w.Number("index", index);
      w.Close("labelIndexes");
      w.Number("valueIndex", q.valueIndex);
      break;
    }
    case ZQCHAR_MENU_SS: {
      const ZQCharMenuSSStruct &q = menu.u.menuSS;
      if (!WriteName(w, "menuName", q.menuName, status)) return false;
      for (auto [name, list] : {std::pair{"keywords", &q.keywordList}, std::pair{"parameters", &q.parameterList}}) {
        w.Open(name);
        if (!WriteFieldValues(w, list, status)) return false;
        w.Close(name);
      }
      w.Open("externList");
      for (uint32_t i = 0; i < q.externList.numItems; i++)
        if (!WriteQualifier(w, &q.externList.items[i], status)) return false;
      w.Close("externList");
      if (!WriteName(w, "server", q.server, status) || !WriteName(w, "form", q.schema, status)) return false;
      break;
    }
    case ZQCHAR_MENU_DATA_DICTIONARY: {
      const ZQCharMenuDDStruct &q = menu.u.menuDD;
      if (!WriteName(w, "server", q.server, status)) return false;
      w.Number("nameType", q.nameType);
      w.Number("valueFormat", q.valueFormat);
      w.Number("structType", q.structType);
      if (q.structType == ZQCHAR_MENU_DD_FORM) {
        w.Number("schemaType", q.u.formDefn.schemaType);
        w.Number("includeHidden", q.u.formDefn.includeHidden);
      } else if (q.structType == ZQCHAR_MENU_DD_FIELD) {
        w.Number("fieldType", q.u.fieldDefn.fieldType);
        if (!WriteName(w, "form", q.u.fieldDefn.schema, status)) return false;
      }
      break;
    }
    default:
      return Fail(status, ZQXMLERR_DATA_TYPE, "menu type " + std::to_string(menu.menuType));
  }
  w.Close("charMenu");
  return true;
}

bool ReadMenu(const XmlNode &n, ZQCharMenuStruct *menu, ZQStatusList *status) {
  *menu = {};
  const std::string *type = n.Attribute("type");
  menu->menuType = type ? static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10)) : 0;
  switch (menu->menuType) {
    case ZQCHAR_MENU_NONE: return true;
    case ZQCHAR_MENU_FILE:
      menu->u.menuFile.fileLocation = ReadNumber(n, "fileLocation");
      return ReadOwnedText(n, "fileName", &menu->u.menuFile.filename, status);
    case ZQCHAR_MENU_LIST: break;
    case ZQCHAR_MENU_QUERY: {
      ZQCharMenuQueryStruct &q = menu->u.menuQuery;
      q.valueField = ReadNumber(n, "valueField");
      q.sortOnLabel = static_cast<ZQBoolean>(ReadNumber(n, "sortOnLabel") != 0);
      if (const XmlNode *labels = n.Child("labelFields"))
        for (size_t i = 0; i < labels->children.size() && i < 5; i++)
          q.labelField[i] = static_cast<ZQInternalId>(strtoul(labels->children[i]->text.c_str(), nullptr, 10));
      return ReadName(n, "form", q.schema, sizeof q.schema, status) &&
             ReadName(n, "server", q.server, sizeof q.server, status) &&
             ReadName(n, "sampleForm", q.sampleSchema, sizeof q.sampleSchema, status) &&
             ReadName(n, "sampleServer", q.sampleServer, sizeof q.sampleServer, status) &&
             ReadQualifier(n.Child("qualifier"), &q.qualifier, status);
    }
    case ZQCHAR_MENU_SQL: {
      ZQCharMenuSQLStruct &q = menu->u.menuSQL;
      q.valueIndex = static_cast<int32_t>(ReadNumber(n, "valueIndex"));
      if (const XmlNode *labels = n.Child("labelIndexes"))
        for (size_t i = 0; i < labels->children.size() && i < 5; i++)
          q.labelIndex[i] = static_cast<int32_t>(strtol(labels->children[i]->text.c_str(), nullptr, 10));
      return ReadName(n, "server", q.server, sizeof q.server, status) &&
             ReadOwnedText(n, "sqlCommand", &q.sqlCommand, status);
    }
    case ZQCHAR_MENU_SS: {
      ZQCharMenuSSStruct &q = menu->u.menuSS;
      for (auto [name, list] : {std::pair{"keywords", &q.keywordList}, std::pair{"parameters", &q.parameterList}})
        if (const XmlNode *node = n.Child(name))
          if (!ReadFieldValues(node->Child("fieldValues"), list, status)) return false;
      if (const XmlNode *extern_ = n.Child("externList")) {
        if (!Items(extern_->children.size(), &q.externList.items, status)) return false;
        for (const auto &c : extern_->children)
          if (!ReadQualifier(c.get(), &q.externList.items[q.externList.numItems++], status)) return false;
      }
      return ReadName(n, "menuName", q.menuName, sizeof q.menuName, status) &&
             ReadOwnedText(n, "server", &q.server, status) && ReadOwnedText(n, "form", &q.schema, status);
    }
    case ZQCHAR_MENU_DATA_DICTIONARY: {
      ZQCharMenuDDStruct &q = menu->u.menuDD;
      q.nameType = ReadNumber(n, "nameType");
      q.valueFormat = ReadNumber(n, "valueFormat");
      q.structType = ReadNumber(n, "structType");
      if (q.structType == ZQCHAR_MENU_DD_FORM) {
        q.u.formDefn.schemaType = ReadNumber(n, "schemaType");
        q.u.formDefn.includeHidden = static_cast<ZQBoolean>(ReadNumber(n, "includeHidden") != 0);
      } else if (q.structType == ZQCHAR_MENU_DD_FIELD) {
        q.u.fieldDefn.fieldType = ReadNumber(n, "fieldType");
        if (!ReadName(n, "form", q.u.fieldDefn.schema, sizeof q.u.fieldDefn.schema, status)) return false;
      }
      return ReadName(n, "server", q.server, sizeof q.server, status);
    }
    default:
      menu->menuType = 0;
      return Fail(status, ZQXMLERR_DATA_TYPE, "menu type " + *type);
  }
  ZQCharMenuList &list = menu->u.menuList;
  if (n.children.empty()) return true;
  list.items = static_cast<ZQCharMenuItemStruct *>(ZQCalloc(n.children.size(), sizeof(ZQCharMenuItemStruct)));
  if (!list.items) return NoMemory(status);
  for (const auto &c : n.children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    ZQCharMenuItemStruct &item = list.items[list.numItems++];
    const std::string *label = c->Attribute("label"), *itemType = c->Attribute("type");
    std::string ansi;
    if (!label || !itemType || !Utf8ToAnsi(*label, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE)
      return Fail(status, ZQXMLERR_DATA_TYPE, "menu item");
    memcpy(item.menuLabel, ansi.c_str(), ansi.size() + 1);
    item.menuType = static_cast<uint32_t>(strtoul(itemType->c_str(), nullptr, 10));
    if (item.menuType == ZQMENU_TYPE_MENU) {
      const XmlNode *child = c->Child("charMenu");
      if (!child) return Fail(status, ZQXMLERR_NO_OBJECT, "charMenu");
      item.u.childMenu = static_cast<ZQCharMenuStruct *>(ZQCalloc(1, sizeof(ZQCharMenuStruct)));
      if (!item.u.childMenu) return NoMemory(status);
      if (!ReadMenu(*child, item.u.childMenu, status)) return false;
    } else if (item.menuType == ZQMENU_TYPE_VALUE) {
      if (!Utf8ToAnsi(c->text, &ansi)) return Fail(status, ZQXMLERR_DATA_TYPE, "menu value");
      if (!HeapCopy(ansi, &item.u.menuValue, status)) return false;
    } else {
      // An item is a value or a submenu: the Free releases no other kind.
      return Fail(status, ZQXMLERR_DATA_TYPE, "menu item type " + *itemType);
    }
  }
  return true;
}

}  // namespace

ZQXMLUTIL_API int SetVUIToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *schemaName,
                              const ZQVuiInfoStruct *vui, ZQTimestamp, uint32_t, ZQStatusList *status) {
  if (!vui) return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NO_OBJECT, "vui");
  XmlWriter w;
  std::string form;
  if (schemaName && !AnsiToUtf8(schemaName, &form)) return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_DATA_TYPE);
  if (!WriteVui(w, *vui, status)) return ZQRETURN_ERROR;
  return WriteObject(doc, flags, appBlockName, w, status);
}

ZQXMLUTIL_API int GetVUIFromXML(ZQXMLParsedStream *stream, const char *objectName, const char *, ZQVuiInfoStruct *vui,
                                ZQTimestamp *timestamp, char *appBlockName, uint32_t *docVersion,
                                ZQStatusList *status) {
  if (appBlockName) *appBlockName = '\0';
  if (docVersion) *docVersion = 1;
  const XmlNode *n = ObjectOf(stream, "vui", objectName, status);
  if (!n) return ZQRETURN_ERROR;
  if (vui && !ReadVui(*n, vui, status)) {
    ReleaseVui(vui);
    return ZQRETURN_ERROR;
  }
  if (timestamp) *timestamp = static_cast<ZQTimestamp>(ReadNumber(*n, "timestamp"));
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int SetMenuToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                               uint32_t refreshCode, const ZQCharMenuStruct *menu, const char *helpText,
                               ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                               const char *changeDiary, const ZQPropList *objProps, ZQStatusList *status) {
  std::string utf8;
  if (!name || !AnsiToUtf8(name, &utf8)) return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NO_OBJECT, "menu");
  XmlWriter w;
  w.Open("menu", {{"name", utf8}});
  w.Number("refreshCode", refreshCode);
  ZQCharMenuStruct none{};
  if (!WriteMenu(w, menu ? *menu : none, status) ||
      !WriteCommon(w, helpText, timestamp, owner, lastChanged, changeDiary, status) ||
      !WriteProps(w, objProps, status))
    return ZQRETURN_ERROR;
  w.Close("menu");
  return WriteObject(doc, flags, appBlockName, w, status);
}

ZQXMLUTIL_API int GetMenuFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                 uint32_t *refreshCode, ZQCharMenuStruct *menu, char **helpText,
                                 ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                                 ZQPropList *objProps, uint32_t *docVersion, ZQStatusList *status) {
  if (docVersion) *docVersion = 1;
  const XmlNode *n = ObjectOf(stream, "menu", objectName, status);
  if (!n) return ZQRETURN_ERROR;
  if (refreshCode) *refreshCode = ReadNumber(*n, "refreshCode");
  const XmlNode *charMenu = n->Child("charMenu");
  bool ok = ReadAttributeName(*n, name, status) &&
            (!menu || !charMenu || ReadMenu(*charMenu, menu, status)) &&
            ReadCommon(*n, helpText, timestamp, owner, lastChanged, changeDiary, status) &&
            ReadProps(n->Child("props"), objProps, status);
  if (ok) return ZQRETURN_OK;
  if (menu) FreeZQCharMenuStruct(menu, FALSE), *menu = {};
  if (helpText) ZQFree(*helpText), *helpText = nullptr;
  if (changeDiary) ZQFree(*changeDiary), *changeDiary = nullptr;
  if (objProps) FreeZQPropList(objProps, FALSE), *objProps = {};
  return ZQRETURN_ERROR;
}
