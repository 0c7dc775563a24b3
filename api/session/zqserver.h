// zqserver.h: one entry per server a session talks to: the protocol
// version agreed with it, the port and program a caller pinned it to, and
// its RPC client (made lazily by the dispatcher, dropped after a failure).
// The client may be closed from another thread while a call waits on it:
// the entries' lock guards the client, and a client in use by a call is
// only shut down (which wakes the call) and destroyed when the call is
// done with it, never under it.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "zqprograms.h"
#include "zqsession.h"
#include "zqstub.h"

struct ServerEntry {
  char name[ZQ_MAX_SERVER_SIZE + 1];
  int32_t fixedPort;
  int32_t protocolVersion;  // 7 to 11
  CLIENT *client;
  uint32_t program;
  // A call is using the client; closing it was asked for meanwhile.
  uint8_t clientInUse;
  uint8_t closeRequested;
  ServerEntry *next;
};


// The session's entry of a server (names compare case-sensitively), made
// when missing; null only when memory runs out.
ServerEntry *FindServerEntry(ApiSession &session, const char *server);
// The entry of a server when the session has one.
ServerEntry *FindExistingServerEntry(ApiSession &session, const char *server);
// Destroys every entry's client and frees the entries.
void FreeServerEntries(ApiSession &session);
// Destroys the entry's client, if any (when a call is using it, once the
// call is done with it).
void DropClient(ServerEntry *entry);
// Gives the entry a new client.
void InstallClient(ServerEntry *entry, CLIENT *client);
// The entry's client, marked in use by the calling dispatch; null when
// there is none or the session's connections were closed since the
// dispatch began (the cancel flag).
CLIENT *AcquireClient(const ApiSession &session, ServerEntry *entry);
// Ends the use; true when the connections were closed meanwhile: the
// client is then destroyed and the entry has none.
bool ReleaseClient(ServerEntry *entry);
// Closes the session's connections to the entry's server from any thread:
// sets the cancel and connections-closed flags, and destroys the client,
// or, while a call uses it, shuts its socket down so that the call returns
// at once and leaves the destroying to ReleaseClient.
void CloseConnections(ApiSession &session, ServerEntry *entry);
// A TCP client to the host's first IPv4 address and port, without the port
// mapper; null when the name does not resolve or creation fails.
CLIENT *CreateClientToFixedPort(const char *server, uint32_t program, uint32_t version, int port);
