// The table of recorded calls and their recorders: each writes the call's
// header (with its data or number line) and its argument lines.
#include "zqrecorders.h"

#include <stdio.h>

#include <iterator>

#include "zqcmdlog.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace {

const RecordedCallRow kRecordedCalls[] = {
    {RecordedCall::kGetEntry, "ZQGetEntry", "ge"},
    {RecordedCall::kGetEntryBlob, "ZQGetEntryBLOB", "geb"},
    {RecordedCall::kGetMultipleEntries, "ZQGetMultipleEntries", "gme"},
    {RecordedCall::kSetEntry, "ZQSetEntry", "se"},
    {RecordedCall::kCreateEntry, "ZQCreateEntry", "ce"},
    {RecordedCall::kDeleteEntry, "ZQDeleteEntry", "de"},
    {RecordedCall::kMergeEntry, "ZQMergeEntry", "me"},
    {RecordedCall::kGetListEntry, "ZQGetListEntry", "gle"},
    {RecordedCall::kGetListEntryWithFields, "ZQGetListEntryWithFields", "glewf"},
    {RecordedCall::kGetListEntryBlocks, "ZQGetListEntryBlocks", "glewf"},
    {RecordedCall::kGetEntryStatistics, "ZQGetEntryStatistics", "stat"},
    {RecordedCall::kGetSchema, "ZQGetSchema", "gs"},
    {RecordedCall::kSetSchema, "ZQSetSchema", "ss"},
    {RecordedCall::kCreateSchema, "ZQCreateSchema", "cs"},
    {RecordedCall::kDeleteSchema, "ZQDeleteSchema", "ds"},
    {RecordedCall::kGetListSchema, "ZQGetListSchema", "gls"},
    {RecordedCall::kGetMultipleSchemas, "ZQGetMultipleSchemas", "gms"},
    {RecordedCall::kGetField, "ZQGetField", "gsf"},
    {RecordedCall::kSetField, "ZQSetField", "ssf"},
    {RecordedCall::kCreateField, "ZQCreateField", "csf"},
    {RecordedCall::kDeleteField, "ZQDeleteField", "dsf"},
    {RecordedCall::kGetListField, "ZQGetListField", "glsf"},
    {RecordedCall::kDeleteMultipleFields, "ZQDeleteMultipleFields", "dmsf"},
    {RecordedCall::kGetMultipleFields, "ZQGetMultipleFields", "gmsf"},
    {RecordedCall::kInitialization, "ZQInitialization", "init"},
    {RecordedCall::kTermination, "ZQTermination", "term"},
    {RecordedCall::kGetServerInfo, "ZQGetServerInfo", "gsi"},
    {RecordedCall::kSignal, "ZQSignal", "sig"},
    {RecordedCall::kCloseNetworkConnections, "ZQCloseNetworkConnections", "cnc"},
    {RecordedCall::kValidateFormCache, "ZQValidateFormCache", "vfc"},
    {RecordedCall::kDecodeQualifier, "ZQDecodeZQQualifierStruct", "dcqal"},
    {RecordedCall::kEncodeQualifier, "ZQEncodeZQQualifierStruct", "ecqal"},
    {RecordedCall::kDecodeAssign, "ZQDecodeZQAssignStruct", "dcasn"},
    {RecordedCall::kEncodeAssign, "ZQEncodeZQAssignStruct", "ecasn"},
    {RecordedCall::kGetSessionConfiguration, "ZQGetSessionConfiguration", "gsc"},
    {RecordedCall::kSetSessionConfiguration, "ZQSetSessionConfiguration", "ssc"},
    {RecordedCall::kEncodeDiary, "ZQEncodeDiary", "ecdia"},
    {RecordedCall::kEncodeStatusHistory, "ZQEncodeStatusHistory", "echst"},
    {RecordedCall::kDecodeDiary, "ZQDecodeDiary", nullptr},
    {RecordedCall::kDecodeStatusHistory, "ZQDecodeStatusHistory", nullptr},
    {RecordedCall::kBeginBulkEntryTransaction, "ZQBeginBulkEntryTransaction", "bbet"},
    {RecordedCall::kEndBulkEntryTransaction, "ZQEndBulkEntryTransaction", "ebet"},
    {RecordedCall::kGetCharMenu, "ZQGetCharMenu", "gc"},
    {RecordedCall::kSetCharMenu, "ZQSetCharMenu", "sc"},
    {RecordedCall::kCreateCharMenu, "ZQCreateCharMenu", "cc"},
    {RecordedCall::kDeleteCharMenu, "ZQDeleteCharMenu", "dc"},
    {RecordedCall::kGetListCharMenu, "ZQGetListCharMenu", "glc"},
    {RecordedCall::kGetMultipleCharMenus, "ZQGetMultipleCharMenus", "gmc"},
    {RecordedCall::kExpandCharMenu, "ZQExpandCharMenu", "ec"},
    {RecordedCall::kGetVUI, "ZQGetVUI", "gv"},
    {RecordedCall::kSetVUI, "ZQSetVUI", "sv"},
    {RecordedCall::kCreateVUI, "ZQCreateVUI", "cv"},
    {RecordedCall::kDeleteVUI, "ZQDeleteVUI", "dv"},
    {RecordedCall::kGetListVUI, "ZQGetListVUI", "glsv"},
    {RecordedCall::kGetMultipleVUIs, "ZQGetMultipleVUIs", "gmv"},
    {RecordedCall::kGetFilter, "ZQGetFilter", "gf"},
    {RecordedCall::kSetFilter, "ZQSetFilter", "sf"},
    {RecordedCall::kCreateFilter, "ZQCreateFilter", "cf"},
    {RecordedCall::kDeleteFilter, "ZQDeleteFilter", "df"},
    {RecordedCall::kGetListFilter, "ZQGetListFilter", "glf"},
    {RecordedCall::kGetMultipleFilters, "ZQGetMultipleFilters", "gmf"},
    {RecordedCall::kGetEscalation, "ZQGetEscalation", "ges"},
    {RecordedCall::kSetEscalation, "ZQSetEscalation", "ses"},
    {RecordedCall::kCreateEscalation, "ZQCreateEscalation", "ces"},
    {RecordedCall::kDeleteEscalation, "ZQDeleteEscalation", "des"},
    {RecordedCall::kGetListEscalation, "ZQGetListEscalation", "gles"},
    {RecordedCall::kGetMultipleEscalations, "ZQGetMultipleEscalations", "gmes"},
    {RecordedCall::kGetActiveLink, "ZQGetActiveLink", "gal"},
    {RecordedCall::kSetActiveLink, "ZQSetActiveLink", "sal"},
    {RecordedCall::kCreateActiveLink, "ZQCreateActiveLink", "cal"},
    {RecordedCall::kDeleteActiveLink, "ZQDeleteActiveLink", "dal"},
    {RecordedCall::kGetListActiveLink, "ZQGetListActiveLink", "glal"},
    {RecordedCall::kGetMultipleActiveLinks, "ZQGetMultipleActiveLinks", "gmal"},
    {RecordedCall::kVerifyUser, "ZQVerifyUser", "ver"},
    {RecordedCall::kGetLocalizedValue, "ZQGetLocalizedValue", "glv"},
    {RecordedCall::kGetMultipleLocalizedValues, "ZQGetMultipleLocalizedValues", "gmlv"},
    {RecordedCall::kXMLCreateEntry, "ZQXMLCreateEntry", "xmlce"},
    {RecordedCall::kXMLSetEntry, "ZQXMLSetEntry", "xmlse"},
    {RecordedCall::kXMLGetEntry, "ZQXMLGetEntry", "xmlge"},
    {RecordedCall::kXMLDeleteEntry, "ZQXMLDeleteEntry", "xmlde"},
    {RecordedCall::kExecuteProcessForActiveLink, "ZQExecuteProcessForActiveLink", "epal"},
    {RecordedCall::kExport, "ZQExport", "exp"},
    {RecordedCall::kImport, "ZQImport", "imp"},
    {RecordedCall::kUnImport, "ZQUnImport", "unimp"},
    {RecordedCall::kSetServerInfo, "ZQSetServerInfo", "ssi"},
    {RecordedCall::kGetServerStatistics, "ZQGetServerStatistics", "gss"},
    {RecordedCall::kGetFullTextInfo, "ZQGetFullTextInfo", "gft"},
    {RecordedCall::kSetFullTextInfo, "ZQSetFullTextInfo", "sft"},
    {RecordedCall::kGetListGroup, "ZQGetListGroup", "glg"},
    {RecordedCall::kGetListRole, "ZQGetListRole", "glr"},
    {RecordedCall::kGetListSQL, "ZQGetListSQL", "glsql"},
    {RecordedCall::kExecuteProcess, "ZQExecuteProcess", "proc"},
    {RecordedCall::kDecodeAlertMessage, "ZQDecodeAlertMessage", "dcam"},
    {RecordedCall::kGetCurrencyRatio, "ZQGetCurrencyRatio", "gcr"},
    {RecordedCall::kExpandSSMenu, "ZQExpandSSMenu", "essm"},
    {RecordedCall::kGetListSchemaWithAlias, "ZQGetListSchemaWithAlias", "glsa"},
    {RecordedCall::kLoadQualifier, "ZQLoadQualifierStruct", "lqs"},
    {RecordedCall::kGetContainer, "ZQGetContainer", "gco"},
    {RecordedCall::kSetContainer, "ZQSetContainer", "sco"},
    {RecordedCall::kCreateContainer, "ZQCreateContainer", "cco"},
    {RecordedCall::kDeleteContainer, "ZQDeleteContainer", "dco"},
    {RecordedCall::kGetListContainer, "ZQGetListContainer", "glco"},
    {RecordedCall::kGetMultipleContainers, "ZQGetMultipleContainers", "gmco"},
    {RecordedCall::kGetListUser, "ZQGetListUser", "glu"},
    {RecordedCall::kGetListServer, "ZQGetListServer", "svr"},
    {RecordedCall::kCreateAlertEvent, "ZQCreateAlertEvent", "cae"},
    {RecordedCall::kRegisterForAlerts, "ZQRegisterForAlerts", "rfa"},
    {RecordedCall::kDeregisterForAlerts, "ZQDeregisterForAlerts", "dfa"},
    {RecordedCall::kGetListAlertUser, "ZQGetListAlertUser", "glau"},
    {RecordedCall::kGetAlertCount, "ZQGetAlertCount", "gac"},
    {RecordedCall::kGetListApplicationState, "ZQGetListApplicationState", "glas"},
    {RecordedCall::kGetApplicationState, "ZQGetApplicationState", "gas"},
    {RecordedCall::kSetApplicationState, "ZQSetApplicationState", "sas"},
    {RecordedCall::kGetMultipleCurrencyRatioSets, "ZQGetMultipleCurrencyRatioSets", "gmcrs"},
    {RecordedCall::kGetMultipleEntryPoints, "ZQGetMultipleEntryPoints", "gmep"},
    {RecordedCall::kGetListExtSchemaCandidates, "ZQGetListExtSchemaCandidates", "glxsc"},
    {RecordedCall::kGetMultipleExtFieldCandidates, "ZQGetMultipleExtFieldCandidates", "gmxfc"},
    {RecordedCall::kGetListSQLForActiveLink, "ZQGetListSQLForActiveLink", "sqlal"},
    {RecordedCall::kXMLGetListObjects, "ZQGetListXMLObjects", "xglo"},
    {RecordedCall::kXMLParseDocument, "ZQParseXMLDocument", "xpd"},
    {RecordedCall::kXMLGetSchema, "ZQGetSchemaFromXML", "xgs"},
    {RecordedCall::kXMLGetFilter, "ZQGetFilterFromXML", "xgf"},
    {RecordedCall::kXMLGetActiveLink, "ZQGetActiveLinkFromXML", "xgal"},
    {RecordedCall::kXMLGetEscalation, "ZQGetEscalationFromXML", "xges"},
    {RecordedCall::kXMLGetContainer, "ZQGetContainerFromXML", "xgco"},
    {RecordedCall::kXMLGetMenu, "ZQGetMenuFromXML", "xgc"},
    {RecordedCall::kXMLGetVUI, "ZQGetVUIFromXML", "xgv"},
    {RecordedCall::kXMLGetDSOMapping, "ZQGetDSOMappingFromXML", "xgdm"},
    {RecordedCall::kXMLGetDSOPool, "ZQGetDSOPoolFromXML", "xgdp"},
    {RecordedCall::kXMLGetField, "ZQGetFieldFromXML", "xgsf"},
    {RecordedCall::kXMLSetDocHeader, "ZQSetDocHeaderToXML", "xsdh"},
    {RecordedCall::kXMLSetDocFooter, "ZQSetDocFooterToXML", "xsdf"},
    {RecordedCall::kXMLSetSchema, "ZQSetSchemaToXML", "xss"},
    {RecordedCall::kXMLSetFilter, "ZQSetFilterToXML", "xsf"},
    {RecordedCall::kXMLSetActiveLink, "ZQSetActiveLinkToXML", "xsal"},
    {RecordedCall::kXMLSetEscalation, "ZQSetEscalationToXML", "xses"},
    {RecordedCall::kXMLSetContainer, "ZQSetContainerToXML", "xsco"},
    {RecordedCall::kXMLSetMenu, "ZQSetMenuToXML", "xsc"},
    {RecordedCall::kXMLSetVUI, "ZQSetVUIToXML", "xsv"},
    {RecordedCall::kXMLSetDSOMapping, "ZQSetDSOMappingToXML", "xsdm"},
    {RecordedCall::kXMLSetDSOPool, "ZQSetDSOPoolToXML", "xsdp"},
    {RecordedCall::kXMLSetField, "ZQSetFieldToXML", "xssf"},
    {RecordedCall::kXMLGetComplexEntryCreate, "ZQGetComplexEntryCreateFromXML", "xgcec"},
    {RecordedCall::kXMLGetLockBlock, "ZQGetLockBlockFromXML", "xglb"},
    {RecordedCall::kXMLGetSchemaData, "ZQGetSchemaDataFromXML", "xgsd"},
    {RecordedCall::kXMLPushGetEntry, "ZQPushGetEntryToXML", "xpsge"},
    {RecordedCall::kXMLPullGetEntry, "ZQPullGetEntryFromXML", "xplge"},
    {RecordedCall::kXMLPushCreateEntry, "ZQPushCreateEntryToXML", "xpsce"},
    {RecordedCall::kXMLPullCreateEntry, "ZQPullCreateEntryFromXML", "xplce"},
    {RecordedCall::kXMLPushSetEntry, "ZQPushSetEntryToXML", "xpsse"},
    {RecordedCall::kXMLPullSetEntry, "ZQPullSetEntryFromXML", "xplse"},
    {RecordedCall::kXMLPushDeleteEntry, "ZQPushDeleteEntryToXML", "xpsde"},
    {RecordedCall::kXMLPullDeleteEntry, "ZQPullDeleteEntryFromXML", "xplde"},
    {RecordedCall::kXMLPushMergeEntry, "ZQPushMergeEntryToXML", "xpsme"},
    {RecordedCall::kXMLPullMergeEntry, "ZQPullMergeEntryFromXML", "xplme"},
    {RecordedCall::kXMLPushGetEntryBlob, "ZQPushGetEntryBlobToXML", "xpsgeb"},
    {RecordedCall::kXMLPullGetEntryBlob, "ZQPullGetEntryBlobFromXML", "xplgeb"},
    {RecordedCall::kXMLPushGetListEntryWithFields, "ZQPushGetListEntryWithFieldsToXML", "xpsglewf"},
    {RecordedCall::kXMLPullGetListEntryWithFields, "ZQPullGetListEntryWithFieldsFromXML", "xplglewf"},
    {RecordedCall::kXMLPushGetMultipleEntries, "ZQPushGetMultipleEntriesToXML", "xpsgme"},
    {RecordedCall::kXMLPullGetMultipleEntries, "ZQPullGetMultipleEntriesFromXML", "xplgme"},
    {RecordedCall::kXMLPushGetListEntry, "ZQPushGetListEntryToXML", "xpsgle"},
    {RecordedCall::kXMLPullGetListEntry, "ZQPullGetListEntryFromXML", "xplgle"},
};

// A form type of the form lists: the type below 1024 and whether the
// hidden forms are wanted too; true when a name follows.
constexpr uint32_t kHiddenToo = 1024;
bool RecordFormType(uint32_t schemaType) {
  uint32_t type = schemaType >= kHiddenToo ? schemaType - kHiddenToo : schemaType;
  RecordNumber(type);
  RecordFlag(schemaType >= kHiddenToo);
  return type == 4 || type == 5;
}

}  // namespace

const RecordedCallRow &RowOf(RecordedCall call) {
  static_assert(std::size(kRecordedCalls) == static_cast<size_t>(RecordedCall::kXMLPullGetListEntry) + 1,
                "one row per recorded call");
  return RecordedCallRows()[static_cast<size_t>(call)];
}

std::span<const RecordedCallRow> RecordedCallRows() { return kRecordedCalls; }

void RecordHeader(RecordedCall call) {
  const RecordedCallRow &row = RowOf(call);
  RecordCallHeader(row.name, row.code);
}

void RecordHeaderWithData(RecordedCall call, const char *data) {
  const RecordedCallRow &row = RowOf(call);
  RecordCallHeaderWithData(row.name, row.code, data);
}

void RecordHeaderWithCommand(RecordedCall call, const char *command) {
  const RecordedCallRow &row = RowOf(call);
  RecordCallHeaderWithCommand(row.name, row.code, command);
}

void RecordHeaderWithNumber(RecordedCall call, uint32_t number) {
  const RecordedCallRow &row = RowOf(call);
  RecordCallHeaderWithNumber(row.name, row.code, number);
}

void RecordGetEntryCall(const char *schema, const ZQEntryIdList *entryId, const ZQInternalIdList *fieldIds) {
  RecordHeaderWithData(RecordedCall::kGetEntry, schema);
  RecordZQEntryIdList(entryId);
  RecordZQInternalIdList(fieldIds);
}

void RecordGetEntryBLOBCall(const char *schema, const ZQEntryIdList *entryId, ZQInternalId fieldId,
                            const ZQLocStruct *location) {
  RecordHeaderWithData(RecordedCall::kGetEntryBlob, schema);
  RecordZQEntryIdList(entryId);
  RecordNumber(fieldId);
  RecordAttachmentLocator(location);
}

void RecordGetMultipleEntriesCall(const char *schema, const ZQEntryIdListList *entryIds,
                                  const ZQInternalIdList *fieldIds) {
  RecordHeaderWithData(RecordedCall::kGetMultipleEntries, schema);
  RecordZQEntryIdListList(entryIds);
  RecordZQInternalIdList(fieldIds);
}

void RecordSetEntryCall(const char *schema, const ZQEntryIdList *entryId, const ZQFieldValueList *values,
                        ZQTimestamp timestamp, uint32_t option) {
  RecordHeaderWithData(RecordedCall::kSetEntry, schema);
  RecordZQEntryIdList(entryId);
  RecordZQFieldValueList(values);
  RecordNumber(static_cast<uint32_t>(timestamp));
  RecordNumber(option);
}

void RecordCreateEntryCall(const char *schema, const ZQFieldValueList *values) {
  RecordHeaderWithData(RecordedCall::kCreateEntry, schema);
  RecordZQFieldValueList(values);
}

void RecordDeleteEntryCall(const char *schema, const ZQEntryIdList *entryId, uint32_t option) {
  RecordHeaderWithData(RecordedCall::kDeleteEntry, schema);
  RecordZQEntryIdList(entryId);
  RecordNumber(option);
}

void RecordMergeEntryCall(const char *schema, const ZQFieldValueList *values, uint32_t mergeType) {
  RecordHeaderWithData(RecordedCall::kMergeEntry, schema);
  RecordZQFieldValueList(values);
  RecordNumber(mergeType);
}

void RecordGetListEntryCall(RecordedCall call, const char *schema, const ZQQualifierStruct *qualifier,
                            const ZQEntryListFieldList *fields, const ZQSortList *sort, uint32_t first,
                            uint32_t max, uint32_t useLocale, const void *numMatches) {
  RecordHeaderWithData(call, schema);
  RecordZQQualifierStruct(qualifier);
  RecordZQEntryListFieldList(fields);
  RecordZQSortList(sort);
  RecordNumber(first);
  RecordNumber(max);
  RecordGiven(numMatches);
  RecordFlag(static_cast<ZQBoolean>(useLocale));
}

void RecordGetListEntryBlocksCall(const char *schema, const ZQQualifierStruct *qualifier,
                                  const ZQEntryListFieldList *fields, const ZQSortList *sort, uint32_t retrieval1,
                                  uint32_t retrieval3, uint32_t useLocale, const void *numEntries,
                                  const void *numMatches) {
  RecordHeaderWithData(RecordedCall::kGetListEntryBlocks, schema);
  RecordZQQualifierStruct(qualifier);
  RecordZQEntryListFieldList(fields);
  RecordZQSortList(sort);
  RecordNumber(retrieval1);
  RecordNumber(retrieval3);
  RecordGiven(numMatches);
  RecordGiven(numEntries);
  RecordFlag(static_cast<ZQBoolean>(useLocale));
}

void RecordGetEntryStatisticsCall(const char *schema, const ZQQualifierStruct *qualifier,
                                  const ZQFieldValueOrArithStruct *target, uint32_t statistic) {
  RecordHeaderWithData(RecordedCall::kGetEntryStatistics, schema);
  RecordZQQualifierStruct(qualifier);
  if (target) RecordZQFieldValueOrArithStruct(target);
  else RecordText(nullptr);
  RecordNumber(statistic);
}

void RecordGetSchemaCall(const char *schema) { RecordHeaderWithData(RecordedCall::kGetSchema, schema); }

void RecordDeleteSchemaCall(const char *schema, uint32_t option) {
  RecordHeaderWithData(RecordedCall::kDeleteSchema, schema);
  RecordNumber(option);
}

void RecordGetListSchemaCall(ZQTimestamp changedSince, uint32_t schemaType, const char *name,
                             const ZQInternalIdList *fieldIds) {
  RecordHeaderWithNumber(RecordedCall::kGetListSchema, static_cast<uint32_t>(changedSince));
  if (RecordFormType(schemaType)) RecordText(name);
  RecordZQInternalIdList(fieldIds);
}

void RecordGetListSchemaWithAliasCall(ZQTimestamp changedSince, uint32_t schemaType, const char *name,
                                      const ZQInternalIdList *fieldIds, const char *label) {
  RecordHeaderWithNumber(RecordedCall::kGetListSchemaWithAlias, static_cast<uint32_t>(changedSince));
  if (RecordFormType(schemaType)) RecordText(name);
  RecordText(label);
  RecordZQInternalIdList(fieldIds);
}

void RecordGetMultipleSchemasCall(ZQTimestamp changedSince, const ZQUnsignedIntList *types,
                                  const ZQNameList *names, const ZQInternalIdList *fieldIds) {
  RecordHeaderWithNumber(RecordedCall::kGetMultipleSchemas, static_cast<uint32_t>(changedSince));
  RecordOptional(types, [](const ZQUnsignedIntList *list) {
    for (uint32_t i = 0; i < list->numItems && list->items; i++) RecordFormType(list->items[i]);
  });
  RecordOptional(fieldIds, RecordZQInternalIdList);
  RecordOptional(names, RecordZQNameList);
}

void RecordSetSchemaCall(const char *schema, const char *newName, const ZQCompoundSchema *compound,
                         const ZQPermissionList *groups, const ZQInternalIdList *subAdmins,
                         const ZQEntryListFieldList *listFields, const ZQSortList *sort, const ZQIndexList *indexes,
                         const ZQArchiveInfoStruct *archive, const char *defaultVui, const char *helpText,
                         const char *owner, const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kSetSchema, schema);
  RecordOptionalText(newName);
  RecordOptional(compound, RecordZQCompoundSchema);
  RecordOptional(groups, RecordZQPermissionList);
  RecordOptional(subAdmins, RecordZQInternalIdList);
  RecordOptional(listFields, RecordZQEntryListFieldList);
  RecordOptional(sort, RecordZQSortList);
  RecordOptional(indexes, RecordZQIndexList);
  RecordOptional(archive, RecordZQArchiveInfoStruct);
  RecordOptional(defaultVui, RecordOptionalText);
  RecordOptionalObjectTail(helpText, owner, changeDiary, props);
}

void RecordCreateSchemaCall(const char *schema, const ZQCompoundSchema *compound, const ZQPermissionList *groups,
                            const ZQInternalIdList *subAdmins, const ZQEntryListFieldList *listFields,
                            const ZQSortList *sort, const ZQIndexList *indexes, const ZQArchiveInfoStruct *archive,
                            const char *defaultVui, const char *helpText, const char *owner,
                            const char *changeDiary, const ZQPropList *props) {
  RecordHeaderWithData(RecordedCall::kCreateSchema, schema);
  RecordZQCompoundSchema(compound);
  RecordZQPermissionList(groups);
  RecordZQInternalIdList(subAdmins);
  RecordZQEntryListFieldList(listFields);
  RecordZQSortList(sort);
  RecordZQIndexList(indexes);
  if (archive) {
    RecordText("T");
    RecordZQArchiveInfoStruct(archive);
  }
  RecordText(defaultVui);
  RecordObjectTail(helpText, owner, changeDiary, props);
}

void RecordGetFieldCall(const char *schema, ZQInternalId fieldId) {
  RecordHeaderWithData(RecordedCall::kGetField, schema);
  RecordNumber(fieldId);
}

void RecordSetFieldCall(const char *schema, ZQInternalId fieldId, const char *name,
                        const ZQFieldMappingStruct *mapping, const uint32_t *option, const uint32_t *createMode,
                        const ZQValueStruct *defaultValue, const ZQPermissionList *permissions,
                        const ZQFieldLimitStruct *limit, const ZQDisplayInstanceList *instances,
                        const char *helpText, const char *owner, const char *changeDiary) {
  RecordHeaderWithData(RecordedCall::kSetField, schema);
  PrintToCommandLog("%u\n%u\n", fieldId, defaultValue ? defaultValue->dataType : 0);
  RecordOptionalText(name);
  RecordOptional(mapping, RecordFieldMapping);
  RecordOptionalNumber(option);
  RecordOptionalNumber(createMode);
  RecordOptional(defaultValue, RecordValueBody);
  RecordOptional(permissions, RecordZQPermissionList);
  RecordOptional(limit, RecordZQFieldLimitStruct);
  RecordOptional(instances, RecordZQDisplayInstanceList);
  RecordOptionalLongText(helpText);
  RecordOptionalText(owner);
  RecordOptionalLongText(changeDiary);
}

void RecordCreateFieldCall(const char *schema, const ZQInternalId *fieldId, uint32_t reservedIdOK, const char *name,
                           const ZQFieldMappingStruct *mapping, uint32_t dataType, uint32_t option,
                           uint32_t createMode, const ZQValueStruct *defaultValue,
                           const ZQPermissionList *permissions, const ZQFieldLimitStruct *limit,
                           const ZQDisplayInstanceList *instances, const char *helpText, const char *owner,
                           const char *changeDiary) {
  RecordHeaderWithData(RecordedCall::kCreateField, schema);
  RecordNumber(fieldId ? *fieldId : 0);
  RecordFlag(static_cast<ZQBoolean>(reservedIdOK));
  RecordText(name);
  PrintToCommandLog("%u\n%u\n%u\n", dataType, option, createMode);
  bool withDefault = defaultValue && defaultValue->dataType != ZQDATA_TYPE_NULL;
  RecordGiven(withDefault ? defaultValue : nullptr);
  if (withDefault) RecordValueBody(defaultValue);
  RecordZQPermissionList(permissions);
  bool withLimit = limit && limit->dataType != 0;
  RecordGiven(withLimit ? limit : nullptr);
  if (withLimit) RecordZQFieldLimitStruct(limit);
  RecordZQDisplayInstanceList(instances);
  RecordLongText(helpText);
  RecordText(owner);
  RecordLongText(changeDiary);
  RecordFieldMapping(mapping);
}

void RecordDeleteFieldCall(const char *schema, ZQInternalId fieldId, uint32_t option) {
  RecordHeaderWithData(RecordedCall::kDeleteField, schema);
  RecordNumber(fieldId);
  RecordNumber(option);
}

void RecordGetListFieldCall(const char *schema, uint32_t fieldType, ZQTimestamp changedSince) {
  RecordHeaderWithData(RecordedCall::kGetListField, schema);
  RecordNumber(static_cast<uint32_t>(changedSince));
  RecordNumber(fieldType);
}

void RecordDeleteMultipleFieldsCall(const char *schema, const ZQInternalIdList *fieldIds, uint32_t option) {
  RecordHeaderWithData(RecordedCall::kDeleteMultipleFields, schema);
  RecordZQInternalIdList(fieldIds);
  RecordNumber(option);
}

void RecordGetMultipleFieldsCall(const char *schema, const ZQInternalIdList *fieldIds) {
  RecordHeaderWithData(RecordedCall::kGetMultipleFields, schema);
  RecordZQInternalIdList(fieldIds);
}

void RecordInitializationCall() { RecordHeader(RecordedCall::kInitialization); }

void RecordTerminationCall() { RecordHeader(RecordedCall::kTermination); }

void RecordGetServerInfoCall(const ZQServerInfoRequestList *tags) {
  RecordHeader(RecordedCall::kGetServerInfo);
  RecordZQInternalIdList(reinterpret_cast<const ZQInternalIdList *>(tags));
}

void RecordSignalCall(const ZQSignalList *signals) {
  RecordHeader(RecordedCall::kSignal);
  RecordZQSignalList(signals);
}

void RecordCloseNetworkConnectionsCall() { RecordHeader(RecordedCall::kCloseNetworkConnections); }

void RecordValidateFormCacheCall(const char *schema, int32_t time1, int32_t time2, int32_t time3) {
  RecordHeaderWithData(RecordedCall::kValidateFormCache, schema);
  RecordNumber(static_cast<uint32_t>(time1));
  RecordNumber(static_cast<uint32_t>(time2));
  RecordNumber(static_cast<uint32_t>(time3));
}

void RecordDecodeQualifierCall(const char *text) {
  if (text && *text) RecordHeaderWithData(RecordedCall::kDecodeQualifier, text);
}

void RecordEncodeQualifierCall(const ZQQualifierStruct *qualifier) {
  RecordHeader(RecordedCall::kEncodeQualifier);
  RecordZQQualifierStruct(qualifier);
}

void RecordDecodeAssignCall(const char *text) {
  if (text && *text) RecordHeaderWithData(RecordedCall::kDecodeAssign, text);
}

void RecordEncodeAssignCall(const ZQAssignStruct *assign) {
  RecordHeader(RecordedCall::kEncodeAssign);
  RecordZQAssignStruct(assign);
}

void RecordGetSessionConfigurationCall(int variable) {
  RecordHeader(RecordedCall::kGetSessionConfiguration);
  RecordNumber(static_cast<uint32_t>(variable));
}

void RecordSetSessionConfigurationCall(int variable, const ZQValueStruct *value) {
  RecordHeader(RecordedCall::kSetSessionConfiguration);
  RecordNumber(static_cast<uint32_t>(variable));
  RecordZQValueStruct(value);
}

void RecordEncodeDiaryCall(const ZQDiaryList *diary) {
  RecordHeader(RecordedCall::kEncodeDiary);
  RecordZQDiaryList(diary);
}

void RecordEncodeStatusHistoryCall(const ZQStatusHistoryList *history) {
  RecordHeader(RecordedCall::kEncodeStatusHistory);
  RecordZQStatusHistoryList(history);
}

void RecordDecodeHistoryCall(RecordedCall call) { RecordCallName(RowOf(call).name); }

void RecordBeginBulkEntryTransactionCall() { RecordHeader(RecordedCall::kBeginBulkEntryTransaction); }

void RecordEndBulkEntryTransactionCall(int32_t action) {
  RecordHeaderWithNumber(RecordedCall::kEndBulkEntryTransaction, static_cast<uint32_t>(action));
}

// ---- outputs ----

void PrintEntryIdOutput(const char *label, const char *entryId) {
  if (entryId) PrintText(label, entryId);
}

void PrintMatchesOutput(const char *label, const uint32_t *matches) {
  if (matches) PrintInteger(label, static_cast<int32_t>(*matches));
}

void PrintGetFieldOutputs(const char *prefix, const char *name, const ZQFieldMappingStruct *mapping,
                          const uint32_t *dataType, const uint32_t *option, const uint32_t *createMode,
                          const ZQValueStruct *defaultValue, const ZQPermissionList *permissions,
                          const ZQFieldLimitStruct *limit, const ZQDisplayInstanceList *instances,
                          const char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                          const char *lastChanged, const char *const *changeDiary) {
  char label[64];
  auto with = [&](const char *text) {
    snprintf(label, sizeof label, "%s%s", prefix, text);
    return label;
  };
  if (name) PrintText(with("Field Name:"), name);
  if (mapping) PrintFieldMapping(prefix, mapping);
  if (dataType) PrintInteger(with("Data Type:"), static_cast<int32_t>(*dataType));
  if (option) PrintInteger(with("Field Option:"), static_cast<int32_t>(*option));
  if (createMode) PrintInteger(with("Field Create Mode:"), static_cast<int32_t>(*createMode));
  if (defaultValue) PrintZQValueStruct(prefix, defaultValue);
  if (permissions) PrintZQPermissionList(prefix, permissions);
  if (limit) PrintZQFieldLimitStruct(prefix, limit);
  if (instances) PrintZQDisplayInstanceList(prefix, instances);
  if (helpText) PrintText(with("Help Text:"), *helpText);
  if (timestamp) PrintLong(with("Last Update Time:"), *timestamp);
  if (owner) PrintText(with("Owner:"), owner);
  if (lastChanged) PrintText(with("Last Changed:"), lastChanged);
  if (changeDiary) PrintDiaryText(with("Change Diary:"), *changeDiary);
}

void PrintGetMultipleFieldsOutputs(const ZQInternalIdList *requested, const ZQBooleanList *exists,
                                   const ZQInternalIdList *ids, const ZQNameList *names,
                                   const ZQFieldMappingList *mappings, const ZQUnsignedIntList *dataTypes,
                                   const ZQUnsignedIntList *options, const ZQUnsignedIntList *createModes,
                                   const ZQValueList *defaults, const ZQPermissionListList *permissions,
                                   const ZQFieldLimitList *limits, const ZQDisplayInstanceListList *instances,
                                   const ZQTextStringList *helpTexts, const ZQTimestampList *timestamps,
                                   const ZQAccessNameList *owners, const ZQAccessNameList *lastChanged,
                                   const ZQTextStringList *changeDiaries) {
  uint32_t count = exists && exists->items ? exists->numItems : 0;
  for (uint32_t i = 0; i < count; i++) {
    const ZQInternalId *id = ItemOf(ids, i);
    if (!id) id = ItemOf(requested, i);
    if (id) PrintInteger("Field ID:", static_cast<int32_t>(*id));
    else PrintText("Field ID:", "???");
    PrintBoolean("   Exists?:", exists->items[i]);
    if (!exists->items[i]) continue;
    const ZQNameType *name = ItemOf(names, i);
    const ZQAccessNameType *owner = ItemOf(owners, i), *changer = ItemOf(lastChanged, i);
    PrintGetFieldOutputs("   ", name ? *name : nullptr, ItemOf(mappings, i), ItemOf(dataTypes, i),
                         ItemOf(options, i), ItemOf(createModes, i), ItemOf(defaults, i), ItemOf(permissions, i),
                         ItemOf(limits, i), ItemOf(instances, i), ItemOf(helpTexts, i), ItemOf(timestamps, i),
                         owner ? *owner : nullptr, changer ? *changer : nullptr, ItemOf(changeDiaries, i));
  }
}

void PrintGetSchemaOutputs(const char *prefix, const ZQCompoundSchema *compound, const ZQPermissionList *groups,
                           const ZQInternalIdList *subAdmins, const ZQEntryListFieldList *listFields,
                           const ZQSortList *sort, const ZQIndexList *indexes, const ZQArchiveInfoStruct *archive,
                           const char *defaultVui, const char *const *helpText, const ZQTimestamp *timestamp,
                           const char *owner, const char *lastChanged, const char *const *changeDiary,
                           const ZQPropList *props) {
  char label[64], continuation[16];
  auto with = [&](const char *text) {
    snprintf(label, sizeof label, "%s%s", prefix, text);
    return label;
  };
  snprintf(continuation, sizeof continuation, "%s   ", prefix);
  if (compound) PrintZQCompoundSchema(prefix, compound);
  if (groups) PrintZQPermissionList(prefix, groups);
  if (subAdmins) PrintZQInternalIdList(with("Sub Admin Group List:"), continuation, subAdmins);
  if (listFields) PrintZQEntryListFieldList(prefix, listFields);
  if (sort) PrintZQSortList(prefix, sort);
  if (indexes) PrintZQIndexList(prefix, indexes);
  if (archive) PrintZQArchiveInfoStruct(prefix, archive);
  if (defaultVui) PrintText(with("Default VUI:"), defaultVui);
  if (helpText) PrintText(with("Help Text:"), *helpText);
  if (timestamp) PrintLong(with("Last Update Time:"), *timestamp);
  if (owner) PrintText(with("Owner:"), owner);
  if (lastChanged) PrintText(with("Last Changed:"), lastChanged);
  if (changeDiary) PrintDiaryText(with("Change Diary:"), *changeDiary);
  if (props) PrintZQPropList(prefix, props);
}

void PrintGetMultipleSchemasOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                    const ZQCompoundSchemaList *compounds, const ZQPermissionListList *groups,
                                    const ZQInternalIdListList *subAdmins, const ZQEntryListFieldListList *listFields,
                                    const ZQSortListList *sorts, const ZQIndexListList *indexes,
                                    const ZQArchiveInfoList *archives, const ZQNameList *defaultVuis,
                                    const ZQTextStringList *helpTexts, const ZQTimestampList *timestamps,
                                    const ZQAccessNameList *owners, const ZQAccessNameList *lastChanged,
                                    const ZQTextStringList *changeDiaries, const ZQPropListList *props) {
  uint32_t count = exists && exists->items ? exists->numItems : 0;
  for (uint32_t i = 0; i < count; i++) {
    const ZQNameType *name = ItemOf(names, i);
    PrintText("Schema Name:", name ? *name : "???");
    PrintBoolean("   Exists?:", exists->items[i]);
    if (!exists->items[i]) continue;
    const ZQNameType *defaultVui = ItemOf(defaultVuis, i);
    const ZQAccessNameType *owner = ItemOf(owners, i), *changer = ItemOf(lastChanged, i);
    PrintGetSchemaOutputs("   ", ItemOf(compounds, i), ItemOf(groups, i), ItemOf(subAdmins, i), ItemOf(listFields, i),
                          ItemOf(sorts, i), ItemOf(indexes, i), ItemOf(archives, i), defaultVui ? *defaultVui : nullptr,
                          ItemOf(helpTexts, i), ItemOf(timestamps, i), owner ? *owner : nullptr,
                          changer ? *changer : nullptr, ItemOf(changeDiaries, i), ItemOf(props, i));
  }
}
