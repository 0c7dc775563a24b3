// The entry-query stubs (see zqstubquery.h). Protocols 8 and 9 share their
// records, and protocol 10 keeps the protocol-8 replies of get-list,
// statistics and get-multiple; get-list with field values answers in the
// protocol-7 form up to protocol 9 and in pieces of compressed text from
// protocol 10.
#include "zqstubquery.h"

#include <cstddef>
#include <iterator>

#include "zqproctable.h"
#include "zqstubbase.h"
#include "../wire/zqxdrgetlist.h"
#include "../wire/zqxdrquery.h"

void *CallGetListEntryV7(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntry, 7, xdr_GetListEntryRequestV7, request, xdr_GetListEntryResultV7, client);
}
void *CallGetListEntryV8(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntry, 8, xdr_GetListEntryRequestV8, request, xdr_GetListEntryResultV8, client);
}
void *CallGetListEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntry, 9, xdr_GetListEntryRequestV8, request, xdr_GetListEntryResultV8, client);
}
void *CallGetListEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntry, 10, xdr_GetListEntryRequestV10, request, xdr_GetListEntryResultV8, client);
}
void *CallGetListEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntry, 11, xdr_GetListEntryRequest, request, xdr_GetListEntryResult, client);
}

void *CallGetListEntryWithFieldsV7(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntryWithFields, 7, xdr_GetListEntryRequestV7, request,
                  xdr_GetListEntryWithFieldsResultV7, client);
}
void *CallGetListEntryWithFieldsV8(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntryWithFields, 8, xdr_GetListEntryRequestV8, request,
                  xdr_GetListEntryWithFieldsResultV7, client);
}
void *CallGetListEntryWithFieldsV9(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntryWithFields, 9, xdr_GetListEntryRequestV8, request,
                  xdr_GetListEntryWithFieldsResultV7, client);
}
void *CallGetListEntryWithFieldsV10(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntryWithFields, 10, xdr_GetListEntryRequestV10, request,
                  xdr_GetListEntryWithFieldsResultV10, client);
}
void *CallGetListEntryWithFieldsV11(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntryWithFields, 11, xdr_GetListEntryRequest, request,
                  xdr_GetListEntryWithFieldsResult, client);
}

void *CallGetEntryStatisticsV7(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryStatistics, 7, xdr_GetEntryStatisticsRequestV7, request,
                  xdr_GetEntryStatisticsResultV7, client);
}
void *CallGetEntryStatisticsV8(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryStatistics, 8, xdr_GetEntryStatisticsRequestV8, request,
                  xdr_GetEntryStatisticsResultV7, client);
}
void *CallGetEntryStatisticsV9(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryStatistics, 9, xdr_GetEntryStatisticsRequestV8, request,
                  xdr_GetEntryStatisticsResultV7, client);
}
void *CallGetEntryStatisticsV10(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryStatistics, 10, xdr_GetEntryStatisticsRequestV8, request,
                  xdr_GetEntryStatisticsResultV7, client);
}
void *CallGetEntryStatisticsV11(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryStatistics, 11, xdr_GetEntryStatisticsRequest, request,
                  xdr_GetEntryStatisticsResult, client);
}

void *CallGetMultipleEntriesV7(void *request, CLIENT *client) {
  return SendStub(kProcGetMultipleEntries, 7, xdr_GetMultipleEntriesRequestV7, request,
                  xdr_GetMultipleEntriesResultV7, client);
}
void *CallGetMultipleEntriesV8(void *request, CLIENT *client) {
  return SendStub(kProcGetMultipleEntries, 8, xdr_GetMultipleEntriesRequestV8, request,
                  xdr_GetMultipleEntriesResultV7, client);
}
void *CallGetMultipleEntriesV9(void *request, CLIENT *client) {
  return SendStub(kProcGetMultipleEntries, 9, xdr_GetMultipleEntriesRequestV8, request,
                  xdr_GetMultipleEntriesResultV7, client);
}
void *CallGetMultipleEntriesV10(void *request, CLIENT *client) {
  return SendStub(kProcGetMultipleEntries, 10, xdr_GetMultipleEntriesRequestV8, request,
                  xdr_GetMultipleEntriesResultV7, client);
}
void *CallGetMultipleEntriesV11(void *request, CLIENT *client) {
  return SendStub(kProcGetMultipleEntries, 11, xdr_GetMultipleEntriesRequest, request,
                  xdr_GetMultipleEntriesResult, client);
}

void *CallGetListEntryBlocksV11(void *request, CLIENT *client) {
  return SendStub(kProcGetListEntryBlocks, 11, xdr_GetListEntryBlocksRequest, request,
                  xdr_GetListEntryBlocksResult, client);
}

void *CallProc132V10(void *request, CLIENT *client) {
  return SendStub(kProcEntryIdLookup132, 10, xdr_EntryIdLookupRequestV10, request, xdr_EntryIdLookupResultV10,
                  client);
}
void *CallProc132V11(void *request, CLIENT *client) {
  return SendStub(kProcEntryIdLookup132, 11, xdr_EntryIdLookupRequest, request, xdr_EntryIdLookupResult, client);
}
void *CallProc133V10(void *request, CLIENT *client) {
  return SendStub(kProcEntryIdLookup133, 10, xdr_EntryIdLookupRequestV10, request, xdr_EntryIdLookupResultV10,
                  client);
}
void *CallProc133V11(void *request, CLIENT *client) {
  return SendStub(kProcEntryIdLookup133, 11, xdr_EntryIdLookupRequest, request, xdr_EntryIdLookupResult, client);
}

namespace {

const ZQStubEntry kQueryStubEntries[] = {
    {kProcGetListEntry, 7, CallGetListEntryV7, offsetof(ZQGetListEntryResultV7, status)},
    {kProcGetListEntry, 8, CallGetListEntryV8, offsetof(ZQGetListEntryResultV7, status)},
    {kProcGetListEntry, 9, CallGetListEntryV9, offsetof(ZQGetListEntryResultV7, status)},
    {kProcGetListEntry, 10, CallGetListEntryV10, offsetof(ZQGetListEntryResultV7, status)},
    {kProcGetListEntry, 11, CallGetListEntryV11, offsetof(ZQGetListEntryResult, status)},
    {kProcGetListEntryWithFields, 7, CallGetListEntryWithFieldsV7, offsetof(ZQGetListEntryWithFieldsResultV7, status)},
    {kProcGetListEntryWithFields, 8, CallGetListEntryWithFieldsV8, offsetof(ZQGetListEntryWithFieldsResultV7, status)},
    {kProcGetListEntryWithFields, 9, CallGetListEntryWithFieldsV9, offsetof(ZQGetListEntryWithFieldsResultV7, status)},
    {kProcGetListEntryWithFields, 10, CallGetListEntryWithFieldsV10,
     offsetof(ZQGetListEntryWithFieldsResultV10, status)},
    {kProcGetListEntryWithFields, 11, CallGetListEntryWithFieldsV11, offsetof(ZQGetListEntryWithFieldsResult, status)},
    {kProcGetEntryStatistics, 7, CallGetEntryStatisticsV7, offsetof(ZQGetEntryStatisticsResultV7, status)},
    {kProcGetEntryStatistics, 8, CallGetEntryStatisticsV8, offsetof(ZQGetEntryStatisticsResultV7, status)},
    {kProcGetEntryStatistics, 9, CallGetEntryStatisticsV9, offsetof(ZQGetEntryStatisticsResultV7, status)},
    {kProcGetEntryStatistics, 10, CallGetEntryStatisticsV10, offsetof(ZQGetEntryStatisticsResultV7, status)},
    {kProcGetEntryStatistics, 11, CallGetEntryStatisticsV11, offsetof(ZQGetEntryStatisticsResult, status)},
    {kProcGetMultipleEntries, 7, CallGetMultipleEntriesV7, offsetof(ZQGetMultipleEntriesResultV7, status)},
    {kProcGetMultipleEntries, 8, CallGetMultipleEntriesV8, offsetof(ZQGetMultipleEntriesResultV7, status)},
    {kProcGetMultipleEntries, 9, CallGetMultipleEntriesV9, offsetof(ZQGetMultipleEntriesResultV7, status)},
    {kProcGetMultipleEntries, 10, CallGetMultipleEntriesV10, offsetof(ZQGetMultipleEntriesResultV7, status)},
    {kProcGetMultipleEntries, 11, CallGetMultipleEntriesV11, offsetof(ZQGetMultipleEntriesResult, status)},
    {kProcGetListEntryBlocks, 11, CallGetListEntryBlocksV11, offsetof(ZQGetListEntryBlocksResult, status)},
    {kProcEntryIdLookup132, 10, CallProc132V10, offsetof(ZQEntryIdLookupResultV10, status)},
    {kProcEntryIdLookup132, 11, CallProc132V11, offsetof(ZQEntryIdLookupResult, status)},
    {kProcEntryIdLookup133, 10, CallProc133V10, offsetof(ZQEntryIdLookupResultV10, status)},
    {kProcEntryIdLookup133, 11, CallProc133V11, offsetof(ZQEntryIdLookupResult, status)},
};

}  // namespace

extern const ZQStubTable kQueryStubs{kQueryStubEntries, std::size(kQueryStubEntries)};
