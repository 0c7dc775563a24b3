// Login records, the call-class rule, cache ids and the control part of a
// login's request (see zqlogin.h).
#include "zqlogin.h"

#include <winsock2.h>

#include <cstdio>
#include <cstring>

#include "zqheap.h"
#include "zqserver.h"
#include "utlsys.h"
#include "../wire/zqxdrctrl.h"

namespace zqlogin {

void Copy(char *to, const char *from, size_t count) {
  size_t n = from ? strnlen(from, count) : 0;
  if (n) memcpy(to, from, n);
  to[n] = '\0';
}

bool Matches(const ServerLogin *login, const ZQControlStruct *control, bool withAuth) {
  return strcmp(login->user, control->user) == 0 &&
         strcmp(login->password, control->password) == 0 &&
         strcmp(login->server, control->server) == 0 &&
         (!withAuth || strcmp(login->authString, control->authString) == 0);
}

// The client address, computed once per session.
const char *ClientAddress(ApiSession &session) {
  if (!session.clientAddress[0]) LocalHostAddress(session.clientAddress, sizeof session.clientAddress);
  return session.clientAddress;
}

}  // namespace zqlogin

bool DottedAddress(const char *host, char *address, size_t size) {
  hostent result{};
  int error = 0;
  hostent *found = host && *host ? UtlGetHostByName(host, &result, nullptr, 0, &error) : nullptr;
  if (!found || found->h_addrtype != AF_INET || !found->h_addr_list || !found->h_addr_list[0]) return false;
  auto *a = reinterpret_cast<const unsigned char *>(found->h_addr_list[0]);
  snprintf(address, size, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
  return true;
}

void LocalHostAddress(char *address, size_t size) {
  char host[256] = "";
  if (gethostname(host, sizeof host) != 0) host[0] = '\0';
  if (!DottedAddress(host, address, size)) zqlogin::Copy(address, host, size - 1);
}

ServerLogin *FindLogin(ApiSession &session, int callClass, const ZQControlStruct *control,
                       bool withAuth) {
  ServerLogin *current = session.currentLogins[callClass];
  if (current && zqlogin::Matches(current, control, withAuth)) return current;
  for (ServerLogin *login = session.logins[callClass]; login; login = login->next)
    if (zqlogin::Matches(login, control, true)) return login;
  return nullptr;
}

ServerLogin *NewLogin(ApiSession &session, int callClass, const ZQControlStruct *control) {
  auto *login = static_cast<ServerLogin *>(ZQCalloc(1, sizeof(ServerLogin)));
  if (!login) return nullptr;
  if (callClass == kListClass)
    for (int32_t &slot : login->cacheIds) slot = kUnusedCacheSlot;
  zqlogin::Copy(login->user, control->user, ZQ_MAX_ACCESS_NAME_SIZE);
  zqlogin::Copy(login->password, control->password, ZQ_MAX_ACCESS_NAME_SIZE);
  zqlogin::Copy(login->authString, control->authString, ZQ_MAX_AUTH_SIZE);
  zqlogin::Copy(login->server, control->server, ZQ_MAX_SERVER_SIZE);
  // Another login of the class and server already learnt the protocol.
  login->protocolVersion = kNewestProtocol;
  bool sibling = false;
  for (ServerLogin *other = session.logins[callClass]; other; other = other->next)
    if (strcmp(other->server, login->server) == 0) {
      login->protocolVersion = other->protocolVersion;
      sibling = true;
      break;
    }
  if (!sibling && callClass == kListClass) {
    bool known = false;
    login->protocolVersion = GetServerProtocolVersion(session, control, &known);
  }
  login->isNew = 1;
  login->encrypt = 1;
  login->next = session.logins[callClass];
  session.logins[callClass] = login;
  session.currentLogins[callClass] = login;
  return login;
}

void UnlinkLogin(ApiSession &session, int callClass, ServerLogin *login) {
  for (ServerLogin **at = &session.logins[callClass]; *at; at = &(*at)->next)
    if (*at == login) {
      *at = login->next;
      break;
    }
  if (session.currentLogins[callClass] == login) session.currentLogins[callClass] = nullptr;
}

void FreeServerLogin(ServerLogin *login) {
  ReleaseKeyContext(&login->requestKey);
  ReleaseKeyContext(&login->replyKey);
  WipeSecret(login->password, sizeof login->password);
  ZQFree(login);
}

int GetServerProtocolVersion(const ApiSession &session, const ZQControlStruct *control, bool *known) {
  const ServerLogin *candidates[] = {session.currentLogins[kFastClass],
                                     session.currentLogins[kMainClass]};
  for (const ServerLogin *login : candidates)
    if (login && strcmp(login->server, control->server) == 0) {
      *known = true;
      return login->protocolVersion;
    }
  for (int callClass : {kFastClass, kMainClass})
    for (const ServerLogin *login = session.logins[callClass]; login; login = login->next)
      if (strcmp(login->server, control->server) == 0) {
        *known = true;
        return login->protocolVersion;
      }
  *known = false;
  return kNewestProtocol;
}

int ChooseCallClass(const ApiSession &session, const ZQControlStruct *control,
                    const ServerEntry *entry, int requestedClass, ClassRule rule,
                    bool *firstContact) {
  // ZQRPC naming program 0 still sends every non-main call to the fast one.
  if ((session.fixedProgramFlag || session.fixedProgram) && requestedClass != kMainClass)
    return session.fixedProgram == kMainProgram ? kMainClass : kFastClass;
  if (entry && entry->program && requestedClass != kMainClass)
    return entry->program == kMainProgram ? kMainClass : kFastClass;
  if (requestedClass != kListClass || rule == kClassForCacheId) return requestedClass;
  bool known = false;
  int version = GetServerProtocolVersion(session, control, &known);
  if (known) return version >= kOldestProtocol ? kFastClass : kListClass;
  if (firstContact) *firstContact = true;
  return kListClass;
}

void RememberConnectionCacheId(ApiSession &session, const ZQControlStruct *control, int callClass) {
  if (session.callerManagedConnection) return;
  std::lock_guard<std::recursive_mutex> hold(session.loginLock);
  callClass = ChooseCallClass(session, control, FindExistingServerEntry(session, control->server),
                              callClass, kClassForCacheId, nullptr);
  WipeSecret(session.passwordCopy, sizeof session.passwordCopy);
  ServerLogin *login = FindLogin(session, callClass, control, false);
  if (!login) return;
  login->cacheId = control->cacheId;
  if (callClass == kListClass) {
    uint32_t program = session.listCallProgram;
    int slot = program == 0 || program == kMainProgram
                   ? kListCacheSlots - 1
                   : static_cast<int>(program - kFirstListProgram);
    if (slot >= 0 && slot < kListCacheSlots) login->cacheIds[slot] = control->cacheId;
    session.listCallProgram = 0;
    session.listCallControl = nullptr;
    session.listCallCacheIds = nullptr;
  }
}

void FillLoginPart(ApiSession &session, const ZQControlStruct *control, const ServerLogin *login,
                   ZQControlPart *part) {
  memset(part, 0, sizeof *part);
  part->lastPart = 1;
  part->cacheId = session.callerManagedConnection || !login ? control->cacheId : login->cacheId;
  zqlogin::Copy(part->user, control->user, ZQ_MAX_ACCESS_NAME_SIZE);
  zqlogin::Copy(part->password, control->password, ZQ_MAX_ACCESS_NAME_SIZE);
  const char *texts[ZQ_LOCALIZATION_TEXTS] = {control->locale,      control->localeText2,
                                              control->localeText3, control->localeText4,
                                              control->localeText5, control->localeText6};
  for (int i = 0; i < ZQ_LOCALIZATION_TEXTS; i++)
    part->localization[i] = texts[i][0] ? const_cast<char *>(texts[i]) : nullptr;
  part->operationTime = control->operationTime;
  part->logMask = session.logMask;
  snprintf(session.clientIdentity, sizeof session.clientIdentity, "%u:%s:%s",
           static_cast<unsigned>(strlen(control->authString)), control->authString, zqlogin::ClientAddress(session));
  part->clientIdentity.type = ZQ_CLIENT_IDENTITY_TYPE;
  part->clientIdentity.numItems = strlen(session.clientIdentity) + 1;
  part->clientIdentity.bytes = reinterpret_cast<unsigned char *>(session.clientIdentity);
  part->variable8 = static_cast<uint32_t>(session.variable8);
  part->clientType = static_cast<uint32_t>(session.clientType);
  part->options = session.variable9 & 1;
  part->timeout = 0;
  // The server reverses the scramble with the same seed.
  ScrambleSecret(static_cast<uint32_t>(control->operationTime), part->password);
}
