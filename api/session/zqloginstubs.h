// zqloginstubs.h: the stubs a login needs, with their request and reply
// records: the logout of a connection cache (procedure 47), server
// information at first contact (36) and the key exchange (95, 96, 97). They
// belong to the session layer, which makes logins; the procedure table
// lists them with the others. Each stub returns its reply record, kept in
// the session's result buffer of the stub until the stub's next call, or
// null when the call failed; the caller releases what the decoder allocated
// inside it with ReleaseReply (zqrpccall.h).
#pragma once

#include <rpc/rpc.h>
#include <stddef.h>

#include "zqadmin.h"
#include "zqstub.h"
#include "zqtypes.h"
#include "../wire/zqxdrctrl.h"

constexpr uint32_t kProcLogout = 47;
constexpr uint32_t kProcGetServerInfo = 36;
constexpr uint32_t kProcExchangeRandoms = 95;
constexpr uint32_t kProcSendWrappedKeyBlock = 96;
constexpr uint32_t kProcGetServerEncryptionInfo = 97;

constexpr int kRandomSize = 20;
constexpr int kPreKeySize = 40;

// Each record is a template on its control part: the protocol-11 records
// (no suffix) carry the protocol-11 one, the V7 records that of protocols 7
// to 10; the rest is the same in every protocol.
template <typename Control>
struct ZQLogoutRequestT {
  Control control;
  ZQAccessNameType user;
  int32_t cacheId;  // the server state to end
};

template <typename Control>
struct ZQServerInfoRequestT {
  Control control;
  ZQServerInfoRequestList tags;
};

template <typename Control>
struct ZQServerInfoResultT {
  Control control;
  ZQServerInfoList info;
  ZQStatusList status;
};

template <typename Control>
struct ZQExchangeRandomsRequestT {
  Control control;
  unsigned char clientRandom[kRandomSize];
};

template <typename Control>
struct ZQExchangeRandomsResultT {
  Control control;
  unsigned char serverRandom[kRandomSize];
  int32_t sessionId;
  ZQStatusList status;
};

template <typename Control>
struct ZQWrappedKeyRequestT {
  Control control;
  int32_t sessionId;
  u_int blockLength;
  char *block;
};

template <typename Control>
struct ZQWrappedKeyResultT {
  Control control;
  u_int confirmationLength;
  char *confirmation;
  ZQStatusList status;
};

typedef ZQLogoutRequestT<ZQControlPart> ZQLogoutRequest;
typedef ZQLogoutRequestT<ZQControlPartV7> ZQLogoutRequestV7;
typedef ZQServerInfoRequestT<ZQControlPart> ZQServerInfoRequest;
typedef ZQServerInfoRequestT<ZQControlPartV7> ZQServerInfoRequestV7;
typedef ZQServerInfoResultT<ZQControlPart> ZQServerInfoResult;
typedef ZQServerInfoResultT<ZQControlPartV7> ZQServerInfoResultV7;
typedef ZQExchangeRandomsRequestT<ZQControlPart> ZQExchangeRandomsRequest;
typedef ZQExchangeRandomsRequestT<ZQControlPartV7> ZQExchangeRandomsRequestV7;
typedef ZQExchangeRandomsResultT<ZQControlPart> ZQExchangeRandomsResult;
typedef ZQExchangeRandomsResultT<ZQControlPartV7> ZQExchangeRandomsResultV7;
typedef ZQWrappedKeyRequestT<ZQControlPart> ZQWrappedKeyRequest;
typedef ZQWrappedKeyRequestT<ZQControlPartV7> ZQWrappedKeyRequestV7;
typedef ZQWrappedKeyResultT<ZQControlPart> ZQWrappedKeyResult;
typedef ZQWrappedKeyResultT<ZQControlPartV7> ZQWrappedKeyResultV7;

bool_t xdr_ServerInfoRequest(XDR *xdrs, ZQServerInfoRequest *r);
bool_t xdr_ServerInfoRequestV7(XDR *xdrs, ZQServerInfoRequestV7 *r);
bool_t xdr_ServerInfoResult(XDR *xdrs, ZQServerInfoResult *r);
bool_t xdr_ServerInfoResultV7(XDR *xdrs, ZQServerInfoResultV7 *r);
bool_t xdr_ExchangeRandomsResult(XDR *xdrs, ZQExchangeRandomsResult *r);
bool_t xdr_ExchangeRandomsResultV7(XDR *xdrs, ZQExchangeRandomsResultV7 *r);
bool_t xdr_WrappedKeyResult(XDR *xdrs, ZQWrappedKeyResult *r);
bool_t xdr_WrappedKeyResultV7(XDR *xdrs, ZQWrappedKeyResultV7 *r);

#define ZQ_LOGIN_STUBS(X) \
  X(CallProc47V11, kProcLogout, 11, LogoutRequest, StatusOnlyResult) \
  X(CallGetServerInfoV11, kProcGetServerInfo, 11, ServerInfoRequest, ServerInfoResult) \
  X(CallExchangeRandomsV11, kProcExchangeRandoms, 11, ExchangeRandomsRequest, ExchangeRandomsResult) \
  X(CallSendWrappedKeyBlockV11, kProcSendWrappedKeyBlock, 11, WrappedKeyRequest, WrappedKeyResult) \
  X(CallGetServerEncryptionInfoV11, kProcGetServerEncryptionInfo, 11, ServerInfoRequest, ServerInfoResult) \
  X(CallProc47V7, kProcLogout, 7, LogoutRequestV7, StatusOnlyResultV7) \
  X(CallGetServerInfoV7, kProcGetServerInfo, 7, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallProc47V8, kProcLogout, 8, LogoutRequestV7, StatusOnlyResultV7) \
  X(CallGetServerInfoV8, kProcGetServerInfo, 8, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallProc47V9, kProcLogout, 9, LogoutRequestV7, StatusOnlyResultV7) \
  X(CallGetServerInfoV9, kProcGetServerInfo, 9, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallProc47V10, kProcLogout, 10, LogoutRequestV7, StatusOnlyResultV7) \
  X(CallGetServerInfoV10, kProcGetServerInfo, 10, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallExchangeRandomsV8, kProcExchangeRandoms, 8, ExchangeRandomsRequestV7, ExchangeRandomsResultV7) \
  X(CallSendWrappedKeyBlockV8, kProcSendWrappedKeyBlock, 8, WrappedKeyRequestV7, WrappedKeyResultV7) \
  X(CallGetServerEncryptionInfoV8, kProcGetServerEncryptionInfo, 8, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallExchangeRandomsV9, kProcExchangeRandoms, 9, ExchangeRandomsRequestV7, ExchangeRandomsResultV7) \
  X(CallSendWrappedKeyBlockV9, kProcSendWrappedKeyBlock, 9, WrappedKeyRequestV7, WrappedKeyResultV7) \
  X(CallGetServerEncryptionInfoV9, kProcGetServerEncryptionInfo, 9, ServerInfoRequestV7, ServerInfoResultV7) \
  X(CallExchangeRandomsV10, kProcExchangeRandoms, 10, ExchangeRandomsRequestV7, ExchangeRandomsResultV7) \
  X(CallSendWrappedKeyBlockV10, kProcSendWrappedKeyBlock, 10, WrappedKeyRequestV7, WrappedKeyResultV7) \
  X(CallGetServerEncryptionInfoV10, kProcGetServerEncryptionInfo, 10, ServerInfoRequestV7, ServerInfoResultV7)

ZQ_LOGIN_STUBS(ZQ_DECLARE_STUB)

// For the procedure table.
extern const ZQClientStub kLoginStubList[];
extern const size_t kLoginStubCount;
