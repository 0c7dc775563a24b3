// The exported encode and decode calls of qualifications and assignments,
// and the ordinal-only value decoder. A text holding bytes above 0x7F may
// have had its length prefixes counted in another code set: it is decoded
// counting them as UTF-8, then in the other Japanese code set, then as
// local bytes, until a try succeeds. Each call records itself.
#include <string.h>

#include <functional>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqfree.h"
#include "zqstatus.h"
#include "../support/zqcodec.h"

namespace zqcodeccalls {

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

// The framing both encoders share: the text emptied first, an absent or
// empty input giving no text, the checks before the codec, and the codec's
// error with its detail text.
template <typename Record>
int EncodeCall(ZQControlStruct *control, Record *record, bool empty, char **text, ZQStatusList *status,
               int (*check)(Record *, ZQStatusList *), int (*encode)(const Record *, char **),
               const std::function<void()> &recorder, const char *label) {
  if (text) *text = nullptr;
  ApiCall call(control, status);
  if (!call) return call.result();
  call.session().codecText[0] = '\0';
  if (!text) return AddStatus(status, ZQRETURN_ERROR, kNoOutput, nullptr);
  if (!empty && check(record, status) >= ZQRETURN_ERROR) return call.Result();
  call.Record(recorder, [&] { if (text) PrintText(label, *text); });
  if (empty) return ZQRETURN_OK;
  if (int rc = encode(record, text)) return AddCodecError(call, rc);
  return call.Result();
}

// The framing both decoders share: the output emptied before each try, a
// missing or empty text decoding to the empty output, and a failed try
// releasing what it built.
template <typename Record>
int DecodeCall(ZQControlStruct *control, const char *text, Record *record, ZQStatusList *status,
               void (*clear)(Record *), int (*decode)(CodecContext &, const char **, Record *),
               void (*release)(Record *, ZQBoolean), const std::function<void()> &recorder,
               void (*print)(const char *, const Record *)) {
  if (record) clear(record);
  ApiCall call(control, status);
  if (!call) return call.result();
  if (!record) return AddStatus(status, ZQRETURN_ERROR, kNoOutput, nullptr);
  return DecodeWithTries(call, text, [&](int codeSet) {
    clear(record);
    // An empty text is no decoding: nothing is recorded. Each try records
    // its command.
    if (!text || !*text) return ZQRETURN_OK;
    call.Record(recorder, [&] { if (record) print("", record); });
    CodecContext context = ContextOf(call.session(), codeSet);
    const char *cursor = text;
    if (int rc = decode(context, &cursor, record)) {
      release(record, 0);
      clear(record);
      return AddCodecError(call, rc);
    }
    return call.Result();
  });
}

}  // namespace zqcodeccalls

extern "C" int ZQEncodeZQQualifierStruct(ZQControlStruct *control, ZQQualifierStruct *qualifier, char **text,
                                         ZQStatusList *status) {
  return zqcodeccalls::EncodeCall(
      control, qualifier, !qualifier || qualifier->operation == ZQCOND_NONE, text, status,
      +[](ZQQualifierStruct *q, ZQStatusList *s) { return CheckQualifier(q, true, s); }, EncodeZQQualifierStruct,
      [&] { RecordEncodeQualifierCall(qualifier); }, "Qualifier Text:");
}

extern "C" int ZQDecodeZQQualifierStruct(ZQControlStruct *control, const char *text, ZQQualifierStruct *qualifier,
                                         ZQStatusList *status) {
  return zqcodeccalls::DecodeCall(
      control, text, qualifier, status, +[](ZQQualifierStruct *q) { q->operation = ZQCOND_NONE; },
      DecodeZQQualifierStruct, FreeZQQualifierStruct, [&] { RecordDecodeQualifierCall(text); }, PrintZQQualifierStruct);
}

extern "C" int ZQEncodeZQAssignStruct(ZQControlStruct *control, ZQAssignStruct *assign, char **text,
                                      ZQStatusList *status) {
  return zqcodeccalls::EncodeCall(
      control, assign, !assign || assign->assignType == ZQASSIGN_TYPE_NONE, text, status, CheckAssign,
      EncodeZQAssignStruct, [&] { RecordEncodeAssignCall(assign); }, "Assign Text:");
}

extern "C" int ZQDecodeZQAssignStruct(ZQControlStruct *control, const char *text, ZQAssignStruct *assign,
                                      ZQStatusList *status) {
  // A partial assignment is released: the caller gets type 0 and the error.
  return zqcodeccalls::DecodeCall(
      control, text, assign, status, +[](ZQAssignStruct *a) { a->assignType = ZQASSIGN_TYPE_NONE; },
      DecodeZQAssignStruct, FreeZQAssignStruct, [&] { RecordDecodeAssignCall(text); }, PrintZQAssignStruct);
}

// Lengths in local bytes; the detail of an error goes to the thread's
// session when there is one.
extern "C" int DecodeValueText(char **cursor, ZQValueStruct *value) {
  if (!cursor || !*cursor || !value) return kCodecMissing;
  CodecContext context;
  SessionPin pin(nullptr, nullptr, false);
  if (pin) context = zqcodeccalls::ContextOf(*pin.get(), kNoDecodeCodeSet);
  const char *at = *cursor;
  int rc = DecodeValueText(context, &at, value);
  *cursor += at - *cursor;
  return rc;
}
