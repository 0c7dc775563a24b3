// The test server's encryption mode (see crypto.h). Its records are read
// and written with libtirpc's primitives, not with the client's coders, so
// that the two sides of a test stay independent.
#include "crypto.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include "script.h"
#include "zqcrypt.h"

extern "C" bool_t __real_svc_sendreply(SVCXPRT *xprt, xdrproc_t coder, void *result);

namespace testserver {
namespace {

enum class Stance { kNone, kRequired, kOffered };

constexpr uint32_t kEnvelopeBit = 0x8000;
constexpr uint32_t kExchangeRandoms = 95;
constexpr uint32_t kSendWrappedKey = 96;
constexpr uint32_t kEncryptionInfo = 97;
constexpr u_int kRandomSize = 20;
constexpr u_int kPreKeySize = 40;
constexpr u_int kNameSize = 31;
constexpr u_int kLocaleSize = 16;
constexpr u_int kLongest = 1 << 20;
// Server information items of procedure 97, in the order the client asks.
constexpr uint32_t kPolicyTag = 133, kPublicKeyTag = 129, kDataAlgorithmTag = 132,
                   kKeyAlgorithmTag = 168;
constexpr uint32_t kIntegerType = 2, kBytesType = 9;
constexpr int32_t kErrorType = 2;
constexpr int32_t kKeyExchangeFailed = 9002;

struct Session {
  unsigned char clientRandom[kRandomSize];
  unsigned char serverRandom[kRandomSize];
  ZQKeyContext replyKey{};
  ZQKeyContext requestKey{};
};

Stance g_stance = Stance::kNone;
std::map<int32_t, Session> g_sessions;
int32_t g_nextSession = 0x5e550001;
ZQPublicKey g_public{};
ZQPrivateKey g_private{};
// The session whose reply key seals what svc_sendreply sends; set while an
// enveloped call is answered.
const Session *g_sealing = nullptr;

// --- reading requests ---------------------------------------------------

bool Skip(XDR *x, u_int n) {
  std::vector<char> bytes(n);
  return xdr_opaque(x, bytes.data(), n);
}

bool Word(XDR *x) {
  int32_t v;
  return xdr_int(x, &v);
}

bool Words(XDR *x, int n) {
  for (int i = 0; i < n; i++)
    if (!Word(x)) return false;
  return true;
}

bool Text(XDR *x) {
  char *s = nullptr;
  bool ok = xdr_string(x, &s, kLongest);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_wrapstring), reinterpret_cast<char *>(&s));
  return ok;
}

// A byte list: its type, its count and one word per byte.
bool ByteList(XDR *x) {
  u_int type, count;
  return xdr_u_int(x, &type) && xdr_u_int(x, &count) && count <= kLongest / 4 && Words(x, int(count));
}

// The control part heading a request: 48 words' worth in protocol 11, the
// older form below it.
bool SkipControl(XDR *x, unsigned version) {
  if (!Words(x, 2) || !Skip(x, kNameSize) || !Skip(x, kNameSize)) return false;
  if (version < 11)
    return Skip(x, kLocaleSize) && ByteList(x) && Words(x, 4 + 1 + 4 + 1 + 1);
  if (!ByteList(x) || !Skip(x, kNameSize)) return false;
  for (int i = 0; i < 6; i++)
    if (!Text(x)) return false;
  u_int reservedList = 1;
  return Words(x, 4) && xdr_u_int(x, &reservedList) && reservedList == 0 &&
         Words(x, 1 + 4 + 1 + 1);
}

// --- writing replies ----------------------------------------------------

// A reply's control part: nothing but the operation time and "last part".
bool PutControl(XDR *x, unsigned version) {
  static char zeros[kNameSize] = {};
  int32_t zero = 0, now = int32_t(time(nullptr)), last = 1;
  bool ok = xdr_int(x, &zero) && xdr_int(x, &now) && xdr_opaque(x, zeros, kNameSize) &&
            xdr_opaque(x, zeros, kNameSize);
  if (version < 11) {
    ok = ok && xdr_opaque(x, zeros, kLocaleSize);
    for (int i = 0; i < 2 + 4 + 1 + 4 + 1 && ok; i++) ok = xdr_int(x, &zero);
  } else {
    ok = ok && xdr_int(x, &zero) && xdr_int(x, &zero) && xdr_opaque(x, zeros, kNameSize);
    for (int i = 0; i < 6 + 4 + 1 + 1 + 4 + 1 && ok; i++) ok = xdr_int(x, &zero);
  }
  return ok && xdr_int(x, &last);
}

bool PutStatus(XDR *x, int32_t error) {
  u_int count = error ? 1 : 0, none = 0;
  int32_t type = kErrorType;
  return xdr_u_int(x, &count) &&
         (!error || (xdr_int(x, &type) && xdr_int(x, &error) && xdr_u_int(x, &none) &&
                     xdr_u_int(x, &none)));
}

bool PutIntegerItem(XDR *x, uint32_t tag, int32_t value) {
  uint32_t type = kIntegerType;
  return xdr_u_int(x, &tag) && xdr_u_int(x, &type) && xdr_int(x, &value);
}

// A reply made by write, sent as bytes.
struct Reply {
  unsigned version;
  bool (*write)(XDR *x, unsigned version, void *data);
  void *data;
};

bool_t XdrReply(XDR *x, Reply *r) { return r->write(x, r->version, r->data); }

void Send(SVCXPRT *xprt, unsigned version, bool (*write)(XDR *, unsigned, void *), void *data) {
  Reply r{version, write, data};
  __real_svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(XdrReply), &r);
}

// --- the key exchange ---------------------------------------------------

bool EnsureKeyPair() {
  if (g_public.modulus) return true;
  if (GenerateRsaKeyPair(ZQCRYPT_KEY_PAIR_RSA672, &g_public, &g_private) == 0) return true;
  fprintf(stderr, "zqtestserver: no key pair\n");
  return false;
}

bool WriteEncryptionInfo(XDR *x, unsigned version, void *) {
  u_int items = 4, bytesType = kBytesType, keyTag = kPublicKeyTag, keyListType = 0;
  u_int length = g_public.length;
  bool_t present = TRUE;
  bool ok = PutControl(x, version) && xdr_u_int(x, &items) &&
            PutIntegerItem(x, kPolicyTag, g_stance == Stance::kRequired ? 1 : 0) &&
            xdr_u_int(x, &keyTag) && xdr_u_int(x, &bytesType) && xdr_bool(x, &present) &&
            xdr_u_int(x, &keyListType) && xdr_u_int(x, &length);
  for (u_int i = 0; i < length && ok; i++) {
    u_int byte = g_public.modulus[i];
    ok = xdr_u_int(x, &byte);
  }
  return ok && PutIntegerItem(x, kDataAlgorithmTag, ZQCRYPT_ALGORITHM_DES_CBC) &&
         PutIntegerItem(x, kKeyAlgorithmTag, ZQCRYPT_KEY_PAIR_RSA672) && PutStatus(x, 0);
}

struct RandomsReply {
  unsigned char *serverRandom;
  int32_t session;
};

bool WriteRandoms(XDR *x, unsigned version, void *data) {
  auto *r = static_cast<RandomsReply *>(data);
  return PutControl(x, version) &&
         xdr_opaque(x, reinterpret_cast<char *>(r->serverRandom), kRandomSize) &&
         xdr_int(x, &r->session) && PutStatus(x, 0);
}

struct ProofReply {
  std::vector<uint8_t> proof;
  int32_t error;
};

bool WriteProof(XDR *x, unsigned version, void *data) {
  auto *r = static_cast<ProofReply *>(data);
  char *bytes = reinterpret_cast<char *>(r->proof.data());
  u_int length = u_int(r->proof.size());
  return PutControl(x, version) && xdr_bytes(x, &bytes, &length, kLongest) &&
         PutStatus(x, r->error);
}

void ExchangeRandoms(SVCXPRT *xprt, XDR *x, unsigned version) {
  Session s{};
  if (!SkipControl(x, version) ||
      !xdr_opaque(x, reinterpret_cast<char *>(s.clientRandom), kRandomSize)) {
    svcerr_decode(xprt);
    return;
  }
  GetRandomBytes(kRandomSize, s.serverRandom);
  int32_t id = g_nextSession++;
  g_sessions[id] = s;
  RandomsReply reply{g_sessions[id].serverRandom, id};
  Send(xprt, version, WriteRandoms, &reply);
}

// The pre-key under the server's public key gives the session keys; the
// proof is the session id, encrypted with the reply key.
int32_t AgreeKeys(int32_t id, const std::vector<uint8_t> &wrapped, std::vector<uint8_t> *proof) {
  auto it = g_sessions.find(id);
  if (it == g_sessions.end()) return kKeyExchangeFailed;
  Session &s = it->second;
  unsigned char *coded = nullptr;
  uint32_t codedLength = 0;
  if (RsaDecryptWithPrivateKey(&g_private, wrapped.data(), uint32_t(wrapped.size()), &coded,
                               &codedLength) != 0)
    return kKeyExchangeFailed;
  int rc = codedLength == kPreKeySize ? 0 : kKeyExchangeFailed;
  ReleaseKeyContext(&s.replyKey);
  ReleaseKeyContext(&s.requestKey);
  if (!rc)
    rc = DeriveKeyContexts(ZQCRYPT_ALGORITHM_DES_CBC, coded, s.serverRandom, s.clientRandom,
                           &s.replyKey, &s.requestKey);
  WipeSecret(coded, codedLength);
  free(coded);
  if (rc) return kKeyExchangeFailed;
  unsigned char word[4] = {uint8_t(uint32_t(id) >> 24), uint8_t(uint32_t(id) >> 16),
                           uint8_t(uint32_t(id) >> 8), uint8_t(id)};
  unsigned char *sealed = nullptr;
  uint32_t sealedLength = 0;
  if (EncryptWithKeyContext(&s.replyKey, word, sizeof word, &sealed, &sealedLength) != 0)
    return kKeyExchangeFailed;
  proof->assign(sealed, sealed + sealedLength);
  free(sealed);
  return 0;
}

void SendWrappedKey(SVCXPRT *xprt, XDR *x, unsigned version) {
  int32_t id = 0;
  char *block = nullptr;
  u_int length = 0;
  if (!SkipControl(x, version) || !xdr_int(x, &id) || !xdr_bytes(x, &block, &length, kLongest)) {
    free(block);
    svcerr_decode(xprt);
    return;
  }
  std::vector<uint8_t> wrapped(block, block + length);
  free(block);
  ProofReply reply;
  reply.error = AgreeKeys(id, wrapped, &reply.proof);
  Send(xprt, version, WriteProof, &reply);
}

// --- enveloped calls ----------------------------------------------------

struct Envelope {
  char *body;
  u_int length;
  int32_t session;
};

bool_t XdrEnvelope(XDR *x, Envelope *e) {
  return xdr_bytes(x, &e->body, &e->length, kLongest) && xdr_int(x, &e->session);
}

struct SealedReply {
  char *body;
  u_int length;
  u_int word;
};

bool_t XdrSealedReply(XDR *x, SealedReply *r) {
  return xdr_bytes(x, &r->body, &r->length, kLongest) && xdr_u_int(x, &r->word);
}

void AnswerEnveloped(svc_req *rq, SVCXPRT *xprt, XDR *x, Responder answer) {
  Envelope e{};
  if (!XdrEnvelope(x, &e)) {
    free(e.body);
    svcerr_decode(xprt);
    return;
  }
  auto it = g_sessions.find(e.session);
  unsigned char *plain = nullptr;
  uint32_t plainLength = 0;
  bool opened = it != g_sessions.end() && it->second.requestKey.key &&
                DecryptWithKeyContext(&it->second.requestKey,
                                      reinterpret_cast<unsigned char *>(e.body), e.length, &plain,
                                      &plainLength) == 0;
  free(e.body);
  if (!opened) {
    svcerr_auth(xprt, AUTH_REJECTEDCRED);
    return;
  }
  std::vector<uint8_t> args(plain, plain + plainLength);
  free(plain);
  svc_req inner = *rq;
  inner.rq_proc = rq->rq_proc & ~kEnvelopeBit;
  g_sealing = &it->second;
  answer(&inner, xprt, args);
  g_sealing = nullptr;
}

}  // namespace

bool SetEncryptionStance(const std::string &stance) {
  if (stance == "required") g_stance = Stance::kRequired;
  else if (stance == "offered") g_stance = Stance::kOffered;
  else return false;
  return EnsureKeyPair();
}

bool ServeEncryption(svc_req *rq, SVCXPRT *xprt, const std::vector<uint8_t> &args,
                     unsigned version, const Script &script, Responder answer) {
  if (g_stance == Stance::kNone || rq->rq_proc == 0) return false;
  uint32_t proc = rq->rq_proc;
  bool exchange = proc == kExchangeRandoms || proc == kSendWrappedKey || proc == kEncryptionInfo;
  if (exchange && script.HasOwnLine(proc)) return false;
  XDR x;
  xdrmem_create(&x, reinterpret_cast<char *>(const_cast<uint8_t *>(args.data())), u_int(args.size()),
                XDR_DECODE);
  bool answered = true;
  if (proc == kEncryptionInfo) Send(xprt, version, WriteEncryptionInfo, nullptr);
  else if (proc == kExchangeRandoms) ExchangeRandoms(xprt, &x, version);
  else if (proc == kSendWrappedKey) SendWrappedKey(xprt, &x, version);
  else if (proc & kEnvelopeBit) AnswerEnveloped(rq, xprt, &x, answer);
  else if (g_stance == Stance::kRequired) svcerr_auth(xprt, AUTH_TOOWEAK);
  else answered = false;
  xdr_destroy(&x);
  return answered;
}

}  // namespace testserver

// While an enveloped call is answered, its reply is coded into memory,
// encrypted with the session's reply key and sent as the reply envelope.
extern "C" bool_t __wrap_svc_sendreply(SVCXPRT *xprt, xdrproc_t coder, void *result) {
  using namespace testserver;
  if (!g_sealing) return __real_svc_sendreply(xprt, coder, result);
  const Session *s = g_sealing;
  u_long size = xdr_sizeof(coder, result);
  std::vector<char> plain(size);
  XDR x;
  xdrmem_create(&x, plain.data(), u_int(size), XDR_ENCODE);
  bool coded = coder(&x, result);
  xdr_destroy(&x);
  unsigned char *sealed = nullptr;
  uint32_t sealedLength = 0;
  if (!coded || EncryptWithKeyContext(&s->replyKey, reinterpret_cast<unsigned char *>(plain.data()),
                                      uint32_t(size), &sealed, &sealedLength) != 0) {
    svcerr_systemerr(xprt);
    return FALSE;
  }
  SealedReply reply{reinterpret_cast<char *>(sealed), sealedLength, 0};
  bool_t sent = __real_svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(XdrSealedReply), &reply);
  free(sealed);
  return sent;
}
