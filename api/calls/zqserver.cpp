// Server entries of a session and ZQSetServerPort, which pins a server to
// a port and program. Entries live until the session ends.
#include "zqserver.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>
#include <string>

#include "zqcallbase.h"
#include "zqheap.h"
#include "zqsessn.h"
#include "zqstatus.h"

namespace {

void CopyName(char *to, const char *from) {
  strncpy(to, from ? from : "", ZQ_MAX_SERVER_SIZE);
  to[ZQ_MAX_SERVER_SIZE] = '\0';
}

}  // namespace

bool IsAllowedServerProgram(uint32_t program) {
  return program == 0 || program == 390600 || (program >= 390619 && program <= 390669) ||
         (program >= 390680 && program <= 390694);
}

ServerEntry *FindServerEntry(ApiSession *session, const char *server) {
  char name[ZQ_MAX_SERVER_SIZE + 1];
  CopyName(name, server);
  if (session->lastServerEntry && strcmp(session->lastServerEntry->name, name) == 0)
    return session->lastServerEntry;
  ServerEntry *entry = session->serverEntries;
  while (entry && strcmp(entry->name, name) != 0) entry = entry->next;
  if (!entry) {
    entry = static_cast<ServerEntry *>(ZQCalloc(1, sizeof(ServerEntry)));
    if (!entry) return nullptr;
    strcpy(entry->name, name);
    entry->protocolVersion = kNewestProtocol;
    entry->next = session->serverEntries;
    session->serverEntries = entry;
  }
  session->lastServerEntry = entry;
  return entry;
}

void DropClient(ServerEntry *entry) {
  CLIENT *client = entry->client;
  entry->client = nullptr;
  if (client) clnt_destroy(client);
}

void FreeServerEntries(ApiSession *session) {
  while (ServerEntry *entry = session->serverEntries) {
    session->serverEntries = entry->next;
    DropClient(entry);
    ZQFree(entry);
  }
  session->lastServerEntry = nullptr;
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

extern "C" int ZQSetServerPort(ZQControlStruct *control, const char *server, int port, int program,
                               ZQStatusList *status) {
  if (!status) return ZQRETURN_BAD_STATUS;
  ResetStatusList(status);
  ApiSession *session = GetSessionFromControl(control, status);
  if (!session) return ZQRETURN_FATAL;
  if (program < 0 || !IsAllowedServerProgram(static_cast<uint32_t>(program))) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_PROGRAM, std::to_string(program).c_str());
    return ZQRETURN_ERROR;
  }
  if (port < 0 || port > 65535) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_BAD_PORT, std::to_string(port).c_str());
    return ZQRETURN_ERROR;
  }
  ServerEntry *entry = FindServerEntry(session, server);
  if (!entry) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return ZQRETURN_ERROR;
  }
  if (entry->fixedPort == port && entry->program == static_cast<uint32_t>(program))
    return ZQRETURN_OK;
  DropClient(entry);
  entry->fixedPort = port;
  entry->program = static_cast<uint32_t>(program);
  return ZQRETURN_OK;
}
