// The call dispatcher. A server that does not know a program version is
// stepped down from protocol 11 to 7; the version that worked is kept in
// the server entry for later calls. After a failure the client is dropped
// and, unless the failure was a time-out or the call may already have
// changed data on the server, sent once more on a new client.
//
// A login whose keys are missing or refused gets one key exchange and one
// more try; a server that demands encryption this client cannot give gets
// 9001 and 9010. A call whose connections another thread closed fails with
// 93 and is not sent again. Every reply gives up its server log line
// before the caller sees it.
//
// Every request with a control part carries the call's time-out in it; a
// list call notes its program, under whose cache-id slot the reply's cache
// id is kept.
//
// Not done yet: the request and reply conversions between protocol
// versions (the stub is called as given, on a client of the entry's
// version).
#include "zqdispatch.h"

#include <zqrpc.h>

#include <cstring>
#include <string>

#include "zqkeys.h"
#include "zqlogline.h"
#include "zqprepare.h"
#include "zqproctable.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "zqstubs.h"
#include "../support/zqcrypttab.h"

namespace {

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

uint32_t ProgramFor(const ApiSession *session, const ServerEntry *entry, int callClass) {
  if (callClass == kMainClass) return kMainProgram;
  if (session->fixedProgramFlag || session->fixedProgram) return session->fixedProgram;
  if (entry->program) return entry->program;
  return callClass == kFastClass ? kFastProgram : kListProgram;
}

CLIENT *MakeClient(ApiSession *session, ServerEntry *entry, uint32_t program) {
  session->lastTimeout = 0;
  int port = session->fixedPort ? session->fixedPort : entry->fixedPort;
  if (port)
    return CreateClientToFixedPort(entry->name, program, static_cast<uint32_t>(entry->protocolVersion),
                                   port);
  return clnt_create(entry->name, program, static_cast<rpcvers_t>(entry->protocolVersion),
                     session->transport[0] ? session->transport : "tcp");
}

// The class's current login follows the server's protocol version.
void SetVersion(ApiSession *session, ServerEntry *entry, int callClass, int version) {
  entry->protocolVersion = version;
  if (ServerLogin *login = session->currentLogins[callClass]) login->protocolVersion = version;
}

// Steps the server down one protocol version and dispatches again; at
// version 7 there is nothing lower and the call fails with 90 (or 8203).
bool StepDown(ApiSession *session, ServerEntry *entry, ZQControlStruct *control, ZQClientStub stub,
              DispatchFlags flags, int timeout, int timeoutMessage, int callClass, void *request,
              void **reply, ZQStatusList *status, enum clnt_stat why, const std::string &createText) {
  if (entry->protocolVersion <= kOldestProtocol) {
    SetVersion(session, entry, callClass, kNewestProtocol);
    if (session->callerManagedConnection && why == RPC_PROGVERSMISMATCH) {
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
  if (entry->protocolVersion == 8 && stub == CallGetServerEncryptionInfoV11) {
    SetVersion(session, entry, callClass, kNewestProtocol);
    AddError(status, ZQERR_RPC_FAILED, "");
    return false;
  }
  SetVersion(session, entry, callClass, entry->protocolVersion - 1);
  flags.retried = false;
  if (DispatchCallUnlocked(control, stub, flags, timeout, timeoutMessage, callClass, request, reply,
                           status))
    return true;
  SetVersion(session, entry, callClass, kNewestProtocol);
  return false;
}

// Another thread closed the session's connections during the call.
bool ConnectionsClosed(ZQStatusList *status) {
  if (status->numItems == 0) AddStatus(status, ZQRETURN_ERROR, ZQERR_TIMEOUT_READ, nullptr);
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
  uint32_t procedure = 0;
  int version = 0;
  if (!request || !DescribeStub(stub, &procedure, &version)) return;
  if ((procedure >= 90 && procedure <= 93) || procedure == 98) return;
  if (version >= kNewestProtocol) static_cast<ZQControlPart *>(request)->timeout = uint32_t(timeout);
  else static_cast<ZQControlPartV7 *>(request)->timeout = uint32_t(timeout);
}

}  // namespace

int ChooseCallClass(const ZQControlStruct *control, uint32_t fixedProgram, const ServerEntry *entry,
                    int requestedClass, bool *firstContact) {
  if (fixedProgram && requestedClass != kMainClass)
    return fixedProgram == kMainProgram ? kMainClass : kFastClass;
  if (entry && entry->program) {
    if (requestedClass == kMainClass) return kMainClass;
    return entry->program == kMainProgram ? kMainClass : kFastClass;
  }
  if (requestedClass != kListClass) return requestedClass;
  ApiSession *session = GetSessionFromControl(nullptr, nullptr);
  bool known = false;
  int version = session ? GetServerProtocolVersion(session, control, &known) : kNewestProtocol;
  if (known) return version >= kOldestProtocol ? kFastClass : kListClass;
  if (firstContact) *firstContact = true;
  return kListClass;
}

bool DispatchCall(ZQControlStruct *control, ZQClientStub stub, DispatchFlags flags, int timeout,
                  int timeoutMessage, int callClass, void *request, void **reply,
                  ZQStatusList *status) {
  *reply = nullptr;
  return DispatchCallAndTake(control, stub, flags, timeout, timeoutMessage, callClass, request,
                             [reply](void *answer) { *reply = answer; }, status);
}

bool DispatchCallAndTake(ZQControlStruct *control, ZQClientStub stub, DispatchFlags flags,
                         int timeout, int timeoutMessage, int callClass, void *request,
                         const std::function<void(void *reply)> &take, ZQStatusList *status) {
  SessionPin pin(control, status);
  if (!pin) return false;
  ApiSession *session = pin.get();
  std::lock_guard<std::mutex> hold(session->callLock);
  // Termination may have ended the session while this thread waited.
  if (!pin.StillLive(status)) return false;
  session->cancelFlag = 0;
  void *reply = nullptr;
  if (!DispatchCallUnlocked(control, stub, flags, timeout, timeoutMessage, callClass, request,
                            &reply, status))
    return false;
  take(reply);
  return true;
}

bool DispatchIntoCopy(ZQControlStruct *control, ZQClientStub stub, bool takeCallLock, int timeout,
                      int timeoutMessage, int callClass, void *request, void *copy,
                      size_t replySize, ZQStatusList *status) {
  auto take = [copy, replySize](void *reply) { memcpy(copy, reply, replySize); };
  if (takeCallLock)
    return DispatchCallAndTake(control, stub, {}, timeout, timeoutMessage, callClass, request, take,
                               status);
  void *reply = nullptr;
  if (!DispatchCallUnlocked(control, stub, {}, timeout, timeoutMessage, callClass, request, &reply,
                            status))
    return false;
  take(reply);
  return true;
}

bool DispatchCallUnlocked(ZQControlStruct *control, ZQClientStub stub, DispatchFlags flags,
                          int timeout, int timeoutMessage, int callClass, void *request,
                          void **reply, ZQStatusList *status) {
  *reply = nullptr;
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return false;
  rpc_context_set_current(static_cast<RPC_CONTEXT *>(session->rpcContext));
  ServerEntry *entry = FindServerEntry(session, control->server);
  if (!entry) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return false;
  }
  session->wire.protocolVersion = entry->protocolVersion;
  SetCurrentWireState(&session->wire);
  uint32_t fixed = session->fixedProgramFlag ? session->fixedProgram : 0;
  callClass = ChooseCallClass(control, fixed, entry, callClass, nullptr);
  if (session->fixedProgramFlag && session->fixedProgram == 0 && callClass != kMainClass)
    callClass = kFastClass;
  session->currentCallClass = callClass;
  uint32_t program = ProgramFor(session, entry, callClass);
  if (callClass == kListClass && session->listCallControl) session->listCallProgram = program;

  if (!entry->client) {
    CLIENT *made = MakeClient(session, entry, program);
    if (!made) {
      enum clnt_stat why = rpc_createerr.cf_stat;
      std::string text = StripLead(clnt_spcreateerror(""));
      if (why == RPC_PROGUNAVAIL || why == RPC_PROGVERSMISMATCH || why == kTransportError ||
          (callClass != kMainClass && why == RPC_PROGNOTREGISTERED))
        return StepDown(session, entry, control, stub, flags, timeout, timeoutMessage, callClass,
                        request, reply, status, why, text);
      AddError(status, ZQERR_CREATE_CLIENT, std::string(entry->name) + " : " + text);
      return false;
    }
    InstallClient(entry, made);
  }
  CLIENT *client = AcquireClient(session, entry);
  if (!client) return ConnectionsClosed(status);
  if (timeout != session->lastTimeout) {
    timeval tv{timeout, 0};
    clnt_control(client, CLSET_TIMEOUT, reinterpret_cast<char *>(&tv));
    session->lastTimeout = timeout;
  }
  WriteCallTimeout(stub, request, timeout);

  *reply = stub(request, client);
  if (*reply) {
    ReleaseClient(entry);
    MoveServerLogLines(session, GetResultStatusList(stub, *reply));
    return true;
  }
  rpc_err error{};
  clnt_geterr(client, &error);
  std::string text = StripLead(clnt_sperror(client, ""));
  if (ReleaseClient(entry)) return ConnectionsClosed(status);
  ServerLogin *login = session->currentLogins[callClass];
  if (session->rekeyFlag || (error.re_status == RPC_AUTHERROR && error.re_why == AUTH_REJECTEDCRED)) {
    session->rekeyFlag = 0;
    if (flags.rekeyed || !login) {
      DropClient(entry);
      AddStatus(status, ZQRETURN_ERROR, ZQERR_KEY_EXCHANGE_FAILED, nullptr);
      return false;
    }
    if (RunKeyExchange(control, login, false, status) > ZQRETURN_WARNING) return false;
    flags.rekeyed = true;
    return DispatchCallUnlocked(control, stub, flags, timeout, timeoutMessage, callClass, request,
                                reply, status);
  }
  if (error.re_status == RPC_AUTHERROR &&
      (error.re_why == AUTH_BADCRED || error.re_why == AUTH_TOOWEAK)) {
    if (flags.encryptionSwitched) {
      DropClient(entry);
      AddStatus(status, ZQRETURN_ERROR, ZQERR_KEY_EXCHANGE_FAILED, nullptr);
      return false;
    }
    if (error.re_why == AUTH_TOOWEAK && !IsEncryptionLibraryBound()) {
      AddStatus(status, ZQRETURN_ERROR, ZQERR_ENCRYPTION_REQUIRED, nullptr);
      AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_ENCRYPTION_LIBRARY, nullptr);
      return false;
    }
    if (!login) {
      DropClient(entry);
      AddStatus(status, ZQRETURN_ERROR, ZQERR_KEY_EXCHANGE_FAILED, nullptr);
      return false;
    }
    // A login that encrypts never falls back to plain text on the word of
    // a reply: that would send its next request in the clear.
    if (error.re_why == AUTH_BADCRED && login->encrypt) {
      DropClient(entry);
      AddStatus(status, ZQRETURN_ERROR, ZQERR_KEY_EXCHANGE_FAILED, nullptr);
      return false;
    }
    login->encrypt = error.re_why == AUTH_TOOWEAK;
    flags.retried = true;
    flags.encryptionSwitched = true;
    return DispatchCallUnlocked(control, stub, flags, timeout, timeoutMessage, callClass, request,
                                reply, status);
  }
  if (flags.retried) {
    AddError(status, ZQERR_RPC_FAILED, text);
    DropClient(entry);
    return false;
  }
  DropClient(entry);
  if (error.re_status == RPC_TIMEDOUT) {
    AddError(status, timeoutMessage, entry->name);
    return false;
  }
  if (error.re_status == RPC_PROGUNAVAIL || error.re_status == RPC_PROGVERSMISMATCH)
    return StepDown(session, entry, control, stub, flags, timeout, timeoutMessage, callClass,
                    request, reply, status, error.re_status, "");
  if (session->cancelFlag) return false;
  if (!MayResend(timeoutMessage, error.re_status)) {
    AddError(status, ZQERR_RPC_FAILED, text);
    return false;
  }
  flags.retried = true;
  return DispatchCallUnlocked(control, stub, flags, timeout, timeoutMessage, callClass, request,
                              reply, status);
}
