// zqrecorders.h: the recorded calls. Each has a row in the table of
// recorded calls (its exported name and command code), a recorder that
// writes its command (the header and the call's argument lines), and, when
// it returns values, a printer of them for its result block. Some calls
// that are not exported yet have their rows and recorders already and
// need only the Record line; a call added later adds what it lacks. The
// recording itself (names, stamps, pauses, the lock, the block) is shared
// (zqreslog.h).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <span>

#include "zqactns.h"
#include "zqadmin.h"
#include "zqdefs.h"
#include "zqqual.h"
#include "zqschema.h"
#include "zqtypes.h"

enum class RecordedCall {
  kGetEntry,
  kGetEntryBlob,
  kGetMultipleEntries,
  kSetEntry,
  kCreateEntry,
  kDeleteEntry,
  kMergeEntry,
  kGetListEntry,
  kGetListEntryWithFields,
  kGetListEntryBlocks,
  kGetEntryStatistics,
  kGetSchema,
  kSetSchema,
  kCreateSchema,
  kDeleteSchema,
  kGetListSchema,
  kGetMultipleSchemas,
  kGetField,
  kSetField,
  kCreateField,
  kDeleteField,
  kGetListField,
  kDeleteMultipleFields,
  kGetMultipleFields,
  kInitialization,
  kTermination,
  kGetServerInfo,
  kSignal,
  kCloseNetworkConnections,
  kValidateFormCache,
  kDecodeQualifier,
  kEncodeQualifier,
  kDecodeAssign,
  kEncodeAssign,
  kGetSessionConfiguration,
  kSetSessionConfiguration,
  kEncodeDiary,
  kEncodeStatusHistory,
  kDecodeDiary,
  kDecodeStatusHistory,
  kBeginBulkEntryTransaction,
  kEndBulkEntryTransaction,
  kGetCharMenu,
  kSetCharMenu,
  kCreateCharMenu,
  kDeleteCharMenu,
  kGetListCharMenu,
  kGetMultipleCharMenus,
  kExpandCharMenu,
  kGetVUI,
  kSetVUI,
  kCreateVUI,
  kDeleteVUI,
  kGetListVUI,
  kGetMultipleVUIs,
  kGetFilter,
  kSetFilter,
  kCreateFilter,
  kDeleteFilter,
  kGetListFilter,
  kGetMultipleFilters,
  kGetEscalation,
  kSetEscalation,
  kCreateEscalation,
  kDeleteEscalation,
  kGetListEscalation,
  kGetMultipleEscalations,
  kGetActiveLink,
  kSetActiveLink,
  kCreateActiveLink,
  kDeleteActiveLink,
  kGetListActiveLink,
  kGetMultipleActiveLinks,
  kVerifyUser,
  kGetLocalizedValue,
  kGetMultipleLocalizedValues,
  kXMLCreateEntry,
  kXMLSetEntry,
  kXMLGetEntry,
  kXMLDeleteEntry,
  kExecuteProcessForActiveLink,
  kExport,
  kImport,
  kUnImport,
  kSetServerInfo,
  kGetServerStatistics,
  kGetFullTextInfo,
  kSetFullTextInfo,
  kGetListGroup,
  kGetListRole,
  kGetListSQL,
  kExecuteProcess,
  kDecodeAlertMessage,
  kGetCurrencyRatio,
  kExpandSSMenu,
  kGetListSchemaWithAlias,
  kLoadQualifier,
  kGetContainer,
  kSetContainer,
  kCreateContainer,
  kDeleteContainer,
  kGetListContainer,
  kGetMultipleContainers,
  kGetListUser,
  kGetListServer,
  kCreateAlertEvent,
  kRegisterForAlerts,
  kDeregisterForAlerts,
  kGetListAlertUser,
  kGetAlertCount,
  kGetListApplicationState,
  kGetApplicationState,
  kSetApplicationState,
  kGetMultipleCurrencyRatioSets,
  kGetMultipleEntryPoints,
  kGetListExtSchemaCandidates,
  kGetMultipleExtFieldCandidates,
  kGetListSQLForActiveLink,
  // The XML calls of the XML library (zqrecxml.h).
  kXMLGetListObjects,
  kXMLParseDocument,
  kXMLGetSchema,
  kXMLGetFilter,
  kXMLGetActiveLink,
  kXMLGetEscalation,
  kXMLGetContainer,
  kXMLGetMenu,
  kXMLGetVUI,
  kXMLGetDSOMapping,
  kXMLGetDSOPool,
  kXMLGetField,
  kXMLSetDocHeader,
  kXMLSetDocFooter,
  kXMLSetSchema,
  kXMLSetFilter,
  kXMLSetActiveLink,
  kXMLSetEscalation,
  kXMLSetContainer,
  kXMLSetMenu,
  kXMLSetVUI,
  kXMLSetDSOMapping,
  kXMLSetDSOPool,
  kXMLSetField,
  kXMLGetComplexEntryCreate,
  kXMLGetLockBlock,
  kXMLGetSchemaData,
  kXMLPushGetEntry,
  kXMLPullGetEntry,
  kXMLPushCreateEntry,
  kXMLPullCreateEntry,
  kXMLPushSetEntry,
  kXMLPullSetEntry,
  kXMLPushDeleteEntry,
  kXMLPullDeleteEntry,
  kXMLPushMergeEntry,
  kXMLPullMergeEntry,
  kXMLPushGetEntryBlob,
  kXMLPullGetEntryBlob,
  kXMLPushGetListEntryWithFields,
  kXMLPullGetListEntryWithFields,
  kXMLPushGetMultipleEntries,
  kXMLPullGetMultipleEntries,
  kXMLPushGetListEntry,
  kXMLPullGetListEntry,
};

struct RecordedCallRow {
  RecordedCall call;
  const char *name;
  const char *code;
};

const RecordedCallRow &RowOf(RecordedCall call);
// Every row, in the order of RecordedCall.
std::span<const RecordedCallRow> RecordedCallRows();

// What set calls end with: the optional help text, owner, change diary and
// properties; what create calls end with: the same, each written as is.
void RecordOptionalObjectTail(const char *helpText, const char *owner, const char *changeDiary,
                              const ZQPropList *props);
void RecordObjectTail(const char *helpText, const char *owner, const char *changeDiary, const ZQPropList *props);

// The header of a recorded call by its row: alone, with its data line or
// with its number line.
void RecordHeader(RecordedCall call);
void RecordHeaderWithData(RecordedCall call, const char *data);
void RecordHeaderWithNumber(RecordedCall call, uint32_t number);
// With an SQL or process command as the data line, its password masked.
void RecordHeaderWithCommand(RecordedCall call, const char *command);

// Recorders, one per recorded call, taking the call's arguments after the
// control record.
void RecordGetEntryCall(const char *schema, const ZQEntryIdList *entryId, const ZQInternalIdList *fieldIds);
void RecordGetEntryBLOBCall(const char *schema, const ZQEntryIdList *entryId, ZQInternalId fieldId,
                            const ZQLocStruct *location);
void RecordGetMultipleEntriesCall(const char *schema, const ZQEntryIdListList *entryIds,
                                  const ZQInternalIdList *fieldIds);
void RecordSetEntryCall(const char *schema, const ZQEntryIdList *entryId, const ZQFieldValueList *values,
                        ZQTimestamp timestamp, uint32_t option);
void RecordCreateEntryCall(const char *schema, const ZQFieldValueList *values);
void RecordDeleteEntryCall(const char *schema, const ZQEntryIdList *entryId, uint32_t option);
void RecordMergeEntryCall(const char *schema, const ZQFieldValueList *values, uint32_t mergeType);
void RecordGetListEntryCall(RecordedCall call, const char *schema, const ZQQualifierStruct *qualifier,
                            const ZQEntryListFieldList *fields, const ZQSortList *sort, uint32_t first,
                            uint32_t max, uint32_t useLocale, const void *numMatches);
void RecordGetListEntryBlocksCall(const char *schema, const ZQQualifierStruct *qualifier,
                                  const ZQEntryListFieldList *fields, const ZQSortList *sort, uint32_t retrieval1,
                                  uint32_t retrieval3, uint32_t useLocale, const void *numEntries,
                                  const void *numMatches);
void RecordGetEntryStatisticsCall(const char *schema, const ZQQualifierStruct *qualifier,
                                  const ZQFieldValueOrArithStruct *target, uint32_t statistic);
void RecordGetSchemaCall(const char *schema);
void RecordSetSchemaCall(const char *schema, const char *newName, const ZQCompoundSchema *compound,
                         const ZQPermissionList *groups, const ZQInternalIdList *subAdmins,
                         const ZQEntryListFieldList *listFields, const ZQSortList *sort, const ZQIndexList *indexes,
                         const ZQArchiveInfoStruct *archive, const char *defaultVui, const char *helpText,
                         const char *owner, const char *changeDiary, const ZQPropList *props);
void RecordCreateSchemaCall(const char *schema, const ZQCompoundSchema *compound, const ZQPermissionList *groups,
                            const ZQInternalIdList *subAdmins, const ZQEntryListFieldList *listFields,
                            const ZQSortList *sort, const ZQIndexList *indexes, const ZQArchiveInfoStruct *archive,
                            const char *defaultVui, const char *helpText, const char *owner,
                            const char *changeDiary, const ZQPropList *props);
void RecordDeleteSchemaCall(const char *schema, uint32_t option);
void RecordGetMultipleSchemasCall(ZQTimestamp changedSince, const ZQUnsignedIntList *types,
                                  const ZQNameList *names, const ZQInternalIdList *fieldIds);
void RecordGetListSchemaCall(ZQTimestamp changedSince, uint32_t schemaType, const char *name,
                             const ZQInternalIdList *fieldIds);
void RecordGetFieldCall(const char *schema, ZQInternalId fieldId);
void RecordSetFieldCall(const char *schema, ZQInternalId fieldId, const char *name,
                        const ZQFieldMappingStruct *mapping, const uint32_t *option, const uint32_t *createMode,
                        const ZQValueStruct *defaultValue, const ZQPermissionList *permissions,
                        const ZQFieldLimitStruct *limit, const ZQDisplayInstanceList *instances,
                        const char *helpText, const char *owner, const char *changeDiary);
void RecordCreateFieldCall(const char *schema, const ZQInternalId *fieldId, uint32_t reservedIdOK, const char *name,
                           const ZQFieldMappingStruct *mapping, uint32_t dataType, uint32_t option,
                           uint32_t createMode, const ZQValueStruct *defaultValue,
                           const ZQPermissionList *permissions, const ZQFieldLimitStruct *limit,
                           const ZQDisplayInstanceList *instances, const char *helpText, const char *owner,
                           const char *changeDiary);
void RecordDeleteFieldCall(const char *schema, ZQInternalId fieldId, uint32_t option);
void RecordGetListFieldCall(const char *schema, uint32_t fieldType, ZQTimestamp changedSince);
void RecordDeleteMultipleFieldsCall(const char *schema, const ZQInternalIdList *fieldIds, uint32_t option);
void RecordGetMultipleFieldsCall(const char *schema, const ZQInternalIdList *fieldIds);
void RecordInitializationCall();
void RecordTerminationCall();
void RecordGetServerInfoCall(const ZQServerInfoRequestList *tags);
void RecordSignalCall(const ZQSignalList *signals);
void RecordCloseNetworkConnectionsCall();
void RecordValidateFormCacheCall(const char *schema, int32_t time1, int32_t time2, int32_t time3);
void RecordDecodeQualifierCall(const char *text);
void RecordEncodeQualifierCall(const ZQQualifierStruct *qualifier);
void RecordDecodeAssignCall(const char *text);
void RecordEncodeAssignCall(const ZQAssignStruct *assign);
void RecordGetSessionConfigurationCall(int variable);
void RecordSetSessionConfigurationCall(int variable, const ZQValueStruct *value);
void RecordEncodeDiaryCall(const ZQDiaryList *diary);
void RecordEncodeStatusHistoryCall(const ZQStatusHistoryList *history);
// The decoders of diaries and status histories write no command: they
// name the call and stamp its start.
void RecordDecodeHistoryCall(RecordedCall call);
void RecordBeginBulkEntryTransactionCall();
void RecordEndBulkEntryTransactionCall(int32_t action);

// Character menus, views, filters, escalations and active links
// (zqrecflow.cpp).
void RecordGetCharMenuCall(const char *name);
void RecordSetCharMenuCall(const char *name, const char *newName, const uint32_t *refreshCode,
                           const ZQCharMenuStruct *menu, const char *helpText, const char *owner,
                           const char *changeDiary, const ZQPropList *props);
void RecordCreateCharMenuCall(const char *name, uint32_t refreshCode, const ZQCharMenuStruct *menu,
                              const char *helpText, const char *owner, const char *changeDiary,
                              const ZQPropList *props);
void RecordDeleteCharMenuCall(const char *name, uint32_t option);
void RecordGetListCharMenuCall(ZQTimestamp changedSince);
void RecordGetMultipleCharMenusCall(ZQTimestamp changedSince, const ZQNameList *names);
void RecordExpandCharMenuCall(const ZQCharMenuStruct *menu);
void RecordGetVUICall(const char *schema, ZQInternalId vui);
void RecordSetVUICall(const char *schema, ZQInternalId vui, const char *name, const char *locale,
                      const uint32_t *type, const ZQPropList *props, const char *helpText, const char *owner,
                      const char *changeDiary);
void RecordCreateVUICall(const char *schema, const ZQInternalId *vui, const char *name, const char *locale,
                         uint32_t type, const ZQPropList *props, const char *helpText, const char *owner,
                         const char *changeDiary);
void RecordDeleteVUICall(const char *schema, ZQInternalId vui);
void RecordGetListVUICall(const char *schema, ZQTimestamp changedSince);
void RecordGetMultipleVUIsCall(const char *schema, const ZQInternalIdList *vuis, ZQTimestamp changedSince);
void RecordGetFilterCall(const char *name);
void RecordSetFilterCall(const char *name, const char *newName, const uint32_t *order,
                         const ZQWorkflowConnectStruct *connect, const uint32_t *opSet, const uint32_t *enable,
                         const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                         const ZQFilterActionList *elseActions, const char *helpText, const char *owner,
                         const char *changeDiary, const ZQPropList *props);
void RecordCreateFilterCall(const char *name, uint32_t order, const ZQWorkflowConnectStruct *connect,
                            uint32_t opSet, uint32_t enable, const ZQQualifierStruct *query,
                            const ZQFilterActionList *actions, const ZQFilterActionList *elseActions,
                            const char *helpText, const char *owner, const char *changeDiary,
                            const ZQPropList *props);
void RecordDeleteFilterCall(const char *name, uint32_t option);
void RecordGetListFilterCall(const char *schema, ZQTimestamp changedSince);
void RecordGetMultipleFiltersCall(ZQTimestamp changedSince, const ZQNameList *names);
void RecordGetEscalationCall(const char *name);
void RecordSetEscalationCall(const char *name, const char *newName, const ZQEscalationTimeStruct *time,
                             const ZQWorkflowConnectStruct *connect, const uint32_t *enable,
                             const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                             const ZQFilterActionList *elseActions, const char *helpText, const char *owner,
                             const char *changeDiary, const ZQPropList *props);
void RecordCreateEscalationCall(const char *name, const ZQEscalationTimeStruct *time,
                                const ZQWorkflowConnectStruct *connect, uint32_t enable,
                                const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                                const ZQFilterActionList *elseActions, const char *helpText, const char *owner,
                                const char *changeDiary, const ZQPropList *props);
void RecordDeleteEscalationCall(const char *name, uint32_t option);
void RecordGetListEscalationCall(const char *schema, ZQTimestamp changedSince);
void RecordGetMultipleEscalationsCall(ZQTimestamp changedSince, const ZQNameList *names);
void RecordGetActiveLinkCall(const char *name);
void RecordSetActiveLinkCall(const char *name, const char *newName, const uint32_t *order,
                             const ZQWorkflowConnectStruct *connect, const ZQInternalIdList *groups,
                             const uint32_t *executeMask, const ZQInternalId *controlField,
                             const ZQInternalId *focusField, const uint32_t *enable, const ZQQualifierStruct *query,
                             const ZQActiveLinkActionList *actions, const ZQActiveLinkActionList *elseActions,
                             const char *helpText, const char *owner, const char *changeDiary,
                             const ZQPropList *props);
void RecordCreateActiveLinkCall(const char *name, uint32_t order, const ZQWorkflowConnectStruct *connect,
                                const ZQInternalIdList *groups, uint32_t executeMask,
                                const ZQInternalId *controlField, const ZQInternalId *focusField, uint32_t enable,
                                const ZQQualifierStruct *query, const ZQActiveLinkActionList *actions,
                                const ZQActiveLinkActionList *elseActions, const char *helpText,
                                const char *owner, const char *changeDiary, const ZQPropList *props);
void RecordDeleteActiveLinkCall(const char *name, uint32_t option);
void RecordGetListActiveLinkCall(const char *schema, ZQTimestamp changedSince);
void RecordGetMultipleActiveLinksCall(ZQTimestamp changedSince, const ZQNameList *names);

// The user check, localized values, the XML entry calls, the process call
// of active links and the export (zqrecinfo.cpp). The process call records
// nothing for the commands the workflow engine runs for itself (number
// 9999 with a reserved name after its first character).
void RecordVerifyUserCall();
void RecordGetLocalizedValueCall(const ZQLocalizedRequestStruct *request, const void *value, const void *timestamp);
void RecordGetMultipleLocalizedValuesCall(const ZQLocalizedRequestList *requests, const void *values,
                                          const void *timestamps);
void RecordXMLEntryCall(RecordedCall call);
void RecordExecuteProcessForActiveLinkCall(const char *name, uint32_t action, int32_t selector2, int32_t selector3,
                                           ZQTimestamp time, const ZQFieldValueList *keywords,
                                           const ZQFieldValueList *parameters, const void *returnStatus,
                                           const void *returnedCommand);
// The file name is written as a placeholder and the lock's key masked.
void RecordExportCall(const ZQStructItemList *items, const char *displayTag, uint32_t vuiType,
                      const ZQWorkflowLockStruct *lock);
// Import and un-import (call names either): the items, the file name's
// placeholder, the option.
void RecordImportCall(RecordedCall call, const ZQStructItemList *items, uint32_t option);
// Server settings, statistics and full-text settings; password items of
// the settings are masked.
void RecordSetServerInfoCall(const ZQServerInfoList *info);
void RecordGetServerStatisticsCall(const ZQServerInfoRequestList *tags);
void RecordGetFullTextInfoCall(const ZQFullTextInfoRequestList *tags);
void RecordSetFullTextInfoCall(const ZQFullTextInfoList *info);
// Passwords are never written: a placeholder line stands for them.
void RecordGetListGroupCall(const char *user, const char *password);
void RecordGetListRoleCall(const char *application, const char *user);
// SQL and process commands with their password field masked.
void RecordGetListSQLCall(const char *command, uint32_t maxRows, const void *numMatches);
void RecordExecuteProcessCall(const char *command, const void *returnStatus);

// Calls beside the server's definitions (zqreclookup.cpp): alert messages,
// currency ratios, server-side menus, forms with their aliases and
// qualifications typed as text. The alert message is written as its text,
// inflated when it came compressed, or as an empty line when it cannot be
// read.
void RecordDecodeAlertMessageCall(const void *message, size_t length);
void PrintDecodeAlertMessageOutputs(const ZQTimestamp *timestamp, const int32_t *sourceType,
                                    const int32_t *priority, char *const *alertText, char *const *sourceTag,
                                    char *const *serverName, char *const *serverAddress, char *const *formName,
                                    char *const *objectId);
void RecordGetCurrencyRatioCall(const char *ratioSet, const char *fromCode, const char *toCode);
void RecordExpandSSMenuCall(const ZQCharMenuSSStruct *menu);
// The form type as in the form list, then the label (zqrecorders.cpp).
void RecordGetListSchemaWithAliasCall(ZQTimestamp changedSince, uint32_t schemaType, const char *name,
                                      const ZQInternalIdList *fieldIds, const char *label);
void PrintGetListSchemaWithAliasOutputs(const ZQNameList *schemas, const ZQNameList *aliases);
void RecordLoadQualifierCall(const char *schema, const char *viewLabel, const char *text);
// The outputs of the SQL and process calls.
void PrintGetListSQLOutputs(const ZQValueListList *rows, const uint32_t *numMatches);
void PrintExecuteProcessOutputs(const uint32_t *returnStatus, char *const *output);

// Containers, users and alerts (zqrecadmin.cpp).
void RecordGetContainerCall(const char *name, const ZQReferenceTypeList *referenceTypes);
// The references, when given, are followed by the remove flag.
void RecordSetContainerCall(const char *name, const char *newName, const ZQPermissionList *groups,
                            const ZQInternalIdList *subAdmins, const ZQContainerOwnerObjList *owners,
                            const char *label, const char *description, const uint32_t *type,
                            const ZQReferenceList *references, uint32_t removeFlag, const char *helpText,
                            const char *owner, const char *changeDiary, const ZQPropList *props);
void RecordCreateContainerCall(const char *name, const ZQPermissionList *groups, const ZQInternalIdList *subAdmins,
                               const ZQContainerOwnerObjList *owners, const char *label, const char *description,
                               uint32_t type, const ZQReferenceList *references, uint32_t removeFlag,
                               const char *helpText, const char *owner, const char *changeDiary,
                               const ZQPropList *props);
void RecordDeleteContainerCall(const char *name, uint32_t option);
void RecordGetListContainerCall(ZQTimestamp changedSince, const ZQContainerTypeList *types, uint32_t selection,
                                const ZQContainerOwnerObjList *owners);
void RecordGetMultipleContainersCall(ZQTimestamp changedSince, const ZQNameList *names,
                                     const ZQContainerTypeList *types, uint32_t selection,
                                     const ZQContainerOwnerObjList *owners,
                                     const ZQReferenceTypeList *referenceTypes);
void RecordGetListUserCall(uint32_t listType, ZQTimestamp changedSince);
void RecordCreateAlertEventCall(const char *user, const char *text, int32_t priority, const char *sourceTag,
                                const char *server, const char *form, const char *objectId);
void RecordRegisterForAlertsCall(int32_t port, uint32_t flags);
void RecordDeregisterForAlertsCall(int32_t port);
void RecordGetListAlertUserCall();
void RecordGetAlertCountCall(const ZQQualifierStruct *qualifier);
void RecordGetListApplicationStateCall();
void RecordGetApplicationStateCall(const char *application);
void RecordSetApplicationStateCall(const char *application, const char *state);
// Currency ratio sets, entry points, extension candidates and the SQL of
// active links (zqrecadmin.cpp).
void RecordGetMultipleCurrencyRatioSetsCall(const ZQTimestampList *changedSince);
void PrintCurrencyRatioSets(const ZQTextStringList *sets);
void RecordGetMultipleEntryPointsCall(ZQTimestamp changedSince, const ZQNameList *applications,
                                      const ZQReferenceTypeList *referenceTypes, const char *displayTag,
                                      const int32_t *vuiType, uint32_t selector);
void PrintEntryPoints(const ZQNameList *names, const ZQUnsignedIntList *types, const ZQTextStringList *labels,
                      const ZQNameList *applications);
void RecordGetListExtSchemaCandidatesCall(uint32_t schemaType);
void PrintSchemaCandidates(const ZQCompoundSchemaList *schemas);
void RecordGetMultipleExtFieldCandidatesCall(const ZQCompoundSchema *schema);
void PrintFieldCandidates(const ZQFieldMappingList *mappings, const ZQFieldLimitList *limits,
                          const ZQUnsignedIntList *types);
void RecordGetListSQLForActiveLinkCall(const char *name, uint32_t action, int32_t selector2, ZQTimestamp time,
                                       const ZQFieldValueList *keywords, const ZQFieldValueList *parameters,
                                       uint32_t maxRows, const void *numMatches, const void *returnedCommand);
void PrintActiveLinkSQLOutputs(const ZQValueListList *rows, const uint32_t *numMatches,
                               char *const *returnedCommand);
void PrintActiveLinkProcessOutputs(const int32_t *returnStatus, char *const *output, char *const *returnedCommand);

// Output printers of result blocks.

// The item of a returned list for one object, or null when the caller
// passed no list or it holds fewer items.
template <typename List>
auto ItemOf(const List *list, uint32_t i) -> decltype(&list->items[0]) {
  return list && list->items && i < list->numItems ? &list->items[i] : nullptr;
}

// The lists every get of several definitions ends with; Print writes one
// object's common items with "   " before each label.
struct ObjectTailLists {
  const ZQTextStringList *helpTexts;
  const ZQTimestampList *timestamps;
  const ZQAccessNameList *owners, *lastChanged;
  const ZQTextStringList *changeDiaries;
  const ZQPropListList *props;
  void Print(uint32_t i) const;
};

void PrintEntryIdOutput(const char *label, const char *entryId);
void PrintMatchesOutput(const char *label, const uint32_t *matches);
// An integer output when the caller asked for it.
void PrintOptionalInteger(const char *label, const uint32_t *value);
// The forms a workflow object is attached to as the wrapped list
// "Schema List:", continued three blanks right of the prefix.
void PrintSchemaList(const char *prefix, const ZQWorkflowConnectStruct *connect);
// What every get of one definition ends with, each item when given: help
// text, last update time, owner, last changer, change diary, properties.
void PrintObjectTail(const char *prefix, char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                     const char *lastChanged, char *const *changeDiary, const ZQPropList *props);
void PrintGetCharMenuOutputs(const uint32_t *refreshCode, const ZQCharMenuStruct *menu, char *const *helpText,
                             const ZQTimestamp *timestamp, const char *owner, const char *lastChanged,
                             char *const *changeDiary, const ZQPropList *props);
void PrintGetVUIOutputs(const char *name, const char *locale, const uint32_t *type, const ZQPropList *props,
                        char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                        const char *lastChanged, char *const *changeDiary);
void PrintGetFilterOutputs(const uint32_t *order, const ZQWorkflowConnectStruct *connect, const uint32_t *opSet,
                           const uint32_t *enable, const ZQQualifierStruct *query, const ZQFilterActionList *actions,
                           const ZQFilterActionList *elseActions, char *const *helpText,
                           const ZQTimestamp *timestamp, const char *owner, const char *lastChanged,
                           char *const *changeDiary, const ZQPropList *props);
void PrintGetEscalationOutputs(const ZQEscalationTimeStruct *time, const ZQWorkflowConnectStruct *connect,
                               const uint32_t *enable, const ZQQualifierStruct *query,
                               const ZQFilterActionList *actions, const ZQFilterActionList *elseActions,
                               char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                               const char *lastChanged, char *const *changeDiary, const ZQPropList *props);
// With "   " before each label and as the structures' prefix, an object
// of the get of several active links.
void PrintGetActiveLinkOutputs(const char *prefix, const uint32_t *order, const ZQWorkflowConnectStruct *connect,
                               const ZQInternalIdList *groups, const uint32_t *executeMask,
                               const ZQInternalId *controlField, const ZQInternalId *focusField,
                               const uint32_t *enable, const ZQQualifierStruct *query,
                               const ZQActiveLinkActionList *actions, const ZQActiveLinkActionList *elseActions,
                               char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                               const char *lastChanged, char *const *changeDiary, const ZQPropList *props);
// One group per object of the gets of several definitions (zqrecmulti.cpp).
// The object's header line (its name, "???" when the names are missing)
// and its exists flag; true when it exists.
bool PrintObjectHead(const char *label, const ZQNameList *names, const ZQBooleanList *exists, uint32_t i);
void PrintGetMultipleCharMenusOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                      const ZQUnsignedIntList *refreshCodes, const ZQCharMenuStructList *menus,
                                      const ObjectTailLists &tail);
void PrintGetMultipleVUIsOutputs(const ZQBooleanList *exists, const ZQInternalIdList *ids, const ZQNameList *names,
                                 const ZQServerNameList *locales, const ZQUnsignedIntList *types,
                                 const ObjectTailLists &tail);
void PrintGetMultipleFiltersOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                    const ZQUnsignedIntList *orders, const ZQWorkflowConnectList *connects,
                                    const ZQUnsignedIntList *opSets, const ZQUnsignedIntList *enables,
                                    const ZQQualifierList *queries, const ZQFilterActionListList *actions,
                                    const ZQFilterActionListList *elseActions, const ObjectTailLists &tail);
void PrintGetMultipleEscalationsOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                        const ZQEscalationTimeList *times, const ZQWorkflowConnectList *connects,
                                        const ZQUnsignedIntList *enables, const ZQQualifierList *queries,
                                        const ZQFilterActionListList *actions,
                                        const ZQFilterActionListList *elseActions, const ObjectTailLists &tail);
void PrintGetMultipleActiveLinksOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                        const ZQUnsignedIntList *orders, const ZQWorkflowConnectList *connects,
                                        const ZQInternalIdListList *groups, const ZQUnsignedIntList *executeMasks,
                                        const ZQInternalIdList *controlFields, const ZQInternalIdList *focusFields,
                                        const ZQUnsignedIntList *enables, const ZQQualifierList *queries,
                                        const ZQActiveLinkActionListList *actions,
                                        const ZQActiveLinkActionListList *elseActions, const ObjectTailLists &tail);
void PrintGetContainerOutputs(const ZQPermissionList *groups, const ZQInternalIdList *subAdmins,
                              const ZQContainerOwnerObjList *owners, const char *const *label,
                              const char *const *description, const uint32_t *type,
                              const ZQReferenceList *references, char *const *helpText,
                              const ZQTimestamp *timestamp, const char *owner, const char *lastChanged,
                              char *const *changeDiary, const ZQPropList *props);
// The registry's server list: its header alone, then "Server List:".
void RecordGetListServerCall();
void PrintGetListServerOutputs(const ZQServerNameList *servers);
// One group per container: its name, exists flag, and when it exists its
// permissions (the word "Permissions" as their prefix), then the items of
// the get of one container.
void PrintGetMultipleContainersOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                       const ZQPermissionListList *groups, const ZQInternalIdListList *subAdmins,
                                       const ZQContainerOwnerObjListList *owners, const ZQTextStringList *labels,
                                       const ZQTextStringList *descriptions, const ZQUnsignedIntList *types,
                                       const ZQReferenceListList *references, const ObjectTailLists &tail);
void PrintVerifyUserOutputs(const ZQBoolean *admin, const ZQBoolean *subAdmin, const ZQBoolean *customize);
void PrintGetLocalizedValueOutputs(const ZQValueStruct *value, const ZQTimestamp *timestamp);
// Per value: the request's name and type (or its index), value and time.
void PrintGetMultipleLocalizedValuesOutputs(const ZQLocalizedRequestList *requests, const ZQValueList *values,
                                            const ZQTimestampList *timestamps);
// ZQGetField's items; the multiple-object calls print them with "   "
// before each label and as the structures' prefix.
void PrintGetFieldOutputs(const char *prefix, const char *name, const ZQFieldMappingStruct *mapping,
                          const uint32_t *dataType, const uint32_t *option, const uint32_t *createMode,
                          const ZQValueStruct *defaultValue, const ZQPermissionList *permissions,
                          const ZQFieldLimitStruct *limit, const ZQDisplayInstanceList *instances,
                          const char *const *helpText, const ZQTimestamp *timestamp, const char *owner,
                          const char *lastChanged, const char *const *changeDiary);
// One group per object, as many as the exists flags.
void PrintGetMultipleFieldsOutputs(const ZQInternalIdList *requested, const ZQBooleanList *exists,
                                   const ZQInternalIdList *ids, const ZQNameList *names,
                                   const ZQFieldMappingList *mappings, const ZQUnsignedIntList *dataTypes,
                                   const ZQUnsignedIntList *options, const ZQUnsignedIntList *createModes,
                                   const ZQValueList *defaults, const ZQPermissionListList *permissions,
                                   const ZQFieldLimitList *limits, const ZQDisplayInstanceListList *instances,
                                   const ZQTextStringList *helpTexts, const ZQTimestampList *timestamps,
                                   const ZQAccessNameList *owners, const ZQAccessNameList *lastChanged,
                                   const ZQTextStringList *changeDiaries);
// ZQGetSchema's items, and one group per object of ZQGetMultipleSchemas.
void PrintGetSchemaOutputs(const char *prefix, const ZQCompoundSchema *compound, const ZQPermissionList *groups,
                           const ZQInternalIdList *subAdmins, const ZQEntryListFieldList *listFields,
                           const ZQSortList *sort, const ZQIndexList *indexes, const ZQArchiveInfoStruct *archive,
                           const char *defaultVui, const char *const *helpText, const ZQTimestamp *timestamp,
                           const char *owner, const char *lastChanged, const char *const *changeDiary,
                           const ZQPropList *props);
void PrintGetMultipleSchemasOutputs(const ZQBooleanList *exists, const ZQNameList *names,
                                    const ZQCompoundSchemaList *compounds, const ZQPermissionListList *groups,
                                    const ZQInternalIdListList *subAdmins, const ZQEntryListFieldListList *listFields,
                                    const ZQSortListList *sorts, const ZQIndexListList *indexes,
                                    const ZQArchiveInfoList *archives, const ZQNameList *defaultVuis,
                                    const ZQTextStringList *helpTexts, const ZQTimestampList *timestamps,
                                    const ZQAccessNameList *owners, const ZQAccessNameList *lastChanged,
                                    const ZQTextStringList *changeDiaries, const ZQPropListList *props);
