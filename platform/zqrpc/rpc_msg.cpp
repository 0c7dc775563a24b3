// The call message header that every call starts with (AUTH_NONE
// credentials and verifier), and the reading of a reply's header into the
// client status with its detail: versions for a mismatch, the reason for an
// authentication error.
#include "rpc_internal.h"

#include <atomic>

namespace {

const u_int kRpcVersion = 2;
const u_int kCall = 0, kReply = 1;
const u_int kMsgAccepted = 0, kMsgDenied = 1;
const u_int kRpcMismatch = 0, kAuthError = 1;
const u_int kMaxAuthBytes = 400;

bool_t PutU(XDR *xdrs, u_int v) { return xdr_u_int(xdrs, &v); }

}  // namespace

namespace zqrpc {

uint32_t NewXid() {
  static std::atomic<uint32_t> next{static_cast<uint32_t>(NowMs() * 2654435761u) ^ GetCurrentProcessId()};
  return next++;
}

bool EncodeCallHeader(XDR *xdrs, uint32_t xid, rpcprog_t prog, rpcvers_t vers, rpcproc_t proc) {
  return PutU(xdrs, xid) && PutU(xdrs, kCall) && PutU(xdrs, kRpcVersion) && PutU(xdrs, prog) &&
         PutU(xdrs, vers) && PutU(xdrs, proc) &&
         PutU(xdrs, 0) && PutU(xdrs, 0) &&  // credentials: AUTH_NONE, no body
         PutU(xdrs, 0) && PutU(xdrs, 0);    // verifier: AUTH_NONE, no body
}

enum clnt_stat DecodeReplyHeader(XDR *xdrs, uint32_t *xid, struct rpc_err *err) {
  u_int direction, stat, detail;
  err->re_status = RPC_CANTDECODERES;
  if (!xdr_u_int(xdrs, reinterpret_cast<u_int *>(xid)) || !xdr_u_int(xdrs, &direction) ||
      direction != kReply || !xdr_u_int(xdrs, &stat))
    return RPC_CANTDECODERES;
  if (stat == kMsgAccepted) {
    u_int flavor, length;
    if (!xdr_u_int(xdrs, &flavor) || !xdr_u_int(xdrs, &length) || length > kMaxAuthBytes)
      return RPC_CANTDECODERES;
    char body[kMaxAuthBytes];
    if (!xdr_opaque(xdrs, body, length) || !xdr_u_int(xdrs, &detail)) return RPC_CANTDECODERES;
    switch (detail) {
      case 0: err->re_status = RPC_SUCCESS; break;
      case 1: err->re_status = RPC_PROGUNAVAIL; break;
      case 2:
        err->re_status = RPC_PROGVERSMISMATCH;
        if (!xdr_u_int(xdrs, &err->re_vers.low) || !xdr_u_int(xdrs, &err->re_vers.high))
          err->re_status = RPC_CANTDECODERES;
        break;
      case 3: err->re_status = RPC_PROCUNAVAIL; break;
      case 4: err->re_status = RPC_CANTDECODEARGS; break;
      default: err->re_status = RPC_SYSTEMERROR; break;
    }
    return err->re_status;
  }
  if (stat != kMsgDenied || !xdr_u_int(xdrs, &detail)) return RPC_CANTDECODERES;
  if (detail == kRpcMismatch) {
    err->re_status = RPC_VERSMISMATCH;
    if (!xdr_u_int(xdrs, &err->re_vers.low) || !xdr_u_int(xdrs, &err->re_vers.high))
      err->re_status = RPC_CANTDECODERES;
  } else if (detail == kAuthError) {
    u_int why;
    err->re_status = xdr_u_int(xdrs, &why) ? RPC_AUTHERROR : RPC_CANTDECODERES;
    err->re_why = static_cast<enum auth_stat>(why);
  } else {
    err->re_status = RPC_FAILED;
  }
  return err->re_status;
}

}  // namespace zqrpc

namespace zqrpc {

enum clnt_stat DecodeReply(char *data, u_int len, uint32_t xid, xdrproc_t xres, void *resp,
                           struct rpc_err *err, bool *ours) {
  XDR x;
  xdrmem_create(&x, data, len, XDR_DECODE);
  uint32_t got = 0;
  struct rpc_err e{};
  enum clnt_stat stat = DecodeReplyHeader(&x, &got, &e);
  *ours = got == xid;
  if (!*ours) return stat;
  if (stat == RPC_SUCCESS && !(*xres)(&x, resp, LASTUNSIGNED)) e.re_status = stat = RPC_CANTDECODERES;
  *err = e;
  return stat;
}

}  // namespace zqrpc
