// What definition objects share in documents (see xmlobjects.h), and views
// (VUIs). A writing call writes one object element; its reading call finds
// the object by element and name in a parsed document (in any application
// block) and fills the parts the caller asked for, on the API's heap.
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "zqxmlutil.h"

// The object element of that kind and name (any name for null); null
// when there is none.
const XmlNode *FindObject(const XmlNode &node, const char *element, const std::string *name) {
  for (const auto &c : node.children) {
    const std::string *n = c->Attribute("name");
    if (c->name == element && (!name || (n && *n == *name))) return c.get();
    if (c->name == "application")
      if (const XmlNode *found = FindObject(*c, element, name)) return found;
  }
  return nullptr;
}

const XmlNode *ObjectOf(const ZQXMLParsedStream *stream, const char *element, const char *name,
                        ZQStatusList *status) {
  std::string utf8;
  auto *doc = stream ? static_cast<const XmlDocument *>(stream->document) : nullptr;
  const XmlNode *found = doc && name && AnsiToUtf8(name, &utf8) ? FindObject(*doc->root, element, &utf8) : nullptr;
  if (!found) Fail(status, ZQXMLERR_NO_OBJECT, name ? name : "");
  return found;
}

const XmlNode *FirstOf(const ZQXMLParsedStream *stream, const char *element, ZQStatusList *status) {
  auto *doc = stream ? static_cast<const XmlDocument *>(stream->document) : nullptr;
  const XmlNode *found = doc ? FindObject(*doc->root, element, nullptr) : nullptr;
  if (!found) Fail(status, ZQXMLERR_NO_OBJECT, element);
  return found;
}

const XmlNode *ObjectWith(const ZQXMLParsedStream *stream, const char *element, const char *name,
                          std::initializer_list<const char *> required, ZQStatusList *status) {
  const XmlNode *n = ObjectOf(stream, element, name, status);
  if (!n) return nullptr;
  for (const char *member : required)
    if (!Required(*n, member, status)) return nullptr;
  return n;
}

bool OpenObject(XmlWriter &w, const char *element, const char *name, ZQStatusList *status) {
  std::string utf8;
  if (!name || !AnsiToUtf8(name, &utf8)) return Fail(status, ZQXMLERR_NO_OBJECT, element);
  w.Open(element, {{"name", utf8}});
  return true;
}

int CloseObject(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, XmlWriter &w, const char *element,
                const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                const char *changeDiary, const ZQPropList *objProps, ZQStatusList *status) {
  if (!WriteCommon(w, helpText, timestamp, owner, lastChanged, changeDiary, status) ||
      !WriteProps(w, objProps, status))
    return ZQRETURN_ERROR;
  w.Close(element);
  return WriteObject(doc, flags, appBlockName, w, status);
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

bool WriteProps(XmlWriter &w, const ZQPropList *props, ZQStatusList *status, const char *name) {
  if (!props) return true;
  w.Open(name);
  for (uint32_t i = 0; i < props->numItems; i++) {
    w.Open("prop", {{"id", std::to_string(props->items[i].prop)}});
    if (!WriteValue(w, props->items[i].value, status)) return false;
    w.Close("prop");
  }
  w.Close(name);
  return true;
}

bool ReadProps(const XmlNode *node, ZQPropList *props, ZQStatusList *status) {
  if (!props) return true;
  *props = {};
  if (!node || node->children.empty()) return true;
  props->items = static_cast<ZQPropStruct *>(ZQCalloc(node->children.size(), sizeof(ZQPropStruct)));
  if (!props->items) return NoMemory(status);
  for (const auto &c : node->children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    ZQPropStruct &p = props->items[props->numItems++];
    const std::string *id = c->Attribute("id");
    const XmlNode *value = c->Child("value");
    if (!id || !value) return Fail(status, ZQXMLERR_NO_OBJECT, "prop");
    p.prop = static_cast<uint32_t>(strtoul(id->c_str(), nullptr, 10));
    if (!ReadValue(*value, &p.value, status)) return false;
  }
  return true;
}

bool WritePermissions(XmlWriter &w, const ZQPermissionList *list) {
  if (!list) return true;
  w.Open("permissions");
  for (uint32_t i = 0; i < list->numItems; i++)
    w.Element("permission", std::to_string(list->items[i].permissions),
              {{"group", std::to_string(list->items[i].groupId)}});
  w.Close("permissions");
  return true;
}

bool ReadPermissions(const XmlNode *node, ZQPermissionList *list, ZQStatusList *status) {
  if (!list) return true;
  *list = {};
  if (!node || !Items(node->children.size(), &list->items, status)) return node == nullptr;
  for (const auto &c : node->children) {
    const std::string *group = c->Attribute("group");
    ZQPermissionStruct &p = list->items[list->numItems++];
    p.groupId = group ? static_cast<ZQInternalId>(strtoul(group->c_str(), nullptr, 10)) : 0;
    p.permissions = static_cast<uint32_t>(strtoul(c->text.c_str(), nullptr, 10));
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

CommonParts::~CommonParts() {
  ZQFree(helpText);
  ZQFree(changeDiary);
  FreeZQPropList(&props, FALSE);
}

bool CommonParts::Read(const XmlNode &n, ZQStatusList *status) {
  return ReadCommon(n, &helpText, &timestamp, owner, lastChanged, &changeDiary, status) &&
         ReadProps(n.Child("props"), &props, status);
}

void CommonParts::Give(char **helpTextOut, ZQTimestamp *timestampOut, char *ownerOut, char *lastChangedOut,
                       char **changeDiaryOut, ZQPropList *propsOut) {
  ::Give(helpTextOut, helpText);
  ::Give(timestampOut, timestamp);
  GiveName(ownerOut, owner);
  GiveName(lastChangedOut, lastChanged);
  ::Give(changeDiaryOut, changeDiary);
  ::Give(propsOut, props);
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
