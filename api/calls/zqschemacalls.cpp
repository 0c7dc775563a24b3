// The calls on forms: get, set, create, delete, list and get several. Each
// opens as every exported call does, checks its arguments, prepares in
// class 0 (changes, extra-long time-out) or 1 (reads, normal time-out) and
// takes the step to the server; outputs are emptied first so they are
// defined on every return. Each records itself after its checks.
#include <string.h>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqcallbase.h"
#include "zqalloc.h"
#include "zqcheck.h"
#include "../convert/zqcvnames.h"
#include "zqdefcall.h"
#include "zqfree.h"
#include "zqquery.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubschema.h"

namespace zqschemacalls {

constexpr ServerCall kGetSchema{CallGetSchemaV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kSetSchema{CallSetSchemaV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                kMainClass};
constexpr ServerCall kCreateSchema{CallCreateSchemaV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                   kMainClass};
constexpr ServerCall kDeleteSchema{CallDeleteSchemaV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                   kMainClass};
constexpr ServerCall kGetListSchema{CallGetListSchemaV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                    kFastClass};
constexpr ServerCall kGetMultipleSchemas{CallGetMultipleSchemasV11, kFastClass, kNormalTimeout,
                                         ZQERR_TIMEOUT_READ, kFastClass};

// Bit of each part in the get request and in the set request.
enum : uint32_t {
  kWantKind = 1, kWantPermissions = 2, kWantSubAdmins = 4, kWantListFields = 8, kWantSort = 16,
  kWantIndexes = 32, kWantHelp = 64, kWantDiary = 128, kWantProps = 256, kWantArchive = 512,
};
enum : uint32_t {
  kChangeName = 1, kChangeKind = 2, kChangePermissions = 4, kChangeSubAdmins = 8, kChangeListFields = 16,
  kChangeSort = 32, kChangeIndexes = 64, kChangeHelp = 128, kChangeOwner = 256, kChangeDiary = 512,
  kChangeProps = 1024, kChangeDefaultVui = 2048, kChangeArchive = 4096,
};

// The parts set and create send, checked in the order the server expects.
struct SchemaParts {
  ZQCompoundSchema *compound;
  ZQSchemaLinkList *links;
  ZQPermissionList *permissions;
  ZQInternalIdList *subAdmins;
  ZQEntryListFieldList *listFields;
  ZQSortList *sortList;
  ZQIndexList *indexes;
  ZQArchiveInfoStruct *archive;
  const char *defaultVui, *helpText, *owner, *changeDiary;
  ZQPropList *props;
};

int CheckParts(const SchemaParts &p, bool create, ZQStatusList *status) {
  int r = 0;
  if ((create || p.compound) && (r = CheckCompoundSchema(p.compound, false, status)) >= ZQRETURN_ERROR) return r;
  if (p.links && (r = CheckLinkList(p.links->numItems, p.links->items, status)) >= ZQRETURN_ERROR) return r;
  if (p.permissions && (r = CheckGroupPermissions(p.permissions, true, status)) >= ZQRETURN_ERROR) return r;
  if (p.listFields && (r = CheckEntryListFields(p.listFields, status)) >= ZQRETURN_ERROR) return r;
  if (p.sortList && (r = CheckSortList(p.sortList, status)) >= ZQRETURN_ERROR) return r;
  if (p.indexes && (r = CheckIndexList(p.indexes, status)) >= ZQRETURN_ERROR) return r;
  if (p.archive && (r = CheckArchive(p.archive, status)) >= ZQRETURN_ERROR) return r;
  if (p.owner && (r = CheckAccessName(p.owner, true, status)) >= ZQRETURN_ERROR) return r;
  if (p.props && p.props->numItems && (r = CheckPropList(p.props, true, status)) >= ZQRETURN_ERROR) return r;
  return r;
}

// Fills the request's parts; a part not given travels empty.
void FillParts(const SchemaParts &p, ZQSetSchemaRequest *r) {
  if (p.compound) r->compound = *p.compound;
  if (p.permissions) r->permissions = *p.permissions;
  if (p.subAdmins) r->subAdmins = *p.subAdmins;
  if (p.listFields) r->listFields = *p.listFields;
  if (p.sortList) r->sortList = *p.sortList;
  if (p.indexes) r->indexes = *p.indexes;
  if (p.archive) r->archive = ArchiveToWire(*p.archive);
  r->defaultVui = const_cast<char *>(p.defaultVui);
  r->helpText = const_cast<char *>(p.helpText);
  r->owner = const_cast<char *>(p.owner);
  r->changeDiary = const_cast<char *>(p.changeDiary);
  if (p.props) r->objProps = *p.props;
}

}  // namespace zqschemacalls

extern "C" int ZQGetSchema(ZQControlStruct *control, const char *schema, ZQCompoundSchema *compoundSchema,
                           ZQSchemaLinkList *linkList, ZQPermissionList *groupList,
                           ZQInternalIdList *subAdminGroups, ZQEntryListFieldList *listFields, ZQSortList *sortList,
                           ZQIndexList *indexList, ZQArchiveInfoStruct *archiveInfo, ZQNameType defaultVui,
                           char **helpText, ZQTimestamp *timestamp, ZQAccessNameType owner,
                           ZQAccessNameType lastChanged, char **changeDiary, ZQPropList *objProps,
                           ZQStatusList *status) {
  if (compoundSchema) *compoundSchema = {};
  if (linkList) *linkList = {};
  if (groupList) *groupList = {};
  if (subAdminGroups) *subAdminGroups = {};
  if (listFields) *listFields = {};
  if (sortList) *sortList = {};
  if (indexList) *indexList = {};
  if (archiveInfo) *archiveInfo = {};
  if (defaultVui) defaultVui[0] = 0;
  const ObjectTail tail{helpText, timestamp, owner, lastChanged, changeDiary, objProps};
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetSchemaCall(schema); }, [&] {
    PrintGetSchemaOutputs("", compoundSchema, groupList, subAdminGroups, listFields, sortList, indexList, archiveInfo,
                          defaultVui, helpText, timestamp, owner, lastChanged, changeDiary, objProps);
  });
  ZQGetSchemaRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.wanted = Bit(compoundSchema, zqschemacalls::kWantKind) | Bit(groupList, zqschemacalls::kWantPermissions) |
                   Bit(subAdminGroups, zqschemacalls::kWantSubAdmins) |
                   Bit(listFields, zqschemacalls::kWantListFields) | Bit(sortList, zqschemacalls::kWantSort) |
                   Bit(indexList, zqschemacalls::kWantIndexes) | Bit(helpText, zqschemacalls::kWantHelp) |
                   Bit(changeDiary, zqschemacalls::kWantDiary) | Bit(objProps, zqschemacalls::kWantProps) |
                   Bit(archiveInfo, zqschemacalls::kWantArchive);
  return call.Send(zqschemacalls::kGetSchema, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetSchemaResult *>(reply);
    TakeOutput(compoundSchema, r->schema);
    TakeOutput(linkList, r->related);
    TakeOutput(groupList, r->permissions);
    TakeOutput(subAdminGroups, r->subAdmins);
    TakeOutput(listFields, r->listFields);
    TakeOutput(sortList, r->sortList);
    TakeOutput(indexList, r->indexes);
    if (archiveInfo) ArchiveFromWire(&r->archive, archiveInfo);
    if (defaultVui) memcpy(defaultVui, r->defaultVui, sizeof(ZQNameType));
    tail.Take(r);
    return true;
  });
}

extern "C" int ZQSetSchema(ZQControlStruct *control, const char *schema, const char *newName,
                           ZQCompoundSchema *compoundSchema, ZQSchemaLinkList *linkList, ZQPermissionList *groupList,
                           ZQInternalIdList *subAdminGroups, ZQEntryListFieldList *listFields, ZQSortList *sortList,
                           ZQIndexList *indexList, ZQArchiveInfoStruct *archiveInfo, const char *defaultVui,
                           const char *helpText, const char *owner, const char *changeDiary, ZQPropList *objProps,
                           void *, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndRename(control, schema, newName, status);
  if (result >= ZQRETURN_ERROR) return result;
  bool rename = newName && newName[0] && strcmp(newName, schema) != 0;
  zqschemacalls::SchemaParts parts{compoundSchema, linkList,    groupList,   subAdminGroups, listFields,
                                   sortList,       indexList,   archiveInfo, defaultVui,     helpText,
                                   owner,          changeDiary, objProps};
  uint32_t mask = (rename ? uint32_t(zqschemacalls::kChangeName) : 0u) |
                  Bit(compoundSchema, zqschemacalls::kChangeKind) | Bit(groupList, zqschemacalls::kChangePermissions) |
                  Bit(subAdminGroups, zqschemacalls::kChangeSubAdmins) |
                  Bit(listFields, zqschemacalls::kChangeListFields) | Bit(sortList, zqschemacalls::kChangeSort) |
                  Bit(indexList, zqschemacalls::kChangeIndexes) | Bit(helpText, zqschemacalls::kChangeHelp) |
                  Bit(owner, zqschemacalls::kChangeOwner) | Bit(changeDiary, zqschemacalls::kChangeDiary) |
                  Bit(objProps, zqschemacalls::kChangeProps) | Bit(defaultVui, zqschemacalls::kChangeDefaultVui) |
                  Bit(archiveInfo, zqschemacalls::kChangeArchive);
  if (!mask) return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  if ((result = zqschemacalls::CheckParts(parts, false, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordSetSchemaCall(schema, newName, compoundSchema, groupList, subAdminGroups, listFields, sortList, indexList,
                        archiveInfo, defaultVui, helpText, owner, changeDiary, objProps);
  });
  ZQSetSchemaRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.changeMask = mask;
  request.newName = const_cast<char *>(rename ? newName : "");
  zqschemacalls::FillParts(parts, &request);
  return call.Send(zqschemacalls::kSetSchema, &request);
}

extern "C" int ZQCreateSchema(ZQControlStruct *control, const char *schema, ZQCompoundSchema *compoundSchema,
                              ZQSchemaLinkList *linkList, ZQPermissionList *groupList,
                              ZQInternalIdList *subAdminGroups, ZQEntryListFieldList *listFields,
                              ZQSortList *sortList, ZQIndexList *indexList, ZQArchiveInfoStruct *archiveInfo,
                              const char *defaultVui, const char *helpText, const char *owner,
                              const char *changeDiary, ZQPropList *objProps, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  zqschemacalls::SchemaParts parts{compoundSchema, linkList,    groupList,   subAdminGroups, listFields,
                                   sortList,       indexList,   archiveInfo, defaultVui,     helpText,
                                   owner,          changeDiary, objProps};
  if ((result = zqschemacalls::CheckParts(parts, true, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] {
    RecordCreateSchemaCall(schema, compoundSchema, groupList, subAdminGroups, listFields, sortList, indexList,
                           archiveInfo, defaultVui, helpText, owner, changeDiary, objProps);
  });
  ZQCreateSchemaRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  zqschemacalls::FillParts(parts, &request);
  return call.Send(zqschemacalls::kCreateSchema, &request);
}

extern "C" int ZQDeleteSchema(ZQControlStruct *control, const char *schema, uint32_t deleteOption,
                              ZQStatusList *status) {
  return DeleteDefinition<ZQDeleteSchemaRequest, &ZQDeleteSchemaRequest::schema>(
      control, schema, deleteOption, zqschemacalls::kDeleteSchema, RecordDeleteSchemaCall, status);
}

extern "C" int ZQGetListSchema(ZQControlStruct *control, ZQTimestamp changedSince, uint32_t schemaType,
                               const char *name, ZQInternalIdList *fieldIds, ZQPropList *objProps,
                               ZQNameList *nameList, ZQStatusList *status) {
  if (nameList) *nameList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlForList(control, name, !nameList, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetListSchemaCall(changedSince, schemaType, name, fieldIds); },
              [&] { PrintZQNameList("Schema List:", "   ", nameList); });
  ZQGetListSchemaRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.changedSince = changedSince;
  request.schema = const_cast<char *>(name ? name : "");
  request.schemaType = schemaType;
  if (fieldIds) request.fieldIds = *fieldIds;
  if (objProps) request.objProps = *objProps;
  ZQCountedTextList names{};
  result = call.Send(zqschemacalls::kGetListSchema, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(&names, static_cast<ZQGetListSchemaResult *>(reply)->names);
    return true;
  });
  int converted = ConvertWireNameList(&names, nameList);
  if (converted) result = AddStatus(status, ZQRETURN_ERROR, converted, nullptr);
  return result;
}

extern "C" int ZQGetMultipleSchemas(ZQControlStruct *control, ZQTimestamp changedSince,
                                    ZQUnsignedIntList *schemaTypes, ZQNameList *nameList,
                                    ZQInternalIdList *fieldIds, ZQBooleanList *existList, ZQNameList *schemaNames,
                                    ZQCompoundSchemaList *compoundSchemas, ZQSchemaLinkListList *linkLists,
                                    ZQPermissionListList *groupLists, ZQInternalIdListList *subAdminGroups,
                                    ZQEntryListFieldListList *listFields, ZQSortListList *sortLists,
                                    ZQIndexListList *indexLists, ZQArchiveInfoList *archiveInfos,
                                    ZQNameList *defaultVuis, ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                                    ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                                    ZQTextStringList *changeDiaries, ZQPropListList *objProps,
                                    ZQStatusList *status) {
  EmptyOutputs(existList, schemaNames, compoundSchemas, linkLists, groupLists, subAdminGroups, listFields,
               sortLists, indexLists, archiveInfos, defaultVuis);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, objProps);
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (nameList && nameList->numItems && (result = CheckNameList(nameList, true, status)) >= ZQRETURN_ERROR)
    return result;
  if (schemaTypes && (result = CheckEmptyArray(schemaTypes->numItems, schemaTypes->items, status)) >= ZQRETURN_ERROR)
    return result;
  if (fieldIds && (result = CheckEmptyArray(fieldIds->numItems, fieldIds->items, status)) >= ZQRETURN_ERROR)
    return result;
  call.Record([&] { RecordGetMultipleSchemasCall(changedSince, schemaTypes, nameList, fieldIds); }, [&] {
    PrintGetMultipleSchemasOutputs(existList, schemaNames, compoundSchemas, groupLists, subAdminGroups, listFields,
                                   sortLists, indexLists, archiveInfos, defaultVuis, helpTexts, timestamps, owners,
                                   lastChanged, changeDiaries, objProps);
  });
  ZQGetMultipleSchemasRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  if (nameList) request.names = *nameList;
  request.wanted = Bit(existList, 1) | Bit(schemaNames, 2) | Bit(compoundSchemas, 4) | Bit(groupLists, 8) |
                   Bit(subAdminGroups, 16) | Bit(listFields, 32) | Bit(sortLists, 64) | Bit(indexLists, 128) |
                   Bit(defaultVuis, 256) | tail.Wanted(512) | Bit(archiveInfos, 32768);
  request.changedSince = changedSince;
  if (schemaTypes) request.schemaTypes = *schemaTypes;
  request.fieldIds = fieldIds;
  ZQArchiveInfoWireList archives{};
  result = call.Send(zqschemacalls::kGetMultipleSchemas, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleSchemasResult *>(reply);
    TakeOutput(existList, r->exists);
    TakeOutput(schemaNames, r->names);
    TakeOutput(compoundSchemas, r->compounds);
    TakeOutput(linkLists, r->related);
    TakeOutput(groupLists, r->permissions);
    TakeOutput(subAdminGroups, r->subAdmins);
    TakeOutput(listFields, r->listFields);
    TakeOutput(sortLists, r->sortLists);
    TakeOutput(indexLists, r->indexes);
    TakeOutput(defaultVuis, r->defaultVuis);
    tail.Take(r);
    TakeOutput(&archives, r->archives);
    return true;
  });
  result = tail.Finish(result, status);
  if (archiveInfos && archives.numItems) {
    archiveInfos->items = static_cast<ZQArchiveInfoStruct *>(ZQCalloc(archives.numItems, sizeof(ZQArchiveInfoStruct)));
    if (archiveInfos->items) {
      archiveInfos->numItems = archives.numItems;
      for (uint32_t i = 0; i < archives.numItems; i++) ArchiveFromWire(&archives.items[i], &archiveInfos->items[i]);
    } else {
      AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    }
  }
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQArchiveInfoList), &archives);
  int listed = HighestMessageType(status);
  return listed > result ? listed : result;
}
