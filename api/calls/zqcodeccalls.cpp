// The exported encode and decode calls of qualifications and assignments,
// and the ordinal-only value decoder. A text holding bytes above 0x7F may
// have had its length prefixes counted in another code set: it is decoded
// counting them as UTF-8, then in the other Japanese code set, then as
// local bytes, until a try succeeds. Recording the calls comes later.
#include <string.h>

#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqfree.h"
#include "zqstatus.h"
#include "../support/zqcodec.h"

namespace {

constexpr int kNoOutput = 155;
constexpr int kEucJp = 4;
constexpr int kShiftJis = 5;

// The context of one decode in the session: its code set and detail buffer.
CodecContext ContextOf(ApiSession &session, int decodeCodeSet) {
  CodecContext context;
  context.decodeCodeSet = decodeCodeSet;
  context.localCodeSet = session.wire.clientCodeSet;
  context.detail = session.codecText;
  session.codecText[0] = '\0';
  return context;
}

int AddCodecError(ApiCall &call, int number) {
  const char *detail = call.session().codecText;
  return AddStatus(call.status(), ZQRETURN_ERROR, number, detail[0] ? detail : nullptr);
}

bool HasHighBytes(const char *text) {
  for (; *text; text++)
    if (static_cast<unsigned char>(*text) > 0x7F) return true;
  return false;
}

// Runs tryOnce(decodeCodeSet) for each code set the text may have been
// counted in, the status list emptied between tries; the first result
// below 2, or the last.
template <typename Try>
int DecodeWithTries(ApiCall &call, const char *text, const Try &tryOnce) {
  if (!text || !*text || !HasHighBytes(text)) return tryOnce(kNoDecodeCodeSet);
  int local = call.session().wire.clientCodeSet;
  int japanese = local == kEucJp ? kShiftJis : local == kShiftJis ? kEucJp : kNoDecodeCodeSet;
  int result = ZQRETURN_OK;
  bool first = true;
  for (int codeSet : {kUtf8CodeSet, japanese, kNoDecodeCodeSet}) {
    if (!first) ResetStatusList(call.status());
    first = false;
    result = tryOnce(codeSet);
    if (result < ZQRETURN_ERROR) break;
  }
  return result;
}

}  // namespace

extern "C" int ZQEncodeZQQualifierStruct(ZQControlStruct *control, ZQQualifierStruct *qualifier, char **text,
                                         ZQStatusList *status) {
  if (text) *text = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  call.session().codecText[0] = '\0';
  if (!text) return AddStatus(status, ZQRETURN_ERROR, kNoOutput, nullptr);
  if (!qualifier || qualifier->operation == ZQCOND_NONE) return ZQRETURN_OK;
  if (CheckQualifier(qualifier, true, status) >= ZQRETURN_ERROR) return call.Result();
  if (int rc = EncodeZQQualifierStruct(qualifier, text)) return AddCodecError(call, rc);
  return call.Result();
}

extern "C" int ZQDecodeZQQualifierStruct(ZQControlStruct *control, const char *text, ZQQualifierStruct *qualifier,
                                         ZQStatusList *status) {
  if (qualifier) qualifier->operation = ZQCOND_NONE;
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!qualifier) return AddStatus(status, ZQRETURN_ERROR, kNoOutput, nullptr);
  return DecodeWithTries(call, text, [&](int codeSet) {
    qualifier->operation = ZQCOND_NONE;
    if (!text || !*text) return ZQRETURN_OK;
    CodecContext context = ContextOf(call.session(), codeSet);
    const char *cursor = text;
    if (int rc = DecodeZQQualifierStruct(context, &cursor, qualifier)) return AddCodecError(call, rc);
    return call.Result();
  });
}

extern "C" int ZQEncodeZQAssignStruct(ZQControlStruct *control, ZQAssignStruct *assign, char **text,
                                      ZQStatusList *status) {
  if (text) *text = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  call.session().codecText[0] = '\0';
  if (!text) return AddStatus(status, ZQRETURN_ERROR, kNoOutput, nullptr);
  if (!assign || assign->assignType == ZQASSIGN_TYPE_NONE) return ZQRETURN_OK;
  if (CheckAssign(assign, status) >= ZQRETURN_ERROR) return call.Result();
  if (int rc = EncodeZQAssignStruct(assign, text)) return AddCodecError(call, rc);
  return call.Result();
}

extern "C" int ZQDecodeZQAssignStruct(ZQControlStruct *control, const char *text, ZQAssignStruct *assign,
                                      ZQStatusList *status) {
  if (assign) assign->assignType = ZQASSIGN_TYPE_NONE;
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!assign) return AddStatus(status, ZQRETURN_ERROR, kNoOutput, nullptr);
  return DecodeWithTries(call, text, [&](int codeSet) {
    assign->assignType = ZQASSIGN_TYPE_NONE;
    if (!text || !*text) return ZQRETURN_OK;
    CodecContext context = ContextOf(call.session(), codeSet);
    const char *cursor = text;
    if (int rc = DecodeZQAssignStruct(context, &cursor, assign)) {
      // A partial assignment goes: the caller gets type 0 and the error.
      FreeZQAssignStruct(assign, 0);
      assign->assignType = ZQASSIGN_TYPE_NONE;
      return AddCodecError(call, rc);
    }
    return call.Result();
  });
}

// Lengths in local bytes; the detail of an error goes to the thread's
// session when there is one.
extern "C" int DecodeValueText(char **cursor, ZQValueStruct *value) {
  if (!cursor || !*cursor || !value) return kCodecMissing;
  CodecContext context;
  SessionPin pin(nullptr, nullptr, false);
  if (pin) context = ContextOf(*pin.get(), kNoDecodeCodeSet);
  const char *at = *cursor;
  int rc = DecodeValueText(context, &at, value);
  *cursor += at - *cursor;
  return rc;
}
