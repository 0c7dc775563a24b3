// Client creation by host name through the port mapper, and the port
// mapper's GETPORT look-up itself (version 2, over TCP). Both are bounded in
// time: the look-up gives up after kLookupMs, connecting after its own bound.
#include "rpc_internal.h"

#include <stdlib.h>
#include <string.h>

namespace {

const unsigned long kLookupMs = 10000;
const unsigned long kUdpRetryMs = 5000;

struct PortMapping {
  u_int prog, vers, prot, port;
};

bool_t XdrPortMapping(XDR *xdrs, PortMapping *m) {
  return xdr_u_int(xdrs, &m->prog) && xdr_u_int(xdrs, &m->vers) && xdr_u_int(xdrs, &m->prot) &&
         xdr_u_int(xdrs, &m->port);
}

// The port mapper's port: 111, or another that ZQRPC_PMAP_PORT names.
u_short PortMapperPort() {
  char text[16];
  DWORD n = GetEnvironmentVariableA("ZQRPC_PMAP_PORT", text, sizeof text);
  if (n > 0 && n < sizeof text) {
    long port = strtol(text, nullptr, 10);
    if (port > 0 && port < 65536) return static_cast<u_short>(port);
  }
  return PMAPPORT;
}

}  // namespace

namespace zqrpc {

bool FillPort(struct sockaddr_in *addr, rpcprog_t prog, rpcvers_t vers, u_int protocol) {
  addr->sin_family = AF_INET;
  if (addr->sin_port != 0) return true;
  u_short port = pmap_getport(addr, prog, vers, protocol);
  addr->sin_port = htons(port);
  return port != 0;
}

}  // namespace zqrpc

extern "C" {

u_short pmap_getport(struct sockaddr_in *address, rpcprog_t prog, rpcvers_t vers, u_int protocol) {
  struct sockaddr_in pmap = *address;
  pmap.sin_family = AF_INET;
  pmap.sin_port = htons(PortMapperPort());
  int e = 0;
  SOCKET sock = zqrpc::ConnectTcp(pmap, kLookupMs, &e);
  if (sock == INVALID_SOCKET) {
    rpc_createerr_t &ce = rpc_createerr;
    ce = {};
    ce.cf_stat = RPC_PMAPFAILURE;
    ce.cf_error.re_status = RPC_CANTSEND;
    ce.cf_error.re_errno = e;
    return 0;
  }
  // The handle owns nothing it did not make: the socket is closed here.
  CLIENT *client = clnttcp_create(&pmap, PMAPPROG, PMAPVERS, &sock, 0, 0);
  if (!client) {
    closesocket(sock);
    return 0;
  }
  PortMapping query{prog, vers, protocol, 0};
  u_int port = 0;
  struct timeval tv{static_cast<long>(kLookupMs / 1000), 0};
  enum clnt_stat stat = clnt_call(client, PMAPPROC_GETPORT, reinterpret_cast<xdrproc_t>(XdrPortMapping),
                                  &query, reinterpret_cast<xdrproc_t>(xdr_u_int), &port, tv);
  rpc_createerr_t &ce = rpc_createerr;
  ce = {};
  if (stat != RPC_SUCCESS) {
    ce.cf_stat = RPC_PMAPFAILURE;
    clnt_geterr(client, &ce.cf_error);
    port = 0;
  } else if (port == 0 || port > 65535) {
    ce.cf_stat = RPC_PROGNOTREGISTERED;
    port = 0;
  }
  clnt_destroy(client);
  closesocket(sock);
  return static_cast<u_short>(port);
}

CLIENT *clnt_create(const char *host, rpcprog_t prog, rpcvers_t vers, const char *proto) {
  bool tcp = proto && strcmp(proto, "tcp") == 0;
  if (!tcp && !(proto && strcmp(proto, "udp") == 0)) {
    zqrpc::SetCreateError(RPC_UNKNOWNPROTO);
    return nullptr;
  }
  struct sockaddr_in addr{};
  addr.sin_family = AF_INET;
  if (!zqrpc::ResolveHost(host, &addr)) {
    zqrpc::SetCreateError(RPC_UNKNOWNHOST);
    return nullptr;
  }
  if (tcp) return clnttcp_create(&addr, prog, vers, nullptr, 0, 0);
  struct timeval wait{static_cast<long>(kUdpRetryMs / 1000), 0};
  return clntudp_create(&addr, prog, vers, wait, nullptr);
}

}  // extern "C"
