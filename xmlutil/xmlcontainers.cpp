// Containers, data-source mappings and data-source pools in documents. A
// container holds its type, label, description, permissions, owners and
// references; a mapping its two forms and servers, its codes, the field
// mapping as a property list and its match qualification; a pool its
// settings and connection. Each is read whole before an output is
// touched, so that a failure leaves the outputs as they were.
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "xmlqual.h"
#include "zqxmlutil.h"

namespace {

bool WriteOwners(XmlWriter &w, const ZQContainerOwnerObjList *owners, ZQStatusList *status) {
  if (!owners) return true;
  w.Open("owners");
  for (uint32_t i = 0; i < owners->numItems; i++) {
    std::string name;
    if (!AnsiToUtf8(owners->items[i].ownerName, &name)) return Fail(status, ZQXMLERR_DATA_TYPE, "owner");
    w.Element("owner", name, {{"type", std::to_string(owners->items[i].type)}});
  }
  w.Close("owners");
  return true;
}

bool ReadOwners(const XmlNode *node, ZQContainerOwnerObjList *owners, ZQStatusList *status) {
  if (!node || !Items(node->children.size(), &owners->items, status)) return !node;
  for (const auto &c : node->children) {
    ZQContainerOwnerObj &o = owners->items[owners->numItems++];
    const std::string *type = c->Attribute("type");
    o.type = type ? static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10)) : 0;
    std::string ansi;
    if (!Utf8ToAnsi(c->text, &ansi) || ansi.size() > ZQ_MAX_NAME_SIZE) return Fail(status, ZQXMLERR_DATA_TYPE, "owner");
    memcpy(o.ownerName, ansi.c_str(), ansi.size() + 1);
  }
  return true;
}

bool WriteReferences(XmlWriter &w, const ZQReferenceList *references, ZQStatusList *status) {
  if (!references) return true;
  w.Open("references");
  for (uint32_t i = 0; i < references->numItems; i++) {
    const ZQReferenceStruct &r = references->items[i];
    w.Open("reference", {{"type", std::to_string(r.type)}, {"dataType", std::to_string(r.dataType)}});
    if (!WriteName(w, "label", r.label, status) || !WriteName(w, "description", r.description, status))
      return false;
    if (r.dataType == ZQREF_DATA_EXTERNAL) {
      WriteIds(w, &r.u.extRef.permittedGroups, "permittedGroups");
      if (!WriteValue(w, r.u.extRef.value, status)) return false;
    } else if (!WriteName(w, "name", r.u.name, status)) {
      return false;
    }
    w.Close("reference");
  }
  w.Close("references");
  return true;
}

bool ReadReferences(const XmlNode *node, ZQReferenceList *references, ZQStatusList *status) {
  if (!node || !Items(node->children.size(), &references->items, status)) return !node;
  for (const auto &c : node->children) {
    // Counted at once: the Free releases the list's room only when it counts items.
    ZQReferenceStruct &r = references->items[references->numItems++];
    const std::string *type = c->Attribute("type"), *dataType = c->Attribute("dataType");
    r.type = type ? static_cast<uint32_t>(strtoul(type->c_str(), nullptr, 10)) : 0;
    uint32_t kind = dataType ? static_cast<uint32_t>(strtoul(dataType->c_str(), nullptr, 10)) : 0;
    if (kind != ZQREF_DATA_SERVER_OBJECT && kind != ZQREF_DATA_EXTERNAL)
      return Fail(status, ZQXMLERR_DATA_TYPE, "reference dataType " + *dataType);
    r.dataType = kind;
    if (!ReadOwnedText(*c, "label", &r.label, status) || !ReadOwnedText(*c, "description", &r.description, status))
      return false;
    if (kind == ZQREF_DATA_SERVER_OBJECT) {
      if (!ReadName(*c, "name", r.u.name, sizeof r.u.name, status)) return false;
      continue;
    }
    const XmlNode *value = Required(*c, "value", status);
    if (!value || !ReadIds(c->Child("permittedGroups"), &r.u.extRef.permittedGroups, status) ||
        !ReadValue(*value, &r.u.extRef.value, status))
      return false;
  }
  return true;
}

}  // namespace

ZQXMLUTIL_API int SetContainerToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                                    const ZQPermissionList *groups, const ZQInternalIdList *subAdminGroups,
                                    const ZQContainerOwnerObjList *ownerObjects, const char *label,
                                    const char *description, uint32_t type, const ZQReferenceList *references,
                                    const char *helpText, ZQTimestamp timestamp, const char *owner,
                                    const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
                                    ZQStatusList *status) {
  XmlWriter w;
  if (!OpenObject(w, "container", name, status)) return ZQRETURN_ERROR;
  w.Number("type", type);
  if (!WriteName(w, "label", label, status) || !WriteName(w, "description", description, status))
    return ZQRETURN_ERROR;
  WritePermissions(w, groups);
  WriteIds(w, subAdminGroups, "subAdminGroups");
  if (!WriteOwners(w, ownerObjects, status) || !WriteReferences(w, references, status)) return ZQRETURN_ERROR;
  return CloseObject(doc, flags, appBlockName, w, "container", helpText, timestamp, owner, lastChanged, changeDiary,
                     objProps, status);
}

ZQXMLUTIL_API int GetContainerFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                      ZQPermissionList *groups, ZQInternalIdList *subAdminGroups,
                                      ZQContainerOwnerObjList *ownerObjects, char **label, char **description,
                                      uint32_t *type, ZQReferenceList *references, char **helpText,
                                      ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                                      ZQPropList *objProps, uint32_t *docVersion, ZQStatusList *status) {
  struct Container {
    ZQNameType name{};
    uint32_t type = 0;
    char *label = nullptr, *description = nullptr;
    ZQPermissionList groups{};
    ZQInternalIdList subAdmins{};
    ZQContainerOwnerObjList owners{};
    ZQReferenceList references{};
    CommonParts common;
    ~Container() {
      ZQFree(label);
      ZQFree(description);
      FreeZQPermissionList(&groups, FALSE);
      FreeZQInternalIdList(&subAdmins, FALSE);
      FreeZQContainerOwnerObjList(&owners, FALSE);
      FreeZQReferenceList(&references, FALSE);
    }
  } c;
  const XmlNode *n = ObjectWith(stream, "container", objectName, {"type"}, status);
  if (!n || !ReadAttributeName(*n, c.name, status) || !ReadNumber(*n, "type", &c.type, status) ||
      !ReadOwnedText(*n, "label", &c.label, status) || !ReadOwnedText(*n, "description", &c.description, status) ||
      !ReadPermissions(n->Child("permissions"), &c.groups, status) ||
      !ReadIds(n->Child("subAdminGroups"), &c.subAdmins, status) ||
      !ReadOwners(n->Child("owners"), &c.owners, status) ||
      !ReadReferences(n->Child("references"), &c.references, status) || !c.common.Read(*n, status))
    return ZQRETURN_ERROR;
  GiveName(name, c.name);
  Give(groups, c.groups);
  Give(subAdminGroups, c.subAdmins);
  Give(ownerObjects, c.owners);
  Give(label, c.label);
  Give(description, c.description);
  Give(type, c.type);
  Give(references, c.references);
  c.common.Give(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  if (docVersion) *docVersion = 1;
  return ZQRETURN_OK;
}

namespace {

// The codes of a data-source mapping, in the order its calls take them.
const char *const kMappingCodes[] = {"enabled",         "updateCode",   "transferMode",  "mapType",       "rtnMapType",
                                     "defaultMap",      "duplicateAction", "patternMatch", "requiredFields"};

}  // namespace

ZQXMLUTIL_API int SetDSOMappingToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                                     const char *fromSchema, const char *fromServer, const char *toSchema,
                                     const char *toServer, uint32_t enabled, uint32_t updateCode,
                                     uint32_t transferMode, uint32_t mapType, uint32_t rtnMapType,
                                     uint32_t defaultMap, uint32_t duplicateAction, uint32_t patternMatch,
                                     uint32_t requiredFields, const ZQPropList *mapping,
                                     const ZQQualifierStruct *matchQual, const char *helpText, ZQTimestamp timestamp,
                                     const char *owner, const char *lastChanged, const char *changeDiary,
                                     const ZQPropList *objProps, uint32_t, uint32_t, ZQStatusList *status) {
  XmlWriter w;
  if (!OpenObject(w, "dsoMapping", name, status) || !WriteName(w, "fromForm", fromSchema, status) ||
      !WriteName(w, "fromServer", fromServer, status) || !WriteName(w, "toForm", toSchema, status) ||
      !WriteName(w, "toServer", toServer, status))
    return ZQRETURN_ERROR;
  const uint32_t codes[] = {enabled,    updateCode,      transferMode, mapType,       rtnMapType,
                            defaultMap, duplicateAction, patternMatch, requiredFields};
  for (size_t i = 0; i < std::size(codes); i++) w.Number(kMappingCodes[i], codes[i]);
  if (!WriteProps(w, mapping, status, "mapping") || !WriteQualifier(w, matchQual, status)) return ZQRETURN_ERROR;
  return CloseObject(doc, flags, appBlockName, w, "dsoMapping", helpText, timestamp, owner, lastChanged, changeDiary,
                     objProps, status);
}

ZQXMLUTIL_API int GetDSOMappingFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                       char *fromSchema, char *fromServer, char *toSchema, char *toServer,
                                       uint32_t *enabled, uint32_t *updateCode, uint32_t *transferMode,
                                       uint32_t *mapType, uint32_t *rtnMapType, uint32_t *defaultMap,
                                       uint32_t *duplicateAction, uint32_t *patternMatch, uint32_t *requiredFields,
                                       ZQPropList *mapping, ZQQualifierStruct *matchQual, char **helpText,
                                       ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                                       ZQPropList *objProps, char *appBlockName, uint32_t *docVersion,
                                       uint32_t *reserved, ZQStatusList *status) {
  struct Mapping {
    ZQNameType name{}, fromForm{}, toForm{};
    ZQServerNameType fromServer{}, toServer{};
    uint32_t codes[std::size(kMappingCodes)]{};
    ZQPropList mapping{};
    ZQQualifierStruct match{};
    CommonParts common;
    ~Mapping() {
      FreeZQPropList(&mapping, FALSE);
      FreeZQQualifierStruct(&match, FALSE);
    }
  } m;
  const XmlNode *n = ObjectWith(stream, "dsoMapping", objectName, {"fromForm", "toForm"}, status);
  if (!n || !ReadAttributeName(*n, m.name, status) ||
      !ReadName(*n, "fromForm", m.fromForm, sizeof m.fromForm, status) ||
      !ReadName(*n, "fromServer", m.fromServer, sizeof m.fromServer, status) ||
      !ReadName(*n, "toForm", m.toForm, sizeof m.toForm, status) ||
      !ReadName(*n, "toServer", m.toServer, sizeof m.toServer, status))
    return ZQRETURN_ERROR;
  for (size_t i = 0; i < std::size(kMappingCodes); i++)
    if (!ReadNumber(*n, kMappingCodes[i], &m.codes[i], status)) return ZQRETURN_ERROR;
  if (!ReadProps(n->Child("mapping"), &m.mapping, status) || !ReadQualifier(n->Child("qualifier"), &m.match, status) ||
      !m.common.Read(*n, status))
    return ZQRETURN_ERROR;
  GiveName(name, m.name);
  GiveName(fromSchema, m.fromForm);
  GiveName(fromServer, m.fromServer);
  GiveName(toSchema, m.toForm);
  GiveName(toServer, m.toServer);
  uint32_t *codes[] = {enabled,    updateCode,      transferMode, mapType,       rtnMapType,
                       defaultMap, duplicateAction, patternMatch, requiredFields};
  for (size_t i = 0; i < std::size(codes); i++) Give(codes[i], m.codes[i]);
  Give(mapping, m.mapping);
  Give(matchQual, m.match);
  m.common.Give(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  if (appBlockName) *appBlockName = '\0';
  if (docVersion) *docVersion = 1;
  if (reserved) *reserved = 0;
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int SetDSOPoolToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                                  uint32_t enabled, uint32_t defaultPool, uint32_t threadCount,
                                  const char *connection, const char *helpText, ZQTimestamp timestamp,
                                  const char *owner, const char *lastChanged, const char *changeDiary,
                                  const ZQPropList *objProps, ZQStatusList *status) {
  XmlWriter w;
  if (!OpenObject(w, "dsoPool", name, status)) return ZQRETURN_ERROR;
  w.Number("enabled", enabled);
  w.Number("defaultPool", defaultPool);
  w.Number("threadCount", threadCount);
  if (!WriteName(w, "connection", connection ? connection : "", status)) return ZQRETURN_ERROR;
  return CloseObject(doc, flags, appBlockName, w, "dsoPool", helpText, timestamp, owner, lastChanged, changeDiary,
                     objProps, status);
}

ZQXMLUTIL_API int GetDSOPoolFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name, uint32_t *enabled,
                                    uint32_t *defaultPool, uint32_t *threadCount, char *connection, char **helpText,
                                    ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                                    ZQPropList *objProps, uint32_t *docVersion, ZQStatusList *status) {
  ZQNameType poolName{}, poolConnection{};
  uint32_t poolEnabled = 0, poolDefault = 0, poolThreads = 0;
  CommonParts common;
  const XmlNode *n = ObjectWith(stream, "dsoPool", objectName, {"connection"}, status);
  if (!n || !ReadAttributeName(*n, poolName, status) || !ReadNumber(*n, "enabled", &poolEnabled, status) ||
      !ReadNumber(*n, "defaultPool", &poolDefault, status) || !ReadNumber(*n, "threadCount", &poolThreads, status) ||
      !ReadName(*n, "connection", poolConnection, sizeof poolConnection, status) || !common.Read(*n, status))
    return ZQRETURN_ERROR;
  GiveName(name, poolName);
  Give(enabled, poolEnabled);
  Give(defaultPool, poolDefault);
  Give(threadCount, poolThreads);
  GiveName(connection, poolConnection);
  common.Give(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  if (docVersion) *docVersion = 1;
  return ZQRETURN_OK;
}
