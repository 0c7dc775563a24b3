// The call dispatcher. A server that does not know a program version is
// stepped down from protocol 11 to 7; the version that worked is kept in
// the server entry for later calls. After a failure the client is dropped
// and, unless the failure was a time-out or the call may already have
// changed data on the server, sent once more on a new client.
//
// A login whose keys are missing or refused goes back to the caller for a
// key exchange and one more try; a server that demands encryption this
// client cannot give gets 9001 and 9010. A call whose connections another thread closed fails with
// 93 and is not sent again. Every reply gives up its server log line
// before the caller sees it.
//
// Every request with a control part carries the call's time-out in it; a
// list call notes its program, under whose cache-id slot the reply's cache
// id is kept.
//
// The request is converted down to the entry's protocol version before it
// is sent, and the reply up to protocol 11 before the caller sees it
// (../convert/zqconvert.h). Retries start again from the caller's
// protocol-11 request; a step down goes on from the record converted for
// the version that failed. A conversion that fails ends the call with its
// message, as a local error.
#include "zqdispatch.h"

#include <zqrpc.h>

#include <cstring>
#include <string>

#include "zqlogin.h"
#include "zqloginstubs.h"
#include "zqlogline.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "../convert/zqconvert.h"
#include "../support/zqcrypttab.h"
#include "../wire/zqxdrctrl.h"

namespace zqdispatch {

constexpr size_t kAppendedLimit = 255;
// The creation status of a transport failure in other RPC run times.
constexpr int kTransportError = 20;

// An RPC error text without the leading ": " the run time puts first.
std::string StripLead(const char *text) {
  std::string s = text ? text : "";
  if (s.compare(0, 2, ": ") == 0) s.erase(0, 2);
  return s;
}

void AddError(ZQStatusList *status, int32_t number, const std::string &appended) {
  std::string text = appended.substr(0, kAppendedLimit);
  AddStatus(status, ZQRETURN_ERROR, number, text.empty() ? nullptr : text.c_str());
}

uint32_t ProgramFor(const ApiSession &session, const ServerEntry *entry, int callClass) {
  if (callClass == kMainClass) return kMainProgram;
  if (session.fixedProgramFlag || session.fixedProgram) return session.fixedProgram;
  if (entry->program) return entry->program;
  return callClass == kFastClass ? kFastProgram : kListProgram;
}

CLIENT *MakeClient(ApiSession &session, ServerEntry *entry, uint32_t program) {
  session.lastTimeout = 0;
  int port = session.fixedPort ? session.fixedPort : entry->fixedPort;
  if (port)
    return CreateClientToFixedPort(entry->name, program, static_cast<uint32_t>(entry->protocolVersion),
                                   port);
  return clnt_create(entry->name, program, static_cast<rpcvers_t>(entry->protocolVersion),
                     session.transport[0] ? session.transport : "tcp");
}

// The class's current login follows the server's protocol version.
void SetVersion(ApiSession &session, ServerEntry *entry, int callClass, int version) {
  entry->protocolVersion = version;
  if (ServerLogin *login = session.currentLogins[callClass]) login->protocolVersion = version;
}

// Steps the server down one protocol version and dispatches again; at
// version 7 there is nothing lower and the call fails with 90 (or 8203).
bool StepDown(ApiSession &session, ServerEntry *entry, ZQControlStruct *control, ZQClientStub stub,
              DispatchFlags flags, int timeout, int timeoutMessage, int callClass, void *request,
              void **reply, ZQStatusList *status, const KeyExchanger &exchangeKeys,
              enum clnt_stat why, const std::string &createText) {
  if (entry->protocolVersion <= kOldestProtocol) {
    SetVersion(session, entry, callClass, kNewestProtocol);
    if (session.callerManagedConnection && why == RPC_PROGVERSMISMATCH) {
      AddError(status, ZQERR_NO_PROGRAM_VERSION, entry->name);
    } else if (createText.empty()) {
      AddError(status, ZQERR_CREATE_CLIENT, entry->name);
    } else {
      uint32_t program = ProgramFor(session, entry, callClass);
      std::string suffix = program == kMainProgram ? "" : " (" + std::to_string(program) + ")";
      AddError(status, ZQERR_CREATE_CLIENT, entry->name + suffix + " : " + createText);
    }
    return false;
  }
  // Servers without the encryption procedure below protocol 8 offer no
  // encryption: the key exchange takes 91 for that.
  if (entry->protocolVersion == 8 && stub->procedure == kProcGetServerEncryptionInfo) {
    SetVersion(session, entry, callClass, kNewestProtocol);
    AddError(status, ZQERR_RPC_FAILED, "");
    return false;
  }
  SetVersion(session, entry, callClass, entry->protocolVersion - 1);
  flags.retried = false;
  if (DispatchCallUnlocked(session, control, stub, flags, timeout, timeoutMessage, callClass,
                           request, reply, status, exchangeKeys))
    return true;
  SetVersion(session, entry, callClass, kNewestProtocol);
  return false;
}

// Another thread closed the session's connections during the call.
bool ConnectionsClosed(ZQStatusList *status) {
  if (status->numItems == 0) AddStatus(status, ZQRETURN_ERROR, ZQERR_TIMEOUT_READ, nullptr);
  return false;
}

bool Fail(ZQStatusList *status, int32_t number, int type = ZQRETURN_ERROR) {
  AddStatus(status, type, number, nullptr);
  return false;
}

// Whether a failed call may be sent again: a call that changes data is
// repeated only when its request cannot have reached the server.
bool MayResend(int timeoutMessage, enum clnt_stat why) {
  return timeoutMessage != ZQERR_TIMEOUT_CHANGE || why == RPC_CANTENCODEARGS || why == RPC_CANTSEND;
}

// The control part heads every request but those of procedures 90 to 93 and
// the bare envelope of 98; its form follows the stub's protocol version.
void WriteCallTimeout(ZQClientStub stub, void *request, int timeout) {
  uint32_t procedure = stub->procedure;
  if (!request || (procedure >= 90 && procedure <= 93) || procedure == 98) return;
  if (stub->version >= kNewestProtocol) static_cast<ZQControlPart *>(request)->timeout = uint32_t(timeout);
  else static_cast<ZQControlPartV7 *>(request)->timeout = uint32_t(timeout);
}

}  // namespace zqdispatch

bool DispatchAndTake(ApiSession &session, ZQControlStruct *control, ZQClientStub stub,
                     bool callLockHeld, int timeout, int timeoutMessage, int callClass,
                     void *request, const std::function<void(void *reply)> &take,
                     ZQStatusList *status, const KeyExchanger &exchangeKeys) {
  std::unique_lock<std::recursive_mutex> lock(session.callLock, std::defer_lock);
  if (!callLockHeld) {
    lock.lock();
    // Termination may have ended the session while this thread waited.
    if (!IsLiveSession(&session)) return zqdispatch::Fail(status, ZQERR_BAD_SESSION, ZQRETURN_FATAL);
    session.cancelFlag = 0;
  }
  void *reply = nullptr;
  if (!DispatchCallUnlocked(session, control, stub, {}, timeout, timeoutMessage, callClass, request,
                            &reply, status, exchangeKeys))
    return false;
  if (take) take(reply);
  return true;
}

bool DispatchCallUnlocked(ApiSession &session, ZQControlStruct *control, ZQClientStub stub,
                          DispatchFlags flags, int timeout, int timeoutMessage, int callClass,
                          void *request, void **reply, ZQStatusList *status,
                          const KeyExchanger &exchangeKeys) {
  *reply = nullptr;
  rpc_context_set_current(static_cast<RPC_CONTEXT *>(session.rpcContext));
  ServerEntry *entry = FindServerEntry(session, control->server);
  if (!entry) return zqdispatch::Fail(status, ZQERR_NO_MEMORY);
  session.wire.protocolVersion = entry->protocolVersion;
  SetCurrentWireState(&session.wire);
  callClass = ChooseCallClass(session, control, entry, callClass, kClassForCall, nullptr);
  session.currentCallClass = callClass;
  uint32_t program = zqdispatch::ProgramFor(session, entry, callClass);
  if (callClass == kListClass && session.listCallControl) session.listCallProgram = program;

  if (!entry->client) {
    CLIENT *made = zqdispatch::MakeClient(session, entry, program);
    if (!made) {
      enum clnt_stat why = rpc_createerr.cf_stat;
      std::string text = zqdispatch::StripLead(clnt_spcreateerror(""));
      if (why == RPC_PROGUNAVAIL || why == RPC_PROGVERSMISMATCH || why == zqdispatch::kTransportError ||
          (callClass != kMainClass && why == RPC_PROGNOTREGISTERED))
        return zqdispatch::StepDown(session, entry, control, stub, flags, timeout, timeoutMessage, callClass, request,
                                    reply, status, exchangeKeys, why, text);
      zqdispatch::AddError(status, ZQERR_CREATE_CLIENT, std::string(entry->name) + " : " + text);
      return false;
    }
    InstallClient(entry, made);
  }
  CLIENT *client = AcquireClient(session, entry);
  if (!client) return zqdispatch::ConnectionsClosed(status);
  if (timeout != session.lastTimeout) {
    timeval tv{timeout, 0};
    clnt_control(client, CLSET_TIMEOUT, reinterpret_cast<char *>(&tv));
    session.lastTimeout = timeout;
  }
  ZQClientStub slot = stub;
  void *converted = ConvertRequestToVersion(&slot, request, entry->protocolVersion);
  if (!converted) {
    ReleaseClient(entry);
    return zqdispatch::Fail(status, ZQERR_NO_MEMORY);
  }
  zqdispatch::WriteCallTimeout(slot, converted, timeout);

  session.servedControl = control;
  *reply = slot->send(*slot, session, converted, client);
  if (*reply) {
    ReleaseClient(entry);
    if (slot != LocalErrorStub) MoveServerLogLines(session, ReplyStatusList(slot, *reply));
    *reply = ConvertReplyFromVersion(&slot, *reply, entry->protocolVersion);
    if (!*reply) return zqdispatch::Fail(status, ZQERR_NO_MEMORY);
    if (slot != LocalErrorStub) return true;
    *reply = nullptr;
    MergeStatusLists(&session.localError->status, status, status);
    return false;
  }
  rpc_err error{};
  clnt_geterr(client, &error);
  std::string text = zqdispatch::StripLead(clnt_sperror(client, ""));
  if (ReleaseClient(entry)) return zqdispatch::ConnectionsClosed(status);
  ServerLogin *login = session.currentLogins[callClass];
  if (session.rekeyFlag || (error.re_status == RPC_AUTHERROR && error.re_why == AUTH_REJECTEDCRED)) {
    session.rekeyFlag = 0;
    if (flags.rekeyed || !login || !exchangeKeys) {
      DropClient(entry);
      return zqdispatch::Fail(status, ZQERR_KEY_EXCHANGE_FAILED);
    }
    if (!exchangeKeys(login)) return false;
    flags.rekeyed = true;
    return DispatchCallUnlocked(session, control, stub, flags, timeout, timeoutMessage, callClass,
                                request, reply, status, exchangeKeys);
  }
  if (error.re_status == RPC_AUTHERROR &&
      (error.re_why == AUTH_BADCRED || error.re_why == AUTH_TOOWEAK)) {
    if (error.re_why == AUTH_TOOWEAK && !flags.encryptionSwitched && !IsLibraryTable(*session.cryptTable)) {
      AddStatus(status, ZQRETURN_ERROR, ZQERR_ENCRYPTION_REQUIRED, nullptr);
      return zqdispatch::Fail(status, ZQERR_NO_ENCRYPTION_LIBRARY);
    }
    // A login that encrypts never falls back to plain text on the word of
    // a reply: that would send its next request in the clear.
    if (flags.encryptionSwitched || !login || (error.re_why == AUTH_BADCRED && login->encrypt)) {
      DropClient(entry);
      return zqdispatch::Fail(status, ZQERR_KEY_EXCHANGE_FAILED);
    }
    login->encrypt = error.re_why == AUTH_TOOWEAK;
    flags.retried = true;
    flags.encryptionSwitched = true;
    return DispatchCallUnlocked(session, control, stub, flags, timeout, timeoutMessage, callClass,
                                request, reply, status, exchangeKeys);
  }
  if (flags.retried) {
    zqdispatch::AddError(status, ZQERR_RPC_FAILED, text);
    DropClient(entry);
    return false;
  }
  DropClient(entry);
  if (error.re_status == RPC_TIMEDOUT) {
    zqdispatch::AddError(status, timeoutMessage, entry->name);
    return false;
  }
  if (error.re_status == RPC_PROGUNAVAIL || error.re_status == RPC_PROGVERSMISMATCH)
    return zqdispatch::StepDown(session, entry, control, slot, flags, timeout, timeoutMessage, callClass, converted,
                                reply, status, exchangeKeys, error.re_status, "");
  if (session.cancelFlag) return false;
  if (!zqdispatch::MayResend(timeoutMessage, error.re_status)) {
    zqdispatch::AddError(status, ZQERR_RPC_FAILED, text);
    return false;
  }
  flags.retried = true;
  return DispatchCallUnlocked(session, control, stub, flags, timeout, timeoutMessage, callClass,
                              request, reply, status, exchangeKeys);
}
