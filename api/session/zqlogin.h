// zqlogin.h: login records, one per user, password, authentication string
// and server within a call class, with the protocol version and the
// connection cache id the server handed out for them; the one rule that
// chooses a call's class; and the control part that heads a request of a
// login. The session's login lock guards the records.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "zqcrypt.h"
#include "zqprograms.h"
#include "zqsession.h"

struct ServerEntry;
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

// The IPv4 address of a host name in dotted form; false, with address
// untouched, when the name does not resolve.
bool DottedAddress(const char *host, char *address, size_t size);
// The local host name, or its IPv4 address in dotted form when it
// resolves, cut to size - 1 bytes: where the client can be reached.
void LocalHostAddress(char *address, size_t size);
// The class's current login when it matches the control record (user,
// password, server and, when withAuth, authentication string), else the
// first matching login of the class's list; null when none matches.
ServerLogin *FindLogin(ApiSession &session, int callClass, const ZQControlStruct *control,
                       bool withAuth);
// A new login record for the control record at the head of the class's
// list, made current; its protocol version from another login of the class
// and server, else (list class) from the server's known version, else 11.
// Null when memory runs out.
ServerLogin *NewLogin(ApiSession &session, int callClass, const ZQControlStruct *control);
// Takes the login out of the class's list (and out of current).
void UnlinkLogin(ApiSession &session, int callClass, ServerLogin *login);
// Wipes the login's keys and clear password and frees it.
void FreeServerLogin(ServerLogin *login);

// The protocol version a login record of classes 1 or 0 holds for the
// control record's server; 11 with *known false when there is none.
int GetServerProtocolVersion(const ApiSession &session, const ZQControlStruct *control, bool *known);

// What the class rule is asked for: the class a call goes out in, or the
// class whose login keeps a reply's cache id (no look at the protocol).
enum ClassRule { kClassForCall, kClassForCacheId };

// The class a call of the requested class goes out in: a fixed program of
// the session or the server entry's pinned program sends every non-main
// call to the main or the fast class; a list call to a server of protocol 7
// or later goes out in the fast class. Sets *firstContact when a list call
// meets a server whose protocol is not known yet.
int ChooseCallClass(const ApiSession &session, const ZQControlStruct *control,
                    const ServerEntry *entry, int requestedClass, ClassRule rule,
                    bool *firstContact);

// After a successful call: the control record's cache id goes into the
// login of the class (a list login also keeps it in the slot of the list
// call's program). Nothing when the caller manages the connection.
void RememberConnectionCacheId(ApiSession &session, const ZQControlStruct *control, int callClass);

// The control part of a request of the login (or, with none, of the
// control record's own cache id) with the password scrambled by the control
// record's operation time.
void FillLoginPart(ApiSession &session, const ZQControlStruct *control, const ServerLogin *login,
                   ZQControlPart *part);
