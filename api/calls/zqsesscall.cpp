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
// Not done yet: recording of the calls, and the version conversions (the
// requests go out in the protocol-11 form).
#include <zqrpc.h>

#include <cstring>
#include <ctime>

#include "zqcallbase.h"
#include "zqcheck.h"
#include "zqdispatch.h"
#include "zqentrycall.h"
#include "zqprepare.h"
#include "zqserver.h"
#include "zqsession.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubbase.h"
#include "zqstubsession.h"
#include "../convert/zqcvnames.h"

namespace {

// Sends a cancel request and, under the call lock, takes the reply's cache
// id, operation time and status list into the caller's records; the cache
// id is remembered for the main class. The result is the highest message
// type, 2 when the dispatch failed.
int SendCancel(ZQControlStruct *through, ZQControlStruct *control, int timeout,
               ZQCancelRequest *request, ZQStatusList *status) {
  auto take = [&](void *reply) {
    auto *result = static_cast<ZQStatusOnlyResult *>(reply);
    control->cacheId = result->control.cacheId;
    control->operationTime = result->control.operationTime;
    MergeStatusLists(&result->status, status, status);
    ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_StatusOnlyResult), reply);
  };
  if (!DispatchCallAndTake(through, CallCancelV11, {}, timeout, ZQERR_TIMEOUT_CHANGE, kFastClass,
                           request, take, status))
    return ZQRETURN_ERROR;
  RememberConnectionCacheId(control, kMainClass);
  return HighestMessageType(status);
}

// The caller's class-1 login to the control record's server encrypts.
bool LoginEncrypts(ApiSession *session, const ZQControlStruct *control) {
  std::lock_guard<std::mutex> hold(session->loginLock);
  const ServerLogin *login = session->currentLogins[kFastClass];
  return login && login->encrypt && strcmp(login->server, control->server) == 0;
}

// The temporary session reaches the server as the caller's does and sends
// the same words in its control part.
void TakeSettings(ApiSession *temp, ApiSession *caller, const ZQControlStruct *control) {
  temp->normalTimeout = caller->normalTimeout;
  temp->fixedPort = caller->fixedPort;
  temp->fixedProgram = caller->fixedProgram;
  temp->fixedProgramFlag = caller->fixedProgramFlag;
  memcpy(temp->transport, caller->transport, sizeof temp->transport);
  temp->clientType = caller->clientType;
  temp->variable8 = caller->variable8;
  temp->variable9 = caller->variable9;
  temp->logMask = caller->logMask;
  temp->loggingOptions = caller->loggingOptions;
  temp->loggingFile = caller->loggingFile;
  memcpy(temp->clientAddress, caller->clientAddress, sizeof temp->clientAddress);
  temp->wire.clientCodeSet = caller->wire.clientCodeSet;
  temp->wire.serverCodeSet = caller->wire.serverCodeSet;
  ServerEntry *from = FindServerEntry(caller, control->server);
  ServerEntry *to = FindServerEntry(temp, control->server);
  if (from && to) {
    to->fixedPort = from->fixedPort;
    to->program = from->program;
    to->protocolVersion = from->protocolVersion;
  }
}

int CancelThroughOwnSession(ZQControlStruct *control, ApiSession *session, ZQStatusList *status) {
  ZQCancelRequest request{};
  int prepared = PrepareCall(control, kFastClass, &request.control, status);
  if (prepared > ZQRETURN_WARNING) return prepared;
  return SendCancel(control, control, session->normalTimeout, &request, status);
}

int CancelThroughTemporarySession(ZQControlStruct *control, ApiSession *caller,
                                  ZQStatusList *status) {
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
  auto *temp = static_cast<ApiSession *>(copy.sessionId);
  TakeSettings(temp, caller, control);
  ZQCancelRequest request{};
  copy.operationTime = static_cast<ZQTimestamp>(time(nullptr));
  FillLoginPart(temp, &copy, nullptr, &request.control);
  result = SendCancel(&copy, control, temp->normalTimeout, &request, status);
  // It never logged in, so its end sends nothing.
  ZQTermination(&copy, &scratch);
  FreeZQStatusList(&scratch, FALSE);
  GetSessionFromControl(control, nullptr);
  return result;
}

}  // namespace

extern "C" int ZQSetLogging(ZQControlStruct *control, uint32_t mask, uint32_t options, FILE *file,
                            ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return ZQRETURN_FATAL;
  session->logMask = mask;
  session->loggingOptions = options;
  session->loggingFile = file;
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
  ApiSession *session = pin.get();
  rpc_context_set_current(static_cast<RPC_CONTEXT *>(session->rpcContext));
  ServerEntry *entry = FindServerEntry(session, control->server);
  if (!entry) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  CloseConnections(session, entry);
  return ZQRETURN_OK;
}

extern "C" int ZQCancel(ZQControlStruct *control, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  SessionPin pin(control, status);
  if (!pin) return ZQRETURN_FATAL;
  int checked = CheckControl(control, status);
  if (checked > ZQRETURN_WARNING) return checked;
  if (LoginEncrypts(pin.get(), control)) return CancelThroughOwnSession(control, pin.get(), status);
  return CancelThroughTemporarySession(control, pin.get(), status);
}

extern "C" int ZQSignal(ZQControlStruct *control, const ZQSignalList *signals, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return ZQRETURN_FATAL;
  int checked = CheckControl(control, status);
  if (checked <= ZQRETURN_WARNING && signals) checked = CheckSignalList(signals, status);
  if (checked > ZQRETURN_WARNING) return checked;
  ZQSignalRequest request{};
  int prepared = PrepareCall(control, kFastClass, &request.control, status);
  if (prepared > ZQRETURN_WARNING) return prepared;
  if (signals) request.signals = *signals;
  return SendEntryRequest(control, CallSignalV11, reinterpret_cast<xdrproc_t>(xdr_StatusOnlyResult),
                          session->normalTimeout, ZQERR_TIMEOUT_READ, &request, nullptr, status);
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
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return ZQRETURN_FATAL;
  int checked = CheckControl(control, status);
  if (checked > ZQRETURN_WARNING) return checked;
  ZQValidateFormCacheRequest request{};
  int prepared = PrepareCall(control, kFastClass, &request.control, status);
  if (prepared > ZQRETURN_WARNING) return prepared;
  request.schema = const_cast<char *>(schema);
  request.time1 = time1;
  request.time2 = time2;
  request.time3 = time3;
  auto take = [&](void *reply) {
    auto *result = static_cast<ZQValidateFormCacheResult *>(reply);
    if (formLastChanged) *formLastChanged = result->formLastChanged;
    if (numActiveLinks) *numActiveLinks = result->numActiveLinks;
    if (numChangedActiveLinks) *numChangedActiveLinks = result->numChangedActiveLinks;
    HandOverNames(&result->changedMenus, changedMenus, status);
    if (groupsLastChanged) *groupsLastChanged = result->groupsLastChanged;
    if (userLastChanged) *userLastChanged = result->userLastChanged;
    HandOverNames(&result->changedGuides, changedGuides, status);
  };
  return SendEntryRequest(control, CallValidateFormCacheV11,
                          reinterpret_cast<xdrproc_t>(xdr_ValidateFormCacheResult),
                          session->normalTimeout, ZQERR_TIMEOUT_READ, &request, take, status);
}
