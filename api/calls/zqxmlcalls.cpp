// The XML calls of documents and definitions: the parser calls, the reading
// and writing calls of forms, fields, views, menus, workflow objects,
// containers and data-source mappings and pools, and the Free calls (see
// zqxmlcall.h for their forms and recording). The entry calls' documents
// are in zqxmldocs.cpp.
#include "zqxmlcall.h"
#include "../support/zqcmdlog.h"
#include "../support/zqrecxml.h"
#include "../support/zqresprint.h"

using xmlcall::ParserCall;
using xmlcall::ReadingCall;
using xmlcall::WritingCall;

namespace {

template <typename T>
void FreeCall(XMLLibraryFunction function, T *object, ZQBoolean freeStruct) {
  if (BindXMLLibrary() != 0) return;
  reinterpret_cast<void (*)(T *, ZQBoolean)>(XMLLibraryEntry(function))(object, freeStruct);
}

// Prints an output text when the caller asked for it.
void PrintGiven(const char *label, const char *text) {
  if (text) PrintText(label, text);
}

}  // namespace

extern "C" int ZQGetListXMLObjects(ZQControlStruct *control, ZQXMLInputDoc *doc,
                                   ZQStructItemList *objects, ZQNameList *appBlockNames,
                                   char *docName, uint32_t *docVersion, ZQStatusList *status) {
  return ParserCall(
      kXMLGetListXMLObjects, control, [&] { RecordXMLInputCall(RecordedCall::kXMLGetListObjects, doc); },
      [&] {
        PrintXMLObjectList(objects);
        if (appBlockNames) PrintZQNameList("Application Block List:", "   ", appBlockNames);
        PrintGiven("Document Name:", docName);
        PrintOptionalInteger("Document Version:", docVersion);
      },
      status, doc, objects, appBlockNames, docName, docVersion);
}

extern "C" int ZQParseXMLDocument(ZQControlStruct *control, ZQXMLInputDoc *doc,
                                  ZQStructItemList *wanted, const char *appBlockName,
                                  ZQXMLParsedStream *stream, ZQStructItemList *parsedObjects,
                                  ZQStatusList *status) {
  return ParserCall(
      kXMLParseXMLDocument, control,
      [&] {
        RecordXMLInputCall(RecordedCall::kXMLParseDocument, doc);
        RecordOptional(wanted, RecordZQStructItemList);
        RecordOptionalText(appBlockName);
      },
      [&] { PrintXMLObjectList(parsedObjects); }, status, doc, wanted, appBlockName, stream, parsedObjects);
}

extern "C" int ZQGetSchemaFromXML(
    ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName, char *name,
    ZQCompoundSchema *compoundSchema, ZQSchemaLinkList *linkList, ZQPermissionList *groupList,
    ZQInternalIdList *subAdminGroups, ZQEntryListFieldList *listFields, ZQSortList *sortList,
    ZQIndexList *indexList, ZQArchiveInfoStruct *archiveInfo, char *defaultVui, char **helpText,
    ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
    ZQPropList *objProps, ZQFieldInfoList *fields, ZQVuiInfoList *vuis, char *appOwner,
    char *appBlockName, uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(
      kXMLGetSchemaFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetSchema, objectName, stream); },
      [&] {
        PrintGetSchemaOutputs("", compoundSchema, groupList, subAdminGroups, listFields, sortList, indexList,
                              archiveInfo, defaultVui, helpText, timestamp, owner, lastChanged, changeDiary,
                              objProps);
        if (fields) PrintToResultLog("Field List: %u items\n", fields->numItems);
        if (vuis) PrintToResultLog("VUI List: %u items\n", vuis->numItems);
      },
      status, stream, objectName, name, compoundSchema, linkList, groupList, subAdminGroups, listFields, sortList,
      indexList, archiveInfo, defaultVui, helpText, timestamp, owner, lastChanged, changeDiary, objProps, fields,
      vuis, appOwner, appBlockName, docVersion);
}

extern "C" int ZQGetFilterFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                  const char *objectName, char *name, uint32_t *order,
                                  ZQWorkflowConnectStruct *schemas, uint32_t *opSet,
                                  uint32_t *enable, ZQQualifierStruct *query,
                                  ZQFilterActionList *actions, ZQFilterActionList *elseActions,
                                  char **helpText, ZQTimestamp *timestamp, char *owner,
                                  char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                  uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(
      kXMLGetFilterFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetFilter, objectName, stream); },
      [&] {
        PrintGetFilterOutputs(order, schemas, opSet, enable, query, actions, elseActions, helpText, timestamp,
                              owner, lastChanged, changeDiary, objProps);
      },
      status, stream, objectName, name, order, schemas, opSet, enable, query, actions, elseActions, helpText,
      timestamp, owner, lastChanged, changeDiary, objProps, docVersion);
}

extern "C" int ZQGetActiveLinkFromXML(
    ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName, char *name,
    uint32_t *order, ZQWorkflowConnectStruct *schemas, ZQInternalIdList *groups,
    uint32_t *executeMask, ZQInternalId *controlField, ZQInternalId *focusField, uint32_t *enable,
    ZQQualifierStruct *query, ZQActiveLinkActionList *actions, ZQActiveLinkActionList *elseActions,
    char **helpText, ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
    ZQPropList *objProps, char *appBlockName, uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(
      kXMLGetActiveLinkFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetActiveLink, objectName, stream); },
      [&] {
        PrintGetActiveLinkOutputs("", order, schemas, groups, executeMask, controlField, focusField, enable, query,
                                  actions, elseActions, helpText, timestamp, owner, lastChanged, changeDiary,
                                  objProps);
      },
      status, stream, objectName, name, order, schemas, groups, executeMask, controlField, focusField, enable,
      query, actions, elseActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps, appBlockName,
      docVersion);
}

extern "C" int ZQGetEscalationFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                      const char *objectName, char *name,
                                      int32_t *escalationInterval, ZQWorkflowConnectStruct *schemas,
                                      uint32_t *enable, ZQQualifierStruct *query,
                                      ZQFilterActionList *actions, ZQFilterActionList *elseActions,
                                      char **helpText, ZQTimestamp *timestamp, char *owner,
                                      char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                      uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(
      kXMLGetEscalationFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetEscalation, objectName, stream); },
      [&] {
        // A document gives the interval alone: printed as an interval time.
        ZQEscalationTimeStruct time{ZQESCALATION_TYPE_INTERVAL, {}};
        if (escalationInterval) time.u.interval = *escalationInterval;
        PrintGetEscalationOutputs(escalationInterval ? &time : nullptr, schemas, enable, query, actions,
                                  elseActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      status, stream, objectName, name, escalationInterval, schemas, enable, query, actions, elseActions,
      helpText, timestamp, owner, lastChanged, changeDiary, objProps, docVersion);
}

extern "C" int ZQGetContainerFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                     const char *objectName, char *name, ZQPermissionList *groups,
                                     ZQInternalIdList *subAdminGroups,
                                     ZQContainerOwnerObjList *ownerObjects, char **label,
                                     char **description, uint32_t *type,
                                     ZQReferenceList *references, char **helpText,
                                     ZQTimestamp *timestamp, char *owner, char *lastChanged,
                                     char **changeDiary, ZQPropList *objProps, uint32_t *docVersion,
                                     ZQStatusList *status) {
  return ReadingCall(
      kXMLGetContainerFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetContainer, objectName, stream); },
      [&] {
        PrintGetContainerOutputs(groups, subAdminGroups, ownerObjects, label, description, type, references,
                                 helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      status, stream, objectName, name, groups, subAdminGroups, ownerObjects, label, description, type,
      references, helpText, timestamp, owner, lastChanged, changeDiary, objProps, docVersion);
}

extern "C" int ZQGetMenuFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                const char *objectName, char *name, uint32_t *refreshCode,
                                ZQCharMenuStruct *menu, char **helpText, ZQTimestamp *timestamp,
                                char *owner, char *lastChanged, char **changeDiary,
                                ZQPropList *objProps, uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(
      kXMLGetMenuFromXML, control, [&] { RecordXMLReadingCall(RecordedCall::kXMLGetMenu, objectName, stream); },
      [&] {
        PrintGetCharMenuOutputs(refreshCode, menu, helpText, timestamp, owner, lastChanged, changeDiary,
                                objProps);
      },
      status, stream, objectName, name, refreshCode, menu, helpText, timestamp, owner, lastChanged, changeDiary,
      objProps, docVersion);
}

extern "C" int ZQGetVUIFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                               const char *objectName, const char *schemaName, ZQVuiInfoStruct *vui,
                               ZQTimestamp *timestamp, char *appBlockName, uint32_t *docVersion,
                               ZQStatusList *status) {
  return ReadingCall(
      kXMLGetVUIFromXML, control,
      [&] {
        RecordXMLReadingCall(RecordedCall::kXMLGetVUI, objectName, stream);
        RecordOptionalText(schemaName);
      },
      [&] {
        if (vui)
          PrintGetVUIOutputs(vui->vuiName, vui->locale, &vui->vuiType, &vui->dProperties, &vui->helpText,
                             timestamp, vui->owner, vui->lastChanged, &vui->changeDiary);
      },
      status, stream, objectName, schemaName, vui, timestamp, appBlockName, docVersion);
}

extern "C" int ZQGetDSOMappingFromXML(
    ZQControlStruct *control, ZQXMLParsedStream *stream, const char *objectName, char *name,
    char *fromSchema, char *fromServer, char *toSchema, char *toServer, uint32_t *enabled,
    uint32_t *updateCode, uint32_t *transferMode, uint32_t *mapType, uint32_t *rtnMapType,
    uint32_t *defaultMap, uint32_t *duplicateAction, uint32_t *patternMatch,
    uint32_t *requiredFields, ZQPropList *mapping, ZQQualifierStruct *matchQual, char **helpText,
    ZQTimestamp *timestamp, char *owner, char *lastChanged, char **changeDiary,
    ZQPropList *objProps, char *appBlockName, uint32_t *docVersion, uint32_t *reserved,
    ZQStatusList *status) {
  return ReadingCall(
      kXMLGetDSOMappingFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetDSOMapping, objectName, stream); },
      [&] {
        PrintGiven("From Schema:", fromSchema);
        PrintGiven("From Server:", fromServer);
        PrintGiven("To Schema:", toSchema);
        PrintGiven("To Server:", toServer);
        PrintOptionalInteger("Enabled:", enabled);
        PrintOptionalInteger("Update Code:", updateCode);
        PrintOptionalInteger("Transfer Mode:", transferMode);
        PrintOptionalInteger("Map Type:", mapType);
        PrintOptionalInteger("Return Map Type:", rtnMapType);
        PrintOptionalInteger("Default Map:", defaultMap);
        PrintOptionalInteger("Duplicate Action:", duplicateAction);
        PrintOptionalInteger("Pattern Match:", patternMatch);
        PrintOptionalInteger("Required Fields:", requiredFields);
        if (mapping) PrintZQPropList("Mapping ", mapping);
        if (matchQual) PrintZQQualifierStruct("", matchQual);
        PrintObjectTail("", helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      status, stream, objectName, name, fromSchema, fromServer, toSchema, toServer, enabled, updateCode,
      transferMode, mapType, rtnMapType, defaultMap, duplicateAction, patternMatch, requiredFields, mapping,
      matchQual, helpText, timestamp, owner, lastChanged, changeDiary, objProps, appBlockName, docVersion,
      reserved);
}

extern "C" int ZQGetDSOPoolFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                   const char *objectName, char *name, uint32_t *enabled,
                                   uint32_t *defaultPool, uint32_t *threadCount, char *connection,
                                   char **helpText, ZQTimestamp *timestamp, char *owner,
                                   char *lastChanged, char **changeDiary, ZQPropList *objProps,
                                   uint32_t *docVersion, ZQStatusList *status) {
  return ReadingCall(
      kXMLGetDSOPoolFromXML, control,
      [&] { RecordXMLReadingCall(RecordedCall::kXMLGetDSOPool, objectName, stream); },
      [&] {
        PrintOptionalInteger("Enabled:", enabled);
        PrintOptionalInteger("Default Pool:", defaultPool);
        PrintOptionalInteger("Thread Count:", threadCount);
        // A connection may carry a password: never shown.
        if (connection) PrintText("Connection:", kMaskedText);
        PrintObjectTail("", helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      status, stream, objectName, name, enabled, defaultPool, threadCount, connection, helpText, timestamp, owner,
      lastChanged, changeDiary, objProps, docVersion);
}

extern "C" int ZQGetFieldFromXML(ZQControlStruct *control, ZQXMLParsedStream *stream,
                                 const char *objectName, const char *schemaName,
                                 ZQInternalId *fieldId, char *fieldName,
                                 ZQFieldMappingStruct *fieldMap, uint32_t *dataType,
                                 uint32_t *option, uint32_t *createMode,
                                 ZQValueStruct *defaultValue, ZQPermissionList *permissions,
                                 ZQFieldLimitStruct *limit, ZQDisplayInstanceList *displays,
                                 char **helpText, ZQTimestamp *timestamp, char *owner,
                                 char *lastChanged, char **changeDiary, ZQStatusList *status) {
  return ReadingCall(
      kXMLGetFieldFromXML, control,
      [&] {
        RecordXMLReadingCall(RecordedCall::kXMLGetField, objectName, stream);
        RecordOptionalText(schemaName);
      },
      [&] {
        PrintOptionalInteger("Field Id:", fieldId);
        PrintGetFieldOutputs("", fieldName, fieldMap, dataType, option, createMode, defaultValue, permissions,
                             limit, displays, helpText, timestamp, owner, lastChanged, changeDiary);
      },
      status, stream, objectName, schemaName, fieldId, fieldName, fieldMap, dataType, option, createMode,
      defaultValue, permissions, limit, displays, helpText, timestamp, owner, lastChanged, changeDiary);
}

extern "C" int ZQSetDocHeaderToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, ZQStatusList *status) {
  return WritingCall(
      kXMLSetDocHeaderToXML, control,
      [&] { RecordXMLWritingCall(RecordedCall::kXMLSetDocHeader, "", doc, 1, nullptr); }, nullptr, status, doc,
      uint32_t{1});
}

extern "C" int ZQSetDocFooterToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, ZQStatusList *status) {
  return WritingCall(
      kXMLSetDocFooterToXML, control,
      [&] { RecordXMLWritingCall(RecordedCall::kXMLSetDocFooter, "", doc, 1, nullptr); }, nullptr, status, doc,
      uint32_t{1});
}

extern "C" int ZQSetSchemaToXML(
    ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, const ZQCompoundSchema *compoundSchema, const ZQSchemaLinkList *linkList,
    const ZQPermissionList *groupList, const ZQInternalIdList *subAdminGroups,
    const ZQEntryListFieldList *listFields, const ZQSortList *sortList,
    const ZQIndexList *indexList, const ZQArchiveInfoStruct *archiveInfo, const char *defaultVui,
    const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
    const char *changeDiary, const ZQPropList *objProps, const ZQFieldInfoList *fields,
    const ZQVuiInfoList *vuis, const char *appOwner, uint32_t docVersion, ZQStatusList *status) {
  return WritingCall(
      kXMLSetSchemaToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetSchema, name, doc, flags, appBlockName);
        RecordOptional(compoundSchema, RecordZQCompoundSchema);
        RecordNumber(linkList ? linkList->numItems : 0);
        RecordOptional(groupList, RecordZQPermissionList);
        RecordOptional(subAdminGroups, RecordZQInternalIdList);
        RecordOptional(listFields, RecordZQEntryListFieldList);
        RecordOptional(sortList, RecordZQSortList);
        RecordOptional(indexList, RecordZQIndexList);
        RecordOptional(archiveInfo, RecordZQArchiveInfoStruct);
        RecordOptionalText(defaultVui);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
        RecordNumber(fields ? fields->numItems : 0);
        RecordNumber(vuis ? vuis->numItems : 0);
        RecordOptionalText(appOwner);
      },
      nullptr, status, doc, flags, appBlockName, name, compoundSchema, linkList, groupList, subAdminGroups,
      listFields, sortList, indexList, archiveInfo, defaultVui, helpText, timestamp, owner, lastChanged,
      changeDiary, objProps, fields, vuis, appOwner, docVersion);
}

extern "C" int ZQSetFilterToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                const char *appBlockName, const char *name, uint32_t order,
                                const ZQWorkflowConnectStruct *schemas, uint32_t opSet,
                                uint32_t enable, const ZQQualifierStruct *query,
                                const ZQFilterActionList *actions,
                                const ZQFilterActionList *elseActions, const char *helpText,
                                ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                                const char *changeDiary, const ZQPropList *objProps,
                                ZQStatusList *status) {
  return WritingCall(
      kXMLSetFilterToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetFilter, name, doc, flags, appBlockName);
        RecordNumber(order);
        RecordZQWorkflowConnectStruct(schemas);
        RecordNumber(opSet);
        RecordNumber(enable);
        RecordOptional(query, RecordZQQualifierStruct);
        RecordOptional(actions, RecordZQFilterActionList);
        RecordOptional(elseActions, RecordZQFilterActionList);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      nullptr, status, doc, flags, appBlockName, name, order, schemas, opSet, enable, query, actions, elseActions,
      helpText, timestamp, owner, lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetActiveLinkToXML(
    ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, uint32_t order, const ZQWorkflowConnectStruct *schemas,
    const ZQInternalIdList *groups, uint32_t executeMask, ZQInternalId controlField,
    ZQInternalId focusField, uint32_t enable, const ZQQualifierStruct *query,
    const ZQActiveLinkActionList *actions, const ZQActiveLinkActionList *elseActions,
    const char *helpText, ZQTimestamp timestamp, const char *owner, const char *lastChanged,
    const char *changeDiary, const ZQPropList *objProps, uint32_t docVersion,
    ZQStatusList *status) {
  return WritingCall(
      kXMLSetActiveLinkToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetActiveLink, name, doc, flags, appBlockName);
        RecordNumber(order);
        RecordZQWorkflowConnectStruct(schemas);
        RecordOptional(groups, RecordZQInternalIdList);
        PrintToCommandLog("%u\n%u\n%u\n%u\n", executeMask, controlField, focusField, enable);
        RecordOptional(query, RecordZQQualifierStruct);
        RecordOptional(actions, RecordZQActiveLinkActionList);
        RecordOptional(elseActions, RecordZQActiveLinkActionList);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      nullptr, status, doc, flags, appBlockName, name, order, schemas, groups, executeMask, controlField,
      focusField, enable, query, actions, elseActions, helpText, timestamp, owner, lastChanged, changeDiary,
      objProps, docVersion);
}

extern "C" int ZQSetEscalationToXML(
    ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, int32_t escalationInterval, const ZQWorkflowConnectStruct *schemas,
    uint32_t enable, const ZQQualifierStruct *query, const ZQFilterActionList *actions,
    const ZQFilterActionList *elseActions, const char *helpText, ZQTimestamp timestamp,
    const char *owner, const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
    ZQStatusList *status) {
  return WritingCall(
      kXMLSetEscalationToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetEscalation, name, doc, flags, appBlockName);
        RecordSigned(escalationInterval);
        RecordZQWorkflowConnectStruct(schemas);
        RecordNumber(enable);
        RecordOptional(query, RecordZQQualifierStruct);
        RecordOptional(actions, RecordZQFilterActionList);
        RecordOptional(elseActions, RecordZQFilterActionList);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      nullptr, status, doc, flags, appBlockName, name, escalationInterval, schemas, enable, query, actions,
      elseActions, helpText, timestamp, owner, lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetContainerToXML(
    ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, const ZQPermissionList *groups, const ZQInternalIdList *subAdminGroups,
    const ZQContainerOwnerObjList *ownerObjects, const char *label, const char *description,
    uint32_t type, const ZQReferenceList *references, const char *helpText, ZQTimestamp timestamp,
    const char *owner, const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
    ZQStatusList *status) {
  return WritingCall(
      kXMLSetContainerToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetContainer, name, doc, flags, appBlockName);
        RecordOptional(groups, RecordZQPermissionList);
        RecordOptional(subAdminGroups, RecordZQInternalIdList);
        RecordOptional(ownerObjects, RecordZQContainerOwnerObjList);
        RecordOptionalLongText(label);
        RecordOptionalLongText(description);
        RecordNumber(type);
        RecordOptional(references, RecordZQReferenceList);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      nullptr, status, doc, flags, appBlockName, name, groups, subAdminGroups, ownerObjects, label, description,
      type, references, helpText, timestamp, owner, lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetMenuToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                              const char *appBlockName, const char *name, uint32_t refreshCode,
                              const ZQCharMenuStruct *menu, const char *helpText,
                              ZQTimestamp timestamp, const char *owner, const char *lastChanged,
                              const char *changeDiary, const ZQPropList *objProps,
                              ZQStatusList *status) {
  return WritingCall(
      kXMLSetMenuToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetMenu, name, doc, flags, appBlockName);
        RecordNumber(refreshCode);
        RecordOptional(menu, RecordZQCharMenuStruct);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      nullptr, status, doc, flags, appBlockName, name, refreshCode, menu, helpText, timestamp, owner, lastChanged,
      changeDiary, objProps);
}

extern "C" int ZQSetVUIToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                             const char *appBlockName, const char *schemaName,
                             const ZQVuiInfoStruct *vui, ZQTimestamp timestamp, uint32_t docVersion,
                             ZQStatusList *status) {
  return WritingCall(
      kXMLSetVUIToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetVUI, schemaName, doc, flags, appBlockName);
        RecordOptional(vui, [](const ZQVuiInfoStruct *v) {
          RecordNumber(v->vuiId);
          RecordText(v->vuiName);
          RecordText(v->locale);
          RecordNumber(v->vuiType);
          RecordZQPropList(&v->dProperties);
        });
        RecordSigned(timestamp);
      },
      nullptr, status, doc, flags, appBlockName, schemaName, vui, timestamp, docVersion);
}

extern "C" int ZQSetDSOMappingToXML(
    ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *name, const char *fromSchema, const char *fromServer, const char *toSchema,
    const char *toServer, uint32_t enabled, uint32_t updateCode, uint32_t transferMode,
    uint32_t mapType, uint32_t rtnMapType, uint32_t defaultMap, uint32_t duplicateAction,
    uint32_t patternMatch, uint32_t requiredFields, const ZQPropList *mapping,
    const ZQQualifierStruct *matchQual, const char *helpText, ZQTimestamp timestamp,
    const char *owner, const char *lastChanged, const char *changeDiary, const ZQPropList *objProps,
    uint32_t docVersion, uint32_t reserved, ZQStatusList *status) {
  return WritingCall(
      kXMLSetDSOMappingToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetDSOMapping, name, doc, flags, appBlockName);
        for (const char *text : {fromSchema, fromServer, toSchema, toServer}) RecordOptionalText(text);
        for (uint32_t code : {enabled, updateCode, transferMode, mapType, rtnMapType, defaultMap, duplicateAction,
                              patternMatch, requiredFields})
          RecordNumber(code);
        RecordOptional(mapping, RecordZQPropList);
        RecordOptional(matchQual, RecordZQQualifierStruct);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      nullptr, status, doc, flags, appBlockName, name, fromSchema, fromServer, toSchema, toServer, enabled,
      updateCode, transferMode, mapType, rtnMapType, defaultMap, duplicateAction, patternMatch, requiredFields,
      mapping, matchQual, helpText, timestamp, owner, lastChanged, changeDiary, objProps, docVersion, reserved);
}

extern "C" int ZQSetDSOPoolToXML(ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags,
                                 const char *appBlockName, const char *name, uint32_t enabled,
                                 uint32_t defaultPool, uint32_t threadCount, const char *connection,
                                 const char *helpText, ZQTimestamp timestamp, const char *owner,
                                 const char *lastChanged, const char *changeDiary,
                                 const ZQPropList *objProps, ZQStatusList *status) {
  return WritingCall(
      kXMLSetDSOPoolToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetDSOPool, name, doc, flags, appBlockName);
        PrintToCommandLog("%u\n%u\n%u\n", enabled, defaultPool, threadCount);
        RecordXMLSecret(connection);
        RecordXMLObjectTail(helpText, timestamp, owner, lastChanged, changeDiary, objProps);
      },
      nullptr, status, doc, flags, appBlockName, name, enabled, defaultPool, threadCount, connection, helpText,
      timestamp, owner, lastChanged, changeDiary, objProps);
}

extern "C" int ZQSetFieldToXML(
    ZQControlStruct *control, ZQXMLOutputDoc *doc, uint32_t flags, const char *appBlockName,
    const char *schemaName, ZQInternalId fieldId, const char *fieldName,
    const ZQFieldMappingStruct *fieldMap, uint32_t dataType, uint32_t option, uint32_t createMode,
    const ZQValueStruct *defaultValue, const ZQPermissionList *permissions,
    const ZQFieldLimitStruct *limit, const ZQDisplayInstanceList *displays, const char *helpText,
    const char *owner, const char *changeDiary, uint32_t docVersion, ZQStatusList *status) {
  return WritingCall(
      kXMLSetFieldToXML, control,
      [&] {
        RecordXMLWritingCall(RecordedCall::kXMLSetField, schemaName, doc, flags, appBlockName);
        RecordNumber(fieldId);
        RecordOptionalText(fieldName);
        RecordOptional(fieldMap, RecordFieldMapping);
        PrintToCommandLog("%u\n%u\n%u\n", dataType, option, createMode);
        RecordOptional(defaultValue, RecordZQValueStruct);
        RecordOptional(permissions, RecordZQPermissionList);
        RecordOptional(limit, RecordZQFieldLimitStruct);
        RecordOptional(displays, RecordZQDisplayInstanceList);
        RecordOptionalLongText(helpText);
        RecordOptionalText(owner);
        RecordOptionalLongText(changeDiary);
      },
      nullptr, status, doc, flags, appBlockName, schemaName, fieldId, fieldName, fieldMap, dataType, option,
      createMode, defaultValue, permissions, limit, displays, helpText, owner, changeDiary, docVersion);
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
