// zqstub.h: a client stub is a row: one procedure in one protocol version,
// its request and reply coders, the size of its reply record and where the
// reply keeps the server's status list. Sending is the same for every row
// (SendStubCall, zqrpccall.h), so a stub is written as one line of a list
// that both declares it and puts it in the procedure table:
//
//   #define ZQ_ENTRY_STUBS(X) X(CallGetEntryV11, kProcGetEntry, 11, GetEntryRequest, GetEntryResult)
//   ZQ_ENTRY_STUBS(ZQ_DECLARE_STUB)        // in the header
//   ZQ_ENTRY_STUBS(ZQ_DEFINE_STUB)         // in the source
//   const ZQClientStub kEntryStubs[] = {ZQ_ENTRY_STUBS(ZQ_LIST_STUB)};
//
// The request and reply records are ZQ<name>, their coders xdr_<name>.
#pragma once

#include <rpc/rpc.h>
#include <stddef.h>
#include <stdint.h>

#include <type_traits>

#include "zqsession.h"
#include "zqtypes.h"

struct ZQStub;

// What the dispatcher calls with a stub: the session's reply record of the
// stub filled from the server, or null when the call failed.
typedef void *(*ZQStubSend)(const ZQStub &stub, ApiSession &session, void *request, CLIENT *client);

struct ZQStub {
  uint32_t procedure;
  int version;
  size_t replySize;
  xdrproc_t requestCoder;
  xdrproc_t replyCoder;
  // offsetof the server's status list in the reply, or kNoStatusList.
  ptrdiff_t statusOffset;
  ZQStubSend send;
  // Size of the request record, for the version conversions' buffers.
  size_t requestSize = 0;
};

typedef const ZQStub *ZQClientStub;

constexpr ptrdiff_t kNoStatusList = -1;

// The versions the stubs cover, and one reply slot per procedure and
// version in the session's result buffers.
constexpr int kNewestProtocol = 11;
constexpr int kOldestProtocol = 7;
constexpr int StubSlotOf(uint32_t procedure, int version) {
  return static_cast<int>(procedure - 1) * (kNewestProtocol - kOldestProtocol + 1) +
         (version - kOldestProtocol);
}

// The server's status list inside a reply the stub returned; null for a
// stub whose reply has none.
inline ZQStatusList *ReplyStatusList(ZQClientStub stub, void *reply) {
  if (!stub || !reply || stub->statusOffset == kNoStatusList) return nullptr;
  return reinterpret_cast<ZQStatusList *>(static_cast<char *>(reply) + stub->statusOffset);
}

void *SendStubCall(const ZQStub &stub, ApiSession &session, void *request, CLIENT *client);

template <typename Reply, typename = void>
struct ZQReplyStatus {
  static ptrdiff_t Offset() { return kNoStatusList; }
};
template <typename Reply>
struct ZQReplyStatus<Reply, std::enable_if_t<std::is_same_v<decltype(Reply::status), ZQStatusList>>> {
  static ptrdiff_t Offset() { return offsetof(Reply, status); }
};

template <typename Request, typename Reply>
ZQStub MakeStub(uint32_t procedure, int version, bool_t (*requestCoder)(XDR *, Request *),
                bool_t (*replyCoder)(XDR *, Reply *)) {
  return {procedure, version, sizeof(Reply), reinterpret_cast<xdrproc_t>(requestCoder),
          reinterpret_cast<xdrproc_t>(replyCoder), ZQReplyStatus<Reply>::Offset(), SendStubCall,
          sizeof(Request)};
}

#define ZQ_DECLARE_STUB(name, procedure, version, Request, Reply) \
  extern const ZQStub name##Row;                                  \
  inline constexpr ZQClientStub name = &name##Row;
#define ZQ_DEFINE_STUB(name, procedure, version, Request, Reply) \
  const ZQStub name##Row = MakeStub(procedure, version, xdr_##Request, xdr_##Reply);
#define ZQ_LIST_STUB(name, procedure, version, Request, Reply) &name##Row,
