// Internals shared by the parts of the run time: stream helpers, the
// per-thread context, bounded socket waits, and the call and reply headers.
#pragma once

#include <rpc/rpc.h>
#include <zqrpc.h>

#include <atomic>
#include <string>
#include <vector>

namespace zqrpc {

// Bytes a decoding stream has left; unknown streams report no limit.
u_int BytesLeft(XDR *xdrs);
// Bytes of the whole message a decoding stream reads; unknown streams
// report no limit.
u_int BytesInMessage(XDR *xdrs);

// An encoding stream into a buffer that grows as needed.
void CreateGrowingStream(XDR *xdrs, std::vector<char> *buffer);

// The calling thread's current context, or its own one when none is set.
RPC_CONTEXT *Context();
char *ContextText(RPC_CONTEXT *ctx, size_t *size);
rpc_createerr_t *ContextCreateError(RPC_CONTEXT *ctx);
void SetCreateError(enum clnt_stat stat, int sys_errno = 0);

// Milliseconds of a timeval, at least 1 for a positive one.
unsigned long TimevalMs(const struct timeval &tv);
unsigned long long NowMs();

// Starts Winsock once for the process.
bool StartWinsock();
// A TCP connection to addr within timeout_ms; INVALID_SOCKET with the
// Winsock error in *err otherwise. The socket is left non-blocking.
SOCKET ConnectTcp(const struct sockaddr_in &addr, unsigned long timeout_ms, int *err);
// Waits until sock is readable (or writable) or deadline_ms passes, in
// short slices so that *cancelled is seen within a fraction of a second.
// Returns 1 ready, 0 time out, -1 error or cancel.
int WaitSocket(SOCKET sock, bool write, unsigned long long deadline_ms, const volatile bool *cancelled);
// Resolves host (a name or a dotted address) into addr's IPv4 address.
bool ResolveHost(const char *host, struct sockaddr_in *addr);

// The fixed part of a call message with AUTH_NONE credentials, and the
// classification of a reply's header. DecodeReplyHeader leaves the stream
// at the results when it returns RPC_SUCCESS.
bool EncodeCallHeader(XDR *xdrs, uint32_t xid, rpcprog_t prog, rpcvers_t vers, rpcproc_t proc);
enum clnt_stat DecodeReplyHeader(XDR *xdrs, uint32_t *xid, struct rpc_err *err);

uint32_t NewXid();
// Reads the reply in data: RPC_SUCCESS with the results decoded by xres
// into resp, or the failure in err. *ours is false for a reply to another
// call (a late one), which the caller skips.
enum clnt_stat DecodeReply(char *data, u_int len, uint32_t xid, xdrproc_t xres, void *resp,
                           struct rpc_err *err, bool *ours);

// What the TCP and UDP clients share: the handle, its socket, its error, the
// set time-out, and the reference count that lets a destroy from another
// thread cancel a call in progress and leave the release to that call.
struct ClientBase {
  CLIENT client;
  std::atomic<int> refs{1};
  volatile bool dead = false;
  SOCKET sock = INVALID_SOCKET;
  bool own_socket = true;
  struct sockaddr_in addr{};
  rpcprog_t prog = 0;
  rpcvers_t vers = 0;
  struct rpc_err err{};
  bool timeout_set = false;
  struct timeval timeout{};

  virtual ~ClientBase();
  virtual enum clnt_stat Call(rpcproc_t proc, xdrproc_t xargs, void *argsp, xdrproc_t xres,
                              void *resp, struct timeval per_call) = 0;
  // Starts a call: false (with err set) when the handle was destroyed.
  bool Enter();
  void Leave();
  // The deadline of a call that passed timeout.
  unsigned long long Deadline(const struct timeval &timeout) const;
  void Fail(enum clnt_stat stat, int sys_errno = 0);
  virtual bool Control(u_int request, void *info);
};

// Gives addr (made AF_INET) the port of prog and vers from the port mapper
// when it has none; false with the creation error set when that fails.
bool FillPort(struct sockaddr_in *addr, rpcprog_t prog, rpcvers_t vers, u_int protocol);

// Completes a new client c (null: out of memory) on sock for prog and vers
// at addr; on failure closes a socket of its own and sets the creation error.
CLIENT *FinishClient(ClientBase *c, SOCKET sock, bool own, const struct sockaddr_in &addr,
                     rpcprog_t prog, rpcvers_t vers, SOCKET *sockp);

}  // namespace zqrpc
