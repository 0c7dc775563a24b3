// zqrecorders.h: the recorded calls. Each has a row in the table of
// recorded calls (its exported name and command code), a recorder that
// writes its command (the header and the call's argument lines), and, when
// it returns values, a printer of them for its result block. A call added
// later adds its row, its recorder and its printer; the recording itself
// (names, stamps, pauses, the lock, the block) is shared (zqreslog.h).
#pragma once

#include <stdint.h>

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
};

struct RecordedCallRow {
  RecordedCall call;
  const char *name;
  const char *code;
};

const RecordedCallRow &RowOf(RecordedCall call);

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

// Output printers of result blocks.
void PrintEntryIdOutput(const char *label, const char *entryId);
void PrintMatchesOutput(const char *label, const uint32_t *matches);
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
