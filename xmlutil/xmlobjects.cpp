// What definition objects share in documents (see xmlobjects.h), and views
// (VUIs). A writing call writes one object element; its reading call finds
// the object by element and name in a parsed document (in any application
// block) and fills the parts the caller asked for, on the API's heap.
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
