// ZQInitialization and ZQTermination: a session's start (settings,
// environment, sockets, RPC run-time context, the encryption table and the
// session's key context) and its end. Termination waits for call
// preparations still talking to servers and for a call in progress, logs
// every login out of its server, and frees the session once no other
// thread waits for it. A session whose ZQAPILOGGING is set opens its
// recording files at its start and closes them at its end.
#include <zqrpc.h>
#include <windows.h>

#include <cstring>
#include <new>

#include "zqbulk.h"
#include "zqstatusops.h"
#include "zqenviron.h"
#include "zqlogout.h"
#include "zqprograms.h"
#include "zqserver.h"
#include "zqsession.h"
#include "zqsessn.h"
#include "zqstatus.h"
#include "../convert/zqconvert.h"
#include "../support/zqcrypttab.h"
#include "../support/zqrecorders.h"
#include "../support/zqreslog.h"

namespace {

// Releases what a session owns and the session itself, and clears its
// handle from the control record.
void ReleaseSession(ApiSession *session, ZQControlStruct *control) {
  StopRecording(*session);
  FreeServerEntries(*session);
  FreeResultBuffers(session);
  ReleaseConversionBuffers(*session);
  CloseBulkTransaction(*session);
  if (session->rpcContext) {
    rpc_context_destroy(static_cast<RPC_CONTEXT *>(session->rpcContext));
    rpc_context_set_current(nullptr);
  }
  if (session->cryptContext) {
    CryptReleaseContext(*session->cryptTable, session->cryptContext);
    delete session->cryptContext;
  }
  if (session->winsockStarted) WSACleanup();
  if (control && control->sessionId == session) control->sessionId = nullptr;
  DeleteApiSession(session);
  ClearCurrentSession();
}

int Initialize(ZQControlStruct *control, const char *commandLog, const char *resultLog,
               ZQBoolean recordOwnCalls, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  if (!control) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_SESSION, nullptr);
    return ZQRETURN_FATAL;
  }
  ApiSession *session = NewApiSession();
  if (!session) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  control->sessionId = session;
  session->normalTimeout = 120;
  session->longTimeout = 300;
  session->extraLongTimeout = 1800;
  session->flag1955 = 1;
  session->classPrograms[0] = kMainProgram;
  session->exportFlag = 1;
  session->recordOwnCalls = recordOwnCalls;

  // Make the session current so that the catalog look-ups of the
  // environment names find it.
  GetSessionFromControl(control, nullptr);
  rpc_context_set_current(nullptr);
  RPC_CONTEXT *context = rpc_context_create(64, nullptr, nullptr);
  if (!context) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_RPC_CONTEXT, nullptr);
    ReleaseSession(session, control);
    return ZQRETURN_ERROR;
  }
  session->rpcContext = context;
  rpc_context_set_current(context);
  WSADATA winsock;
  session->winsockStarted = WSAStartup(MAKEWORD(2, 2), &winsock) == 0;

  // The optional encryption library, else the built-in routines; an
  // incomplete library fails every session start.
  int crypt = BindEncryptionLibrary();
  if (crypt == 0) {
    if (!IsEncryptionLibraryBound()) UseBuiltInEncryption();
    auto *keyContext = new (std::nothrow) ZQCryptoContext{};
    const EncryptionTable &table = CurrentEncryptionTable();
    crypt = keyContext ? CryptInitContext(table, keyContext) : ZQERR_NO_MEMORY;
    if (crypt == 0) {
      session->cryptContext = keyContext;
      session->cryptTable = &table;
    }
    else delete keyContext;
  }
  if (crypt != 0) {
    AddStatus(status, ZQRETURN_ERROR, crypt, nullptr);
    ReleaseSession(session, control);
    return ZQRETURN_ERROR;
  }

  ReadApiEnvironment(*session, status);
  StartSessionRecording(*session, commandLog, resultLog);
  int result = HighestMessageType(status);
  if (session->recordOwnCalls && result < ZQRETURN_ERROR) {
    CallRecording recording;
    recording.Begin(*session, RecordInitializationCall, nullptr);
    recording.End(result, status);
  }
  return result;
}

}  // namespace

extern "C" int ZQInitialization(ZQControlStruct *control, ZQStatusList *status) {
  return Initialize(control, nullptr, nullptr, 1, status);
}

extern "C" int ZQInitializationWithLogs(ZQControlStruct *control, const char *commandLog,
                                        const char *resultLog, ZQBoolean recordOwnCalls,
                                        ZQStatusList *status) {
  return Initialize(control, commandLog, resultLog, recordOwnCalls, status);
}

extern "C" int ZQTermination(ZQControlStruct *control, ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  int result = ZQRETURN_OK;
  ApiSession *session = nullptr;
  CallRecording termination;
  {
    SessionPin pin(control, status);
    if (!pin) return ZQRETURN_FATAL;
    session = pin.get();
    if (session->recordOwnCalls) termination.Begin(*session, RecordTerminationCall, nullptr);
    // Preparations that left the login lock to talk to a server get about
    // the normal time-out to finish.
    std::unique_lock<std::recursive_mutex> login(session->loginLock);
    if (!pin.StillLive(status)) return ZQRETURN_FATAL;
    int rounds = 0;
    while (session->preparationsInProgress > 0 && rounds < session->normalTimeout + 1) {
      login.unlock();
      Sleep(1000);
      login.lock();
      rounds++;
    }
    if (rounds > 0) Sleep(2000);
    // A call running on another thread ends before the session goes.
    std::unique_lock<std::recursive_mutex> call(session->callLock);
    result = LogoutFromServers(*session, control);
    termination.End(result, status);
    if (session->callerManagedConnection) return result;
    // Threads queued on either lock find the session gone once they get it.
    RetireSession(session);
  }
  WaitForSessionPins(session);
  FreeZQXMLParserHandle(&session->xmlParser, FALSE);
  ReleaseSession(session, control);
  return result;
}
