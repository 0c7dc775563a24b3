// The group list between protocols 10 and 9 (see zqcv10to9.h). A
// protocol-9 server reads the password the way it reads the control part's:
// at most 30 characters scrambled with the call's operation time. A
// password the call protected for the server is recovered first; one that
// cannot be recovered fails the call, since what would travel is neither
// the password nor anything the server can read. Every clear copy is
// wiped before its memory is given back.
#include "zqcv10to9.h"

#include <cstring>

#include "mbutil.h"
#include "zqconvert.h"
#include "zqcrypt.h"
#include "zqcvprotect.h"
#include "zqheap.h"

namespace {

// The group protocol 10 gives category 1.
constexpr ZQInternalId kCategory1Group = 7;

// The sent text: 30 characters and the terminator, in the 32 bytes the
// protocol-9 record's string takes.
constexpr size_t kSentBytes = 32;

}  // namespace

void *ScrambleGroupListPassword(ApiSession &session, ZQClientStub *slot, ZQClientStub to,
                                const ZQGetListGroupRequestV10 *in) {
  auto *out = static_cast<ZQGetListGroupRequestV8 *>(GetConversionBuffer(session, to, kRequestConversion));
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  ReleaseConvertedRequest(to, out);
  char *sent = static_cast<char *>(ZQCalloc(1, kSentBytes));
  if (!sent) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  char work[kListPasswordBytes + 1] = {};
  if (in->password) mbstrncpy(work, in->password, kListPasswordBytes);
  int rc = strlen(work) > ZQCRYPT_MAX_SECRET ? RecoverProtectedText(work) : 0;
  if (rc == 0) {
    work[ZQCRYPT_MAX_SECRET] = '\0';
    ScrambleSecret(static_cast<uint32_t>(in->control.operationTime), work);
    memcpy(sent, work, ZQCRYPT_SCRAMBLED_LENGTH);
  }
  WipeSecret(work, sizeof work);
  if (rc) {
    ZQFree(sent);
    return SubstituteLocalErrorStub(slot, rc);
  }
  out->control = in->control;
  memcpy(out->user, in->user, sizeof out->user);
  out->password = sent;
  *slot = to;
  return out;
}

void ReleaseGroupListRequestV9(void *buffer) {
  char *&password = static_cast<ZQGetListGroupRequestV8 *>(buffer)->password;
  if (!password) return;
  WipeSecret(password, kSentBytes);
  ZQFree(password);
  password = nullptr;
}

void SetGroupCategories(ZQGroupInfoList *groups) {
  for (uint32_t i = 0; groups->items && i < groups->numItems; i++)
    groups->items[i].groupCategory = groups->items[i].groupId == kCategory1Group ? 1 : 0;
}
