/* Port mapper (program 100000, version 2) look-ups. The port mapper is
 * asked on port 111 unless the environment variable ZQRPC_PMAP_PORT names
 * another port. */
#ifndef ZQRPC_RPC_PMAP_CLNT_H
#define ZQRPC_RPC_PMAP_CLNT_H

#include <rpc/clnt.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PMAPPROG ((rpcprog_t)100000)
#define PMAPVERS ((rpcvers_t)2)
#define PMAPPROC_GETPORT ((rpcproc_t)3)
#define PMAPPORT 111

/* The port of prog and vers for protocol (IPPROTO_TCP or IPPROTO_UDP) at
 * the host of address; 0 on failure, with the cause in rpc_createerr. */
u_short pmap_getport(struct sockaddr_in *address, rpcprog_t prog, rpcvers_t vers, u_int protocol);

#ifdef __cplusplus
}
#endif

#endif
