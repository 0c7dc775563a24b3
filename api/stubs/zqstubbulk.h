// zqstubbulk.h: the client stubs of the bulk entry transaction (protocols
// 10 and 11). Each returns its reply record (zqxdrbulk.h), the session's
// until the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "../wire/zqxdrbulk.h"

void *CallEndBulkEntryTransactionV10(void *request, CLIENT *client);
void *CallEndBulkEntryTransactionV11(void *request, CLIENT *client);
