// The calls known by ordinal only: the server's two-digit year cutoff
// (through ZQGetServerInfo, kept with the server's profile for the date
// functions) and the two id look-ups by name (procedures 132 and 133),
// which nothing in the suite calls: they send a name and return the ids
// the server answers, unchecked and unrecorded; and the name sent to every
// call class of a server (procedure 47), unrecorded too.
#include <string.h>

#include "zqadmin.h"
#include "zqalert.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqfree.h"
#include "zqmenu.h"
#include "zqprofile.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqloginstubs.h"
#include "zqstubquery.h"
#include "zqxdrquery.h"

namespace {

constexpr ServerCall kLookup132{CallProc132V11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kLookup133{CallProc133V11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};

int LookUpIds(const ServerCall &kind, ZQControlStruct *control, const char *name, ZQEntryIdList *ids,
              ZQStatusList *status) {
  if (ids) *ids = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  ZQEntryIdLookupRequest request{};
  // A name the request cannot hold is refused, not cut.
  if (name && strlen(name) >= sizeof request.name) return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, nullptr);
  int result = call.Prepare(kFastClass, &request.control);
  if (result > ZQRETURN_WARNING) return result;
  if (name) strcpy(request.name, name);
  return call.Send(kind, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQEntryIdLookupResult *>(reply);
    if (ids) {
      *ids = r->ids;
      r->ids = {};
    }
    return true;
  });
}

}  // namespace

extern "C" int ZQGetTwoDigitYearCutoff(ZQControlStruct *control, int32_t *cutoff, ZQStatusList *status) {
  if (cutoff) *cutoff = 0;
  ApiCall call(control, status);
  if (!call) return call.result();
  int result = CheckControl(control, status);
  if (result >= ZQRETURN_ERROR) return result;
  uint32_t tag = ZQSERVER_INFO_TWO_DIGIT_YEAR_CUTOFF;
  ZQServerInfoRequestList request{1, &tag};
  ZQServerInfoList info{};
  result = ZQGetServerInfo(control, &request, &info, status);
  bool found = result < ZQRETURN_ERROR && info.numItems == 1 && info.items[0].operation == tag &&
               info.items[0].value.dataType == ZQDATA_TYPE_INTEGER;
  if (found) {
    int32_t value = info.items[0].value.u.intVal;
    if (cutoff) *cutoff = value;
    ServerProfile *profile = call.session().currentProfile;
    if (profile && profile->yearCutoff == -1) profile->yearCutoff = value;
    result = ZQRETURN_OK;
  }
  FreeZQServerInfoList(&info, FALSE);
  return result;
}

extern "C" int ZQGetEntryIdsForName(ZQControlStruct *control, const char *name, ZQEntryIdList *ids,
                                    ZQStatusList *status) {
  return LookUpIds(kLookup132, control, name, ids, status);
}

extern "C" int ZQGetEntryIdsForName2(ZQControlStruct *control, const char *name, ZQEntryIdList *ids,
                                     ZQStatusList *status) {
  return LookUpIds(kLookup133, control, name, ids, status);
}

// The name and cache id 0 (procedure 47) to the main, fast and list call
// classes in turn; a name the request cannot hold is refused, not cut.
extern "C" int ZQBroadcastName(ZQControlStruct *control, const char *name, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  ZQLogoutRequest request{};
  if (name && strlen(name) >= sizeof request.user) return AddStatus(status, ZQRETURN_ERROR, ZQERR_TEXT_TOO_LONG, name);
  for (int callClass : {kMainClass, kFastClass, kListClass}) {
    call.Prepare(callClass, &request.control);
    if (name) strcpy(request.user, name);
    request.cacheId = 0;
    const ServerCall step{CallProc47V11, callClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE, callClass};
    bool replied = false;
    call.Send(step, &request, [&](void *, ReplyWords *) { return replied = true; });
    if (!replied) return ZQRETURN_ERROR;
  }
  return call.Result();
}
