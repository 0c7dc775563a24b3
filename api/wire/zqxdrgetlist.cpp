// The entry-query request in its protocol forms: the members up to the
// sort list are common, the retrieval words after it are not.
#include "zqxdrgetlist.h"

#include "zqxdrcode.h"
#include "zqxdrentlist.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"

namespace {

template <typename R>
bool_t Query(XDR *xdrs, R *r) {
  return xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME) && xdr_ZQQualifierStruct(xdrs, &r->qualifier) &&
         xdr_ZQEntryListFieldList(xdrs, &r->getListFields) && xdr_ZQSortList(xdrs, &r->sortList);
}

template <typename R>
bool_t FirstAndMaximum(XDR *xdrs, R *r) {
  return CodeUnsigned(xdrs, &r->firstRetrieve) && CodeUnsigned(xdrs, &r->maxRetrieve);
}

bool_t Request11(XDR *xdrs, ZQGetListEntryRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && Query(xdrs, r) && FirstAndMaximum(xdrs, r) &&
         xdr_u_char(xdrs, &r->useLocale) && CodeUnsigned(xdrs, &r->numMatchesWanted);
}

bool_t Request10(XDR *xdrs, ZQGetListEntryRequestV10 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && Query(xdrs, r) && FirstAndMaximum(xdrs, r) &&
         xdr_u_char(xdrs, &r->useLocale) && CodeUnsigned(xdrs, &r->numMatchesWanted);
}

bool_t Request8(XDR *xdrs, ZQGetListEntryRequestV8 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && Query(xdrs, r) && FirstAndMaximum(xdrs, r) &&
         CodeUnsigned(xdrs, &r->numMatchesWanted);
}

bool_t Request7(XDR *xdrs, ZQGetListEntryRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, ZQ_XDR_FORM_NAME_V7) &&
         xdr_ZQQualifierStructV7(xdrs, &r->qualifier) && xdr_ZQEntryListFieldList(xdrs, &r->getListFields) &&
         xdr_ZQSortList(xdrs, &r->sortList) && CodeUnsigned(xdrs, &r->maxRetrieve) &&
         CodeUnsigned(xdrs, &r->numMatchesWanted);
}

}  // namespace

bool_t xdr_GetListEntryRequest(XDR *xdrs, ZQGetListEntryRequest *r) { return CodeWhole(xdrs, r, Request11); }
bool_t xdr_GetListEntryRequestV10(XDR *xdrs, ZQGetListEntryRequestV10 *r) { return CodeWhole(xdrs, r, Request10); }
bool_t xdr_GetListEntryRequestV8(XDR *xdrs, ZQGetListEntryRequestV8 *r) { return CodeWhole(xdrs, r, Request8); }
bool_t xdr_GetListEntryRequestV7(XDR *xdrs, ZQGetListEntryRequestV7 *r) { return CodeWhole(xdrs, r, Request7); }
