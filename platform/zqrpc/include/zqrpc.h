/* What zqrpc63 offers beyond the classic ONC RPC interface: run-time
 * contexts, the decoding allocator and its version text.
 *
 * A context holds the creation error and the error-text buffer of whoever
 * made it current: each API session owns one and makes it current on the
 * thread that serves its call, so that sessions on different threads do not
 * see each other's errors. A thread without a current context uses one of
 * its own. */
#ifndef ZQRPC_ZQRPC_H
#define ZQRPC_ZQRPC_H

#include <rpc/rpc.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zqrpc_context RPC_CONTEXT;
typedef void *(*rpc_alloc_t)(size_t);
typedef void (*rpc_release_t)(void *);

/* A context whose error-text buffer holds at least bufsize bytes (never fewer
 * than 256), its memory taken with alloc and given back with release (null
 * for the run time's own malloc and free). Null when memory runs out. */
RPC_CONTEXT *rpc_context_create(u_int bufsize, rpc_alloc_t alloc, rpc_release_t release);
/* Makes ctx the calling thread's current context; null clears it. */
void rpc_context_set_current(RPC_CONTEXT *ctx);
RPC_CONTEXT *rpc_context_current(void);
/* Destroys ctx and clears it as the calling thread's current context; no
 * other thread may still have it current. */
void rpc_context_destroy(RPC_CONTEXT *ctx);

/* What decoding allocates (zero-filled) comes from alloc and what XDR_FREE
 * releases goes back to release, for the whole process; null for the C run
 * time's malloc and free. A library that hands decoded records to callers
 * sets its own heap once, before any stream is used. */
void xdr_set_allocator(rpc_alloc_t alloc, rpc_release_t release);

/* Writes the run time's version text into buffer, at most
 * ZQRPC_VERSION_TEXT_SIZE bytes with the terminator. */
#define ZQRPC_VERSION_TEXT_SIZE 512
void rpc_version_text(char *buffer);

#ifdef __cplusplus
}
#endif

#endif
