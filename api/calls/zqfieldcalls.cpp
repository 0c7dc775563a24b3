// The calls on a form's fields: get, set, create, delete, list, get and
// delete several, and the name list of one name (procedure 60, exported by
// ordinal only). Changes go in class 0 with the extra-long time-out, reads
// in class 1 with the normal one. Each records itself after its checks.
#include <stdio.h>
#include <string.h>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdefcall.h"
#include "zqquery.h"
#include "zqschema.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubschema.h"

namespace zqfieldcalls {

constexpr ServerCall kGetField{CallGetFieldV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kSetField{CallSetFieldV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kCreateField{CallCreateFieldV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                  kMainClass};
constexpr ServerCall kDeleteField{CallDeleteFieldV11, kMainClass, kExtraLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                  kMainClass};
constexpr ServerCall kDeleteMultipleFields{CallDeleteMultipleFieldsV11, kMainClass, kExtraLongTimeout,
                                           ZQERR_TIMEOUT_CHANGE, kMainClass};
constexpr ServerCall kGetListField{CallGetListFieldV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                   kFastClass};
constexpr ServerCall kGetMultipleFields{CallGetMultipleFieldsV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                        kFastClass};
constexpr ServerCall kGetNameListForName{CallGetNameListForNameV11, kFastClass, kNormalTimeout,
                                         ZQERR_TIMEOUT_READ, kFastClass};

int Fail(ZQStatusList *status, int number) { return AddStatus(status, ZQRETURN_ERROR, number, nullptr); }

bool TextDefault(uint32_t type) {
  return type == ZQDATA_TYPE_CHAR || type == ZQDATA_TYPE_DIARY || type == ZQDATA_TYPE_DISPLAY;
}

// A text default without its text travels as the null value.
ZQValueStruct WireDefault(const ZQValueStruct *value) {
  if (!value || (TextDefault(value->dataType) && !value->u.charVal)) return {};
  return *value;
}

size_t DefaultLength(const ZQValueStruct *value) {
  return TextDefault(value->dataType) && value->u.charVal ? strlen(value->u.charVal) : 0;
}

// The checks set and create share after the default value's own.
int CheckFieldParts(ZQPermissionList *permissions, bool permissionsNeeded, ZQFieldLimitStruct *limit,
                    ZQDisplayInstanceList *dInstanceList, const char *owner, ZQStatusList *status) {
  int r = 0;
  if ((permissions || permissionsNeeded) &&
      (r = CheckGroupPermissions(permissions, !permissionsNeeded, status)) >= ZQRETURN_ERROR)
    return r;
  int warning = r;
  if (limit && (r = CheckFieldLimits(limit, status)) >= ZQRETURN_ERROR) return r;
  if (dInstanceList && (r = CheckDisplayInstanceList(dInstanceList, true, status)) >= ZQRETURN_ERROR) return r;
  if (owner && (r = CheckAccessName(owner, true, status)) >= ZQRETURN_ERROR) return r;
  return r > warning ? r : warning;
}

// Fills the members set and create share.
void FillField(ZQFieldMappingStruct *fieldMap, ZQValueStruct *defaultVal, ZQPermissionList *permissions,
               ZQFieldLimitStruct *limit, ZQDisplayInstanceList *dInstanceList, const char *helpText,
               const char *owner, const char *changeDiary, ZQSetFieldRequest *r) {
  if (fieldMap) r->fieldMap = *fieldMap;
  r->defaultVal = WireDefault(defaultVal);
  if (permissions) r->permissions = *permissions;
  if (limit) r->limit = *limit;
  if (dInstanceList) r->dInstanceList = *dInstanceList;
  r->helpText = const_cast<char *>(helpText);
  r->owner = const_cast<char *>(owner);
  r->changeDiary = const_cast<char *>(changeDiary);
}

}  // namespace zqfieldcalls

extern "C" int ZQGetField(ZQControlStruct *control, const char *schema, ZQInternalId fieldId, ZQNameType fieldName,
                          ZQFieldMappingStruct *fieldMap, uint32_t *dataType, uint32_t *option,
                          uint32_t *createMode, ZQValueStruct *defaultVal, ZQPermissionList *permissions,
                          ZQFieldLimitStruct *limit, ZQDisplayInstanceList *dInstanceList, char **helpText,
                          ZQTimestamp *timestamp, ZQAccessNameType owner, ZQAccessNameType lastChanged,
                          char **changeDiary, ZQStatusList *status) {
  if (fieldName) fieldName[0] = 0;
  if (fieldMap) *fieldMap = {};
  if (dataType) *dataType = 0;
  if (option) *option = 0;
  if (createMode) *createMode = 0;
  if (defaultVal) *defaultVal = {};
  if (permissions) *permissions = {};
  if (limit) *limit = {};
  if (dInstanceList) *dInstanceList = {};
  const ObjectTail tail{helpText, timestamp, owner, lastChanged, changeDiary, nullptr};
  tail.Empty();
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetFieldCall(schema, fieldId); }, [&] {
    PrintGetFieldOutputs("", fieldName, fieldMap, dataType, option, createMode, defaultVal, permissions, limit,
                         dInstanceList, helpText, timestamp, owner, lastChanged, changeDiary);
  });
  ZQGetFieldRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.fieldId = fieldId;
  request.wanted = Bit(fieldMap, 1) | Bit(defaultVal, 2) | Bit(permissions, 4) | Bit(limit, 8) |
                   Bit(dInstanceList, 16) | Bit(helpText, 32) | Bit(changeDiary, 64);
  return call.Send(zqfieldcalls::kGetField, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetFieldResult *>(reply);
    if (fieldName) {
      // A field the server leaves unnamed goes by its id.
      if (r->fieldName[0])
        memcpy(fieldName, r->fieldName, sizeof(ZQNameType));
      else
        snprintf(fieldName, sizeof(ZQNameType), "%lu", static_cast<unsigned long>(fieldId));
    }
    TakeOutput(fieldMap, r->fieldMap);
    if (dataType) *dataType = r->dataType;
    if (option) *option = r->option;
    if (createMode) *createMode = r->createMode;
    TakeOutput(defaultVal, r->defaultVal);
    TakeOutput(permissions, r->permissions);
    TakeOutput(limit, r->limit);
    TakeOutput(dInstanceList, r->dInstanceList);
    tail.Take(r);
    return true;
  });
}

extern "C" int ZQSetField(ZQControlStruct *control, const char *schema, ZQInternalId fieldId, const char *fieldName,
                          ZQFieldMappingStruct *fieldMap, uint32_t *option, uint32_t *createMode,
                          ZQValueStruct *defaultVal, ZQPermissionList *permissions, ZQFieldLimitStruct *limit,
                          ZQDisplayInstanceList *dInstanceList, const char *helpText, const char *owner,
                          const char *changeDiary, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  uint32_t mask = Bit(fieldName, 1) | Bit(option, 2) | Bit(createMode, 4) | Bit(defaultVal, 8) |
                  Bit(permissions, 16) | Bit(limit, 32) | Bit(dInstanceList, 64) | Bit(helpText, 128) |
                  Bit(owner, 256) | Bit(changeDiary, 512) | Bit(fieldMap, 1024);
  if (!mask) return AddStatus(status, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE, nullptr);
  if (fieldName && (result = CheckName(fieldName, true, status)) >= ZQRETURN_ERROR) return result;
  if (fieldMap && (result = CheckFieldMapping(fieldMap, true, status)) >= ZQRETURN_ERROR) return result;
  if (option && (*option < 1 || *option > 4)) return zqfieldcalls::Fail(status, ZQERR_BAD_OPTION);
  if (createMode && *createMode != 1 && *createMode != 2) return zqfieldcalls::Fail(status, ZQERR_BAD_CREATE_MODE);
  if (defaultVal) {
    if ((result = CheckValue(defaultVal, status)) >= ZQRETURN_ERROR)
      return zqfieldcalls::Fail(status, ZQERR_BAD_DEFAULT);
    if (defaultVal->dataType == ZQDATA_TYPE_CHAR && zqfieldcalls::DefaultLength(defaultVal) > ZQ_MAX_NAME_SIZE)
      return zqfieldcalls::Fail(status, ZQERR_DEFAULT_TOO_LONG);
  }
  if ((result = zqfieldcalls::CheckFieldParts(permissions, false, limit, dInstanceList, owner, status)) >=
      ZQRETURN_ERROR)
    return result;
  call.Record([&] {
    RecordSetFieldCall(schema, fieldId, fieldName, fieldMap, option, createMode, defaultVal, permissions, limit,
                       dInstanceList, helpText, owner, changeDiary);
  });
  ZQSetFieldRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.fieldId = fieldId;
  request.fieldName = const_cast<char *>(fieldName);
  request.changeMask = mask;
  if (option) request.option = *option;
  if (createMode) request.createMode = *createMode;
  zqfieldcalls::FillField(fieldMap, defaultVal, permissions, limit, dInstanceList, helpText, owner, changeDiary,
                          &request);
  return call.Send(zqfieldcalls::kSetField, &request);
}

extern "C" int ZQCreateField(ZQControlStruct *control, const char *schema, ZQInternalId *fieldId,
                             uint32_t reservedIdOK, const char *fieldName, ZQFieldMappingStruct *fieldMap,
                             uint32_t dataType, uint32_t option, uint32_t createMode, ZQValueStruct *defaultVal,
                             ZQPermissionList *permissions, ZQFieldLimitStruct *limit,
                             ZQDisplayInstanceList *dInstanceList, const char *helpText, const char *owner,
                             const char *changeDiary, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!fieldId) return zqfieldcalls::Fail(status, ZQERR_NO_ID_OUTPUT);
  if (fieldName && (result = CheckName(fieldName, true, status)) >= ZQRETURN_ERROR) return result;
  if (fieldMap && (result = CheckFieldMapping(fieldMap, true, status)) >= ZQRETURN_ERROR) return result;
  if (dataType < ZQDATA_TYPE_INTEGER || dataType > ZQDATA_TYPE_DISPLAY)
    return zqfieldcalls::Fail(status, ZQERR_BAD_DATA_TYPE);
  if (option < 1 || option > 4) return zqfieldcalls::Fail(status, ZQERR_BAD_OPTION);
  if (createMode != 1 && createMode != 2) return zqfieldcalls::Fail(status, ZQERR_BAD_CREATE_MODE);
  if (defaultVal) {
    bool noDefault = dataType == ZQDATA_TYPE_ATTACH || dataType == ZQDATA_TYPE_TABLE ||
                     dataType == ZQDATA_TYPE_COLUMN || dataType == ZQDATA_TYPE_VIEW;
    if (noDefault ? defaultVal->dataType != ZQDATA_TYPE_NULL : CheckValue(defaultVal, status) >= ZQRETURN_ERROR)
      return zqfieldcalls::Fail(status, ZQERR_BAD_DEFAULT);
    if ((dataType == ZQDATA_TYPE_CHAR || dataType == ZQDATA_TYPE_DISPLAY) &&
        zqfieldcalls::DefaultLength(defaultVal) > ZQ_MAX_NAME_SIZE)
      return zqfieldcalls::Fail(status, ZQERR_DEFAULT_TOO_LONG);
    if (defaultVal->dataType != ZQDATA_TYPE_NULL && defaultVal->dataType != ZQDATA_TYPE_KEYWORD &&
        defaultVal->dataType != dataType)
      return zqfieldcalls::Fail(status, ZQERR_DEFAULT_TYPE);
  }
  if (limit && limit->dataType != ZQDATA_TYPE_NULL && limit->dataType != dataType)
    return zqfieldcalls::Fail(status, ZQERR_LIMIT_TYPE);
  bool permissionsNeeded = dataType != ZQDATA_TYPE_CONTROL;
  if ((result = zqfieldcalls::CheckFieldParts(permissions, permissionsNeeded, limit, dInstanceList, owner, status)) >=
      ZQRETURN_ERROR)
    return result;
  call.Record([&] {
    RecordCreateFieldCall(schema, fieldId, reservedIdOK, fieldName, fieldMap, dataType, option, createMode,
                          defaultVal, permissions, limit, dInstanceList, helpText, owner, changeDiary);
  });
  ZQCreateFieldRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.fieldId = *fieldId;
  request.reservedFlag = static_cast<ZQBoolean>(reservedIdOK);
  request.fieldName = const_cast<char *>(fieldName);
  request.dataType = dataType;
  request.option = option;
  request.createMode = createMode;
  zqfieldcalls::FillField(fieldMap, defaultVal, permissions, limit, dInstanceList, helpText, owner, changeDiary,
                          &request);
  return call.Send(zqfieldcalls::kCreateField, &request, [&](void *reply, ReplyWords *) {
    *fieldId = static_cast<ZQCreateFieldResult *>(reply)->fieldId;
    return true;
  });
}

extern "C" int ZQDeleteField(ZQControlStruct *control, const char *schema, ZQInternalId fieldId,
                             uint32_t deleteOption, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordDeleteFieldCall(schema, fieldId, deleteOption); });
  ZQDeleteFieldRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.fieldId = fieldId;
  request.option = deleteOption;
  return call.Send(zqfieldcalls::kDeleteField, &request);
}

extern "C" int ZQDeleteMultipleFields(ZQControlStruct *control, const char *schema, ZQInternalIdList *fieldIds,
                                      uint32_t deleteOption, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  // The call names the fields it deletes: a missing list is refused.
  if (!fieldIds) return zqfieldcalls::Fail(status, ZQERR_NO_OUTPUT);
  if ((result = CheckEmptyArray(fieldIds->numItems, fieldIds->items, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordDeleteMultipleFieldsCall(schema, fieldIds, deleteOption); });
  ZQDeleteFieldRequest request{};
  if ((result = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.fieldIds = *fieldIds;
  request.option = deleteOption;
  return call.Send(zqfieldcalls::kDeleteMultipleFields, &request);
}

extern "C" int ZQGetListField(ZQControlStruct *control, const char *schema, uint32_t fieldType,
                              ZQTimestamp changedSince, ZQInternalIdList *idList, ZQStatusList *status) {
  if (idList) *idList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlForList(control, schema, !idList, status);
  if (result >= ZQRETURN_ERROR) return result;
  if ((result = CheckName(schema, false, status)) >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetListFieldCall(schema, fieldType, changedSince); },
              [&] { PrintZQInternalIdList("Field Id List:", "   ", idList); });
  ZQGetListFieldRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  request.fieldType = fieldType;
  request.changedSince = changedSince;
  return call.Send(zqfieldcalls::kGetListField, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(idList, static_cast<ZQGetListFieldResult *>(reply)->ids);
    return true;
  });
}

extern "C" int ZQGetMultipleFields(ZQControlStruct *control, const char *schema, ZQInternalIdList *fieldIds,
                                   ZQBooleanList *existList, ZQInternalIdList *fieldIdsOut, ZQNameList *fieldNames,
                                   ZQFieldMappingList *fieldMaps, ZQUnsignedIntList *dataTypes,
                                   ZQUnsignedIntList *options, ZQUnsignedIntList *createModes,
                                   ZQValueList *defaultVals, ZQPermissionListList *permissions,
                                   ZQFieldLimitList *limits, ZQDisplayInstanceListList *dInstanceLists,
                                   ZQTextStringList *helpTexts, ZQTimestampList *timestamps,
                                   ZQAccessNameList *owners, ZQAccessNameList *lastChanged,
                                   ZQTextStringList *changeDiaries, ZQStatusList *status) {
  EmptyOutputs(existList, fieldIdsOut, fieldNames, fieldMaps, dataTypes, options, createModes, defaultVals,
               permissions, limits, dInstanceLists);
  MultipleTail tail(helpTexts, timestamps, owners, lastChanged, changeDiaries, nullptr);
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  // Checked before the session: the flags are the one output that always
  // comes back.
  if (!existList) return zqfieldcalls::Fail(status, ZQERR_NO_EXISTS_OUTPUT);
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, schema, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  call.Record([&] { RecordGetMultipleFieldsCall(schema, fieldIds); }, [&] {
    PrintGetMultipleFieldsOutputs(fieldIds, existList, fieldIdsOut, fieldNames, fieldMaps, dataTypes, options,
                                  createModes, defaultVals, permissions, limits, dInstanceLists, helpTexts,
                                  timestamps, owners, lastChanged, changeDiaries);
  });
  ZQGetMultipleFieldsRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.schema = const_cast<char *>(schema);
  if (fieldIds) request.fieldIds = *fieldIds;
  request.wanted = Bit(fieldIdsOut, 1) | Bit(fieldNames, 2) | Bit(fieldMaps, 4) | Bit(dataTypes, 8) |
                   Bit(options, 16) | Bit(createModes, 32) | Bit(defaultVals, 64) | Bit(permissions, 128) |
                   Bit(limits, 256) | Bit(dInstanceLists, 512) | tail.Wanted(1024);
  result = call.Send(zqfieldcalls::kGetMultipleFields, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetMultipleFieldsResult *>(reply);
    TakeOutput(existList, r->exists);
    TakeOutput(fieldIdsOut, r->fieldIds);
    TakeOutput(fieldNames, r->fieldNames);
    TakeOutput(fieldMaps, r->fieldMaps);
    TakeOutput(dataTypes, r->dataTypes);
    TakeOutput(options, r->options);
    TakeOutput(createModes, r->createModes);
    TakeOutput(defaultVals, r->defaultVals);
    TakeOutput(permissions, r->permissions);
    TakeOutput(limits, r->limits);
    TakeOutput(dInstanceLists, r->dInstanceLists);
    tail.Take(r);
    return true;
  });
  return tail.Finish(result, status);
}

extern "C" int ZQGetNameListForName(ZQControlStruct *control, const char *name, ZQNameList *nameList,
                                    ZQStatusList *status) {
  if (nameList) *nameList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControlAndName(control, name, false, status);
  if (result >= ZQRETURN_ERROR) return result;
  if (!nameList) return zqfieldcalls::Fail(status, ZQERR_NO_OUTPUT);
  ZQGetNameListForNameRequest request{};
  if ((result = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return result;
  request.name = const_cast<char *>(name);
  return call.Send(zqfieldcalls::kGetNameListForName, &request, [&](void *reply, ReplyWords *) {
    TakeOutput(nameList, static_cast<ZQGetNameListForNameResult *>(reply)->names);
    return true;
  });
}
