// zqxdrassign.h: assignments on the wire, the values that set-fields and
// push-fields actions, function arguments and open-window mappings compute,
// in their two forms: V7 for protocol 7 (form names of 31 bytes, the
// protocol-7 qualification, no filter-API arm) and unsuffixed for protocols
// 8 to 11. Both code the API records (zqqual.h). Arms that carry a record
// carry it behind a presence word, so a null record travels as presence 0
// and decodes null. Decoding counts nesting with the qualifications and
// refuses what nests too deep.
#pragma once

#include <rpc/rpc.h>

#include "zqqual.h"

bool_t xdr_ZQAssignStruct(XDR *xdrs, ZQAssignStruct *a);
bool_t xdr_ZQAssignStructV7(XDR *xdrs, ZQAssignStruct *a);
bool_t xdr_ZQAssignFieldStruct(XDR *xdrs, ZQAssignFieldStruct *f);
bool_t xdr_ZQAssignFieldStructV7(XDR *xdrs, ZQAssignFieldStruct *f);
bool_t xdr_ZQArithOpAssignStruct(XDR *xdrs, ZQArithOpAssignStruct *a);
bool_t xdr_ZQArithOpAssignStructV7(XDR *xdrs, ZQArithOpAssignStruct *a);
bool_t xdr_ZQFunctionAssignStruct(XDR *xdrs, ZQFunctionAssignStruct *f);
bool_t xdr_ZQFunctionAssignStructV7(XDR *xdrs, ZQFunctionAssignStruct *f);
bool_t xdr_ZQFieldAssignStruct(XDR *xdrs, ZQFieldAssignStruct *f);
bool_t xdr_ZQFieldAssignStructV7(XDR *xdrs, ZQFieldAssignStruct *f);
bool_t xdr_ZQFieldAssignList(XDR *xdrs, ZQFieldAssignList *l);
bool_t xdr_ZQFieldAssignListV7(XDR *xdrs, ZQFieldAssignList *l);
bool_t xdr_ZQPushFieldsStruct(XDR *xdrs, ZQPushFieldsStruct *p);
bool_t xdr_ZQPushFieldsStructV7(XDR *xdrs, ZQPushFieldsStruct *p);
bool_t xdr_ZQPushFieldsList(XDR *xdrs, ZQPushFieldsList *l);
bool_t xdr_ZQPushFieldsListV7(XDR *xdrs, ZQPushFieldsList *l);

// One form in every protocol (the filter API from protocol 8).
bool_t xdr_ZQAssignFilterApiStruct(XDR *xdrs, ZQAssignFilterApiStruct *f);
bool_t xdr_ZQDDEStruct(XDR *xdrs, ZQDDEStruct *d);
bool_t xdr_ZQAssignSQLStruct(XDR *xdrs, ZQAssignSQLStruct *s);
bool_t xdr_ZQSQLStruct(XDR *xdrs, ZQSQLStruct *s);
