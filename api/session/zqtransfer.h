// zqtransfer.h: downloads in parts. The request goes out again and again,
// each time with the continuation and cache id of the previous reply, until
// a reply's last-part byte is set. Each reply is handed to the caller's
// taker while the session's call lock is still held, so no other thread's
// call of the same stub can overwrite the reply record before its outputs
// are taken; between parts the lock is free.
#pragma once

#include <functional>

#include "zqdispatch.h"
#include "zqsession.h"
#include "../wire/zqxdrctrl.h"

// What the loop needs of a reply's control part, in whichever form.
struct PartWords {
  int32_t cacheId;
  ZQTimestamp operationTime;
  int32_t continuation;
  bool last;
};

template <typename Control>
PartWords WordsOf(const Control &c) {
  return {c.cacheId, c.operationTime, c.continuation, c.lastPart != 0};
}

// Takes one reply: returns false to end the transfer as failed (after
// adding the reason, or merging the server's error, into the status list).
// *words must be filled from the reply's control part.
using PartTaker = std::function<bool(void *reply, PartWords *words)>;

// Whether the parts are bytes that must pass unconverted: the session's
// conversion-off switch is then set before each dispatch (and left set;
// the caller clears it when the transfer ends).
enum PartKind { kTextParts, kBinaryParts };

// Runs the download for a request whose control part is part (already
// prepared). The control record receives each reply's cache id and
// operation time. True when the last part arrived and was taken; false
// after a failed dispatch, a refusing taker or a closing of the session's
// connections.
bool TransferInParts(ZQControlStruct *control, ApiSession *session, ZQClientStub stub, int timeout,
                     int timeoutMessage, int callClass, ZQControlPart *part, void *request,
                     ZQStatusList *status, PartKind kind, const PartTaker &take);
