/* ONC RPC (RFC 5531) client handles with their classic names: creation
 * through the port mapper or to a given address, and the call, get-error,
 * destroy and control operations. A time-out set with CLSET_TIMEOUT governs
 * every later call on the handle, whatever time-out the call passes.
 * Destroying a handle that another thread is calling on shuts its socket
 * down: that call returns with a failure and the handle is released when it
 * has. */
#ifndef ZQRPC_RPC_CLNT_H
#define ZQRPC_RPC_CLNT_H

#include <rpc/types.h>
#include <rpc/xdr.h>

#ifdef __cplusplus
extern "C" {
#endif

enum clnt_stat {
  RPC_SUCCESS = 0,
  RPC_CANTENCODEARGS = 1,
  RPC_CANTDECODERES = 2,
  RPC_CANTSEND = 3,
  RPC_CANTRECV = 4,
  RPC_TIMEDOUT = 5,
  RPC_VERSMISMATCH = 6,
  RPC_AUTHERROR = 7,
  RPC_PROGUNAVAIL = 8,
  RPC_PROGVERSMISMATCH = 9,
  RPC_PROCUNAVAIL = 10,
  RPC_CANTDECODEARGS = 11,
  RPC_SYSTEMERROR = 12,
  RPC_UNKNOWNHOST = 13,
  RPC_PMAPFAILURE = 14,
  RPC_PROGNOTREGISTERED = 15,
  RPC_FAILED = 16,
  RPC_UNKNOWNPROTO = 17,
  RPC_INTR = 18
};

enum auth_stat {
  AUTH_OK = 0,
  AUTH_BADCRED = 1,
  AUTH_REJECTEDCRED = 2,
  AUTH_BADVERF = 3,
  AUTH_REJECTEDVERF = 4,
  AUTH_TOOWEAK = 5,
  AUTH_INVALIDRESP = 6,
  AUTH_FAILED = 7
};

struct rpc_err {
  enum clnt_stat re_status;
  union {
    int RE_errno;             /* the Winsock error of a send or receive failure */
    enum auth_stat RE_why;    /* why the server refused the credentials */
    struct {
      rpcvers_t low;          /* the versions the server has */
      rpcvers_t high;
    } RE_vers;
    struct {
      int32_t s1;
      int32_t s2;
    } RE_lb;
  } ru;
#define re_errno ru.RE_errno
#define re_why ru.RE_why
#define re_vers ru.RE_vers
#define re_lb ru.RE_lb
};

typedef struct __auth AUTH;
typedef struct __rpc_client CLIENT;

struct clnt_ops {
  enum clnt_stat (*cl_call)(CLIENT *, rpcproc_t, xdrproc_t, void *, xdrproc_t, void *,
                            struct timeval);
  void (*cl_abort)(CLIENT *);
  void (*cl_geterr)(CLIENT *, struct rpc_err *);
  bool_t (*cl_freeres)(CLIENT *, xdrproc_t, void *);
  void (*cl_destroy)(CLIENT *);
  bool_t (*cl_control)(CLIENT *, u_int, void *);
};

struct __rpc_client {
  AUTH *cl_auth; /* always none: calls carry AUTH_NONE credentials */
  const struct clnt_ops *cl_ops;
  void *cl_private;
};

#define CLNT_CALL(rh, proc, xargs, argsp, xres, resp, secs) \
  ((*(rh)->cl_ops->cl_call)(rh, proc, xargs, (void *)(argsp), xres, (void *)(resp), secs))
#define clnt_call CLNT_CALL
#define CLNT_ABORT(rh) ((*(rh)->cl_ops->cl_abort)(rh))
#define clnt_abort CLNT_ABORT
#define CLNT_GETERR(rh, errp) ((*(rh)->cl_ops->cl_geterr)(rh, errp))
#define clnt_geterr CLNT_GETERR
#define CLNT_FREERES(rh, xres, resp) ((*(rh)->cl_ops->cl_freeres)(rh, xres, resp))
#define clnt_freeres CLNT_FREERES
#define CLNT_CONTROL(rh, rq, in) ((*(rh)->cl_ops->cl_control)(rh, rq, (void *)(in)))
#define clnt_control CLNT_CONTROL
#define CLNT_DESTROY(rh) ((*(rh)->cl_ops->cl_destroy)(rh))
#define clnt_destroy CLNT_DESTROY

/* Control requests. */
#define CLSET_TIMEOUT 1       /* struct timeval: the time-out of every later call */
#define CLGET_TIMEOUT 2       /* struct timeval: the time-out set, zero when none */
#define CLGET_SERVER_ADDR 3   /* struct sockaddr_in */
#define CLGET_FD 6            /* SOCKET */
#define CLSET_RETRY_TIMEOUT 4 /* struct timeval: UDP retransmission interval */
#define CLGET_RETRY_TIMEOUT 5

/* Creates a client for prog and vers on host, asking the host's port mapper
 * (version 2) for the port of the transport "tcp" or "udp". Null on failure,
 * with the cause in rpc_createerr. */
CLIENT *clnt_create(const char *host, rpcprog_t prog, rpcvers_t vers, const char *proto);
/* A client on the TCP address raddr; a zero port is asked of the port mapper.
 * *sockp gives a connected socket to use, or RPC_ANYSOCK. */
CLIENT *clnttcp_create(struct sockaddr_in *raddr, rpcprog_t prog, rpcvers_t vers, SOCKET *sockp,
                       u_int sendsz, u_int recvsz);
/* A client on the UDP address raddr, retransmitting every wait. */
CLIENT *clntudp_create(struct sockaddr_in *raddr, rpcprog_t prog, rpcvers_t vers,
                       struct timeval wait, SOCKET *sockp);
#define RPC_ANYSOCK INVALID_SOCKET

struct rpc_createerr {
  enum clnt_stat cf_stat;
  struct rpc_err cf_error; /* the port mapper's failure, or the system error */
};
/* The name of the record once rpc_createerr names the calling thread's one. */
typedef struct rpc_createerr rpc_createerr_t;
/* The failure of the calling thread's last creation, kept in its current run-time context. */
struct rpc_createerr *__rpc_createerr(void);
#define rpc_createerr (*(__rpc_createerr()))

/* Error texts: "s: RPC: ..." in a buffer of the current run-time context
 * that the next text of the same context overwrites. */
const char *clnt_sperrno(enum clnt_stat stat);
char *clnt_sperror(CLIENT *clnt, const char *s);
char *clnt_spcreateerror(const char *s);

#ifdef __cplusplus
}
#endif

#endif
