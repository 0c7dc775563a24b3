// The stubs a login needs (see zqloginstubs.h), one per protocol version
// that has the procedure. Random bytes travel as fixed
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

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

template <typename C>
bool_t Logout(XDR *xdrs, ZQLogoutRequestT<C> *r) {
  return Control(xdrs, &r->control) && xdr_BoundedString(xdrs, r->user, sizeof r->user) &&
         xdr_int(xdrs, &r->cacheId);
}

template <typename C>
bool_t InfoRequest(XDR *xdrs, ZQServerInfoRequestT<C> *r) {
  return Control(xdrs, &r->control) &&
         xdr_ZQUnsignedIntList(xdrs, reinterpret_cast<ZQUnsignedIntList *>(&r->tags));
}

template <typename C>
bool_t RandomsRequest(XDR *xdrs, ZQExchangeRandomsRequestT<C> *r) {
  return Control(xdrs, &r->control) && xdr_opaque(xdrs, reinterpret_cast<char *>(r->clientRandom), kRandomSize);
}

template <typename C>
bool_t WrappedRequest(XDR *xdrs, ZQWrappedKeyRequestT<C> *r) {
  return Control(xdrs, &r->control) && xdr_int(xdrs, &r->sessionId) &&
         xdr_bytes(xdrs, &r->block, &r->blockLength, ~0u);
}

template <typename C>
bool_t InfoResult(XDR *xdrs, ZQServerInfoResultT<C> *r) {
  return Control(xdrs, &r->control) && xdr_ZQFieldValueList(xdrs, reinterpret_cast<ZQFieldValueList *>(&r->info)) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename C>
bool_t RandomsResult(XDR *xdrs, ZQExchangeRandomsResultT<C> *r) {
  return Control(xdrs, &r->control) && xdr_opaque(xdrs, reinterpret_cast<char *>(r->serverRandom), kRandomSize) &&
         xdr_int(xdrs, &r->sessionId) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename C>
bool_t WrappedResult(XDR *xdrs, ZQWrappedKeyResultT<C> *r) {
  return Control(xdrs, &r->control) && xdr_bytes(xdrs, &r->confirmation, &r->confirmationLength, ~0u) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

bool_t xdr_LogoutRequest(XDR *xdrs, ZQLogoutRequest *r) { return Logout(xdrs, r); }
bool_t xdr_LogoutRequestV7(XDR *xdrs, ZQLogoutRequestV7 *r) { return Logout(xdrs, r); }
bool_t xdr_ExchangeRandomsRequest(XDR *xdrs, ZQExchangeRandomsRequest *r) { return RandomsRequest(xdrs, r); }
bool_t xdr_ExchangeRandomsRequestV7(XDR *xdrs, ZQExchangeRandomsRequestV7 *r) { return RandomsRequest(xdrs, r); }
bool_t xdr_WrappedKeyRequest(XDR *xdrs, ZQWrappedKeyRequest *r) { return WrappedRequest(xdrs, r); }
bool_t xdr_WrappedKeyRequestV7(XDR *xdrs, ZQWrappedKeyRequestV7 *r) { return WrappedRequest(xdrs, r); }

}  // namespace

// Server statistics share these records (zqstubadmin.h).
bool_t xdr_ServerInfoRequest(XDR *xdrs, ZQServerInfoRequest *r) { return InfoRequest(xdrs, r); }
bool_t xdr_ServerInfoRequestV7(XDR *xdrs, ZQServerInfoRequestV7 *r) { return InfoRequest(xdrs, r); }
bool_t xdr_ServerInfoResult(XDR *xdrs, ZQServerInfoResult *r) { return InfoResult(xdrs, r); }
bool_t xdr_ServerInfoResultV7(XDR *xdrs, ZQServerInfoResultV7 *r) { return InfoResult(xdrs, r); }
bool_t xdr_ExchangeRandomsResult(XDR *xdrs, ZQExchangeRandomsResult *r) { return RandomsResult(xdrs, r); }
bool_t xdr_ExchangeRandomsResultV7(XDR *xdrs, ZQExchangeRandomsResultV7 *r) { return RandomsResult(xdrs, r); }
bool_t xdr_WrappedKeyResult(XDR *xdrs, ZQWrappedKeyResult *r) { return WrappedResult(xdrs, r); }
bool_t xdr_WrappedKeyResultV7(XDR *xdrs, ZQWrappedKeyResultV7 *r) { return WrappedResult(xdrs, r); }

ZQ_LOGIN_STUBS(ZQ_DEFINE_STUB)

extern const ZQClientStub kLoginStubList[] = {ZQ_LOGIN_STUBS(ZQ_LIST_STUB)};
extern const size_t kLoginStubCount = std::size(kLoginStubList);
