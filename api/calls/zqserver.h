// zqserver.h: one entry per server a session talks to: the protocol
// version agreed with it, the port and program a caller pinned it to, and
// its RPC client (made lazily by the dispatcher, dropped after a failure).
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "zqsession.h"

struct ServerEntry {
  char name[ZQ_MAX_SERVER_SIZE + 1];
  int32_t fixedPort;
  int32_t protocolVersion;  // 7 to 11
  CLIENT *client;
  uint32_t program;
  ServerEntry *next;
};

constexpr int kNewestProtocol = 11;
constexpr int kOldestProtocol = 7;

// The session's entry of a server (names compare case-sensitively), made
// when missing; null only when memory runs out.
ServerEntry *FindServerEntry(ApiSession *session, const char *server);
// Destroys every entry's client and frees the entries.
void FreeServerEntries(ApiSession *session);
// Destroys the entry's client, if any; a call blocked on it on another
// thread returns with a failure first.
void DropClient(ServerEntry *entry);
// A TCP client to the host's first IPv4 address and port, without the port
// mapper; null when the name does not resolve or creation fails.
CLIENT *CreateClientToFixedPort(const char *server, uint32_t program, uint32_t version, int port);
// True for the programs a caller may pin a server to (0: none).
bool IsAllowedServerProgram(uint32_t program);
