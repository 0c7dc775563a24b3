// CallRpcProcedure. An encrypted call codes its request into memory,
// encrypts it with the login's request key and sends it as a counted opaque
// body under the procedure number with bit 0x8000 set; the reply body is
// decrypted with the reply key and decoded with the procedure's own reply
// coder. Once a login wants encryption nothing of it goes out in plain
// text: without keys the call is refused and the keys are exchanged first.
#include "zqrpccall.h"

#include <cstdlib>
#include <cstring>

#include "zqcrypt.h"
#include "zqlogin.h"
#include "zqserver.h"
#include "../support/zqcrypttab.h"
#include "../wire/zqxdrenvelope.h"

namespace {

constexpr int kNoSize = 9008;
constexpr int kCodingFailed = 9009;

int EncodeEncryptedRequest(const EncryptionTable &table, ZQCryptoContext *context, const ZQKeyContext *key, xdrproc_t coder,
                           void *request, unsigned char **out, uint32_t *outLength) {
  unsigned long size = xdr_sizeof(coder, request);
  if (size == 0) return kNoSize;
  auto *plain = static_cast<char *>(calloc(1, size));
  if (!plain) return ZQCRYPT_NO_MEMORY;
  XDR xdrs;
  xdrmem_create(&xdrs, plain, size, XDR_ENCODE);
  int result = coder(&xdrs, request) ? 0 : kCodingFailed;
  xdr_destroy(&xdrs);
  if (result == 0)
    result = CryptEncryptBuffer(table, context, key, reinterpret_cast<unsigned char *>(plain), size, out,
                                outLength);
  // The plain request holds the scrambled password.
  WipeSecret(plain, size);
  free(plain);
  return result;
}

int DecodeEncryptedReply(const EncryptionTable &table, ZQCryptoContext *context, const ZQKeyContext *key, xdrproc_t coder,
                         const ZQEncryptedReply &body, void *reply) {
  unsigned char *plain = nullptr;
  uint32_t length = 0;
  int result = CryptDecryptBuffer(table, context, key, reinterpret_cast<unsigned char *>(body.body),
                                  body.length, &plain, &length);
  if (result != 0) return result;
  XDR xdrs;
  xdrmem_create(&xdrs, reinterpret_cast<char *>(plain), length, XDR_DECODE);
  if (!coder(&xdrs, reply)) result = kCodingFailed;
  xdr_destroy(&xdrs);
  WipeSecret(plain, length);
  free(plain);
  return result;
}

bool Enveloped(const ApiSession &session, const ServerLogin *login) {
  if (!login || !login->encrypt || !session.lastServerEntry) return false;
  int version = session.lastServerEntry->protocolVersion;
  return version >= 10 || ((version == 8 || version == 9) && IsLibraryTable(*session.cryptTable));
}

// The stubs' own time-out is only the run time's default: the dispatcher
// sets the call's time-out on the client before every call.
const timeval kStubTimeout{25, 0};

bool TravelsPlainly(uint32_t procedure) { return procedure >= 95 && procedure <= 97; }

}  // namespace

void *SendStubCall(const ZQStub &stub, ApiSession &session, void *request, CLIENT *client) {
  void *reply = GetResultBuffer(session, stub.replySize, StubSlotOf(stub.procedure, stub.version));
  if (!reply) return nullptr;
  memset(reply, 0, stub.replySize);
  char *in = static_cast<char *>(request);
  char *out = static_cast<char *>(reply);
  bool ok = TravelsPlainly(stub.procedure)
                ? clnt_call(client, stub.procedure, stub.requestCoder, in, stub.replyCoder, out,
                            kStubTimeout) == RPC_SUCCESS
                : CallRpcProcedure(session, client, stub.procedure, stub.requestCoder, request,
                                   stub.replyCoder, reply, kStubTimeout) == 0;
  if (ok) return reply;
  ReleaseReply(stub.replyCoder, reply);
  return nullptr;
}

void ReleaseReply(xdrproc_t coder, void *reply) {
  if (reply) xdr_free(coder, static_cast<char *>(reply));
}

int CallRpcProcedure(ApiSession &session, CLIENT *client, uint32_t procedure,
                     xdrproc_t requestCoder, void *request, xdrproc_t replyCoder, void *reply,
                     timeval timeout) {
  int callClass = session.currentCallClass;
  ServerLogin *login =
      callClass >= 0 && callClass < 3 ? session.currentLogins[callClass] : nullptr;
  if (!Enveloped(session, login))
    return clnt_call(client, procedure, requestCoder, static_cast<char *>(request), replyCoder,
                     static_cast<char *>(reply), timeout) == RPC_SUCCESS
               ? 0
               : 1;
  if (!login->requestKey.key || !login->replyKey.key) {
    session.rekeyFlag = 1;
    return 1;
  }
  unsigned char *body = nullptr;
  uint32_t length = 0;
  if (EncodeEncryptedRequest(*session.cryptTable, session.cryptContext, &login->requestKey, requestCoder, request, &body,
                             &length) != 0)
    return 1;
  ZQEncryptedRequest envelope{reinterpret_cast<char *>(body), length,
                            static_cast<int32_t>(login->serverNonce)};
  ZQEncryptedReply answer{};
  bool saved = session.wire.noTextConversion;
  session.wire.noTextConversion = true;
  enum clnt_stat sent =
      clnt_call(client, procedure | kEncryptedProcedureBit,
                reinterpret_cast<xdrproc_t>(xdr_EncryptedRequest), reinterpret_cast<char *>(&envelope),
                reinterpret_cast<xdrproc_t>(xdr_EncryptedReply), reinterpret_cast<char *>(&answer),
                timeout);
  session.wire.noTextConversion = saved;
  free(body);
  if (sent != RPC_SUCCESS) return 1;
  int result = DecodeEncryptedReply(*session.cryptTable, session.cryptContext, &login->replyKey, replyCoder, answer, reply);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_EncryptedReply), reinterpret_cast<char *>(&answer));
  return result == 0 ? 0 : 1;
}
