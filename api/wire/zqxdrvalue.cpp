// Field values on the wire. The one place where coding depends on the
// server's protocol: an attachment goes to servers of protocol 8 and up as
// data type 49 with its bytes as one opaque block, to protocol 7 as data
// type 11 with every byte in its own unit; whatever arrives, the caller
// sees data type 11.
#include "zqxdrvalue.h"

#include "zqalloc.h"

#include "zqwirestate.h"
#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrtext.h"

namespace {

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }

bool_t Byte(XDR *xdrs, unsigned char *b) { return xdr_u_char(xdrs, b); }

// The wire location always carries a buffer: type 2 with the attachment's
// bytes, or type 0 with an empty one. A file location must have been read
// into a buffer before coding, and one received would be read as a buffer
// over the file name's place, so no type but these two travels either way.
// A received one would leave its buffer where no Free of the records finds
// it (they release the buffer of type 2 only), and so would bytes under
// type 0: type 0 codes nothing but its count 0 and takes nothing.
template <bool_t (*CodeBuf)(XDR *, ZQBufStruct *)>
bool_t Location(XDR *xdrs, ZQLocStruct *l) {
  if (xdrs->x_op == XDR_FREE && l->locType == ZQLOC_FILENAME) {
    ZQFree(l->u.filename);
    l->u.filename = nullptr;
    return TRUE;
  }
  if (xdrs->x_op == XDR_ENCODE && l->locType != 0 && l->locType != ZQLOC_BUFFER) return FALSE;
  if (!CodeUnsigned(xdrs, &l->locType)) return FALSE;
  if (l->locType == ZQLOC_BUFFER || xdrs->x_op == XDR_FREE) return CodeBuf(xdrs, &l->u.buf);
  if (l->locType != 0) return FALSE;
  uint32_t count = xdrs->x_op == XDR_ENCODE ? l->u.buf.bufSize : 0;
  if (!CodeUnsigned(xdrs, &count) || count != 0) return FALSE;
  if (xdrs->x_op == XDR_DECODE) l->u.buf = {0, nullptr};
  return TRUE;
}

template <bool_t (*CodeLoc)(XDR *, ZQLocStruct *)>
bool_t Attachment(XDR *xdrs, ZQAttachStruct *a) {
  return xdr_StringPointer(xdrs, &a->name, 256) && CodeInt(xdrs, &a->origSize) &&
         CodeInt(xdrs, &a->compSize) && CodeLoc(xdrs, &a->loc);
}

}  // namespace

bool_t xdr_ZQByteList(XDR *xdrs, ZQByteList *b) {
  return CodeUnsigned(xdrs, &b->type) &&
         xdr_array(xdrs, reinterpret_cast<char **>(&b->bytes), reinterpret_cast<u_int *>(&b->numItems),
                   ZQ_XDR_UNBOUNDED, 1, reinterpret_cast<xdrproc_t>(Byte));
}

bool_t xdr_ZQCoordStruct(XDR *xdrs, ZQCoordStruct *c) { return CodeInt(xdrs, &c->x) && CodeInt(xdrs, &c->y); }
bool_t xdr_ZQCoordList(XDR *xdrs, ZQCoordList *l) { return CodeList(xdrs, l, xdr_ZQCoordStruct); }

bool_t xdr_ZQBufStruct(XDR *xdrs, ZQBufStruct *b) {
  return xdr_bytes(xdrs, reinterpret_cast<char **>(&b->buffer), reinterpret_cast<u_int *>(&b->bufSize),
                   ZQ_XDR_UNBOUNDED);
}
bool_t xdr_ZQLocStruct(XDR *xdrs, ZQLocStruct *l) { return Location<xdr_ZQBufStruct>(xdrs, l); }
bool_t xdr_ZQAttachStruct(XDR *xdrs, ZQAttachStruct *a) { return Attachment<xdr_ZQLocStruct>(xdrs, a); }

bool_t xdr_ZQBufStructV7(XDR *xdrs, ZQBufStruct *b) {
  return xdr_array(xdrs, reinterpret_cast<char **>(&b->buffer), reinterpret_cast<u_int *>(&b->bufSize),
                   ZQ_XDR_UNBOUNDED, 1, reinterpret_cast<xdrproc_t>(Byte));
}
bool_t xdr_ZQLocStructV7(XDR *xdrs, ZQLocStruct *l) { return Location<xdr_ZQBufStructV7>(xdrs, l); }
bool_t xdr_ZQAttachStructV7(XDR *xdrs, ZQAttachStruct *a) { return Attachment<xdr_ZQLocStructV7>(xdrs, a); }

bool_t xdr_ZQFuncCurrencyStruct(XDR *xdrs, ZQFuncCurrencyStruct *f) {
  return Text(xdrs, &f->value) && xdr_ZQCurrencyCodeType(xdrs, f->currencyCode);
}
bool_t xdr_ZQFuncCurrencyList(XDR *xdrs, ZQFuncCurrencyList *l) {
  return CodeList(xdrs, l, xdr_ZQFuncCurrencyStruct);
}
bool_t xdr_ZQCurrencyStruct(XDR *xdrs, ZQCurrencyStruct *c) {
  return Text(xdrs, &c->value) && xdr_ZQCurrencyCodeType(xdrs, c->currencyCode) &&
         xdr_ZQTimestamp(xdrs, &c->conversionDate) && xdr_ZQFuncCurrencyList(xdrs, &c->funcList);
}

bool_t xdr_ZQValueStruct(XDR *xdrs, ZQValueStruct *v) {
  uint32_t type = v->dataType;
  if (xdrs->x_op == XDR_ENCODE && type == ZQDATA_TYPE_ATTACH && CurrentProtocolVersion() >= 8)
    type = ZQDATA_TYPE_ATTACH_WIRE;
  if (!CodeUnsigned(xdrs, &type)) return FALSE;
  v->dataType = type == ZQDATA_TYPE_ATTACH_WIRE ? ZQDATA_TYPE_ATTACH : type;
  auto &u = v->u;
  switch (type) {
    case ZQDATA_TYPE_NULL:
    case ZQDATA_TYPE_JOIN:
    case ZQDATA_TYPE_TRIM:
    case ZQDATA_TYPE_CONTROL:
      return TRUE;
    case ZQDATA_TYPE_KEYWORD: return CodeUnsigned(xdrs, &u.keyNum);
    case ZQDATA_TYPE_INTEGER: return CodeInt(xdrs, &u.intVal);
    case ZQDATA_TYPE_REAL: return xdr_double(xdrs, &u.realVal);
    case ZQDATA_TYPE_CHAR: return Text(xdrs, &u.charVal);
    case ZQDATA_TYPE_DIARY: return Text(xdrs, &u.diaryVal);
    case ZQDATA_TYPE_ENUM: return CodeUnsigned(xdrs, &u.enumVal);
    case ZQDATA_TYPE_TIME: return xdr_ZQTimestamp(xdrs, &u.timeVal);
    case ZQDATA_TYPE_BITMASK: return CodeUnsigned(xdrs, &u.maskVal);
    case ZQDATA_TYPE_BYTES: return CodeOptional(xdrs, &u.byteListVal, xdr_ZQByteList);
    case ZQDATA_TYPE_DECIMAL: return Text(xdrs, &u.decimalVal);
    case ZQDATA_TYPE_ATTACH: return CodeOptional(xdrs, &u.attachVal, xdr_ZQAttachStructV7);
    case ZQDATA_TYPE_ATTACH_WIRE: return CodeOptional(xdrs, &u.attachVal, xdr_ZQAttachStruct);
    case ZQDATA_TYPE_CURRENCY: return CodeOptional(xdrs, &u.currencyVal, xdr_ZQCurrencyStruct);
    case ZQDATA_TYPE_DATE: return CodeInt(xdrs, &u.dateVal);
    case ZQDATA_TYPE_TIME_OF_DAY: return CodeInt(xdrs, &u.timeOfDayVal);
    case ZQDATA_TYPE_ULONG: return CodeUnsigned(xdrs, &u.ulongVal);
    case ZQDATA_TYPE_COORDS: return CodeOptional(xdrs, &u.coordListVal, xdr_ZQCoordList);
    case ZQDATA_TYPE_VIEW: return Text(xdrs, &u.viewVal);
    case ZQDATA_TYPE_DISPLAY: return Text(xdrs, &u.displayVal);
  }
  return FALSE;
}

bool_t xdr_ZQValueList(XDR *xdrs, ZQValueList *l) { return CodeList(xdrs, l, xdr_ZQValueStruct); }
bool_t xdr_ZQValueListList(XDR *xdrs, ZQValueListList *l) { return CodeList(xdrs, l, xdr_ZQValueList); }

bool_t xdr_ZQFieldValueStruct(XDR *xdrs, ZQFieldValueStruct *f) {
  return xdr_ZQInternalId(xdrs, &f->fieldId) && xdr_ZQValueStruct(xdrs, &f->value);
}
bool_t xdr_ZQFieldValueList(XDR *xdrs, ZQFieldValueList *l) { return CodeList(xdrs, l, xdr_ZQFieldValueStruct); }
bool_t xdr_ZQFieldValueListList(XDR *xdrs, ZQFieldValueListList *l) {
  return CodeList(xdrs, l, xdr_ZQFieldValueList);
}
