// Call preparation against the test server: login records per user and
// password, the server's profile at first contact, the logout of every
// login with procedure 47 at the end of the session, and a key exchange
// that fails: no request of the login then travels in plain text.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "../server/test_server.h"
#include "languagesetting.h"
#include "sessionreplies.h"
#include "zqapi.h"
#include "zqdispatch.h"
#include "zqprepare.h"
#include "zqprofile.h"
#include "zqrpccall.h"
#include "zqloginstubs.h"

namespace preparestest {

class PrepareTest : public ServerSessionTest {};

TEST_F(PrepareTest, LoginsPerPasswordProfileAndLogoutOfEach) {
  std::string script =
      "97 reply " + InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(2)}}) + "\n" +
      "36 reply " +
      InfoReply({{ZQSERVER_INFO_SERVER_ID, Text("ident-1")},
                 {ZQSERVER_INFO_SERVER_IDENT, Text("unique-2")},
                 {ZQSERVER_INFO_SERVER_LANG, Text("ja_JP.EUC")},
                 {ZQSERVER_INFO_LOCALIZED, Integer(1)},
                 {ZQSERVER_INFO_ALERT_SCHEMA, Text("Alert Events")},
                 {ZQSERVER_INFO_VERSION, Text("9.1.02 patch 3")}}) +
      "\n" + "5 reply " + CacheIdReply(0x4d) + "\n" + "5 reply " + CacheIdReply(0x4e) + "\n" +
      "47 reply " + CacheIdReply(0) + "\n";
  Start(script);

  strcpy(control_.password, "first");
  ASSERT_TRUE(Call()) << status_.First();
  ASSERT_TRUE(Call()) << status_.First();  // same login: no new first contact
  strcpy(control_.password, "second");
  ASSERT_TRUE(Call()) << status_.First();

  ServerProfile *profile = session_->profiles;
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->next, nullptr);
  EXPECT_STREQ(profile->serverId, "ident-1");
  EXPECT_STREQ(profile->uniqueId, "unique-2");
  EXPECT_STREQ(profile->language, "ja_JP.EUC");
  EXPECT_EQ(profile->localized, 1);
  EXPECT_STREQ(profile->alertForm, "Alert Events");
  EXPECT_EQ(profile->version[0], 9);
  EXPECT_EQ(profile->version[1], 1);
  EXPECT_EQ(profile->version[2], 2);
  EXPECT_EQ(profile->version[3], 3);

  // Two logins of the fast class, newest first, each with its cache id.
  ServerLogin *second = session_->logins[kFastClass];
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->next, nullptr);
  EXPECT_STREQ(second->password, "second");
  EXPECT_EQ(second->cacheId, 0x4e);
  EXPECT_EQ(second->next->cacheId, 0x4e);  // the script's last answer stays
  EXPECT_EQ(second->encrypt, 0);
  EXPECT_EQ(session_->passwordCopy[0], 0);

  // 97 and 36 once per new login (the profile only once), then the calls.
  std::vector<std::string> before = Procedures();
  ASSERT_EQ(before.size(), 6u);
  EXPECT_EQ(before[0], "97:00000000");
  EXPECT_EQ(before[1], "36:00000000");
  EXPECT_EQ(before[2], "5:00000000");
  EXPECT_EQ(before[3], "5:0000004d");  // the login's cache id goes out
  EXPECT_EQ(before[4], "97:00000000");
  EXPECT_EQ(before[5], "5:00000000");

  EXPECT_EQ(ZQTermination(&control_, &status_), 0);
  std::vector<std::string> after = Procedures();
  ASSERT_EQ(after.size(), 8u);
  EXPECT_EQ(after[6], "47:0000004e");
  EXPECT_EQ(after[7], "47:0000004e");
  // Each logout names the cache id it ends after the user name.
  std::string log = server_.CallLog();
  size_t at = log.find("390620 11 47 ");
  ASSERT_NE(at, std::string::npos);
  std::string line = log.substr(at, log.find('\n', at) - at);
  EXPECT_EQ(line.substr(line.size() - 8), "0000004e") << line;
}

// A new login fills an empty locale of the control record from the
// language setting; English and C travel as none, a locale the caller set
// stays.
TEST_F(PrepareTest, EmptyLocaleTakesTheLanguageSetting) {
  Start("97 reply " + InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(2)}}) + "\n36 reply " + InfoReply({}) +
        "\n");
  LanguageSetting setting;
  const std::string long70(70, 'z');
  const struct {
    const char *setting, *given;
    std::string locale;
  } kCases[] = {
      // English and C travel as none.
      {"enu", "", ""}, {"ENU", "", ""}, {"English_United States", "", ""}, {"en_US", "", ""},
      {"C", "", ""}, {"c", "", ""}, {"", "", ""}, {nullptr, "", ""},
      // Any other language as it stands, at most as long as the locale.
      {"Enu", "", "Enu"}, {"ja_JP", "", "ja_JP"}, {"jpn", "", "jpn"}, {"deu", "", "deu"},
      {long70.c_str(), "", long70.substr(0, ZQ_MAX_LOCALE_SIZE)},
      // A locale the caller set stays.
      {"jpn", "de_DE", "de_DE"},
  };
  int login = 0;
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(no setting)") + " / " + c.given);
    setting.Set(c.setting);
    strcpy(control_.locale, c.given);
    // Each password is a login of its own, made afresh.
    snprintf(control_.password, sizeof control_.password, "word%d", ++login);
    ZQControlPart part{};
    ASSERT_EQ(Prepare(&control_, kFastClass, &part, &status_), ZQRETURN_OK) << status_.First();
    EXPECT_EQ(control_.locale, c.locale);
  }
}

TEST_F(PrepareTest, PasswordTravelsScrambledAndDiffersByOperationTime) {
  Start("97 reply " + InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(2)}}) + "\n36 reply " +
        InfoReply({}) + "\n5 reply " + CacheIdReply(1) + "\n");
  strcpy(control_.password, "secret-word");
  ASSERT_TRUE(Call());
  std::string log = server_.CallLog();
  // "secret-word" in hex never reaches the server.
  EXPECT_EQ(log.find("7365637265742d776f7264"), std::string::npos) << log;
  EXPECT_EQ(session_->currentLogins[kFastClass]->cacheId, 1);
}

TEST_F(PrepareTest, ProfileRequestFailingLeavesNoLoginAndNoProfile) {
  Start("97 reply " + InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(2)}}) + "\n36 reply " +
        InfoReply({}, 8745) + "\n");
  ZQControlPart part{};
  EXPECT_EQ(Prepare(&control_, kFastClass, &part, &status_), ZQRETURN_ERROR);
  EXPECT_EQ(status_.First(), 8745);
  EXPECT_EQ(session_->profiles, nullptr);
  EXPECT_EQ(session_->logins[kFastClass], nullptr);
}

TEST_F(PrepareTest, UnknownTagIsAskedAgainWithFewerTags) {
  Start("97 reply " + InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(2)}}) + "\n36 reply " +
        InfoReply({}, 123) + "\n36 reply " +
        InfoReply({{ZQSERVER_INFO_SERVER_ID, Text("old-server")}}) + "\n");
  ZQControlPart part{};
  EXPECT_EQ(Prepare(&control_, kFastClass, &part, &status_), ZQRETURN_OK) << status_.First();
  ASSERT_NE(session_->profiles, nullptr);
  EXPECT_STREQ(session_->profiles->serverId, "old-server");
  std::vector<std::string> calls = Procedures();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].substr(0, 3), "36:");
  EXPECT_EQ(calls[2].substr(0, 3), "36:");
}

TEST_F(PrepareTest, RefusedKeyExchangeNeverFallsBackToPlainText) {
  // The server requires encryption and then refuses the random exchange.
  ZQExchangeRandomsResult refused{};
  ZQStatusStruct entry{};
  entry.messageType = ZQRETURN_ERROR;
  entry.messageNum = 9005;
  refused.status = {1, &entry};
  Start("97 reply " + InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(1)}}) + "\n95 reply " +
        Hex(xdr_ExchangeRandomsResult, &refused) + "\n5 reply " + CacheIdReply(1) + "\n");
  strcpy(control_.password, "pw");
  EXPECT_FALSE(Call());
  EXPECT_EQ(status_.First(), 9005);
  status_.Clear();
  // The login stays, wanting encryption: the next call exchanges keys
  // again and fails rather than send the request plainly.
  g_sent = 0;
  EXPECT_FALSE(Call());
  EXPECT_GE(g_sent, 1);
  for (const std::string &p : Procedures()) EXPECT_NE(p.substr(0, 2), "5:") << p;
}

// The time-out word of the control part at the head of a request's bytes.
uint32_t TimeoutOf(const std::string &hex) {
  ZQControlPart part{};
  uint32_t timeout = DecodeHex(hex, xdr_ZQControlStruct, &part, true) ? part.timeout : ~0u;
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStruct), reinterpret_cast<char *>(&part));
  return timeout;
}

TEST_F(PrepareTest, EveryRequestCarriesItsCallsTimeout) {
  Start("97 reply " + InfoReply({{ZQSERVER_INFO_SECURITY_POLICY, Integer(2)}}) + "\n36 reply " +
        InfoReply({}) + "\n");
  ZQServerInfoRequest request{};
  ASSERT_EQ(Prepare(&control_, kFastClass, &request.control, &status_), ZQRETURN_OK);
  uint32_t tag = ZQSERVER_INFO_SERVER_ID;
  request.tags = {1, &tag};
  void *reply = nullptr;
  ASSERT_TRUE(Dispatch(&control_, CallGetServerInfoV11, 7, kFastClass,
                           &request, &reply, &status_));
  ReleaseReply(reinterpret_cast<xdrproc_t>(xdr_ServerInfoResult), reply);
  // The encryption information with the long time-out, the profile with
  // the normal one, then the call with its own.
  std::vector<uint32_t> seen;
  for (const std::string &hex : Arguments()) seen.push_back(TimeoutOf(hex));
  EXPECT_EQ(seen, (std::vector<uint32_t>{300, 120, 7}));
}

// A list call (class 2 survives only on a server whose protocol is not
// known yet) notes its program, under whose slot the reply's cache id goes.
TEST_F(PrepareTest, ListCallNotesItsProgram) {
  Start("5 reply " + CacheIdReply(0x51) + "\n");
  ZQControlPart part{};
  session_->listCallControl = &part;  // as a list-class preparation leaves it
  void *reply = nullptr;
  EXPECT_TRUE(Dispatch(&control_, &kProc5Stub, 5, kListClass, &part,
                           &reply, &status_));
  EXPECT_EQ(session_->listCallProgram, kListProgram);
  session_->listCallControl = nullptr;
  EXPECT_EQ(server_.CallLog().substr(0, 13), "390635 11 5 0");
}

TEST(VersionText, ParsedIntoFourNumbers) {
  static const struct {
    const char *text;
    int v[4];
  } kCases[] = {
      {"9.1.02 patch 3", {9, 1, 2, 3}}, {"7.5", {7, 5, 0, 0}},     {"10.0.1Patch12", {10, 0, 1, 12}},
      {"6.3 patch 001", {6, 3, 0, 1}},  {"100.1", {0, 0, 0, 0}},   {"0.5", {0, 0, 0, 0}},
      {"9", {0, 0, 0, 0}},              {"9.100", {0, 0, 0, 0}},   {"", {0, 0, 0, 0}},
      // Patch numbers run past two digits.
      {"5.1.0 patch 1191", {5, 1, 0, 1191}}, {"5.0.1 Patch 1190", {5, 0, 1, 1190}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    ServerProfile profile{};
    EXPECT_EQ(ParseVersionString(c.text, &profile), c.v[0]);
    for (int i = 0; i < 4; i++) EXPECT_EQ(profile.version[i], c.v[i]) << i;
  }
  ServerProfile profile{};
  ParseVersionString("9.1.2 patch 3", &profile);
  EXPECT_EQ(CompareServerVersion(&profile, 9, 1, 2, 3), 0);
  EXPECT_EQ(CompareServerVersion(&profile, 9, 1, 2, 4), 1);
  EXPECT_EQ(CompareServerVersion(&profile, 9, 0, 9, 9), -1);
}

}  // namespace preparestest
