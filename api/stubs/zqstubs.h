// zqstubs.h: the session's own stubs and their request and reply records:
// the logout of a connection cache (procedure 47), server information (36)
// and the key exchange (95, 96, 97). Each stub returns its reply record,
// kept in the session's result buffer of the stub until the stub's next
// call, or null when the call failed; the caller releases what the decoder
// allocated inside it with ReleaseReply (zqstubbase.h).
#pragma once

#include <rpc/rpc.h>

#include "zqadmin.h"
#include "zqtypes.h"
#include "zqstubbase.h"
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

void *CallProc47V11(void *request, CLIENT *client);
void *CallGetServerInfoV11(void *request, CLIENT *client);
void *CallExchangeRandomsV11(void *request, CLIENT *client);
void *CallSendWrappedKeyBlockV11(void *request, CLIENT *client);
void *CallGetServerEncryptionInfoV11(void *request, CLIENT *client);

bool_t xdr_ServerInfoResult(XDR *xdrs, ZQServerInfoResult *r);
bool_t xdr_ExchangeRandomsResult(XDR *xdrs, ZQExchangeRandomsResult *r);
bool_t xdr_WrappedKeyResult(XDR *xdrs, ZQWrappedKeyResult *r);

