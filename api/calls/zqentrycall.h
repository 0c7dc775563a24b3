// zqentrycall.h: the parts the entry calls share: sending a prepared
// request in the fast class and taking its reply while the call lock is
// still held, and the field values in the form they travel in (a deep copy
// with attachments loaded and protected fields encoded). Recording to the
// command and result logs is not done yet.
#pragma once

#include <rpc/rpc.h>

#include <functional>

#include "zqdispatch.h"
#include "zqsession.h"

// Dispatches the request with the stub. On a reply, still under the call
// lock: the reply's cache id and operation time go into the control record,
// take(reply) takes the call's outputs out of it, the server's status list
// is merged into the caller's and the rest of the reply is released; the
// cache id is then remembered for the fast class. Returns the highest
// message type, 2 when the dispatch failed.
int SendEntryRequest(ZQControlStruct *control, ZQClientStub stub, xdrproc_t replyCoder,
                     int timeout, int timeoutMessage, void *request,
                     const std::function<void(void *reply)> &take, ZQStatusList *status);

// The caller's values as they go to the server into *wire (released by
// the caller with FreeZQFieldValueList also on failure). Returns the
// highest message type of the status list.
int MakeWireFieldValues(const ApiSession *session, const ZQControlStruct *control,
                        const ZQFieldValueList *values, ZQFieldValueList *wire,
                        ZQStatusList *status);
