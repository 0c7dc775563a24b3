// Error texts of the client run time, in their classic wording: the status
// text, then the detail that the status carries (the Winsock error, the
// versions the server has, or why it refused the credentials).
#include "rpc_internal.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace {

const char *AuthText(enum auth_stat why) {
  switch (why) {
    case AUTH_OK: return "Authentication OK";
    case AUTH_BADCRED: return "Invalid client credential";
    case AUTH_REJECTEDCRED: return "Server rejected credential";
    case AUTH_BADVERF: return "Invalid client verifier";
    case AUTH_REJECTEDVERF: return "Server rejected verifier";
    case AUTH_TOOWEAK: return "Client credential too weak";
    case AUTH_INVALIDRESP: return "Invalid server verifier";
    case AUTH_FAILED: return "Failed (unspecified error)";
  }
  return "(unknown authentication error)";
}

char *Text(size_t *size) {
  RPC_CONTEXT *ctx = zqrpc::Context();
  static char fallback[256];
  if (!ctx) {
    *size = sizeof fallback;
    return fallback;
  }
  return zqrpc::ContextText(ctx, size);
}

// Appends printf-style to buf, never beyond size.
void Append(char *buf, size_t size, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
void Append(char *buf, size_t size, const char *fmt, ...) {
  size_t len = strlen(buf);
  if (len + 1 >= size) return;
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf + len, size - len, fmt, ap);
  va_end(ap);
}

// The system's text of a Winsock error, where the classic texts give
// strerror's; the number when the system has no text for it.
void AppendSystemText(char *buf, size_t size, int error) {
  char text[256];
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           static_cast<DWORD>(error), 0, text, sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ' || text[n - 1] == '.'))
    text[--n] = 0;
  if (n > 0)
    Append(buf, size, "%s", text);
  else
    Append(buf, size, "error %d", error);
}

}  // namespace

extern "C" {

const char *clnt_sperrno(enum clnt_stat stat) {
  switch (stat) {
    case RPC_SUCCESS: return "RPC: Success";
    case RPC_CANTENCODEARGS: return "RPC: Can't encode arguments";
    case RPC_CANTDECODERES: return "RPC: Can't decode result";
    case RPC_CANTSEND: return "RPC: Unable to send";
    case RPC_CANTRECV: return "RPC: Unable to receive";
    case RPC_TIMEDOUT: return "RPC: Timed out";
    case RPC_VERSMISMATCH: return "RPC: Incompatible versions of RPC";
    case RPC_AUTHERROR: return "RPC: Authentication error";
    case RPC_PROGUNAVAIL: return "RPC: Program unavailable";
    case RPC_PROGVERSMISMATCH: return "RPC: Program/version mismatch";
    case RPC_PROCUNAVAIL: return "RPC: Procedure unavailable";
    case RPC_CANTDECODEARGS: return "RPC: Server can't decode arguments";
    case RPC_SYSTEMERROR: return "RPC: Remote system error";
    case RPC_UNKNOWNHOST: return "RPC: Unknown host";
    case RPC_PMAPFAILURE: return "RPC: Port mapper failure";
    case RPC_PROGNOTREGISTERED: return "RPC: Program not registered";
    case RPC_FAILED: return "RPC: Failed (unspecified error)";
    case RPC_UNKNOWNPROTO: return "RPC: Unknown protocol";
    case RPC_INTR: return "RPC: Interrupted";
  }
  return "RPC: (unknown error code)";
}

char *clnt_sperror(CLIENT *clnt, const char *s) {
  size_t size;
  char *buf = Text(&size);
  struct rpc_err e;
  CLNT_GETERR(clnt, &e);
  buf[0] = 0;
  Append(buf, size, "%s: %s", s ? s : "", clnt_sperrno(e.re_status));
  switch (e.re_status) {
    case RPC_SUCCESS:
    case RPC_CANTENCODEARGS:
    case RPC_CANTDECODERES:
    case RPC_TIMEDOUT:
    case RPC_PROGUNAVAIL:
    case RPC_PROCUNAVAIL:
    case RPC_CANTDECODEARGS:
    case RPC_SYSTEMERROR:
    case RPC_UNKNOWNHOST:
    case RPC_UNKNOWNPROTO:
    case RPC_PMAPFAILURE:
    case RPC_PROGNOTREGISTERED:
    case RPC_FAILED:
    case RPC_INTR:
      break;
    case RPC_CANTSEND:
    case RPC_CANTRECV:
      Append(buf, size, "; errno = ");
      AppendSystemText(buf, size, e.re_errno);
      break;
    case RPC_VERSMISMATCH:
    case RPC_PROGVERSMISMATCH:
      Append(buf, size, "; low version = %u, high version = %u", unsigned(e.re_vers.low),
             unsigned(e.re_vers.high));
      break;
    case RPC_AUTHERROR:
      Append(buf, size, "; why = %s", AuthText(e.re_why));
      break;
  }
  return buf;
}

char *clnt_spcreateerror(const char *s) {
  size_t size;
  char *buf = Text(&size);
  const rpc_createerr_t &ce = rpc_createerr;
  buf[0] = 0;
  Append(buf, size, "%s: %s", s ? s : "", clnt_sperrno(ce.cf_stat));
  if (ce.cf_stat == RPC_PMAPFAILURE) {
    Append(buf, size, " - %s", clnt_sperrno(ce.cf_error.re_status));
  } else if (ce.cf_stat == RPC_SYSTEMERROR) {
    Append(buf, size, " - ");
    AppendSystemText(buf, size, ce.cf_error.re_errno);
  }
  return buf;
}

}  // extern "C"
