// zqxdrqual.h: qualifications on the wire: the qualifier tree, relational
// and arithmetic operations, and the operand union, each in its two forms.
// The protocol-8 form (plain names) serves every record of protocols 8 to
// 11; the protocol-7 form (names ending in V7) serves protocol-7 records
// and the alert-count request of every protocol. Both forms code the same
// records in memory: the protocol-7 form carries a query operand's form
// name as name(31) and refuses what that protocol lacks (from-field nodes,
// currency operands, operand tags 24 to 26).
#pragma once

#include <rpc/rpc.h>

#include "zqqual.h"
#include "zqxdrcode.h"

bool_t xdr_ZQQualifierStruct(XDR *xdrs, ZQQualifierStruct *q);
bool_t xdr_ZQQualifierList(XDR *xdrs, ZQQualifierList *l);
bool_t xdr_ZQRelOpStruct(XDR *xdrs, ZQRelOpStruct *r);
bool_t xdr_ZQArithOpStruct(XDR *xdrs, ZQArithOpStruct *a);
bool_t xdr_ZQFieldValueOrArithStruct(XDR *xdrs, ZQFieldValueOrArithStruct *o);
bool_t xdr_ZQQueryStruct(XDR *xdrs, ZQQueryValueStruct *q);

bool_t xdr_ZQQualifierStructV7(XDR *xdrs, ZQQualifierStruct *q);
bool_t xdr_ZQRelOpStructV7(XDR *xdrs, ZQRelOpStruct *r);
bool_t xdr_ZQArithOpStructV7(XDR *xdrs, ZQArithOpStruct *a);
bool_t xdr_ZQFieldValueOrArithStructV7(XDR *xdrs, ZQFieldValueOrArithStruct *o);
bool_t xdr_ZQQueryStructV7(XDR *xdrs, ZQQueryValueStruct *q);

// One form only.
bool_t xdr_ZQStatHistoryValue(XDR *xdrs, ZQStatHistoryValue *s);
bool_t xdr_ZQCurrencyPartStruct(XDR *xdrs, ZQCurrencyPartStruct *c);
