// Server settings: ZQSetServerInfo, ZQGetFullTextInfo, ZQSetFullTextInfo and
// ZQGetServerStatistics. The password settings among server information
// are protected on the call's own copy before they are sent, in the form
// the server's protocol expects.
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqcopy.h"
#include "zqfree.h"
#include "zqlogin.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"

namespace {

constexpr ServerCall kSetServerInfo{CallSetServerInfoV11, kMainClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                                    kMainClass};
constexpr ServerCall kGetFullTextInfo{CallGetFullTextInfoV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                                      kFastClass};
constexpr ServerCall kSetFullTextInfo{CallSetFullTextInfoV11, kMainClass, kLongTimeout, ZQERR_TIMEOUT_CHANGE,
                                      kMainClass};
constexpr ServerCall kGetServerStatistics{CallGetServerStatisticsV11, kFastClass, kNormalTimeout,
                                          ZQERR_TIMEOUT_READ, kFastClass};

static_assert(sizeof(ZQServerInfoStruct) == sizeof(ZQFieldValueStruct), "same layout");

// The call's own copy of a server information list, released at its end.
struct OwnInfoList : ZQServerInfoList {
  OwnInfoList() : ZQServerInfoList{} {}
  ~OwnInfoList() { FreeZQServerInfoList(this, FALSE); }
  int CopyFrom(const ZQServerInfoList *list) {
    return CopyZQFieldValueList(reinterpret_cast<ZQFieldValueList *>(this),
                                reinterpret_cast<const ZQFieldValueList *>(list));
  }
};

// The passwords must go in the form the server's protocol reads: a session
// that has not spoken to the server yet asks it its version first, which
// teaches the session the protocol.
int LearnServerProtocol(ZQControlStruct *control, ZQStatusList *status) {
  uint32_t tag = ZQSERVER_INFO_VERSION;
  ZQServerInfoRequestList wanted{1, &tag};
  ZQServerInfoList info{};
  int rc = ZQGetServerInfo(control, &wanted, &info, status);
  FreeZQServerInfoList(&info, FALSE);
  return rc;
}

}  // namespace

extern "C" int ZQSetServerInfo(ZQControlStruct *control, const ZQServerInfoList *info, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  OwnInfoList own;
  if (rc <= ZQRETURN_WARNING) rc = CheckServerInfoList(const_cast<ZQServerInfoList *>(info), status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordSetServerInfoCall(info); });
  if (int failed = own.CopyFrom(info)) return AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  bool known = false;
  int protocol = GetServerProtocolVersion(call.session(), control, &known);
  if (!known && (rc = LearnServerProtocol(control, status)) > ZQRETURN_WARNING) return rc;
  protocol = GetServerProtocolVersion(call.session(), control, &known);
  if ((rc = ProtectServerInfoPasswords(&own, protocol, status)) > ZQRETURN_WARNING) return rc;
  ZQSetServerInfoRequest request{};
  if ((rc = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.info = own;
  return call.Send(kSetServerInfo, &request);
}

extern "C" int ZQGetFullTextInfo(ZQControlStruct *control, const ZQFullTextInfoRequestList *wanted,
                                 ZQFullTextInfoList *info, ZQStatusList *status) {
  if (info) *info = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc <= ZQRETURN_WARNING) rc = CheckFullTextInfoRequest(wanted, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetFullTextInfoCall(wanted); }, [&] {
    if (info) PrintZQFullTextInfoList(info);
  });
  ZQGetFullTextInfoRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.wanted = *wanted;
  return call.Send(kGetFullTextInfo, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQGetFullTextInfoResult *>(answer);
    if (info) {
      *info = reply->info;
      reply->info = {};
    }
    return true;
  });
}

extern "C" int ZQSetFullTextInfo(ZQControlStruct *control, const ZQFullTextInfoList *info, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc <= ZQRETURN_WARNING) rc = CheckFullTextInfoList(const_cast<ZQFullTextInfoList *>(info), status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordSetFullTextInfoCall(info); });
  ZQSetFullTextInfoRequest request{};
  if ((rc = call.Prepare(kMainClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.info = *info;
  return call.Send(kSetFullTextInfo, &request);
}

extern "C" int ZQGetServerStatistics(ZQControlStruct *control, const ZQServerInfoRequestList *wanted,
                                     ZQServerInfoList *statistics, ZQStatusList *status) {
  if (statistics) *statistics = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int rc = CheckControl(control, status);
  if (rc <= ZQRETURN_WARNING) rc = CheckServerStatRequest(wanted, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetServerStatisticsCall(wanted); }, [&] {
    if (statistics) PrintServerStatisticsList(statistics);
  });
  ZQServerInfoRequest request{};
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  request.tags = *wanted;
  return call.Send(kGetServerStatistics, &request, [&](void *answer, ReplyWords *) {
    auto *reply = static_cast<ZQServerInfoResult *>(answer);
    if (statistics) {
      *statistics = reply->info;
      reply->info = {};
    }
    return true;
  });
}
