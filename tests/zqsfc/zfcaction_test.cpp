// Active-link action items: Direct SQL definitions of both forms, the run
// order of active links, the items' texts and exports, and the export
// listing line of a server object.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zfcaction.h"
#include "zfcstructitem.h"
#include "zqcopy.h"

namespace zfcactiontest {

TEST(SQLStruct, DefinitionForms)
{
  static const struct {
    const char* text;
    uint32_t version;
    bool ok;
    const char* command;
    int message;
    const char* rest;
  } kCases[] = {
    {"3\\srv\\11\\select 1\\2\\rest", 5, false, "", 193, nullptr},
    {"3\\srv\\8\\select 1\\rest", 5, true, "select 1", 0, "rest"},
    {"3\\srv\\8\\select\n      direct-sql  :  1\\rest", 5, true, "select 1", 0, "rest"},
    {"3\\srv\\9\\select\n      direct-sql  :  1\\rest", 5, false, "", 193, nullptr},
    {"3\\srv\\8\\sel\\ct 1\\rest", 6, true, "sel\\ct 1", 0, "\\rest"},
    {"65\\srv\\1\\x\\", 6, false, "", 193, nullptr},
    {"3\\srv\\8", 6, false, "", 193, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQSQLStruct sql;
    CZQStatusList status;
    const char* p = c.text;
    EXPECT_EQ(sql.ReadDefinition(&p, &status, c.version), c.ok);
    EXPECT_STREQ(sql.GetCommand(), c.command);
    EXPECT_EQ(status.GetCount() ? status.GetItem(0)->GetMessageNum() : 0, c.message);
    if (c.rest) {
      EXPECT_STREQ(p, c.rest);
    }
  }
  CZQSQLStruct sql;
  CZQStatusList status;
  const char* p = "3\\srv\\8\\select 1\\";
  ASSERT_TRUE(sql.ReadDefinition(&p, &status, 5));
  CGNString text;
  sql.ToText(text);
  EXPECT_STREQ(text, "srv-##-select 1");
  CZQSQLStruct copy(sql);
  EXPECT_EQ(copy.GetSize(), int(sizeof(ZQSQLStruct)));
  ZQSQLStruct out{};
  ASSERT_TRUE(copy.Export(&out));
  EXPECT_STREQ(out.server, "srv");
  EXPECT_STREQ(out.command, "select 1");
}

TEST(ActiveLinkOrder, ByOrderThenNameMissingLast)
{
  struct Link {
    bool present;
    uint32_t order;
    const char* name;
  };
  std::vector<Link> links = {{true, 2, "c"}, {false, 0, nullptr}, {true, 1, "b"}, {true, 1, "a"}};
  std::sort(links.begin(), links.end(), [](const Link& a, const Link& b) {
    return ActiveLinkRunsBefore(a.present, a.order, a.name, b.present, b.order, b.name);
  });
  EXPECT_STREQ(links[0].name, "a");
  EXPECT_STREQ(links[1].name, "b");
  EXPECT_EQ(links[2].order, 2u);
  EXPECT_FALSE(links[3].present);
  // Orders far apart compare without overflow.
  EXPECT_TRUE(ActiveLinkRunsBefore(true, 0, "x", true, 0xFFFFFFFFu, "x"));
  EXPECT_FALSE(ActiveLinkRunsBefore(true, 0xFFFFFFFFu, "x", true, 0, "x"));
}

TEST(ActionItems, TextsAndExports)
{
  CZQMacroParmStruct parm;
  parm.SetName("p1");
  parm.SetValue("v1");
  CZQCommitChangesStruct commit("Form1");
  static const struct {
    const CZQListItemStruct* item;
    const char* text;
  } kTexts[] = {{&parm, "p1/v1"}, {&commit, "Form1"}};
  for (const auto& c : kTexts) {
    SCOPED_TRACE(c.text);
    CGNString text;
    c.item->ToText(text);
    EXPECT_STREQ(text, c.text);
  }

  CZQMessageStruct msg;
  msg.SetMessageText("Hello");
  msg.SetMessage(2, 0);  // number 0 keeps the text
  EXPECT_STREQ(msg.GetMessageText(), "Hello");
  CZQMessageStruct msgCopy(msg);
  ZQMessageStruct msgOut{};
  ASSERT_TRUE(msgCopy.Export(&msgOut));
  EXPECT_EQ(msgOut.messageType, 2u);
  EXPECT_STREQ(msgOut.messageText, "Hello");

  // A push-fields list through the API's copy and Free.
  CZQPushFieldsStruct push;
  CZQStatusList status;
  const char* p = "3\\abc\\1\\F\\1\\8\\0\\1\\4\\101\\5\\hello\\";
  ASSERT_TRUE(push.ReadDefinition(&p, &status, 6));
  CZQPushFieldsList list;
  ASSERT_TRUE(list.Add(&push));
  ZQPushFieldsList view{};
  ASSERT_TRUE(list.Export(&view));
  ASSERT_EQ(view.numItems, 1u);
  EXPECT_EQ(view.items[0].field.u.fieldId, 8u);
  ZQPushFieldsList copy{};
  ASSERT_EQ(CopyZQPushFieldsList(&copy, &view), 0);
  CZQPushFieldsList back(copy);
  FreeZQPushFieldsList(&copy, 0);
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back.GetPushFieldsAt(0)->GetTarget().GetFieldId(), 8u);
  EXPECT_EQ(back.GetPushFieldsAt(0)->GetSource().GetKind(), uint32_t(ZQASSIGN_TYPE_VALUE));

  // A broken target does not read the source.
  p = "3\\abc\\1\\F\\7\\";
  CZQPushFieldsStruct broken;
  EXPECT_FALSE(broken.ReadDefinition(&p, &status, 6));
  EXPECT_EQ(broken.GetSource().GetKind(), uint32_t(ZQASSIGN_TYPE_NONE));
}

TEST(StructItem, ListingLine)
{
  static const struct {
    uint32_t type;
    const char* text;
  } kCases[] = {{1, "F  Type: Form\n"}, {6, "F  Type: Active Link\n"},
                {10, "F  Type: Distributed Map\n"}, {12, "F  Type: Container\n"},
                {2, "F  Type: Unknown\n"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    CZQStructItemStruct item(c.type, "F");
    CGNString text;
    item.GetText(text);
    EXPECT_STREQ(text, c.text);
  }
  CZQStructItemStruct a(1, "F"), b(1, "F"), c(5, "F");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  ZQStructItemStruct out{};
  ASSERT_TRUE(a.Export(&out));
  ZQStructItemList view{1, &out};
  ZQStructItemList copy{};
  ASSERT_EQ(CopyZQStructItemList(&copy, &view), 0);
  ASSERT_EQ(copy.numItems, 1u);
  EXPECT_STREQ(copy.items[0].name, "F");
  EXPECT_EQ(copy.items[0].type, 1u);
  FreeZQStructItemList(&copy, 0);
}

}  // namespace zfcactiontest
