// zqxdrvalue.h: field values on the wire: the value union with every arm,
// the records the arms point to (byte lists, coordinates, attachments in
// their two protocol forms, currencies) and the value lists.
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"

// The data type that carries an attachment to servers of protocol 8 and
// up; in memory an attachment always has data type 11.
#define ZQDATA_TYPE_ATTACH_WIRE 49

bool_t xdr_ZQValueStruct(XDR *xdrs, ZQValueStruct *v);
bool_t xdr_ZQByteList(XDR *xdrs, ZQByteList *b);
bool_t xdr_ZQCoordStruct(XDR *xdrs, ZQCoordStruct *c);
bool_t xdr_ZQCoordList(XDR *xdrs, ZQCoordList *l);
bool_t xdr_ZQBufStruct(XDR *xdrs, ZQBufStruct *b);
bool_t xdr_ZQLocStruct(XDR *xdrs, ZQLocStruct *l);
bool_t xdr_ZQAttachStruct(XDR *xdrs, ZQAttachStruct *a);
bool_t xdr_ZQBufStructV7(XDR *xdrs, ZQBufStruct *b);
bool_t xdr_ZQLocStructV7(XDR *xdrs, ZQLocStruct *l);
bool_t xdr_ZQAttachStructV7(XDR *xdrs, ZQAttachStruct *a);
bool_t xdr_ZQFuncCurrencyStruct(XDR *xdrs, ZQFuncCurrencyStruct *f);
bool_t xdr_ZQFuncCurrencyList(XDR *xdrs, ZQFuncCurrencyList *l);
bool_t xdr_ZQCurrencyStruct(XDR *xdrs, ZQCurrencyStruct *c);
bool_t xdr_ZQValueList(XDR *xdrs, ZQValueList *l);
bool_t xdr_ZQValueListList(XDR *xdrs, ZQValueListList *l);
bool_t xdr_ZQFieldValueStruct(XDR *xdrs, ZQFieldValueStruct *f);
bool_t xdr_ZQFieldValueList(XDR *xdrs, ZQFieldValueList *l);
bool_t xdr_ZQFieldValueListList(XDR *xdrs, ZQFieldValueListList *l);
