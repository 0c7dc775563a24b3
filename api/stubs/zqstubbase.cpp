// The common body of the client stubs (see zqstubbase.h).
#include "zqstubbase.h"

#include <cstring>

#include "zqproctable.h"
#include "zqrpccall.h"
#include "zqsession.h"

namespace {

// The stubs' own time-out is only the run-time's default: the dispatcher
// sets the call's time-out on the client before every call.
const timeval kStubTimeout{25, 0};

bool TravelsPlainly(uint32_t procedure) { return procedure >= 95 && procedure <= 97; }

}  // namespace

void *SendStubCall(uint32_t procedure, int version, size_t replySize, xdrproc_t requestCoder,
                   void *request, xdrproc_t replyCoder, CLIENT *client) {
  void *reply = GetResultBuffer(replySize, StubSlot(procedure, version), kResultBufferSlots);
  if (!reply) return nullptr;
  memset(reply, 0, replySize);
  bool ok = TravelsPlainly(procedure)
                ? clnt_call(client, procedure, requestCoder, static_cast<char *>(request),
                            replyCoder, static_cast<char *>(reply), kStubTimeout) == RPC_SUCCESS
                : CallRpcProcedure(client, procedure, requestCoder, request, replyCoder, reply,
                                   kStubTimeout) == 0;
  if (ok) return reply;
  ReleaseReply(replyCoder, reply);
  return nullptr;
}

void ReleaseReply(xdrproc_t coder, void *reply) {
  if (reply) xdr_free(coder, static_cast<char *>(reply));
}
