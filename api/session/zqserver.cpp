// Server entries of a session and ZQSetServerPort, which pins a server to
// a port and program. Entries live until the session ends. One lock for
// all sessions guards the entry lists and the clients: it is held only for
// a few pointer moves and never while a call waits for its reply.
#include "zqserver.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>
#include <mutex>
#include <string>

#include "zqstatusops.h"
#include "zqheap.h"
#include "zqsessn.h"
#include "zqstatus.h"

namespace {

std::mutex entriesLock;

void CopyName(char *to, const char *from) {
  strncpy(to, from ? from : "", ZQ_MAX_SERVER_SIZE);
  to[ZQ_MAX_SERVER_SIZE] = '\0';
}

}  // namespace

ServerEntry *FindExistingServerEntry(ApiSession &session, const char *server) {
  std::lock_guard<std::mutex> hold(entriesLock);
  ServerEntry *entry = session.serverEntries;
  while (entry && strcmp(entry->name, server) != 0) entry = entry->next;
  return entry;
}

ServerEntry *FindServerEntry(ApiSession &session, const char *server) {
  char name[ZQ_MAX_SERVER_SIZE + 1];
  CopyName(name, server);
  std::lock_guard<std::mutex> hold(entriesLock);
  if (session.lastServerEntry && strcmp(session.lastServerEntry->name, name) == 0)
    return session.lastServerEntry;
  ServerEntry *entry = session.serverEntries;
  while (entry && strcmp(entry->name, name) != 0) entry = entry->next;
  if (!entry) {
    entry = static_cast<ServerEntry *>(ZQCalloc(1, sizeof(ServerEntry)));
    if (!entry) return nullptr;
    strcpy(entry->name, name);
    entry->protocolVersion = kNewestProtocol;
    entry->next = session.serverEntries;
    session.serverEntries = entry;
  }
  session.lastServerEntry = entry;
  return entry;
}

namespace {

// The entry's client once no call uses it; the lock is held.
CLIENT *TakeIdleClient(ServerEntry *entry) {
  if (entry->clientInUse) {
    entry->closeRequested = 1;
    return nullptr;
  }
  CLIENT *client = entry->client;
  entry->client = nullptr;
  return client;
}

}  // namespace

void DropClient(ServerEntry *entry) {
  CLIENT *client;
  {
    std::lock_guard<std::mutex> hold(entriesLock);
    client = TakeIdleClient(entry);
  }
  if (client) clnt_destroy(client);
}

void InstallClient(ServerEntry *entry, CLIENT *client) {
  std::lock_guard<std::mutex> hold(entriesLock);
  entry->client = client;
  entry->closeRequested = 0;
}

CLIENT *AcquireClient(const ApiSession &session, ServerEntry *entry) {
  std::lock_guard<std::mutex> hold(entriesLock);
  if (session.cancelFlag || !entry->client) return nullptr;
  entry->clientInUse = 1;
  return entry->client;
}

bool ReleaseClient(ServerEntry *entry) {
  CLIENT *closed = nullptr;
  {
    std::lock_guard<std::mutex> hold(entriesLock);
    entry->clientInUse = 0;
    if (entry->closeRequested) {
      entry->closeRequested = 0;
      closed = TakeIdleClient(entry);
    }
  }
  if (!closed) return false;
  clnt_destroy(closed);
  return true;
}

void CloseConnections(ApiSession &session, ServerEntry *entry) {
  CLIENT *idle = nullptr;
  {
    std::lock_guard<std::mutex> hold(entriesLock);
    session.cancelFlag = 1;
    session.connectionsClosed = 1;
    if (entry->client && entry->clientInUse) {
      SOCKET socket = INVALID_SOCKET;
      if (clnt_control(entry->client, CLGET_FD, reinterpret_cast<char *>(&socket)) &&
          socket != INVALID_SOCKET)
        shutdown(socket, SD_BOTH);
    }
    idle = TakeIdleClient(entry);
  }
  if (idle) clnt_destroy(idle);
}

void FreeServerEntries(ApiSession &session) {
  while (ServerEntry *entry = session.serverEntries) {
    session.serverEntries = entry->next;
    DropClient(entry);
    ZQFree(entry);
  }
  session.lastServerEntry = nullptr;
}

CLIENT *CreateClientToFixedPort(const char *server, uint32_t program, uint32_t version, int port) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo *found = nullptr;
  if (getaddrinfo(server, nullptr, &hints, &found) != 0 || !found) {
    rpc_createerr.cf_stat = RPC_UNKNOWNHOST;
    return nullptr;
  }
  sockaddr_in address = *reinterpret_cast<sockaddr_in *>(found->ai_addr);
  freeaddrinfo(found);
  address.sin_port = htons(static_cast<u_short>(port));
  SOCKET socket = RPC_ANYSOCK;
  return clnttcp_create(&address, program, version, &socket, 0, 0);
}
