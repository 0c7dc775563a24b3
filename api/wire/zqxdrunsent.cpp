// The records of procedure 58 on the wire (see zqxdrunsent.h).
#include "zqxdrunsent.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"

namespace {

template <typename Request>
bool_t Body(XDR *xdrs, Request *r, u_int nameBytes) {
  return CodeUnsigned(xdrs, &r->first) && CodeUnsigned(xdrs, &r->second) &&
         xdr_StringPointer(xdrs, &r->name, nameBytes) && CodeUnsigned(xdrs, &r->id) &&
         xdr_StringPointer(xdrs, &r->text, ZQ_XDR_UNBOUNDED);
}

template <typename Result>
bool_t Answer(XDR *xdrs, Result *r) {
  return xdr_StringPointer(xdrs, &r->text, ZQ_XDR_UNBOUNDED) && xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

bool_t xdr_Unsent58Request(XDR *xdrs, ZQUnsent58Request *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && Body(xdrs, r, 255);
}

bool_t xdr_Unsent58RequestV7(XDR *xdrs, ZQUnsent58RequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && Body(xdrs, r, 31);
}

bool_t xdr_Unsent58Result(XDR *xdrs, ZQUnsent58Result *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && Answer(xdrs, r);
}

bool_t xdr_Unsent58ResultV7(XDR *xdrs, ZQUnsent58ResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && Answer(xdrs, r);
}
