// The records of the user check on the wire (see zqxdradmin.h).
#include "zqxdradmin.h"

#include "zqxdrcode.h"

namespace {

template <typename R>
bool_t Flags(XDR *xdrs, R *r) {
  return xdr_u_char(xdrs, &r->adminFlag) && xdr_u_char(xdrs, &r->subAdminFlag) &&
         xdr_u_char(xdrs, &r->customizeFlag) && xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

bool_t xdr_VerifyUserRequest(XDR *xdrs, ZQVerifyUserRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control);
}

bool_t xdr_VerifyUserRequestV7(XDR *xdrs, ZQVerifyUserRequestV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control);
}

bool_t xdr_VerifyUserResult(XDR *xdrs, ZQVerifyUserResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && Flags(xdrs, r);
}

bool_t xdr_VerifyUserResultV7(XDR *xdrs, ZQVerifyUserResultV7 *r) {
  return xdr_ZQControlStructV7(xdrs, &r->control) && Flags(xdrs, r);
}

