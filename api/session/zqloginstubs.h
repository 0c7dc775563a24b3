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

struct ZQLogoutRequest {
  ZQControlPart control;
  ZQAccessNameType user;
  int32_t cacheId;  // the server state to end
};

struct ZQServerInfoRequest {
  ZQControlPart control;
  ZQServerInfoRequestList tags;
};

struct ZQServerInfoResult {
  ZQControlPart control;
  ZQServerInfoList info;
  ZQStatusList status;
};

struct ZQExchangeRandomsRequest {
  ZQControlPart control;
  unsigned char clientRandom[kRandomSize];
};

struct ZQExchangeRandomsResult {
  ZQControlPart control;
  unsigned char serverRandom[kRandomSize];
  int32_t sessionId;
  ZQStatusList status;
};

struct ZQWrappedKeyRequest {
  ZQControlPart control;
  int32_t sessionId;
  u_int blockLength;
  char *block;
};

struct ZQWrappedKeyResult {
  ZQControlPart control;
  u_int confirmationLength;
  char *confirmation;
  ZQStatusList status;
};

bool_t xdr_ServerInfoResult(XDR *xdrs, ZQServerInfoResult *r);
bool_t xdr_ExchangeRandomsResult(XDR *xdrs, ZQExchangeRandomsResult *r);
bool_t xdr_WrappedKeyResult(XDR *xdrs, ZQWrappedKeyResult *r);

#define ZQ_LOGIN_STUBS(X) \
  X(CallProc47V11, kProcLogout, 11, LogoutRequest, StatusOnlyResult) \
  X(CallGetServerInfoV11, kProcGetServerInfo, 11, ServerInfoRequest, ServerInfoResult) \
  X(CallExchangeRandomsV11, kProcExchangeRandoms, 11, ExchangeRandomsRequest, ExchangeRandomsResult) \
  X(CallSendWrappedKeyBlockV11, kProcSendWrappedKeyBlock, 11, WrappedKeyRequest, WrappedKeyResult) \
  X(CallGetServerEncryptionInfoV11, kProcGetServerEncryptionInfo, 11, ServerInfoRequest, ServerInfoResult)

ZQ_LOGIN_STUBS(ZQ_DECLARE_STUB)

// For the procedure table.
extern const ZQClientStub kLoginStubList[];
extern const size_t kLoginStubCount;
