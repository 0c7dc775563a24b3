// Groups, users, SQL statements, processes, server settings, statistics
// and full-text settings end to end against the stateful test server: what
// reaches the server (its output names each request's members) and what
// the calls hand back; users and groups made and taken away by name and
// port, the registry's server list and a name sent to every call class.
#include <string>
#include <vector>

#include "stateapi.h"

namespace admincallstest {

// First contact takes its six answers by position: the fixture has them all.
std::string Fixture(const std::string &version) {
  return "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 4 char " + version +
         "\ninfo 140 integer 0\ninfo 12 char Linux\n"
         "group 3 2 9 Admin Ops\ngroup 7 1 0 Staff\n"
         "user Joe 1 joe@example.com\nuser Ann 2\n"
         "sqlrow char a|integer 1\nsqlrow char b|integer 2\nsqlrow char c|integer 3\n"
         "process 3 hello\n";
}

// The fixture answers first contact itself (no script), at the protocol asked.
class AdminCallsTest : public StateApiTest {
 protected:
  void Start(unsigned protocol, const std::string &version = "7.1") {
    protocol_ = protocol;
    StateApiTest::Start(Fixture(version), nullptr, "");
  }
  std::string Last(const std::string &prefix) {
    std::vector<std::string> lines = server_.OutputLines(prefix);
    return lines.empty() ? "" : lines.back();
  }
};

TEST_F(AdminCallsTest, GroupListWithCategoriesAtProtocol11) {
  Start(11);
  ZQGroupInfoList groups{};
  ASSERT_EQ(ZQGetListGroup(&control_, "Joe", nullptr, &groups, &status_), 0) << status_.First();
  EXPECT_EQ(Last("33 "), "user Joe password  encrypted 0");
  ASSERT_EQ(groups.numItems, 2u);
  EXPECT_EQ(groups.items[0].groupId, 3u);
  EXPECT_EQ(groups.items[0].groupType, 2u);
  EXPECT_EQ(groups.items[0].groupCategory, 9u);
  ASSERT_EQ(groups.items[0].groupName.numItems, 2u);
  EXPECT_STREQ(groups.items[0].groupName.items[1], "Ops");
  EXPECT_STREQ(groups.items[1].groupName.items[0], "Staff");
  FreeZQGroupInfoList(&groups, FALSE);

  // A missing output and a user name over 30 characters send nothing.
  int sent = server_.CallCount(33);
  EXPECT_EQ(ZQGetListGroup(&control_, "Joe", nullptr, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 105);
  EXPECT_EQ(ZQGetListGroup(&control_, std::string(31, 'u').c_str(), nullptr, &groups, &status_), 2);
  EXPECT_EQ(server_.CallCount(33), sent);
}

TEST_F(AdminCallsTest, GroupListPasswordPlainOrEncryptedByServer) {
  static const struct {
    int protocol;
    const char *version;
    const char *logged;  // the server's line
  } kCases[] = {
      {11, "7.1", "user Demo password secret encrypted 1"},
      {10, "6.3", "user Demo password secret encrypted 1"},
      // Below 10 the conversion recovers a protected one and scrambles it.
      {9, "5.1.0 patch 1190", "user Demo password secret scrambled 1"},
      {9, "5.1.0 patch 1191", "user Demo password secret scrambled 1"},
      {9, "5.1.1", "user Demo password secret scrambled 1"},
      {8, "5.0.1 patch 1190", "user Demo password secret scrambled 1"},
      {8, "5.0.1 patch 1189", "user Demo password secret scrambled 1"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.protocol) + " " + c.version);
    Start(c.protocol, c.version);
    // The first call makes first contact, which asks the version.
    ZQGroupInfoList groups{};
    ASSERT_EQ(ZQGetListGroup(&control_, "Demo", nullptr, &groups, &status_), 0) << status_.First();
    FreeZQGroupInfoList(&groups, FALSE);
    int infoCalls = server_.CallCount(36);
    ASSERT_EQ(ZQGetListGroup(&control_, "Demo", "secret", &groups, &status_), 0) << status_.First();
    EXPECT_EQ(Last("33 "), c.logged);
    // The version came with first contact: no further question.
    EXPECT_EQ(server_.CallCount(36), infoCalls);
    // Below protocol 10 the groups come without their category.
    ASSERT_EQ(groups.numItems, 2u);
    EXPECT_EQ(groups.items[0].groupCategory, c.protocol >= 10 ? 9u : 0u);
    FreeZQGroupInfoList(&groups, FALSE);
    ZQTermination(&control_, &status_);
    control_ = {};
    server_.Stop();
  }
}

TEST_F(AdminCallsTest, UserList) {
  Start(11);
  ZQUserInfoList users{};
  ASSERT_EQ(ZQGetListUser(&control_, 1, 5, &users, &status_), 0) << status_.First();
  EXPECT_EQ(Last("46 "), "type 1 since 5");
  ASSERT_EQ(users.numItems, 2u);
  EXPECT_STREQ(users.items[0].userName, "Joe");
  EXPECT_STREQ(users.items[0].emailAddr, "joe@example.com");
  EXPECT_EQ(users.items[1].defaultNotifyMech, 2u);
  FreeZQUserInfoList(&users, FALSE);
  int sent = server_.CallCount(46);
  EXPECT_EQ(ZQGetListUser(&control_, 1, 0, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 105);
  EXPECT_EQ(server_.CallCount(46), sent);
}

TEST_F(AdminCallsTest, SqlRowsAndMatches) {
  Start(11);
  ZQValueListList rows{};
  uint32_t matches = 99;
  ASSERT_EQ(ZQGetListSQL(&control_, "select x", 2, &rows, &matches, &status_), 0) << status_.First();
  EXPECT_EQ(Last("59 "), "max 2 count 1 select x");
  ASSERT_EQ(rows.numItems, 2u);
  ASSERT_EQ(rows.items[1].numItems, 2u);
  EXPECT_STREQ(rows.items[1].items[0].u.charVal, "b");
  EXPECT_EQ(rows.items[1].items[1].u.intVal, 2);
  EXPECT_EQ(matches, 3u);
  FreeZQValueListList(&rows, FALSE);
  // Without a place for the count the server is not asked to count.
  ASSERT_EQ(ZQGetListSQL(&control_, "select y", 0, &rows, nullptr, &status_), 0);
  EXPECT_EQ(Last("59 "), "max 0 count 0 select y");
  EXPECT_EQ(rows.numItems, 3u);
  FreeZQValueListList(&rows, FALSE);

  static const struct {
    const char *what;
    const char *sql;
    bool rows;
    int32_t message;
  } kRefused[] = {
      {"null statement", nullptr, true, 261},
      {"empty statement", "", true, 261},
      {"no row output", "select z", false, 105},
  };
  int sent = server_.CallCount(59);
  for (const auto &c : kRefused) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ZQGetListSQL(&control_, c.sql, 0, c.rows ? &rows : nullptr, &matches, &status_), 2);
    EXPECT_EQ(status_.First(), c.message);
  }
  EXPECT_EQ(server_.CallCount(59), sent);
}

TEST_F(AdminCallsTest, ProcessWaitsOnlyForWhatIsAsked) {
  Start(11);
  static const struct {
    bool status, output;
    const char *logged;
  } kCases[] = {
      {true, true, "wait 1 run.sh"},
      {true, false, "wait 1 run.sh"},
      {false, true, "wait 1 run.sh"},
      {false, false, "wait 0 run.sh"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.status ? "status " : "") + (c.output ? "output" : ""));
    uint32_t returned = 77;
    char *output = nullptr;
    ASSERT_EQ(ZQExecuteProcess(&control_, "run.sh", c.status ? &returned : nullptr, c.output ? &output : nullptr,
                               &status_),
              0)
        << status_.First();
    EXPECT_EQ(Last("61 "), c.logged);
    if (c.status) {
      EXPECT_EQ(returned, 3u);
    }
    if (c.output) {
      EXPECT_STREQ(output, "hello");
      ZQFree(output);
    }
  }
  int sent = server_.CallCount(61);
  EXPECT_EQ(ZQExecuteProcess(&control_, nullptr, nullptr, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 117);
  EXPECT_EQ(server_.CallCount(61), sent);
}

std::string HostName() {
  char host[256] = "";
  gethostname(host, sizeof host);
  return std::string(host).substr(0, 64);
}

bool HasUser(const ZQUserInfoList &users, const char *name) {
  for (uint32_t i = 0; i < users.numItems; i++)
    if (std::string(users.items[i].userName) == name) return true;
  return false;
}

// Users and groups are made and taken away through sessions of their own;
// the list calls of the test's session then see what changed.
TEST_F(AdminCallsTest, UsersAndGroupsCreatedAndDeleted) {
  static const struct {
    unsigned protocol;
    const char *userLine, *groupLine;  // after "host <h> first lic "
    uint32_t category;                 // as the group list shows it
  } kCases[] = {
      {11, "user Kim second  text full word 5 words 0,1,2,3 groups 3,7 last |Kim Lee|note",
       "group Sales id 12 type 2 category 4 text memo", 4},
      {10, "user Kim second  text full word 5 words 0,1,2,3 groups 3,7 last |Kim Lee|note",
       "group Sales id 12 type 2 category 4 text memo", 4},
      {9, "user Kim second  text full word 5 words 0,1,2,3 groups 3,7", "group Sales id 12 type 2", 0},
      {8, "user Kim second  text full word 5 words 0,1,2,3 groups 3,7", "group Sales id 12 type 2", 0},
      {7, "user Kim second  text full word 5 words 0,1,2,3 groups 3,7", "group Sales id 12 type 2", 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.protocol);
    Start(c.protocol);
    const std::string opening = "host " + HostName() + " first lic ";
    ZQInternalId ids[] = {3, 7};
    ZQInternalIdList groups{2, ids};
    ZQUserWordsStruct words{{9, 1, 2, 3}};
    ASSERT_EQ(ZQCreateUser("127.0.0.1", server_.port(), "lic", "Kim", nullptr, "full", &groups, 5, &words, nullptr,
                           "Kim Lee", "note", &status_),
              0)
        << status_.First();
    EXPECT_EQ(Last("90 "), opening + c.userLine);
    ZQUserInfoList users{};
    ASSERT_EQ(ZQGetListUser(&control_, 0, 0, &users, &status_), 0) << status_.First();
    EXPECT_EQ(users.numItems, 3u);
    EXPECT_TRUE(HasUser(users, "Kim"));
    FreeZQUserInfoList(&users, FALSE);
    // The server's refusal reaches the caller.
    EXPECT_EQ(ZQCreateUser("127.0.0.1", server_.port(), "lic", "Kim", nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                           nullptr, nullptr, &status_),
              2);
    EXPECT_EQ(status_.First(), 8807);

    ASSERT_EQ(ZQDeleteUser("127.0.0.1", server_.port(), "lic", "Kim", &status_), 0) << status_.First();
    EXPECT_EQ(Last("91 "), opening + "user Kim");
    ASSERT_EQ(ZQGetListUser(&control_, 0, 0, &users, &status_), 0);
    EXPECT_FALSE(HasUser(users, "Kim"));
    FreeZQUserInfoList(&users, FALSE);
    EXPECT_EQ(ZQDeleteUser("127.0.0.1", server_.port(), "lic", "Kim", &status_), 2);
    EXPECT_EQ(status_.First(), 8810);

    ASSERT_EQ(ZQCreateGroup("127.0.0.1", server_.port(), "lic", "Sales", 12, 2, 4, "memo", &status_), 0)
        << status_.First();
    EXPECT_EQ(Last("92 "), opening + c.groupLine);
    ZQGroupInfoList list{};
    ASSERT_EQ(ZQGetListGroup(&control_, "Demo", nullptr, &list, &status_), 0) << status_.First();
    ASSERT_EQ(list.numItems, 3u);
    EXPECT_STREQ(list.items[2].groupName.items[0], "Sales");
    EXPECT_EQ(list.items[2].groupId, 12u);
    EXPECT_EQ(list.items[2].groupCategory, c.category);
    FreeZQGroupInfoList(&list, FALSE);
    ASSERT_EQ(ZQDeleteGroup("127.0.0.1", server_.port(), "lic", "Sales", &status_), 0) << status_.First();
    EXPECT_EQ(Last("93 "), opening + "group Sales");
    ASSERT_EQ(ZQGetListGroup(&control_, "Demo", nullptr, &list, &status_), 0);
    EXPECT_EQ(list.numItems, 2u);
    FreeZQGroupInfoList(&list, FALSE);
    ZQTermination(&control_, &status_);
    control_ = {};
    server_.Stop();
  }
}

TEST_F(AdminCallsTest, AdministrationRefusesWhatItsFieldsCannotHold) {
  Start(11);
  const std::string name31(31, 'n'), first16(16, 'f'), server65(65, 's');
  static const struct {
    const char *what;
    int which;  // 0 create user, 1 delete user, 2 create group, 3 delete group
    const std::string *first, *name, *server;
  } kCases[] = {
      {"user name", 0, nullptr, &name31, nullptr},   {"first text", 0, &first16, nullptr, nullptr},
      {"deleted user", 1, nullptr, &name31, nullptr}, {"group name", 2, nullptr, &name31, nullptr},
      {"deleted group", 3, &first16, nullptr, nullptr}, {"server name", 1, nullptr, nullptr, &server65},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    const char *first = c.first ? c.first->c_str() : "lic";
    const char *name = c.name ? c.name->c_str() : "Kim";
    const char *server = c.server ? c.server->c_str() : "127.0.0.1";
    int port = server_.port();
    int rc = c.which == 0   ? ZQCreateUser(server, port, first, name, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                           nullptr, nullptr, &status_)
             : c.which == 1 ? ZQDeleteUser(server, port, first, name, &status_)
             : c.which == 2 ? ZQCreateGroup(server, port, first, name, 1, 1, 0, nullptr, &status_)
                            : ZQDeleteGroup(server, port, first, name, &status_);
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(status_.First(), 103);
  }
  for (unsigned proc : {90u, 91u, 92u, 93u}) EXPECT_EQ(server_.CallCount(proc), 0);
  EXPECT_EQ(ZQDeleteUser("127.0.0.1", server_.port(), "lic", "Kim", nullptr), 4);
}

class ServerListTest : public AdminCallsTest {
 protected:
  static constexpr const char *kKey = "Software\\Zorvic\\ZQServer";
  void SetValue(const std::string &multi) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr), 0);
    ASSERT_EQ(RegSetValueExA(key, "ServerList", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE *>(multi.data()),
                             DWORD(multi.size())),
              0);
    RegCloseKey(key);
  }
  void TearDown() override {
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kKey, "ServerList");
    AdminCallsTest::TearDown();
  }
};

TEST_F(ServerListTest, NamesOfTheRegistry) {
  Start(11);
  const std::string longName(65, 'x'), longest(64, 'y');
  static const struct {
    const char *what;
    bool set;
    std::string value;  // the multi-string's bytes
    std::vector<std::string> names;
  } kCases[] = {
      {"three names", true, std::string("alpha\0beta\0gamma\0\0", 19), {"alpha", "beta", "gamma"}},
      {"a name over 64 left out", true, "one" + std::string(1, '\0') + longName + std::string(1, '\0') + longest +
                                             std::string(2, '\0'),
       {"one", longest}},
      {"up to the first empty name", true, std::string("a\0\0b\0\0", 6), {"a"}},
      {"no value", false, "", {}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kKey, "ServerList");
    if (c.set) SetValue(c.value);
    ZQServerNameList list{7, nullptr};
    ASSERT_EQ(ZQGetListServer(&control_, &list, &status_), 0) << status_.First();
    ASSERT_EQ(list.numItems, c.names.size());
    for (size_t i = 0; i < c.names.size(); i++) EXPECT_EQ(list.items[i], c.names[i]);
    FreeZQServerNameList(&list, FALSE);
  }
  EXPECT_EQ(ZQGetListServer(&control_, nullptr, &status_), 2);
  EXPECT_EQ(status_.First(), 155);
}

// Procedure 47 goes to the three call classes, each with the name and
// cache id 0.
TEST_F(AdminCallsTest, NameBroadcastToEveryCallClass) {
  Start(11);
  int before = server_.CallCount(47);
  ASSERT_EQ(ZQBroadcastName(&control_, "Kim", &status_), 0) << status_.First();
  EXPECT_EQ(server_.CallCount(47), before + 3);
  std::string last = LastCall(47);
  // The name as name(31), then cache id 0.
  const std::string tail = "4b696d" + std::string(58, '0') + "00000000";
  ASSERT_GE(last.size(), tail.size());
  EXPECT_EQ(last.substr(last.size() - tail.size()), tail) << last;
  EXPECT_EQ(ZQBroadcastName(&control_, std::string(31, 'k').c_str(), &status_), 2);
  EXPECT_EQ(status_.First(), 103);
  EXPECT_EQ(server_.CallCount(47), before + 3);
}

// A dispatch that fails ends the call with 2; the warning of the class
// before stays in the list, and the third class is not asked.
TEST_F(AdminCallsTest, NameBroadcastStopsAtTheFirstFailingClass) {
  protocol_ = 11;
  StateApiTest::Start(Fixture("7.1") + "warn 47 77\n", nullptr, "47 state\n47 garbage_args\n");
  EXPECT_EQ(ZQBroadcastName(&control_, "Kim", &status_), 2);
  EXPECT_TRUE(status_.Has(77));
  EXPECT_EQ(server_.CallCount(47), 2);
}

TEST_F(AdminCallsTest, ServerSettingsWithProtectedPasswords) {
  static const unsigned kProtocols[] = {11, 10, 9, 8};
  for (unsigned protocol : kProtocols) {
    for (bool firstCall : {false, true}) {
      SCOPED_TRACE(testing::Message() << protocol << (firstCall ? " first call" : " after a call"));
      Start(protocol);
      // As the session's first call it learns the server's protocol before
      // protecting the passwords.
      ZQBoolean admin = 0, subAdmin = 0, customize = 0;
      if (!firstCall) {
        ASSERT_EQ(ZQVerifyUser(&control_, &admin, &subAdmin, &customize, &status_), 0) << status_.First();
      }
      ZQServerInfoStruct items[] = {
          {151, {ZQDATA_TYPE_CHAR, {}}},
          {152, {ZQDATA_TYPE_CHAR, {}}},
          {163, {ZQDATA_TYPE_CHAR, {}}},
          {16, {ZQDATA_TYPE_CHAR, {}}},
      };
      char dso[] = "s3cret", targets[] = "a:pw1;b:pw2", plugin[] = "x:y:pw3", mail[] = "ops@example.com";
      items[0].value.u.charVal = dso;
      items[1].value.u.charVal = targets;
      items[2].value.u.charVal = plugin;
      items[3].value.u.charVal = mail;
      ZQServerInfoList info{4, items};
      ASSERT_EQ(ZQSetServerInfo(&control_, &info, &status_), 0) << status_.First();
      // The caller's values are left as they were.
      EXPECT_STREQ(items[1].value.u.charVal, "a:pw1;b:pw2");
      const std::string line = Last("44 ");
      EXPECT_EQ(line, "151 protected 1 152 protected 1 163 protected 1 16 ops@example.com");
      for (const std::string &output : server_.OutputLines(""))
        for (const char *secret : {"s3cret", "pw1", "pw2", "pw3"}) EXPECT_EQ(output.find(secret), std::string::npos);
      // What the server recovered.
      uint32_t tags[] = {151, 152, 163, 16};
      ZQServerInfoRequestList wanted{4, tags};
      ZQServerInfoList got{};
      ASSERT_EQ(ZQGetServerInfo(&control_, &wanted, &got, &status_), 0) << status_.First();
      ASSERT_EQ(got.numItems, 4u);
      EXPECT_STREQ(got.items[0].value.u.charVal, "s3cret");
      EXPECT_STREQ(got.items[1].value.u.charVal, "a:pw1;b:pw2");
      EXPECT_STREQ(got.items[2].value.u.charVal, "x:y:pw3");
      EXPECT_STREQ(got.items[3].value.u.charVal, "ops@example.com");
      FreeZQServerInfoList(&got, FALSE);
      ZQTermination(&control_, &status_);
      control_ = {};
      server_.Stop();
    }
  }
}

TEST_F(AdminCallsTest, StatisticsAndFullTextSettings) {
  protocol_ = 11;
  StateApiTest::Start(Fixture("7.1") + "stat 5 integer 12\nstat 1 integer 1000\n"
                                       "fulltext 1 char /coll\nfulltext 2 char the\nfulltext 2 char a\n",
                      nullptr, "");
  uint32_t codes[] = {5, 1, 12};
  ZQServerInfoRequestList wanted{3, codes};
  ZQServerInfoList stats{};
  ASSERT_EQ(ZQGetServerStatistics(&control_, &wanted, &stats, &status_), 0) << status_.First();
  EXPECT_EQ(Last("57 "), "items 5 1 12");
  ASSERT_EQ(stats.numItems, 2u);
  EXPECT_EQ(stats.items[0].operation, 5u);
  EXPECT_EQ(stats.items[0].value.u.intVal, 12);
  EXPECT_EQ(stats.items[1].value.u.intVal, 1000);
  FreeZQServerInfoList(&stats, FALSE);

  uint32_t types[] = {1, 2};
  ZQFullTextInfoRequestList asked{2, types};
  ZQFullTextInfoList got{};
  ASSERT_EQ(ZQGetFullTextInfo(&control_, &asked, &got, &status_), 0) << status_.First();
  EXPECT_EQ(Last("54 "), "items 1 2");
  ASSERT_EQ(got.numItems, 2u);
  EXPECT_STREQ(got.items[0].u.value.u.charVal, "/coll");
  ASSERT_EQ(got.items[1].u.valueList.numItems, 2u);
  EXPECT_STREQ(got.items[1].u.valueList.items[1].u.charVal, "a");
  FreeZQFullTextInfoList(&got, FALSE);

  ZQValueStruct stopword{ZQDATA_TYPE_CHAR, {}};
  char of[] = "of";
  stopword.u.charVal = of;
  ZQFullTextInfoStruct set[2] = {};
  set[0].infoType = 4;
  set[0].u.value.dataType = ZQDATA_TYPE_INTEGER;
  set[0].u.value.u.intVal = 1;
  set[1].infoType = 2;
  set[1].u.valueList = {1, &stopword};
  ZQFullTextInfoList changes{2, set};
  ASSERT_EQ(ZQSetFullTextInfo(&control_, &changes, &status_), 0) << status_.First();
  EXPECT_EQ(Last("53 "), "4 1 2 of");
  uint32_t again[] = {2, 4};
  asked = {2, again};
  ASSERT_EQ(ZQGetFullTextInfo(&control_, &asked, &got, &status_), 0) << status_.First();
  ASSERT_EQ(got.numItems, 2u);
  ASSERT_EQ(got.items[0].u.valueList.numItems, 1u);
  EXPECT_STREQ(got.items[0].u.valueList.items[0].u.charVal, "of");
  EXPECT_EQ(got.items[1].u.value.u.intVal, 1);
  FreeZQFullTextInfoList(&got, FALSE);
}

// A protocol-7 server gets the group list without a password and the
// user list without its second word: each request ends with the member
// before them.
TEST_F(AdminCallsTest, ProtocolSevenListsWithoutLaterMembers) {
  Start(7, "4.5");
  ZQGroupInfoList groups{};
  ASSERT_EQ(ZQGetListGroup(&control_, "Demo", "secret", &groups, &status_), 0) << status_.First();
  FreeZQGroupInfoList(&groups, FALSE);
  std::string sent = LastCall(33);
  const std::string user = "44656d6f" + std::string(56, '0');  // name(31)
  ASSERT_GE(sent.size(), user.size());
  EXPECT_EQ(sent.substr(sent.size() - user.size()), user) << sent;
  ZQUserInfoList users{};
  ASSERT_EQ(ZQGetListUser(&control_, 1, 5, &users, &status_), 0) << status_.First();
  FreeZQUserInfoList(&users, FALSE);
  sent = LastCall(46);
  ASSERT_GE(sent.size(), 8u);
  EXPECT_EQ(sent.substr(sent.size() - 8), "00000001") << sent;
  EXPECT_EQ(Last("46 "), "type 1 since 0");
}

}  // namespace admincallstest
