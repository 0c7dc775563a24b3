// The table of recorded calls and their recorders: each writes the call's
// header (with its data or number line) and its argument lines.
#include "zqrecorders.h"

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
    {RecordedCall::kDeleteSchema, "ZQDeleteSchema", "ds"},
    {RecordedCall::kGetListSchema, "ZQGetListSchema", "gls"},
    {RecordedCall::kGetField, "ZQGetField", "gsf"},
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
};

void Header(RecordedCall call) {
  const RecordedCallRow &row = RowOf(call);
  RecordCallHeader(row.name, row.code);
}

void HeaderWithData(RecordedCall call, const char *data) {
  const RecordedCallRow &row = RowOf(call);
  RecordCallHeaderWithData(row.name, row.code, data);
}

void HeaderWithNumber(RecordedCall call, uint32_t number) {
  const RecordedCallRow &row = RowOf(call);
  RecordCallHeaderWithNumber(row.name, row.code, number);
}

}  // namespace

const RecordedCallRow &RowOf(RecordedCall call) {
  static_assert(std::size(kRecordedCalls) == static_cast<size_t>(RecordedCall::kEndBulkEntryTransaction) + 1,
                "one row per recorded call");
  return kRecordedCalls[static_cast<size_t>(call)];
}

void RecordGetEntryCall(const char *schema, const ZQEntryIdList *entryId, const ZQInternalIdList *fieldIds) {
  HeaderWithData(RecordedCall::kGetEntry, schema);
  RecordZQEntryIdList(entryId);
  RecordZQInternalIdList(fieldIds);
}

void RecordGetEntryBLOBCall(const char *schema, const ZQEntryIdList *entryId, ZQInternalId fieldId,
                            const ZQLocStruct *location) {
  HeaderWithData(RecordedCall::kGetEntryBlob, schema);
  RecordZQEntryIdList(entryId);
  RecordNumber(fieldId);
  RecordAttachmentLocator(location);
}

void RecordGetMultipleEntriesCall(const char *schema, const ZQEntryIdListList *entryIds,
                                  const ZQInternalIdList *fieldIds) {
  HeaderWithData(RecordedCall::kGetMultipleEntries, schema);
  RecordZQEntryIdListList(entryIds);
  RecordZQInternalIdList(fieldIds);
}

void RecordSetEntryCall(const char *schema, const ZQEntryIdList *entryId, const ZQFieldValueList *values,
                        ZQTimestamp timestamp, uint32_t option) {
  HeaderWithData(RecordedCall::kSetEntry, schema);
  RecordZQEntryIdList(entryId);
  RecordZQFieldValueList(values);
  RecordNumber(static_cast<uint32_t>(timestamp));
  RecordNumber(option);
}

void RecordCreateEntryCall(const char *schema, const ZQFieldValueList *values) {
  HeaderWithData(RecordedCall::kCreateEntry, schema);
  RecordZQFieldValueList(values);
}

void RecordDeleteEntryCall(const char *schema, const ZQEntryIdList *entryId, uint32_t option) {
  HeaderWithData(RecordedCall::kDeleteEntry, schema);
  RecordZQEntryIdList(entryId);
  RecordNumber(option);
}

void RecordMergeEntryCall(const char *schema, const ZQFieldValueList *values, uint32_t mergeType) {
  HeaderWithData(RecordedCall::kMergeEntry, schema);
  RecordZQFieldValueList(values);
  RecordNumber(mergeType);
}

void RecordGetListEntryCall(RecordedCall call, const char *schema, const ZQQualifierStruct *qualifier,
                            const ZQEntryListFieldList *fields, const ZQSortList *sort, uint32_t first,
                            uint32_t max, uint32_t useLocale, const void *numMatches) {
  HeaderWithData(call, schema);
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
  HeaderWithData(RecordedCall::kGetListEntryBlocks, schema);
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
  HeaderWithData(RecordedCall::kGetEntryStatistics, schema);
  RecordZQQualifierStruct(qualifier);
  if (target) RecordZQFieldValueOrArithStruct(target);
  else RecordText(nullptr);
  RecordNumber(statistic);
}

void RecordGetSchemaCall(const char *schema) { HeaderWithData(RecordedCall::kGetSchema, schema); }

void RecordDeleteSchemaCall(const char *schema, uint32_t option) {
  HeaderWithData(RecordedCall::kDeleteSchema, schema);
  RecordNumber(option);
}

void RecordGetListSchemaCall(ZQTimestamp changedSince, uint32_t schemaType, const char *name,
                             const ZQInternalIdList *fieldIds) {
  constexpr uint32_t kHiddenToo = 1024;
  HeaderWithNumber(RecordedCall::kGetListSchema, static_cast<uint32_t>(changedSince));
  uint32_t type = schemaType >= kHiddenToo ? schemaType - kHiddenToo : schemaType;
  RecordNumber(type);
  RecordFlag(schemaType >= kHiddenToo);
  if (type == 4 || type == 5) RecordText(name);
  RecordZQInternalIdList(fieldIds);
}

void RecordGetFieldCall(const char *schema, ZQInternalId fieldId) {
  HeaderWithData(RecordedCall::kGetField, schema);
  RecordNumber(fieldId);
}

void RecordDeleteFieldCall(const char *schema, ZQInternalId fieldId, uint32_t option) {
  HeaderWithData(RecordedCall::kDeleteField, schema);
  RecordNumber(fieldId);
  RecordNumber(option);
}

void RecordGetListFieldCall(const char *schema, uint32_t fieldType, ZQTimestamp changedSince) {
  HeaderWithData(RecordedCall::kGetListField, schema);
  RecordNumber(static_cast<uint32_t>(changedSince));
  RecordNumber(fieldType);
}

void RecordDeleteMultipleFieldsCall(const char *schema, const ZQInternalIdList *fieldIds, uint32_t option) {
  HeaderWithData(RecordedCall::kDeleteMultipleFields, schema);
  RecordZQInternalIdList(fieldIds);
  RecordNumber(option);
}

void RecordGetMultipleFieldsCall(const char *schema, const ZQInternalIdList *fieldIds) {
  HeaderWithData(RecordedCall::kGetMultipleFields, schema);
  RecordZQInternalIdList(fieldIds);
}

void RecordInitializationCall() { Header(RecordedCall::kInitialization); }

void RecordTerminationCall() { Header(RecordedCall::kTermination); }

void RecordGetServerInfoCall(const ZQServerInfoRequestList *tags) {
  Header(RecordedCall::kGetServerInfo);
  RecordZQInternalIdList(reinterpret_cast<const ZQInternalIdList *>(tags));
}

void RecordSignalCall(const ZQSignalList *signals) {
  Header(RecordedCall::kSignal);
  RecordZQSignalList(signals);
}

void RecordCloseNetworkConnectionsCall() { Header(RecordedCall::kCloseNetworkConnections); }

void RecordValidateFormCacheCall(const char *schema, int32_t time1, int32_t time2, int32_t time3) {
  HeaderWithData(RecordedCall::kValidateFormCache, schema);
  RecordNumber(static_cast<uint32_t>(time1));
  RecordNumber(static_cast<uint32_t>(time2));
  RecordNumber(static_cast<uint32_t>(time3));
}

void RecordDecodeQualifierCall(const char *text) {
  if (text && *text) HeaderWithData(RecordedCall::kDecodeQualifier, text);
}

void RecordEncodeQualifierCall(const ZQQualifierStruct *qualifier) {
  Header(RecordedCall::kEncodeQualifier);
  RecordZQQualifierStruct(qualifier);
}

void RecordDecodeAssignCall(const char *text) {
  if (text && *text) HeaderWithData(RecordedCall::kDecodeAssign, text);
}

void RecordEncodeAssignCall(const ZQAssignStruct *assign) {
  Header(RecordedCall::kEncodeAssign);
  RecordZQAssignStruct(assign);
}

void RecordGetSessionConfigurationCall(int variable) {
  Header(RecordedCall::kGetSessionConfiguration);
  RecordNumber(static_cast<uint32_t>(variable));
}

void RecordSetSessionConfigurationCall(int variable, const ZQValueStruct *value) {
  Header(RecordedCall::kSetSessionConfiguration);
  RecordNumber(static_cast<uint32_t>(variable));
  RecordZQValueStruct(value);
}

void RecordEncodeDiaryCall(const ZQDiaryList *diary) {
  Header(RecordedCall::kEncodeDiary);
  RecordZQDiaryList(diary);
}

void RecordEncodeStatusHistoryCall(const ZQStatusHistoryList *history) {
  Header(RecordedCall::kEncodeStatusHistory);
  RecordZQStatusHistoryList(history);
}

void RecordDecodeHistoryCall(RecordedCall call) { RecordCallName(RowOf(call).name); }

void RecordBeginBulkEntryTransactionCall() { Header(RecordedCall::kBeginBulkEntryTransaction); }

void RecordEndBulkEntryTransactionCall(int32_t action) {
  HeaderWithNumber(RecordedCall::kEndBulkEntryTransaction, static_cast<uint32_t>(action));
}

// ---- outputs ----

void PrintEntryIdOutput(const char *label, const char *entryId) {
  if (entryId) PrintText(label, entryId);
}

void PrintMatchesOutput(const char *label, const uint32_t *matches) {
  if (matches) PrintInteger(label, static_cast<int32_t>(*matches));
}

void PrintGetFieldOutputs(const ZQNameType name, const ZQFieldMappingStruct *mapping, const uint32_t *dataType,
                          const uint32_t *option, const uint32_t *createMode, const ZQValueStruct *defaultValue,
                          const ZQPermissionList *permissions, const ZQFieldLimitStruct *limit,
                          const ZQDisplayInstanceList *instances, char *const *helpText,
                          const ZQTimestamp *timestamp, const char *owner, const char *lastChanged,
                          char *const *changeDiary) {
  if (name) PrintText("Field Name:", name);
  if (mapping) PrintFieldMapping("", mapping);
  if (dataType) PrintInteger("Data Type:", static_cast<int32_t>(*dataType));
  if (option) PrintInteger("Field Option:", static_cast<int32_t>(*option));
  if (createMode) PrintInteger("Field Create Mode:", static_cast<int32_t>(*createMode));
  if (defaultValue) PrintZQValueStruct("", defaultValue);
  if (permissions) PrintZQPermissionList("", permissions);
  if (limit) PrintZQFieldLimitStruct("", limit);
  if (instances) PrintZQDisplayInstanceList("", instances);
  if (helpText) PrintText("Help Text:", *helpText);
  if (timestamp) PrintLong("Last Update Time:", *timestamp);
  if (owner) PrintText("Owner:", owner);
  if (lastChanged) PrintText("Last Changed:", lastChanged);
  if (changeDiary) PrintDiaryText("Change Diary:", *changeDiary);
}
