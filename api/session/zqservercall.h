// zqservercall.h: the server-call step every call of the API takes: the
// request dispatched under the session's call lock with the key exchange a
// login needs; on the reply, still under the lock, the call's outputs taken
// out of it, the reply's cache id and operation time taken into the control
// record, the server's status list merged into the caller's and the rest
// of the reply released; then the cache id remembered in the login of the
// class the call names. Downloads in parts repeat the step with the
// continuation of each reply until the last part.
#pragma once

#include <functional>

#include "zqdispatch.h"
#include "zqlogin.h"

struct ZQControlPart;

// Which of the session's time-outs a call waits.
enum ZQTimeoutKind { kNormalTimeout, kLongTimeout, kExtraLongTimeout };

// What a call sends and how: its stub (protocol 11), the class it goes out
// in, its time-out and the message a time-out gives (92 for calls that
// change data, 93 for reads, 94 for entry queries), and the class whose
// login keeps the reply's cache id.
struct ServerCall {
  ZQClientStub stub;
  int callClass;
  ZQTimeoutKind timeout;
  int timeoutMessage;
  int cacheIdClass;
};

// The words of a reply's control part that the step carries on.
struct ReplyWords {
  int32_t cacheId;
  ZQTimestamp operationTime;
  int32_t continuation;
  bool last;
};

// Takes a call's outputs out of its reply, under the call lock; what it
// moves out it leaves empty in the reply. words come from the reply's
// control part; a reply of another form sets them itself. False ends the
// call as failed, after adding the reason to the status list.
using ReplyTaker = std::function<bool(void *reply, ReplyWords *words)>;

int TimeoutSeconds(const ApiSession &session, ZQTimeoutKind kind);

// The dispatch with the key exchange a login needs; take runs on the reply
// before the call lock is released. True when a reply arrived.
bool SendRequest(ApiSession &session, ZQControlStruct *control, ZQClientStub stub, int timeout,
                 int timeoutMessage, int callClass, void *request,
                 const std::function<void(void *reply)> &take, ZQStatusList *status,
                 bool callLockHeld = false);

// One request and its reply: the step above. Returns the highest message
// type of the status list; 2 (or the fatal 3) when no reply arrived or the
// taker refused it.
int CallServer(ApiSession &session, ZQControlStruct *control, const ServerCall &call,
               void *request, const ReplyTaker &take, ZQStatusList *status,
               bool callLockHeld = false);

// Whether the parts are bytes that must pass unconverted: the session's
// conversion-off switch is then set before each dispatch (and left set;
// the caller clears it when the transfer ends).
enum PartKind { kTextParts, kBinaryParts };

// A download in parts for a request whose control part is part (already
// prepared): the step again and again, each time with the continuation and
// cache id of the previous reply, until a reply's last-part byte is set;
// the cache id is remembered after the last part. A reply whose status list
// holds an error ends the transfer. True when the last part arrived and was
// taken; false after a failed dispatch, a refusing taker, an error of the
// server or a closing of the session's connections.
bool TransferInParts(ApiSession &session, ZQControlStruct *control, const ServerCall &call,
                     ZQControlPart *part, void *request, PartKind kind, const ReplyTaker &take,
                     ZQStatusList *status);
