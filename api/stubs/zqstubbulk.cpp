// The bulk entry transaction stubs (see zqstubbulk.h). The reply's status
// list comes before the per-call results.
#include "zqstubbulk.h"

#include <cstddef>
#include <iterator>

#include "zqproctable.h"
#include "zqstubbase.h"

void *CallEndBulkEntryTransactionV10(void *request, CLIENT *client) {
  return SendStub(kProcEndBulkEntryTransaction, 10, xdr_EndBulkEntryTransactionRequestV10, request,
                  xdr_EndBulkEntryTransactionResultV10, client);
}

void *CallEndBulkEntryTransactionV11(void *request, CLIENT *client) {
  return SendStub(kProcEndBulkEntryTransaction, 11, xdr_EndBulkEntryTransactionRequest, request,
                  xdr_EndBulkEntryTransactionResult, client);
}

const ZQStubEntry kBulkStubEntries[] = {
    {kProcEndBulkEntryTransaction, 10, CallEndBulkEntryTransactionV10,
     offsetof(ZQEndBulkEntryTransactionResultV10, status)},
    {kProcEndBulkEntryTransaction, 11, CallEndBulkEntryTransactionV11,
     offsetof(ZQEndBulkEntryTransactionResult, status)},
};
extern const ZQStubTable kBulkStubs{kBulkStubEntries, std::size(kBulkStubEntries)};
