// The calls that act on the session rather than on server data: logging
// settings, closing the session's connections from another thread, and the
// cancel, signal and form-cache requests.
//
// The cancel request is meant to reach the server while a call of the
// caller's session still runs and holds its call lock, so it travels on a
// temporary session of its own that never logs in: the request carries
// the caller's cache id, user and settings, and the reply goes to the
// caller's control record and status list. A caller whose login encrypts
// sends it through its own session instead, so that no request of that
// login goes out in plain text.
//
// Not done yet: the version conversions (the requests go out in the
// protocol-11 form).
#include <zqrpc.h>

#include <cstring>
#include <ctime>

#include "zqrecorders.h"
#include "zqresprint.h"
#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqserver.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubsession.h"
#include "../convert/zqcvnames.h"

namespace {

// The cancel request's reply names the caller's main login.
constexpr ServerCall kCancel{CallCancelV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_CHANGE,
                             kMainClass};
constexpr ServerCall kSignal{CallSignalV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ,
                             kFastClass};
constexpr ServerCall kValidateFormCache{CallValidateFormCacheV11, kFastClass, kNormalTimeout,
                                        ZQERR_TIMEOUT_READ, kFastClass};

// The caller's class-1 login to the control record's server encrypts.
bool LoginEncrypts(ApiSession &session, const ZQControlStruct *control) {
  std::lock_guard<std::recursive_mutex> hold(session.loginLock);
  const ServerLogin *login = session.currentLogins[kFastClass];
  return login && login->encrypt && strcmp(login->server, control->server) == 0;
}

// The temporary session reaches the server as the caller's does and sends
// the same words in its control part.
void TakeSettings(ApiSession &temp, ApiSession &caller, const ZQControlStruct *control) {
  temp.normalTimeout = caller.normalTimeout;
  temp.fixedPort = caller.fixedPort;
  temp.fixedProgram = caller.fixedProgram;
  temp.fixedProgramFlag = caller.fixedProgramFlag;
  memcpy(temp.transport, caller.transport, sizeof temp.transport);
  temp.clientType = caller.clientType;
  temp.variable8 = caller.variable8;
  temp.variable9 = caller.variable9;
  temp.logMask = caller.logMask;
  temp.loggingOptions = caller.loggingOptions;
  temp.loggingFile = caller.loggingFile;
  memcpy(temp.clientAddress, caller.clientAddress, sizeof temp.clientAddress);
  temp.wire.clientCodeSet = caller.wire.clientCodeSet;
  temp.wire.serverCodeSet = caller.wire.serverCodeSet;
  ServerEntry *from = FindServerEntry(caller, control->server);
  ServerEntry *to = FindServerEntry(temp, control->server);
  if (from && to) {
    to->fixedPort = from->fixedPort;
    to->program = from->program;
    to->protocolVersion = from->protocolVersion;
  }
}

int CancelThroughOwnSession(ApiCall &call) {
  ZQCancelRequest request{};
  int prepared = call.Prepare(kFastClass, &request.control);
  if (prepared > ZQRETURN_WARNING) return prepared;
  return call.Send(kCancel, &request);
}

// The reply's cache id and operation time go to the caller's control
// record and main login.
int CancelThroughTemporarySession(ApiCall &call) {
  ZQControlStruct *control = call.control();
  ZQStatusList *status = call.status();
  ZQControlStruct copy = *control;
  copy.sessionId = nullptr;
  ZQStatusList scratch{};
  int result = ZQInitialization(&copy, &scratch);
  if (result > ZQRETURN_WARNING) {
    MergeStatusLists(&scratch, status, status);
    GetSessionFromControl(control, nullptr);
    return result;
  }
  FreeZQStatusList(&scratch, FALSE);
  scratch = {};
  bool replied = false;
  {
    // The pin ends before the session does: termination waits for pins.
    SessionPin pin(&copy, nullptr);
    ApiSession &temp = *pin.get();
    TakeSettings(temp, call.session(), control);
    ZQCancelRequest request{};
    copy.operationTime = static_cast<ZQTimestamp>(time(nullptr));
    FillLoginPart(temp, &copy, nullptr, &request.control);
    result = CallServer(temp, &copy, kCancel, &request, [&](void *, ReplyWords *) {
      replied = true;
      return true;
    }, status);
  }
  // It never logged in, so its end sends nothing.
  ZQTermination(&copy, &scratch);
  FreeZQStatusList(&scratch, FALSE);
  GetSessionFromControl(control, nullptr);
  if (replied) {
    control->cacheId = copy.cacheId;
    control->operationTime = copy.operationTime;
    RememberConnectionCacheId(call.session(), control, kMainClass);
  }
  return result;
}

}  // namespace

extern "C" int ZQSetLogging(ZQControlStruct *control, uint32_t mask, uint32_t options, FILE *file,
                            ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  ApiSession &session = call.session();
  session.logMask = mask;
  session.loggingOptions = options;
  session.loggingFile = file;
  return ZQRETURN_OK;
}

extern "C" int ZQCloseNetworkConnections(ZQControlStruct *control, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (!control) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_SESSION, nullptr);
    return ZQRETURN_FATAL;
  }
  // Runs beside a call of the session on another thread: no call lock, and
  // the thread's own current session stays as it was.
  SessionPin pin(control, status, false);
  if (!pin) return ZQRETURN_FATAL;
  ApiSession &session = *pin.get();
  CallRecording recording;
  recording.Begin(session, RecordCloseNetworkConnectionsCall, nullptr);
  rpc_context_set_current(static_cast<RPC_CONTEXT *>(session.rpcContext));
  ServerEntry *entry = FindServerEntry(session, control->server);
  if (!entry) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return recording.End(ZQRETURN_ERROR, status);
  }
  CloseConnections(session, entry);
  return recording.End(ZQRETURN_OK, status);
}

extern "C" int ZQCancel(ZQControlStruct *control, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int checked = CheckControl(control, status);
  if (checked > ZQRETURN_WARNING) return checked;
  if (LoginEncrypts(call.session(), control)) return CancelThroughOwnSession(call);
  return CancelThroughTemporarySession(call);
}

extern "C" int ZQSignal(ZQControlStruct *control, const ZQSignalList *signals, ZQStatusList *status) {
  ApiCall call(control, status);
  if (!call) return call.result();
  int checked = CheckControl(control, status);
  if (checked <= ZQRETURN_WARNING && signals) checked = CheckSignalList(signals, status);
  if (checked > ZQRETURN_WARNING) return checked;
  call.Record([&] { RecordSignalCall(signals); });
  ZQSignalRequest request{};
  int prepared = call.Prepare(kFastClass, &request.control);
  if (prepared > ZQRETURN_WARNING) return prepared;
  if (signals) request.signals = *signals;
  return call.Send(kSignal, &request);
}

namespace {

// A received name list to the caller's output, or released when none was
// passed; a failed conversion is reported and the list handed over all
// the same (empty).
void HandOverNames(ZQCountedTextList *wire, ZQNameList *out, ZQStatusList *status) {
  ZQNameList names{};
  int failed = ConvertWireNameList(wire, &names);
  if (failed) AddStatus(status, ZQRETURN_ERROR, failed, nullptr);
  if (out) *out = names;
  else FreeZQNameList(&names, FALSE);
}

}  // namespace

extern "C" int ZQValidateFormCache(ZQControlStruct *control, const char *schema, int32_t time1,
                                   int32_t time2, int32_t time3, ZQTimestamp *formLastChanged,
                                   int32_t *numActiveLinks, int32_t *numChangedActiveLinks,
                                   ZQNameList *changedMenus, ZQTimestamp *groupsLastChanged,
                                   ZQTimestamp *userLastChanged, ZQNameList *changedGuides,
                                   ZQStatusList *status) {
  for (int32_t *word : {formLastChanged, numActiveLinks, numChangedActiveLinks, groupsLastChanged,
                        userLastChanged})
    if (word) *word = 0;
  for (ZQNameList *list : {changedMenus, changedGuides})
    if (list) *list = {};
  ApiCall call(control, status);
  if (!call) return call.result();
  int checked = CheckControl(control, status);
  if (checked > ZQRETURN_WARNING) return checked;
  call.Record([&] { RecordValidateFormCacheCall(schema, time1, time2, time3); }, [&] {
    if (formLastChanged) PrintLong("Form Last Changed:", *formLastChanged);
    if (numActiveLinks) PrintInteger("Number Active Links:", *numActiveLinks);
    if (numChangedActiveLinks) PrintInteger("Number Changed Active Links:", *numChangedActiveLinks);
    if (changedMenus) PrintZQNameList("Changed Menu List:", "   ", changedMenus);
    if (groupsLastChanged) PrintLong("Groups Last Changed:", *groupsLastChanged);
    if (userLastChanged) PrintLong("User Last Changed:", *userLastChanged);
    if (changedGuides) PrintZQNameList("Changed Guide List:", "   ", changedGuides);
  });
  ZQValidateFormCacheRequest request{};
  int prepared = call.Prepare(kFastClass, &request.control);
  if (prepared > ZQRETURN_WARNING) return prepared;
  request.schema = const_cast<char *>(schema);
  request.time1 = time1;
  request.time2 = time2;
  request.time3 = time3;
  auto take = [&](void *reply, ReplyWords *) {
    auto *result = static_cast<ZQValidateFormCacheResult *>(reply);
    if (formLastChanged) *formLastChanged = result->formLastChanged;
    if (numActiveLinks) *numActiveLinks = result->numActiveLinks;
    if (numChangedActiveLinks) *numChangedActiveLinks = result->numChangedActiveLinks;
    HandOverNames(&result->changedMenus, changedMenus, status);
    if (groupsLastChanged) *groupsLastChanged = result->groupsLastChanged;
    if (userLastChanged) *userLastChanged = result->userLastChanged;
    HandOverNames(&result->changedGuides, changedGuides, status);
    return true;
  };
  return call.Send(kValidateFormCache, &request, take);
}
