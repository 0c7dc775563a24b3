// zqsession.h: the API session behind a control record: its settings and
// time-outs, the RPC run-time context, the server entries, the locks and
// the text buffers of the status and catalog code, found through the
// control record's handle or as the calling thread's current session.
// Handles are checked against the registry of live sessions, so a stale or
// foreign handle is refused rather than read. Login records, server
// profiles, result buffers and the recording files are not kept yet.
#pragma once

#include <stdint.h>

#include <mutex>

#include "zqtypes.h"

struct ServerEntry;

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
  int32_t recordingFlags;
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
  // One call of the session at a time; termination takes it too, so that
  // a session is never freed under a running call.
  std::mutex callLock;
  std::mutex loginLock;
  int32_t preparationsInProgress;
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
// Clears the calling thread's current session.
void ClearCurrentSession();
