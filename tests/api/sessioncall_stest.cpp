// The session-level calls against the test server: what the cancel, signal
// and form-cache requests carry (the session's variables included) and what
// their replies give the caller, a short time-out set through a session
// variable, the server's log lines under each logging setting, and closing
// the connections from a second thread while a call waits on a silent
// server.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "../server/test_server.h"
#include "replyhex.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqsession.h"
#include "zqloginstubs.h"
#include "zqstubsession.h"

namespace sessioncallstest {

ZQStatusStruct Entry(uint32_t type, int32_t number, const char *text) {
  return {type, number, const_cast<char *>(text), nullptr};
}

std::string StatusReply(int32_t cacheId, std::vector<ZQStatusStruct> entries = {}) {
  ZQStatusOnlyResult r{};
  r.control.cacheId = cacheId;
  r.control.operationTime = 0x60000000;
  r.status = {static_cast<uint32_t>(entries.size()), entries.data()};
  return Hex(xdr_StatusOnlyResult, &r);
}

// First contact: the server wants no encryption and tells nothing of itself.
std::string FirstContact() {
  ZQServerInfoStruct policy{};
  policy.operation = ZQSERVER_INFO_SECURITY_POLICY;
  policy.value.dataType = ZQDATA_TYPE_INTEGER;
  policy.value.u.intVal = 2;
  ZQServerInfoResult encryption{}, profile{};
  encryption.info = {1, &policy};
  return "97 reply " + Hex(xdr_ServerInfoResult, &encryption) + "\n36 reply " +
         Hex(xdr_ServerInfoResult, &profile) + "\n";
}

class SessionCallTest : public ::testing::Test {
 protected:
  void Start(const std::string &script) {
    ASSERT_TRUE(server_.Start(11, FirstContact() + script)) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
  void TearDown() override {
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }
  void SetInt(int variable, int32_t n) {
    ZQValueStruct v{};
    v.dataType = ZQDATA_TYPE_INTEGER;
    v.u.intVal = n;
    ASSERT_EQ(ZQSetSessionVariable(&control_, variable, &v, &status_), 0);
  }
  // The logged calls of a procedure: their argument bytes as hex.
  std::vector<std::string> Calls(int procedure) {
    std::vector<std::string> out;
    std::string log = server_.CallLog(), key = " " + std::to_string(procedure) + " ";
    size_t at = 0;
    while (at < log.size()) {
      size_t end = log.find('\n', at);
      std::string line = log.substr(at, end - at);
      size_t vers = line.find(' '), proc = line.find(' ', vers + 1);
      if (line.compare(proc, key.size(), key) == 0) out.push_back(line.substr(proc + key.size()));
      at = end + 1;
    }
    return out;
  }
  int Signal(const ZQSignalList *signals = nullptr) { return ZQSignal(&control_, signals, &status_); }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
};

TEST_F(SessionCallTest, SignalCarriesTheListAndTheSessionsWords) {
  Start("100 reply " + StatusReply(0x33, {Entry(1, 77, "careful")}) + "\n");
  SetInt(ZQSESSION_CLIENT_TYPE, 21);
  SetInt(ZQSESSION_CLIENT_WORD, 1);
  SetInt(ZQSESSION_REQUEST_FLAG, 1);
  ASSERT_EQ(ZQSetLogging(&control_, 4, 0, nullptr, &status_), 0);
  ZQSignalStruct items[] = {{5, const_cast<char *>("reload")}, {6, nullptr}};
  ZQSignalList signals{2, items};
  EXPECT_EQ(Signal(&signals), 1);
  EXPECT_EQ(status_.First(), 77);
  EXPECT_EQ(control_.cacheId, 0x33);
  EXPECT_EQ(control_.operationTime, 0x60000000);

  std::vector<std::string> calls = Calls(100);
  ASSERT_EQ(calls.size(), 1u);
  ZQSignalRequest sent{};
  ASSERT_TRUE(DecodeHex(calls[0], xdr_SignalRequest, &sent));
  EXPECT_EQ(sent.control.clientType, 21u);
  EXPECT_EQ(sent.control.variable8, 1u);
  EXPECT_EQ(sent.control.options, 1u);  // variable 9 in bit 0
  EXPECT_EQ(sent.control.logMask, 4u);
  EXPECT_STREQ(sent.control.user, "Demo");
  ASSERT_EQ(sent.signals.numItems, 2u);
  EXPECT_EQ(sent.signals.items[0].signalType, 5u);
  EXPECT_STREQ(sent.signals.items[0].sigArgument, "reload");
  EXPECT_STREQ(sent.signals.items[1].sigArgument, "");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SignalRequest), reinterpret_cast<char *>(&sent));

  // Without a list: count 0; the flag cleared again reaches the next request.
  SetInt(ZQSESSION_REQUEST_FLAG, 0);
  EXPECT_EQ(Signal(), 1);
  calls = Calls(100);
  ASSERT_EQ(calls.size(), 2u);
  ASSERT_TRUE(DecodeHex(calls[1], xdr_SignalRequest, &sent));
  EXPECT_EQ(sent.control.options, 0u);
  EXPECT_EQ(sent.control.cacheId, 0x33);
  EXPECT_EQ(sent.signals.numItems, 0u);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SignalRequest), reinterpret_cast<char *>(&sent));
}

TEST_F(SessionCallTest, CancelTravelsAloneWithTheCallersCacheId) {
  Start("81 reply " + StatusReply(0x45) + "\n");
  control_.cacheId = 0x44;
  EXPECT_EQ(ZQCancel(&control_, &status_), 0) << status_.First();
  EXPECT_EQ(control_.cacheId, 0x45);
  // No login of its own: no key exchange, no profile, no logout.
  std::string log = server_.CallLog();
  EXPECT_EQ(log.find(" 97 "), std::string::npos) << log;
  EXPECT_EQ(log.find(" 36 "), std::string::npos) << log;
  std::vector<std::string> calls = Calls(81);
  ASSERT_EQ(calls.size(), 1u);
  ZQCancelRequest sent{};
  ASSERT_TRUE(DecodeHex(calls[0], xdr_CancelRequest, &sent));
  EXPECT_EQ(sent.control.cacheId, 0x44);
  EXPECT_STREQ(sent.control.user, "Demo");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_CancelRequest), reinterpret_cast<char *>(&sent));
  // The caller's session is the thread's session again and still serves.
  EXPECT_EQ(ZQTermination(&control_, &status_), 0);
  EXPECT_EQ(server_.CallLog().find(" 47 "), std::string::npos);
}

TEST_F(SessionCallTest, FormCacheRequestAndOutputs) {
  ZQValidateFormCacheResult reply{};
  reply.control.cacheId = 9;
  reply.formLastChanged = 1000;
  reply.numActiveLinks = 12;
  reply.numChangedActiveLinks = 3;
  ZQCountedText menus[] = {{3, const_cast<char *>("M1")}, {1, const_cast<char *>("")}};
  ZQCountedText guides[] = {{6, const_cast<char *>("Guide")}};
  reply.changedMenus = {2, menus};
  reply.changedGuides = {1, guides};
  reply.groupsLastChanged = 2000;
  reply.userLastChanged = 3000;
  Start("94 reply " + Hex(xdr_ValidateFormCacheResult, &reply) + "\n");

  ZQTimestamp form = -1, groups = -1, user = -1;
  int32_t links = -1, changed = -1;
  ZQNameList menuNames{}, guideNames{};
  EXPECT_EQ(ZQValidateFormCache(&control_, "Form", 2147483640, 5, 6, &form, &links, &changed,
                                &menuNames, &groups, &user, &guideNames, &status_),
            0);
  EXPECT_EQ(form, 1000);
  EXPECT_EQ(links, 12);
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(groups, 2000);
  EXPECT_EQ(user, 3000);
  ASSERT_EQ(menuNames.numItems, 2u);
  EXPECT_STREQ(menuNames.items[0], "M1");
  EXPECT_STREQ(menuNames.items[1], "");
  ASSERT_EQ(guideNames.numItems, 1u);
  EXPECT_STREQ(guideNames.items[0], "Guide");
  EXPECT_EQ(control_.cacheId, 9);
  FreeZQNameList(&menuNames, FALSE);
  FreeZQNameList(&guideNames, FALSE);

  std::vector<std::string> calls = Calls(94);
  ASSERT_EQ(calls.size(), 1u);
  ZQValidateFormCacheRequest sent{};
  ASSERT_TRUE(DecodeHex(calls[0], xdr_ValidateFormCacheRequest, &sent));
  EXPECT_STREQ(sent.schema, "Form");
  EXPECT_EQ(sent.time1, 2147483640);
  EXPECT_EQ(sent.time2, 5);
  EXPECT_EQ(sent.time3, 6);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ValidateFormCacheRequest), reinterpret_cast<char *>(&sent));

  // No outputs at all: the lists are released, the call still succeeds.
  EXPECT_EQ(ZQValidateFormCache(&control_, nullptr, 0, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, &status_),
            0);
}

TEST_F(SessionCallTest, ShortTimeOutGivesTheCallsOwnMessage) {
  Start("81 silence\n100 silence\n");
  SetInt(ZQSESSION_NORMAL_TIMEOUT, 2);
  const struct {
    const char *call;
    int (*run)(ZQControlStruct *, ZQStatusList *);
    int32_t message;
  } kCases[] = {
      {"cancel", [](ZQControlStruct *c, ZQStatusList *s) { return ZQCancel(c, s); }, 92},
      {"signal", [](ZQControlStruct *c, ZQStatusList *s) { return ZQSignal(c, nullptr, s); }, 93},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.call);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(c.run(&control_, &status_), 2);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, 10);
    ASSERT_EQ(status_.numItems, 1u);
    EXPECT_EQ(status_.items[0].messageNum, c.message);
    EXPECT_STREQ(status_.items[0].appendedText, "127.0.0.1");
  }
}

TEST_F(SessionCallTest, ServerLogLinesPerLoggingSetting) {
  // The log line between two other entries; a second log line stays put.
  Start("100 reply " +
        StatusReply(1, {Entry(0, 8914, "line one\n"), Entry(0, 8914, "line two\n"),
                        Entry(0, 12, "note")}) +
        "\n");
  char path[MAX_PATH];
  GetTempPathA(sizeof path, path);
  std::string file = std::string(path) + "zqserverlog.txt";
  const struct {
    uint32_t mask, options;
    const char *mode;  // of the logging file; null: none
    std::vector<int32_t> numbers;  // the caller's list afterwards
    const char *written;
  } kCases[] = {
      {1, 0, "wb", {8914, 12}, ""},                   // removed, written nowhere
      {2, 1, "wb", {8914, 12}, "line one\n"},         // removed, written
      {16, 3, "wb", {8914, 8914, 12}, "line one\n"},  // kept and written
      {4, 1, "wb", {8914, 8914, 12}, ""},             // the mask asks for no lines
      {1, 2, nullptr, {8914, 8914, 12}, ""},         // kept, no file
      {1, 1, nullptr, {8914, 12}, ""},               // removed, no file to write
      {1, 1, "rb", {8915, 8914, 12}, ""},             // a failed write warns
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.mask) + "/" + std::to_string(c.options) + "/" +
                 (c.mode ? c.mode : "-"));
    FILE *f = nullptr;
    if (c.mode) {
      FILE *make = fopen(file.c_str(), "w");
      ASSERT_NE(make, nullptr);
      fclose(make);
      f = fopen(file.c_str(), c.mode);
      ASSERT_NE(f, nullptr);
    }
    ASSERT_EQ(ZQSetLogging(&control_, c.mask, c.options, f, &status_), 0);
    Signal();
    std::vector<int32_t> numbers;
    for (uint32_t i = 0; i < status_.numItems; i++) numbers.push_back(status_.items[i].messageNum);
    EXPECT_EQ(numbers, c.numbers);
    if (f) fclose(f);
    FILE *in = fopen(file.c_str(), "rb");
    std::string text;
    if (c.mode && in) {
      char buffer[256];
      size_t n = fread(buffer, 1, sizeof buffer, in);
      text.assign(buffer, n);
    }
    if (in) fclose(in);
    EXPECT_EQ(text, c.written);
  }
  ZQSetLogging(&control_, 0, 0, nullptr, &status_);
  DeleteFileA(file.c_str());
}

TEST_F(SessionCallTest, ClosingFromAnotherThreadWakesABlockedCall) {
  constexpr int kRounds = 3;
  std::string script;
  for (int i = 0; i < kRounds; i++) script += "100 silence\n";
  script += "100 reply " + StatusReply(2) + "\n";
  Start(script);
  for (int round = 0; round < kRounds; round++) {
    SCOPED_TRACE(round);
    ZQControlStruct other = control_;
    Status closing;
    int closed = -1;
    std::thread closer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(round == 0 ? 1500 : 300));
      closed = ZQCloseNetworkConnections(&other, &closing);
    });
    auto start = std::chrono::steady_clock::now();
    int result = Signal();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    closer.join();
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(result, 2);
    ASSERT_EQ(status_.numItems, 1u);
    EXPECT_EQ(status_.items[0].messageNum, ZQERR_TIMEOUT_READ);
    EXPECT_EQ(status_.items[0].appendedText, nullptr);
    EXPECT_LT(seconds, 10);
    // Not sent again.
    EXPECT_EQ(Calls(100).size(), static_cast<size_t>(round + 1));
  }
  // The session goes on with a new connection.
  EXPECT_EQ(Signal(), 0) << status_.First();
  EXPECT_EQ(control_.cacheId, 2);
  ApiSession *session = static_cast<ApiSession *>(control_.sessionId);
  EXPECT_EQ(session->connectionsClosed, 1);
}

}  // namespace sessioncallstest
