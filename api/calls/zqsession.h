// zqsession.h: the API session behind a control record, as far as the
// status, catalog and check code needs it: the magic, the code sets and
// the session's text buffers, found through the control record's handle or
// as the calling thread's current session. Handles are checked against the
// registry of live sessions, so a stale or foreign handle is refused
// rather than read. The calls' own state (servers, logins, locks, logs)
// joins this record with the session calls.
#pragma once

#include <stdint.h>

#include "zqtypes.h"

constexpr uint32_t kApiSessionMagic = 0x1a942f50;

struct ApiSession {
  uint32_t magic;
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
};

// A new session, registered as live; null when memory runs out.
ApiSession *NewApiSession();
// Unregisters and frees a session; clears it as the calling thread's
// current session.
void DeleteApiSession(ApiSession *session);

// The session of a control record, made the calling thread's current
// session; with no control record the thread's current session. Null when
// there is none; with a control record a status list then gets error 161.
ApiSession *GetSessionFromControl(const ZQControlStruct *control, ZQStatusList *status);
