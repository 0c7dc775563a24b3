// zqxdrenvelope.h: the envelope an encrypted call travels in: the request
// is the counted encrypted body and the login's session id, the reply the
// counted encrypted body and a word the client ignores. Neither has a
// control part. Procedure 98 is the envelope alone; the library registers
// its stubs (protocols 8 to 11) but sends it under no operation.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

constexpr uint32_t kProcEnvelope = 98;

typedef struct ZQEncryptedRequest {
  char *body;
  u_int length;
  int32_t sessionId;
} ZQEncryptedRequest;

typedef struct ZQEncryptedReply {
  char *body;
  u_int length;
  u_int ignored;
} ZQEncryptedReply;

bool_t xdr_EncryptedRequest(XDR *xdrs, ZQEncryptedRequest *r);
bool_t xdr_EncryptedReply(XDR *xdrs, ZQEncryptedReply *r);
