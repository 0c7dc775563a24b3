// The envelope of an encrypted call (see zqxdrenvelope.h). The body is
// opaque bytes: it never passes the character-set conversion.
#include "zqxdrenvelope.h"

bool_t xdr_EncryptedRequest(XDR *xdrs, ZQEncryptedRequest *r) {
  return xdr_bytes(xdrs, &r->body, &r->length, ~0u) && xdr_int(xdrs, &r->sessionId);
}

bool_t xdr_EncryptedReply(XDR *xdrs, ZQEncryptedReply *r) {
  return xdr_bytes(xdrs, &r->body, &r->length, ~0u) && xdr_u_int(xdrs, &r->ignored);
}
