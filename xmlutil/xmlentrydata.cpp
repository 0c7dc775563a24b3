// Entry data that documents carry for the server's import: complex entry
// creation (the field values of several forms' entries, made in one go),
// lock blocks (the key and type that lock a set of objects, and those
// objects) and form data (a form's entries: field ids, entry ids and
// values). They come from other writers only; the library reads them. Each
// is read whole before an output is touched.
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "zqxmlutil.h"

namespace {

bool ReadObjects(const XmlNode *node, ZQStructItemList *objects, ZQStatusList *status) {
  if (!node || !Items(node->children.size(), &objects->items, status)) return !node;
  for (const auto &c : node->children) {
    ZQStructItemStruct &item = objects->items[objects->numItems++];
    const std::string *type = c->Attribute("type");
    if (!type) return Fail(status, ZQXMLERR_NO_OBJECT, "object type");
    char *end = nullptr;
    item.type = static_cast<uint32_t>(strtoul(type->c_str(), &end, 10));
    if (type->empty() || *end) return Fail(status, ZQXMLERR_DATA_TYPE, "object type " + *type);
    if (!ReadAttributeName(*c, item.name, status)) return false;
    ZQNameList &selected = item.selectedElements;
    if (!Items(c->children.size(), &selected.items, status)) return false;
    for (const auto &e : c->children) {
      // Counted at once: the Free releases the list's room only when it counts items.
      char *element = selected.items[selected.numItems++];
      std::string ansi;
      if (!Utf8ToAnsi(e->text, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE)
        return Fail(status, ZQXMLERR_DATA_TYPE, "element");
      memcpy(element, ansi.c_str(), ansi.size() + 1);
    }
  }
  return true;
}

}  // namespace

ZQXMLUTIL_API int GetComplexEntryCreateFromXML(ZQXMLParsedStream *stream, ZQFieldValueListList *entries, uint32_t,
                                               uint32_t *docVersion, ZQStatusList *status) {
  ZQFieldValueListList read{};
  const XmlNode *n = FirstOf(stream, "complexEntryCreate", status);
  const XmlNode *list = n ? Required(*n, "entries", status) : nullptr;
  if (!list || !ReadFieldValueLists(list, &read, status)) {
    FreeZQFieldValueListList(&read, FALSE);
    return ZQRETURN_ERROR;
  }
  Give(entries, read);
  FreeZQFieldValueListList(&read, FALSE);
  if (docVersion) *docVersion = 1;
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int GetLockBlockFromXML(ZQXMLParsedStream *stream, char **lockKey, uint32_t *lockType,
                                      ZQStructItemList *objects, uint32_t *docVersion, ZQStatusList *status) {
  char *key = nullptr;
  uint32_t type = 0;
  ZQStructItemList read{};
  const XmlNode *n = FirstOf(stream, "lockBlock", status);
  if (!n || !Required(*n, "lockKey", status) || !ReadOwnedText(*n, "lockKey", &key, status) ||
      !ReadNumber(*n, "lockType", &type, status) || !ReadObjects(n->Child("objects"), &read, status)) {
    ZQFree(key);
    FreeZQStructItemList(&read, FALSE);
    return ZQRETURN_ERROR;
  }
  Give(lockKey, key);
  Give(lockType, type);
  Give(objects, read);
  ZQFree(key);
  FreeZQStructItemList(&read, FALSE);
  if (docVersion) *docVersion = 1;
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int GetSchemaDataFromXML(ZQXMLParsedStream *stream, const char *schemaName, ZQInternalIdList *fieldIds,
                                       ZQEntryIdListList *entryIds, ZQFieldValueListList *entries,
                                       uint32_t *docVersion, ZQStatusList *status) {
  ZQInternalIdList ids{};
  ZQEntryIdListList entryIdLists{};
  ZQFieldValueListList values{};
  const XmlNode *n = ObjectOf(stream, "formData", schemaName, status);
  bool ok = n && Required(*n, "fieldIds", status) && ReadIds(n->Child("fieldIds"), &ids, status) &&
            ReadEntryIdLists(n->Child("entryIds"), &entryIdLists, status) &&
            ReadFieldValueLists(n->Child("entries"), &values, status);
  if (ok) {
    Give(fieldIds, ids);
    Give(entryIds, entryIdLists);
    Give(entries, values);
    if (docVersion) *docVersion = 1;
  }
  FreeZQInternalIdList(&ids, FALSE);
  FreeZQEntryIdListList(&entryIdLists, FALSE);
  FreeZQFieldValueListList(&values, FALSE);
  return ok ? ZQRETURN_OK : ZQRETURN_ERROR;
}
