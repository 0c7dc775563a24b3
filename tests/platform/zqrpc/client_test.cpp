// zqrpc63's clients against the libtirpc test server on loopback: calls
// through the port mapper and to a fixed port, record marking, time-outs,
// the faults a server can answer with, peers that vanish, a cancel from
// another thread, and creation errors with their texts.
#include <rpc/rpc.h>
#include <zqrpc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "../../server/test_server.h"

namespace clienttest {

using Clock = std::chrono::steady_clock;

const rpcprog_t kProg = 390600;

struct Buf {
  char *p = nullptr;
  u_int n = 0;
  ~Buf() { free(p); }
};

bool_t XdrText(XDR *x, char **p) { return xdr_string(x, p, LASTUNSIGNED); }
bool_t XdrBuf(XDR *x, Buf *b) { return xdr_bytes(x, &b->p, &b->n, LASTUNSIGNED); }

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

class ClientTest : public ::testing::Test {
 protected:
  void StartServer(unsigned version, const std::string &script, const std::string &args = "") {
    ASSERT_TRUE(server_.Start(version, script, args)) << server_.error();
    SetEnvironmentVariableA("ZQRPC_PMAP_PORT", std::to_string(server_.port()).c_str());
  }
  void TearDown() override {
    if (cl_) clnt_destroy(cl_);
    SetEnvironmentVariableA("ZQRPC_PMAP_PORT", nullptr);
  }
  CLIENT *FixedPort(rpcvers_t vers, unsigned short port = 0) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port ? port : server_.port());
    return cl_ = clnttcp_create(&a, kProg, vers, nullptr, 0, 0);
  }
  // Sends "ping" to proc and decodes a text reply.
  enum clnt_stat Ping(CLIENT *cl, char **reply, rpcproc_t proc = 5, long secs = 25) {
    char *arg = const_cast<char *>("ping");
    timeval tv{secs, 0};
    return clnt_call(cl, proc, (xdrproc_t)XdrText, &arg, (xdrproc_t)XdrText, reply, tv);
  }

  TestServer server_;
  CLIENT *cl_ = nullptr;
};

TEST_F(ClientTest, CallsGoThroughThePortMapperAndBackOnTcpAndUdp) {
  StartServer(11, "5 echo\n");
  for (const char *proto : {"tcp", "udp"}) {
    SCOPED_TRACE(proto);
    CLIENT *cl = clnt_create("127.0.0.1", kProg, 11, proto);
    ASSERT_NE(cl, nullptr) << clnt_spcreateerror("create");
    char *reply = nullptr;
    EXPECT_EQ(Ping(cl, &reply), RPC_SUCCESS) << clnt_sperror(cl, "call");
    EXPECT_STREQ(reply, "ping");
    free(reply);
    clnt_destroy(cl);
  }
  // The server saw the exact argument bytes: length 4, "ping".
  EXPECT_NE(server_.CallLog().find("390600 11 5 0000000470696e67\n"), std::string::npos)
      << server_.CallLog();
}

TEST_F(ClientTest, FixedPortAndRepliesInManyFragments) {
  // 100,000 bytes of results that the server sends in fragments of 1,000.
  std::string big = "000186a0";
  for (int i = 0; i < 100000; i++) big += "5a";
  StartServer(9, "7 reply " + big + "\n", "--send-size 1000");
  ASSERT_NE(FixedPort(9), nullptr) << clnt_spcreateerror("");
  Buf data;
  timeval tv{25, 0};
  ASSERT_EQ(clnt_call(cl_, 7, (xdrproc_t)xdr_void, nullptr, (xdrproc_t)XdrBuf, &data, tv), RPC_SUCCESS)
      << clnt_sperror(cl_, "");
  ASSERT_EQ(data.n, 100000u);
  EXPECT_EQ(data.p[0], 0x5a);
  EXPECT_EQ(data.p[99999], 0x5a);
}

TEST_F(ClientTest, ASetTimeOutBeatsThePerCallOne) {
  StartServer(11, "5 silence\n");
  ASSERT_NE(FixedPort(11), nullptr);
  timeval one{1, 0};
  ASSERT_TRUE(clnt_control(cl_, CLSET_TIMEOUT, &one));
  timeval got{};
  ASSERT_TRUE(clnt_control(cl_, CLGET_TIMEOUT, &got));
  EXPECT_EQ(got.tv_sec, 1);
  char *reply = nullptr;
  auto start = Clock::now();
  EXPECT_EQ(Ping(cl_, &reply, 5, 25), RPC_TIMEDOUT);
  double took = Seconds(start);
  EXPECT_GE(took, 0.9);
  EXPECT_LT(took, 3.0);
  EXPECT_STREQ(clnt_sperror(cl_, "x"), "x: RPC: Timed out");
}

// Each fault the server can answer with surfaces as its status, its detail
// and its classic text.
TEST_F(ClientTest, ServerFaultsSurfaceWithTheirNumbers) {
  StartServer(9,
              "11 prog_unavail\n"
              "12 auth_error 5\n"
              "13 auth_error 2\n"
              "14 proc_unavail\n"
              "15 garbage_args\n"
              "16 system_err\n");
  static const struct {
    rpcvers_t vers;
    rpcproc_t proc;
    enum clnt_stat stat;
    int detail;  // why, or the low version
    const char *text;
  } kCases[] = {
      {11, 5, RPC_PROGVERSMISMATCH, 9, "c: RPC: Program/version mismatch; low version = 9, high version = 9"},
      {9, 11, RPC_PROGUNAVAIL, 0, "c: RPC: Program unavailable"},
      {9, 12, RPC_AUTHERROR, AUTH_TOOWEAK, "c: RPC: Authentication error; why = Client credential too weak"},
      {9, 13, RPC_AUTHERROR, AUTH_REJECTEDCRED, "c: RPC: Authentication error; why = Server rejected credential"},
      {9, 14, RPC_PROCUNAVAIL, 0, "c: RPC: Procedure unavailable"},
      {9, 15, RPC_CANTDECODEARGS, 0, "c: RPC: Server can't decode arguments"},
      {9, 16, RPC_SYSTEMERROR, 0, "c: RPC: Remote system error"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    CLIENT *cl = clnt_create("127.0.0.1", kProg, k.vers, "tcp");
    ASSERT_NE(cl, nullptr) << clnt_spcreateerror("");
    char *reply = nullptr;
    EXPECT_EQ(Ping(cl, &reply, k.proc), k.stat);
    rpc_err e;
    clnt_geterr(cl, &e);
    EXPECT_EQ(e.re_status, k.stat);
    if (k.stat == RPC_AUTHERROR) {
      EXPECT_EQ(e.re_why, k.detail);
    }
    if (k.stat == RPC_PROGVERSMISMATCH) {
      EXPECT_EQ(e.re_vers.low, unsigned(k.detail));
    }
    EXPECT_STREQ(clnt_sperror(cl, "c"), k.text);
    EXPECT_EQ(reply, nullptr);
    clnt_destroy(cl);
  }
}

TEST_F(ClientTest, CreationErrorsAndTheirTexts) {
  StartServer(11, "");
  static const struct {
    const char *host;
    rpcprog_t prog;
    const char *proto;
    enum clnt_stat stat;
    const char *text;
  } kCases[] = {
      {"127.0.0.1", 123456, "tcp", RPC_PROGNOTREGISTERED, ": RPC: Program not registered"},
      {"127.0.0.1", kProg, "sctp", RPC_UNKNOWNPROTO, ": RPC: Unknown protocol"},
      {"", kProg, "tcp", RPC_UNKNOWNHOST, ": RPC: Unknown host"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(clnt_create(k.host, k.prog, 11, k.proto), nullptr);
    EXPECT_EQ(rpc_createerr.cf_stat, k.stat);
    EXPECT_STREQ(clnt_spcreateerror(""), k.text);
  }
  // No port mapper where it is looked for: refused at once, not after a wait.
  unsigned short gone = server_.port();
  server_.Stop();
  auto start = Clock::now();
  EXPECT_EQ(clnt_create("127.0.0.1", kProg, 11, "tcp"), nullptr);
  EXPECT_LT(Seconds(start), 5.0);
  EXPECT_EQ(rpc_createerr.cf_stat, RPC_PMAPFAILURE);
  // Nothing listening fails the send; a stopping server whose socket still
  // takes the connection fails the receive instead.
  std::string lookup = clnt_spcreateerror("p");
  EXPECT_TRUE(lookup == "p: RPC: Port mapper failure - RPC: Unable to send" ||
              lookup == "p: RPC: Port mapper failure - RPC: Unable to receive")
      << lookup;
  // Nothing listening on a fixed port: the system's reason follows the status.
  EXPECT_EQ(FixedPort(11, gone), nullptr);
  EXPECT_EQ(rpc_createerr.cf_stat, RPC_SYSTEMERROR);
  std::string text = clnt_spcreateerror("");
  EXPECT_EQ(text.rfind(": RPC: Remote system error - ", 0), 0u) << text;
  EXPECT_GT(text.size(), strlen(": RPC: Remote system error - ")) << text;
}

TEST_F(ClientTest, APeerThatDisconnectsFailsTheCallOnly) {
  StartServer(10, "5 disconnect\n6 echo\n");
  ASSERT_NE(FixedPort(10), nullptr);
  char *reply = nullptr;
  EXPECT_EQ(Ping(cl_, &reply, 5), RPC_CANTRECV);
  EXPECT_EQ(reply, nullptr);
  std::string text = clnt_sperror(cl_, "c");
  EXPECT_EQ(text.rfind("c: RPC: Unable to receive; errno = ", 0), 0u) << text;
  // Later calls on the dead connection fail too; a new client works.
  EXPECT_NE(Ping(cl_, &reply, 6), RPC_SUCCESS);
  clnt_destroy(cl_);
  ASSERT_NE(FixedPort(10), nullptr);
  EXPECT_EQ(Ping(cl_, &reply, 6), RPC_SUCCESS);
  EXPECT_STREQ(reply, "ping");
  free(reply);
}

TEST_F(ClientTest, DestroyFromAnotherThreadEndsABlockedCall) {
  StartServer(11, "5 silence\n");
  CLIENT *cl = FixedPort(11);
  ASSERT_NE(cl, nullptr);
  cl_ = nullptr;  // destroyed by the other thread
  std::thread canceller([cl] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    clnt_destroy(cl);
  });
  char *reply = nullptr;
  auto start = Clock::now();
  enum clnt_stat stat = Ping(cl, &reply, 5, 25);
  double took = Seconds(start);
  canceller.join();
  EXPECT_NE(stat, RPC_SUCCESS);
  EXPECT_LT(took, 1.3);
}

TEST_F(ClientTest, AbsurdCountsAndLengthsAreRefused) {
  StartServer(11,
              "5 reply 7fffffff 00000001\n"
              "6 raw 7ffffff0 00000000\n");
  ASSERT_NE(FixedPort(11), nullptr);
  Buf data;
  timeval tv{25, 0};
  EXPECT_EQ(clnt_call(cl_, 5, (xdrproc_t)xdr_void, nullptr, (xdrproc_t)XdrBuf, &data, tv), RPC_CANTDECODERES);
  EXPECT_EQ(data.p, nullptr);
  // A fragment announcing almost 2 GB is refused at once, not waited for.
  auto start = Clock::now();
  EXPECT_EQ(clnt_call(cl_, 6, (xdrproc_t)xdr_void, nullptr, (xdrproc_t)XdrBuf, &data, tv), RPC_CANTDECODERES);
  EXPECT_LT(Seconds(start), 5.0);
}

TEST(RpcContext, EachContextKeepsItsOwnCreationError) {
  RPC_CONTEXT *a = rpc_context_create(64, nullptr, nullptr);
  RPC_CONTEXT *b = rpc_context_create(64, nullptr, nullptr);
  ASSERT_TRUE(a && b);
  rpc_context_set_current(a);
  EXPECT_EQ(rpc_context_current(), a);
  EXPECT_EQ(clnt_create("127.0.0.1", kProg, 11, "xtp"), nullptr);
  rpc_context_set_current(b);
  EXPECT_EQ(clnt_create("", kProg, 11, "tcp"), nullptr);
  EXPECT_EQ(rpc_createerr.cf_stat, RPC_UNKNOWNHOST);
  rpc_context_set_current(a);
  EXPECT_EQ(rpc_createerr.cf_stat, RPC_UNKNOWNPROTO);
  rpc_context_destroy(a);
  EXPECT_EQ(rpc_context_current(), nullptr);
  rpc_context_destroy(b);
}

TEST(RpcVersion, OrdinalThreeFiftyFourFillsTheVersionText) {
  HMODULE dll = GetModuleHandleA("zqrpc63.dll");
  ASSERT_NE(dll, nullptr);
  auto fn = reinterpret_cast<void (*)(char *)>(GetProcAddress(dll, MAKEINTRESOURCEA(354)));
  ASSERT_NE(fn, nullptr);
  char buf[ZQRPC_VERSION_TEXT_SIZE];
  memset(buf, 0x7f, sizeof buf);
  fn(buf);
  EXPECT_NE(memchr(buf, 0, sizeof buf), nullptr);
  EXPECT_EQ(std::string(buf).rfind("zqrpc63", 0), 0u);
}

}  // namespace clienttest
