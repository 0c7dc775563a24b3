// The records of the user check on the wire (see zqxdradmin.h).
#include "zqxdradmin.h"

#include "zqxdrcode.h"

bool_t xdr_VerifyUserRequest(XDR *xdrs, ZQVerifyUserRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control);
}

bool_t xdr_VerifyUserResult(XDR *xdrs, ZQVerifyUserResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_u_char(xdrs, &r->adminFlag) &&
         xdr_u_char(xdrs, &r->subAdminFlag) && xdr_u_char(xdrs, &r->customizeFlag) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

