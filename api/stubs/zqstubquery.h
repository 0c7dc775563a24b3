// zqstubquery.h: the client stubs of the entry queries in every protocol
// version that has them: get-list (5), get-list with field values (73),
// statistics (6), get-multiple (67), entry blocks (135, protocol 11 only)
// and the id look-ups 132 and 133 (protocols 10 and 11). Each returns its
// reply record (zqxdrquery.h), kept in the session's result buffer of the
// stub until the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"
#include <stdint.h>

constexpr uint32_t kProcGetListEntry = 5;
constexpr uint32_t kProcGetEntryStatistics = 6;
constexpr uint32_t kProcGetMultipleEntries = 67;
constexpr uint32_t kProcGetListEntryWithFields = 73;
constexpr uint32_t kProcEntryIdLookup132 = 132;
constexpr uint32_t kProcEntryIdLookup133 = 133;
constexpr uint32_t kProcGetListEntryBlocks = 135;

#define ZQ_QUERY_STUBS(X) \
  X(CallGetListEntryV7, kProcGetListEntry, 7, GetListEntryRequestV7, GetListEntryResultV7) \
  X(CallGetListEntryV8, kProcGetListEntry, 8, GetListEntryRequestV8, GetListEntryResultV8) \
  X(CallGetListEntryV9, kProcGetListEntry, 9, GetListEntryRequestV8, GetListEntryResultV8) \
  X(CallGetListEntryV10, kProcGetListEntry, 10, GetListEntryRequestV10, GetListEntryResultV8) \
  X(CallGetListEntryV11, kProcGetListEntry, 11, GetListEntryRequest, GetListEntryResult) \
  X(CallGetListEntryWithFieldsV7, kProcGetListEntryWithFields, 7, GetListEntryRequestV7, GetListEntryWithFieldsResultV7) \
  X(CallGetListEntryWithFieldsV8, kProcGetListEntryWithFields, 8, GetListEntryRequestV8, GetListEntryWithFieldsResultV7) \
  X(CallGetListEntryWithFieldsV9, kProcGetListEntryWithFields, 9, GetListEntryRequestV8, GetListEntryWithFieldsResultV7) \
  X(CallGetListEntryWithFieldsV10, kProcGetListEntryWithFields, 10, GetListEntryRequestV10, GetListEntryWithFieldsResultV10) \
  X(CallGetListEntryWithFieldsV11, kProcGetListEntryWithFields, 11, GetListEntryRequest, GetListEntryWithFieldsResult) \
  X(CallGetEntryStatisticsV7, kProcGetEntryStatistics, 7, GetEntryStatisticsRequestV7, GetEntryStatisticsResultV7) \
  X(CallGetEntryStatisticsV8, kProcGetEntryStatistics, 8, GetEntryStatisticsRequestV8, GetEntryStatisticsResultV7) \
  X(CallGetEntryStatisticsV9, kProcGetEntryStatistics, 9, GetEntryStatisticsRequestV8, GetEntryStatisticsResultV7) \
  X(CallGetEntryStatisticsV10, kProcGetEntryStatistics, 10, GetEntryStatisticsRequestV8, GetEntryStatisticsResultV7) \
  X(CallGetEntryStatisticsV11, kProcGetEntryStatistics, 11, GetEntryStatisticsRequest, GetEntryStatisticsResult) \
  X(CallGetMultipleEntriesV7, kProcGetMultipleEntries, 7, GetMultipleEntriesRequestV7, GetMultipleEntriesResultV7) \
  X(CallGetMultipleEntriesV8, kProcGetMultipleEntries, 8, GetMultipleEntriesRequestV8, GetMultipleEntriesResultV7) \
  X(CallGetMultipleEntriesV9, kProcGetMultipleEntries, 9, GetMultipleEntriesRequestV8, GetMultipleEntriesResultV7) \
  X(CallGetMultipleEntriesV10, kProcGetMultipleEntries, 10, GetMultipleEntriesRequestV8, GetMultipleEntriesResultV7) \
  X(CallGetMultipleEntriesV11, kProcGetMultipleEntries, 11, GetMultipleEntriesRequest, GetMultipleEntriesResult) \
  X(CallGetListEntryBlocksV11, kProcGetListEntryBlocks, 11, GetListEntryBlocksRequest, GetListEntryBlocksResult) \
  X(CallProc132V10, kProcEntryIdLookup132, 10, EntryIdLookupRequestV10, EntryIdLookupResultV10) \
  X(CallProc132V11, kProcEntryIdLookup132, 11, EntryIdLookupRequest, EntryIdLookupResult) \
  X(CallProc133V10, kProcEntryIdLookup133, 10, EntryIdLookupRequestV10, EntryIdLookupResultV10) \
  X(CallProc133V11, kProcEntryIdLookup133, 11, EntryIdLookupRequest, EntryIdLookupResult)

ZQ_QUERY_STUBS(ZQ_DECLARE_STUB)
