// The UDP client: each call is one datagram, sent again every retry
// interval until a reply with its transaction id arrives or the call's
// time-out passes. Replies to other calls are dropped.
#include "rpc_internal.h"

namespace {

using zqrpc::ClientBase;

const size_t kMaxDatagram = 65507;

struct UdpClient : ClientBase {
  struct timeval retry{};
  std::vector<char> out, in;

  enum clnt_stat Call(rpcproc_t proc, xdrproc_t xargs, void *argsp, xdrproc_t xres, void *resp,
                      struct timeval per_call) override;
  bool Control(u_int request, void *info) override;
};

bool UdpClient::Control(u_int request, void *info) {
  switch (request) {
    case CLSET_RETRY_TIMEOUT: retry = *static_cast<struct timeval *>(info); return true;
    case CLGET_RETRY_TIMEOUT: *static_cast<struct timeval *>(info) = retry; return true;
  }
  return ClientBase::Control(request, info);
}

enum clnt_stat UdpClient::Call(rpcproc_t proc, xdrproc_t xargs, void *argsp, xdrproc_t xres,
                               void *resp, struct timeval per_call) {
  unsigned long long deadline = Deadline(per_call);
  uint32_t xid = zqrpc::NewXid();
  out.clear();
  XDR x;
  zqrpc::CreateGrowingStream(&x, &out);
  if (!zqrpc::EncodeCallHeader(&x, xid, prog, vers, proc) || !(*xargs)(&x, argsp, LASTUNSIGNED) ||
      out.size() > kMaxDatagram) {
    Fail(RPC_CANTENCODEARGS);
    return err.re_status;
  }
  in.resize(kMaxDatagram);
  unsigned long retry_ms = zqrpc::TimevalMs(retry);
  for (;;) {
    if (send(sock, out.data(), static_cast<int>(out.size()), 0) < 0) {
      Fail(RPC_CANTSEND, WSAGetLastError());
      return err.re_status;
    }
    unsigned long long resend = zqrpc::NowMs() + (retry_ms ? retry_ms : 1000);
    if (resend > deadline) resend = deadline;
    for (;;) {
      int ready = zqrpc::WaitSocket(sock, false, resend, &dead);
      if (ready < 0) {
        Fail(RPC_CANTRECV, WSAGetLastError());
        return err.re_status;
      }
      if (ready == 0) break;
      int n = recv(sock, in.data(), static_cast<int>(in.size()), 0);
      if (n < 0) {
        int e = WSAGetLastError();
        if (e == WSAEWOULDBLOCK) continue;
        Fail(RPC_CANTRECV, e);
        return err.re_status;
      }
      bool ours = false;
      struct rpc_err e{};
      enum clnt_stat stat = zqrpc::DecodeReply(in.data(), static_cast<u_int>(n), xid, xres, resp, &e, &ours);
      if (!ours) continue;
      err = e;
      return stat;
    }
    if (zqrpc::NowMs() >= deadline) {
      Fail(RPC_TIMEDOUT);
      return err.re_status;
    }
  }
}

}  // namespace

extern "C" CLIENT *clntudp_create(struct sockaddr_in *raddr, rpcprog_t prog, rpcvers_t vers,
                                  struct timeval wait, SOCKET *sockp) {
  if (!zqrpc::StartWinsock()) {
    zqrpc::SetCreateError(RPC_SYSTEMERROR, WSANOTINITIALISED);
    return nullptr;
  }
  struct sockaddr_in addr = *raddr;
  if (!zqrpc::FillPort(&addr, prog, vers, IPPROTO_UDP)) return nullptr;
  SOCKET sock = sockp ? *sockp : RPC_ANYSOCK;
  bool own = sock == RPC_ANYSOCK;
  if (own) sock = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
  // Connected, so that only the server's datagrams arrive and a closed port
  // shows as a receive error instead of a time-out.
  if (sock == INVALID_SOCKET || connect(sock, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
    zqrpc::SetCreateError(RPC_SYSTEMERROR, WSAGetLastError());
    if (own && sock != INVALID_SOCKET) closesocket(sock);
    return nullptr;
  }
  u_long nonblocking = 1;
  ioctlsocket(sock, FIONBIO, &nonblocking);
  auto *c = new (std::nothrow) UdpClient;
  if (c) c->retry = wait;
  return zqrpc::FinishClient(c, sock, own, addr, prog, vers, sockp);
}
