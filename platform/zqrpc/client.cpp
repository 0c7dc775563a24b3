// What every client handle does the same way whatever its transport: the
// get-error, free-results, control and destroy operations, and the
// reference count that makes a destroy from another thread safe. Destroy
// shuts the socket down and marks the handle dead; a call in progress sees
// that within a wait slice, fails, and releases the handle when it leaves.
#include "rpc_internal.h"

namespace zqrpc {

ClientBase::~ClientBase() {
  if (own_socket && sock != INVALID_SOCKET) closesocket(sock);
}

bool ClientBase::Enter() {
  refs++;
  if (!dead) return true;
  Fail(RPC_INTR);
  return false;
}

void ClientBase::Leave() {
  if (--refs == 0) delete this;
}

unsigned long long ClientBase::Deadline(const struct timeval &per_call) const {
  return NowMs() + TimevalMs(timeout_set ? timeout : per_call);
}

void ClientBase::Fail(enum clnt_stat stat, int sys_errno) {
  err = rpc_err{};
  err.re_status = dead && stat != RPC_TIMEDOUT ? RPC_INTR : stat;
  err.re_errno = sys_errno;
}

bool ClientBase::Control(u_int request, void *info) {
  switch (request) {
    case CLSET_TIMEOUT:
      timeout = *static_cast<struct timeval *>(info);
      timeout_set = true;
      return true;
    case CLGET_TIMEOUT:
      *static_cast<struct timeval *>(info) = timeout_set ? timeout : timeval{};
      return true;
    case CLGET_SERVER_ADDR:
      *static_cast<struct sockaddr_in *>(info) = addr;
      return true;
    case CLGET_FD:
      *static_cast<SOCKET *>(info) = sock;
      return true;
  }
  return false;
}

namespace {

ClientBase *Base(CLIENT *cl) { return static_cast<ClientBase *>(cl->cl_private); }

enum clnt_stat BaseCall(CLIENT *cl, rpcproc_t proc, xdrproc_t xargs, void *argsp, xdrproc_t xres,
                        void *resp, struct timeval per_call) {
  ClientBase *c = Base(cl);
  enum clnt_stat stat = c->err.re_status;
  if (c->Enter()) {
    try {
      stat = c->Call(proc, xargs, argsp, xres, resp, per_call);
    } catch (...) {  // out of memory for a message buffer
      c->Fail(RPC_CANTENCODEARGS);
      stat = c->err.re_status;
    }
  } else {
    stat = c->err.re_status;
  }
  c->Leave();
  return stat;
}

void BaseAbort(CLIENT *) {}

void BaseGetErr(CLIENT *cl, struct rpc_err *errp) { *errp = Base(cl)->err; }

bool_t BaseFreeRes(CLIENT *, xdrproc_t xres, void *resp) {
  xdr_free(xres, resp);
  return TRUE;
}

void BaseDestroy(CLIENT *cl) {
  ClientBase *b = Base(cl);
  b->dead = true;
  if (b->own_socket) shutdown(b->sock, SD_BOTH);
  b->Leave();
}

bool_t BaseControl(CLIENT *cl, u_int request, void *info) {
  return info && Base(cl)->Control(request, info) ? TRUE : FALSE;
}

const clnt_ops kOps = {BaseCall, BaseAbort, BaseGetErr, BaseFreeRes, BaseDestroy, BaseControl};

}  // namespace

CLIENT *FinishClient(ClientBase *c, SOCKET sock, bool own, const struct sockaddr_in &addr,
                     rpcprog_t prog, rpcvers_t vers, SOCKET *sockp) {
  if (!c) {
    if (own) closesocket(sock);
    SetCreateError(RPC_SYSTEMERROR, WSAENOBUFS);
    return nullptr;
  }
  c->client.cl_auth = nullptr;
  c->client.cl_ops = &kOps;
  c->client.cl_private = c;
  c->sock = sock;
  c->own_socket = own;
  c->addr = addr;
  c->prog = prog;
  c->vers = vers;
  if (sockp) *sockp = sock;
  return &c->client;
}

}  // namespace zqrpc
