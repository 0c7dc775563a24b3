// The server's application states: the list of state names, an
// application's current state and setting it. The calls find the session
// and check no arguments but the lengths of the names: a name travels in
// a field of 254 characters, and a cut name could name another
// application or state, so a longer one is refused.
#include <cstring>

#include "zqalert.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqmenu.h"
#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubadmin.h"

#ifndef MBUTIL_API
#define MBUTIL_API
#endif
#include "mbutil.h"

namespace {

constexpr ServerCall kGetListApplicationState{CallGetListApplicationStateV11, kFastClass, kNormalTimeout,
                                              ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kGetApplicationState{CallGetApplicationStateV11, kFastClass, kNormalTimeout,
                                          ZQERR_TIMEOUT_READ, kFastClass};
constexpr ServerCall kSetApplicationState{CallSetApplicationStateV11, kFastClass, kNormalTimeout,
                                          ZQERR_TIMEOUT_READ, kFastClass};

// Copies a name into its request field once the name check passes (103
// when it does not fit).
int PutName(const char *name, ZQNameType field, ZQStatusList *status) {
  if (int rc = CheckName(name, true, status)) return rc;
  strcpy(field, name ? name : "");
  return ZQRETURN_OK;
}

}  // namespace

extern "C" int ZQGetListApplicationState(ZQControlStruct *control, ZQNameList *stateNames, ZQStatusList *status) {
  if (stateNames) *stateNames = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  call.Record(RecordGetListApplicationStateCall,
              [&] { if (stateNames) PrintZQNameList("State Name List:", "   ", stateNames); });
  ZQGetListApplicationStateRequest request{};
  int rc = call.Prepare(kFastClass, &request.control);
  if (rc > ZQRETURN_WARNING) return rc;
  return call.Send(kGetListApplicationState, &request, [&](void *reply, ReplyWords *) {
    auto *r = static_cast<ZQGetListApplicationStateResult *>(reply);
    if (stateNames) {
      *stateNames = r->states;
      r->states = {};
    }
    return true;
  });
}

extern "C" int ZQGetApplicationState(ZQControlStruct *control, const char *application, char *currentState,
                                     ZQStatusList *status) {
  if (currentState) currentState[0] = '\0';
  ApiCall call(control, status);
  if (!call) return call.result();
  ZQGetApplicationStateRequest request{};
  int rc = PutName(application, request.application, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordGetApplicationStateCall(application); },
              [&] { if (currentState) PrintText("Current State:", currentState); });
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  return call.Send(kGetApplicationState, &request, [&](void *reply, ReplyWords *) {
    if (currentState) {
      mbstrncpy(currentState, static_cast<ZQGetApplicationStateResult *>(reply)->state, ZQ_MAX_NAME_SIZE);
      currentState[ZQ_MAX_NAME_SIZE] = '\0';
    }
    return true;
  });
}

extern "C" int ZQSetApplicationState(ZQControlStruct *control, const char *application, const char *state,
                                     ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  ZQSetApplicationStateRequest request{};
  int rc = PutName(application, request.application, status);
  if (rc <= ZQRETURN_WARNING) rc = PutName(state, request.state, status);
  if (rc > ZQRETURN_WARNING) return rc;
  call.Record([&] { RecordSetApplicationStateCall(application, state); });
  if ((rc = call.Prepare(kFastClass, &request.control)) > ZQRETURN_WARNING) return rc;
  return call.Send(kSetApplicationState, &request);
}
