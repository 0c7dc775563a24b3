// The single-entry stubs (see zqstubentry.h): protocol 11 sends the
// protocol-11 records, 8 to 10 the 8 form, 7 the 7 form; replies of 7 to 10
// share one form.
#include "zqstubentry.h"

#include <cstddef>
#include <iterator>

#include "zqproctable.h"
#include "zqstubbase.h"

void *CallGetEntryV7(void *request, CLIENT *client) {
  return SendStub(kProcGetEntry, 7, xdr_GetEntryRequestV7, request, xdr_GetEntryResultV7, client);
}

void *CallGetEntryV8(void *request, CLIENT *client) {
  return SendStub(kProcGetEntry, 8, xdr_GetEntryRequestV8, request, xdr_GetEntryResultV7, client);
}

void *CallGetEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcGetEntry, 9, xdr_GetEntryRequestV8, request, xdr_GetEntryResultV7, client);
}

void *CallGetEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcGetEntry, 10, xdr_GetEntryRequestV8, request, xdr_GetEntryResultV7, client);
}

void *CallGetEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcGetEntry, 11, xdr_GetEntryRequest, request, xdr_GetEntryResult, client);
}

void *CallSetEntryV7(void *request, CLIENT *client) {
  return SendStub(kProcSetEntry, 7, xdr_SetEntryRequestV7, request, xdr_StatusOnlyResultV7, client);
}

void *CallSetEntryV8(void *request, CLIENT *client) {
  return SendStub(kProcSetEntry, 8, xdr_SetEntryRequestV8, request, xdr_StatusOnlyResultV7, client);
}

void *CallSetEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcSetEntry, 9, xdr_SetEntryRequestV8, request, xdr_StatusOnlyResultV7, client);
}

void *CallSetEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcSetEntry, 10, xdr_SetEntryRequestV8, request, xdr_StatusOnlyResultV7, client);
}

void *CallSetEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcSetEntry, 11, xdr_SetEntryRequest, request, xdr_StatusOnlyResult, client);
}

void *CallCreateEntryV7(void *request, CLIENT *client) {
  return SendStub(kProcCreateEntry, 7, xdr_CreateEntryRequestV7, request, xdr_CreateEntryResultV7, client);
}

void *CallCreateEntryV8(void *request, CLIENT *client) {
  return SendStub(kProcCreateEntry, 8, xdr_CreateEntryRequestV8, request, xdr_CreateEntryResultV7, client);
}

void *CallCreateEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcCreateEntry, 9, xdr_CreateEntryRequestV8, request, xdr_CreateEntryResultV7, client);
}

void *CallCreateEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcCreateEntry, 10, xdr_CreateEntryRequestV8, request, xdr_CreateEntryResultV7, client);
}

void *CallCreateEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcCreateEntry, 11, xdr_CreateEntryRequest, request, xdr_CreateEntryResult, client);
}

void *CallDeleteEntryV7(void *request, CLIENT *client) {
  return SendStub(kProcDeleteEntry, 7, xdr_DeleteEntryRequestV7, request, xdr_StatusOnlyResultV7, client);
}

void *CallDeleteEntryV8(void *request, CLIENT *client) {
  return SendStub(kProcDeleteEntry, 8, xdr_DeleteEntryRequestV8, request, xdr_StatusOnlyResultV7, client);
}

void *CallDeleteEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcDeleteEntry, 9, xdr_DeleteEntryRequestV8, request, xdr_StatusOnlyResultV7, client);
}

void *CallDeleteEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcDeleteEntry, 10, xdr_DeleteEntryRequestV8, request, xdr_StatusOnlyResultV7, client);
}

void *CallDeleteEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcDeleteEntry, 11, xdr_DeleteEntryRequest, request, xdr_StatusOnlyResult, client);
}

void *CallMergeEntryV7(void *request, CLIENT *client) {
  return SendStub(kProcMergeEntry, 7, xdr_MergeEntryRequestV7, request, xdr_CreateEntryResultV7, client);
}

void *CallMergeEntryV8(void *request, CLIENT *client) {
  return SendStub(kProcMergeEntry, 8, xdr_MergeEntryRequestV8, request, xdr_CreateEntryResultV7, client);
}

void *CallMergeEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcMergeEntry, 9, xdr_MergeEntryRequestV8, request, xdr_CreateEntryResultV7, client);
}

void *CallMergeEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcMergeEntry, 10, xdr_MergeEntryRequestV8, request, xdr_CreateEntryResultV7, client);
}

void *CallMergeEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcMergeEntry, 11, xdr_MergeEntryRequest, request, xdr_CreateEntryResult, client);
}

void *CallGetEntryBLOBV7(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryBLOB, 7, xdr_GetEntryBLOBRequestV7, request, xdr_GetEntryBLOBResultV7, client);
}

void *CallGetEntryBLOBV8(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryBLOB, 8, xdr_GetEntryBLOBRequestV8, request, xdr_GetEntryBLOBResultV7, client);
}

void *CallGetEntryBLOBV9(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryBLOB, 9, xdr_GetEntryBLOBRequestV8, request, xdr_GetEntryBLOBResultV7, client);
}

void *CallGetEntryBLOBV10(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryBLOB, 10, xdr_GetEntryBLOBRequestV8, request, xdr_GetEntryBLOBResultV7, client);
}

void *CallGetEntryBLOBV11(void *request, CLIENT *client) {
  return SendStub(kProcGetEntryBLOB, 11, xdr_GetEntryBLOBRequest, request, xdr_GetEntryBLOBResult, client);
}

const ZQStubEntry kEntryStubEntries[] = {
    {kProcGetEntry, 7, CallGetEntryV7, offsetof(ZQGetEntryResultV7, status)},
    {kProcGetEntry, 8, CallGetEntryV8, offsetof(ZQGetEntryResultV7, status)},
    {kProcGetEntry, 9, CallGetEntryV9, offsetof(ZQGetEntryResultV7, status)},
    {kProcGetEntry, 10, CallGetEntryV10, offsetof(ZQGetEntryResultV7, status)},
    {kProcGetEntry, 11, CallGetEntryV11, offsetof(ZQGetEntryResult, status)},
    {kProcSetEntry, 7, CallSetEntryV7, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcSetEntry, 8, CallSetEntryV8, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcSetEntry, 9, CallSetEntryV9, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcSetEntry, 10, CallSetEntryV10, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcSetEntry, 11, CallSetEntryV11, offsetof(ZQStatusOnlyResult, status)},
    {kProcCreateEntry, 7, CallCreateEntryV7, offsetof(ZQCreateEntryResultV7, status)},
    {kProcCreateEntry, 8, CallCreateEntryV8, offsetof(ZQCreateEntryResultV7, status)},
    {kProcCreateEntry, 9, CallCreateEntryV9, offsetof(ZQCreateEntryResultV7, status)},
    {kProcCreateEntry, 10, CallCreateEntryV10, offsetof(ZQCreateEntryResultV7, status)},
    {kProcCreateEntry, 11, CallCreateEntryV11, offsetof(ZQCreateEntryResult, status)},
    {kProcDeleteEntry, 7, CallDeleteEntryV7, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcDeleteEntry, 8, CallDeleteEntryV8, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcDeleteEntry, 9, CallDeleteEntryV9, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcDeleteEntry, 10, CallDeleteEntryV10, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcDeleteEntry, 11, CallDeleteEntryV11, offsetof(ZQStatusOnlyResult, status)},
    {kProcMergeEntry, 7, CallMergeEntryV7, offsetof(ZQCreateEntryResultV7, status)},
    {kProcMergeEntry, 8, CallMergeEntryV8, offsetof(ZQCreateEntryResultV7, status)},
    {kProcMergeEntry, 9, CallMergeEntryV9, offsetof(ZQCreateEntryResultV7, status)},
    {kProcMergeEntry, 10, CallMergeEntryV10, offsetof(ZQCreateEntryResultV7, status)},
    {kProcMergeEntry, 11, CallMergeEntryV11, offsetof(ZQCreateEntryResult, status)},
    {kProcGetEntryBLOB, 7, CallGetEntryBLOBV7, offsetof(ZQGetEntryBLOBResultV7, status)},
    {kProcGetEntryBLOB, 8, CallGetEntryBLOBV8, offsetof(ZQGetEntryBLOBResultV7, status)},
    {kProcGetEntryBLOB, 9, CallGetEntryBLOBV9, offsetof(ZQGetEntryBLOBResultV7, status)},
    {kProcGetEntryBLOB, 10, CallGetEntryBLOBV10, offsetof(ZQGetEntryBLOBResultV7, status)},
    {kProcGetEntryBLOB, 11, CallGetEntryBLOBV11, offsetof(ZQGetEntryBLOBResult, status)},
};
extern const ZQStubTable kEntryStubs{kEntryStubEntries, std::size(kEntryStubEntries)};
