// Call preparation: login records per call class (made on first use, with
// the key exchange and, at first contact with a server, its profile, which
// the fast login of the caller asks for), and the request's control part
// with the scrambled password. The login lock guards the records; it is
// left while the key exchange and the profile request talk to the server.
#include <winsock2.h>

#include "zqprepare.h"

#include <windows.h>

#include <cstring>
#include <ctime>
#include <string>

#include "zqheap.h"
#include "zqkeys.h"
#include "zqlanguage.h"
#include "zqprofile.h"
#include "zqserver.h"
#include "zqstatus.h"
#include "zqstatusops.h"
#include "../wire/zqxdrctrl.h"

#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"

namespace zqprepare {

void Copy(char *to, const char *from, size_t count) {
  size_t n = from ? strnlen(from, count) : 0;
  if (n) memcpy(to, from, n);
  to[n] = '\0';
}

// English and C locales are the server's default: they travel as none.
void FillLocale(ApiSession &session, ZQControlStruct *control) {
  if (!control->locale[0]) {
    std::string language = ClientLanguage(ZQ_MAX_LOCALE_SIZE);
    if (IsServerDefaultLanguage(language.c_str()) || language == "C" || language == "c") language.clear();
    Copy(control->locale, language.c_str(), ZQ_MAX_LOCALE_SIZE);
  }
  char name[ZQ_MAX_LOCALE_SIZE + 1];
  Copy(name, control->locale, ZQ_MAX_LOCALE_SIZE);
  char *codePage = SetCodePage(nullptr, name);
  session.wire.clientCodeSet = mbGetCodeSet(codePage ? codePage : "");
}

void UseServerCodeSet(ApiSession &session, const ServerProfile *profile) {
  const char *name = "";
  if (profile && strstr(profile->language, "EUC")) name = "EUC";
  else if (profile && strstr(profile->language, "SJIS")) name = "SJIS";
  session.wire.serverCodeSet = mbGetCodeSet(name);
}

ServerProfile *FindProfile(ApiSession &session, const char *server) {
  for (ServerProfile *profile = session.profiles; profile; profile = profile->next)
    if (strcmp(profile->server, server) == 0) return profile;
  return nullptr;
}

ServerProfile *NewProfile(ApiSession &session, const char *server) {
  auto *profile = static_cast<ServerProfile *>(ZQCalloc(1, sizeof(ServerProfile)));
  if (!profile) return nullptr;
  Copy(profile->server, server, ZQ_MAX_SERVER_SIZE);
  profile->yearCutoff = -1;
  session.wire.serverCodeSet = mbGetCodeSet("");
  profile->next = session.profiles;
  session.profiles = profile;
  return profile;
}

void DropProfile(ApiSession &session, ServerProfile *profile) {
  for (ServerProfile **at = &session.profiles; *at; at = &(*at)->next)
    if (*at == profile) {
      *at = profile->next;
      break;
    }
  ZQFree(profile);
}

// The preparation under the login lock, which it leaves while it talks to
// the server; termination waits for the count of such preparations.
class Preparation {
 public:
  Preparation(ApiSession &session, ZQControlStruct *control, bool callLockHeld,
              ZQStatusList *status)
      : session_(session), control_(control), callLockHeld_(callLockHeld), status_(status),
        lock_(session.loginLock) {}

  bool Live() const {
    if (IsLiveSession(&session_)) return true;
    AddStatus(status_, ZQRETURN_FATAL, ZQERR_BAD_SESSION, nullptr);
    return false;
  }

  // A new login of the class with its key exchange; null when it failed
  // (the status list says why). A list login without a fast one has no
  // keys to share: it goes plain.
  ServerLogin *MakeLogin(int callClass) {
    FillLocale(session_, control_);
    ServerLogin *login = NewLogin(session_, callClass, control_);
    if (!login) {
      AddStatus(status_, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
      return nullptr;
    }
    if (callClass == kListClass && !session_.logins[kFastClass]) {
      login->encrypt = 0;
      return login;
    }
    int result = Unlocked([&] {
      return RunKeyExchange(session_, control_, login, callLockHeld_, status_);
    });
    return result > ZQRETURN_WARNING ? nullptr : login;
  }

  // First contact: the server's profile, asked for by the caller's fast
  // login. When it cannot be had, the new login goes too, so that the next
  // call makes first contact again.
  bool LearnServer(int callClass, ServerLogin *login) {
    if (FindProfile(session_, control_->server)) return true;
    ServerProfile *profile = NewProfile(session_, control_->server);
    ServerLogin *asker = login;
    if (profile && callClass != kFastClass) {
      asker = FindLogin(session_, kFastClass, control_, true);
      if (!asker) asker = MakeLogin(kFastClass);
    }
    int result = !profile ? AddStatus(status_, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr)
                 : !asker ? ZQRETURN_ERROR
                          : Unlocked([&] {
                              return FetchServerProfile(session_, control_, asker, profile,
                                                        callLockHeld_, status_);
                            });
    if (result < ZQRETURN_ERROR) return true;
    if (profile) DropProfile(session_, profile);
    UnlinkLogin(session_, callClass, login);
    FreeServerLogin(login);
    return false;
  }

 private:
  template <typename Talk>
  int Unlocked(Talk talk) {
    session_.preparationsInProgress++;
    lock_.unlock();
    int result = talk();
    lock_.lock();
    session_.preparationsInProgress--;
    return result;
  }

  ApiSession &session_;
  ZQControlStruct *control_;
  bool callLockHeld_;
  ZQStatusList *status_;
  std::unique_lock<std::recursive_mutex> lock_;
};

}  // namespace zqprepare

int PrepareCall(ApiSession &session, ZQControlStruct *control, int callClass, ZQControlPart *part,
                ZQStatusList *status, bool callLockHeld) {
  zqprepare::Preparation preparation(session, control, callLockHeld, status);
  if (!preparation.Live()) return ZQRETURN_FATAL;

  session.preparingControl = control;
  bool firstContact = false;
  callClass = ChooseCallClass(session, control, FindExistingServerEntry(session, control->server),
                              callClass, kClassForCall, &firstContact);
  control->operationTime = static_cast<ZQTimestamp>(time(nullptr));

  ServerLogin *login = FindLogin(session, callClass, control, true);
  if (!login) {
    login = preparation.MakeLogin(callClass);
    if (!login || !preparation.LearnServer(callClass, login)) return FailedResult(status);
  }
  session.currentLogins[callClass] = login;

  FillLoginPart(session, control, login, part);
  session.currentProfile = zqprepare::FindProfile(session, login->server);
  zqprepare::UseServerCodeSet(session, session.currentProfile);
  zqprepare::Copy(session.passwordCopy, control->password, ZQ_MAX_ACCESS_NAME_SIZE);

  bool known = false;
  int version = GetServerProtocolVersion(session, control, &known);
  if (firstContact && known && version >= kOldestProtocol && callClass == kListClass) {
    // Servers of protocol 7 and later answer list calls on the fast program.
    UnlinkLogin(session, kListClass, login);
    FreeServerLogin(login);
  } else if (callClass == kListClass) {
    session.listCallProgram = 0;
    session.listCallControl = part;
    session.listCallCacheIds = login->cacheIds;
  }
  return HighestMessageType(status);
}
