// The first client stubs (see zqstubs.h). Random bytes travel as fixed
// opaque fields so that no byte of them is taken for a terminator; the
// server-information records share the layouts of the unsigned list and of
// the field-value list and are coded by their routines.
#include "zqstubs.h"

#include <cstddef>
#include <iterator>

#include "zqproctable.h"
#include "zqstubbase.h"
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

void *CallProc47V11(void *request, CLIENT *client) {
  return SendStub(kProcLogout, 11, xdr_LogoutRequest, request, xdr_StatusOnlyResult, client);
}

void *CallGetServerInfoV11(void *request, CLIENT *client) {
  return SendStub(kProcGetServerInfo, 11, xdr_ServerInfoRequest, request,
                  xdr_ServerInfoResult, client);
}

void *CallExchangeRandomsV11(void *request, CLIENT *client) {
  return SendStub(kProcExchangeRandoms, 11, xdr_ExchangeRandomsRequest, request,
                  xdr_ExchangeRandomsResult, client);
}

void *CallSendWrappedKeyBlockV11(void *request, CLIENT *client) {
  return SendStub(kProcSendWrappedKeyBlock, 11, xdr_WrappedKeyRequest, request,
                  xdr_WrappedKeyResult, client);
}

void *CallGetServerEncryptionInfoV11(void *request, CLIENT *client) {
  return SendStub(kProcGetServerEncryptionInfo, 11, xdr_ServerInfoRequest, request,
                  xdr_ServerInfoResult, client);
}

const ZQStubEntry kSessionStubEntries[] = {
    {kProcGetServerInfo, 11, CallGetServerInfoV11, offsetof(ZQServerInfoResult, status)},
    {kProcLogout, 11, CallProc47V11, offsetof(ZQStatusOnlyResult, status)},
    {kProcExchangeRandoms, 11, CallExchangeRandomsV11, offsetof(ZQExchangeRandomsResult, status)},
    {kProcSendWrappedKeyBlock, 11, CallSendWrappedKeyBlockV11, offsetof(ZQWrappedKeyResult, status)},
    {kProcGetServerEncryptionInfo, 11, CallGetServerEncryptionInfoV11,
     offsetof(ZQServerInfoResult, status)},
};
extern const ZQStubTable kSessionStubs{kSessionStubEntries, std::size(kSessionStubEntries)};
