// Server information, the user check and localized values against the
// test server playing each protocol from 7 to 11: every call goes with the
// stub of the server's protocol and the same body after its control part,
// and hands back what the protocol-11 call does. Protocol 7 has no
// localized values: their protocol-8 request goes as it is and the server
// refuses it.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "apistatus.h"
#include "convertclient.h"
#include "zqapi.h"
#include "zqproctable.h"
#include "zqsession.h"
#include "zqxdrctrl.h"
#include "../../api/convert/zqconvert.h"

namespace convertinfostest {

using convtest::AfterControl;

// First contact takes its six answers by position: the fixture has them all.
const char kFixture[] =
    "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 4 char 7.1\n"
    "info 140 integer 1\ninfo 12 char Linux\nverifyuser 1 0 1\n"
    "localized 0 150 Server text 150\nlocalized 1 Menu Menu text\n";

constexpr unsigned kOldest = 7, kNewest = 11;

struct InfoClient {
  TestServer server;
  ZQControlStruct control{};
  Status status;

  bool Start(unsigned version) {
    if (!server.StartWithState(version, kFixture)) return false;
    if (ZQInitialization(&control, &status) != 0) return false;
    strcpy(control.server, "127.0.0.1");
    strcpy(control.user, "Demo");
    strcpy(control.locale, convtest::kLocale);
    return ZQSetServerPort(&control, control.server, server.port(), 0, &status) == 0;
  }
  ~InfoClient() {
    if (control.sessionId) ZQTermination(&control, &status);
  }
  // The protocol version and the bytes after the control part of each call
  // of proc that reached the server.
  std::vector<std::pair<unsigned, std::string>> Calls(unsigned proc) const {
    std::vector<std::pair<unsigned, std::string>> out;
    std::istringstream log(server.CallLog());
    std::string line;
    while (std::getline(log, line)) {
      std::istringstream words(line);
      unsigned prog = 0, vers = 0, p = 0;
      std::string hex;
      if (!(words >> prog >> vers >> p) || p != proc) continue;
      words >> hex;
      std::string body;
      if (vers >= 11) {
        ZQControlPart c{};
        body = AfterControl(hex, xdr_ZQControlStruct, &c);
        xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct), reinterpret_cast<char *>(&c));
      } else {
        body = convtest::OlderBody(hex);
      }
      out.push_back({vers, body});
    }
    return out;
  }
};

int GetInfo(ZQControlStruct *c, ZQStatusList *s) {
  uint32_t items[] = {12, 4, 99};
  ZQServerInfoRequestList request{3, items};
  ZQServerInfoList info{};
  int rc = ZQGetServerInfo(c, &request, &info, s);
  bool same = info.numItems == 2 && info.items[0].operation == 12 &&
              info.items[0].value.dataType == ZQDATA_TYPE_CHAR && !strcmp(info.items[0].value.u.charVal, "Linux") &&
              info.items[1].operation == 4 && !strcmp(info.items[1].value.u.charVal, "7.1");
  FreeZQServerInfoList(&info, FALSE);
  return rc < 2 && !same ? 9 : rc;
}

int Verify(ZQControlStruct *c, ZQStatusList *s) {
  ZQBoolean admin = 7, subAdmin = 7, customize = 7;
  int rc = ZQVerifyUser(c, &admin, &subAdmin, &customize, s);
  return rc < 2 && (admin != 1 || subAdmin != 0 || customize != 1) ? 9 : rc;
}

int GetLocalized(ZQControlStruct *c, ZQStatusList *s) {
  ZQLocalizedRequestStruct request{};
  strcpy(request.name, "150");
  ZQValueStruct value{};
  ZQTimestamp timestamp = 5;
  int rc = ZQGetLocalizedValue(c, &request, &value, &timestamp, s);
  bool same = value.dataType == ZQDATA_TYPE_CHAR && !strcmp(value.u.charVal, "Server text 150") && timestamp == 0;
  FreeZQValueStruct(&value, FALSE);
  return rc < 2 && !same ? 9 : rc;
}

int GetMultipleLocalized(ZQControlStruct *c, ZQStatusList *s) {
  ZQLocalizedRequestStruct requests[2] = {};
  strcpy(requests[0].name, "Menu");
  requests[0].messageType = 1;
  strcpy(requests[1].name, "151");
  ZQLocalizedRequestList list{2, requests};
  ZQValueList values{};
  ZQTimestampList times{};
  int rc = ZQGetMultipleLocalizedValues(c, &list, &values, &times, s);
  bool same = values.numItems == 2 && values.items[0].dataType == ZQDATA_TYPE_CHAR &&
              !strcmp(values.items[0].u.charVal, "Menu text") && values.items[1].dataType == ZQDATA_TYPE_NULL &&
              times.numItems == 2;
  FreeZQValueList(&values, FALSE);
  FreeZQTimestampList(&times, FALSE);
  return rc < 2 && !same ? 9 : rc;
}

const struct {
  const char *name;
  unsigned proc;
  unsigned oldest;  // the oldest protocol that has the procedure
  convtest::Call call;
} kCalls[] = {
    {"server information", 36, 7, GetInfo},
    {"user check", 32, 7, Verify},
    {"localized value", 99, 8, GetLocalized},
    {"localized values", 114, 8, GetMultipleLocalized},
};

TEST(InfoCallsEveryProtocol, SameBodiesWithTheServersStubAndTheSameAnswers) {
  InfoClient clients[kNewest - kOldest + 1];
  for (unsigned v = kOldest; v <= kNewest; v++) {
    SCOPED_TRACE(v);
    InfoClient &c = clients[v - kOldest];
    ASSERT_TRUE(c.Start(v)) << c.server.error();
    for (const auto &k : kCalls) {
      SCOPED_TRACE(k.name);
      int rc = k.call(&c.control, &c.status);
      if (v >= k.oldest) {
        EXPECT_EQ(rc, 0) << c.status.First();
        continue;
      }
      // The protocol-8 request went as it is and the server refused it.
      EXPECT_EQ(rc, 2);
      EXPECT_EQ(c.status.First(), 91);
    }
    // The locale reaches the server in the control part of its protocol:
    // 15 bytes at most below protocol 11.
    std::string locale = convtest::kLocale;
    EXPECT_EQ(c.server.OutputLines("32 locale "),
              std::vector<std::string>{v < 11 ? locale.substr(0, 15) : locale});
  }
  const InfoClient &newest = clients[kNewest - kOldest];
  for (const auto &k : kCalls) {
    SCOPED_TRACE(k.name);
    auto expected = newest.Calls(k.proc);
    ASSERT_FALSE(expected.empty());
    for (unsigned v = kOldest; v < kNewest; v++) {
      SCOPED_TRACE(v);
      auto calls = clients[v - kOldest].Calls(k.proc);
      ASSERT_FALSE(calls.empty());
      // The last call is the test's own (first contact asks 36 too).
      EXPECT_EQ(calls.back().first, v);
      EXPECT_EQ(calls.back().second, expected.back().second);
    }
  }
}

// Each step down changes only the stub: below protocol 10 the record sent
// is the one the step from 11 re-laid. Protocol 7 lacks 99 and 114, whose
// protocol-8 stubs stay. Each reply climbs back to the protocol-11 stub.
TEST(InfoCallsEveryProtocol, EachStepChangesTheStubAlone) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  ASSERT_NE(session, nullptr);
  for (const auto &k : kCalls) {
    SCOPED_TRACE(k.name);
    ZQClientStub newest = FindStub(k.proc, 11);
    ASSERT_NE(newest, nullptr);
    std::vector<char> request(newest->requestSize, 0);
    void *relaid = nullptr;
    for (unsigned v = kNewest - 1; v >= kOldest; v--) {
      SCOPED_TRACE(v);
      ZQClientStub sent = FindStub(k.proc, v < k.oldest ? k.oldest : v);
      ASSERT_NE(sent, nullptr);
      ZQClientStub slot = newest;
      void *out = ConvertRequestToVersion(&slot, request.data(), static_cast<int>(v));
      EXPECT_EQ(slot, sent);
      ASSERT_NE(out, nullptr);
      EXPECT_NE(out, request.data());
      if (!relaid) relaid = out;
      EXPECT_EQ(out, relaid);

      std::vector<char> reply(sent->replySize, 0);
      void *up = ConvertReplyFromVersion(&slot, reply.data(), static_cast<int>(v));
      EXPECT_EQ(slot, newest);
      EXPECT_NE(up, nullptr);
    }
  }
  ZQTermination(&control, &status);
}

}  // namespace convertinfostest
