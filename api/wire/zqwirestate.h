// zqwirestate.h: what the coding routines read of the session whose call
// the calling thread is serving: the two code sets, the two conversion
// switches and the current server's protocol version. The session layer
// keeps one such record per session and makes it current together with the
// session; the wire layer knows nothing else of sessions.
#pragma once

struct ZQWireState {
  int clientCodeSet;        // the code set of the caller's texts
  int serverCodeSet;        // the code set of the server of the call in progress
  bool noStringConversion;  // name(N) and string codings pass unconverted
  bool noTextConversion;    // counted texts pass unconverted
  int protocolVersion;      // 7 to 11
};

// The calling thread's current state; null when it serves no session.
ZQWireState *CurrentWireState();
void SetCurrentWireState(ZQWireState *state);

// The current server's protocol version; 8 when the thread serves no session.
int CurrentProtocolVersion();
