// zqprepare.h: call preparation: the login record of the caller's user,
// password, authentication string and server in the call's class, the
// control part that heads every request, and the connection cache id the
// server hands back for the login.
#pragma once

#include <stdint.h>

#include "zqcrypt.h"
#include "zqsession.h"

struct ZQControlPart;

constexpr int kListCacheSlots = 36;
constexpr int32_t kUnusedCacheSlot = -1;

struct ServerLogin {
  char user[ZQ_MAX_ACCESS_NAME_SIZE + 1];
  char password[ZQ_MAX_ACCESS_NAME_SIZE + 1];
  char authString[ZQ_MAX_AUTH_SIZE + 1];
  char server[ZQ_MAX_SERVER_SIZE + 1];
  int32_t protocolVersion;
  uint8_t isNew;
  int32_t cacheId;
  // Requests of this login travel encrypted once keys exist.
  uint8_t encrypt;
  // Session keys: requests are encrypted with the first, replies
  // decrypted with the second; no key while none was agreed.
  ZQKeyContext requestKey;
  ZQKeyContext replyKey;
  uint32_t serverNonce;
  ServerLogin *next;
  // List class only: one slot per list program 390635-390669, the main
  // program in the last.
  int32_t cacheIds[kListCacheSlots];
};

// Prepares a call: the login record (made on first use, with the key
// exchange), the control part, the scrambled password. The internal server
// calls take the call lock unless callLockHeld. Returns the highest message
// type of the status list.
int PrepareCall(ZQControlStruct *control, int callClass, ZQControlPart *part, ZQStatusList *status);
int PrepareCallContext(ZQControlStruct *control, int callClass, ZQControlPart *part,
                       bool callLockHeld, ZQStatusList *status);
// After a successful call: the control record's cache id goes into the
// login record it was prepared for.
void RememberConnectionCacheId(const ZQControlStruct *control, int callClass);
// The protocol version a login record of classes 1 or 0 holds for the
// control record's server; 11 with *known false when there is none.
int GetServerProtocolVersion(const ApiSession *session, const ZQControlStruct *control, bool *known);
// The control part of a request of the login (or, with none, of the
// control record's own cache id) with the password scrambled by the control
// record's operation time.
void FillLoginPart(ApiSession *session, const ZQControlStruct *control, const ServerLogin *login,
                   ZQControlPart *part);
// Wipes the login's keys and clear password and frees it.
void FreeServerLogin(ServerLogin *login);
