// zqrpccall.h: the one way the client stubs send a request: plainly, or in
// the encrypted envelope when the login of the call's class wants
// encryption and the server's protocol carries it; and the stub body every
// row of the procedure table shares.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "zqsession.h"
#include "zqstub.h"

constexpr uint32_t kEncryptedProcedureBit = 0x8000;

// 0 when a reply arrived and was decoded into reply; non-zero otherwise. A
// login that wants encryption but has no session keys yet sends nothing:
// the session's re-key flag then tells the dispatcher to exchange keys.
int CallRpcProcedure(ApiSession &session, CLIENT *client, uint32_t procedure,
                     xdrproc_t requestCoder, void *request, xdrproc_t replyCoder, void *reply,
                     timeval timeout);

// Releases what decoding put inside a reply record (nothing for null).
void ReleaseReply(xdrproc_t coder, void *reply);
inline void ReleaseReply(ZQClientStub stub, void *reply) { ReleaseReply(stub->replyCoder, reply); }
