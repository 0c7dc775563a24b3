// The conversion chain as a whole (see zqconvert.h): the order of the
// steps, the session's buffers, and the local error stub.
#include "zqconvert.h"
#include "zqcv10to9.h"
#include "zqcv8to7.h"
#include "zqcv9to8.h"

#include <cstring>

#include "zqfree.h"
#include "zqheap.h"
#include "zqproctable.h"
#include "zqrpccall.h"
#include "zqstatus.h"
#include "../wire/zqxdrbulk.h"
#include "../wire/zqxdrunsent.h"

namespace zqconvchain {

using Step = void *(*)(ZQClientStub *slot, void *record);

// The request step from a version to the one below it, and the reply step
// from a version to the one above it; null where none is built yet.
Step RequestStepFrom(int version) {
  switch (version) {
    case 11: return ConvertRequestV11ToV10;
    case 10: return ConvertRequestV10ToV9;
    case 9: return ConvertRequestV9ToV8;
    case 8: return ConvertRequestV8ToV7;
    default: return nullptr;
  }
}
Step ReplyStepFrom(int version) {
  switch (version) {
    case 10: return ConvertReplyV10ToV11;
    case 9: return ConvertReplyV9ToV10;
    case 8: return ConvertReplyV8ToV9;
    case 7: return ConvertReplyV7ToV8;
    default: return nullptr;
  }
}

constexpr int kConversionSlots = 2 * kResultBufferSlots;

int BufferIndex(ZQClientStub output, ConversionDirection direction) {
  return 2 * StubSlotOf(output->procedure, output->version) + direction;
}

void *SendLocalError(const ZQStub &, ApiSession &session, void *request, CLIENT *) {
  ZQStatusList &status = session.localError->status;
  FreeZQStatusList(&status, 0);
  int32_t number = static_cast<ZQControlPartV7 *>(request)->cacheId;
  if (number != 0) AddStatus(&status, ZQRETURN_ERROR, number, nullptr);
  return &status;
}

// The converted request's control part holds only the client identity the
// step copied.
void ReleaseControlCopies(ZQControlPartV7 *control) {
  ZQFree(control->clientIdentity.bytes);
  control->clientIdentity.bytes = nullptr;
}

}  // namespace zqconvchain

// Procedure 0 and version 10: no procedure of the table, and a request
// laid out as the older control part.
const ZQStub LocalErrorStubRow = {0,
                                  10,
                                  sizeof(ZQStatusList),
                                  nullptr,
                                  reinterpret_cast<xdrproc_t>(xdr_ZQStatusList),
                                  0,
                                  zqconvchain::SendLocalError,
                                  sizeof(ZQControlPartV7)};

void *SubstituteLocalErrorStub(ZQClientStub *slot, int32_t number) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  if (!session->localError) session->localError = static_cast<LocalError *>(ZQCalloc(1, sizeof(LocalError)));
  if (!session->localError) return nullptr;
  *slot = LocalErrorStub;
  session->localError->request.cacheId = number;
  return &session->localError->request;
}

void *ConvertRequestToVersion(ZQClientStub *slot, void *request, int version) {
  void *record = request;
  for (int from = kNewestProtocol; from > version && record; from--)
    if (zqconvchain::Step step = zqconvchain::RequestStepFrom(from)) record = step(slot, record);
  return record;
}

void *ConvertReplyFromVersion(ZQClientStub *slot, void *reply, int version) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  void *record = reply;
  for (int from = version; from < kNewestProtocol && record; from++) {
    // The caller reads a protocol-10 reply itself.
    if (from == 10 && session->protocol10Reply) break;
    zqconvchain::Step step = zqconvchain::ReplyStepFrom(from);
    if (!step) continue;
    ZQClientStub before = *slot;
    void *next = step(slot, record);
    if (*slot == LocalErrorStub && before != LocalErrorStub) {
      // The reply is dropped: what it holds goes back with its coding.
      ReleaseReply(before, record);
      next = next ? LocalErrorStub->send(*LocalErrorStub, *session, next, nullptr) : nullptr;
    }
    record = next;
  }
  return record;
}

ZQClientStub ReplyLayout(const ApiSession &session, ZQClientStub called) {
  if (!session.protocol10Reply || !called) return called;
  ZQClientStub older = FindStub(called->procedure, 9);
  return older ? older : called;
}

void *GetConversionBuffer(ApiSession &session, ZQClientStub output, ConversionDirection direction) {
  if (!session.conversionBuffers) {
    session.conversionBuffers = static_cast<void **>(ZQCalloc(zqconvchain::kConversionSlots, sizeof(void *)));
    if (!session.conversionBuffers) return nullptr;
  }
  void *&buffer = session.conversionBuffers[zqconvchain::BufferIndex(output, direction)];
  if (!buffer) buffer = ZQCalloc(1, direction == kRequestConversion ? output->requestSize : output->replySize);
  return buffer;
}

void ReleaseConvertedRequest(ZQClientStub output, void *buffer) {
  if (output->version == 10) {
    zqconvchain::ReleaseControlCopies(static_cast<ZQControlPartV7 *>(buffer));
    if (output->procedure == kProcEndBulkEntryTransaction) {
      ZQBulkEntryCallList &calls = static_cast<ZQEndBulkEntryTransactionRequestV10 *>(buffer)->calls;
      for (uint32_t i = 0; calls.items && i < calls.numItems; i++) ZQFree(calls.items[i].arm);
      ZQFree(calls.items);
    } else if (output->procedure == kProcUnsent58) {
      ZQFree(static_cast<ZQUnsent58RequestV7 *>(buffer)->name);
    }
  } else if (output->version == 9) {
    ReleaseConvertedRequestV9(output, buffer);
  } else if (output->version == 8) {
    ReleaseConvertedRequestV8(output, buffer);
  } else if (output->version == 7) {
    ReleaseConvertedRequestV7(output, buffer);
  }
  // Below protocol 10 a buffer shares the control part of the protocol-10
  // record.
  memset(buffer, 0, output->requestSize);
}

void ReleaseConvertedReply(ZQClientStub output, void *buffer) {
  // The rest of the last reply went to the caller with it.
  xdrproc_t control = output->version >= kNewestProtocol ? reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct)
                                                         : reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7);
  xdr_free(control, static_cast<char *>(buffer));
  memset(buffer, 0, output->replySize);
}

void ReleaseConversionBuffers(ApiSession &session) {
  if (session.localError) {
    FreeZQStatusList(&session.localError->status, 0);
    ZQFree(session.localError);
    session.localError = nullptr;
  }
  if (!session.conversionBuffers) return;
  for (int i = 0; i < zqconvchain::kConversionSlots; i++) {
    void *buffer = session.conversionBuffers[i];
    if (!buffer) continue;
    uint32_t procedure = static_cast<uint32_t>(i / 2 / (kNewestProtocol - kOldestProtocol + 1) + 1);
    int version = i / 2 % (kNewestProtocol - kOldestProtocol + 1) + kOldestProtocol;
    if (ZQClientStub output = FindStub(procedure, version)) {
      if (i % 2 == kRequestConversion) ReleaseConvertedRequest(output, buffer);
      else ReleaseConvertedReply(output, buffer);
    }
    ZQFree(buffer);
  }
  ZQFree(session.conversionBuffers);
  session.conversionBuffers = nullptr;
}
