// The dispatcher against the test server on loopback: the protocol
// step-down and the version kept per server, time-outs, the single retry
// after a connection failure (never for a call that changes data), the
// program per call class and a server that demands encryption.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>

#include "../server/test_server.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqservercall.h"
#include "../../api/wire/zqxdrctrl.h"

namespace dispatchstest {

// The test stub: sends "ping" to procedure 5 and decodes a text reply. Its
// request keeps a control part for the call's time-out, which does not
// travel.
struct PingRequest {
  ZQControlPart control;
  const char *text;
};
char *g_reply = nullptr;
int g_calls = 0;
bool_t XdrText(XDR *x, char **p) { return xdr_string(x, p, 1024); }
void *SendPing(const ZQStub &, ApiSession &, void *request, CLIENT *client) {
  g_calls++;
  char *arg = const_cast<char *>(static_cast<PingRequest *>(request)->text);
  free(g_reply);
  g_reply = nullptr;
  timeval tv{25, 0};
  if (clnt_call(client, 5, (xdrproc_t)XdrText, &arg, (xdrproc_t)XdrText, &g_reply, tv) != RPC_SUCCESS)
    return nullptr;
  return g_reply;
}
const ZQStub kPingStub{5, 11, 0, nullptr, nullptr, kNoStatusList, SendPing};

// "ok" as an XDR string.
const char kOk[] = "5 reply 00000002 6f6b0000\n";

class DispatchTest : public ::testing::Test {
 protected:
  void Start(unsigned version, const std::string &script) {
    ASSERT_TRUE(server_.Start(version, script)) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }
  bool Call(int timeoutMessage = ZQERR_TIMEOUT_READ, int callClass = kFastClass, int timeout = 10) {
    g_calls = 0;
    PingRequest ping{{}, "ping"};
    ApiSession &session = *static_cast<ApiSession *>(control_.sessionId);
    return SendRequest(session, &control_, &kPingStub, timeout, timeoutMessage, callClass, &ping,
                       nullptr, &status_);
  }
  ServerEntry *Entry() {
    return FindServerEntry(*static_cast<ApiSession *>(control_.sessionId), control_.server);
  }
  int CallsLogged() {
    std::string log = server_.CallLog();
    return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

TEST_F(DispatchTest, StepsDownToTheServersVersionAndKeepsIt) {
  Start(9, kOk);
  ASSERT_TRUE(Call()) << (status_.numItems ? status_.items[0].messageNum : 0);
  EXPECT_STREQ(g_reply, "ok");
  EXPECT_EQ(g_calls, 3);  // 11, 10, 9
  EXPECT_EQ(Entry()->protocolVersion, 9);
  ASSERT_TRUE(Call());
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(server_.CallLog(), "390620 9 5 0000000470696e67\n390620 9 5 0000000470696e67\n");
}

TEST_F(DispatchTest, NoVersionFitsGives90AndBackTo11) {
  Start(6, kOk);
  EXPECT_FALSE(Call());
  EXPECT_EQ(g_calls, 5);  // 11 down to 7
  ASSERT_EQ(status_.numItems, 1u);
  EXPECT_EQ(status_.items[0].messageNum, ZQERR_CREATE_CLIENT);
  EXPECT_STREQ(status_.items[0].appendedText, "127.0.0.1");
  EXPECT_EQ(Entry()->protocolVersion, 11);
}

TEST_F(DispatchTest, TimeOutReportsTheCallsMessageWithoutRetry) {
  static const int kMessages[] = {ZQERR_TIMEOUT_CHANGE, ZQERR_TIMEOUT_READ, ZQERR_TIMEOUT_QUERY};
  Start(11, "5 silence\n");
  for (int message : kMessages) {
    SCOPED_TRACE(message);
    EXPECT_FALSE(Call(message, kFastClass, 1));
    EXPECT_EQ(g_calls, 1);
    ASSERT_EQ(status_.numItems, 1u);
    EXPECT_EQ(status_.items[0].messageNum, message);
    EXPECT_STREQ(status_.items[0].appendedText, "127.0.0.1");
    FreeZQStatusList(&status_, FALSE);
    status_.numItems = 0;
    status_.items = nullptr;
  }
}

TEST_F(DispatchTest, ConnectionFailureIsRetriedOnceThenReports91) {
  Start(11, "5 disconnect\n");
  EXPECT_FALSE(Call());
  EXPECT_EQ(g_calls, 2);
  EXPECT_EQ(CallsLogged(), 2);
  ASSERT_EQ(status_.numItems, 1u);
  EXPECT_EQ(status_.items[0].messageNum, ZQERR_RPC_FAILED);
  ASSERT_NE(status_.items[0].appendedText, nullptr);
  EXPECT_NE(std::string(status_.items[0].appendedText).find("RPC: "), std::string::npos)
      << status_.items[0].appendedText;
}

TEST_F(DispatchTest, CallThatChangesDataIsNotResentAfterItWentOut) {
  Start(11, "5 disconnect\n5 reply 00000002 6f6b0000\n");
  EXPECT_FALSE(Call(ZQERR_TIMEOUT_CHANGE));
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(CallsLogged(), 1);
  ASSERT_EQ(status_.numItems, 1u);
  EXPECT_EQ(status_.items[0].messageNum, ZQERR_RPC_FAILED);
  // The session stays usable: the next call makes a new client.
  EXPECT_TRUE(Call(ZQERR_TIMEOUT_CHANGE));
}

TEST_F(DispatchTest, ServerDemandingEncryptionGives9001And9010) {
  Start(11, "5 auth_error 5\n");
  EXPECT_FALSE(Call());
  EXPECT_EQ(g_calls, 1);
  ASSERT_EQ(status_.numItems, 2u);
  EXPECT_TRUE((status_.items[0].messageNum == 9001 && status_.items[1].messageNum == 9010) ||
              (status_.items[0].messageNum == 9010 && status_.items[1].messageNum == 9001));
}

TEST_F(DispatchTest, ProgramPerCallClass) {
  Start(11, kOk);
  // The entry's one client keeps the program it was made for, so each
  // class starts on a new one here.
  ASSERT_TRUE(Call(ZQERR_TIMEOUT_READ, kMainClass));
  DropClient(Entry());
  ASSERT_TRUE(Call(ZQERR_TIMEOUT_READ, kFastClass));
  DropClient(Entry());
  ASSERT_TRUE(Call(ZQERR_TIMEOUT_READ, kListClass));
  std::string log = server_.CallLog();
  EXPECT_EQ(log.substr(0, 6), "390600");
  EXPECT_NE(log.find("\n390620 11 5"), std::string::npos) << log;
  EXPECT_NE(log.find("\n390635 11 5"), std::string::npos) << log;
}

TEST_F(DispatchTest, EnvironmentPortAndProgram) {
  ASSERT_TRUE(server_.Start(11, kOk)) << server_.error();
  SetEnvironmentVariableA("ZQTCPPORT", std::to_string(server_.port()).c_str());
  SetEnvironmentVariableA("ZQRPC", "390650");
  ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
  SetEnvironmentVariableA("ZQTCPPORT", nullptr);
  SetEnvironmentVariableA("ZQRPC", nullptr);
  strcpy(control_.server, "127.0.0.1");
  ASSERT_TRUE(Call(ZQERR_TIMEOUT_READ, kListClass));
  DropClient(Entry());
  ASSERT_TRUE(Call(ZQERR_TIMEOUT_READ, kMainClass));
  std::string log = server_.CallLog();
  EXPECT_EQ(log.substr(0, 13), "390650 11 5 0") << log;
  EXPECT_NE(log.find("\n390600 11 5"), std::string::npos) << log;
}

}  // namespace dispatchstest
