// Lookups against the stateful test server: server-side menus expanded
// through ZQExpandSSMenu (what the request carries, the reply menu handed
// over whole, the checks that end the call before anything is sent) and
// the form list with aliases, in the same order.
#include <vector>

#include "stateapi.h"

namespace lookupcallstest {

std::string Fixture() {
  return "cacheid 100\nform Beta\nform Alpha\nmenu Sites\nitem Here=h\n";
}

class LookupTest : public StateApiTest {
 protected:
  void SetUp() override { Start(Fixture()); }
  std::vector<std::string> Requests() const { return server_.OutputLines("108 "); }
};

TEST_F(LookupTest, ServerExpandsTheMenu) {
  ZQFieldValueStruct keyword{};
  keyword.fieldId = 7;
  keyword.value.dataType = ZQDATA_TYPE_INTEGER;
  ZQCharMenuSSStruct menu{};
  strcpy(menu.menuName, "Sites");
  menu.keywordList = {1, &keyword};
  menu.server = const_cast<char *>("client only");
  ZQCharMenuStruct out{};
  out.menuType = 99;
  ASSERT_EQ(ZQExpandSSMenu(&control_, &menu, &out, &status_), 0) << status_.First();
  ASSERT_EQ(out.menuType, uint32_t(ZQCHAR_MENU_LIST));
  ASSERT_EQ(out.u.menuList.numItems, 1u);
  EXPECT_STREQ(out.u.menuList.items[0].menuLabel, "Here");
  EXPECT_STREQ(out.u.menuList.items[0].u.menuValue, "h");
  FreeZQCharMenuStruct(&out, FALSE);
  EXPECT_EQ(Requests(), std::vector<std::string>{"Sites 1 0 0"});
}

TEST_F(LookupTest, RefusedOrUnwantedMenusSendNothing) {
  ZQCharMenuSSStruct named{}, unnamed{}, longName{};
  strcpy(named.menuName, "Sites");
  memset(longName.menuName, 'm', 255);
  static const struct {
    const char *what;
    const ZQCharMenuSSStruct *menu;
    bool output;
    int result, message;
  } kCases[] = {
      {"no output", &named, false, 0, 0},
      {"no menu", nullptr, true, 2, 130},
      {"empty name", &unnamed, true, 2, 130},
      {"name of 255 characters", &longName, true, 2, 130},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQCharMenuStruct out{};
    Status status;
    EXPECT_EQ(ZQExpandSSMenu(&control_, c.menu, c.output ? &out : nullptr, &status), c.result);
    EXPECT_EQ(status.First(), c.message);
    EXPECT_EQ(out.menuType, 0u);
  }
  EXPECT_TRUE(Requests().empty());
}

TEST_F(LookupTest, FormsWithTheirAliases) {
  ZQNameList names{}, aliases{};
  ASSERT_EQ(ZQGetListSchemaWithAlias(&control_, 0, 0, "Alpha", nullptr, nullptr, nullptr, &names, &aliases, &status_),
            0)
      << status_.First();
  ASSERT_EQ(names.numItems, 2u);
  ASSERT_EQ(aliases.numItems, 2u);
  EXPECT_STREQ(names.items[0], "Alpha");
  EXPECT_STREQ(aliases.items[0], "Alpha alias");
  EXPECT_STREQ(names.items[1], "Beta");
  EXPECT_STREQ(aliases.items[1], "Beta alias");
  FreeZQNameList(&names, FALSE);
  FreeZQNameList(&aliases, FALSE);
  EXPECT_EQ(server_.OutputLines("101 "), std::vector<std::string>{"0 Alpha"});

  // Without an alias list the names still come; without the names nothing
  // is sent.
  ASSERT_EQ(ZQGetListSchemaWithAlias(&control_, 0, 1, nullptr, nullptr, nullptr, nullptr, &names, nullptr, &status_),
            0);
  EXPECT_EQ(names.numItems, 2u);
  FreeZQNameList(&names, FALSE);
  EXPECT_EQ(ZQGetListSchemaWithAlias(&control_, 0, 1, nullptr, nullptr, nullptr, nullptr, nullptr, &aliases, &status_),
            2);
  EXPECT_EQ(status_.First(), ZQERR_NO_OUTPUT);
  EXPECT_EQ(server_.OutputLines("101 ").size(), 2u);
}

// The two-digit year cutoff comes from server information item 182; a
// server without one leaves it unset.
// The server answers server information itself (no session script): first
// contact takes its answers from the fixture too.
class YearCutoffTest : public StateApiTest {
 protected:
  void Start(const std::string &extra) {
    ASSERT_TRUE(server_.StartWithState(11, "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\n"
                                           "info 4 char 7.1\ninfo 140 integer 0\n" + extra))
        << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
  }
};

TEST_F(YearCutoffTest, FromTheServer) {
  Start("info 182 integer 30\n");
  int32_t cutoff = -1;
  EXPECT_EQ(ZQGetTwoDigitYearCutoff(&control_, &cutoff, &status_), 0) << status_.First();
  EXPECT_EQ(cutoff, 30);
  std::vector<std::string> asked = server_.OutputLines("36 items ");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), "182");
}

TEST_F(YearCutoffTest, AbsentOnTheServer) {
  Start("");
  int32_t cutoff = -1;
  EXPECT_EQ(ZQGetTwoDigitYearCutoff(&control_, &cutoff, &status_), 0) << status_.First();
  EXPECT_EQ(cutoff, 0);
}

}  // namespace lookupcallstest
