// Forms and fields in documents. A form element holds its parts, its
// fields and its views; a field element stands alone too (naming its form).
// Written and read: forms of every kind (join, view and vendor ones with
// their compound part) with their permissions, sub-administrator groups,
// result-list fields, sort list, default view, properties, fields and
// views, links, indexes and archive settings; fields with their mapping,
// data type, options, default value, permissions, limits and display
// instances.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "xmlobjects.h"
#include "zqxmlutil.h"

namespace {

// The parts of a field, in the order its create call takes them.
struct FieldParts {
  ZQInternalId fieldId;
  const char *fieldName;
  const ZQFieldMappingStruct *fieldMap;
  uint32_t dataType, option, createMode;
  const ZQValueStruct *defaultValue;
  const ZQPermissionList *permissions;
  const ZQFieldLimitStruct *limit;
  const ZQDisplayInstanceList *displays;
  const char *helpText;
  ZQTimestamp timestamp;
  const char *owner, *lastChanged, *changeDiary;
};

FieldParts PartsOf(const ZQFieldInfoStruct &f) {
  return {f.fieldId, f.fieldName, &f.fieldMap, f.dataType, f.option, f.createMode, &f.defaultVal, &f.permList,
          &f.limit, &f.dInstanceList, f.helpText, f.timestamp, f.owner, f.lastChanged, f.changeDiary};
}

bool WriteField(XmlWriter &w, const FieldParts &f, const char *schemaName, ZQStatusList *status) {
  std::string name, form;
  if (!f.fieldName || !AnsiToUtf8(f.fieldName, &name) || (schemaName && !AnsiToUtf8(schemaName, &form)))
    return Fail(status, ZQXMLERR_DATA_TYPE, "field");
  if (schemaName)
    w.Open("field", {{"name", name}, {"form", form}});
  else
    w.Open("field", {{"name", name}});
  w.Number("id", f.fieldId);
  if (!WriteMapping(w, f.fieldMap, status)) return false;
  w.Number("dataType", f.dataType);
  w.Number("option", f.option);
  w.Number("createMode", f.createMode);
  if (f.defaultValue) {
    w.Open("defaultValue");
    if (!WriteValue(w, *f.defaultValue, status)) return false;
    w.Close("defaultValue");
  }
  WritePermissions(w, f.permissions);
  if (!WriteLimit(w, f.limit, status)) return false;
  if (f.displays) {
    w.Open("displays");
    if (!WriteProps(w, &f.displays->commonProps, status)) return false;
    for (uint32_t i = 0; i < f.displays->numItems; i++) {
      w.Open("display", {{"vui", std::to_string(f.displays->items[i].vui)}});
      if (!WriteProps(w, &f.displays->items[i].props, status)) return false;
      w.Close("display");
    }
    w.Close("displays");
  }
  if (!WriteCommon(w, f.helpText, f.timestamp, f.owner, f.lastChanged, f.changeDiary, status)) return false;
  w.Close("field");
  return true;
}

bool ReadField(const XmlNode &n, ZQFieldInfoStruct *f, ZQStatusList *status) {
  *f = {};
  f->fieldId = ReadNumber(n, "id");
  f->dataType = ReadNumber(n, "dataType");
  f->option = ReadNumber(n, "option");
  f->createMode = ReadNumber(n, "createMode");
  if (!ReadAttributeName(n, f->fieldName, status) || !ReadMapping(n, &f->fieldMap, status) ||
      !ReadLimit(n.Child("limit"), &f->limit, status))
    return false;
  if (const XmlNode *d = n.Child("defaultValue"))
    if (const XmlNode *v = d->Child("value"); v && !ReadValue(*v, &f->defaultVal, status)) return false;
  if (!ReadPermissions(n.Child("permissions"), &f->permList, status)) return false;
  if (const XmlNode *displays = n.Child("displays")) {
    ZQDisplayInstanceList &list = f->dInstanceList;
    // Room for the display elements only: the common props beside them
    // would leave an array of count 0, which the list's Free skips.
    const size_t shown = std::count_if(displays->children.begin(), displays->children.end(),
                                       [](const auto &c) { return c->name == "display"; });
    if (!ReadProps(displays->Child("props"), &list.commonProps, status) || !Items(shown, &list.items, status))
      return false;
    for (const auto &c : displays->children) {
      if (c->name != "display") continue;
      ZQDisplayInstanceStruct &d = list.items[list.numItems++];
      const std::string *vui = c->Attribute("vui");
      d.vui = vui ? static_cast<ZQInternalId>(strtoul(vui->c_str(), nullptr, 10)) : 0;
      if (!ReadProps(c->Child("props"), &d.props, status)) return false;
    }
  }
  return ReadCommon(n, &f->helpText, &f->timestamp, f->owner, f->lastChanged, &f->changeDiary, status);
}

void ReleaseField(ZQFieldInfoStruct *f) {
  FreeZQValueStruct(&f->defaultVal, FALSE);
  FreeZQPermissionList(&f->permList, FALSE);
  FreeZQFieldLimitStruct(&f->limit, FALSE);
  FreeZQDisplayInstanceList(&f->dInstanceList, FALSE);
  ZQFree(f->helpText);
  ZQFree(f->changeDiary);
  *f = {};
}

// Moves a read field's parts to the reading call's outputs (each optional);
// what no output takes is released.
void GiveField(ZQFieldInfoStruct *f, ZQInternalId *fieldId, char *fieldName, ZQFieldMappingStruct *fieldMap,
               uint32_t *dataType, uint32_t *option, uint32_t *createMode, ZQValueStruct *defaultValue,
               ZQPermissionList *permissions, ZQFieldLimitStruct *limit, ZQDisplayInstanceList *displays,
               char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary) {
  if (fieldId) *fieldId = f->fieldId;
  if (fieldName) strcpy(fieldName, f->fieldName);
  if (fieldMap) *fieldMap = f->fieldMap;
  if (dataType) *dataType = f->dataType;
  if (option) *option = f->option;
  if (createMode) *createMode = f->createMode;
  if (limit) *limit = f->limit, f->limit = {};
  if (timestamp) *timestamp = f->timestamp;
  if (owner) strcpy(owner, f->owner);
  if (lastChanged) strcpy(lastChanged, f->lastChanged);
  if (defaultValue) *defaultValue = f->defaultVal, f->defaultVal = {};
  if (permissions) *permissions = f->permList, f->permList = {};
  if (displays) *displays = f->dInstanceList, f->dInstanceList = {};
  if (helpText) *helpText = f->helpText, f->helpText = nullptr;
  if (changeDiary) *changeDiary = f->changeDiary, f->changeDiary = nullptr;
  ReleaseField(f);
}

}  // namespace

ZQXMLUTIL_API int SetFieldToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *schemaName,
                                ZQInternalId fieldId, const char *fieldName, const ZQFieldMappingStruct *fieldMap,
                                uint32_t dataType, uint32_t option, uint32_t createMode,
                                const ZQValueStruct *defaultValue, const ZQPermissionList *permissions,
                                const ZQFieldLimitStruct *limit, const ZQDisplayInstanceList *displays,
                                const char *helpText, const char *owner, const char *changeDiary, uint32_t,
                                ZQStatusList *status) {
  XmlWriter w;
  FieldParts parts{fieldId,     fieldName,   fieldMap,    dataType, option, createMode, defaultValue,
                   permissions, limit,       displays,    helpText, 0,      owner,      nullptr,
                   changeDiary};
  if (!WriteField(w, parts, schemaName ? schemaName : "", status)) return ZQRETURN_ERROR;
  return WriteObject(doc, flags, appBlockName, w, status);
}

ZQXMLUTIL_API int GetFieldFromXML(ZQXMLParsedStream *stream, const char *objectName, const char *,
                                  ZQInternalId *fieldId, char *fieldName, ZQFieldMappingStruct *fieldMap,
                                  uint32_t *dataType, uint32_t *option, uint32_t *createMode,
                                  ZQValueStruct *defaultValue, ZQPermissionList *permissions,
                                  ZQFieldLimitStruct *limit, ZQDisplayInstanceList *displays, char **helpText,
                                  ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                                  ZQStatusList *status) {
  const XmlNode *n = ObjectOf(stream, "field", objectName, status);
  ZQFieldInfoStruct f;
  if (!n || !ReadField(*n, &f, status)) {
    if (n) ReleaseField(&f);
    return ZQRETURN_ERROR;
  }
  GiveField(&f, fieldId, fieldName, fieldMap, dataType, option, createMode, defaultValue, permissions, limit,
            displays, helpText, timestamp, owner, lastChanged, changeDiary);
  return ZQRETURN_OK;
}

ZQXMLUTIL_API int SetSchemaToXML(ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName, const char *name,
                                 const ZQCompoundSchema *compoundSchema, const ZQSchemaLinkList *linkList,
                                 const ZQPermissionList *groupList, const ZQInternalIdList *subAdminGroups,
                                 const ZQEntryListFieldList *listFields, const ZQSortList *sortList,
                                 const ZQIndexList *indexList, const ZQArchiveInfoStruct *archiveInfo,
                                 const char *defaultVui, const char *helpText, ZQTimestamp timestamp,
                                 const char *owner, const char *lastChanged, const char *changeDiary,
                                 const ZQPropList *objProps, const ZQFieldInfoList *fields,
                                 const ZQVuiInfoList *vuis, const char *appOwner, uint32_t, ZQStatusList *status) {
  std::string utf8;
  if (!name || !AnsiToUtf8(name, &utf8)) return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NO_OBJECT, "form");
  uint32_t type = compoundSchema ? compoundSchema->schemaType : ZQSCHEMA_REGULAR;
  if (type > ZQSCHEMA_VENDOR) return AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_DATA_TYPE, "form type");
  XmlWriter w;
  w.Open("form", {{"name", utf8}});
  w.Number("schemaType", type);
  if (!WriteCompound(w, compoundSchema, status) || !WriteLinks(w, linkList, status) ||
      !WriteIndexes(w, indexList, status) || !WriteArchive(w, archiveInfo, status))
    return ZQRETURN_ERROR;
  WritePermissions(w, groupList);
  WriteIds(w, subAdminGroups, "subAdminGroups");
  if (!WriteListFields(w, listFields, status)) return ZQRETURN_ERROR;
  WriteSortList(w, sortList);
  if (!WriteName(w, "defaultVui", defaultVui, status) ||
      !WriteCommon(w, helpText, timestamp, owner, lastChanged, changeDiary, status) ||
      !WriteProps(w, objProps, status) || !WriteName(w, "appOwner", appOwner, status))
    return ZQRETURN_ERROR;
  if (fields) {
    w.Open("fields");
    for (uint32_t i = 0; i < fields->numItems; i++)
      if (!WriteField(w, PartsOf(fields->items[i]), nullptr, status)) return ZQRETURN_ERROR;
    w.Close("fields");
  }
  if (vuis) {
    w.Open("vuis");
    for (uint32_t i = 0; i < vuis->numItems; i++)
      if (!WriteVui(w, vuis->items[i], status)) return ZQRETURN_ERROR;
    w.Close("vuis");
  }
  w.Close("form");
  return WriteObject(doc, flags, appBlockName, w, status);
}

ZQXMLUTIL_API int GetSchemaFromXML(ZQXMLParsedStream *stream, const char *objectName, char *name,
                                   ZQCompoundSchema *compoundSchema, ZQSchemaLinkList *linkList,
                                   ZQPermissionList *groupList, ZQInternalIdList *subAdminGroups,
                                   ZQEntryListFieldList *listFields, ZQSortList *sortList, ZQIndexList *indexList,
                                   ZQArchiveInfoStruct *archiveInfo, char *defaultVui, char **helpText,
                                   ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
                                   ZQPropList *objProps, ZQFieldInfoList *fields, ZQVuiInfoList *vuis,
                                   char *appOwner, char *appBlockName, uint32_t *docVersion, ZQStatusList *status) {
  if (linkList) *linkList = {};
  if (indexList) *indexList = {};
  if (archiveInfo) *archiveInfo = {};
  if (appBlockName) *appBlockName = '\0';
  if (docVersion) *docVersion = 1;
  const XmlNode *n = ObjectOf(stream, "form", objectName, status);
  if (!n) return ZQRETURN_ERROR;
  if (compoundSchema) *compoundSchema = {};
  auto release = [&] {
    if (compoundSchema) FreeZQCompoundSchema(compoundSchema, FALSE), *compoundSchema = {};
    if (linkList) FreeZQSchemaLinkList(linkList, FALSE), *linkList = {};
    if (indexList) FreeZQIndexList(indexList, FALSE), *indexList = {};
    if (archiveInfo) FreeZQArchiveInfoStruct(archiveInfo, FALSE), *archiveInfo = {};
    if (groupList) FreeZQPermissionList(groupList, FALSE), *groupList = {};
    if (subAdminGroups) FreeZQInternalIdList(subAdminGroups, FALSE), *subAdminGroups = {};
    if (listFields) FreeZQEntryListFieldList(listFields, FALSE), *listFields = {};
    if (sortList) FreeZQSortList(sortList, FALSE), *sortList = {};
    if (helpText) ZQFree(*helpText), *helpText = nullptr;
    if (changeDiary) ZQFree(*changeDiary), *changeDiary = nullptr;
    if (objProps) FreeZQPropList(objProps, FALSE), *objProps = {};
    if (fields) FreeZQFieldInfoList(fields, FALSE), *fields = {};
    if (vuis) FreeZQVuiInfoList(vuis, FALSE), *vuis = {};
    return ZQRETURN_ERROR;
  };
  if (subAdminGroups) *subAdminGroups = {};
  if (listFields) *listFields = {};
  if (sortList) *sortList = {};
  if (fields) *fields = {};
  if (vuis) *vuis = {};
  if (!ReadAttributeName(*n, name, status) || (compoundSchema && !ReadCompound(*n, compoundSchema, status)) ||
      !ReadLinks(n->Child("links"), linkList, status) || !ReadIndexes(n->Child("indexes"), indexList, status) ||
      !ReadArchive(n->Child("archive"), archiveInfo, status) ||
      !ReadPermissions(n->Child("permissions"), groupList, status) ||
      !ReadName(*n, "defaultVui", defaultVui, ZQ_MAX_NAME_SIZE + 1, status) ||
      !ReadCommon(*n, helpText, timestamp, owner, lastChanged, changeDiary, status) ||
      !ReadProps(n->Child("props"), objProps, status) ||
      !ReadName(*n, "appOwner", appOwner, ZQ_MAX_NAME_SIZE + 1, status))
    return release();
  if (!ReadIds(n->Child("subAdminGroups"), subAdminGroups, status) ||
      !ReadListFields(n->Child("listFields"), listFields, status) ||
      !ReadSortList(n->Child("sortList"), sortList, status))
    return release();
  if (const XmlNode *list = n->Child("fields"); list && fields) {
    if (!Items(list->children.size(), &fields->items, status)) return release();
    for (const auto &c : list->children)
      if (!ReadField(*c, &fields->items[fields->numItems++], status)) return release();
  }
  if (const XmlNode *list = n->Child("vuis"); list && vuis) {
    if (!Items(list->children.size(), &vuis->items, status)) return release();
    for (const auto &c : list->children)
      if (!ReadVui(*c, &vuis->items[vuis->numItems++], status)) return release();
  }
  return ZQRETURN_OK;
}
