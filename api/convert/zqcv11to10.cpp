// The steps between protocols 11 and 10. A converted request points into
// the caller's protocol-11 request; only the control part's copies and the
// bulk transaction's re-coded calls are its own, released when its buffer
// is next used. A converted reply takes over what the protocol-10 reply
// held. Procedure 58's name, bound at 31 bytes below protocol 11, gets a
// cut copy of its own.
#include "zqcv11to10.h"

#include <cstring>

#include "mbutil.h"
#include "zqconvert.h"
#include "zqcopy.h"
#include "zqheap.h"
#include "zqproctable.h"
#include "zqstatus.h"
#include "../wire/zqxdrunsent.h"

namespace zqcv11to10 {

constexpr size_t kLocaleBytes = sizeof(ZQLocaleType) - 1;
constexpr size_t kNameV7Bytes = 31;

// The procedures both protocols have whose records begin with the control
// part; 90 to 93 and 98 have none and go out as they are.
bool HasControlPart(uint32_t p) {
  return (p >= 1 && p <= 25) || (p >= 32 && p <= 88) || (p >= 94 && p <= 97) ||
         (p >= 99 && p <= 104) || (p >= 106 && p <= 108) || (p >= 114 && p <= 129) ||
         (p >= 132 && p <= 134);
}
bool WithoutControlPart(uint32_t p) { return (p >= 90 && p <= 93) || p == 98; }

// The records of two stubs have the same body behind their control parts.
bool SameBody(size_t size11, size_t size10) {
  return size11 >= sizeof(ZQControlPart) && size10 >= sizeof(ZQControlPartV7) &&
         size11 - sizeof(ZQControlPart) == size10 - sizeof(ZQControlPartV7);
}

const char *Body(const void *record, size_t control) { return static_cast<const char *>(record) + control; }
char *Body(void *record, size_t control) { return static_cast<char *>(record) + control; }

// The fields both forms have, in the order of the table.
template <typename From, typename To>
void CopyCommonFields(const From &in, To *out) {
  out->cacheId = in.cacheId;
  out->operationTime = in.operationTime;
  memcpy(out->user, in.user, sizeof out->user);
  memcpy(out->password, in.password, sizeof out->password);
  out->logMask = in.logMask;
  out->variable8 = in.variable8;
  out->clientType = in.clientType;
  out->timeout = in.timeout;
  out->reservedTime = in.reservedTime;
  out->reserved1 = in.reserved1;
  out->reserved2 = in.reserved2;
  out->options = in.options;
  out->partSize = in.partSize;
  out->continuation = in.continuation;
  out->lastPart = in.lastPart;
}

int CopyIdentity(const ZQByteList &in, ZQByteList *out) {
  out->type = in.type;
  if (in.numItems == 0 || !in.bytes) return 0;
  out->bytes = static_cast<unsigned char *>(ZQMalloc(in.numItems));
  if (!out->bytes) return ZQCOPY_NO_MEMORY;
  memcpy(out->bytes, in.bytes, in.numItems);
  out->numItems = in.numItems;
  return 0;
}

// A request record: the control part re-laid, the body shared.
int ConvertRequestRecord(const void *in, void *out, size_t outSize) {
  int rc = ConvertControlV11ToV10(static_cast<const ZQControlPart *>(in), static_cast<ZQControlPartV7 *>(out));
  if (rc) return rc;
  memcpy(Body(out, sizeof(ZQControlPartV7)), Body(in, sizeof(ZQControlPart)), outSize - sizeof(ZQControlPartV7));
  return 0;
}

// A reply record: the control part re-laid, the body taken over; the
// protocol-10 record keeps nothing.
int TakeReplyRecord(void *in, void *out, size_t outSize) {
  auto *control = static_cast<ZQControlPartV7 *>(in);
  int rc = ConvertControlV10ToV11(control, static_cast<ZQControlPart *>(out));
  if (rc) return rc;
  size_t body = outSize - sizeof(ZQControlPart);
  memcpy(Body(out, sizeof(ZQControlPart)), Body(in, sizeof(ZQControlPartV7)), body);
  memset(Body(in, sizeof(ZQControlPartV7)), 0, body);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(control));
  return 0;
}

template <typename R10, typename R11>
int TakeReply(R10 *in, R11 *out) {
  static_assert(sizeof(R11) - sizeof(ZQControlPart) == sizeof(R10) - sizeof(ZQControlPartV7), "same body");
  return TakeReplyRecord(in, out, sizeof(R11));
}

// The name as a protocol-10 server takes it: at most 31 bytes, never part
// of a multibyte character.
int CutUnsent58Name(const ZQUnsent58Request *in, ZQUnsent58RequestV7 *out) {
  out->name = nullptr;
  if (!in->name) return 0;
  out->name = static_cast<char *>(ZQCalloc(1, kNameV7Bytes + 1));
  if (!out->name) return ZQERR_NO_MEMORY;
  mbstrncpy(out->name, in->name, kNameV7Bytes);
  return 0;
}

// The procedure whose request a queued call of each type carries.
constexpr uint32_t kBulkProcedures[kLastBulkCallType] = {3, 2, 4, 37, 119, 120, 122};

// Codes record with coder into new bytes on the library's heap.
bool CodeArm(xdrproc_t coder, void *record, ZQBulkEntryCallStruct *out) {
  u_long size = xdr_sizeof(coder, record);
  out->arm = size ? static_cast<char *>(ZQMalloc(size)) : nullptr;
  if (!out->arm) return false;
  XDR x;
  xdrmem_create(&x, out->arm, static_cast<u_int>(size), XDR_ENCODE);
  bool ok = coder(&x, record);
  XDR_DESTROY(&x);
  out->armLength = static_cast<uint32_t>(size);
  return ok;
}

int RecodeArm(const ZQBulkEntryCallStruct *in, ZQBulkEntryCallStruct *out, ZQClientStub from,
              ZQClientStub to) {
  void *record11 = ZQCalloc(1, from->requestSize);
  void *record10 = ZQCalloc(1, to->requestSize);
  int rc = record11 && record10 ? 0 : ZQERR_NO_MEMORY;
  if (rc == 0) {
    XDR x;
    xdrmem_create(&x, in->arm, in->armLength, XDR_DECODE);
    if (!from->requestCoder(&x, record11)) rc = ZQERR_NO_MEMORY;
    XDR_DESTROY(&x);
  }
  if (rc == 0) rc = ConvertRequestRecord(record11, record10, to->requestSize);
  if (rc == 0 && !CodeArm(to->requestCoder, record10, out)) rc = ZQERR_NO_MEMORY;
  if (record10) ZQFree(static_cast<ZQControlPartV7 *>(record10)->clientIdentity.bytes);
  if (record11) xdr_free(from->requestCoder, static_cast<char *>(record11));
  ZQFree(record11);
  ZQFree(record10);
  if (rc) {
    ZQFree(out->arm);
    out->arm = nullptr;
    out->armLength = 0;
  }
  return rc;
}

int ConvertBulkRequest(ApiSession &session, const ZQEndBulkEntryTransactionRequest *in,
                       ZQEndBulkEntryTransactionRequestV10 *out) {
  int rc = ConvertControlV11ToV10(&in->control, &out->control);
  if (rc || in->calls.numItems == 0) return rc;
  auto *items = static_cast<ZQBulkEntryCallStruct *>(ZQCalloc(in->calls.numItems, sizeof(ZQBulkEntryCallStruct)));
  if (!items) return ZQERR_NO_MEMORY;
  out->calls = {in->calls.numItems, items};
  // The queued bytes are already in the server's code set.
  bool saved = session.wire.noTextConversion;
  session.wire.noTextConversion = true;
  for (uint32_t i = 0; i < in->calls.numItems && rc == 0; i++)
    rc = ConvertBulkItemRequestV11ToV10(&in->calls.items[i], &items[i]);
  session.wire.noTextConversion = saved;
  return rc;
}

void ReleaseTakenItems(ZQBulkEntryReturnRecord *items, uint32_t count) {
  for (uint32_t i = 0; i < count; i++)
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQBulkEntryReturn), reinterpret_cast<char *>(&items[i]));
  ZQFree(items);
}

int ConvertBulkReply(ZQEndBulkEntryTransactionResultV10 *in, ZQEndBulkEntryTransactionResult *out) {
  int rc = ConvertControlV10ToV11(&in->control, &out->control);
  if (rc) return rc;
  uint32_t count = in->results.numItems;
  ZQBulkEntryReturnRecord *items = nullptr;
  if (count && in->results.items) {
    items = static_cast<ZQBulkEntryReturnRecord *>(ZQCalloc(count, sizeof *items));
    if (!items) rc = ZQERR_NO_MEMORY;
    for (uint32_t i = 0; i < count && rc == 0; i++) {
      rc = ConvertBulkItemReplyV10ToV11(&in->results.items[i], &items[i]);
      if (rc) ReleaseTakenItems(items, i);
    }
  }
  if (rc) {
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct), reinterpret_cast<char *>(&out->control));
    return rc;
  }
  out->status = in->status;
  in->status = {};
  out->results = {items ? count : 0, items};
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQBulkEntryReturnListV10), reinterpret_cast<char *>(&in->results));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&in->control));
  return 0;
}

}  // namespace zqcv11to10

int ConvertControlV11ToV10(const ZQControlPart *in, ZQControlPartV7 *out) {
  if (!in || !out) return ZQERR_MISSING_RECORD;
  memset(out, 0, sizeof *out);
  if (zqcv11to10::CopyIdentity(in->clientIdentity, &out->clientIdentity)) {
    memset(out, 0, sizeof *out);
    return ZQCOPY_NO_MEMORY;
  }
  // Never part of a multibyte character; the last byte stays the end.
  if (in->localization[0] && *in->localization[0])
    mbstrncpy(out->locale, in->localization[0], zqcv11to10::kLocaleBytes);
  zqcv11to10::CopyCommonFields(*in, out);
  return 0;
}

int ConvertControlV10ToV11(const ZQControlPartV7 *in, ZQControlPart *out) {
  if (!in || !out) return ZQERR_MISSING_RECORD;
  memset(out, 0, sizeof *out);
  if (zqcv11to10::CopyIdentity(in->clientIdentity, &out->clientIdentity)) {
    memset(out, 0, sizeof *out);
    return ZQCOPY_NO_MEMORY;
  }
  size_t locale = strnlen(in->locale, sizeof in->locale);
  if (locale) {
    out->localization[0] = static_cast<char *>(ZQMalloc(locale + 1));
    if (!out->localization[0]) {
      ZQFree(out->clientIdentity.bytes);
      memset(out, 0, sizeof *out);
      return ZQCOPY_NO_MEMORY;
    }
    memcpy(out->localization[0], in->locale, locale);
    out->localization[0][locale] = '\0';
  }
  zqcv11to10::CopyCommonFields(*in, out);
  return 0;
}

int ConvertBulkItemRequestV11ToV10(const ZQBulkEntryCallStruct *in, ZQBulkEntryCallStruct *out) {
  out->callType = in->callType;
  out->arm = nullptr;
  out->armLength = 0;
  // Type 0 carries no record; a type above 7 fails its coding later.
  if (in->callType == 0 || in->callType > kLastBulkCallType || !in->arm) return 0;
  uint32_t procedure = zqcv11to10::kBulkProcedures[in->callType - 1];
  ZQClientStub from = FindStub(procedure, 11);
  ZQClientStub to = FindStub(procedure, 10);
  if (!from || !to) return ZQERR_NO_FORM_FOR_KIND;
  return zqcv11to10::RecodeArm(in, out, from, to);
}

int ConvertBulkItemReplyV10ToV11(ZQBulkEntryReturnRecordV10 *in, ZQBulkEntryReturnRecord *out) {
  memset(out, 0, sizeof *out);
  out->callType = in->callType;
  switch (in->callType) {
    case ZQBULK_CREATE:
    case ZQBULK_MERGE:
      return zqcv11to10::TakeReply(&in->u.create, &out->u.create);
    case ZQBULK_SET:
    case ZQBULK_DELETE:
    case ZQBULK_XML_DELETE:
      return zqcv11to10::TakeReply(&in->u.status, &out->u.status);
    case ZQBULK_XML_CREATE:
    case ZQBULK_XML_SET:
      return zqcv11to10::TakeReply(&in->u.xml, &out->u.xml);
    default:
      return 0;
  }
}

void *ConvertRequestV11ToV10(ZQClientStub *slot, void *request) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  ZQClientStub from = *slot;
  if (!from || from->version != 11) return request;
  ZQClientStub to = FindStub(from->procedure, 10);
  if (!to) return request;
  if (zqcv11to10::WithoutControlPart(from->procedure)) {
    *slot = to;
    return request;
  }
  if (!zqcv11to10::HasControlPart(from->procedure) || !zqcv11to10::SameBody(from->requestSize, to->requestSize))
    return request;
  void *buffer = GetConversionBuffer(*session, to, kRequestConversion);
  if (!buffer) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  ReleaseConvertedRequest(to, buffer);
  int rc = from->procedure == kProcEndBulkEntryTransaction
               ? zqcv11to10::ConvertBulkRequest(*session, static_cast<ZQEndBulkEntryTransactionRequest *>(request),
                                                static_cast<ZQEndBulkEntryTransactionRequestV10 *>(buffer))
               : zqcv11to10::ConvertRequestRecord(request, buffer, to->requestSize);
  if (rc == 0 && from->procedure == kProcUnsent58)
    rc = zqcv11to10::CutUnsent58Name(static_cast<ZQUnsent58Request *>(request),
                                     static_cast<ZQUnsent58RequestV7 *>(buffer));
  if (rc) {
    ReleaseConvertedRequest(to, buffer);
    return SubstituteLocalErrorStub(slot, rc);
  }
  *slot = to;
  return buffer;
}

void *ConvertReplyV10ToV11(ZQClientStub *slot, void *reply) {
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  if (!session) return nullptr;
  ZQClientStub from = *slot;
  if (!from || from->version != 10 || zqcv11to10::WithoutControlPart(from->procedure) ||
      !zqcv11to10::HasControlPart(from->procedure))
    return reply;
  ZQClientStub to = FindStub(from->procedure, 11);
  if (!to || !zqcv11to10::SameBody(to->replySize, from->replySize)) return reply;
  void *buffer = GetConversionBuffer(*session, to, kReplyConversion);
  if (!buffer) return SubstituteLocalErrorStub(slot, ZQERR_NO_MEMORY);
  ReleaseConvertedReply(to, buffer);
  int rc = from->procedure == kProcEndBulkEntryTransaction
               ? zqcv11to10::ConvertBulkReply(static_cast<ZQEndBulkEntryTransactionResultV10 *>(reply),
                                              static_cast<ZQEndBulkEntryTransactionResult *>(buffer))
               : zqcv11to10::TakeReplyRecord(reply, buffer, to->replySize);
  if (rc) return SubstituteLocalErrorStub(slot, rc);
  *slot = to;
  return buffer;
}
