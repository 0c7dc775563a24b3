// zqxdrentlist.h: the wire records that name entries and describe query
// results: result-list columns, hits with short descriptions (protocol-7
// form, names ending in V7, and protocol-8 form) or with field values, sort
// keys and statistics results. Entry ids themselves are in zqxdrnames.h.
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"

// Longest short description of a hit, in bytes, per form.
#define ZQ_XDR_SHORT_DESC_V7 129
#define ZQ_XDR_SHORT_DESC 255

bool_t xdr_ZQEntryListFieldStruct(XDR *xdrs, ZQEntryListFieldStruct *f);
bool_t xdr_ZQEntryListFieldList(XDR *xdrs, ZQEntryListFieldList *l);
bool_t xdr_ZQEntryListFieldListList(XDR *xdrs, ZQEntryListFieldListList *l);
bool_t xdr_ZQEntryListStruct(XDR *xdrs, ZQEntryListStruct *e);
bool_t xdr_ZQEntryListList(XDR *xdrs, ZQEntryListList *l);
bool_t xdr_ZQEntryListStructV7(XDR *xdrs, ZQEntryListStruct *e);
bool_t xdr_ZQEntryListListV7(XDR *xdrs, ZQEntryListList *l);
bool_t xdr_ZQEntryListFieldValueStruct(XDR *xdrs, ZQEntryListFieldValueStruct *e);
bool_t xdr_ZQEntryListFieldValueList(XDR *xdrs, ZQEntryListFieldValueList *l);
bool_t xdr_ZQSortStruct(XDR *xdrs, ZQSortStruct *s);
bool_t xdr_ZQSortList(XDR *xdrs, ZQSortList *l);
bool_t xdr_ZQSortListList(XDR *xdrs, ZQSortListList *l);
bool_t xdr_ZQStatisticsResultStruct(XDR *xdrs, ZQStatisticsResultStruct *s);
bool_t xdr_ZQStatisticsResultList(XDR *xdrs, ZQStatisticsResultList *l);
