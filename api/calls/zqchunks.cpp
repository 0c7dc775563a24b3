// The steps of transfers in chunks (see zqchunks.h).
#include "zqchunks.h"

#include <mutex>

#include "zqsessn.h"
#include "zqstatus.h"
#include "../wire/zqxdrctrl.h"

namespace {

int EmptyChunk(ZQStatusList *status) {
  AddStatus(status, ZQRETURN_ERROR, ZQERR_RPC_FAILED, "empty part");
  return ZQRETURN_ERROR;
}

}  // namespace

int SendChunk(ApiSession &session, ZQControlStruct *control, const ServerCall &call, void *request, bool raw,
              const ReplyTaker &take, ZQStatusList *status) {
  if (!raw) return CallServer(session, control, call, request, take, status);
  std::lock_guard<std::recursive_mutex> lock(session.callLock);
  // Termination may have ended the session while this thread waited.
  if (!IsLiveSession(&session)) return AddStatus(status, ZQRETURN_FATAL, ZQERR_BAD_SESSION, nullptr);
  session.cancelFlag = 0;
  session.wire.noTextConversion = true;
  int result = CallServer(session, control, call, request, take, status, true);
  session.wire.noTextConversion = false;
  return result;
}

void ContinueTransfer(ZQControlPart *next, const ReplyWords &words) {
  next->continuation = words.continuation;
  next->cacheId = words.cacheId;
}

bool DownloadInChunks(ApiSession &session, ZQControlStruct *control, const ServerCall &call, ZQControlPart *part,
                      void *request, bool raw, const std::function<long(void *reply)> &take,
                      ZQStatusList *status) {
  part->partSize = static_cast<uint32_t>(session.responseSize);
  part->lastPart = 1;
  for (;;) {
    bool arrived = false;
    long n = 0;
    ReplyWords words{};
    SendChunk(session, control, call, request, raw, [&](void *reply, ReplyWords *w) {
      arrived = true;
      words = *w;
      n = take(reply);
      return true;
    }, status);
    if (!arrived || n < 0 || (n == 0 && !words.last && EmptyChunk(status))) return false;
    if (words.last) return true;
    ContinueTransfer(part, words);
  }
}
