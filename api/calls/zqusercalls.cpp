// The groups and users of a server: ZQGetListGroup and ZQGetListUser.
//
// The group list sends the caller's password encrypted under the library's
// key block to the servers that expect it so: protocol 10 and later, and
// the older servers whose version is recent enough (see
// GroupPasswordTravelsEncrypted).
#include "zqusercalls.h"

#include <cstring>

#include "zqalloc.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqfree.h"
#include "zqcvprotect.h"
#include "zqlogin.h"
#include "zqprofile.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"

namespace zqusercalls {

constexpr ServerCall kGetListGroup{CallGetListGroupV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kGetListUser{CallGetListUserV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};

constexpr int kNoOutputList = 105;
constexpr size_t kPasswordChars = 30;

// The server's version as the session knows it, or asked of the server
// (its text, tag 4); above 1 when asking failed.
int FindServerVersion(ApiCall &call, ServerProfile *version) {
  const ServerProfile *profile = call.session().currentProfile;
  if (profile && profile->version[0] != 0) {
    memcpy(version->version, profile->version, sizeof version->version);
    return 0;
  }
  uint32_t tag = ZQSERVER_INFO_VERSION;
  ZQServerInfoRequestList wanted{1, &tag};
  ZQServerInfoList info{};
  int rc = ZQGetServerInfo(call.control(), &wanted, &info, call.status());
  if (rc <= ZQRETURN_WARNING && info.numItems == 1 && info.items[0].value.dataType == ZQDATA_TYPE_CHAR &&
      info.items[0].value.u.charVal)
    ParseVersionString(info.items[0].value.u.charVal, version);
  FreeZQServerInfoList(&info, 0);
  return rc;
}

}  // namespace zqusercalls

bool GroupPasswordTravelsEncrypted(int protocol, const ServerProfile &server) {
  if (protocol >= 10) return true;
  if (protocol == 9) return CompareServerVersion(&server, 5, 1, 0, 1191) <= 0;
  if (protocol == 8) return CompareServerVersion(&server, 5, 0, 1, 1190) <= 0;
  return false;
}

int CopyListPassword(const char *password, bool encrypt, ZQValueStruct *sent, ZQStatusList *status) {
  *sent = {ZQDATA_TYPE_CHAR, {}};
  size_t n = strnlen(password, zqusercalls::kPasswordChars);
  sent->u.charVal = static_cast<char *>(ZQMalloc(n + 1));
  if (!sent->u.charVal) return AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  memcpy(sent->u.charVal, password, n);
  sent->u.charVal[n] = '\0';
  return encrypt ? EncryptFieldValue(sent, status) : 0;
}

void ReleaseListPassword(ZQValueStruct *sent) {
  if (!sent->u.charVal) return;
  memset(sent->u.charVal, 0, strlen(sent->u.charVal));
  ZQFree(sent->u.charVal);
  sent->u.charVal = nullptr;
}

extern "C" int ZQGetListGroup(ZQControlStruct *control, const char *userName, const char *password,
                              ZQGroupInfoList *groupList, ZQStatusList *status) {
  if (groupList) *groupList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControlForGroupList(control, userName, groupList == nullptr, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetListGroupCall(userName, password); }, [&] { PrintZQGroupInfoList(groupList); });
  ZQGetListGroupRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  if (userName) strcpy(request.user, userName);
  ZQValueStruct sent{ZQDATA_TYPE_CHAR, {}};
  if (password) {
    bool known = false;
    int protocol = GetServerProtocolVersion(call.session(), control, &known);
    ServerProfile server{};
    if (protocol < 10 && (rc = zqusercalls::FindServerVersion(call, &server)) > ZQRETURN_WARNING) return rc;
    if ((rc = CopyListPassword(password, GroupPasswordTravelsEncrypted(protocol, server), &sent, status)))
      return rc;
    request.password = sent.u.charVal;
  }
  rc = call.Send(zqusercalls::kGetListGroup, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetListGroupResult *>(answer);
    *groupList = reply->groups;
    reply->groups = {};
    return true;
  });
  ReleaseListPassword(&sent);
  return rc;
}

extern "C" int ZQGetListUser(ZQControlStruct *control, uint32_t listType, ZQTimestamp changedSince,
                             ZQUserInfoList *userList, ZQStatusList *status) {
  if (userList) *userList = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  if (!userList) return AddStatus(status, ZQRETURN_ERROR, zqusercalls::kNoOutputList, nullptr);
  call.Record([&] { RecordGetListUserCall(listType, changedSince); }, [&] { PrintZQUserInfoList(userList); });
  ZQGetListUserRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.listType = listType;
  request.changedSince = changedSince;
  return call.Send(zqusercalls::kGetListUser, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetListUserResult *>(answer);
    *userList = reply->users;
    reply->users = {};
    return true;
  });
}
