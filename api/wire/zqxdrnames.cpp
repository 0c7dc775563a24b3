// The name types, the counted text and the simple lists on the wire.
#include "zqxdrnames.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"

namespace {

bool_t Byte(XDR *xdrs, ZQBoolean *b) { return xdr_u_char(xdrs, b); }

}  // namespace

bool_t xdr_ZQEntryIdType(XDR *xdrs, char *name) { return xdr_BoundedString(xdrs, name, sizeof(ZQEntryIdType)); }
bool_t xdr_ZQAccessNameType(XDR *xdrs, char *name) {
  return xdr_BoundedString(xdrs, name, sizeof(ZQAccessNameType));
}
bool_t xdr_ZQNameType(XDR *xdrs, char *name) { return xdr_BoundedString(xdrs, name, sizeof(ZQNameType)); }
bool_t xdr_ZQLocaleType(XDR *xdrs, char *name) { return xdr_BoundedString(xdrs, name, sizeof(ZQLocaleType)); }
bool_t xdr_ZQServerNameType(XDR *xdrs, char *name) {
  return xdr_BoundedString(xdrs, name, sizeof(ZQServerNameType));
}
bool_t xdr_ZQCurrencyCodeType(XDR *xdrs, char *name) {
  return xdr_BoundedString(xdrs, name, sizeof(ZQCurrencyCodeType));
}

// Times and ids are 32-bit on the wire and in memory on every platform.
bool_t xdr_ZQTimestamp(XDR *xdrs, ZQTimestamp *t) { return CodeInt(xdrs, t); }
bool_t xdr_ZQInternalId(XDR *xdrs, ZQInternalId *id) { return CodeUnsigned(xdrs, id); }

bool_t xdr_ZQCountedText(XDR *xdrs, ZQCountedText *t) {
  return xdr_CountedText(xdrs, &t->text, &t->length, ZQ_XDR_UNBOUNDED);
}

bool_t xdr_ZQBooleanList(XDR *xdrs, ZQBooleanList *l) { return CodeList(xdrs, l, Byte); }
bool_t xdr_ZQEntryIdList(XDR *xdrs, ZQEntryIdList *l) { return CodeList(xdrs, l, xdr_ZQEntryIdType); }
bool_t xdr_ZQEntryIdListList(XDR *xdrs, ZQEntryIdListList *l) { return CodeList(xdrs, l, xdr_ZQEntryIdList); }
bool_t xdr_ZQInternalIdList(XDR *xdrs, ZQInternalIdList *l) { return CodeList(xdrs, l, xdr_ZQInternalId); }
bool_t xdr_ZQInternalIdListList(XDR *xdrs, ZQInternalIdListList *l) {
  return CodeList(xdrs, l, xdr_ZQInternalIdList);
}
bool_t xdr_ZQAccessNameList(XDR *xdrs, ZQAccessNameList *l) { return CodeList(xdrs, l, xdr_ZQAccessNameType); }
bool_t xdr_ZQNameList(XDR *xdrs, ZQNameList *l) { return CodeList(xdrs, l, xdr_ZQNameType); }
bool_t xdr_ZQLocaleList(XDR *xdrs, ZQLocaleList *l) { return CodeList(xdrs, l, xdr_ZQLocaleType); }
bool_t xdr_ZQCountedTextList(XDR *xdrs, ZQCountedTextList *l) { return CodeList(xdrs, l, xdr_ZQCountedText); }
bool_t xdr_ZQTimestampList(XDR *xdrs, ZQTimestampList *l) { return CodeList(xdrs, l, xdr_ZQTimestamp); }
bool_t xdr_ZQUnsignedIntList(XDR *xdrs, ZQUnsignedIntList *l) { return CodeList(xdrs, l, CodeUnsigned); }
