/* The whole ONC RPC client run time. */
#ifndef ZQRPC_RPC_RPC_H
#define ZQRPC_RPC_RPC_H

#include <rpc/types.h>
#include <rpc/xdr.h>
#include <rpc/clnt.h>
#include <rpc/pmap_clnt.h>

#endif
