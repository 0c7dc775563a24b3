/* Basic types of the ONC RPC run time, in their classic names, so that code
 * written against the classic API builds unchanged here and on other ONC RPC
 * implementations. */
#ifndef ZQRPC_RPC_TYPES_H
#define ZQRPC_RPC_TYPES_H

#include <winsock2.h>
#include <stddef.h>
#include <stdint.h>

typedef int bool_t;
typedef int enum_t;
typedef uint32_t rpcprog_t;
typedef uint32_t rpcvers_t;
typedef uint32_t rpcproc_t;
typedef uint32_t rpcport_t;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#endif
