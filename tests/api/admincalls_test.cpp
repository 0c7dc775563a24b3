// Groups, users, SQL statements and processes end to end against the
// stateful test server: what reaches the server (its output names each
// request's members) and what the calls hand back.
#include <string>
#include <vector>

#include "stateapi.h"

namespace {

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
      {9, "5.1.0 patch 1190", "user Demo password secret encrypted 0"},
      {9, "5.1.0 patch 1191", "user Demo password secret encrypted 1"},
      {9, "5.1.1", "user Demo password secret encrypted 1"},
      {8, "5.0.1 patch 1190", "user Demo password secret encrypted 1"},
      {8, "5.0.1 patch 1189", "user Demo password secret encrypted 0"},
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
    if (c.status) EXPECT_EQ(returned, 3u);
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

}  // namespace
