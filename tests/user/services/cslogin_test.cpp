// The workspace's log-in against three test servers: one refusing the
// password, an old version, no servers, the verification's own warnings, a
// connection held elsewhere, the display locale, a user change and the
// end of the session reporting unwritten search files; the password in no
// message.
#include "csfixture.h"

#include "csmsg.h"
#include "csstaterr.h"
#include "csworkspace.h"

namespace cslogintest {

const char* const kNames[] = {"localhost", "127.0.0.1", "127.1"};

class LoginTest : public ::testing::Test {
protected:
  // One server per fixture, under the names above; the user Demo with
  // the password "secret-pw".
  void StartServers(const std::vector<std::string>& fixtures, const char* pszUser = "Demo")
  {
    for (size_t i = 0; i < fixtures.size(); ++i) {
      servers_[i] = std::make_unique<TestServer>();
      ASSERT_TRUE(servers_[i]->StartWithState(11, LoginFixture() + fixtures[i])) << servers_[i]->error();
      host_.servers.push_back(kNames[i]);
    }
    CUserWorkspace& ws = *host_.GetWorkspace();
    ws.SetUser(pszUser);
    ws.SetPassword("secret-pw");
    ws.SetLocalPreferences(new MemoryPreferenceSet);
    ws.SetHomeDirectory(CGNString(home_.path().c_str()));
    CZQStatusList status;
    ASSERT_TRUE(ws.Initialize(status, 3, 1));
    for (size_t i = 0; i < fixtures.size(); ++i)
      ASSERT_TRUE(ws.GetSession().SetServerPort(kNames[i], servers_[i]->port(), 0));
  }
  void TearDown() override
  {
    CZQStatusList status;
    ws().Terminate(status);
  }
  CUserWorkspace& ws() { return *host_.GetWorkspace(); }
  std::vector<std::string> Messages() const
  {
    std::vector<std::string> out;
    for (const std::string& call : host_.calls)
      if (call.compare(0, 12, "ShowMessage ") == 0)
        out.push_back(call.substr(12));
    return out;
  }
  int Calls(const std::string& prefix) const
  {
    return int(std::count_if(host_.calls.begin(), host_.calls.end(),
                             [&](const std::string& c) { return c.compare(0, prefix.size(), prefix) == 0; }));
  }

  TempHome home_;
  std::unique_ptr<TestServer> servers_[3];
  RecordingAdapter host_;
  CZQStatusList status_;
};

TEST_F(LoginTest, OneServerRefusingThePasswordLeavesTwo)
{
  StartServers({"password Demo secret-pw\n", "password Demo secret-pw\n", "password Demo other\n"});
  host_.displayLocale = "fr_FR";
  ASSERT_TRUE(ws().Login(status_));
  EXPECT_EQ(status_.GetCount(), 0);
  ASSERT_EQ(ws().GetServerList().GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_STREQ(ws().GetServerList().GetItem(i)->GetControl()->locale, "fr_FR");
    EXPECT_TRUE(ws().GetServerList().GetItem(i)->IsConnected());
  }
  const std::vector<std::string> shown = Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("2 Not Logged In to All Servers\r\n", 0), 0u) << shown[0];
  EXPECT_NE(shown[0].find("Authentication failed"), std::string::npos) << shown[0];
  for (const std::string& call : host_.calls)
    EXPECT_EQ(call.find("secret-pw"), std::string::npos) << call;
  EXPECT_EQ(Calls("GetMacroFiles"), 1);
}

TEST_F(LoginTest, OldServerNoServersAndWarnings)
{
  static const struct {
    const char* what;
    std::vector<std::string> fixtures;
    bool ok;
    const char* shown;  // the start of the one message, or none
    const char* detail;
  } kCases[] = {
      {"version 2", {"info 4 char 2.1\n"}, false,
       "2 No servers are defined for the ZQ System in the directory file.\r\n",
       "Servers with versions earlier than 3.0 are not supported by this client."},
      {"no servers", {}, false, "2 No servers are defined for the ZQ System in the directory file.", nullptr},
      {"the verification's warnings", {"warn 32 71\n", "warn 32 71\n"}, true, nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    LoginTest::TearDown();
    host_.calls.clear();
    host_.servers.clear();
    StartServers(c.fixtures);
    status_.AddMessage(IDS_LOGIN_WARNINGS, 1);  // the caller's list is emptied
    EXPECT_EQ(ws().Login(status_), c.ok);
    EXPECT_EQ(status_.GetCount(), 0);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), c.shown ? 1u : 0u) << (shown.empty() ? "" : shown[0]);
    if (c.shown) {
      EXPECT_EQ(shown[0].rfind(c.shown, 0), 0u) << shown[0];
    }
    if (c.detail) {
      EXPECT_NE(shown[0].find(c.detail), std::string::npos) << shown[0];
    }
  }
}

TEST_F(LoginTest, ConnectedElsewhereAgreeingGivesASecondPass)
{
  for (bool agree : {false, true}) {
    SCOPED_TRACE(agree);
    LoginTest::TearDown();
    host_.calls.clear();
    host_.servers.clear();
    host_.agreeToTakeOver = agree;
    StartServers({"connected Demo\n"});
    ws().Login(status_);
    EXPECT_EQ(Calls("GetServerList"), agree ? 3 : 2);
    EXPECT_EQ(Calls("HandleConnectedElsewhere 9093 0"), 1);
  }
}

TEST_F(LoginTest, UserChangeSwitchesTheSearchFiles)
{
  StartServers({""}, "A");
  ASSERT_TRUE(ws().Login(status_));
  const int f = ws().FindOrAddSavedSearchList("F", "localhost");
  ws().AddSavedSearch(f, CGNString("A's"), CFieldIdTextList(), CGNString("x"));
  TempHome homeB;
  WriteAll(homeB / "B_saved.srh", "Num Schemas=1\r\nSchema   {\r\n   Schema Name  =G\r\n   Server Name  =s\r\n"
                                  "   Num Searches =1\r\n   Search   {\r\n      Name=B's\r\n      QBE Data=\x01\r\n"
                                  "      String=y\r\n   }\r\n}\r\n");
  ws().SetUser("B");
  ws().SetPassword("secret-pw");
  ws().SetHomeDirectory(CGNString(homeB.path().c_str()));
  ASSERT_TRUE(ws().Login(status_));
  EXPECT_NE(ReadAll(home_ / "A_saved.srh").find("      Name=A's\r\n"), std::string::npos);
  ASSERT_EQ(ws().GetSavedSearchCount(0), 1);
  EXPECT_STREQ(ws().GetSavedSearch(0, 0)->GetName(), "B's");
  EXPECT_FALSE(FileExists(homeB / "A_saved.srh"));
  EXPECT_TRUE(Messages().empty());

  // A's files cannot be written when the old home is gone: 25271.
  ws().FindOrAddRecentSearchList("F", "localhost");
  ws().SetUser("C");
  ws().SetHomeDirectory(CGNString((home_ / "gone").c_str()));
  RemoveDirectoryA((homeB.path()).c_str());
  TempHome::Remove(homeB.path());
  ASSERT_TRUE(ws().Login(status_));
  const std::vector<std::string> shown = Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("1 Some servers returned warnings during login.\r\n", 0), 0u) << shown[0];
  EXPECT_NE(shown[0].find("Unable to write the saved search file."), std::string::npos) << shown[0];
}

TEST_F(LoginTest, TerminateReportsUnwrittenSearchFiles)
{
  StartServers({""});
  ASSERT_TRUE(ws().Login(status_));
  ws().FindOrAddRecentSearchList("F", "localhost");
  ws().FindOrAddSavedSearchList("F", "localhost");
  ws().SetHomeDirectory(CGNString((home_ / "gone").c_str()));
  CZQStatusList status;
  EXPECT_FALSE(ws().Terminate(status));
  std::vector<int> numbers;
  for (int i = 0; i < status.GetCount(); ++i)
    numbers.push_back(status.GetItem(i)->GetMessageNum());
  EXPECT_EQ(numbers, (std::vector<int>{IDS_CANNOT_WRITE_RECENT_SEARCHES, IDS_CANNOT_WRITE_SAVED_SEARCHES}));
}

TEST(StatusError, SeverityAndText)
{
  RecordingAdapter host;
  CZQStatusList status;
  CCSStatusError note(&host, IDS_LOGIN_WARNINGS, status);
  EXPECT_EQ(note.GetSeverity(), 0);
  note.Report();
  status.AddMessage(IDS_NO_SEARCH_CRITERIA, 1);
  CCSStatusError warning(&host, 0, status);
  EXPECT_EQ(warning.GetSeverity(), 1);
  status.AddMessage(IDS_SERVER_VERSION_TOO_OLD, 2);
  CCSStatusError error(&host, IDS_NOT_LOGGED_IN_TO_ALL, status);
  EXPECT_EQ(error.GetSeverity(), 2);
  error.Report();
  EXPECT_EQ(host.calls, (std::vector<std::string>{
                            "ShowMessage 0 Some servers returned warnings during login.",
                            "HandleConnectedElsewhere 1",
                            "ShowMessage 2 Not Logged In to All Servers\r\n<No Search Criteria> (ZQWARN 25044)\r\n"
                            "Servers with versions earlier than 3.0 are not supported by this client. (ZQERR 1650)"}));
}

}  // namespace cslogintest
