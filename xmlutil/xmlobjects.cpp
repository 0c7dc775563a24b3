// Definition objects in documents: views (VUIs) and character menus, list
// menus with their nested menus and file menus. A writing call writes one
// object element; its reading call finds the object by element and name
// in a parsed document (in any application block) and fills the parts the
// caller asked for, on the API's heap. Query, SQL, search-style and data
// dictionary menus answer 9950.
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "zqxmlutil.h"

// The object element of that kind and name; null when there is none.
const XmlNode *FindObject(const XmlNode &node, const char *element, const std::string &name) {
  for (const auto &c : node.children) {
    const std::string *n = c->Attribute("name");
    if (c->name == element && n && *n == name) return c.get();
    if (c->name == "application")
      if (const XmlNode *found = FindObject(*c, element, name)) return found;
  }
  return nullptr;
}

const XmlNode *ObjectOf(const ZQXMLParsedStream *stream, const char *element, const char *name,
                        ZQStatusList *status) {
  std::string utf8;
  auto *doc = stream ? static_cast<const XmlDocument *>(stream->document) : nullptr;
  const XmlNode *found = doc && name && AnsiToUtf8(name, &utf8) ? FindObject(*doc->root, element, utf8) : nullptr;
  if (!found) Fail(status, ZQXMLERR_NO_OBJECT, name ? name : "");
  return found;
}

// The text of a member as an owned API text (null when absent).
bool ReadOwnedText(const XmlNode &node, const char *name, char **out, ZQStatusList *status) {
  if (!out) return true;
  *out = nullptr;
  const XmlNode *member = node.Child(name);
  if (!member) return true;
  std::string ansi;
  if (!Utf8ToAnsi(member->text, &ansi)) return Fail(status, ZQXMLERR_DATA_TYPE, name);
  return HeapCopy(ansi, out, status);
}

bool ReadAttributeName(const XmlNode &node, char *out, ZQStatusList *status) {
  if (!out) return true;
  std::string ansi;
  const std::string *name = node.Attribute("name");
  if (!name || !Utf8ToAnsi(*name, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE)
    return Fail(status, ZQXMLERR_DATA_TYPE, "name");
  memcpy(out, ansi.c_str(), ansi.size() + 1);
  return true;
}

bool WriteProps(XmlWriter &w, const ZQPropList *props, ZQStatusList *status) {
  if (!props) return true;
  w.Open("props");
  for (uint32_t i = 0; i < props->numItems; i++) {
    w.Open("prop", {{"id", std::to_string(props->items[i].prop)}});
    if (!WriteValue(w, props->items[i].value, status)) return false;
    w.Close("prop");
  }
  w.Close("props");
  return true;
}

bool ReadProps(const XmlNode *node, ZQPropList *props, ZQStatusList *status) {
  if (!props) return true;
  *props = {};
  if (!node || node->children.empty()) return true;
  props->items = static_cast<ZQPropStruct *>(ZQCalloc(node->children.size(), sizeof(ZQPropStruct)));
  if (!props->items) return NoMemory(status);
  for (const auto &c : node->children) {
    const std::string *id = c->Attribute("id");
    const XmlNode *value = c->Child("value");
    if (!id || !value) return Fail(status, ZQXMLERR_NO_OBJECT, "prop");
    ZQPropStruct &p = props->items[props->numItems];
    p.prop = static_cast<uint32_t>(strtoul(id->c_str(), nullptr, 10));
    if (!ReadValue(*value, &p.value, status)) return false;
    props->numItems++;
  }
  return true;
}

// The parts every definition object has after its own.
bool WriteCommon(XmlWriter &w, const char *helpText, ZQTimestamp timestamp, const char *owner,
                 const char *lastChanged, const char *changeDiary, ZQStatusList *status) {
  if (!WriteName(w, "helpText", helpText, status)) return false;
  w.Number("timestamp", timestamp);
  return WriteName(w, "owner", owner, status) && WriteName(w, "lastChanged", lastChanged, status) &&
         WriteName(w, "changeDiary", changeDiary, status);
}

bool ReadCommon(const XmlNode &n, char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged,
                char **changeDiary, ZQStatusList *status) {
  if (timestamp) *timestamp = static_cast<ZQTimestamp>(ReadNumber(n, "timestamp"));
  return ReadOwnedText(n, "helpText", helpText, status) &&
         ReadName(n, "owner", owner, ZQ_MAX_ACCESS_NAME_SIZE + 1, status) &&
         ReadName(n, "lastChanged", lastChanged, ZQ_MAX_ACCESS_NAME_SIZE + 1, status) &&
         ReadOwnedText(n, "changeDiary", changeDiary, status);
}

void ReleaseVui(ZQVuiInfoStruct *vui) {
  FreeZQPropList(&vui->dProperties, FALSE);
  ZQFree(vui->helpText);
  ZQFree(vui->changeDiary);
  *vui = {};
}

bool WriteVui(XmlWriter &w, const ZQVuiInfoStruct &vui, ZQStatusList *status) {
  std::string name;
  if (!AnsiToUtf8(vui.vuiName, &name)) return Fail(status, ZQXMLERR_DATA_TYPE, "vui");
  w.Open("vui", {{"name", name}});
  w.Number("id", vui.vuiId);
  w.Number("type", vui.vuiType);
  if (!WriteName(w, "locale", vui.locale, status) || !WriteProps(w, &vui.dProperties, status) ||
      !WriteCommon(w, vui.helpText, vui.timestamp, vui.owner, vui.lastChanged, vui.changeDiary, status))
    return false;
  w.Close("vui");
  return true;
}

bool ReadVui(const XmlNode &n, ZQVuiInfoStruct *vui, ZQStatusList *status) {
  *vui = {};
  vui->vuiId = ReadNumber(n, "id");
  vui->vuiType = ReadNumber(n, "type");
  return ReadAttributeName(n, vui->vuiName, status) &&
         ReadName(n, "locale", vui->locale, sizeof vui->locale, status) &&
         ReadProps(n.Child("props"), &vui->dProperties, status) &&
         ReadCommon(n, &vui->helpText, &vui->timestamp, vui->owner, vui->lastChanged, &vui->changeDiary, status);
}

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
    default:
      return Fail(status, ZQXMLERR_NOT_SUPPORTED, "menu type " + std::to_string(menu.menuType));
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
    default:
      menu->menuType = 0;
      return Fail(status, ZQXMLERR_NOT_SUPPORTED, "menu type " + *type);
  }
  ZQCharMenuList &list = menu->u.menuList;
  if (n.children.empty()) return true;
  list.items = static_cast<ZQCharMenuItemStruct *>(ZQCalloc(n.children.size(), sizeof(ZQCharMenuItemStruct)));
  if (!list.items) return NoMemory(status);
  for (const auto &c : n.children) {
    ZQCharMenuItemStruct &item = list.items[list.numItems];
    const std::string *label = c->Attribute("label"), *itemType = c->Attribute("type");
    std::string ansi;
    if (!label || !itemType || !Utf8ToAnsi(*label, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE)
      return Fail(status, ZQXMLERR_DATA_TYPE, "menu item");
    memcpy(item.menuLabel, ansi.c_str(), ansi.size() + 1);
    item.menuType = static_cast<uint32_t>(strtoul(itemType->c_str(), nullptr, 10));
    list.numItems++;
    if (item.menuType == ZQMENU_TYPE_MENU) {
      const XmlNode *child = c->Child("charMenu");
      if (!child) return Fail(status, ZQXMLERR_NO_OBJECT, "charMenu");
      item.u.childMenu = static_cast<ZQCharMenuStruct *>(ZQCalloc(1, sizeof(ZQCharMenuStruct)));
      if (!item.u.childMenu) return NoMemory(status);
      if (!ReadMenu(*child, item.u.childMenu, status)) return false;
    } else {
      if (!Utf8ToAnsi(c->text, &ansi)) return Fail(status, ZQXMLERR_DATA_TYPE, "menu value");
      if (!HeapCopy(ansi, &item.u.menuValue, status)) return false;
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
