// The stubs a login needs (see zqloginstubs.h). Random bytes travel as fixed
// opaque fields so that no byte of them is taken for a terminator; the
// server-information records share the layouts of the unsigned list and of
// the field-value list and are coded by their routines.
#include "zqloginstubs.h"

#include <cstddef>
#include <iterator>

#include "../wire/zqxdrnames.h"
#include "../wire/zqxdrtext.h"
#include "../wire/zqxdrvalue.h"

static_assert(sizeof(ZQServerInfoStruct) == sizeof(ZQFieldValueStruct), "same layout");

namespace {

bool_t xdr_LogoutRequest(XDR *xdrs, ZQLogoutRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_BoundedString(xdrs, r->user, sizeof r->user) &&
         xdr_int(xdrs, &r->cacheId);
}

bool_t xdr_ServerInfoRequest(XDR *xdrs, ZQServerInfoRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) &&
         xdr_ZQUnsignedIntList(xdrs, reinterpret_cast<ZQUnsignedIntList *>(&r->tags));
}

bool_t xdr_ExchangeRandomsRequest(XDR *xdrs, ZQExchangeRandomsRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) &&
         xdr_opaque(xdrs, reinterpret_cast<char *>(r->clientRandom), kRandomSize);
}

bool_t xdr_WrappedKeyRequest(XDR *xdrs, ZQWrappedKeyRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_int(xdrs, &r->sessionId) &&
         xdr_bytes(xdrs, &r->block, &r->blockLength, ~0u);
}

}  // namespace

bool_t xdr_ServerInfoResult(XDR *xdrs, ZQServerInfoResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) &&
         xdr_ZQFieldValueList(xdrs, reinterpret_cast<ZQFieldValueList *>(&r->info)) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

bool_t xdr_ExchangeRandomsResult(XDR *xdrs, ZQExchangeRandomsResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) &&
         xdr_opaque(xdrs, reinterpret_cast<char *>(r->serverRandom), kRandomSize) &&
         xdr_int(xdrs, &r->sessionId) && xdr_ZQStatusList(xdrs, &r->status);
}

bool_t xdr_WrappedKeyResult(XDR *xdrs, ZQWrappedKeyResult *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) &&
         xdr_bytes(xdrs, &r->confirmation, &r->confirmationLength, ~0u) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

ZQ_LOGIN_STUBS(ZQ_DEFINE_STUB)

extern const ZQClientStub kLoginStubList[] = {ZQ_LOGIN_STUBS(ZQ_LIST_STUB)};
extern const size_t kLoginStubCount = std::size(kLoginStubList);
