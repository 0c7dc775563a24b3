// The session key exchange (see zqkeys.h). The security policy decides:
// 2 (or 0 with an algorithm this client lacks) keeps the login plain; 1 (or
// 0 with both algorithms known) makes it encrypt, and from then on only new
// keys let its calls out. The pre-key and the randoms are wiped after use.
#include "zqkeys.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "zqadmin.h"
#include "zqdispatch.h"
#include "zqloginstubs.h"
#include "zqrpccall.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstatusops.h"
#include "../support/zqcrypttab.h"

namespace {

constexpr int kPolicyOptional = 0;
constexpr int kPolicyRequired = 1;
constexpr int kPolicyNone = 2;
constexpr int32_t kBadProof = ZQERR_KEY_EXCHANGE_FAILED;
constexpr int32_t kRetryAfter = 9003;
constexpr int32_t kKeyTypeUnsupported = 9006;
constexpr int32_t kAlgorithmUnsupported = 9007;

struct EncryptionInfo {
  int policy = kPolicyNone;
  ZQPublicKey key{};
  uint32_t dataAlgorithm = 0;
};

const ZQValueStruct *Item(const ZQServerInfoList &info, uint32_t index, uint32_t tag) {
  if (index >= info.numItems || info.items[index].operation != tag) return nullptr;
  return &info.items[index].value;
}

int IntItem(const ZQServerInfoList &info, uint32_t index, uint32_t tag, int fallback) {
  const ZQValueStruct *v = Item(info, index, tag);
  return v && (v->dataType == ZQDATA_TYPE_INTEGER || v->dataType == ZQDATA_TYPE_ENUM)
             ? v->u.intVal
             : fallback;
}

// One request of the exchange; its reply is copied out under the call lock,
// so what it points to is the caller's to release.
template <typename Reply>
bool Dispatch(ApiSession &session, ZQControlStruct *control, ZQClientStub stub, void *request,
              bool callLockHeld, ZQStatusList *status, Reply *reply) {
  return DispatchAndTake(session, control, stub, callLockHeld, session.longTimeout,
                         ZQERR_TIMEOUT_READ, kFastClass, request,
                         [reply](void *answer) { memcpy(reply, answer, sizeof *reply); }, status);
}

// The random exchange goes out with the control part of the fast login of
// the caller (the login itself when there is none yet), and its reply's
// cache id is that login's.
bool ExchangeRandoms(ApiSession &session, ZQControlStruct *control, const ServerLogin *login,
                     ZQExchangeRandomsRequest *request, bool callLockHeld, ZQStatusList *status,
                     ZQExchangeRandomsResult *reply) {
  {
    std::lock_guard<std::recursive_mutex> hold(session.loginLock);
    const ServerLogin *fast = FindLogin(session, kFastClass, control, true);
    control->operationTime = static_cast<ZQTimestamp>(time(nullptr));
    FillLoginPart(session, control, fast ? fast : login, &request->control);
  }
  if (!Dispatch(session, control, CallExchangeRandomsV11, request, callLockHeld, status, reply))
    return false;
  control->cacheId = reply->control.cacheId;
  control->operationTime = reply->control.operationTime;
  RememberConnectionCacheId(session, control, kFastClass);
  return true;
}

// Procedure 97 on a control record with nothing but the server and the
// session: its control part carries no login.
int AskEncryptionInfo(ApiSession &session, ZQControlStruct *control, bool callLockHeld,
                      EncryptionInfo *out, ZQStatusList *status) {
  static const uint32_t kTags[] = {ZQSERVER_INFO_SECURITY_POLICY, ZQSERVER_INFO_PUBLIC_KEY,
                                   ZQSERVER_INFO_DATA_ALGORITHM, ZQSERVER_INFO_KEY_ALGORITHM};
  ZQControlStruct bare{};
  strcpy(bare.server, control->server);
  bare.sessionId = control->sessionId;
  ZQServerInfoRequest request{};
  request.control.lastPart = 1;
  request.control.operationTime = static_cast<ZQTimestamp>(time(nullptr));
  request.control.clientType = static_cast<uint32_t>(session.clientType);
  request.tags = {4, const_cast<uint32_t *>(kTags)};
  ZQStatusList answer{};
  ZQServerInfoResult record{};
  if (!Dispatch(session, &bare, CallGetServerEncryptionInfoV11, &request, callLockHeld, &answer,
                &record)) {
    // What a server without the procedure yields: it offers no encryption.
    if (answer.numItems && answer.items[0].messageNum == ZQERR_RPC_FAILED) {
      FreeZQStatusList(&answer, FALSE);
      out->policy = kPolicyNone;
      return ZQRETURN_OK;
    }
    MergeStatusLists(&answer, status, status);
    return HighestMessageType(status);
  }
  ZQServerInfoResult *reply = &record;
  MergeStatusLists(&reply->status, status, status);
  int result = HighestMessageType(status);
  if (result <= ZQRETURN_WARNING) {
    out->policy = IntItem(reply->info, 0, ZQSERVER_INFO_SECURITY_POLICY, kPolicyNone);
    const ZQValueStruct *key = Item(reply->info, 1, ZQSERVER_INFO_PUBLIC_KEY);
    if (key && key->dataType == ZQDATA_TYPE_BYTES && key->u.byteListVal &&
        key->u.byteListVal->numItems) {
      out->key.length = key->u.byteListVal->numItems;
      out->key.modulus = static_cast<unsigned char *>(malloc(out->key.length));
      if (out->key.modulus) memcpy(out->key.modulus, key->u.byteListVal->bytes, out->key.length);
      else out->key.length = 0;
    }
    out->dataAlgorithm =
        static_cast<uint32_t>(IntItem(reply->info, 2, ZQSERVER_INFO_DATA_ALGORITHM, 0));
    out->key.type = static_cast<uint32_t>(IntItem(reply->info, 3, ZQSERVER_INFO_KEY_ALGORITHM, 0));
  }
  ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_ServerInfoResult), reply);
  return result;
}

int CryptError(ZQStatusList *status, int number) {
  AddStatus(status, ZQRETURN_ERROR, number, nullptr);
  return ZQRETURN_ERROR;
}

// The random exchange, the wrapped pre-key and the proof; the login's keys
// are replaced only by a complete exchange.
int AgreeKeys(ApiSession &session, ZQControlStruct *control, ServerLogin *login,
              const EncryptionInfo &info, bool callLockHeld, ZQStatusList *status) {
  ZQExchangeRandomsRequest randoms{};
  int rc = CryptRandomBytes(*session.cryptTable, session.cryptContext, kRandomSize, randoms.clientRandom);
  if (rc) return CryptError(status, rc);
  ZQExchangeRandomsResult firstRecord{};
  ZQStatusList answer{};
  if (!ExchangeRandoms(session, control, login, &randoms, callLockHeld, &answer, &firstRecord)) {
    MergeStatusLists(&answer, status, status);
    return HighestMessageType(status) > ZQRETURN_WARNING ? HighestMessageType(status)
                                                         : ZQRETURN_ERROR;
  }
  ZQExchangeRandomsResult *first = &firstRecord;
  MergeStatusLists(&first->status, &answer, &answer);
  MergeStatusLists(&answer, status, status);
  if (HighestMessageType(status) >= ZQRETURN_ERROR) {
    ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_ExchangeRandomsResult), first);
    return HighestMessageType(status);
  }
  unsigned char serverRandom[kRandomSize];
  memcpy(serverRandom, first->serverRandom, kRandomSize);
  uint32_t nonce = static_cast<uint32_t>(first->sessionId);

  unsigned char preKey[kPreKeySize];
  unsigned char coded[kPreKeySize];
  unsigned char *wrapped = nullptr;
  uint32_t wrappedLength = 0;
  rc = CryptRandomBytes(*session.cryptTable, session.cryptContext, kPreKeySize, preKey);
  if (!rc) {
    XDR xdrs;
    xdrmem_create(&xdrs, reinterpret_cast<char *>(coded), sizeof coded, XDR_ENCODE);
    if (!xdr_opaque(&xdrs, reinterpret_cast<char *>(preKey), kPreKeySize)) rc = ZQCRYPT_NO_MEMORY;
    xdr_destroy(&xdrs);
  }
  if (!rc)
    rc = CryptPublicKeyEncrypt(*session.cryptTable, session.cryptContext, &info.key, coded, sizeof coded, &wrapped,
                               &wrappedLength);
  WipeSecret(coded, sizeof coded);
  int result = ZQRETURN_OK;
  ZQWrappedKeyResult secondRecord{};
  ZQWrappedKeyResult *second = nullptr;
  if (rc) {
    result = CryptError(status, rc == ZQCRYPT_NO_MEMORY ? ZQERR_NO_MEMORY : rc);
  } else {
    // The reply's control part heads the next request.
    ZQWrappedKeyRequest block{};
    block.control = first->control;
    block.sessionId = static_cast<int32_t>(nonce);
    block.blockLength = wrappedLength;
    block.block = reinterpret_cast<char *>(wrapped);
    bool saved = session.wire.noTextConversion;
    session.wire.noTextConversion = true;
    ZQStatusList proof{};
    bool ok = Dispatch(session, control, CallSendWrappedKeyBlockV11, &block, callLockHeld, &proof,
                       &secondRecord);
    session.wire.noTextConversion = saved;
    if (ok) {
      second = &secondRecord;
      MergeStatusLists(&second->status, &proof, &proof);
    }
    bool failed = !ok || proof.numItems != 0;
    MergeStatusLists(&proof, status, status);
    if (failed) result = ZQRETURN_ERROR;
  }
  free(wrapped);
  ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_ExchangeRandomsResult), first);

  if (result == ZQRETURN_OK) {
    ReleaseKeyContext(&login->replyKey);
    ReleaseKeyContext(&login->requestKey);
    rc = CryptDeriveSessionKeys(*session.cryptTable, session.cryptContext, info.dataAlgorithm, preKey, serverRandom,
                                randoms.clientRandom, &login->replyKey, &login->requestKey);
    if (rc) result = CryptError(status, rc);
  }
  if (result == ZQRETURN_OK) {
    unsigned char *plain = nullptr;
    uint32_t length = 0;
    rc = CryptDecryptBuffer(*session.cryptTable, session.cryptContext, &login->replyKey,
                            reinterpret_cast<unsigned char *>(second->confirmation),
                            second->confirmationLength, &plain, &length);
    int32_t echoed = 0;
    if (!rc) {
      XDR xdrs;
      xdrmem_create(&xdrs, reinterpret_cast<char *>(plain), length, XDR_DECODE);
      if (!xdr_int(&xdrs, &echoed)) echoed = ~static_cast<int32_t>(nonce);
      xdr_destroy(&xdrs);
      free(plain);
    }
    if (rc || static_cast<uint32_t>(echoed) != nonce) {
      ReleaseKeyContext(&login->replyKey);
      ReleaseKeyContext(&login->requestKey);
      result = CryptError(status, rc ? rc : kBadProof);
    } else {
      login->serverNonce = nonce;
    }
  }
  ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_WrappedKeyResult), second);
  WipeSecret(preKey, sizeof preKey);
  WipeSecret(serverRandom, sizeof serverRandom);
  WipeSecret(randoms.clientRandom, sizeof randoms.clientRandom);
  return result;
}

}  // namespace

int ExchangeSessionKeys(ApiSession &session, ZQControlStruct *control, ServerLogin *login,
                        bool callLockHeld, ZQStatusList *status) {
  EncryptionInfo info;
  int result = AskEncryptionInfo(session, control, callLockHeld, &info, status);
  if (result > ZQRETURN_WARNING) {
    ReleasePublicKey(&info.key);
    return result;
  }
  bool keyKnown = CryptIsKeyTypeSupported(*session.cryptTable, info.key.type);
  bool algorithmKnown = CryptIsSessionCipherSupported(*session.cryptTable, info.dataAlgorithm);
  if (info.policy != kPolicyRequired && (info.policy != kPolicyOptional || !keyKnown || !algorithmKnown)) {
    login->encrypt = 0;
    result = ZQRETURN_OK;
    // A login that stays plain although the server offered encryption is
    // never silent about it, whichever encryption routines are in use.
    if (info.policy == kPolicyOptional) {
      if (!keyKnown) AddStatus(status, ZQRETURN_WARNING, kKeyTypeUnsupported, nullptr);
      if (!algorithmKnown) AddStatus(status, ZQRETURN_WARNING, kAlgorithmUnsupported, nullptr);
      result = HighestMessageType(status);
    }
    ReleasePublicKey(&info.key);
    return result;
  }
  login->encrypt = 1;
  result = AgreeKeys(session, control, login, info, callLockHeld, status);
  ReleasePublicKey(&info.key);
  return result;
}

int RunKeyExchange(ApiSession &session, ZQControlStruct *control, ServerLogin *login,
                   bool callLockHeld, ZQStatusList *status) {
  if (!login->encrypt) return ZQRETURN_OK;
  bool saved = session.wire.noStringConversion;
  session.wire.noStringConversion = true;
  ZQStatusList own{};
  int result = ExchangeSessionKeys(session, control, login, callLockHeld, &own);
  if (result > ZQRETURN_WARNING && own.numItems &&
      (own.items[0].messageNum == kRetryAfter || own.items[0].messageNum == kBadProof)) {
    FreeZQStatusList(&own, FALSE);
    own = ZQStatusList{};
    result = ExchangeSessionKeys(session, control, login, callLockHeld, &own);
  }
  session.wire.noStringConversion = saved;
  MergeStatusLists(&own, status, status);
  return result;
}
