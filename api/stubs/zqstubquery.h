// zqstubquery.h: the client stubs of the entry queries in every protocol
// version that has them: get-list (5), get-list with field values (73),
// statistics (6), get-multiple (67), entry blocks (135, protocol 11 only)
// and the id look-ups 132 and 133 (protocols 10 and 11). Each returns its
// reply record (zqxdrquery.h), kept in the session's result buffer of the
// stub until the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

constexpr uint32_t kProcGetListEntry = 5;
constexpr uint32_t kProcGetEntryStatistics = 6;
constexpr uint32_t kProcGetMultipleEntries = 67;
constexpr uint32_t kProcGetListEntryWithFields = 73;
constexpr uint32_t kProcEntryIdLookup132 = 132;
constexpr uint32_t kProcEntryIdLookup133 = 133;
constexpr uint32_t kProcGetListEntryBlocks = 135;

void *CallGetListEntryV7(void *request, CLIENT *client);
void *CallGetListEntryV8(void *request, CLIENT *client);
void *CallGetListEntryV9(void *request, CLIENT *client);
void *CallGetListEntryV10(void *request, CLIENT *client);
void *CallGetListEntryV11(void *request, CLIENT *client);

void *CallGetListEntryWithFieldsV7(void *request, CLIENT *client);
void *CallGetListEntryWithFieldsV8(void *request, CLIENT *client);
void *CallGetListEntryWithFieldsV9(void *request, CLIENT *client);
void *CallGetListEntryWithFieldsV10(void *request, CLIENT *client);
void *CallGetListEntryWithFieldsV11(void *request, CLIENT *client);

void *CallGetEntryStatisticsV7(void *request, CLIENT *client);
void *CallGetEntryStatisticsV8(void *request, CLIENT *client);
void *CallGetEntryStatisticsV9(void *request, CLIENT *client);
void *CallGetEntryStatisticsV10(void *request, CLIENT *client);
void *CallGetEntryStatisticsV11(void *request, CLIENT *client);

void *CallGetMultipleEntriesV7(void *request, CLIENT *client);
void *CallGetMultipleEntriesV8(void *request, CLIENT *client);
void *CallGetMultipleEntriesV9(void *request, CLIENT *client);
void *CallGetMultipleEntriesV10(void *request, CLIENT *client);
void *CallGetMultipleEntriesV11(void *request, CLIENT *client);

void *CallGetListEntryBlocksV11(void *request, CLIENT *client);

void *CallProc132V10(void *request, CLIENT *client);
void *CallProc132V11(void *request, CLIENT *client);
void *CallProc133V10(void *request, CLIENT *client);
void *CallProc133V11(void *request, CLIENT *client);
