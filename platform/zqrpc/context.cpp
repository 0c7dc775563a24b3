// Run-time contexts: each holds a creation error and an error-text buffer,
// and the calling thread's current one is where the creation calls and the
// error texts put theirs. A thread that has none made current uses a context
// of its own, made at its first need.
#include "rpc_internal.h"

#include <stdlib.h>
#include <string.h>

struct zqrpc_context {
  rpc_release_t release;
  rpc_createerr_t create_error;
  size_t text_size;
  char text[1];  // text_size bytes
};

namespace {

const u_int kMinTextSize = 256;

thread_local RPC_CONTEXT *t_current = nullptr;

struct ThreadContext {
  RPC_CONTEXT *ctx = nullptr;
  ~ThreadContext() { rpc_context_destroy(ctx); }
};
thread_local ThreadContext t_own;

}  // namespace

namespace zqrpc {

RPC_CONTEXT *Context() {
  if (t_current) return t_current;
  if (!t_own.ctx) t_own.ctx = rpc_context_create(0, nullptr, nullptr);
  return t_own.ctx;
}

char *ContextText(RPC_CONTEXT *ctx, size_t *size) {
  *size = ctx->text_size;
  return ctx->text;
}

rpc_createerr_t *ContextCreateError(RPC_CONTEXT *ctx) { return &ctx->create_error; }

void SetCreateError(enum clnt_stat stat, int sys_errno) {
  rpc_createerr_t *ce = &rpc_createerr;
  memset(ce, 0, sizeof *ce);
  ce->cf_stat = stat;
  ce->cf_error.re_status = stat == RPC_SYSTEMERROR ? RPC_SYSTEMERROR : RPC_SUCCESS;
  ce->cf_error.re_errno = sys_errno;
}

}  // namespace zqrpc

extern "C" {

RPC_CONTEXT *rpc_context_create(u_int bufsize, rpc_alloc_t alloc, rpc_release_t release) {
  if (!alloc) alloc = malloc;
  if (!release) release = free;
  size_t text_size = bufsize < kMinTextSize ? kMinTextSize : bufsize;
  auto *ctx = static_cast<RPC_CONTEXT *>(alloc(sizeof(RPC_CONTEXT) + text_size));
  if (!ctx) return nullptr;
  memset(ctx, 0, sizeof(RPC_CONTEXT) + text_size);
  ctx->release = release;
  ctx->text_size = text_size;
  return ctx;
}

void rpc_context_set_current(RPC_CONTEXT *ctx) { t_current = ctx; }

RPC_CONTEXT *rpc_context_current(void) { return t_current; }

void rpc_context_destroy(RPC_CONTEXT *ctx) {
  if (!ctx) return;
  if (t_current == ctx) t_current = nullptr;
  ctx->release(ctx);
}

rpc_createerr_t *__rpc_createerr(void) {
  RPC_CONTEXT *ctx = zqrpc::Context();
  // Only a thread that cannot get a context of its own lands here.
  static rpc_createerr_t fallback;
  return ctx ? &ctx->create_error : &fallback;
}

}  // extern "C"
