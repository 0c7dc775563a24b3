// User and group administration: ZQCreateUser, ZQDeleteUser, ZQCreateGroup
// and ZQDeleteGroup. They take a server name and port instead of a control
// record and run on a session of their own, made for the one call and
// ended after it whatever its outcome. Their requests carry no control
// part: they open with the local host name, and the reply is the server's
// status list alone, merged into the caller's. Texts longer than their
// fields are refused before anything is sent (103): cut, a name could
// name another user, group or server. These calls are not recorded.
#include <winsock2.h>

#include <cstring>
#include <string>

#include "zqadmin.h"
#include "zqfree.h"
#include "zqlogin.h"
#include "zqmenu.h"
#include "zqrpccall.h"
#include "zqservercall.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstatusops.h"
#include "zqstubadmin.h"

namespace {

constexpr size_t kFirstTextChars = kAdminFirstTextBytes - 1;
constexpr size_t kNameChars = kAdminNameBytes - 1;

// The session a call makes for itself, ended (its own status list
// released) when the call ends.
class PrivateSession {
 public:
  ~PrivateSession() {
    if (!control_.sessionId) return;
    ZQStatusList own{};
    ZQTermination(&control_, &own);
    FreeZQStatusList(&own, FALSE);
  }
  // ZQInitialization, the port when one is given, and the server name;
  // above 1 ends the call.
  int Open(const char *server, int port, ZQStatusList *status) {
    if (server && strlen(server) > ZQ_MAX_SERVER_SIZE)
      return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, server);
    int rc = ZQInitialization(&control_, status);
    if (rc > ZQRETURN_WARNING) return rc;
    if (port && (rc = ZQSetServerPort(&control_, server, port, 0, status)) > ZQRETURN_WARNING) return rc;
    if (server) strcpy(control_.server, server);
    return HighestMessageType(status);
  }
  // Dispatches the request in class 1; the reply's status list is merged.
  // While it runs, a session without a login of the class has an empty one
  // that declares protocol 7, so nothing of the call travels enveloped.
  int Send(ZQClientStub stub, void *request, ZQStatusList *status) {
    SessionPin pin(&control_, status);
    if (!pin) return HighestMessageType(status);
    ApiSession &session = *pin.get();
    ServerLogin empty{};
    empty.protocolVersion = kOldestProtocol;
    ServerLogin *previous = session.currentLogins[kFastClass];
    if (!previous) session.currentLogins[kFastClass] = &empty;
    bool sent = SendRequest(
        session, &control_, stub, TimeoutSeconds(session, kNormalTimeout), ZQERR_TIMEOUT_CHANGE, kFastClass,
        request,
        [&](void *reply) {
          auto *bare = static_cast<ZQBareStatusResult *>(reply);
          MergeStatusLists(&bare->status, status, status);
          ReleaseReply(stub, reply);
        },
        status);
    if (session.currentLogins[kFastClass] == &empty) session.currentLogins[kFastClass] = previous;
    return sent ? HighestMessageType(status) : ZQRETURN_ERROR;
  }

 private:
  ZQControlStruct control_{};
};

bool Fits(const char *text, size_t chars) { return !text || strlen(text) <= chars; }

// 0, or 103 for the first text longer than its field.
int CheckTexts(std::initializer_list<std::pair<const char *, size_t>> texts, ZQStatusList *status) {
  for (const auto &t : texts)
    if (!Fits(t.first, t.second)) return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, t.first);
  return 0;
}

// The local host name, at most 64 characters.
void LocalHost(char (&host)[kAdminHostBytes]) {
  char name[256] = "";
  if (gethostname(name, sizeof name) != 0) name[0] = '\0';
  strncpy(host, name, kAdminHostBytes - 1);
  host[kAdminHostBytes - 1] = '\0';
}

char *Text(const char *text) { return const_cast<char *>(text ? text : ""); }

// The common steps: status list, texts, private session, host name, send.
template <typename Fill>
int Administer(const char *server, int port, ZQClientStub stub,
               std::initializer_list<std::pair<const char *, size_t>> texts, ZQStatusList *status, Fill fill) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (int rc = CheckTexts(texts, status)) return rc;
  PrivateSession session;
  int rc = session.Open(server, port, status);
  if (rc > ZQRETURN_WARNING) return rc;
  char host[kAdminHostBytes];
  LocalHost(host);
  return fill(host, [&](void *request) { return session.Send(stub, request, status); });
}

}  // namespace

extern "C" int ZQCreateUser(const char *server, int port, const char *firstText, const char *userName,
                            const char *secondName, const char *text, const ZQInternalIdList *groups, uint32_t word,
                            const ZQUserWordsStruct *words, const char *lastText1, const char *lastName,
                            const char *lastText2, ZQStatusList *status) {
  return Administer(server, port, CallCreateUserV11,
                    {{firstText, kFirstTextChars}, {userName, kNameChars}, {secondName, kNameChars},
                     {lastName, kNameChars}},
                    status, [&](char *host, auto send) {
                      ZQCreateUserRequest request{};
                      request.host = host;
                      request.firstText = Text(firstText);
                      request.user = Text(userName);
                      request.secondName = Text(secondName);
                      request.text = Text(text);
                      request.word = word;
                      if (words) request.words = *words;
                      request.words.words[0] = 0;
                      if (groups) request.groups = *groups;
                      request.lastText1 = const_cast<char *>(lastText1);
                      request.lastName = Text(lastName);
                      request.lastText2 = Text(lastText2);
                      return send(&request);
                    });
}

extern "C" int ZQDeleteUser(const char *server, int port, const char *firstText, const char *userName,
                            ZQStatusList *status) {
  return Administer(server, port, CallDeleteUserV11, {{firstText, kFirstTextChars}, {userName, kNameChars}}, status,
                    [&](char *host, auto send) {
                      ZQDeleteNameRequest request{host, Text(firstText), Text(userName)};
                      return send(&request);
                    });
}

extern "C" int ZQCreateGroup(const char *server, int port, const char *firstText, const char *groupName,
                             uint32_t groupId, uint32_t groupType, uint32_t groupCategory, const char *text,
                             ZQStatusList *status) {
  return Administer(server, port, CallCreateGroupV11, {{firstText, kFirstTextChars}, {groupName, kNameChars}},
                    status, [&](char *host, auto send) {
                      ZQCreateGroupRequest request{host,      Text(firstText), Text(groupName),
                                                   groupId,   groupType,       groupCategory,
                                                   const_cast<char *>(text)};
                      return send(&request);
                    });
}

extern "C" int ZQDeleteGroup(const char *server, int port, const char *firstText, const char *groupName,
                             ZQStatusList *status) {
  return Administer(server, port, CallDeleteGroupV11, {{firstText, kFirstTextChars}, {groupName, kNameChars}},
                    status, [&](char *host, auto send) {
                      ZQDeleteNameRequest request{host, Text(firstText), Text(groupName)};
                      return send(&request);
                    });
}
