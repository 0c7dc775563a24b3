// Form lists and definitions at protocol 7 against the stateful test
// server playing that protocol, no reply scripted: the form list goes out
// in the protocol-7 form (time, name and kind, no field ids) and its names
// of up to 30 bytes come back whole; the list with aliases goes as the form
// list, one empty alias per name, and procedure 101 is never sent; forms,
// fields and views created, changed and read back travel in the records of
// protocol 7 (form kinds, mappings and limits of that protocol, names of 31
// bytes, no default view, no time in the request for several fields).
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "convertclient.h"
#include "zqapi.h"

namespace convert7statedefsstest {

using namespace convtest;

constexpr char kName30[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

const std::string kForms = std::string("form Alpha\nfield 8 char Short\nform ") + kName30 +
                           "\nform Dialog One\nkind 4\nform Hidden One\nhidden\n";

std::vector<std::string> Names(const ZQNameList &l) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < l.numItems; i++) out.push_back(l.items[i]);
  return out;
}

TEST(Protocol7State, FormListsGoInTheProtocol7FormAndAnswerWhole) {
  Client v7;
  ASSERT_TRUE(v7.Start(7, "", kForms)) << v7.server.error();
  const std::vector<std::string> kAll = {kName30, "Alpha", "Dialog One", "ZQ Test Entries"};
  const struct {
    const char *what;
    uint32_t kind;
    std::vector<std::string> names;
  } kCases[] = {
      {"every kind", 0, kAll},
      {"dialogs", 4, {"Dialog One"}},
      {"hidden ones too", 1024, {kName30, "Alpha", "Dialog One", "Hidden One", "ZQ Test Entries"}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQNameList names{};
    Status s;
    ASSERT_EQ(ZQGetListSchema(&v7.control, 0, c.kind, nullptr, nullptr, nullptr, &names, &s), 0) << s.Text();
    EXPECT_EQ(Names(names), c.names);
    FreeZQNameList(&names, FALSE);
    // Time, empty name and kind: nothing after them.
    char kind[9];
    snprintf(kind, sizeof kind, "%08x", c.kind);
    EXPECT_EQ(OlderBody(v7.Calls(11).back()), "00000000" "00000000" + std::string(kind));
  }

  ZQNameList names{}, aliases{};
  Status s;
  ASSERT_EQ(ZQGetListSchemaWithAlias(&v7.control, 0, 0, nullptr, nullptr, nullptr, nullptr, &names, &aliases, &s), 0)
      << s.Text();
  EXPECT_EQ(Names(names), kAll);
  EXPECT_EQ(Names(aliases), std::vector<std::string>(kAll.size(), ""));
  FreeZQNameList(&names, FALSE);
  FreeZQNameList(&aliases, FALSE);
  EXPECT_EQ(v7.Calls(11).size(), 4u);
  EXPECT_TRUE(v7.Calls(101).empty());
}

TEST(Protocol7State, DefinitionsTravelInTheProtocol7Records) {
  Client v7;
  ASSERT_TRUE(v7.Start(7, "", kForms + "vui 536870913 Default View\n")) << v7.server.error();
  Status s;
  // A join form: its kind in the protocol-7 form, no default view.
  ZQCompoundSchema join{};
  join.schemaType = ZQSCHEMA_JOIN;
  strcpy(join.u.join.memberA, "Alpha");
  strcpy(join.u.join.memberB, kName30);
  join.u.join.option = 1;
  ASSERT_EQ(ZQCreateSchema(&v7.control, "Joined", &join, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           "", "join help", "Demo", nullptr, nullptr, &s), 0)
      << s.Text();
  {
    ZQCompoundSchema kind{};
    ZQNameType defaultView = "sentinel";
    char *help = nullptr;
    ASSERT_EQ(ZQGetSchema(&v7.control, "Joined", &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          defaultView, &help, nullptr, nullptr, nullptr, nullptr, nullptr, &s), 0)
        << s.Text();
    EXPECT_EQ(kind.schemaType, static_cast<uint32_t>(ZQSCHEMA_JOIN));
    EXPECT_STREQ(kind.u.join.memberB, kName30);
    EXPECT_STREQ(defaultView, "");
    EXPECT_STREQ(help, "join help");
    FreeZQCompoundSchema(&kind, FALSE);
    ZQFree(help);
  }
  // A character field with its menu, created, changed and read back.
  ZQFieldMappingStruct regular{};
  regular.fieldType = ZQFIELD_MAPPING_REGULAR;
  ZQFieldLimitStruct limit{};
  limit.dataType = ZQDATA_TYPE_CHAR;
  limit.u.charLimits.maxLength = 40;
  limit.u.charLimits.menuStyle = 1;
  limit.u.charLimits.qbeMatchOperation = 1;
  strcpy(limit.u.charLimits.charMenu, "Menu Of Thirty Bytes 012345678");
  ZQInternalId id = 536870920;
  // Without permissions the field is made with a warning.
  ASSERT_LT(ZQCreateField(&v7.control, "Alpha", &id, 0, kName30, &regular, ZQDATA_TYPE_CHAR, 1, 1, nullptr, nullptr,
                          &limit, nullptr, "field help", "Demo", nullptr, &s), ZQRETURN_ERROR)
      << s.Text();
  ASSERT_EQ(ZQSetField(&v7.control, "Alpha", id, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                       nullptr, "changed help", nullptr, nullptr, &s), 0)
      << s.Text();
  {
    ZQNameType name = "";
    ZQFieldMappingStruct map{};
    ZQFieldLimitStruct got{};
    char *help = nullptr;
    ASSERT_EQ(ZQGetField(&v7.control, "Alpha", id, name, &map, nullptr, nullptr, nullptr, nullptr, nullptr, &got,
                         nullptr, &help, nullptr, nullptr, nullptr, nullptr, &s), 0)
        << s.Text();
    EXPECT_STREQ(name, kName30);
    EXPECT_EQ(map.fieldType, static_cast<uint32_t>(ZQFIELD_MAPPING_REGULAR));
    EXPECT_EQ(got.u.charLimits.maxLength, 40u);
    EXPECT_STREQ(got.u.charLimits.charMenu, "Menu Of Thirty Bytes 012345678");
    EXPECT_STREQ(help, "changed help");
    FreeZQFieldLimitStruct(&got, FALSE);
    ZQFree(help);
  }
  {
    ZQInternalId both[] = {8, id};
    ZQInternalIdList asked{2, both};
    ZQBooleanList exist{};
    ZQNameList names{};
    ZQFieldLimitList limits{};
    ASSERT_EQ(ZQGetMultipleFields(&v7.control, "Alpha", &asked, &exist, nullptr, &names, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, &limits, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, &s), 0)
        << s.Text();
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Short", kName30}));
    ASSERT_EQ(limits.numItems, 2u);
    EXPECT_EQ(limits.items[1].u.charLimits.maxLength, 40u);
    FreeZQBooleanList(&exist, FALSE);
    FreeZQNameList(&names, FALSE);
    FreeZQFieldLimitList(&limits, FALSE);
  }
  {
    ZQNameList names{};
    ASSERT_EQ(ZQGetNameListForName(&v7.control, "A", &names, &s), 0) << s.Text();
    EXPECT_EQ(Names(names), (std::vector<std::string>{kName30, "Alpha"}));
    FreeZQNameList(&names, FALSE);
  }
  {
    ZQNameType name = "";
    char locale[ZQ_MAX_LOCALE_SIZE + 1] = "x";
    ASSERT_EQ(ZQGetVUI(&v7.control, "Hidden One", 536870913, name, locale, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, &s), 0)
        << s.Text();
    EXPECT_STREQ(name, "Default View");
    EXPECT_STREQ(locale, "");
  }
}

}  // namespace convert7statedefsstest
