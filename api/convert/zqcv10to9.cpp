// The steps between protocols 10 and 9. Protocol 9 reads the client
// identity as the bare authentication string, has no locale flag in its
// get-list requests, no bulk transaction and no field mapping of kind 5.
// The records of both protocols share their memory layout: the protocol-9
// coding leaves out what protocol 10 added (related forms, archive
// settings, index names, the sample names of table limits and of
// workflow actions) and its decoding leaves those members empty, so most
// procedures only change their stub; workflow actions protocol 9 lacks are
// refused before sending, as is an export with a lock; an import keeps the
// options protocol 9 knows. Several views are asked in the older request
// (zqcv10to9vui.cpp), the group list with the password scrambled and its
// groups given their category (zqcv10to9group.cpp). The user records of
// both protocols carry the same members.
#include "zqcv10to9.h"
#include "zqcv10to9vui.h"

#include <cstdlib>
#include <cstring>

#include "zqconvert.h"
#include "zqproctable.h"
#include "zqstatus.h"
#include "zqstubquery.h"
#include "../wire/zqxdrbulk.h"
#include "../wire/zqxdrexport.h"
#include "../wire/zqxdrfield.h"
#include "../wire/zqxdrgetlist.h"
#include "../wire/zqxdrvui.h"

namespace zqcv10to9 {

constexpr uint32_t kLastFieldMappingV9 = ZQFIELD_MAPPING_VENDOR;

bool WithoutControlPart(uint32_t p) { return (p >= 90 && p <= 93) || p == 98; }

// The procedures protocol 10 added that a protocol-9 server would not
// know by their number alone.
bool LackedByV9(uint32_t p) { return (p >= 124 && p <= 126) || p == kProcEndBulkEntryTransaction; }

bool IsGetList(uint32_t p) { return p == kProcGetListEntry || p == kProcGetListEntryWithFields; }

// The import options a protocol-9 server knows.
constexpr uint32_t kImportOptionsV9 = 0xF;

// Both get-list requests without the locale flag, in the buffer of the
// protocol-9 stub; the buffer shares everything the request points to.
void *DropLocaleFlag(ApiSession &session, ZQClientStub *slot, ZQClientStub to,
                     const ZQGetListEntryRequestV10 *in) {
  auto *out = static_cast<ZQGetListEntryRequestV8 *>(GetConversionBuffer(session, to, kRequestConversion));
  if (!out) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  ReleaseConvertedRequest(to, out);
  out->control = in->control;
  out->schema = in->schema;
  out->qualifier = in->qualifier;
  out->getListFields = in->getListFields;
  out->sortList = in->sortList;
  out->firstRetrieve = in->firstRetrieve;
  out->maxRetrieve = in->maxRetrieve;
  out->numMatchesWanted = in->numMatchesWanted;
  // A protocol-9 server sends structured hits, whose texts are converted
  // like every other text.
  if (to->procedure == kProcGetListEntryWithFields) session.wire.noTextConversion = false;
  *slot = to;
  return out;
}

}  // namespace zqcv10to9

void CutClientIdentity(ZQByteList *identity) {
  if (!identity || identity->numItems == 0 || !identity->bytes) return;
  char *text = reinterpret_cast<char *>(identity->bytes);
  uint32_t count = identity->numItems;
  char *colon = static_cast<char *>(memchr(text, ':', count));
  size_t start = colon ? static_cast<size_t>(colon - text) + 1 : count;
  size_t n = strtoul(text, nullptr, 10);
  if (n > count - start) n = count - start;
  memmove(text, text + start, n);
  memset(text + n, 0, count - n);
}

void *ConvertRequestV10ToV9(ZQClientStub *slot, void *request) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  ZQClientStub from = *slot;
  if (!from || from->version != 10) return request;
  uint32_t p = from->procedure;
  if (zqcv10to9::LackedByV9(p)) return SubstituteLocalErrorStub(slot, ZQERR_NO_SUCH_OPERATION);
  // Procedures 127 to 133 go out with their protocol-10 stub and are
  // refused by the server.
  ZQClientStub to = FindStub(p, 9);
  if (!to) return request;
  if (zqcv10to9::WithoutControlPart(p)) {
    *slot = to;
    return request;
  }
  // The request is the previous step's own record, so its identity is
  // cut in place; the rebuilt records below share the cut one.
  auto *control = static_cast<ZQControlPartV7 *>(request);
  CutClientIdentity(&control->clientIdentity);
  if (zqcv10to9::IsGetList(p))
    return zqcv10to9::DropLocaleFlag(*session, slot, to, static_cast<ZQGetListEntryRequestV10 *>(request));
  // The newer record of several views never reaches the older coding.
  if (p == kProcGetMultipleVUIs)
    return AskViewsByForm(*session, slot, to, static_cast<ZQGetMultipleVUIsRequestV10 *>(request));
  // A mapping or an action protocol 9 has no form for fails here rather
  // than in the coding, which would send the call again before giving up.
  if (p == kProcSetField || p == kProcCreateField) {
    if (static_cast<ZQSetFieldRequestV7 *>(request)->fieldMap.fieldType > zqcv10to9::kLastFieldMappingV9)
      return SubstituteLocalErrorStub(slot, ZQERR_NO_FORM_FOR_KIND);
  }
  if (HasActionBeyondV9(p, request)) return SubstituteLocalErrorStub(slot, ZQERR_NO_FORM_FOR_KIND);
  // An export's lock goes unsent; one that asks for a lock is refused.
  if (p == kProcExport && static_cast<ZQExportRequestV10 *>(request)->lock.lockType != 0)
    return SubstituteLocalErrorStub(slot, ZQERR_EXPORT_TAG);
  if (p == kProcImport) static_cast<ZQImportRequestV8 *>(request)->option &= zqcv10to9::kImportOptionsV9;
  if (p == kProcGetListGroup)
    return ScrambleGroupListPassword(*session, slot, to, static_cast<ZQGetListGroupRequestV10 *>(request));
  *slot = to;
  return request;
}

void ReleaseConvertedRequestV9(ZQClientStub output, void *buffer) {
  if (output->procedure == kProcGetMultipleVUIs) ReleaseViewsRequestV9(buffer);
  else if (output->procedure == kProcGetListGroup) ReleaseGroupListRequestV9(buffer);
}

void *ConvertReplyV9ToV10(ZQClientStub *slot, void *reply) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  ZQClientStub from = *slot;
  if (!from || from->version != 9) return reply;
  ZQClientStub to = FindStub(from->procedure, 10);
  if (!to) return reply;
  // Structured hits stay as they came: the caller reads them in the older
  // layout.
  if (from->procedure == kProcGetListEntryWithFields) session->protocol10Reply = 1;
  if (from->procedure == kProcGetListGroup) SetGroupCategories(&static_cast<ZQGetListGroupResultV7 *>(reply)->groups);
  // The views asked are in the protocol-10 request this call was converted
  // from, the session's until its next call.
  if (from->procedure == kProcGetMultipleVUIs) {
    const auto *asked = static_cast<const ZQGetMultipleVUIsRequestV10 *>(
        GetConversionBuffer(*session, to, kRequestConversion));
    if (!asked) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
    if (int rc = NarrowViewsToAsked(asked->vuiIds, static_cast<ZQGetMultipleVUIsResultV8 *>(reply)))
      return SubstituteLocalErrorStub(slot, rc);
  }
  *slot = to;
  return reply;
}
