// The character menu calls end to end through the exported API against the
// stateful test server: a menu nested three deep reads back and travels
// back equal, a rename alone sends the change mask 1, bad refresh codes
// and calls with nothing to change never reach the server, and a query
// menu expands into one item per entry it selects, also inside a list.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "menudescribe.h"
#include "stateapi.h"
#include "zqapi.h"

namespace menutest {

std::string Fixture() {
  return "form Items\n"
         "field 1 char Request ID\n"
         "field 8 char Short\n"
         "entry\n8 Apple\n"
         "entry\n8 Pear\n"
         "querymenu Fruit Items 8 1\n"
         "menu Deep\n"
         "item Top=t\n"
         "submenu First\n"
         "item A=a\n"
         "submenu Second\n"
         "submenu Third\n"
         "item C=c\n"
         "end\nend\nend\n";
}

const char kDeep[] = "Top[t] First{A[a] Second{Third{C[c]}}}";

class MenuTest : public StateApiTest {
 protected:
  void SetUp() override { Start(Fixture()); }
  ZQCharMenuStruct Get(const char *name, uint32_t *refresh = nullptr) {
    ZQCharMenuStruct m{};
    Status status;
    EXPECT_EQ(ZQGetCharMenu(&control_, name, refresh, &m, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            &status),
              ZQRETURN_OK)
        << status.First();
    return m;
  }
};

TEST_F(MenuTest, NestedMenuTravelsBothWays) {
  ZQCharMenuStruct deep = Get("Deep");
  EXPECT_EQ(DescribeMenu(deep), kDeep);
  Status status;
  ASSERT_EQ(ZQCreateCharMenu(&control_, "Copy", 2, &deep, "Help", "Owner", "First", nullptr, &status), ZQRETURN_OK)
      << status.First();
  uint32_t refresh = 0;
  ZQCharMenuStruct copy = Get("Copy", &refresh);
  EXPECT_EQ(DescribeMenu(copy), kDeep);
  EXPECT_EQ(refresh, 2u);
  FreeZQCharMenuStruct(&deep, FALSE);
  FreeZQCharMenuStruct(&copy, FALSE);

  ZQNameType asked[] = {"Copy", "Missing"};
  ZQNameList names{2, asked};
  ZQBooleanList exists{};
  ZQUnsignedIntList codes{};
  ZQCharMenuStructList menus{};
  ZQTextStringList helps{};
  ASSERT_EQ(ZQGetMultipleCharMenus(&control_, 0, &names, &exists, nullptr, &codes, &menus, &helps, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  ASSERT_EQ(exists.numItems, 2u);
  EXPECT_EQ(exists.items[0], 1);
  EXPECT_EQ(exists.items[1], 0);
  ASSERT_EQ(menus.numItems, 2u);
  EXPECT_EQ(DescribeMenu(menus.items[0]), kDeep);
  EXPECT_EQ(codes.items[0], 2u);
  EXPECT_STREQ(helps.items[0], "Help");
  FreeZQBooleanList(&exists, FALSE);
  FreeZQUnsignedIntList(&codes, FALSE);
  FreeZQCharMenuStructList(&menus, FALSE);
  FreeZQTextStringList(&helps, FALSE);

  ZQNameList all{};
  ASSERT_EQ(ZQGetListCharMenu(&control_, 0, nullptr, nullptr, nullptr, &all, &status), ZQRETURN_OK);
  ASSERT_EQ(all.numItems, 3u);
  EXPECT_STREQ(all.items[0], "Copy");
  EXPECT_STREQ(all.items[2], "Fruit");
  FreeZQNameList(&all, FALSE);
  ASSERT_EQ(ZQDeleteCharMenu(&control_, "Copy", 0, &status), ZQRETURN_OK);
  EXPECT_EQ(ZQDeleteCharMenu(&control_, "Copy", 0, &status), ZQRETURN_ERROR);
}

// A rename alone is a change with mask 1; otherwise the refresh code must
// be 1 to 3 and something must change. Refusals never reach the server.
TEST_F(MenuTest, ChangesAndRefusals) {
  ZQCharMenuStruct empty{};
  uint32_t zero = 0, one = 1, four = 4;
  static const struct {
    const char *what;
    int call;  // 0 set, 1 create
    const char *newName;
    uint32_t *refresh;
    bool menu;
    int result;
    int32_t message;
  } kCases[] = {
      {"same name and code 4", 0, "Deep", &four, false, ZQRETURN_ERROR, ZQERR_BAD_REFRESH_CODE},
      {"rename and code 4", 0, "Other", &four, false, ZQRETURN_ERROR, ZQERR_BAD_REFRESH_CODE},
      {"same name alone", 0, "Deep", nullptr, false, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE},
      {"no name alone", 0, nullptr, nullptr, false, ZQRETURN_WARNING, ZQWARN_NOTHING_TO_CHANGE},
      {"create with code 0 and no menu", 1, nullptr, &zero, false, ZQRETURN_ERROR, ZQERR_BAD_REFRESH_CODE},
      {"create without a menu", 1, nullptr, &one, false, ZQRETURN_ERROR, ZQERR_MISSING_MENU},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    int before = server_.CallCount(17) + server_.CallCount(18);
    int result = c.call == 0 ? ZQSetCharMenu(&control_, "Deep", c.newName, c.refresh, c.menu ? &empty : nullptr,
                                             nullptr, nullptr, nullptr, nullptr, &status)
                             : ZQCreateCharMenu(&control_, "New", *c.refresh, nullptr, nullptr,
                                                nullptr, nullptr, nullptr, &status);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(status.First(), c.message);
    if (c.message == ZQERR_BAD_REFRESH_CODE) {
      EXPECT_STREQ(status.items[0].messageText, "Illegal character menu refresh code");
    }
    EXPECT_EQ(server_.CallCount(17) + server_.CallCount(18), before);
  }
  Status status;
  ASSERT_EQ(ZQSetCharMenu(&control_, "Deep", "Renamed", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_OK);
  EXPECT_EQ(status.numItems, 0u);
  EXPECT_NE(LastCall(17).find(NameHex("Deep") + "00000001" + NameHex("Renamed") + "00000000"),
            std::string::npos);
  ZQCharMenuStruct renamed = Get("Renamed");
  EXPECT_EQ(DescribeMenu(renamed), kDeep);
  FreeZQCharMenuStruct(&renamed, FALSE);
}

TEST_F(MenuTest, QueryMenusExpandIntoItems) {
  Status status;
  size_t logged = server_.CallLog().size();
  ZQCharMenuStruct fruit = Get("Fruit");
  ASSERT_EQ(fruit.menuType, uint32_t(ZQCHAR_MENU_QUERY));
  logged = server_.CallLog().size();
  // Without a place for the result nothing happens.
  EXPECT_EQ(ZQExpandCharMenu(&control_, &fruit, nullptr, &status), ZQRETURN_OK);
  EXPECT_EQ(server_.CallLog().size(), logged);
  EXPECT_EQ(ZQExpandCharMenu(&control_, nullptr, nullptr, &status), ZQRETURN_ERROR);
  EXPECT_EQ(status.First(), ZQERR_MISSING_MENU);

  ZQCharMenuStruct expanded{};
  ASSERT_EQ(ZQExpandCharMenu(&control_, &fruit, &expanded, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(DescribeMenu(expanded), "Apple[000000000000001] Pear[000000000000002]");
  FreeZQCharMenuStruct(&expanded, FALSE);

  // A query submenu is expanded in place; the rest of the list stays.
  ZQCharMenuItemStruct items[] = {{"Fixed", ZQMENU_TYPE_VALUE, {.menuValue = const_cast<char *>("f")}},
                                  {"Fruit", ZQMENU_TYPE_MENU, {.childMenu = &fruit}}};
  ZQCharMenuStruct list{};
  list.menuType = ZQCHAR_MENU_LIST;
  list.u.menuList = {2, items};
  ASSERT_EQ(ZQExpandCharMenu(&control_, &list, &expanded, &status), ZQRETURN_OK) << status.First();
  EXPECT_EQ(DescribeMenu(expanded), "Fixed[f] Fruit{Apple[000000000000001] Pear[000000000000002]}");
  EXPECT_EQ(fruit.menuType, uint32_t(ZQCHAR_MENU_QUERY));  // the caller's menu stays
  FreeZQCharMenuStruct(&expanded, FALSE);

  // A query on a form the server lacks fails and leaves nothing behind.
  strcpy(fruit.u.menuQuery.schema, "Nowhere");
  EXPECT_EQ(ZQExpandCharMenu(&control_, &list, &expanded, &status), ZQRETURN_ERROR);
  EXPECT_EQ(expanded.menuType, 0u);
  FreeZQCharMenuStruct(&fruit, FALSE);
}

}  // namespace menutest
