// The table layer's data source against the stateful test server: the login
// rules (guest logins, the user check of older servers, the server's
// version), and forms listed as tables under each connection's names.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../api/apistatus.h"
#include "../api/statescript.h"
#include "../server/test_server.h"
#include "isamconn.h"
#include "languagesetting.h"
#include "odbclastmsg.h"
#include "odbcmsg.h"
#include "odbcsql.h"
#include "zqapi.h"

namespace isamconnwtest {

std::string Fixture(const std::string &version, const std::string &extra) {
  return "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 140 integer 0\n"
         "info 4 char " + version + "\nverifyuser 0 0 0\n"
         "form My Form\nfield 1 char Entry\n"
         "form 1st Form\nfield 1 char Entry\n"
         "form Other.Thing\nfield 1 char Entry\n" + extra;
}

class IsamTest : public ::testing::Test {
 protected:
  void Start(const std::string &version, const std::string &extra = "") {
    ASSERT_TRUE(server_.StartWithState(11, Fixture(version, extra), SessionScriptServingInfo())) << server_.error();
    ASSERT_EQ(ZQInitialization(&driver_, &status_), 0);
    port_ = std::to_string(server_.port());
  }
  void TearDown() override {
    for (IsamConnection *c : open_) ISAMClose(c);
    if (driver_.sessionId) ZQTermination(&driver_, &status_);
  }
  unsigned short Open(bool allowGuests, IsamConnection **c, bool nameReplace = false, bool underscores = false) {
    IsamOpenParams p{"127.0.0.1", port_.c_str(), "", "Demo", "pw", "", false, nameReplace, underscores,
                     allowGuests, "", ""};
    message_[0] = 'x';
    unsigned short rc = ISAMOpen(driver_, p, c, message_);
    if (*c) open_.push_back(*c);
    return rc;
  }
  // Every table name the pattern lists, sorted.
  std::vector<std::string> Tables(IsamConnection *c, const char *pattern) {
    IsamTableList *list = nullptr;
    EXPECT_EQ(ISAMGetTableList(c, pattern, SQL_NTS, &list), 0);
    std::vector<std::string> names;
    char name[255];
    unsigned short rc;
    while ((rc = ISAMGetNextTableName(list, name)) == 0) names.push_back(name);
    EXPECT_EQ(rc, kIsamNoData);
    ISAMFreeTableList(list);
    std::sort(names.begin(), names.end());
    return names;
  }

  TestServer server_;
  ZQControlStruct driver_{};
  Status status_;
  std::string port_;
  char message_[513];
  std::vector<IsamConnection *> open_;
};

TEST_F(IsamTest, LoginRules) {
  static const struct {
    const char *version, *extra;
    bool allowGuests;
    unsigned short rc;
    const char *message;
  } kCases[] = {
      {"7.1", "", false, 0, ""},
      {"7.1", "warn 32 59\n", false, kOdbcLoginMessage, "Warning of the fixture"},
      {"7.1", "warn 32 59\n", true, 0, ""},
      {"7.1", "warn 32 60\n", false, 0, ""},
      {"3.2", "fail 32 173\n", false, 0, ""},
      {"7.1", "fail 32 173\n", false, kOdbcLoginMessage, "Refused by the fixture"},
      {"3.2", "fail 32 174\n", false, kOdbcLoginMessage, "Refused by the fixture"},
      {"7.1", "fail 36 999\n", false, kOdbcLoginMessage, "Refused by the fixture"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.extra);
    Start(c.version, c.extra);
    IsamConnection *connection = nullptr;
    EXPECT_EQ(Open(c.allowGuests, &connection), c.rc);
    EXPECT_STREQ(message_, c.message);
    EXPECT_EQ(connection != nullptr, c.rc == 0);
    TearDown();
    open_.clear();
  }
}

TEST_F(IsamTest, LanguageFromVersionFour) {
  LanguageSetting setting;
  const std::string long70(70, 'z');
  const struct {
    const char *version, *setting;
    std::string locale;
  } kCases[] = {
      {"3.9", "deu", ""}, {"4.0", "deu", "deu"}, {"4.0", nullptr, ""},
      // The driver sends English as it stands, and at most 64 characters.
      {"4.0", "enu", "enu"}, {"4.0", long70.c_str(), long70.substr(0, 64)},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.version) + " / " + (c.setting ? c.setting : "(no setting)"));
    setting.Set(c.setting);
    Start(c.version);
    IsamConnection *connection = nullptr;
    ASSERT_EQ(Open(true, &connection), 0);
    EXPECT_EQ(connection->control.locale, c.locale);
    EXPECT_EQ(connection->control.sessionId, driver_.sessionId);
    TearDown();
    open_.clear();
  }
}

TEST_F(IsamTest, TablesUnderEachConnectionsNames) {
  Start("7.1");
  IsamConnection *plain = nullptr, *replaced = nullptr, *underscored = nullptr;
  ASSERT_EQ(Open(true, &plain), 0);
  ASSERT_EQ(Open(true, &replaced, true, false), 0);
  ASSERT_EQ(Open(true, &underscored, false, true), 0);
  using Names = std::vector<std::string>;
  // The last connection opened does not decide how the others name tables.
  EXPECT_EQ(Tables(replaced, "%"), (Names{"1st-Form", "My-Form", "Other-Thing"}));
  EXPECT_EQ(Tables(underscored, "%"), (Names{"Ast_Form", "My_Form", "Other_Thing"}));
  EXPECT_EQ(Tables(plain, "%"), (Names{"1st Form", "My Form", "Other.Thing"}));
  EXPECT_EQ(Tables(replaced, "%"), (Names{"1st-Form", "My-Form", "Other-Thing"}));

  // Rewritten names lead back to the form, patterns match case-sensitively.
  EXPECT_EQ(GetRealSchemaName(*replaced, "My-Form"), "My Form");
  EXPECT_EQ(GetRealSchemaName(*underscored, "My_Form"), "My Form");
  EXPECT_EQ(GetRealSchemaName(*underscored, "Ast_Form"), "1st Form");
  EXPECT_EQ(GetRealSchemaName(*plain, "My-Form"), "My-Form");
  EXPECT_EQ(Tables(replaced, "My-Form"), (Names{"My-Form"}));
  EXPECT_EQ(Tables(underscored, "My_Form"), (Names{"My_Form"}));
  EXPECT_EQ(Tables(underscored, "Ast_Form"), (Names{"Ast_Form"}));
  EXPECT_EQ(Tables(plain, "my form"), Names{});
  EXPECT_EQ(Tables(plain, "%Form"), (Names{"1st Form", "My Form"}));
}

TEST_F(IsamTest, FailedFormListKeepsTheServerMessage) {
  Start("7.1", "fail 11 303\n");
  IsamConnection *c = nullptr;
  ASSERT_EQ(Open(true, &c), 0);
  IsamTableList *list = nullptr;
  ASSERT_EQ(ISAMGetTableList(c, "%", SQL_NTS, &list), 0);
  char name[255];
  EXPECT_EQ(ISAMGetNextTableName(list, name), kOdbcServerMessage);
  EXPECT_EQ(c->lastError, kOdbcServerMessage);
  EXPECT_STRNE(GetLastServerMessage(), "");
  ISAMFreeTableList(list);
}

}  // namespace isamconnwtest
