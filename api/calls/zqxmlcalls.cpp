// The XML calls: each forwards to the optional XML library in one of four
// forms. Parser calls find the session and make its parser once; reading
// calls only bind; writing calls (the push and pull calls too) bind and
// initialise the parser; Free calls do nothing without the library. None
// resets the caller's status list, takes the call lock or writes the logs:
// the library adds its messages to the list as the caller passed it. A
// library warning returns as 0 and stays in the list.
#include "zqapi.h"
#include "zqsession.h"
#include "zqstatus.h"
#include "zqxml.h"
#include "../support/zqxmlbind.h"

namespace {

template <typename... A>
int Call(XMLLibraryFunction function, A... args) {
  return reinterpret_cast<int (*)(A...)>(XMLLibraryEntry(function))(args...);
}

int Fold(int result) { return result <= ZQRETURN_WARNING ? ZQRETURN_OK : result; }

// False after adding 8953 (with *result what the list then holds) when
// the library cannot be bound.
bool Bound(ZQStatusList *status, int *result) {
  if (BindXMLLibrary() == 0) return true;
  *result = AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_XML_LIBRARY, nullptr);
  return false;
}

template <typename... A>
int ParserCall(XMLLibraryFunction function, ZQControlStruct *control, ZQStatusList *status,
               A... args) {
  SessionPin pin(control, status);
  if (!pin) return ZQRETURN_FATAL;
  ZQXMLParserHandle *parser = &pin.get()->xmlParser;
  int result = 0;
  if (!*parser) {
    if (!Bound(status, &result)) return result;
    if ((result = Call(kXMLInitXMLParser, status)) >= ZQRETURN_ERROR) return result;
    if ((result = Call(kXMLCreateXMLParserHandle, parser, status)) >= ZQRETURN_ERROR) return result;
  }
  if (!Bound(status, &result)) return result;
  return Fold(Call(function, parser, args..., status));
}

template <typename... A>
int ReadingCall(XMLLibraryFunction function, ZQStatusList *status, A... args) {
  int result = 0;
  if (!Bound(status, &result)) return result;
  return Fold(Call(function, args..., status));
}

template <typename... A>
int WritingCall(XMLLibraryFunction function, ZQStatusList *status, A... args) {
  int result = 0;
  if (!Bound(status, &result)) return result;
  if ((result = Call(kXMLInitXMLParser, status)) >= ZQRETURN_ERROR) return result;
  return Fold(Call(function, args..., status));
}

template <typename T>
void FreeCall(XMLLibraryFunction function, T *object, ZQBoolean freeStruct) {
  if (BindXMLLibrary() != 0) return;
  reinterpret_cast<void (*)(T *, ZQBoolean)>(XMLLibraryEntry(function))(object, freeStruct);
}

}  // namespace

extern "C" int ZQGetListXMLObjects(ZQControlStruct *control, ZQXMLInputDoc *doc,
                                   ZQStructItemList *objects, ZQNameList *appBlockNames,
                                   char *docName, uint32_t *docVersion, ZQStatusList *status) {
  return ParserCall(kXMLGetListXMLObjects, control, status, doc, objects, appBlockNames, docName,
                    docVersion);
}

extern "C" int ZQParseXMLDocument(ZQControlStruct *control, ZQXMLInputDoc *doc,
                                  ZQStructItemList *wanted, const char *appBlockName,
                                  ZQXMLParsedStream *stream, ZQStructItemList *parsedObjects,
                                  ZQStatusList *status) {
  return ParserCall(kXMLParseXMLDocument, control, status, doc, wanted, appBlockName, stream,
                    parsedObjects);
}

extern "C" int ZQGetSchemaFromXML(
    ZQControlStruct *, ZQXMLParsedStream *stream, const char *objectName, char *name,
    ZQCompoundSchema *compoundSchema, ZQSchemaLinkList *linkList, ZQPermissionList *groupList,
    ZQInternalIdList *subAdminGroups, ZQEntryListFieldList *listFields, ZQSortList *sortList,
    ZQIndexList *indexList, ZQArchiveInfoStruct *archiveInfo, char *defaultVui, char **helpText,
    ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
    ZQPropList *objProps, ZQFieldInfoList *fields, ZQVuiInfoList *vuis, char *appOwner,
    char *appBlockName, uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(kXMLGetSchemaFromXML, status, stream, objectName, name, compoundSchema,
                     linkList, groupList, subAdminGroups, listFields, sortList, indexList,
                     archiveInfo, defaultVui, helpText, timestamp, owner, lastChanged, changeDiary,
                     objProps, fields, vuis, appOwner, appBlockName, docVersion);
}

extern "C" int ZQGetFilterFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                  const char *objectName, char *name, uint32_t *order,
                                  ZQWorkflowConnectStruct *schemas, uint32_t *opSet,
                                  uint32_t *enable, ZQQualifierStruct *query,
                                  ZQFilterActionList *actions, ZQFilterActionList *elseActions,
                                  char **helpText, ZQTimestamp *timestamp, char *owner,
                                  char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                  uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(kXMLGetFilterFromXML, status, stream, objectName, name, order, schemas, opSet,
                     enable, query, actions, elseActions, helpText, timestamp, owner, lastChanged,
                     changeDiary, objProps, docVersion);
}

extern "C" int ZQGetActiveLinkFromXML(
    ZQControlStruct *, ZQXMLParsedStream *stream, const char *objectName, char *name,
    uint32_t *order, ZQWorkflowConnectStruct *schemas, ZQInternalIdList *groups,
    uint32_t *executeMask, ZQInternalId *controlField, ZQInternalId *focusField, uint32_t *enable,
    ZQQualifierStruct *query, ZQActiveLinkActionList *actions, ZQActiveLinkActionList *elseActions,
    char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
    ZQPropList *objProps, char *appBlockName, uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(kXMLGetActiveLinkFromXML, status, stream, objectName, name, order, schemas,
                     groups, executeMask, controlField, focusField, enable, query, actions,
                     elseActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps,
                     appBlockName, docVersion);
}

extern "C" int ZQGetEscalationFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                      const char *objectName, char *name,
                                      int32_t *escalationInterval, ZQWorkflowConnectStruct *schemas,
                                      uint32_t *enable, ZQQualifierStruct *query,
                                      ZQFilterActionList *actions, ZQFilterActionList *elseActions,
                                      char **helpText, ZQTimestamp *timestamp, char *owner,
                                      char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                      uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(kXMLGetEscalationFromXML, status, stream, objectName, name, escalationInterval,
                     schemas, enable, query, actions, elseActions, helpText, timestamp, owner,
                     lastChanged, changeDiary, objProps, docVersion);
}

extern "C" int ZQGetContainerFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                     const char *objectName, char *name, ZQPermissionList *groups,
                                     ZQInternalIdList *subAdminGroups,
                                     ZQContainerOwnerObjList *ownerObjects, char **label,
                                     char **description, uint32_t *type,
                                     ZQReferenceList *references, char **helpText,
                                     ZQTimestamp *timestamp, char *owner, char *lastChanged,
                                     char **changeDiary, ZQPropList *objProps, uint32_t *docVersion,
                                     ZQStatusList *status) {
  return ReadingCall(kXMLGetContainerFromXML, status, stream, objectName, name, groups,
                     subAdminGroups, ownerObjects, label, description, type, references, helpText,
                     timestamp, owner, lastChanged, changeDiary, objProps, docVersion);
}

extern "C" int ZQGetMenuFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                const char *objectName, char *name, uint32_t *refreshCode,
                                ZQCharMenuStruct *menu, char **helpText, ZQTimestamp *timestamp,
                                char *owner, char *lastChanged, char **changeDiary,
                                ZQPropList *objProps, uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(kXMLGetMenuFromXML, status, stream, objectName, name, refreshCode, menu,
                     helpText, timestamp, owner, lastChanged, changeDiary, objProps, docVersion);
}

extern "C" int ZQGetVUIFromXML(ZQControlStruct *, ZQXMLParsedStream *stream, const char *objectName,
                               const char *schemaName, ZQVuiInfoStruct *vui, ZQTimestamp *timestamp,
                               char *appBlockName, uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(kXMLGetVUIFromXML, status, stream, objectName, schemaName, vui, timestamp,
                     appBlockName, docVersion);
}

extern "C" int ZQGetDSOMappingFromXML(
    ZQControlStruct *, ZQXMLParsedStream *stream, const char *objectName, char *name,
    char *fromSchema, char *fromServer, char *toSchema, char *toServer, uint32_t *enabled,
    uint32_t *updateCode, uint32_t *transferMode, uint32_t *mapType, uint32_t *rtnMapType,
    uint32_t *defaultMap, uint32_t *duplicateAction, uint32_t *patternMatch,
    uint32_t *requiredFields, ZQPropList *mapping, ZQQualifierStruct *matchQual, char **helpText,
    ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
    ZQPropList *objProps, char *appBlockName, uint32_t *docVersion, uint32_t *reserved,
    ZQStatusList *status) {
  return ReadingCall(kXMLGetDSOMappingFromXML, status, stream, objectName, name, fromSchema,
                     fromServer, toSchema, toServer, enabled, updateCode, transferMode, mapType,
                     rtnMapType, defaultMap, duplicateAction, patternMatch, requiredFields, mapping,
                     matchQual, helpText, timestamp, owner, lastChanged, changeDiary, objProps,
                     appBlockName, docVersion, reserved);
}

extern "C" int ZQGetDSOPoolFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                   const char *objectName, char *name, uint32_t *enabled,
                                   uint32_t *defaultPool, uint32_t *threadCount, char *connection,
                                   char **helpText, ZQTimestamp *timestamp, char *owner,
                                   char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                   uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(kXMLGetDSOPoolFromXML, status, stream, objectName, name, enabled, defaultPool,
                     threadCount, connection, helpText, timestamp, owner, lastChanged, changeDiary,
                     objProps, docVersion);
}

extern "C" int ZQGetFieldFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                 const char *objectName, const char *schemaName,
                                 ZQInternalId *fieldId, char *fieldName,
                                 ZQFieldMappingStruct *fieldMap, uint32_t *dataType,
                                 uint32_t *option, uint32_t *createMode,
                                 ZQValueStruct *defaultValue, ZQPermissionList *permissions,
                                 ZQFieldLimitStruct *limit, ZQDisplayInstanceList *displays,
                                 char **helpText, ZQTimestamp *timestamp, char *owner,
                                 char *lastChanged, char **changeDiary, ZQStatusList *status) {
  return ReadingCall(kXMLGetFieldFromXML, status, stream, objectName, schemaName, fieldId,
                     fieldName, fieldMap, dataType, option, createMode, defaultValue, permissions,
                     limit, displays, helpText, timestamp, owner, lastChanged, changeDiary);
}

extern "C" int ZQSetDocHeaderToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, ZQStatusList *status) {
  return WritingCall(kXMLSetDocHeaderToXML, status, doc, uint32_t{1});
}

extern "C" int ZQSetDocFooterToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, ZQStatusList *status) {
  return WritingCall(kXMLSetDocFooterToXML, status, doc, uint32_t{1});
}

extern "C" int ZQSetSchemaToXML(
    ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, const ZQCompoundSchema *compoundSchema, const ZQSchemaLinkList *linkList,
    const ZQPermissionList *groupList, const ZQInternalIdList *subAdminGroups,
    const ZQEntryListFieldList *listFields, const ZQSortList *sortList,
    const ZQIndexList *indexList, const ZQArchiveInfoStruct *archiveInfo, const char *defaultVui,
    const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
    const char *changeDiary, const ZQPropList *objProps, const ZQFieldInfoList *fields,
    const ZQVuiInfoList *vuis, const char *appOwner, uint32_t docVersion, ZQStatusList *status) {
  return WritingCall(kXMLSetSchemaToXML, status, doc, flags, appBlockName, name, compoundSchema,
                     linkList, groupList, subAdminGroups, listFields, sortList, indexList,
                     archiveInfo, defaultVui, helpText, timestamp, owner, lastChanged, changeDiary,
                     objProps, fields, vuis, appOwner, docVersion);
}

extern "C" int ZQSetFilterToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                const char *appBlockName, const char *name, uint32_t order,
                                const ZQWorkflowConnectStruct *schemas, uint32_t opSet,
                                uint32_t enable, const ZQQualifierStruct *query,
                                const ZQFilterActionList *actions,
                                const ZQFilterActionList *elseActions, const char *helpText,
                                ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                                const char *changeDiary, const ZQPropList *objProps,
                                ZQStatusList *status) {
  return WritingCall(kXMLSetFilterToXML, status, doc, flags, appBlockName, name, order, schemas,
                     opSet, enable, query, actions, elseActions, helpText, timestamp, owner,
                     lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetActiveLinkToXML(
    ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, uint32_t order, const ZQWorkflowConnectStruct *schemas,
    const ZQInternalIdList *groups, uint32_t executeMask, ZQInternalId controlField,
    ZQInternalId focusField, uint32_t enable, const ZQQualifierStruct *query,
    const ZQActiveLinkActionList *actions, const ZQActiveLinkActionList *elseActions,
    const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
    const char *changeDiary, const ZQPropList *objProps, uint32_t docVersion,
    ZQStatusList *status) {
  return WritingCall(kXMLSetActiveLinkToXML, status, doc, flags, appBlockName, name, order, schemas,
                     groups, executeMask, controlField, focusField, enable, query, actions,
                     elseActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps,
                     docVersion);
}

extern "C" int ZQSetEscalationToXML(
    ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, int32_t escalationInterval, const ZQWorkflowConnectStruct *schemas,
    uint32_t enable, const ZQQualifierStruct *query, const ZQFilterActionList *actions,
    const ZQFilterActionList *elseActions, const char *helpText, ZQTimestamp timestamp,
    const char *owner, const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
    ZQStatusList *status) {
  return WritingCall(kXMLSetEscalationToXML, status, doc, flags, appBlockName, name,
                     escalationInterval, schemas, enable, query, actions, elseActions, helpText,
                     timestamp, owner, lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetContainerToXML(
    ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, const ZQPermissionList *groups, const ZQInternalIdList *subAdminGroups,
    const ZQContainerOwnerObjList *ownerObjects, const char *label, const char *description,
    uint32_t type, const ZQReferenceList *references, const char *helpText, ZQTimestamp timestamp,
    const char *owner, const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
    ZQStatusList *status) {
  return WritingCall(kXMLSetContainerToXML, status, doc, flags, appBlockName, name, groups,
                     subAdminGroups, ownerObjects, label, description, type, references, helpText,
                     timestamp, owner, lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetMenuToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                              const char *appBlockName, const char *name, uint32_t refreshCode,
                              const ZQCharMenuStruct *menu, const char *helpText,
                              ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                              const char *changeDiary, const ZQPropList *objProps,
                              ZQStatusList *status) {
  return WritingCall(kXMLSetMenuToXML, status, doc, flags, appBlockName, name, refreshCode, menu,
                     helpText, timestamp, owner, lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetVUIToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                             const char *appBlockName, const char *schemaName,
                             const ZQVuiInfoStruct *vui, ZQTimestamp timestamp, uint32_t docVersion,
                             ZQStatusList *status) {
  return WritingCall(kXMLSetVUIToXML, status, doc, flags, appBlockName, schemaName, vui, timestamp,
                     docVersion);
}

extern "C" int ZQSetDSOMappingToXML(
    ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, const char *fromSchema, const char *fromServer, const char *toSchema,
    const char *toServer, uint32_t enabled, uint32_t updateCode, uint32_t transferMode,
    uint32_t mapType, uint32_t rtnMapType, uint32_t defaultMap, uint32_t duplicateAction,
    uint32_t patternMatch, uint32_t requiredFields, const ZQPropList *mapping,
    const ZQQualifierStruct *matchQual, const char *helpText, ZQTimestamp timestamp,
    const char *owner, const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
    uint32_t docVersion, uint32_t reserved, ZQStatusList *status) {
  return WritingCall(kXMLSetDSOMappingToXML, status, doc, flags, appBlockName, name, fromSchema,
                     fromServer, toSchema, toServer, enabled, updateCode, transferMode, mapType,
                     rtnMapType, defaultMap, duplicateAction, patternMatch, requiredFields, mapping,
                     matchQual, helpText, timestamp, owner, lastChanged, changeDiary, objProps,
                     docVersion, reserved);
}

extern "C" int ZQSetDSOPoolToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                 const char *appBlockName, const char *name, uint32_t enabled,
                                 uint32_t defaultPool, uint32_t threadCount, const char *connection,
                                 const char *helpText, ZQTimestamp timestamp, const char *owner,
                                 const char *lastChanged, const char *changeDiary,
                                 const ZQPropList *objProps, ZQStatusList *status) {
  return WritingCall(kXMLSetDSOPoolToXML, status, doc, flags, appBlockName, name, enabled,
                     defaultPool, threadCount, connection, helpText, timestamp, owner, lastChanged,
                     changeDiary, objProps);
}

extern "C" int ZQSetFieldToXML(
    ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *schemaName, ZQInternalId fieldId, const char *fieldName,
    const ZQFieldMappingStruct *fieldMap, uint32_t dataType, uint32_t option, uint32_t createMode,
    const ZQValueStruct *defaultValue, const ZQPermissionList *permissions,
    const ZQFieldLimitStruct *limit, const ZQDisplayInstanceList *displays, const char *helpText,
    const char *owner, const char *changeDiary, uint32_t docVersion, ZQStatusList *status) {
  return WritingCall(kXMLSetFieldToXML, status, doc, flags, appBlockName, schemaName, fieldId,
                     fieldName, fieldMap, dataType, option, createMode, defaultValue, permissions,
                     limit, displays, helpText, owner, changeDiary, docVersion);
}

extern "C" int ZQGetComplexEntryCreateFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                              ZQFieldValueListList *entries, uint32_t *docVersion,
                                              ZQStatusList *status) {
  return WritingCall(kXMLGetComplexEntryCreateFromXML, status, stream, entries, uint32_t{0},
                     docVersion);
}

extern "C" int ZQGetLockBlockFromXML(ZQControlStruct *, ZQXMLParsedStream *stream, char **lockKey,
                                     uint32_t *lockType, ZQStructItemList *objects,
                                     uint32_t *docVersion, ZQStatusList *status) {
  return WritingCall(kXMLGetLockBlockFromXML, status, stream, lockKey, lockType, objects,
                     docVersion);
}

extern "C" int ZQGetSchemaDataFromXML(ZQControlStruct *, ZQXMLParsedStream *stream,
                                      const char *schemaName, ZQInternalIdList *fieldIds,
                                      ZQEntryIdListList *entryIds, ZQFieldValueListList *entries,
                                      uint32_t *docVersion, ZQStatusList *status) {
  return WritingCall(kXMLGetSchemaDataFromXML, status, stream, schemaName, fieldIds, entryIds,
                     entries, docVersion);
}

extern "C" int ZQPushGetEntryToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                   const char *appBlockName, const char *schema,
                                   const ZQEntryIdList *entryId, const ZQInternalIdList *fieldIds,
                                   const ZQFieldValueList *fieldValues,
                                   const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPushGetEntryToXML, status, doc, flags, appBlockName, schema, entryId,
                     fieldIds, fieldValues, callStatus);
}

extern "C" int ZQPullGetEntryFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                     ZQEntryIdList *entryId, ZQInternalIdList *fieldIds,
                                     ZQFieldValueList *fieldValues, ZQStatusList *callStatus,
                                     ZQStatusList *status) {
  return WritingCall(kXMLPullGetEntryFromXML, status, doc, schema, entryId, fieldIds, fieldValues,
                     callStatus);
}

extern "C" int ZQPushCreateEntryToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                      const char *appBlockName, const char *schema,
                                      const ZQFieldValueList *fieldValues, const char *entryId,
                                      const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPushCreateEntryToXML, status, doc, flags, appBlockName, schema,
                     fieldValues, entryId, callStatus);
}

extern "C" int ZQPullCreateEntryFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                        ZQFieldValueList *fieldValues, char *entryId,
                                        ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPullCreateEntryFromXML, status, doc, schema, fieldValues, entryId,
                     callStatus);
}

extern "C" int ZQPushSetEntryToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                   const char *appBlockName, const char *schema,
                                   const ZQEntryIdList *entryId,
                                   const ZQFieldValueList *fieldValues, ZQTimestamp timestamp,
                                   uint32_t option, const ZQStatusList *callStatus,
                                   ZQStatusList *status) {
  return WritingCall(kXMLPushSetEntryToXML, status, doc, flags, appBlockName, schema, entryId,
                     fieldValues, timestamp, option, callStatus);
}

extern "C" int ZQPullSetEntryFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                     ZQEntryIdList *entryId, ZQFieldValueList *fieldValues,
                                     ZQTimestamp *timestamp, uint32_t *option,
                                     ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPullSetEntryFromXML, status, doc, schema, entryId, fieldValues, timestamp,
                     option, callStatus);
}

extern "C" int ZQPushDeleteEntryToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                      const char *appBlockName, const char *schema,
                                      const ZQEntryIdList *entryId, uint32_t option,
                                      const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPushDeleteEntryToXML, status, doc, flags, appBlockName, schema, entryId,
                     option, callStatus);
}

extern "C" int ZQPullDeleteEntryFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                        ZQEntryIdList *entryId, uint32_t *option,
                                        ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPullDeleteEntryFromXML, status, doc, schema, entryId, option, callStatus);
}

extern "C" int ZQPushMergeEntryToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                     const char *appBlockName, const char *schema,
                                     const ZQFieldValueList *fieldValues, uint32_t mergeType,
                                     const char *entryId, const ZQStatusList *callStatus,
                                     ZQStatusList *status) {
  return WritingCall(kXMLPushMergeEntryToXML, status, doc, flags, appBlockName, schema, fieldValues,
                     mergeType, entryId, callStatus);
}

extern "C" int ZQPullMergeEntryFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                       ZQFieldValueList *fieldValues, uint32_t *mergeType,
                                       char *entryId, ZQStatusList *callStatus,
                                       ZQStatusList *status) {
  return WritingCall(kXMLPullMergeEntryFromXML, status, doc, schema, fieldValues, mergeType,
                     entryId, callStatus);
}

extern "C" int ZQPushGetEntryBlobToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                       const char *appBlockName, const char *schema,
                                       const ZQEntryIdList *entryId, ZQInternalId fieldId,
                                       const ZQLocStruct *loc, const ZQStatusList *callStatus,
                                       ZQStatusList *status) {
  return WritingCall(kXMLPushGetEntryBlobToXML, status, doc, flags, appBlockName, schema, entryId,
                     fieldId, loc, callStatus);
}

extern "C" int ZQPullGetEntryBlobFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                         ZQEntryIdList *entryId, ZQInternalId *fieldId,
                                         ZQLocStruct *loc, ZQStatusList *callStatus,
                                         ZQStatusList *status) {
  return WritingCall(kXMLPullGetEntryBlobFromXML, status, doc, schema, entryId, fieldId, loc,
                     callStatus);
}

extern "C" int ZQPushGetListEntryWithFieldsToXML(
    ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *schema, const ZQQualifierStruct *qualifier, const ZQEntryListFieldList *fields,
    const ZQSortList *sortList, uint32_t firstRetrieve, uint32_t maxRetrieve,
    const ZQEntryListFieldValueList *entries, uint32_t numMatches, const ZQStatusList *callStatus,
    ZQStatusList *status) {
  return WritingCall(kXMLPushGetListEntryWithFieldsToXML, status, doc, flags, appBlockName, schema,
                     qualifier, fields, sortList, firstRetrieve, maxRetrieve, entries, numMatches,
                     callStatus);
}

extern "C" int ZQPullGetListEntryWithFieldsFromXML(
    ZQControlStruct *, ZQXMLInputDoc *doc, char *schema, ZQQualifierStruct *qualifier,
    ZQEntryListFieldList *fields, ZQSortList *sortList, uint32_t *firstRetrieve,
    uint32_t *maxRetrieve, ZQEntryListFieldValueList *entries, uint32_t *numMatches,
    ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPullGetListEntryWithFieldsFromXML, status, doc, schema, qualifier, fields,
                     sortList, firstRetrieve, maxRetrieve, entries, numMatches, callStatus);
}

extern "C" int ZQPushGetMultipleEntriesToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                             const char *appBlockName, const char *schema,
                                             const ZQEntryIdListList *entryIds,
                                             const ZQInternalIdList *fieldIds,
                                             const ZQBooleanList *existList,
                                             const ZQFieldValueListList *entries,
                                             const ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPushGetMultipleEntriesToXML, status, doc, flags, appBlockName, schema,
                     entryIds, fieldIds, existList, entries, callStatus);
}

extern "C" int ZQPullGetMultipleEntriesFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                               ZQEntryIdListList *entryIds,
                                               ZQInternalIdList *fieldIds,
                                               ZQFieldValueListList *entries,
                                               ZQStatusList *callStatus, ZQStatusList *status) {
  return WritingCall(kXMLPullGetMultipleEntriesFromXML, status, doc, schema, entryIds, fieldIds,
                     entries, callStatus);
}

extern "C" int ZQPushGetListEntryToXML(ZQControlStruct *, ZQXMLOutputDoc *doc, uint32_t flags,
                                       const char *appBlockName, const char *schema,
                                       const ZQQualifierStruct *qualifier,
                                       const ZQEntryListFieldList *fields,
                                       const ZQSortList *sortList, uint32_t firstRetrieve,
                                       uint32_t maxRetrieve, const ZQEntryListList *entries,
                                       uint32_t numMatches, const ZQStatusList *callStatus,
                                       ZQStatusList *status) {
  return WritingCall(kXMLPushGetListEntryToXML, status, doc, flags, appBlockName, schema, qualifier,
                     fields, sortList, firstRetrieve, maxRetrieve, entries, numMatches, callStatus);
}

extern "C" int ZQPullGetListEntryFromXML(ZQControlStruct *, ZQXMLInputDoc *doc, char *schema,
                                         ZQQualifierStruct *qualifier, ZQEntryListFieldList *fields,
                                         ZQSortList *sortList, uint32_t *firstRetrieve,
                                         uint32_t *maxRetrieve, ZQEntryListList *entries,
                                         uint32_t *numMatches, ZQStatusList *callStatus,
                                         ZQStatusList *status) {
  return WritingCall(kXMLPullGetListEntryFromXML, status, doc, schema, qualifier, fields, sortList,
                     firstRetrieve, maxRetrieve, entries, numMatches, callStatus);
}

extern "C" void FreeZQXMLParsedStream(ZQXMLParsedStream *stream, ZQBoolean freeStruct) {
  FreeCall(kXMLFreeZQXMLParsedStreamInternal, stream, freeStruct);
}

extern "C" void FreeZQXMLParserHandle(ZQXMLParserHandle *parser, ZQBoolean freeStruct) {
  FreeCall(kXMLFreeZQXMLParserHandleInternal, parser, freeStruct);
}

extern "C" void FreeZQXMLInputDoc(ZQXMLInputDoc *doc, ZQBoolean freeStruct) {
  FreeCall(kXMLFreeZQXMLInputDocInternal, doc, freeStruct);
}

extern "C" void FreeZQXMLOutputDoc(ZQXMLOutputDoc *doc, ZQBoolean freeStruct) {
  FreeCall(kXMLFreeZQXMLOutputDocInternal, doc, freeStruct);
}
