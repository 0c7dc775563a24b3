// Connections log in against the stateful test server through the exported
// API: the server-information request shortened for older servers, what
// the connection keeps of the answer, the user check with its localization
// retry, item 173 set and the full-text check, and how the session finds,
// creates and removes connections. The signed command text needs no server.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "gnlclst.h"
#include "mbutil.h"
#include "ostime.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcsort.h"
#include "zfcvalue.h"
#include "zfcserver.h"
#include "zfcserverfixture.h"
#include "zfcsession.h"
#include "zqcrypt.h"

namespace zfcservertest {

const char kHost[] = "localhost";

class ServerTest : public ::testing::Test {
protected:
  void Start(const std::string& fixture, unsigned version = 11)
  {
    ASSERT_TRUE(server_.StartWithState(version, fixture)) << server_.error();
    CZQStatusList status;
    ASSERT_EQ(session_.Initialize(status, 3, 1), 0);
    ASSERT_TRUE(session_.SetServerPort(kHost, server_.port(), 0));
  }
  void TearDown() override
  {
    CZQStatusList status;
    session_.Terminate(status);
  }
  // A connection with the locale set before it logs in.
  CZQServer* Connect(const char* pszLocale = nullptr)
  {
    CZQServer* pServer = session_.AddServer(session_.NewServer(kHost, "Demo", "pw"));
    if (pszLocale)
      pServer->SetLocale(pszLocale);
    pServer->VerifyUser();
    return pServer;
  }
  bool HasMessage(CZQServer* pServer, int nMessageNum, int nType)
  {
    CZQStatusList& status = pServer->GetStatusList();
    for (int i = 0; i < status.GetCount(); ++i)
      if (status.GetItem(i)->GetMessageNum() == nMessageNum)
        return status.GetItem(i)->GetMessageType() == nType;
    return false;
  }

  TestServer server_;
  CZQSession session_;
};

TEST_F(ServerTest, OlderServersGetShorterRequests)
{
  static const struct {
    const char* name;
    const char* extra;
    std::vector<int> sizes;
    bool loggedIn;
    int verifyCalls;
  } kCases[] = {
      {"knows every item", "", {33}, true, 1},
      {"123 above 11 items", "infolimit 11\n", {33, 31, 29, 20, 19, 11}, true, 1},
      {"123 above 8 items", "infolimit 8\n", {33, 31, 29, 20, 19, 11, 9}, false, 0},
      // The login's request is the procedure's second call, after first contact.
      {"another error", "fail 36 8999 2\n", {33}, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(LoginFixture() + c.extra);
    CZQServer* pServer = Connect();
    EXPECT_EQ(pServer->IsInformationLoaded(), c.loggedIn);
    EXPECT_EQ(LoginRequestSizes(server_), c.sizes);
    EXPECT_EQ(server_.CallCount(32), c.verifyCalls);
    // Message 123 never reaches the connection's status.
    EXPECT_FALSE(HasMessage(pServer, 123, 2));
    TearDown();
  }
}

TEST_F(ServerTest, ElevenItemsLeaveTheNewerMembersAlone)
{
  Start(LoginFixture() + "infolimit 11\n");
  CZQServer* pServer = Connect();
  ASSERT_TRUE(pServer->IsInformationLoaded());
  EXPECT_STREQ(pServer->GetServerLanguage(), "de_DE");
  EXPECT_EQ(pServer->GetExportVersion(), 6);
  EXPECT_EQ(pServer->GetSourceControlEnabled(), 0);
  EXPECT_TRUE(pServer->GetSourceControlProvider().IsEmpty());
  EXPECT_STREQ(pServer->GetKnownPoolFormName(), "Distributed Pool");
  EXPECT_EQ(pServer->GetClockOffset(), 0);
  EXPECT_FALSE(pServer->IsLocalizedServer());
}

TEST_F(ServerTest, EveryItemIsKept)
{
  Start(LoginFixture() + "verifyuser 1 0 1\n");
  CZQServer* pServer = Connect();
  ASSERT_TRUE(pServer->IsInformationLoaded());
  EXPECT_TRUE(pServer->IsAdministrator());
  EXPECT_FALSE(pServer->IsSubAdministrator());
  EXPECT_TRUE(pServer->CanCustomize());
  EXPECT_TRUE(pServer->IsUserVerified());
  EXPECT_STREQ(pServer->GetDatabaseType(), "Oracle");
  EXPECT_STREQ(pServer->GetDatabaseVersion(), "9i");
  EXPECT_EQ(pServer->GetSaveLoginMode(), 2);
  EXPECT_STREQ(pServer->GetHostName(), "zqhost");
  EXPECT_STREQ(pServer->GetReportedServerName(), "zqhost.example.com");
  EXPECT_EQ(pServer->GetSourceControlEnabled(), 1);
  EXPECT_STREQ(pServer->GetSourceControlProvider(), "Provider");
  EXPECT_TRUE(pServer->CanCancelQuery());
  EXPECT_EQ(pServer->GetClientLoggingGroupId(), 77);
  EXPECT_TRUE(pServer->HasMultipleAssigneeGroups());
  EXPECT_TRUE(pServer->IsLocalizedServer());
  EXPECT_STREQ(pServer->GetKnownPoolFormName(), "My Pool");
  EXPECT_STREQ(pServer->GetAlertEventsFormName(), "Alert Events");
  EXPECT_STREQ(pServer->GetAlertActionSource(), "Action Source");
  EXPECT_STREQ(pServer->GetAlertDashboardSource(), "Dashboard Source");
  EXPECT_STREQ(pServer->GetDefaultWebPath(), "/web");
  EXPECT_EQ(pServer->GetPort(), 2020);
  EXPECT_STREQ(pServer->GetInitialForm(), "Start Form");
  EXPECT_EQ(pServer->GetCurrencyRatioRefreshInterval(), 30);
  EXPECT_STREQ(pServer->GetHomePageForm(), "Home Form");
  // The forms asked again come from the server each time.
  EXPECT_STREQ(pServer->GetDistributedMappingFormName(), "Mapping Form");
  EXPECT_STREQ(pServer->GetDistributedPoolFormName(), "My Pool");
  int16_t item173 = 0;
  EXPECT_FALSE(pServer->GetServerInfoItem173(item173));
  EXPECT_TRUE(pServer->RefreshHostNames());
  EXPECT_STREQ(pServer->GetHostName(), "zqhost");
  // A second login asks nothing.
  int before = int(LoginRequestSizes(server_).size());
  EXPECT_TRUE(pServer->VerifyUser());
  EXPECT_EQ(int(LoginRequestSizes(server_).size()), before);
}

TEST_F(ServerTest, VersionSystemAndClock)
{
  static const struct {
    const char* name;
    const char* items;
    long clockBehind;
    int major, minor, third;
    bool above3, v45, v51, above4;
    int osKind;
    const char* osText;
    int offsetLow, offsetHigh;
  } kCases[] = {
      {"4.6.1", "", 90, 4, 6, 1, true, true, false, false, 1, "Linux", 90, 92},
      {"4.5", "info 4 char 4.5\n", 90, 4, 5, 0, true, true, false, false, 1, "Linux", 90, 92},
      {"4.4", "info 4 char 4.4\n", 90, 4, 4, 0, true, false, false, false, 1, "Linux", 90, 92},
      {"5", "info 4 char 5\n", 90, 5, 0, 0, true, true, false, true, 1, "Linux", 90, 92},
      {"5.1", "info 4 char 5.1\n", 90, 5, 1, 0, true, true, true, true, 1, "Linux", 90, 92},
      {"3.2", "info 4 char 3.2\n", 90, 3, 2, 0, false, false, false, false, 1, "Linux", 90, 92},
      {"Windows NT", "info 12 char Windows NT\n", 90, 4, 6, 1, true, true, false, false, 2, "", 90, 92},
      {"windows", "info 12 char windows\n", 90, 4, 6, 1, true, true, false, false, 1, "windows", 90, 92},
      {"server clock ahead", "", -100, 4, 6, 1, true, true, false, false, 1, "Linux", 0, 0},
      // Items of another type than text: version 0, system kind 1.
      {"numbers", "info 4 integer 4\ninfo 12 integer 2\n", 90, 0, 0, 0, false, false, false, false, 1,
       "", 90, 92},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(LoginFixture(c.clockBehind) + c.items);
    CZQServer* pServer = Connect();
    ASSERT_TRUE(pServer->IsInformationLoaded());
    EXPECT_EQ(pServer->GetMajorVersion(), c.major);
    EXPECT_EQ(pServer->GetMinorVersion(), c.minor);
    EXPECT_EQ(pServer->GetThirdVersionNumber(), c.third);
    EXPECT_EQ(pServer->IsAtLeastVersion4(), c.above3);
    EXPECT_EQ(pServer->IsAtLeastVersion45(), c.v45);
    EXPECT_EQ(pServer->IsAtLeastVersion51(), c.v51);
    EXPECT_EQ(pServer->IsAtLeastVersion5(), c.above4);
    EXPECT_EQ(pServer->GetOSKind(), c.osKind);
    EXPECT_STREQ(pServer->GetOSText(), c.osText);
    EXPECT_GE(pServer->GetClockOffset(), c.offsetLow);
    EXPECT_LE(pServer->GetClockOffset(), c.offsetHigh);
    TearDown();
  }
}

TEST_F(ServerTest, RefusedLocalizationIsDroppedOnOlderServers)
{
  static const struct {
    const char* name;
    const char* extra;
    std::vector<std::string> locales;  // of each user check, in order
    bool loggedIn;
    int type173;                       // -1: no 173 kept
  } kCases[] = {
      {"once below 4", "info 4 char 3.2\nfail 32 173 1\n", {"de_DE", "-"}, true, -1},
      {"twice below 4", "info 4 char 3.2\nfail 32 173\n", {"de_DE", "-"}, true, 1},
      {"once from 4 on", "fail 32 173 1\n", {"de_DE"}, false, 2},
      {"another error below 4", "info 4 char 3.2\nfail 32 8999 1\n", {"de_DE"}, false, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Start(LoginFixture() + c.extra);
    // The retry clears the whole localization block, not the locale alone.
    CZQServer* pServer = session_.AddServer(session_.NewServer(kHost, "Demo", "pw"));
    pServer->SetLocale("de_DE");
    strcpy(pServer->GetControl()->localeText2, "t2");
    strcpy(pServer->GetControl()->localeText6, "t6");
    pServer->VerifyUser();
    EXPECT_EQ(pServer->IsInformationLoaded(), c.loggedIn);
    EXPECT_EQ(server_.OutputLines("32 locale "), c.locales);
    std::vector<std::string> blocks(c.locales.size(), "-|-|-|-|-|-");
    blocks[0] = "de_DE|t2|-|-|-|t6";
    EXPECT_EQ(server_.OutputLines("32 localization "), blocks);
    if (c.type173 >= 0) {
      EXPECT_TRUE(HasMessage(pServer, 173, c.type173));
    }
    TearDown();
  }
}

// A login reads the same from a server of any protocol, the refused
// localization of an older server dropped as at protocol 11; protocol 7
// has no localized values and refuses the request.
TEST_F(ServerTest, LoginThroughEveryProtocol)
{
  for (unsigned version = 7; version <= 11; ++version) {
    SCOPED_TRACE(version);
    Start(LoginFixture() + "verifyuser 1 0 1\ninfo 4 char 3.2\nfail 32 173 1\n"
                           "localized 0 150 Server text 150\n",
          version);
    CZQServer* pServer = Connect("de_DE");
    ASSERT_TRUE(pServer->IsInformationLoaded());
    EXPECT_EQ(LoginRequestSizes(server_), std::vector<int>{33});
    EXPECT_EQ(server_.OutputLines("32 locale "), std::vector<std::string>({"de_DE", "-"}));
    EXPECT_TRUE(pServer->IsAdministrator());
    EXPECT_TRUE(pServer->CanCustomize());
    EXPECT_EQ(pServer->GetMajorVersion(), 3);
    EXPECT_STREQ(pServer->GetDatabaseType(), "Oracle");
    EXPECT_STREQ(pServer->GetHomePageForm(), "Home Form");
    EXPECT_GE(pServer->GetClockOffset(), 90);

    ZQLocalizedRequestStruct request{};
    strcpy(request.name, "150");
    CZQValueStruct value;
    ZQTimestamp timestamp = 0;
    CZQStatusList status;
    bool got = pServer->GetLocalizedValue(request, value, timestamp, status, true);
    if (version >= 8) {
      EXPECT_TRUE(got);
      EXPECT_STREQ(value.GetCharValue(), "Server text 150");
    } else {
      EXPECT_FALSE(got);
      ASSERT_GT(status.GetCount(), 0);
      EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 91);
    }
    TearDown();
  }
}

TEST_F(ServerTest, AFailedCheckIsTriedAgain)
{
  Start(LoginFixture() + "fail 32 8999 1\n");
  CZQServer* pServer = Connect();
  EXPECT_FALSE(pServer->IsInformationLoaded());
  // Any accessor that needs the login logs in again.
  pServer->IsAdministrator();
  EXPECT_TRUE(pServer->IsInformationLoaded());
  EXPECT_EQ(server_.CallCount(32), 2);
  EXPECT_EQ(LoginRequestSizes(server_), std::vector<int>({33, 33}));
}

// A server that knows only the first 11 items is asked down to them once per
// login: the accessors that need the login serve the kept answer, and the
// members the server did not give keep their defaults. Only a new
// connection logs in again.
TEST_F(ServerTest, AnAnswerOfFewerItemsIsKeptForTheLogin)
{
  Start(LoginFixture() + "infolimit 11\n");
  CZQServer* pServer = Connect();
  ASSERT_TRUE(pServer->IsInformationLoaded());
  const std::vector<int> kLogin = {33, 31, 29, 20, 19, 11};
  ASSERT_EQ(LoginRequestSizes(server_), kLogin);
  for (int i = 0; i < 5; ++i) {
    int nMajor = 0, nMinor = 0;
    pServer->GetVersion(nMajor, nMinor);
    EXPECT_EQ(nMajor, 4);
    EXPECT_EQ(nMinor, 6);
    // Item 121 is beyond the 11 items: the default stays.
    EXPECT_FALSE(pServer->CanCancelQuery());
    EXPECT_FALSE(pServer->HasMultipleAssigneeGroups());
  }
  EXPECT_EQ(LoginRequestSizes(server_), kLogin);
  EXPECT_EQ(server_.CallCount(32), 1);

  CZQServer* pAgain = Connect();
  ASSERT_TRUE(pAgain->IsInformationLoaded());
  std::vector<int> twice = kLogin;
  twice.insert(twice.end(), kLogin.begin(), kLogin.end());
  EXPECT_EQ(LoginRequestSizes(server_), twice);
  EXPECT_EQ(server_.CallCount(32), 2);
}

// A server that leaves asked items out of its answer, without saying that
// it does not know them, has not answered: the connection is not logged in,
// and every accessor that needs the login asks again down to 9 items.
TEST_F(ServerTest, AnAnswerWithItemsLeftOutIsNoLogin)
{
  Start("info 4 char 7.1.0\ninfo 55 char en_US\n");
  CZQServer* pServer = Connect();
  EXPECT_FALSE(pServer->IsInformationLoaded());
  const std::vector<int> kTry = {33, 31, 29, 20, 19, 11, 9};
  EXPECT_EQ(LoginRequestSizes(server_), kTry);
  int nMajor = -1, nMinor = -1;
  pServer->GetVersion(nMajor, nMinor);
  EXPECT_EQ(nMajor, 0);
  EXPECT_EQ(nMinor, 0);
  EXPECT_FALSE(pServer->CanCancelQuery());
  std::vector<int> thrice;
  for (int i = 0; i < 3; ++i)
    thrice.insert(thrice.end(), kTry.begin(), kTry.end());
  EXPECT_EQ(LoginRequestSizes(server_), thrice);
  EXPECT_EQ(server_.CallCount(32), 0);
}

// The forms asked again one at a time: a refused pool form is the default
// one below version 5 and keeps the connection's status; any other refusal
// empties the name and leaves the call's status.
TEST_F(ServerTest, RefusedSingleItems)
{
  static const struct {
    const char* name;
    const char* version;
    const char* (CZQServer::*ask)();
    const char* expected;
    bool status8999;
  } kCases[] = {
      {"pool form below 5", "4.6.1", &CZQServer::GetDistributedPoolFormName, "Distributed Pool", false},
      {"pool form from 5", "5.0", &CZQServer::GetDistributedPoolFormName, "", true},
      {"mapping form", "4.6.1", &CZQServer::GetDistributedMappingFormName, "", true},
      {"pending form", "4.6.1", &CZQServer::GetDistributedPendingFormName, "", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // First contact and the login ask first; the third request is refused.
    Start(LoginFixture() + "info 4 char " + c.version + "\nfail 36 8999 3\n");
    CZQServer* pServer = Connect();
    ASSERT_TRUE(pServer->IsInformationLoaded());
    pServer->GetStatusList().AddMessage(1, 0);
    EXPECT_STREQ((pServer->*c.ask)(), c.expected);
    EXPECT_EQ(HasMessage(pServer, 8999, 2), c.status8999);
    EXPECT_EQ(HasMessage(pServer, 1, 0), !c.status8999);
    TearDown();
  }
}

// The user check on the caller's flags and status list; a failure leaves
// the connection unverified without loading anything again.
TEST_F(ServerTest, UserCheckWithTheCallersFlags)
{
  Start(LoginFixture() + "verifyuser 1 0 1\nfail 32 8999 3\n");
  CZQServer* pServer = Connect();
  ASSERT_TRUE(pServer->IsInformationLoaded());
  CZQStatusList status;
  status.AddMessage(1, 0);
  ZQBoolean admin = 7, subAdmin = 7, customize = 7;
  EXPECT_TRUE(pServer->VerifyUserWithFlags(status, admin, subAdmin, customize));
  EXPECT_EQ(admin, 1);
  EXPECT_EQ(subAdmin, 0);
  EXPECT_EQ(customize, 1);
  EXPECT_EQ(status.GetCount(), 0);
  EXPECT_FALSE(pServer->VerifyUserWithFlags(status, admin, subAdmin, customize));
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), 8999);
  EXPECT_FALSE(pServer->IsUserVerified());
  EXPECT_EQ(server_.CallCount(32), 3);
  EXPECT_EQ(LoginRequestSizes(server_), std::vector<int>{33});
}

// Item 173 goes to the server as an integer; the value kept from a read is
// left as it was.
TEST_F(ServerTest, Item173IsSetOnTheServer)
{
  Start(LoginFixture() + "info 173 integer 4\nfail 44 8999 2\n");
  CZQServer* pServer = Connect();
  int16_t item173 = 0;
  ASSERT_TRUE(pServer->GetServerInfoItem173(item173));
  EXPECT_EQ(item173, 4);
  EXPECT_TRUE(pServer->SetServerInfoItem173(-2));
  EXPECT_EQ(server_.OutputLines("44 ").back(), "173 -2");
  EXPECT_TRUE(pServer->GetServerInfoItem173(item173));
  EXPECT_EQ(item173, 4);
  // A refusal leaves the call's status as the connection's.
  EXPECT_FALSE(pServer->SetServerInfoItem173(7));
  EXPECT_TRUE(HasMessage(pServer, 8999, 2));
}

// The wrappers that time their call add its milliseconds to the thread's
// "cumm_artime" counter when a host has set one; the item 173 calls are
// not timed.
TEST_F(ServerTest, TimedCallsAddToTheThreadsCounter)
{
  ASSERT_TRUE(server_.StartWithState(11, LoginFixture(), "54 delay=80 state\n44 delay=80 state\n"))
      << server_.error();
  CZQStatusList status;
  ASSERT_EQ(session_.Initialize(status, 3, 1), 0);
  ASSERT_TRUE(session_.SetServerPort(kHost, server_.port(), 0));
  CZQServer* pServer = Connect();
  ASSERT_TRUE(pServer->IsInformationLoaded());
  long total = 0;
  OSSetPerf(1);
  ASSERT_TRUE(CGNLclSt::Instance()->Init(8));
  ASSERT_GE(CGNLclSt::Instance()->SetLocalVariable("cumm_artime", &total), 0);
  EXPECT_TRUE(pServer->CheckFullText());
  EXPECT_GE(total, 60);
  long afterCheck = total;
  EXPECT_TRUE(pServer->SetServerInfoItem173(3));
  EXPECT_EQ(total, afterCheck);
  CGNLclSt::Instance()->UnsetLocalVariable("cumm_artime");
  OSSetPerf(0);
}

// The check asks until the server answers once; the notes 665 of its
// answers are dropped, other messages appended.
TEST_F(ServerTest, FullTextCheckedUntilConfirmed)
{
  Start(LoginFixture() + "fail 54 8999 1\nwarn 54 665\n");
  CZQServer* pServer = Connect();
  EXPECT_FALSE(pServer->CheckFullText());
  EXPECT_TRUE(HasMessage(pServer, 8999, 2));
  EXPECT_TRUE(pServer->CheckFullText());
  EXPECT_FALSE(HasMessage(pServer, 665, 1));
  EXPECT_TRUE(pServer->CheckFullText());
  EXPECT_EQ(server_.CallCount(54), 2);
  EXPECT_EQ(server_.OutputLines("54 ").back(), "items 5");
  // A copy keeps the confirmation.
  CZQServer copy(*pServer);
  EXPECT_TRUE(copy.CheckFullText());
  EXPECT_EQ(server_.CallCount(54), 2);
}

TEST_F(ServerTest, SessionFindsConnections)
{
  Start(LoginFixture());
  CZQServer* pFirst = session_.GetServer(kHost, "Demo", "pw");
  ASSERT_NE(pFirst, nullptr);
  ASSERT_TRUE(pFirst->IsInformationLoaded());
  static const struct {
    const char* server;
    const char* user;
    const char* password;
    bool found;
  } kFinds[] = {
      {"LOCALHOST", "Demo", "pw", true},       // the server name in other case
      {"ZQHost", "Demo", "pw", true},          // the host name the server reported
      {"zqhost.EXAMPLE.com", "Demo", "pw", true},  // and its full DNS name
      {"localhost", "demo", "pw", false},      // user and password exactly
      {"localhost", "Demo", "PW", false},
      {"otherhost", "Demo", "pw", false},
  };
  for (const auto& f : kFinds) {
    SCOPED_TRACE(std::string(f.server) + " " + f.user + " " + f.password);
    EXPECT_EQ(session_.FindServer(f.server, f.user, f.password), f.found ? pFirst : nullptr);
  }
  EXPECT_EQ(session_.GetServer("LocalHost", "Demo", "pw"), pFirst);
  EXPECT_EQ(server_.CallCount(32), 1);
  EXPECT_TRUE(session_.GetServerList().IsSameServer("zqhost", "ZQHOST.example.com"));
  EXPECT_TRUE(session_.GetServerList().IsSameServer("ZQHOST.example.com", "zqhost"));
  EXPECT_FALSE(session_.GetServerList().IsSameServer("zqhost", "other"));

  // Another password is another connection with a login of its own.
  CZQServer* pSecond = session_.GetServer(kHost, "Demo", "other");
  ASSERT_NE(pSecond, nullptr);
  EXPECT_NE(pSecond, pFirst);
  EXPECT_EQ(server_.CallCount(32), 2);

  // Every match goes.
  session_.AddServer(session_.NewServer(kHost, "Demo", "pw"));
  EXPECT_EQ(session_.GetServerList().GetCount(), 3);
  session_.RemoveServer(kHost, "Demo", "pw");
  ASSERT_EQ(session_.GetServerList().GetCount(), 1);
  EXPECT_EQ(session_.GetServerList().GetItem(0), pSecond);
}

TEST_F(ServerTest, NamesTooLongForTheControlRecordAreRefused)
{
  Start(LoginFixture());
  const std::string k31(31, 'u'), k65(65, 's');
  static const struct {
    const char* name;
    int which;  // 0 server, 1 user, 2 password
    size_t length;
    bool refused;
  } kCases[] = {
      {"user of 30", 1, 30, false}, {"user of 31", 1, 31, true},
      {"password of 30", 2, 30, false}, {"password of 31", 2, 31, true},
      {"server of 65", 0, 65, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string texts[3] = {kHost, "Demo", "pw"};
    texts[c.which] = std::string(c.length, 'x');
    int requests = server_.CallCount(36), connections = session_.GetServerList().GetCount();
    CZQServer* pServer = session_.GetServer(texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
    EXPECT_EQ(pServer == nullptr, c.refused);
    if (c.refused) {
      EXPECT_EQ(server_.CallCount(36), requests);
      EXPECT_EQ(session_.GetServerList().GetCount(), connections);
    }
  }
}

TEST_F(ServerTest, LocalizedValues)
{
  Start(LoginFixture() + "localized 0 150 Server text 150\nlocalized 1 Menu Menu text\n");
  CZQServer* pServer = Connect();
  ASSERT_TRUE(pServer->IsLocalizedServer());
  static const struct {
    const char* name;
    uint32_t type;
    bool want;
    bool result;
    const char* text;
  } kCases[] = {
      {"150", 0, true, true, "Server text 150"},
      {"Menu", 1, true, true, "Menu text"},
      // A null value is no answer, though the call succeeded.
      {"151", 0, true, false, ""},
      {"151", 0, false, true, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + (c.want ? " wanted" : ""));
    ZQLocalizedRequestStruct request{};
    strcpy(request.name, c.name);
    request.messageType = c.type;
    CZQValueStruct value;
    ZQTimestamp timestamp = 9;
    CZQStatusList status;
    status.AddMessage(1, 0);
    EXPECT_EQ(pServer->GetLocalizedValue(request, value, timestamp, status, c.want), c.result);
    EXPECT_STREQ(value.GetCharValue(), c.text);
    EXPECT_EQ(status.GetCount(), 0);  // replaced by the call's
  }

  ZQLocalizedRequestStruct requests[2] = {};
  strcpy(requests[0].name, "150");
  strcpy(requests[1].name, "151");
  ZQLocalizedRequestList list{2, requests};
  CZQValueList values;
  CZQValueStruct first;
  first.SetInteger(1);
  values.Add(first);
  ZQTimestampList times{};
  CZQStatusList status;
  ASSERT_TRUE(pServer->GetMultipleLocalizedValues(list, values, times, status, true));
  ASSERT_EQ(values.GetCount(), 3);  // appended
  EXPECT_STREQ(values.GetItem(1)->GetCharValue(), "Server text 150");
  EXPECT_TRUE(values.GetItem(2)->IsNull());
  EXPECT_EQ(times.numItems, 2u);
  FreeZQTimestampList(&times, FALSE);
  TearDown();

  // Nothing is asked of a server that is not localized.
  Start(LoginFixture() + "info 140 integer 0\n");
  pServer = Connect();
  CZQValueStruct value;
  ZQTimestamp timestamp = 0;
  status.RemoveAll(false);
  status.AddMessage(1, 0);
  EXPECT_FALSE(pServer->GetLocalizedValue(requests[0], value, timestamp, status, true));
  EXPECT_FALSE(pServer->GetMultipleLocalizedValues(list, values, times, status, true));
  EXPECT_EQ(status.GetCount(), 1);
  EXPECT_TRUE(server_.OutputLines("99 ").empty());
}

TEST_F(ServerTest, ListEntryChunk)
{
  Start(LoginFixture() + "form Tickets\nfield 1 char Request ID\nfield 8 char Name\ngenerate 30\n");
  CZQServer* pServer = Connect();
  CZQQualifier all;
  CZQSortList sort;
  CZQEntryListFieldList fields;
  CZQEntryListFieldStruct name;
  name.SetFieldId(8);
  fields.Add(name);
  static const struct {
    const char* name;
    uint32_t first, maximum;
    int count;
    const char* firstName;
    bool withFields;
  } kCases[] = {
      {"from 10, at most 5", 10, 5, 5, "Name 11", true},
      {"the tail", 28, 5, 2, "Name 29", true},
      {"without a field list", 0, 1, 1, nullptr, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    uint32_t matches = 0;
    ZQEntryListFieldValueList entries{};
    CZQStatusList status;
    ASSERT_TRUE(pServer->GetListEntryChunk(CZQNameType("Tickets"), all, matches, entries, sort, status, c.first,
                                           c.withFields ? &fields : nullptr, c.maximum));
    EXPECT_EQ(matches, 30u);
    ASSERT_EQ(int(entries.numItems), c.count);
    if (c.firstName) {
      CZQEntryListFieldValueList rows;
      rows.Assign(entries);
      const CZQFieldValueList& values = rows.GetItem(0)->GetValues();
      ASSERT_GT(values.GetCount(), 0);
      EXPECT_STREQ(values.GetItem(0)->GetValue().GetCharValue(), c.firstName);
    }
    FreeZQEntryListFieldValueList(&entries, FALSE);
  }
  CZQStatusList status;
  uint32_t matches = 0;
  ZQEntryListFieldValueList entries{};
  EXPECT_FALSE(pServer->GetListEntryChunk(CZQNameType("Missing"), all, matches, entries, sort, status, 0, nullptr, 0));
  ASSERT_GT(status.GetCount(), 0);
  EXPECT_EQ(status.GetItem(0)->GetMessageType(), 2);
  FreeZQEntryListFieldValueList(&entries, FALSE);
}

// Neither the password nor the signature made of it reaches the API's
// recording or a status text, through a refused and a good login and a
// signed command.
TEST_F(ServerTest, PasswordsReachNoRecordingAndNoStatusText)
{
  const char kSecret[] = "Secret-Pass-4711";
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  std::string prefix = std::string(temp) + "zfcserver-" + std::to_string(GetCurrentProcessId());
  std::string command = prefix + "-cmd.log", result = prefix + "-res.log";
  Start(LoginFixture() + "fail 32 8999 1\nsqlrow char a\n");
  ASSERT_TRUE(session_.StartRecording(command.c_str(), result.c_str()));
  CZQServer* pServer = session_.AddServer(session_.NewServer(kHost, "Demo", kSecret));
  std::string texts;
  auto keepTexts = [&](CZQStatusList& status) {
    for (int i = 0; i < status.GetCount(); ++i) {
      const char* pszAppended = status.GetItem(i)->GetAppendedText();
      texts += std::string(status.GetItem(i)->GetMessageText()) + "|" + (pszAppended ? pszAppended : "") + "\n";
    }
  };
  EXPECT_FALSE(pServer->VerifyUser());
  keepTexts(pServer->GetStatusList());
  ASSERT_TRUE(pServer->VerifyUser());

  CGNString signedText;
  pServer->SignCommand(signedText, "SELECT 1");
  std::string signature = std::string(signedText).substr(1, 30);
  ZQValueListList rows{};
  uint32_t matches = 0;
  ZQStatusList api{};
  EXPECT_EQ(ZQGetListSQL(pServer->GetControl(), signedText, 10, &rows, &matches, &api), 0);
  FreeZQValueListList(&rows, FALSE);
  CZQStatusList status;
  status.Assign(api);
  FreeZQStatusList(&api, FALSE);
  keepTexts(status);
  ASSERT_TRUE(session_.StopRecording());

  std::string logs;
  for (const std::string& path : {command, result}) {
    std::ifstream file(path, std::ios::binary);
    logs += std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  DeleteFileA(command.c_str());
  DeleteFileA(result.c_str());
  EXPECT_NE(logs.find("SELECT 1"), std::string::npos) << "nothing recorded";
  EXPECT_NE(texts.find("Refused by the fixture"), std::string::npos);
  for (const std::string& secret : {std::string(kSecret), signature}) {
    SCOPED_TRACE(secret);
    EXPECT_EQ(logs.find(secret), std::string::npos) << logs;
    EXPECT_EQ(texts.find(secret), std::string::npos) << texts;
  }
}

// A password leaves no bytes behind: a shorter one set over it, or the
// connection going.
TEST(PasswordWipeTest, NothingOfTheOldPasswordStays)
{
  const char kSecret[] = "Secret-Pass-4711";
  CZQServer server(nullptr, nullptr, kSecret, 0, nullptr, nullptr);
  server.SetPassword("ab");
  const ZQControlStruct* pControl = server.GetControl();
  EXPECT_STREQ(pControl->password, "ab");
  for (size_t i = 3; i < sizeof pControl->password; ++i)
    EXPECT_EQ(pControl->password[i], 0) << i;

  alignas(CZQServer) unsigned char storage[sizeof(CZQServer)];
  auto* pGone = new (storage) CZQServer(nullptr, nullptr, kSecret, 0, nullptr, nullptr);
  pGone->~CZQServer();
  std::string bytes(reinterpret_cast<const char*>(storage), sizeof storage);
  EXPECT_EQ(bytes.find(kSecret), std::string::npos);
}

TEST(SignCommandTest, PasswordScrambledWithTheCommandsSum)
{
  static const struct {
    const char* password;
    const char* command;
  } kCases[] = {
      {"", "SELECT 1"},
      {"secret", "SELECT 1"},
      {"secret", "SELECT 2"},
      {"a password of thirty bytes!!!!", "run.bat"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.password) + " / " + c.command);
    CZQServer server(nullptr, nullptr, c.password, 0, nullptr, nullptr);
    CGNString signedText, again;
    server.SignCommand(signedText, c.command);
    server.SignCommand(again, c.command);
    EXPECT_STREQ(signedText, again);
    std::string text(signedText);
    ASSERT_EQ(text.size(), 1 + 30 + strlen(c.command));
    EXPECT_EQ(text[0], '+');
    EXPECT_EQ(text.substr(31), c.command);
    std::string signature = text.substr(1, 30);
    if (!*c.password) {
      EXPECT_EQ(signature, std::string(30, ' '));
      continue;
    }
    EXPECT_EQ(signature.find(c.password), std::string::npos);
    char block[31] = {};
    memcpy(block, signature.data(), 30);
    UnscrambleSecret(uint32_t(AccumulateAsciiForStr(c.command)), block);
    EXPECT_STREQ(block, c.password);
  }
}

}  // namespace zfcservertest
