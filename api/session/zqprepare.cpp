// Call preparation: login records per call class (made on first use, with
// the key exchange and, at first contact with a server, its profile), the
// request's control part with the scrambled password, and the cache id the
// server returns for a login. The login lock guards the records; it is left
// while the key exchange and the profile request talk to the server.
#include "zqprepare.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <ctime>

#include "zqcallbase.h"
#include "zqdispatch.h"
#include "zqheap.h"
#include "zqkeys.h"
#include "zqprofile.h"
#include "zqserver.h"
#include "zqstatus.h"
#include "utlsys.h"
#include "../wire/zqxdrctrl.h"

#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"

namespace {

constexpr uint32_t kFirstListProgram = 390635;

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

// The class's current login when it matches, else the first matching one
// of its list.
ServerLogin *FindLogin(ApiSession *session, int callClass, const ZQControlStruct *control,
                       bool currentWithAuth) {
  ServerLogin *current = session->currentLogins[callClass];
  if (current && Matches(current, control, currentWithAuth)) return current;
  for (ServerLogin *login = session->logins[callClass]; login; login = login->next)
    if (Matches(login, control, true)) return login;
  return nullptr;
}

void Unlink(ApiSession *session, int callClass, ServerLogin *login) {
  for (ServerLogin **at = &session->logins[callClass]; *at; at = &(*at)->next)
    if (*at == login) {
      *at = login->next;
      break;
    }
  if (session->currentLogins[callClass] == login) session->currentLogins[callClass] = nullptr;
}

// English and C locales are the server's default: they travel as none.
void FillLocale(ApiSession *session, ZQControlStruct *control) {
  if (!control->locale[0]) {
    char language[ZQ_MAX_LOCALE_SIZE + 1] = "";
    GetProfileStringA("intl", "sLanguage", "", language, sizeof language);
    if (strcmp(language, "enu") == 0 || strcmp(language, "ENU") == 0 ||
        strstr(language, "English") || strstr(language, "en_US") || strcmp(language, "C") == 0 ||
        strcmp(language, "c") == 0)
      language[0] = '\0';
    Copy(control->locale, language, ZQ_MAX_LOCALE_SIZE);
  }
  char name[ZQ_MAX_LOCALE_SIZE + 1];
  Copy(name, control->locale, ZQ_MAX_LOCALE_SIZE);
  char *codePage = SetCodePage(nullptr, name);
  session->wire.clientCodeSet = mbGetCodeSet(codePage ? codePage : "");
}

// The client address: the local host name, or its first IPv4 address when
// it resolves; computed once per session.
const char *ClientAddress(ApiSession *session) {
  if (session->clientAddress[0]) return session->clientAddress;
  char host[sizeof session->clientAddress] = "";
  if (gethostname(host, sizeof host) != 0) host[0] = '\0';
  Copy(session->clientAddress, host, sizeof session->clientAddress - 1);
  hostent result{};
  int error = 0;
  hostent *found = UtlGetHostByName(host, &result, nullptr, 0, &error);
  if (found && found->h_addrtype == AF_INET && found->h_addr_list && found->h_addr_list[0]) {
    auto *a = reinterpret_cast<const unsigned char *>(found->h_addr_list[0]);
    snprintf(session->clientAddress, sizeof session->clientAddress, "%d.%d.%d.%d", a[0], a[1],
             a[2], a[3]);
  }
  return session->clientAddress;
}

}  // namespace

void FillLoginPart(ApiSession *session, const ZQControlStruct *control, const ServerLogin *login,
                   ZQControlPart *part) {
  memset(part, 0, sizeof *part);
  part->lastPart = 1;
  part->cacheId = session->callerManagedConnection || !login ? control->cacheId : login->cacheId;
  Copy(part->user, control->user, ZQ_MAX_ACCESS_NAME_SIZE);
  Copy(part->password, control->password, ZQ_MAX_ACCESS_NAME_SIZE);
  const char *texts[ZQ_LOCALIZATION_TEXTS] = {control->locale,      control->localeText2,
                                              control->localeText3, control->localeText4,
                                              control->localeText5, control->localeText6};
  for (int i = 0; i < ZQ_LOCALIZATION_TEXTS; i++)
    part->localization[i] = texts[i][0] ? const_cast<char *>(texts[i]) : nullptr;
  part->operationTime = control->operationTime;
  part->logMask = session->logMask;
  snprintf(session->clientIdentity, sizeof session->clientIdentity, "%u:%s:%s",
           static_cast<unsigned>(strlen(control->authString)), control->authString,
           ClientAddress(session));
  part->clientIdentity.type = ZQ_CLIENT_IDENTITY_TYPE;
  part->clientIdentity.numItems = strlen(session->clientIdentity) + 1;
  part->clientIdentity.bytes = reinterpret_cast<unsigned char *>(session->clientIdentity);
  part->variable8 = static_cast<uint32_t>(session->variable8);
  part->clientType = static_cast<uint32_t>(session->clientType);
  part->options = session->variable9 & 1;
  part->timeout = 0;
  // The server reverses the scramble with the same seed.
  ScrambleSecret(static_cast<uint32_t>(control->operationTime), part->password);
}

namespace {

void UseServerCodeSet(ApiSession *session, const ServerProfile *profile) {
  const char *name = "";
  if (profile && strstr(profile->language, "EUC")) name = "EUC";
  else if (profile && strstr(profile->language, "SJIS")) name = "SJIS";
  session->wire.serverCodeSet = mbGetCodeSet(name);
}

// A new login record of the class, at the head of its list.
ServerLogin *NewLogin(ApiSession *session, int callClass, const ZQControlStruct *control) {
  auto *login = static_cast<ServerLogin *>(ZQCalloc(1, sizeof(ServerLogin)));
  if (!login) return nullptr;
  if (callClass == kListClass)
    for (int32_t &slot : login->cacheIds) slot = kUnusedCacheSlot;
  Copy(login->user, control->user, ZQ_MAX_ACCESS_NAME_SIZE);
  Copy(login->password, control->password, ZQ_MAX_ACCESS_NAME_SIZE);
  Copy(login->authString, control->authString, ZQ_MAX_AUTH_SIZE);
  Copy(login->server, control->server, ZQ_MAX_SERVER_SIZE);
  // Another login of the class and server already learnt the protocol.
  login->protocolVersion = kNewestProtocol;
  bool sibling = false;
  for (ServerLogin *other = session->logins[callClass]; other; other = other->next)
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
  login->next = session->logins[callClass];
  session->logins[callClass] = login;
  session->currentLogins[callClass] = login;
  return login;
}

ServerProfile *FindProfile(ApiSession *session, const char *server) {
  for (ServerProfile *profile = session->profiles; profile; profile = profile->next)
    if (strcmp(profile->server, server) == 0) return profile;
  return nullptr;
}

}  // namespace

void FreeServerLogin(ServerLogin *login) {
  ReleaseKeyContext(&login->requestKey);
  ReleaseKeyContext(&login->replyKey);
  WipeSecret(login->password, sizeof login->password);
  ZQFree(login);
}

int GetServerProtocolVersion(const ApiSession *session, const ZQControlStruct *control, bool *known) {
  const ServerLogin *candidates[] = {session->currentLogins[kFastClass],
                                     session->currentLogins[kMainClass]};
  for (const ServerLogin *login : candidates)
    if (login && strcmp(login->server, control->server) == 0) {
      *known = true;
      return login->protocolVersion;
    }
  for (int callClass : {kFastClass, kMainClass})
    for (const ServerLogin *login = session->logins[callClass]; login; login = login->next)
      if (strcmp(login->server, control->server) == 0) {
        *known = true;
        return login->protocolVersion;
      }
  *known = false;
  return kNewestProtocol;
}

int PrepareCall(ZQControlStruct *control, int callClass, ZQControlPart *part, ZQStatusList *status) {
  return PrepareCallContext(control, callClass, part, false, status);
}

int PrepareCallContext(ZQControlStruct *control, int callClass, ZQControlPart *part,
                       bool callLockHeld, ZQStatusList *status) {
  SessionPin pin(control, status);
  if (!pin) return ZQRETURN_FATAL;
  ApiSession *session = pin.get();
  std::unique_lock<std::mutex> lock(session->loginLock);
  if (!pin.StillLive(status)) return ZQRETURN_FATAL;

  // Talks to the server without the login lock; termination waits for the
  // count to drop.
  auto unlocked = [&](auto talk) {
    session->preparationsInProgress++;
    lock.unlock();
    int result = talk();
    lock.lock();
    session->preparationsInProgress--;
    return result;
  };

  session->preparingControl = control;
  ServerEntry *entry = nullptr;
  for (ServerEntry *e = session->serverEntries; e; e = e->next)
    if (strcmp(e->name, control->server) == 0) entry = e;
  bool firstContact = false;
  uint32_t fixed = session->fixedProgramFlag ? session->fixedProgram : 0;
  callClass = ChooseCallClass(control, fixed, entry, callClass, &firstContact);
  control->operationTime = static_cast<ZQTimestamp>(time(nullptr));

  ServerLogin *login = FindLogin(session, callClass, control, true);
  if (login) {
    session->currentLogins[callClass] = login;
  } else {
    FillLocale(session, control);
    login = NewLogin(session, callClass, control);
    if (!login) {
      AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
      return HighestMessageType(status);
    }
    // A list login without a fast one has no keys to share: it goes plain.
    bool exchange = true;
    if (callClass == kListClass && !session->logins[kFastClass]) {
      login->encrypt = 0;
      exchange = false;
    }
    if (exchange) {
      int result = unlocked([&] { return RunKeyExchange(control, login, !callLockHeld, status); });
      if (result > ZQRETURN_WARNING) return result;
    }
    if (!FindProfile(session, control->server)) {
      auto *profile = static_cast<ServerProfile *>(ZQCalloc(1, sizeof(ServerProfile)));
      if (!profile) {
        AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
        return HighestMessageType(status);
      }
      Copy(profile->server, control->server, ZQ_MAX_SERVER_SIZE);
      profile->yearCutoff = -1;
      session->wire.serverCodeSet = mbGetCodeSet("");
      profile->next = session->profiles;
      session->profiles = profile;
      int result =
          unlocked([&] { return FetchServerProfile(control, profile, true, !callLockHeld, status); });
      if (result >= ZQRETURN_ERROR) {
        // The next call to the server makes first contact again.
        for (ServerProfile **at = &session->profiles; *at; at = &(*at)->next)
          if (*at == profile) {
            *at = profile->next;
            break;
          }
        ZQFree(profile);
        Unlink(session, callClass, login);
        FreeServerLogin(login);
        return ZQRETURN_ERROR;
      }
    }
    session->currentLogins[callClass] = login;
  }

  FillLoginPart(session, control, login, part);
  session->currentProfile = FindProfile(session, login->server);
  UseServerCodeSet(session, session->currentProfile);
  Copy(session->passwordCopy, control->password, ZQ_MAX_ACCESS_NAME_SIZE);

  bool known = false;
  int version = GetServerProtocolVersion(session, control, &known);
  if (firstContact && known && version >= kOldestProtocol && callClass == kListClass) {
    // Servers of protocol 7 and later answer list calls on the fast program.
    Unlink(session, kListClass, login);
    FreeServerLogin(login);
  } else if (callClass == kListClass) {
    session->listCallProgram = 0;
    session->listCallControl = part;
    session->listCallCacheIds = login->cacheIds;
  }
  return HighestMessageType(status);
}

void RememberConnectionCacheId(const ZQControlStruct *control, int callClass) {
  ApiSession *session = GetSessionFromControl(control, nullptr);
  if (!session || session->callerManagedConnection) return;
  std::lock_guard<std::mutex> hold(session->loginLock);
  uint32_t fixed = session->fixedProgramFlag ? session->fixedProgram : 0;
  if (fixed && callClass != kMainClass) {
    callClass = fixed == kMainProgram ? kMainClass : kFastClass;
  } else {
    ServerEntry *entry = nullptr;
    for (ServerEntry *e = session->serverEntries; e; e = e->next)
      if (strcmp(e->name, control->server) == 0) entry = e;
    if (entry && entry->program && callClass != kMainClass)
      callClass = entry->program == kMainProgram ? kMainClass : kFastClass;
  }
  WipeSecret(session->passwordCopy, sizeof session->passwordCopy);
  ServerLogin *login = FindLogin(session, callClass, control, false);
  if (!login) return;
  login->cacheId = control->cacheId;
  if (callClass == kListClass) {
    uint32_t program = session->listCallProgram;
    int slot = program == 0 || program == kMainProgram
                   ? kListCacheSlots - 1
                   : static_cast<int>(program - kFirstListProgram);
    if (slot >= 0 && slot < kListCacheSlots) login->cacheIds[slot] = control->cacheId;
    session->listCallProgram = 0;
    session->listCallControl = nullptr;
    session->listCallCacheIds = nullptr;
  }
}
