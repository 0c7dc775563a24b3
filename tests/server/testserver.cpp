// The suite's test server: answers the suite's RPC programs (390600, 390603,
// the class-1 and class-2 programs 390619-390669 and the private programs
// 390680-390694) in the one protocol version it is told to speak, over TCP
// and UDP on one loopback port, and answers port mapper (version 2) look-ups
// on that port for them. What each procedure answers comes from a canned-
// reply script (script.h); with --state, a procedure the script does not
// answer goes to the stateful mode (state.h), which holds forms and entries
// from a fixture and answers the entry procedures in the version it
// speaks (7 to 11). With
// --encryption it also runs the key exchange and answers encrypted calls
// (crypto.h).
//
//   zqtestserver --version N [--script FILE] [--state FIXTURE]
//                [--port-file FILE] [--log FILE] [--port P]
//                [--lifeline PORT] [--lifetime SECONDS] [--send-size BYTES]
//                [--encryption required|offered] [--silent yes]
//
// With --silent it accepts connections and never reads or answers them (a
// server that hangs), for the clients' time-outs.
//
// It listens on 127.0.0.1 only, writes its port into the port file once it
// listens (a start-up failure is written to the lifeline instead), appends
// "prog vers proc <argument bytes in hex>" per call to the log, and stops after its lifetime, or as soon as its lifeline connection
// ends: with --lifeline it connects to that loopback port of the test that
// started it, and the test's end (however it ends) closes the connection.
// At exit it removes the port file.
#include "crypto.h"
#include "script.h"
#include "state.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <rpc/rpc.h>
// After rpc.h, which it needs.
#include <rpc/pmap_prot.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
  unsigned version = 0;
  std::string script, state, port_file, log;
  unsigned port = 0;
  unsigned lifeline = 0;
  unsigned lifetime = 120;
  unsigned send_size = 8800;
  bool silent = false;
};

Options g_opt;
testserver::Script g_script;
testserver::State *g_state = nullptr;
uint16_t g_port = 0;
std::set<SVCXPRT *> g_udp;
std::set<uint32_t> g_programs;

std::vector<uint32_t> Programs() {
  std::vector<uint32_t> p{390600, 390603};
  for (uint32_t n = 390619; n <= 390669; n++) p.push_back(n);
  for (uint32_t n = 390680; n <= 390694; n++) p.push_back(n);
  return p;
}

// The argument bytes of a call: everything after its header, read a unit at
// a time until the record or datagram ends.
bool_t XdrRest(XDR *xdrs, std::vector<uint8_t> *out) {
  char unit[4];
  while (XDR_GETBYTES(xdrs, unit, 4)) out->insert(out->end(), unit, unit + 4);
  return TRUE;
}

bool_t XdrRaw(XDR *xdrs, std::vector<uint8_t> *bytes) {
  static const char zeros[4] = {0, 0, 0, 0};
  u_int n = bytes->size();
  if (n && !XDR_PUTBYTES(xdrs, reinterpret_cast<char *>(bytes->data()), n)) return FALSE;
  return n % 4 == 0 || XDR_PUTBYTES(xdrs, const_cast<char *>(zeros), 4 - n % 4);
}

void Log(const svc_req *rq, const std::vector<uint8_t> &args) {
  if (g_opt.log.empty()) return;
  std::ofstream log(g_opt.log, std::ios::app);
  log << rq->rq_prog << ' ' << rq->rq_vers << ' ' << rq->rq_proc << ' ';
  char hex[3];
  for (uint8_t b : args) {
    snprintf(hex, sizeof hex, "%02x", b);
    log << hex;
  }
  log << '\n';
}

void PortMapper(svc_req *rq, SVCXPRT *xprt) {
  if (rq->rq_proc == PMAPPROC_NULL) {
    svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(xdr_void), nullptr);
    return;
  }
  if (rq->rq_proc != PMAPPROC_GETPORT) {
    svcerr_noproc(xprt);
    return;
  }
  pmap query{};
  if (!svc_getargs(xprt, reinterpret_cast<xdrproc_t>(xdr_pmap), reinterpret_cast<char *>(&query))) {
    svcerr_decode(xprt);
    return;
  }
  // Like the classic port mapper: a program known in any version gives its
  // port, so that the client learns of the version mismatch from its call.
  u_long port = (g_programs.count(query.pm_prog) &&
                 (query.pm_prot == IPPROTO_TCP || query.pm_prot == IPPROTO_UDP))
                    ? g_port : 0;
  svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(xdr_u_long), reinterpret_cast<char *>(&port));
}

// Answers a call from the state; false when it does not serve the procedure.
bool StateAnswer(svc_req *rq, SVCXPRT *xprt, const std::vector<uint8_t> &args) {
  std::vector<uint8_t> reply;
  std::string why;
  switch (g_state->Call(rq->rq_proc, args, &reply, &why)) {
    case testserver::State::Result::kNotServed: return false;
    case testserver::State::Result::kNoProcedure:
      svcerr_noproc(xprt);
      return true;
    case testserver::State::Result::kGarbage:
      fprintf(stderr, "zqtestserver: procedure %u: the request does not decode: %s\n", unsigned(rq->rq_proc),
              why.c_str());
      fflush(stderr);
      svcerr_decode(xprt);
      return true;
    case testserver::State::Result::kReplied: break;
  }
  svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(XdrRaw), reinterpret_cast<char *>(&reply));
  return true;
}

// Answers a call in the clear (an encrypted call's inner call too).
void Answer(svc_req *rq, SVCXPRT *xprt, const std::vector<uint8_t> &args) {
  if (rq->rq_proc == 0) {
    svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(xdr_void), nullptr);
    return;
  }
  const testserver::Answer *a = g_script.Next(rq->rq_prog, rq->rq_proc);
  if (a && a->delay_ms) std::this_thread::sleep_for(std::chrono::milliseconds(a->delay_ms));
  if (!a || a->action == testserver::Action::kState) {
    if (!g_state || !StateAnswer(rq, xprt, args)) svcerr_noproc(xprt);
    return;
  }
  bool udp = g_udp.count(xprt) != 0;
  using testserver::Action;
  switch (a->action) {
    case Action::kReply: {
      std::vector<uint8_t> bytes = a->bytes;
      svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(XdrRaw), reinterpret_cast<char *>(&bytes));
      break;
    }
    case Action::kEcho: {
      std::vector<uint8_t> bytes = args;
      svc_sendreply(xprt, reinterpret_cast<xdrproc_t>(XdrRaw), reinterpret_cast<char *>(&bytes));
      break;
    }
    case Action::kProgUnavail: svcerr_noprog(xprt); break;
    case Action::kProcUnavail: svcerr_noproc(xprt); break;
    case Action::kGarbageArgs: svcerr_decode(xprt); break;
    case Action::kSystemErr: svcerr_systemerr(xprt); break;
    case Action::kProgMismatch:
      svcerr_progvers(xprt, a->low ? a->low : g_opt.version, a->high ? a->high : g_opt.version);
      break;
    case Action::kAuthError: svcerr_auth(xprt, static_cast<auth_stat>(a->why)); break;
    case Action::kSilence: break;
    case Action::kDisconnect:
      // The transport sees the end of the stream and drops the connection.
      if (!udp) shutdown(xprt->xp_fd, SHUT_RDWR);
      break;
    case Action::kRaw:
      if (!udp && write(xprt->xp_fd, a->bytes.data(), a->bytes.size()) < 0) perror("raw");
      break;
    case Action::kState: break;
  }
}

void Dispatch(svc_req *rq, SVCXPRT *xprt) {
  std::vector<uint8_t> args;
  svc_getargs(xprt, reinterpret_cast<xdrproc_t>(XdrRest), reinterpret_cast<char *>(&args));
  Log(rq, args);
  if (testserver::ServeEncryption(rq, xprt, args, g_opt.version, g_script, Answer)) return;
  Answer(rq, xprt, args);
}

bool ParseArgs(int argc, char **argv) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--version") g_opt.version = std::stoul(v);
    else if (k == "--script") g_opt.script = v;
    else if (k == "--state") g_opt.state = v;
    else if (k == "--port-file") g_opt.port_file = v;
    else if (k == "--log") g_opt.log = v;
    else if (k == "--port") g_opt.port = std::stoul(v);
    else if (k == "--lifeline") g_opt.lifeline = std::stoul(v);
    else if (k == "--lifetime") g_opt.lifetime = std::stoul(v);
    else if (k == "--send-size") g_opt.send_size = std::stoul(v);
    else if (k == "--encryption") { if (!testserver::SetEncryptionStance(v)) return false; }
    else if (k == "--silent") g_opt.silent = v == "yes";
    else return false;
  }
  return g_opt.version != 0 && argc % 2 == 1;
}

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  return a;
}

int Bind(int type, uint16_t port) {
  int fd = socket(AF_INET, type, 0);
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a = Loopback(port);
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
    perror("bind");
    exit(2);
  }
  return fd;
}

void WritePortFile() {
  if (g_opt.port_file.empty()) return;
  std::string tmp = g_opt.port_file + ".tmp";
  {
    std::ofstream f(tmp);
    f << g_port << '\n';
  }
  rename(tmp.c_str(), g_opt.port_file.c_str());
}

int g_lifeline = -1;

// A start-up failure: said on standard error and, for the test waiting to
// know whether the server is ready, on the lifeline; the exit code.
int StartFailed(const std::string &why) {
  const std::string line = "zqtestserver: " + why + "\n";
  fputs(line.c_str(), stderr);
  if (g_lifeline >= 0 && write(g_lifeline, line.data(), line.size()) < 0) perror("lifeline");
  return 2;
}

// Accepts every connection and holds it open unread until the lifetime or
// the lifeline ends.
int ServeSilently(int tcp) {
  WritePortFile();
  std::vector<int> held;
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(g_opt.lifetime);
  while (std::chrono::steady_clock::now() < end) {
    pollfd fds[2] = {{tcp, POLLIN, 0}, {g_lifeline, POLLIN, 0}};
    if (poll(fds, g_lifeline >= 0 ? 2 : 1, 200) <= 0) continue;
    if (fds[0].revents & POLLIN) {
      int fd = accept(tcp, nullptr, nullptr);
      if (fd >= 0) held.push_back(fd);
    }
    char buf[64];
    if (g_lifeline >= 0 && fds[1].revents && read(g_lifeline, buf, sizeof buf) <= 0) break;
  }
  for (int fd : held) close(fd);
  if (!g_opt.port_file.empty()) unlink(g_opt.port_file.c_str());
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (!ParseArgs(argc, argv)) {
    fprintf(stderr, "usage: %s --version N [--script FILE] [--state FIXTURE] [--port-file FILE] "
                    "[--log FILE] [--port P] [--lifetime SECONDS] [--send-size BYTES] "
                    "[--encryption required|offered] [--silent yes]\n", argv[0]);
    return 2;
  }
  // The lifeline comes first, so that a fixture that does not load is
  // reported to the test at once; the port file then says the server is ready.
  if (g_opt.lifeline) {
    g_lifeline = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in l = Loopback(g_opt.lifeline);
    if (connect(g_lifeline, reinterpret_cast<sockaddr *>(&l), sizeof l) != 0) {
      perror("lifeline");
      return 2;
    }
  }
  if (!g_opt.script.empty()) {
    std::ifstream f(g_opt.script);
    std::stringstream text;
    text << f.rdbuf();
    std::string error;
    if (!f || !g_script.Parse(text.str(), &error)) return StartFailed(f ? error : "cannot read the script");
  }
  if (!g_opt.state.empty()) {
    std::ifstream f(g_opt.state);
    std::stringstream text;
    text << f.rdbuf();
    std::string error = "the stateful mode plays protocols 7 to 11";
    testserver::SetProtocol(static_cast<int>(g_opt.version));
    g_state = new testserver::State;
    if (!f || g_opt.version < 7 || g_opt.version > 11 || !g_state->Load(text.str(), &error))
      return StartFailed(f ? error : "cannot read the fixture");
  }
  int tcp = Bind(SOCK_STREAM, g_opt.port);
  listen(tcp, 16);
  sockaddr_in a{};
  socklen_t len = sizeof a;
  getsockname(tcp, reinterpret_cast<sockaddr *>(&a), &len);
  g_port = ntohs(a.sin_port);
  if (g_opt.silent) return ServeSilently(tcp);
  int udp = Bind(SOCK_DGRAM, g_port);

  SVCXPRT *tx = svc_vc_create(tcp, g_opt.send_size, 0);
  SVCXPRT *ux = svc_dg_create(udp, 0, 0);
  if (!tx || !ux) return StartFailed("cannot create the transports");
  g_udp.insert(ux);
  for (SVCXPRT *x : {tx, ux}) {
    svc_register(x, PMAPPROG, PMAPVERS, PortMapper, 0);
    for (uint32_t prog : Programs()) {
      g_programs.insert(prog);
      svc_register(x, prog, g_opt.version, Dispatch, 0);
    }
  }
  const int lifeline = g_lifeline;
  WritePortFile();

  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(g_opt.lifetime);
  while (std::chrono::steady_clock::now() < end) {
    std::vector<pollfd> fds(svc_pollfd, svc_pollfd + svc_max_pollfd);
    if (lifeline >= 0) fds.push_back({lifeline, POLLIN, 0});
    int n = poll(fds.data(), fds.size(), 200);
    if (n < 0) continue;
    if (lifeline >= 0 && fds.back().revents) {
      char buf[64];
      if (read(lifeline, buf, sizeof buf) <= 0) break;
      n--;
    }
    if (n > 0) svc_getreq_poll(fds.data(), n);
  }
  if (!g_opt.port_file.empty()) unlink(g_opt.port_file.c_str());
  return 0;
}
