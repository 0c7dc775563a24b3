// zqxdrnames.h: the name types, the counted text and the simple lists that
// the other wire records are built of, one routine each, and the wire-only
// records among them: counted texts (the wire form of text and name lists)
// and locale lists.
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"

typedef struct ZQCountedText {
  uint32_t length;  // with the terminator, which travels with the text
  char *text;
} ZQCountedText;

typedef struct ZQCountedTextList {
  uint32_t numItems;
  ZQCountedText *items;
} ZQCountedTextList;

typedef struct ZQLocaleList {
  uint32_t numItems;
  ZQLocaleType *items;
} ZQLocaleList;

bool_t xdr_ZQEntryIdType(XDR *xdrs, char *name);       // name(16)
bool_t xdr_ZQAccessNameType(XDR *xdrs, char *name);    // name(31)
bool_t xdr_ZQNameType(XDR *xdrs, char *name);          // name(255)
bool_t xdr_ZQLocaleType(XDR *xdrs, char *name);        // name(16)
bool_t xdr_ZQServerNameType(XDR *xdrs, char *name);    // name(65)
bool_t xdr_ZQCurrencyCodeType(XDR *xdrs, char *name);  // name(4)
bool_t xdr_ZQTimestamp(XDR *xdrs, ZQTimestamp *t);
bool_t xdr_ZQInternalId(XDR *xdrs, ZQInternalId *id);
bool_t xdr_ZQCountedText(XDR *xdrs, ZQCountedText *t);

bool_t xdr_ZQBooleanList(XDR *xdrs, ZQBooleanList *l);
bool_t xdr_ZQEntryIdList(XDR *xdrs, ZQEntryIdList *l);
bool_t xdr_ZQEntryIdListList(XDR *xdrs, ZQEntryIdListList *l);
bool_t xdr_ZQInternalIdList(XDR *xdrs, ZQInternalIdList *l);
bool_t xdr_ZQInternalIdListList(XDR *xdrs, ZQInternalIdListList *l);
bool_t xdr_ZQAccessNameList(XDR *xdrs, ZQAccessNameList *l);
bool_t xdr_ZQNameList(XDR *xdrs, ZQNameList *l);
bool_t xdr_ZQLocaleList(XDR *xdrs, ZQLocaleList *l);
bool_t xdr_ZQCountedTextList(XDR *xdrs, ZQCountedTextList *l);
bool_t xdr_ZQTimestampList(XDR *xdrs, ZQTimestampList *l);
bool_t xdr_ZQUnsignedIntList(XDR *xdrs, ZQUnsignedIntList *l);
