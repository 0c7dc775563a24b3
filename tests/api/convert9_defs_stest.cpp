// Definition calls against the test server playing protocols 9 and 8 next
// to one playing 10: the deletes of workflow objects and containers send
// the name alone below 10; a query menu goes without its sample names and
// expands to the same items; a menu the server keeps comes back through
// the server-side expansion and the multiple get with empty sample names
// below 10; a data-dictionary menu expands as at 10.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "menudescribe.h"
#include "zqapi.h"

namespace convert9defsstest {

using namespace convtest;

using Delete = int (*)(ZQControlStruct *, const char *, uint32_t, ZQStatusList *);

TEST(OlderDefinitionServers, DeletesSendTheOptionFromProtocol10Only) {
  static const struct {
    const char *what;
    unsigned proc;
    Delete call;
  } kCases[] = {
      {"filter", 24, ZQDeleteFilter},         {"active link", 41, ZQDeleteActiveLink},
      {"escalation", 51, ZQDeleteEscalation}, {"container", 77, ZQDeleteContainer},
  };
  for (unsigned version : {10u, 9u, 8u}) {
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    for (const auto &d : kCases) {
      SCOPED_TRACE(std::to_string(version) + " " + d.what);
      Status s;
      d.call(&c.control, "G", 1, &s);  // the server may well not have it
      std::vector<std::string> calls = c.Calls(d.proc);
      ASSERT_EQ(calls.size(), 1u) << c.server.ServerOutput();
      std::string name = "0000000147000000";
      EXPECT_EQ(OlderBody(calls[0]), version >= 10 ? name + "00000001" : name);
    }
  }
}

// Field 8 of the entries' form labels and values the items.
ZQCharMenuStruct QueryMenu() {
  ZQCharMenuStruct menu{};
  menu.menuType = ZQCHAR_MENU_QUERY;
  ZQCharMenuQueryStruct &q = menu.u.menuQuery;
  strcpy(q.schema, kForm);
  strcpy(q.server, "@");
  q.labelField[0] = 8;
  q.valueField = 1;
  strcpy(q.sampleSchema, "Sample");
  strcpy(q.sampleServer, "There");
  return menu;
}

TEST(OlderDefinitionServers, AQueryMenuGoesWithoutItsSampleNamesAndExpandsAsAt10) {
  Client v10;
  ASSERT_TRUE(v10.Start(10)) << v10.server.error();
  ZQCharMenuStruct menu = QueryMenu(), expanded{};
  Status s;
  ASSERT_EQ(ZQExpandCharMenu(&v10.control, &menu, &expanded, &s), 0) << s.First();
  std::string items = DescribeMenu(expanded);
  FreeZQCharMenuStruct(&expanded, FALSE);
  ASSERT_FALSE(items.empty());
  std::vector<std::string> sent10 = v10.Calls(55);
  ASSERT_EQ(sent10.size(), 1u);
  // "Sample" and "There" in their name fields.
  EXPECT_NE(sent10[0].find("53616d706c65"), std::string::npos);
  EXPECT_NE(sent10[0].find("5468657265"), std::string::npos);
  for (unsigned version : {9u, 8u}) {
    SCOPED_TRACE(version);
    Client older;
    ASSERT_TRUE(older.Start(version)) << older.server.error();
    ASSERT_EQ(ZQExpandCharMenu(&older.control, &menu, &expanded, &s), 0) << s.First() << older.server.ServerOutput();
    EXPECT_EQ(DescribeMenu(expanded), items);
    FreeZQCharMenuStruct(&expanded, FALSE);
    std::vector<std::string> sent = older.Calls(55);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].find("53616d706c65"), std::string::npos) << "the sample form went out";
    EXPECT_EQ(sent[0].find("5468657265"), std::string::npos) << "the sample server went out";
    EXPECT_STREQ(menu.u.menuQuery.sampleSchema, "Sample") << "the caller's menu changed";
  }
}

// The kept query menu as the server hands it back; "" when it is none.
std::string QueryMenuText(const ZQCharMenuStruct &m) {
  if (m.menuType != ZQCHAR_MENU_QUERY) return "";
  const ZQCharMenuQueryStruct &q = m.u.menuQuery;
  return std::string(q.schema) + " " + std::to_string(q.labelField[0]) + " " + std::to_string(q.valueField) +
         " [" + q.sampleSchema + "|" + q.sampleServer + "]";
}

TEST(OlderDefinitionServers, MenusTheServerExpandsComeAsAt10) {
  std::string dictionary10;
  for (unsigned version : {10u, 9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    ZQCharMenuStruct menu = QueryMenu(), out{};
    Status s;
    ASSERT_LT(ZQCreateCharMenu(&c.control, "Q", 1, &menu, nullptr, nullptr, nullptr, nullptr, &s), ZQRETURN_ERROR)
        << s.First() << " " << c.server.ServerOutput();
    std::string kept = std::string(kForm) + " 8 1 [" + (version >= 10 ? "Sample|There" : "|") + "]";

    ZQCharMenuSSStruct ss{};
    strcpy(ss.menuName, "Q");
    ASSERT_EQ(ZQExpandSSMenu(&c.control, &ss, &out, &s), 0) << s.First();
    EXPECT_EQ(QueryMenuText(out), kept);
    FreeZQCharMenuStruct(&out, FALSE);

    ZQNameType name = "Q";
    ZQNameList names{1, &name};
    ZQCharMenuStructList menus{};
    ASSERT_EQ(ZQGetMultipleCharMenus(&c.control, 0, &names, nullptr, nullptr, nullptr, &menus, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, &s),
              0)
        << s.First();
    ASSERT_EQ(menus.numItems, 1u);
    EXPECT_EQ(QueryMenuText(menus.items[0]), kept);
    FreeZQCharMenuStructList(&menus, FALSE);

    ZQCharMenuStruct dd = FormDictionaryMenu();
    ASSERT_EQ(ZQExpandCharMenu(&c.control, &dd, &out, &s), 0) << s.First();
    std::string dictionary = DescribeMenu(out);
    FreeZQCharMenuStruct(&out, FALSE);
    if (version == 10) dictionary10 = dictionary;
    EXPECT_FALSE(dictionary.empty());
    EXPECT_EQ(dictionary, dictionary10);
    EXPECT_EQ(c.Calls(118).size(), 1u);
  }
}

}  // namespace convert9defsstest
