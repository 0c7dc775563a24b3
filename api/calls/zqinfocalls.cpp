// Server information, the user check and the localized message values:
// ZQGetServerInfo, ZQVerifyUser, ZQGetLocalizedValue and
// ZQGetMultipleLocalizedValues. The localized values need a server that
// said at first contact that it is localized; the texts of the connection
// failures 90 to 94 are the client's own and never asked of a server.
//
// Not done yet: the version conversions (the requests go out in the
// protocol-11 form).
#include <cstring>

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqloginstubs.h"
#include "zqprofile.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"
#include "zqstublocal.h"

namespace {

constexpr ServerCall kGetServerInfo{CallGetServerInfoV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                    kFastClass};
constexpr ServerCall kVerifyUser{CallVerifyUserV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
// Localized values are read on the list program; the reply's cache id
// belongs to the fast class.
constexpr ServerCall kGetLocalizedValue{CallGetLocalizedValueV11, kListClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                        kFastClass};
constexpr ServerCall kGetMultipleLocalizedValues{CallGetMultipleLocalizedValuesV11, kListClass, kNormalTimeout,
                                                 ZQERR_TIMEOUT_READ, kFastClass};

constexpr int kMsgNotLocalized = 9056;

// A message request for one of the connection failures, "90" to "94".
bool IsConnectionFailureText(const ZQLocalizedRequestStruct &request) {
  const char *name = request.name;
  return request.messageType == 0 && name[0] == '9' && name[1] >= '0' && name[1] <= '4' && name[2] == '\0';
}

// Prepares a localized-value call; above 1 when it must end, with 9056 when
// the server is not localized.
int PrepareLocalized(ApiCall &call, ZQControlPart *part) {
  int rc = call.Prepare(kListClass, part);
  if (rc > ZQRETURN_WARNING) return rc;
  const ServerProfile *profile = call.session().currentProfile;
  if (!profile || !profile->localized)
    return AddStatus(call.status(), ZQRETURN_ERROR, kMsgNotLocalized, nullptr);
  return rc;
}

uint32_t Wanted(bool values, bool times) {
  return (values ? kLocalizedWantValue : 0) | (times ? kLocalizedWantTime : 0);
}

}  // namespace

extern "C" int ZQGetServerInfo(ZQControlStruct *control, const ZQServerInfoRequestList *request,
                               ZQServerInfoList *info, ZQStatusList *status) {
  if (info) *info = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc <= ZQRETURN_WARNING) rc = CheckServerInfoRequest(request, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetServerInfoCall(request); }, [&] { if (info) PrintZQServerInfoList(info); });
  ZQServerInfoRequest wire{};
  rc = call.Prepare(kFastClass, &wire.control);
  if (rc > ZQRETURN_WARNING) return rc;
  wire.tags = *request;
  return call.Send(kGetServerInfo, &wire, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQServerInfoResult *>(answer);
    if (info) {
      *info = reply->info;
      reply->info = {};
    }
    return true;
  });
}

extern "C" int ZQVerifyUser(ZQControlStruct *control, ZQBoolean *adminFlag, ZQBoolean *subAdminFlag,
                            ZQBoolean *customizeFlag, ZQStatusList *status) {
  for (ZQBoolean *flag : {adminFlag, subAdminFlag, customizeFlag})
    if (flag) *flag = 0;
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record(RecordVerifyUserCall, [&] { PrintVerifyUserOutputs(adminFlag, subAdminFlag, customizeFlag); });
  ZQVerifyUserRequest request{};
  rc = call.Prepare(kFastClass, &request.control);
  if (rc > ZQRETURN_WARNING) return rc;
  return call.Send(kVerifyUser, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQVerifyUserResult *>(answer);
    if (adminFlag) *adminFlag = reply->adminFlag;
    if (subAdminFlag) *subAdminFlag = reply->subAdminFlag;
    if (customizeFlag) *customizeFlag = reply->customizeFlag;
    return true;
  });
}

extern "C" int ZQGetLocalizedValue(ZQControlStruct *control, const ZQLocalizedRequestStruct *request,
                                   ZQValueStruct *value, ZQTimestamp *timestamp, ZQStatusList *status) {
  if (value) *value = {};
  if (timestamp) *timestamp = 0;
  if (!request) {
    if (status) ResetStatusList(status);
    return ZQRETURN_BAD_STATUS;
  }
  ApiCall call(control, status);
  if (!call) return call.result();
  if (IsConnectionFailureText(*request)) return ZQRETURN_OK;
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetLocalizedValueCall(request, value, timestamp); },
              [&] { PrintGetLocalizedValueOutputs(value, timestamp); });
  ZQGetLocalizedValueRequest wire{};
  if ((rc = PrepareLocalized(call, &wire.control)) > ZQRETURN_WARNING) return rc;
  wire.request = *request;
  wire.wanted = Wanted(value != nullptr, timestamp != nullptr);
  return call.Send(kGetLocalizedValue, &wire, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetLocalizedValueResult *>(answer);
    if (value) {
      *value = reply->value;
      reply->value = {};
    }
    if (timestamp) *timestamp = reply->timestamp;
    return true;
  });
}

extern "C" int ZQGetMultipleLocalizedValues(ZQControlStruct *control, const ZQLocalizedRequestList *requests,
                                            ZQValueList *values, ZQTimestampList *timestamps,
                                            ZQStatusList *status) {
  if (values) *values = {};
  if (timestamps) *timestamps = {};
  if (!requests) {
    if (status) ResetStatusList(status);
    return ZQRETURN_BAD_STATUS;
  }
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetMultipleLocalizedValuesCall(requests, values, timestamps); },
              [&] { PrintGetMultipleLocalizedValuesOutputs(requests, values, timestamps); });
  ZQGetMultipleLocalizedValuesRequest wire{};
  if ((rc = PrepareLocalized(call, &wire.control)) > ZQRETURN_WARNING) return rc;
  wire.requests = *requests;
  wire.wanted = Wanted(values != nullptr, timestamps != nullptr);
  return call.Send(kGetMultipleLocalizedValues, &wire, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetMultipleLocalizedValuesResult *>(answer);
    if (values) {
      *values = reply->values;
      reply->values = {};
    }
    if (timestamps) {
      *timestamps = reply->timestamps;
      reply->timestamps = {};
    }
    return true;
  });
}
