// zqservercall.h: an internal server call of the API: the request's control
// part prepared for the control record in the fast class, the dispatch (with
// or without taking the call lock), and the reply's cache id and operation
// time taken into the control record.
#pragma once

#include <stddef.h>

#include "zqdispatch.h"

struct ZQControlPart;

// True when a reply arrived; reply (replySize bytes, the caller's) then
// holds a copy of it, its status list still inside for the caller to merge.
bool InternalCall(ZQControlStruct *control, ZQClientStub stub, ZQControlPart *part, void *request,
                  bool takeCallLock, int timeout, int timeoutMessage, ZQStatusList *status,
                  void *reply, size_t replySize);
