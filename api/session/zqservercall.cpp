// The server-call step (see zqservercall.h).
#include "zqservercall.h"

#include "zqkeys.h"
#include "zqrpccall.h"
#include "zqstatus.h"
#include "zqstatusops.h"
#include "../convert/zqconvert.h"
#include "../wire/zqxdrctrl.h"

namespace {

// The step under the call lock; *failed tells whether the server's own
// status list held an error. A reply that ends a transfer as failed leaves
// the control record's cache id as it was.
bool ExchangeReply(ApiSession &session, ZQControlStruct *control, const ServerCall &call,
                   void *request, const ReplyTaker &take, ZQStatusList *status,
                   bool callLockHeld, bool inParts, ReplyWords *words, bool *failed) {
  bool taken = true;
  auto step = [&](void *reply) {
    // A reply the caller reads in an older form is read and released in
    // that form's layout.
    ZQClientStub layout = ReplyLayout(session, call.stub);
    if (layout->version >= kNewestProtocol) {
      const auto *part = static_cast<const ZQControlPart *>(reply);
      *words = {part->cacheId, part->operationTime, part->continuation, part->lastPart != 0};
    } else {
      const auto *part = static_cast<const ZQControlPartV7 *>(reply);
      *words = {part->cacheId, part->operationTime, part->continuation, part->lastPart != 0};
    }
    ZQStatusList *server = ReplyStatusList(layout, reply);
    *failed = server && HighestMessageType(server) >= ZQRETURN_ERROR;
    if (take) taken = take(reply, words);
    if (server) MergeStatusLists(server, status, status);
    ReleaseReply(layout, reply);
    if (!taken || (inParts && *failed)) return;
    control->cacheId = words->cacheId;
    control->operationTime = words->operationTime;
  };
  return SendRequest(session, control, call.stub, TimeoutSeconds(session, call.timeout),
                     call.timeoutMessage, call.callClass, request, step, status, callLockHeld) &&
         taken;
}

}  // namespace

int TimeoutSeconds(const ApiSession &session, ZQTimeoutKind kind) {
  switch (kind) {
    case kLongTimeout: return session.longTimeout;
    case kExtraLongTimeout: return session.extraLongTimeout;
    default: return session.normalTimeout;
  }
}

bool SendRequest(ApiSession &session, ZQControlStruct *control, ZQClientStub stub, int timeout,
                 int timeoutMessage, int callClass, void *request,
                 const std::function<void(void *reply)> &take, ZQStatusList *status,
                 bool callLockHeld) {
  // The exchange runs under the call lock the dispatch holds.
  auto exchangeKeys = [&](ServerLogin *login) {
    return RunKeyExchange(session, control, login, true, status) <= ZQRETURN_WARNING;
  };
  return DispatchAndTake(session, control, stub, callLockHeld, timeout, timeoutMessage, callClass,
                         request, take, status, exchangeKeys);
}

int CallServer(ApiSession &session, ZQControlStruct *control, const ServerCall &call,
               void *request, const ReplyTaker &take, ZQStatusList *status, bool callLockHeld) {
  ReplyWords words{};
  bool failed = false;
  if (!ExchangeReply(session, control, call, request, take, status, callLockHeld, false, &words,
                     &failed))
    return FailedResult(status);
  RememberConnectionCacheId(session, control, call.cacheIdClass);
  return HighestMessageType(status);
}

bool TransferInParts(ApiSession &session, ZQControlStruct *control, const ServerCall &call,
                     ZQControlPart *part, void *request, PartKind kind, const ReplyTaker &take,
                     ZQStatusList *status) {
  part->partSize = static_cast<uint32_t>(session.responseSize);
  part->continuation = 0;
  part->lastPart = 1;
  for (;;) {
    // ZQCloseNetworkConnections from another thread ends the transfer at
    // the next part.
    if (session.connectionsClosed) return false;
    if (kind == kBinaryParts) session.wire.noTextConversion = true;
    ReplyWords words{};
    bool failed = false;
    if (!ExchangeReply(session, control, call, request, take, status, false, true, &words, &failed) ||
        failed)
      return false;
    if (words.last) break;
    part->continuation = words.continuation;
    part->cacheId = words.cacheId;
  }
  RememberConnectionCacheId(session, control, call.cacheIdClass);
  return true;
}
