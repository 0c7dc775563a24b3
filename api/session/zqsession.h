// zqsession.h: the API session behind a control record: its settings and
// time-outs, the RPC run-time context, the server entries, the locks and
// the text buffers of the status and catalog code, found through the
// control record's handle or as the calling thread's current session.
// Handles are checked against the registry of live sessions, so a stale or
// foreign handle is refused rather than read. A thread about to wait for
// one of the session's locks pins the session first: termination retires
// the session (later lookups fail), then waits until every pin is gone
// before it frees the locks, so a waiter wakes to a "no session" answer
// rather than to freed memory.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <mutex>

#include "zqtypes.h"
#include "zqxml.h"
#include "../wire/zqwirestate.h"

struct BulkEntryCall;
struct LocalError;
struct ServerEntry;
struct ServerLogin;
struct ServerProfile;
struct ZQControlPart;
struct ZQCryptoContext;
struct QualParseContext;

// A time of the recording: seconds since 1970 and microseconds.
struct LogStamp {
  uint32_t seconds;
  uint32_t microseconds;
};

constexpr uint32_t kApiSessionMagic = 0x1a942f50;

struct ApiSession {
  uint32_t magic;
  // zqrpc63's context of this session (an RPC_CONTEXT).
  void *rpcContext;
  // Largest chunk of a chunked transfer the server may send in one reply.
  int32_t responseSize;
  // Time-outs in seconds: normal, long and extra long.
  int32_t normalTimeout;
  int32_t longTimeout;
  int32_t extraLongTimeout;
  uint8_t flag1955;
  // Set when ZQRPC named an accepted program (0 included): calls of
  // classes 1 and 2 then go to fixedProgram.
  int32_t fixedProgramFlag;
  int32_t lastTimeout;
  int32_t fixedPort;
  uint32_t fixedProgram;
  ServerEntry *serverEntries;
  ServerEntry *lastServerEntry;
  uint32_t classPrograms[3];
  char transport[5];
  uint8_t exportFlag;
  uint8_t recordOwnCalls;
  // ZQAPILOGGING of the session's start (0: no logs).
  int32_t recordingFlags;
  // The command file and the result log (../support/zqreslog.h), their
  // names, and the end of the last top-level recorded call, from which the
  // next call's pause is measured. Set while the files are open.
  uint8_t recording;
  FILE *commandFile;
  FILE *resultFile;
  char *commandLogName;
  char *resultLogName;
  LogStamp previousCallEnd;
  // A command and a result block are written whole under it; a call made
  // while one is written (a nested call) takes it again.
  std::recursive_mutex logLock;
  int32_t currentCallClass;
  // Set by a closing of the connections from another thread; cleared at
  // the start of every dispatch.
  volatile uint8_t cancelFlag;
  uint8_t connectionsClosed;
  uint8_t callerManagedConnection;
  // Code sets of the caller's texts, of the current server and of the
  // system's ANSI code page.
  int32_t clientCodeSet;
  int32_t serverCodeSet;
  int32_t ansiCodeSet;
  // Texts handed out by the status and catalog functions; each is
  // overwritten by the next call of its function in the session.
  char errorText[256];
  char catalogText[256];
  char codecText[256];
  char versionText[256];
  // Login records per call class, and the one each class used last.
  ServerLogin *logins[3];
  ServerLogin *currentLogins[3];
  ServerProfile *profiles;
  ServerProfile *currentProfile;
  // The last list-class preparation: its program, its control part and the
  // cache-id slots of its login record.
  uint32_t listCallProgram;
  ZQControlPart *listCallControl;
  int32_t *listCallCacheIds;
  ZQControlStruct *preparingControl;
  // Clear password of the call being prepared, kept until it succeeds.
  char passwordCopy[ZQ_MAX_ACCESS_NAME_SIZE + 1];
  char clientIdentity[389];
  char clientAddress[129];
  // Session variables sent in every request's control part.
  uint8_t variable9;
  // ZQSetLogging: the mask sent with every request, what to do with the
  // server's log lines, and the caller's open file they go to.
  uint32_t logMask;
  uint32_t loggingOptions;
  FILE *loggingFile;
  int32_t variable8;
  int32_t clientType;
  uint32_t variable1959;
  // Matches (or entries returned) of the last entry query without errors.
  int32_t lastMatchCount;
  // Set by the reply conversion when a query with field values answered in
  // the structured form of servers below protocol 10; cleared before and
  // after each such query.
  uint8_t protocol10Reply;
  // Id of the last entry the session created or merged.
  char lastEntryId[ZQ_MAX_ENTRYID_SIZE + 1];
  // Set when a call needs session keys its login does not have yet.
  uint8_t rekeyFlag;
  // The encryption table's context of this session, and the table the
  // session started with (it keeps it to its end).
  ZQCryptoContext *cryptContext;
  const struct EncryptionTable *cryptTable;
  // The session holds a start of the process's sockets: host names may be
  // resolved before the RPC run time starts them.
  uint8_t winsockStarted;
  // Code sets and conversion switches of the wire coding; its no-string
  // switch is the key-exchange flag, its no-text switch the
  // conversion-off flag.
  ZQWireState wire;
  // Reply records of the client stubs, one slot per stub, made on first
  // use and reused by every later call of the stub.
  void **resultBuffers;
  // The version conversions (../convert/zqconvert.h): their output
  // records and the local error, each made on first use.
  void **conversionBuffers;
  LocalError *localError;
  // One call of the session at a time; termination takes it too, so that
  // a session is never freed under a running call. Both locks are
  // re-entrant: a local answer may call the API again from inside the
  // dispatcher, on the same thread (the emulated form list with aliases).
  std::recursive_mutex callLock;
  std::recursive_mutex loginLock;
  // The caller's control record of the call being dispatched, for such
  // local answers.
  ZQControlStruct *servedControl;
  int32_t preparationsInProgress;
  // The open bulk entry transaction and its queued calls, oldest first;
  // guarded by bulkLock, which is never held while another lock is taken.
  uint8_t bulkTransactionOpen;
  uint32_t bulkCallCount;
  BulkEntryCall *bulkCalls;
  BulkEntryCall *lastBulkCall;
  mutable std::mutex bulkLock;
  // The XML library's parser, made by the session's first parser call and
  // released at termination.
  ZQXMLParserHandle xmlParser;
  // Threads that pinned the session (guarded by the registry's lock).
  int32_t pins;
  // While a qualification text is parsed: the call's copy of the control
  // record and the parse's form, server and view, for keyword values.
  ZQControlStruct *keywordControl;
  QualParseContext *keywordContext;
};

// A new zero-filled session, registered as live; null when memory runs out.
ApiSession *NewApiSession();
// Unregisters and frees a session; clears it as the calling thread's
// current session.
void DeleteApiSession(ApiSession *session);

// The session of a control record, made the calling thread's current
// session; with no control record the thread's current session. Null when
// there is none; with a control record a status list then gets error 161.
ApiSession *GetSessionFromControl(const ZQControlStruct *control, ZQStatusList *status);
// True while the handle names a live session.
bool IsLiveSession(const void *handle);
// One reply record per procedure and protocol version (zqstub.h).
constexpr int kResultBufferSlots = 941;

// The session's reply record of a stub's slot, made with the size on first
// use; null without memory.
void *GetResultBuffer(ApiSession &session, size_t size, int slot);
// Frees the buffers and the table (what the decoder allocated inside them
// was released by their users).
void FreeResultBuffers(ApiSession *session);

// Clears the calling thread's current session.
void ClearCurrentSession();

// Takes the session out of the registry: lookups, pins and the liveness
// checks of threads waiting for its locks fail from now on.
void RetireSession(ApiSession *session);
// Waits until no thread holds a pin on the retired session.
void WaitForSessionPins(ApiSession *session);

// A pin on the session of a control record (or on the thread's current
// session with none) for as long as the object lives. Empty, with 161 in
// the status list when one was given, when there is no live session. The
// session becomes the thread's current one unless makeCurrent is false.
class SessionPin {
 public:
  SessionPin(const ZQControlStruct *control, ZQStatusList *status, bool makeCurrent = true);
  ~SessionPin();
  SessionPin(const SessionPin &) = delete;
  SessionPin &operator=(const SessionPin &) = delete;
  ApiSession *get() const { return session_; }
  explicit operator bool() const { return session_ != nullptr; }
  // After one of the session's locks was taken: false, with 161 in the
  // status list when one was given, when the session was retired during
  // the wait.
  bool StillLive(ZQStatusList *status) const;

 private:
  ApiSession *session_ = nullptr;
};
