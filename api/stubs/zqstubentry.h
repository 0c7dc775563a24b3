// zqstubentry.h: the client stubs of the single-entry procedures (get, set,
// create, delete, merge, the chunked attachment read) for every protocol
// version. Each returns its reply record (zqxdrentry.h), the session's until
// the stub's next call, or null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "../wire/zqxdrentry.h"

void *CallGetEntryV7(void *request, CLIENT *client);
void *CallGetEntryV8(void *request, CLIENT *client);
void *CallGetEntryV9(void *request, CLIENT *client);
void *CallGetEntryV10(void *request, CLIENT *client);
void *CallGetEntryV11(void *request, CLIENT *client);
void *CallSetEntryV7(void *request, CLIENT *client);
void *CallSetEntryV8(void *request, CLIENT *client);
void *CallSetEntryV9(void *request, CLIENT *client);
void *CallSetEntryV10(void *request, CLIENT *client);
void *CallSetEntryV11(void *request, CLIENT *client);
void *CallCreateEntryV7(void *request, CLIENT *client);
void *CallCreateEntryV8(void *request, CLIENT *client);
void *CallCreateEntryV9(void *request, CLIENT *client);
void *CallCreateEntryV10(void *request, CLIENT *client);
void *CallCreateEntryV11(void *request, CLIENT *client);
void *CallDeleteEntryV7(void *request, CLIENT *client);
void *CallDeleteEntryV8(void *request, CLIENT *client);
void *CallDeleteEntryV9(void *request, CLIENT *client);
void *CallDeleteEntryV10(void *request, CLIENT *client);
void *CallDeleteEntryV11(void *request, CLIENT *client);
void *CallMergeEntryV7(void *request, CLIENT *client);
void *CallMergeEntryV8(void *request, CLIENT *client);
void *CallMergeEntryV9(void *request, CLIENT *client);
void *CallMergeEntryV10(void *request, CLIENT *client);
void *CallMergeEntryV11(void *request, CLIENT *client);
void *CallGetEntryBLOBV7(void *request, CLIENT *client);
void *CallGetEntryBLOBV8(void *request, CLIENT *client);
void *CallGetEntryBLOBV9(void *request, CLIENT *client);
void *CallGetEntryBLOBV10(void *request, CLIENT *client);
void *CallGetEntryBLOBV11(void *request, CLIENT *client);
