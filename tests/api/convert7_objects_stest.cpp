// Definitions, menus, containers, commands and the form list with aliases
// through the exported calls against the test server playing protocol 7:
// views and support files go with names of 30 bytes and are refused with
// longer ones; selection limits protocol 7 cannot carry are refused;
// query and SQL menus go with their first label; a container's owners
// come down to its first named one; a "+" command gets the block
// protocol 7 reads; the form list with aliases goes as the form list.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "mbutil.h"
#include "replyhex.h"
#include "zqapi.h"
#include "zqcrypt.h"
#include "zqsession.h"
#include "../../api/wire/zqxdrcontainer.h"
#include "../../api/wire/zqxdrfield.h"
#include "../../api/wire/zqxdrmenu.h"
#include "../../api/wire/zqxdrschema.h"
#include "../../api/wire/zqxdrsql.h"
#include "../../api/wire/zqxdrvui.h"

namespace convert7objectsstest {

using namespace convtest;

constexpr int32_t kNameTooLong = 103;
constexpr int32_t kSelectionLimit = 8949;
const std::string kFits(30, 'N'), kOver(31, 'N');

// ---- views and support files ----

TEST(Protocol7Objects, ViewsAndSupportFilesGoWith30ByteNames) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  ZQInternalId id = 0;
  Status s;
  ASSERT_LT(ZQCreateVUI(&v7.control, kForm, &id, kFits.c_str(), "de_DE", 1, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  EXPECT_NE(id, 0u);
  std::vector<std::string> calls = v7.Calls(64);
  ASSERT_EQ(calls.size(), 1u);
  ZQCreateVUIRequestV7 sent{};
  ASSERT_TRUE(DecodeV7(calls[0], xdr_CreateVUIRequestV7, &sent)) << calls[0];
  EXPECT_EQ(std::string(sent.vuiName), kFits);
  EXPECT_STREQ(sent.schema, kForm);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateVUIRequestV7), reinterpret_cast<char *>(&sent));
}

TEST(Protocol7Objects, ViewsAndSupportFilesOver30BytesAreRefused) {
  FILE *file = tmpfile();
  ASSERT_NE(file, nullptr);
  fputs("contents", file);
  rewind(file);
  static FILE *shared;
  shared = file;
  using Call = int (*)(ZQControlStruct *, ZQStatusList *);
  static const struct {
    const char *what;
    unsigned proc;
    Call call;
  } kCases[] = {
      {"view name", 64,
       [](ZQControlStruct *c, ZQStatusList *s) {
         ZQInternalId id = 0;
         return ZQCreateVUI(c, kForm, &id, kOver.c_str(), "", 0, nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"view owner", 63,
       [](ZQControlStruct *c, ZQStatusList *s) {
         return ZQSetVUI(c, kForm, 536870913, nullptr, nullptr, nullptr, nullptr, nullptr, kOver.c_str(), nullptr, s);
       }},
      {"support file object", 69,
       [](ZQControlStruct *c, ZQStatusList *s) { return ZQSetSupportFile(c, 1, kOver.c_str(), 0, 1, shared, s); }},
      {"new support file object", 70,
       [](ZQControlStruct *c, ZQStatusList *s) { return ZQCreateSupportFile(c, 1, kOver.c_str(), 0, 1, shared, s); }},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    rewind(file);
    Status s;
    int rc = c.call(&v7.control, &s);
    ExpectRefused(v7, c.proc, rc, s, kNameTooLong);
  }
  fclose(file);
}

// ---- selection limits ----

int CreateSelection(ZQControlStruct *c, ZQStatusList *s, uint32_t style, const char *second) {
  ZQNameType names[2] = {"Open", ""};
  snprintf(names[1], sizeof(ZQNameType), "%s", second);
  ZQFieldLimitStruct limit{};
  limit.dataType = ZQDATA_TYPE_ENUM;
  limit.u.enumLimits.listStyle = style;
  ZQEnumItemStruct items[2] = {{"Open", 0}, {"Closed", 5}};
  if (style == ZQENUM_STYLE_REGULAR) limit.u.enumLimits.u.regularList = {2, names};
  else limit.u.enumLimits.u.customList = {2, items};
  ZQInternalId id = 0;
  ZQValueStruct none{};
  return ZQCreateField(c, kForm, &id, 0, "Status", nullptr, ZQDATA_TYPE_ENUM, 1, 1, &none, nullptr, &limit,
                       nullptr, nullptr, nullptr, nullptr, s);
}

TEST(Protocol7Objects, SelectionLimitsProtocol7CannotCarryAreRefused) {
  const std::string long40(40, 'C');
  static const struct {
    const char *what;
    uint32_t style;
    bool longName;
    int32_t refusal;  // 0: sent
  } kCases[] = {
      {"plain list", ZQENUM_STYLE_REGULAR, false, 0},
      {"a value name of 40 bytes", ZQENUM_STYLE_REGULAR, true, kSelectionLimit},
      {"custom values", ZQENUM_STYLE_CUSTOM, false, kSelectionLimit},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    Status s;
    int rc = CreateSelection(&v7.control, &s, c.style, c.longName ? long40.c_str() : "Closed");
    // The call's own checks warn first (the field has no permissions).
    if (c.refusal) {
      EXPECT_EQ(rc, ZQRETURN_ERROR);
      EXPECT_TRUE(s.Has(c.refusal)) << s.First();
      EXPECT_TRUE(v7.Calls(14).empty()) << "sent anyway";
      continue;
    }
    // The test server has no protocol-7 field records: what it was sent
    // is read here.
    std::vector<std::string> calls = v7.Calls(14);
    ASSERT_EQ(calls.size(), 1u) << s.First();
    ZQCreateFieldRequestV7 sent{};
    ASSERT_TRUE(DecodeV7(calls[0], xdr_CreateFieldRequestV7, &sent)) << calls[0];
    const ZQNameList &names = sent.limit.u.enumLimits.u.regularList;
    ASSERT_EQ(names.numItems, 2u);
    EXPECT_STREQ(names.items[0], "Open");
    EXPECT_STREQ(names.items[1], "Closed");
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateFieldRequestV7), reinterpret_cast<char *>(&sent));
  }
}

// ---- menus ----

TEST(Protocol7Objects, QueryAndSqlMenusGoWithTheirFirstLabel) {
  ZQCharMenuStruct query{};
  query.menuType = ZQCHAR_MENU_QUERY;
  ZQCharMenuQueryStruct &q = query.u.menuQuery;
  strcpy(q.schema, kForm);
  strcpy(q.server, "@");
  for (int i = 0; i < 5; i++) q.labelField[i] = 8 + i;
  q.valueField = 1;
  ZQCharMenuStruct sql{};
  sql.menuType = ZQCHAR_MENU_SQL;
  strcpy(sql.u.menuSQL.server, "@");
  sql.u.menuSQL.sqlCommand = const_cast<char *>("select a, b, c, d, e, f from t");
  for (int i = 0; i < 5; i++) sql.u.menuSQL.labelIndex[i] = 2 + i;
  sql.u.menuSQL.valueIndex = 1;
  static const struct {
    const char *what;
    ZQCharMenuStruct *menu;
  } kCases[] = {{"query", &query}, {"SQL", &sql}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    Status s;
    EXPECT_LT(ZQCreateCharMenu(&v7.control, "Menu", 1, c.menu, nullptr, nullptr, nullptr, nullptr, &s),
              ZQRETURN_ERROR)
        << s.First() << " " << v7.server.ServerOutput();
    std::vector<std::string> calls = v7.Calls(18);
    ASSERT_EQ(calls.size(), 1u);
    ZQCreateCharMenuRequestV7 sent{};
    ASSERT_TRUE(DecodeV7(calls[0], xdr_CreateCharMenuRequestV7, &sent)) << calls[0];
    ASSERT_EQ(sent.menu.menuType, c.menu->menuType);
    if (c.menu == &query) {
      EXPECT_EQ(sent.menu.u.menuQuery.labelField[0], 8u);
      EXPECT_EQ(sent.menu.u.menuQuery.labelField[1], 0u);
      EXPECT_EQ(sent.menu.u.menuQuery.valueField, 1u);
    } else {
      EXPECT_EQ(sent.menu.u.menuSQL.labelIndex[0], 2);
      EXPECT_EQ(sent.menu.u.menuSQL.labelIndex[1], 0);
      EXPECT_EQ(sent.menu.u.menuSQL.valueIndex, 1);
    }
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateCharMenuRequestV7), reinterpret_cast<char *>(&sent));
    EXPECT_EQ(q.labelField[4], 12u) << "the caller's menu changed";
  }
}

// ---- containers ----

TEST(Protocol7Objects, AContainerGoesWithItsFirstNamedOwnerOnly) {
  static const struct {
    const char *what;
    uint32_t types[2];
    uint32_t sentType;
    const char *sentName;
  } kCases[] = {
      {"a group, then a named owner", {1, 2}, 0, ""},
      {"a named owner first", {2, 1}, 2, "Alice"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    ZQContainerOwnerObj owners[2] = {{c.types[0], "Alice"}, {c.types[1], "Bob"}};
    ZQContainerOwnerObjList list{2, owners};
    Status s;
    EXPECT_LT(ZQCreateContainer(&v7.control, "Guide", nullptr, nullptr, &list, "Label", "About", 1, nullptr, 0,
                                nullptr, nullptr, nullptr, nullptr, &s),
              ZQRETURN_ERROR)
        << s.First() << " " << v7.server.ServerOutput();
    std::vector<std::string> calls = v7.Calls(76);
    ASSERT_EQ(calls.size(), 1u);
    ZQCreateContainerRequestV7 sent{};
    ASSERT_TRUE(DecodeV7(calls[0], xdr_CreateContainerRequestV7, &sent)) << calls[0];
    EXPECT_EQ(sent.owners.type, c.sentType);
    EXPECT_STREQ(sent.owners.ownerName, c.sentName);
    EXPECT_STREQ(sent.label, "Label");
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateContainerRequestV7), reinterpret_cast<char *>(&sent));
    EXPECT_STREQ(owners[1].ownerName, "Bob");
  }
}

// ---- "+" commands ----

TEST(Protocol7Objects, APlusCommandGetsTheBlockProtocol7Reads) {
  const std::string tail = " /bin/report --all";
  const std::string command = "+" + std::string(30, 'x') + tail;
  char scrambled[31] = "secret";
  ScrambleSecret(static_cast<uint32_t>(AccumulateAsciiForStr(tail.c_str())), scrambled);
  static const struct {
    const char *what;
    const char *password;
  } kCases[] = {{"no password", ""}, {"a password", "secret"}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    strcpy(v7.control.password, c.password);
    std::string text = command;
    uint32_t returned = 0;
    char *output = nullptr;
    Status s;
    EXPECT_LT(ZQExecuteProcess(&v7.control, text.c_str(), &returned, &output, &s), ZQRETURN_ERROR)
        << s.First() << " " << v7.server.ServerOutput();
    ZQFree(output);
    EXPECT_EQ(text, command) << "the caller's command changed";
    std::vector<std::string> calls = v7.Calls(61);
    ASSERT_EQ(calls.size(), 1u);
    ZQExecuteProcessRequestV7 sent{};
    ASSERT_TRUE(DecodeV7(calls[0], xdr_ExecuteProcessRequestV7, &sent)) << calls[0];
    std::string block = c.password[0] ? std::string(scrambled, 30) : std::string(30, ' ');
    EXPECT_EQ(std::string(sent.command), "+" + block + tail);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ExecuteProcessRequestV7), reinterpret_cast<char *>(&sent));
  }
}

// ---- the form list with aliases ----

TEST(Protocol7Objects, TheFormListWithAliasesGoesAsTheFormList) {
  ZQAccessNameType two[2] = {"Alpha", "Beta"};
  ZQGetListSchemaResultV7 named{};
  named.names = {2, two};
  Client v7;
  ASSERT_TRUE(v7.Start(7, "11 reply " + Hex(xdr_GetListSchemaResultV7, &named) + "\n")) << v7.server.error();
  ZQNameList names{}, aliases{};
  Status s;
  EXPECT_EQ(ZQGetListSchemaWithAlias(&v7.control, 0, 0, "", nullptr, "", nullptr, &names, &aliases, &s),
            ZQRETURN_OK)
      << s.First();
  EXPECT_EQ(v7.Calls(11).size(), 1u);
  EXPECT_TRUE(v7.Calls(101).empty());
  ASSERT_EQ(names.numItems, 2u);
  EXPECT_STREQ(names.items[0], "Alpha");
  EXPECT_STREQ(names.items[1], "Beta");
  ASSERT_EQ(aliases.numItems, 2u);
  EXPECT_STREQ(aliases.items[0], "");
  FreeZQNameList(&names, FALSE);
  FreeZQNameList(&aliases, FALSE);
}

}  // namespace convert7objectsstest
