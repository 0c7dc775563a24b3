// zqstubbulk.h: the client stubs of the bulk entry transaction (protocols
// 10 and 11). Each returns its reply record (zqxdrbulk.h), the session's
// until the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrbulk.h"

#define ZQ_BULK_STUBS(X) \
  X(CallEndBulkEntryTransactionV10, kProcEndBulkEntryTransaction, 10, EndBulkEntryTransactionRequestV10, EndBulkEntryTransactionResultV10) \
  X(CallEndBulkEntryTransactionV11, kProcEndBulkEntryTransaction, 11, EndBulkEntryTransactionRequest, EndBulkEntryTransactionResult)

ZQ_BULK_STUBS(ZQ_DECLARE_STUB)
