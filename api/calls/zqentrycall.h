// zqentrycall.h: what the entry calls share: the field values in the form
// they travel in (a deep copy with attachments loaded and protected fields
// encoded), and the queueing of a prepared request in an open bulk
// transaction.
#pragma once

#include "zqcallbase.h"
#include "zqsession.h"

// The caller's values as they go to the server into *wire (released by
// the caller with FreeZQFieldValueList also on failure). Returns the
// highest message type of the status list.
int MakeWireFieldValues(const ApiSession &session, const ZQControlStruct *control,
                        const ZQFieldValueList *values, ZQFieldValueList *wire,
                        ZQStatusList *status);

// Queues the prepared request when the session has an open bulk
// transaction: true then, with *result left as the call had it or set to
// 154 when the queue cannot take it. False when no transaction is open.
bool QueuedInBulk(ApiCall &call, uint32_t callType, ZQClientStub stub, void *request, int *result);
