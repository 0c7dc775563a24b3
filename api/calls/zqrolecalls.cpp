// ZQGetListRole: the roles of an application, optionally as one user holds
// them. The user's password never travels as given: it goes out encrypted
// under the library's key block, as the group list's does.
#include <string.h>

#include "zqusercalls.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqmenu.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"
#include "zqrecorders.h"
#include "zqresprint.h"

namespace {

constexpr ServerCall kGetListRole{CallGetListRoleV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};

}  // namespace

extern "C" int ZQGetListRole(ZQControlStruct *control, const char *application, const char *userName,
                             const char *password, ZQRoleInfoList *roles, ZQStatusList *status) {
  if (roles) *roles = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControlForGroupList(control, userName, roles == nullptr, status);
  if (rc > ZQRETURN_WARNING) return rc;
  // A name cut to its field could name another application.
  if (application && strlen(application) >= sizeof(ZQNameType))
    return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, nullptr);
  call.Record([&] { RecordGetListRoleCall(application, userName); }, [&] { PrintZQRoleInfoList(roles); });
  ZQGetListRoleRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  if (application) strcpy(request.name, application);
  if (userName) strcpy(request.user, userName);
  ZQValueStruct sent{ZQDATA_TYPE_CHAR, {}};
  if (password) {
    if ((rc = CopyListPassword(password, true, &sent, status))) return rc;
    request.password = sent.u.charVal;
  }
  rc = call.Send(kGetListRole, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetListRoleResult *>(answer);
    *roles = reply->roles;
    reply->roles = {};
    return true;
  });
  ReleaseListPassword(&sent);
  return rc;
}
