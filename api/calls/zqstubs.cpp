// The first client stubs (see zqstubs.h). Random bytes travel as fixed
// opaque fields so that no byte of them is taken for a terminator; the
// server-information records share the layouts of the unsigned list and of
// the field-value list and are coded by their routines.
#include "zqstubs.h"

#include <cstring>

#include "zqrpccall.h"
#include "zqsession.h"
#include "../wire/zqxdrnames.h"
#include "../wire/zqxdrtext.h"
#include "../wire/zqxdrvalue.h"

static_assert(sizeof(ZQServerInfoStruct) == sizeof(ZQFieldValueStruct), "same layout");

namespace {

// Result-buffer slots of these stubs.
enum { kSlotLogout, kSlotServerInfo, kSlotRandoms, kSlotWrappedKey, kSlotEncryptionInfo };

// The plain stubs' time-out: the dispatcher's time-out on the client wins.
const timeval kStubTimeout{25, 0};

bool_t xdr_LogoutRequest(XDR *xdrs, ZQLogoutRequest *r) {
  return xdr_ZQControlStruct(xdrs, &r->control) && xdr_BoundedString(xdrs, r->user, sizeof r->user);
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

// A stub: the session's buffer for the slot, cleared, filled by the call.
template <typename Reply>
void *Stub(int slot, uint32_t procedure, xdrproc_t requestCoder, void *request,
           bool_t (*replyCoder)(XDR *, Reply *), CLIENT *client, bool plain) {
  void *reply = GetResultBuffer(sizeof(Reply), slot, kResultBufferSlots);
  if (!reply) return nullptr;
  memset(reply, 0, sizeof(Reply));
  xdrproc_t decode = reinterpret_cast<xdrproc_t>(replyCoder);
  bool ok = plain ? clnt_call(client, procedure, requestCoder, static_cast<char *>(request), decode,
                              static_cast<char *>(reply), kStubTimeout) == RPC_SUCCESS
                  : CallRpcProcedure(client, procedure, requestCoder, request, decode, reply,
                                     kStubTimeout) == 0;
  if (ok) return reply;
  ReleaseReply(decode, reply);
  return nullptr;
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

void ReleaseReply(xdrproc_t coder, void *reply) {
  if (reply) xdr_free(coder, static_cast<char *>(reply));
}

void *CallProc47V11(void *request, CLIENT *client) {
  return Stub(kSlotLogout, kProcLogout, reinterpret_cast<xdrproc_t>(xdr_LogoutRequest), request,
              xdr_StatusOnlyResult, client, false);
}

void *CallGetServerInfoV11(void *request, CLIENT *client) {
  return Stub(kSlotServerInfo, kProcGetServerInfo, reinterpret_cast<xdrproc_t>(xdr_ServerInfoRequest),
              request, xdr_ServerInfoResult, client, false);
}

void *CallExchangeRandomsV11(void *request, CLIENT *client) {
  return Stub(kSlotRandoms, kProcExchangeRandoms,
              reinterpret_cast<xdrproc_t>(xdr_ExchangeRandomsRequest), request,
              xdr_ExchangeRandomsResult, client, true);
}

void *CallSendWrappedKeyBlockV11(void *request, CLIENT *client) {
  return Stub(kSlotWrappedKey, kProcSendWrappedKeyBlock,
              reinterpret_cast<xdrproc_t>(xdr_WrappedKeyRequest), request, xdr_WrappedKeyResult,
              client, true);
}

void *CallGetServerEncryptionInfoV11(void *request, CLIENT *client) {
  return Stub(kSlotEncryptionInfo, kProcGetServerEncryptionInfo,
              reinterpret_cast<xdrproc_t>(xdr_ServerInfoRequest), request, xdr_ServerInfoResult,
              client, true);
}
