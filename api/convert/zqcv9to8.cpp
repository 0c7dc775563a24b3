// The steps between protocols 9 and 8. Protocol 8 lacks the XML and
// currency-ratio procedures (119 to 123), the data types 12 to 14 and the
// signals' arguments; everything else travels in the same records, so the
// step changes the stub alone. A request that would carry a value or a new
// field of a type protocol 8 lacks is refused before it is sent. The
// filter and escalation records join the steps with their procedures.
#include "zqcv9to8.h"

#include "zqconvert.h"
#include "zqcvvalue.h"
#include "zqheap.h"
#include "zqproctable.h"
#include "zqstatus.h"
#include "../wire/zqxdrentry.h"
#include "../wire/zqxdrfield.h"
#include "../wire/zqxdrsession.h"

namespace {

bool LackedByV8(uint32_t p) { return p >= 119 && p <= 123; }

// 0, or 283 when the request carries a data type protocol 8 lacks.
int CheckDataTypes(uint32_t p, const void *request) {
  bool known = true;
  switch (p) {
    case kProcSetEntry:
      known = FieldValueListKnownToV8(&static_cast<const ZQSetEntryRequestV7 *>(request)->fieldValues);
      break;
    case kProcCreateEntry:
      known = FieldValueListKnownToV8(&static_cast<const ZQCreateEntryRequestV7 *>(request)->fieldValues);
      break;
    case kProcMergeEntry:
      known = FieldValueListKnownToV8(&static_cast<const ZQMergeEntryRequestV7 *>(request)->fieldValues);
      break;
    case kProcCreateField:
      known = IsDataTypeKnownToV8(static_cast<const ZQCreateFieldRequestV7 *>(request)->dataType);
      break;
    default: break;
  }
  return known ? 0 : ZQERR_UNKNOWN_DATA_TYPE;
}

// The signal types alone, in an array of the buffer's own.
void *ConvertSignals(ApiSession &session, ZQClientStub *slot, ZQClientStub to, const ZQSignalRequestV9 *in) {
  auto *out = static_cast<ZQSignalRequestV7 *>(GetConversionBuffer(session, to, kRequestConversion));
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  ReleaseConvertedRequest(to, out);
  out->control = in->control;
  uint32_t count = in->signals.items ? in->signals.numItems : 0;
  if (count) {
    out->signals.items = static_cast<int32_t *>(ZQCalloc(count, sizeof(int32_t)));
    if (!out->signals.items) {
      ReleaseConvertedRequest(to, out);
      return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
    }
    for (uint32_t i = 0; i < count; i++) out->signals.items[i] = static_cast<int32_t>(in->signals.items[i].signalType);
    out->signals.numItems = count;
  }
  *slot = to;
  return out;
}

}  // namespace

void ReleaseConvertedRequestV8(ZQClientStub output, void *buffer) {
  if (output->procedure == kProcSignal) ZQFree(static_cast<ZQSignalRequestV7 *>(buffer)->signals.items);
}

void *ConvertRequestV9ToV8(ZQClientStub *slot, void *request) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  ZQClientStub from = *slot;
  if (!from || from->version != 9) return request;
  uint32_t p = from->procedure;
  if (LackedByV8(p)) return SubstituteLocalErrorStub(slot, ZQERR_NO_SUCH_OPERATION);
  ZQClientStub to = FindStub(p, 8);
  if (!to) return request;
  if (int rc = CheckDataTypes(p, request)) return SubstituteLocalErrorStub(slot, rc);
  if (p == kProcSignal) return ConvertSignals(*session, slot, to, static_cast<ZQSignalRequestV9 *>(request));
  *slot = to;
  return request;
}

void *ConvertReplyV8ToV9(ZQClientStub *slot, void *reply) {
  if (!GetSessionFromControl(nullptr, nullptr)) return nullptr;
  ZQClientStub from = *slot;
  if (!from || from->version != 8) return reply;
  if (ZQClientStub to = FindStub(from->procedure, 9)) *slot = to;
  return reply;
}
