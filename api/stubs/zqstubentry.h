// zqstubentry.h: the client stubs of the single-entry procedures (get, set,
// create, delete, merge, the chunked attachment read) for every protocol
// version. Each returns its reply record (zqxdrentry.h), the session's until
// the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrentry.h"

#define ZQ_ENTRY_STUBS(X) \
  X(CallGetEntryV7, kProcGetEntry, 7, GetEntryRequestV7, GetEntryResultV7) \
  X(CallGetEntryV8, kProcGetEntry, 8, GetEntryRequestV8, GetEntryResultV7) \
  X(CallGetEntryV9, kProcGetEntry, 9, GetEntryRequestV8, GetEntryResultV7) \
  X(CallGetEntryV10, kProcGetEntry, 10, GetEntryRequestV8, GetEntryResultV7) \
  X(CallGetEntryV11, kProcGetEntry, 11, GetEntryRequest, GetEntryResult) \
  X(CallSetEntryV7, kProcSetEntry, 7, SetEntryRequestV7, StatusOnlyResultV7) \
  X(CallSetEntryV8, kProcSetEntry, 8, SetEntryRequestV8, StatusOnlyResultV7) \
  X(CallSetEntryV9, kProcSetEntry, 9, SetEntryRequestV8, StatusOnlyResultV7) \
  X(CallSetEntryV10, kProcSetEntry, 10, SetEntryRequestV8, StatusOnlyResultV7) \
  X(CallSetEntryV11, kProcSetEntry, 11, SetEntryRequest, StatusOnlyResult) \
  X(CallCreateEntryV7, kProcCreateEntry, 7, CreateEntryRequestV7, CreateEntryResultV7) \
  X(CallCreateEntryV8, kProcCreateEntry, 8, CreateEntryRequestV8, CreateEntryResultV7) \
  X(CallCreateEntryV9, kProcCreateEntry, 9, CreateEntryRequestV8, CreateEntryResultV7) \
  X(CallCreateEntryV10, kProcCreateEntry, 10, CreateEntryRequestV8, CreateEntryResultV7) \
  X(CallCreateEntryV11, kProcCreateEntry, 11, CreateEntryRequest, CreateEntryResult) \
  X(CallDeleteEntryV7, kProcDeleteEntry, 7, DeleteEntryRequestV7, StatusOnlyResultV7) \
  X(CallDeleteEntryV8, kProcDeleteEntry, 8, DeleteEntryRequestV8, StatusOnlyResultV7) \
  X(CallDeleteEntryV9, kProcDeleteEntry, 9, DeleteEntryRequestV8, StatusOnlyResultV7) \
  X(CallDeleteEntryV10, kProcDeleteEntry, 10, DeleteEntryRequestV8, StatusOnlyResultV7) \
  X(CallDeleteEntryV11, kProcDeleteEntry, 11, DeleteEntryRequest, StatusOnlyResult) \
  X(CallMergeEntryV7, kProcMergeEntry, 7, MergeEntryRequestV7, CreateEntryResultV7) \
  X(CallMergeEntryV8, kProcMergeEntry, 8, MergeEntryRequestV8, CreateEntryResultV7) \
  X(CallMergeEntryV9, kProcMergeEntry, 9, MergeEntryRequestV8, CreateEntryResultV7) \
  X(CallMergeEntryV10, kProcMergeEntry, 10, MergeEntryRequestV8, CreateEntryResultV7) \
  X(CallMergeEntryV11, kProcMergeEntry, 11, MergeEntryRequest, CreateEntryResult) \
  X(CallGetEntryBLOBV7, kProcGetEntryBLOB, 7, GetEntryBLOBRequestV7, GetEntryBLOBResultV7) \
  X(CallGetEntryBLOBV8, kProcGetEntryBLOB, 8, GetEntryBLOBRequestV8, GetEntryBLOBResultV7) \
  X(CallGetEntryBLOBV9, kProcGetEntryBLOB, 9, GetEntryBLOBRequestV8, GetEntryBLOBResultV7) \
  X(CallGetEntryBLOBV10, kProcGetEntryBLOB, 10, GetEntryBLOBRequestV8, GetEntryBLOBResultV7) \
  X(CallGetEntryBLOBV11, kProcGetEntryBLOB, 11, GetEntryBLOBRequest, GetEntryBLOBResult)

ZQ_ENTRY_STUBS(ZQ_DECLARE_STUB)
