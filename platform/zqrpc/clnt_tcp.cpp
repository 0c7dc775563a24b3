// The TCP client: one call at a time on one connection, each message framed
// with record marking. A call goes out as one fragment; a reply may come in
// any number of fragments, read as they arrive up to kMaxReplyBytes, so a
// forged fragment length allocates nothing it did not receive. A reply to an
// earlier call that timed out is skipped by its transaction id.
#include "rpc_internal.h"

#include <string.h>

namespace {

using zqrpc::ClientBase;

// Large enough for a transfer part of the largest response size the API
// allows (10,000,000 bytes) even as byte lists of four bytes per byte.
const size_t kMaxReplyBytes = size_t(64) << 20;
const unsigned long kConnectMs = 10000;
const uint32_t kLastFragment = 0x80000000u;

struct TcpClient : ClientBase {
  std::vector<char> out, in;
  // A receive cut off inside a record leaves the stream out of step.
  bool broken = false;

  enum clnt_stat Call(rpcproc_t proc, xdrproc_t xargs, void *argsp, xdrproc_t xres, void *resp,
                      struct timeval per_call) override;
  bool SendAll(const char *data, size_t len, unsigned long long deadline);
  bool RecvExact(char *data, size_t len, unsigned long long deadline);
  bool ReadRecord(unsigned long long deadline);
};

bool TcpClient::SendAll(const char *data, size_t len, unsigned long long deadline) {
  while (len > 0) {
    int n = send(sock, data, static_cast<int>(len > 0x100000 ? 0x100000 : len), 0);
    if (n > 0) {
      data += n;
      len -= n;
      continue;
    }
    int e = WSAGetLastError();
    if (n < 0 && e != WSAEWOULDBLOCK) {
      Fail(RPC_CANTSEND, e);
      return false;
    }
    int ready = zqrpc::WaitSocket(sock, true, deadline, &dead);
    if (ready <= 0) {
      Fail(ready == 0 ? RPC_TIMEDOUT : RPC_CANTSEND, WSAGetLastError());
      return false;
    }
  }
  return true;
}

bool TcpClient::RecvExact(char *data, size_t len, unsigned long long deadline) {
  while (len > 0) {
    int n = recv(sock, data, static_cast<int>(len > 0x100000 ? 0x100000 : len), 0);
    if (n > 0) {
      data += n;
      len -= n;
      continue;
    }
    int e = n == 0 ? WSAECONNRESET : WSAGetLastError();
    if (n < 0 && e == WSAEWOULDBLOCK) {
      int ready = zqrpc::WaitSocket(sock, false, deadline, &dead);
      if (ready > 0) continue;
      Fail(ready == 0 ? RPC_TIMEDOUT : RPC_CANTRECV, ready == 0 ? 0 : WSAGetLastError());
      return false;
    }
    Fail(RPC_CANTRECV, e);
    return false;
  }
  return true;
}

bool TcpClient::ReadRecord(unsigned long long deadline) {
  in.clear();
  for (bool first = true;; first = false) {
    uint32_t mark;
    if (!RecvExact(reinterpret_cast<char *>(&mark), 4, deadline)) {
      broken = !first;
      return false;
    }
    broken = true;
    mark = ntohl(mark);
    size_t len = mark & ~kLastFragment;
    if (len > kMaxReplyBytes - in.size()) {
      Fail(RPC_CANTDECODERES);
      return false;
    }
    while (len > 0) {
      size_t chunk = len < 0x10000 ? len : 0x10000;
      size_t at = in.size();
      in.resize(at + chunk);
      if (!RecvExact(in.data() + at, chunk, deadline)) return false;
      len -= chunk;
    }
    if (mark & kLastFragment) {
      broken = false;
      return true;
    }
  }
}

enum clnt_stat TcpClient::Call(rpcproc_t proc, xdrproc_t xargs, void *argsp, xdrproc_t xres,
                               void *resp, struct timeval per_call) {
  unsigned long long deadline = Deadline(per_call);
  if (broken) {
    Fail(RPC_CANTSEND, WSAECONNABORTED);
    return err.re_status;
  }
  uint32_t xid = zqrpc::NewXid();
  out.assign(4, 0);
  XDR x;
  zqrpc::CreateGrowingStream(&x, &out);
  if (!zqrpc::EncodeCallHeader(&x, xid, prog, vers, proc) || !(*xargs)(&x, argsp, LASTUNSIGNED) ||
      out.size() - 4 >= kLastFragment) {
    Fail(RPC_CANTENCODEARGS);
    return err.re_status;
  }
  uint32_t mark = htonl(kLastFragment | static_cast<uint32_t>(out.size() - 4));
  memcpy(out.data(), &mark, 4);
  if (!SendAll(out.data(), out.size(), deadline)) return err.re_status;
  if (zqrpc::TimevalMs(timeout_set ? timeout : per_call) == 0) {
    // A zero time-out sends without waiting for a reply.
    Fail(RPC_TIMEDOUT);
    return err.re_status;
  }
  for (;;) {
    if (!ReadRecord(deadline)) return err.re_status;
    bool ours = false;
    struct rpc_err e{};
    enum clnt_stat stat = zqrpc::DecodeReply(in.data(), static_cast<u_int>(in.size()), xid, xres, resp, &e, &ours);
    if (!ours) continue;
    err = e;
    return stat;
  }
}

}  // namespace

extern "C" CLIENT *clnttcp_create(struct sockaddr_in *raddr, rpcprog_t prog, rpcvers_t vers,
                                  SOCKET *sockp, u_int, u_int) {
  struct sockaddr_in addr = *raddr;
  if (!zqrpc::FillPort(&addr, prog, vers, IPPROTO_TCP)) return nullptr;
  SOCKET sock = sockp ? *sockp : RPC_ANYSOCK;
  bool own = sock == RPC_ANYSOCK;
  if (own) {
    int e = 0;
    sock = zqrpc::ConnectTcp(addr, kConnectMs, &e);
    if (sock == INVALID_SOCKET) {
      zqrpc::SetCreateError(RPC_SYSTEMERROR, e);
      return nullptr;
    }
  } else {
    u_long nonblocking = 1;
    ioctlsocket(sock, FIONBIO, &nonblocking);
  }
  return zqrpc::FinishClient(new (std::nothrow) TcpClient, sock, own, addr, prog, vers, sockp);
}
