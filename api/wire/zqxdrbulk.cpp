// The bulk transaction's records. A queued call goes out as its coded
// bytes; received, its arm is decoded with the request routine of its call
// type and protocol (which checks it and tells its length) and coded again
// into bytes, so that both directions hold the same record.
#include "zqxdrbulk.h"

#include "zqalloc.h"

#include "zqxdrcode.h"

namespace {

// The request routine and record size of each call type, 1 to 7.
struct ArmCoder {
  xdrproc_t coder;
  size_t size;
};

template <typename T>
constexpr ArmCoder Arm(bool_t (*coder)(XDR *, T *)) {
  return {reinterpret_cast<xdrproc_t>(coder), sizeof(T)};
}

const ArmCoder kArms11[kLastBulkCallType] = {
    Arm(xdr_CreateEntryRequest),    Arm(xdr_SetEntryRequest),    Arm(xdr_DeleteEntryRequest),
    Arm(xdr_MergeEntryRequest),     Arm(xdr_XMLCreateEntryRequest), Arm(xdr_XMLSetEntryRequest),
    Arm(xdr_XMLDeleteEntryRequest),
};

const ArmCoder kArms10[kLastBulkCallType] = {
    Arm(xdr_CreateEntryRequestV8),    Arm(xdr_SetEntryRequestV8),    Arm(xdr_DeleteEntryRequestV8),
    Arm(xdr_MergeEntryRequestV8),     Arm(xdr_XMLCreateEntryRequestV9), Arm(xdr_XMLSetEntryRequestV9),
    Arm(xdr_XMLDeleteEntryRequestV9),
};

bool_t DecodeArm(XDR *xdrs, ZQBulkEntryCallStruct *c, const ArmCoder &arm) {
  void *record = ZQCalloc(1, arm.size);
  if (!record) return FALSE;
  bool_t ok = arm.coder(xdrs, record);
  if (ok) {
    u_long size = xdr_sizeof(arm.coder, record);
    c->arm = size ? static_cast<char *>(ZQMalloc(size)) : nullptr;
    if (c->arm) {
      XDR bytes;
      xdrmem_create(&bytes, c->arm, static_cast<u_int>(size), XDR_ENCODE);
      ok = arm.coder(&bytes, record);
      XDR_DESTROY(&bytes);
      c->armLength = static_cast<uint32_t>(size);
    } else {
      ok = FALSE;
    }
    xdr_free(arm.coder, record);
  }
  ZQFree(record);
  return ok;
}

bool_t CallItem(XDR *xdrs, ZQBulkEntryCallStruct *c, const ArmCoder *arms) {
  if (!CodeUnsigned(xdrs, &c->callType)) return FALSE;
  if (xdrs->x_op == XDR_FREE) {
    ZQFree(c->arm);
    c->arm = nullptr;
    c->armLength = 0;
    return TRUE;
  }
  if (c->callType > kLastBulkCallType) return FALSE;
  if (c->callType == 0) return TRUE;
  if (xdrs->x_op == XDR_DECODE) return DecodeArm(xdrs, c, arms[c->callType - 1]);
  if (!c->arm || c->armLength % BYTES_PER_XDR_UNIT != 0) return FALSE;
  return XDR_PUTBYTES(xdrs, c->arm, c->armLength);
}

bool_t CallItem11(XDR *xdrs, ZQBulkEntryCallStruct *c) { return CallItem(xdrs, c, kArms11); }
bool_t CallItem10(XDR *xdrs, ZQBulkEntryCallStruct *c) { return CallItem(xdrs, c, kArms10); }

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

template <typename R, typename CreateCoder, typename StatusCoder, typename XMLCoder>
bool_t ReturnItem(XDR *xdrs, R *r, CreateCoder create, StatusCoder status, XMLCoder xml) {
  if (!CodeUnsigned(xdrs, &r->callType)) return FALSE;
  switch (r->callType) {
    case 0:
      return TRUE;
    case ZQBULK_CREATE:
    case ZQBULK_MERGE:
      return create(xdrs, &r->u.create);
    case ZQBULK_SET:
    case ZQBULK_DELETE:
    case ZQBULK_XML_DELETE:
      return status(xdrs, &r->u.status);
    case ZQBULK_XML_CREATE:
    case ZQBULK_XML_SET:
      return xml(xdrs, &r->u.xml);
    default:
      return FALSE;
  }
}

bool_t Return11(XDR *xdrs, ZQBulkEntryReturnRecord *r) {
  return ReturnItem(xdrs, r, xdr_CreateEntryResult, xdr_StatusOnlyResult, xdr_XMLEntryResult);
}

bool_t Return10(XDR *xdrs, ZQBulkEntryReturnRecordV10 *r) {
  return ReturnItem(xdrs, r, xdr_CreateEntryResultV7, xdr_StatusOnlyResultV7, xdr_XMLEntryResultV9);
}

bool_t CallList11(XDR *xdrs, ZQBulkEntryCallList *l) { return CodeList(xdrs, l, CallItem11); }
bool_t CallList10(XDR *xdrs, ZQBulkEntryCallList *l) { return CodeList(xdrs, l, CallItem10); }
bool_t ReturnList11(XDR *xdrs, ZQBulkEntryReturnRecordList *l) { return CodeList(xdrs, l, Return11); }
bool_t ReturnList10(XDR *xdrs, ZQBulkEntryReturnRecordListV10 *l) { return CodeList(xdrs, l, Return10); }

bool_t Request11(XDR *xdrs, ZQEndBulkEntryTransactionRequest *r) {
  return Control(xdrs, &r->control) && CallList11(xdrs, &r->calls);
}

bool_t Request10(XDR *xdrs, ZQEndBulkEntryTransactionRequestV10 *r) {
  return Control(xdrs, &r->control) && CallList10(xdrs, &r->calls);
}

bool_t Result11(XDR *xdrs, ZQEndBulkEntryTransactionResult *r) {
  return Control(xdrs, &r->control) && xdr_ZQStatusList(xdrs, &r->status) &&
         ReturnList11(xdrs, &r->results);
}

bool_t Result10(XDR *xdrs, ZQEndBulkEntryTransactionResultV10 *r) {
  return Control(xdrs, &r->control) && xdr_ZQStatusList(xdrs, &r->status) &&
         ReturnList10(xdrs, &r->results);
}

}  // namespace

#define ZQ_XDR_RECORD(name, type, body) \
  bool_t xdr_##name(XDR *xdrs, type *r) { return CodeWhole(xdrs, r, body); }

ZQ_XDR_RECORD(ZQBulkEntryCallStruct, ZQBulkEntryCallStruct, CallItem11)
ZQ_XDR_RECORD(ZQBulkEntryCallStructV10, ZQBulkEntryCallStruct, CallItem10)
ZQ_XDR_RECORD(ZQBulkEntryCallList, ZQBulkEntryCallList, CallList11)
ZQ_XDR_RECORD(ZQBulkEntryCallListV10, ZQBulkEntryCallList, CallList10)
ZQ_XDR_RECORD(ZQBulkEntryReturn, ZQBulkEntryReturnRecord, Return11)
ZQ_XDR_RECORD(ZQBulkEntryReturnV10, ZQBulkEntryReturnRecordV10, Return10)
ZQ_XDR_RECORD(ZQBulkEntryReturnList, ZQBulkEntryReturnRecordList, ReturnList11)
ZQ_XDR_RECORD(ZQBulkEntryReturnListV10, ZQBulkEntryReturnRecordListV10, ReturnList10)
ZQ_XDR_RECORD(EndBulkEntryTransactionRequest, ZQEndBulkEntryTransactionRequest, Request11)
ZQ_XDR_RECORD(EndBulkEntryTransactionRequestV10, ZQEndBulkEntryTransactionRequestV10, Request10)
ZQ_XDR_RECORD(EndBulkEntryTransactionResult, ZQEndBulkEntryTransactionResult, Result11)
ZQ_XDR_RECORD(EndBulkEntryTransactionResultV10, ZQEndBulkEntryTransactionResultV10, Result10)
