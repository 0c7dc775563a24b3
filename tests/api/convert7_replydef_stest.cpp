// The reply step from protocol 7 to 8 for forms, fields, menus, views and
// containers against the test server playing protocol 7: names of 30
// bytes arrive whole, what protocol 7 lacks comes empty (a default view, a
// view's locale and type, a column's data source, a query menu's further
// label fields), a vendor form fails the call with 310 and the next call
// works, and a container gets an owner list of one, each call its own.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "convertclient.h"
#include "recequal.h"
#include "replyhex.h"
#include "zqapi.h"
#include "../../api/wire/zqxdrcontainer.h"
#include "../../api/wire/zqxdrfield.h"
#include "../../api/wire/zqxdrmenu.h"
#include "../../api/wire/zqxdrschema.h"
#include "../../api/wire/zqxdrvui.h"

namespace convert7replydefstest {

using namespace convtest;

constexpr int32_t kNoFormForKind = 310;
constexpr char kName30[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

// ---- forms ----

int GetSchemaKind(Client &c, ZQCompoundSchema *kind, char *defaultView, Status *s) {
  return ZQGetSchema(&c.control, kForm, kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     defaultView, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, s);
}

// A join form's 30-byte member names arrive whole with an empty default
// view; a vendor form fails the call, whose reply is released, and the
// next call works.
TEST(Protocol7Replies, FormKindsComeWidenedOrFailWith310) {
  ZQGetSchemaResultV7 join{};
  join.schema.schemaType = ZQSCHEMA_JOIN;
  strcpy(join.schema.u.join.memberA, kName30);
  strcpy(join.schema.u.join.memberB, "B");
  join.schema.u.join.option = 1;
  ZQCountedText help{5, const_cast<char *>("help")};
  ZQGetSchemaResultV7 vendor{};
  vendor.schema.schemaType = ZQSCHEMA_VENDOR;
  strcpy(vendor.schema.u.vendor.vendorName, "V");
  strcpy(vendor.schema.u.vendor.tableName, "T");
  vendor.helpText = help;
  static const struct {
    const char *what;
    ZQGetSchemaResultV7 *reply;
    int32_t message;
  } kCases[] = {{"join", &join, 0}, {"vendor", &vendor, kNoFormForKind}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    std::string script = "7 reply " + Hex(xdr_GetSchemaResultV7, c.reply) + "\n";
    ASSERT_TRUE(v7.Start(7, script)) << v7.server.error();
    ZQCompoundSchema kind{};
    ZQNameType view;
    strcpy(view, "sentinel");
    Status s;
    int rc = GetSchemaKind(v7, &kind, view, &s);
    if (c.message) {
      EXPECT_EQ(rc, ZQRETURN_ERROR);
      EXPECT_EQ(s.First(), c.message);
    } else {
      ASSERT_LT(rc, ZQRETURN_ERROR) << s.First();
      EXPECT_EQ(kind.schemaType, uint32_t(ZQSCHEMA_JOIN));
      EXPECT_STREQ(kind.u.join.memberA, kName30);
      EXPECT_STREQ(kind.u.join.memberB, "B");
      EXPECT_STREQ(view, "");
    }
    FreeZQCompoundSchema(&kind, FALSE);
    Status again;
    EXPECT_LT(GetEntry(&v7.control, &again), ZQRETURN_ERROR) << again.First();
  }
}

// A field's limits: selection names as list style 1 with the names whole,
// a column's third word as its length to display with data source 0.
TEST(Protocol7Replies, FieldLimitsComeInTheProtocol8Form) {
  ZQNameType choices[3] = {"New", "Open", ""};
  strcpy(choices[2], kName30);
  ZQGetFieldResultV7 selection{};
  strcpy(selection.fieldName, kName30);
  selection.dataType = ZQDATA_TYPE_ENUM;
  selection.limit.dataType = ZQDATA_TYPE_ENUM;
  selection.limit.u.enumLimits.listStyle = ZQENUM_STYLE_REGULAR;
  selection.limit.u.enumLimits.u.regularList = {3, choices};
  ZQGetFieldResultV7 column{};
  strcpy(column.fieldName, "Col");
  column.dataType = ZQDATA_TYPE_COLUMN;
  column.limit.dataType = ZQDATA_TYPE_COLUMN;
  column.limit.u.columnLimits = {536870913, 536870914, 0, 20};
  static const struct {
    const char *what;
    ZQGetFieldResultV7 *reply;
  } kCases[] = {{"selection", &selection}, {"column", &column}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7, "12 reply " + Hex(xdr_GetFieldResultV7, c.reply) + "\n")) << v7.server.error();
    ZQNameType name;
    ZQFieldLimitStruct limit{};
    Status s;
    ASSERT_LT(ZQGetField(&v7.control, kForm, 8, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &limit,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
              ZQRETURN_ERROR)
        << s.First() << " " << v7.server.ServerOutput();
    EXPECT_STREQ(name, c.reply->fieldName);
    receq::Diff d;
    EXPECT_TRUE(receq::Same(d, limit, c.reply->limit)) << d.where;
    if (c.reply == &column) {
      EXPECT_EQ(limit.u.columnLimits.colLength, 20u);
      EXPECT_EQ(limit.u.columnLimits.dataSource, 0u);
    } else {
      EXPECT_EQ(limit.u.enumLimits.listStyle, uint32_t(ZQENUM_STYLE_REGULAR));
      ASSERT_EQ(limit.u.enumLimits.u.regularList.numItems, 3u);
      EXPECT_STREQ(limit.u.enumLimits.u.regularList.items[2], kName30);
    }
    FreeZQFieldLimitStruct(&limit, FALSE);
  }
}

// A query menu's label field is the first of five, the others 0; the
// menu's object properties stay; a view comes with an empty locale and
// type 0.
TEST(Protocol7Replies, MenusAndViewsComeWithWhatProtocol7Lacks) {
  ZQGetCharMenuResultV7 menu{};
  menu.refreshCode = 2;
  menu.menu.menuType = ZQCHAR_MENU_QUERY;
  ZQCharMenuQueryStruct &q = menu.menu.u.menuQuery;
  strcpy(q.schema, kName30);
  q.labelField[0] = 8;
  q.valueField = 1;
  q.sortOnLabel = 1;
  ZQPropStruct prop{60001, {ZQDATA_TYPE_INTEGER, {}}};
  prop.value.u.intVal = 42;
  menu.objProps = {1, &prop};
  ZQGetVUIResultV7 view{};
  strcpy(view.vuiName, kName30);
  Client v7;
  std::string script = "16 reply " + Hex(xdr_GetCharMenuResultV7, &menu) + "\n62 reply " +
                       Hex(xdr_GetVUIResultV7, &view) + "\n";
  ASSERT_TRUE(v7.Start(7, script)) << v7.server.error();
  ZQCharMenuStruct got{};
  ZQPropList props{};
  Status s;
  ASSERT_LT(ZQGetCharMenu(&v7.control, "M", nullptr, &got, nullptr, nullptr, nullptr, nullptr, nullptr, &props, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  ASSERT_EQ(got.menuType, uint32_t(ZQCHAR_MENU_QUERY));
  EXPECT_STREQ(got.u.menuQuery.schema, kName30);
  EXPECT_EQ(got.u.menuQuery.labelField[0], 8u);
  for (int i = 1; i < 5; i++) EXPECT_EQ(got.u.menuQuery.labelField[i], 0u) << i;
  EXPECT_EQ(got.u.menuQuery.valueField, 1u);
  ASSERT_EQ(props.numItems, 1u);
  EXPECT_EQ(props.items[0].prop, 60001u);
  EXPECT_EQ(props.items[0].value.u.intVal, 42);
  FreeZQCharMenuStruct(&got, FALSE);
  FreeZQPropList(&props, FALSE);

  ZQNameType name;
  char locale[ZQ_MAX_LOCALE_SIZE + 1];
  strcpy(locale, "sentinel");
  uint32_t type = 99;
  ASSERT_LT(ZQGetVUI(&v7.control, kForm, 1, name, locale, &type, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, &s),
            ZQRETURN_ERROR)
      << s.First();
  EXPECT_STREQ(name, kName30);
  EXPECT_STREQ(locale, "");
  EXPECT_EQ(type, 0u);
}

// ---- containers ----

TEST(Protocol7Replies, ContainerGetsAnOwnerListOfOneEachCallItsOwn) {
  ZQGetContainerResultV7 reply{};
  reply.owners.type = 2;
  strcpy(reply.owners.ownerName, kName30);
  reply.type = 1;
  ZQCountedText label{6, const_cast<char *>("label")};
  reply.label = label;
  Client v7;
  ASSERT_TRUE(v7.Start(7, "74 reply " + Hex(xdr_GetContainerResultV7, &reply) + "\n")) << v7.server.error();
  ZQContainerOwnerObjList owners[2]{};
  char *labels[2]{};
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    uint32_t type = 0;
    Status s;
    ASSERT_LT(ZQGetContainer(&v7.control, "C", nullptr, nullptr, nullptr, &owners[i], &labels[i], nullptr, &type,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
              ZQRETURN_ERROR)
        << s.First() << " " << v7.server.ServerOutput();
    EXPECT_EQ(type, 1u);
    ASSERT_EQ(owners[i].numItems, 1u);
    EXPECT_EQ(owners[i].items[0].type, 2u);
    EXPECT_STREQ(owners[i].items[0].ownerName, kName30);
    EXPECT_STREQ(labels[i], "label");
  }
  EXPECT_NE(owners[0].items, owners[1].items);
  for (int i = 0; i < 2; i++) {
    FreeZQContainerOwnerObjList(&owners[i], FALSE);
    ZQFree(labels[i]);
  }
}

// Each listed container's one owner becomes an owner list of one.
TEST(Protocol7Replies, ListedContainersGetOwnerListsOfOne) {
  ZQContainerInfoV7 items[2]{};
  strcpy(items[0].name, kName30);
  items[0].type = 1;
  strcpy(items[0].ownerName, "Form A");
  items[0].ownerType = 2;
  strcpy(items[1].name, "C2");
  items[1].type = 2;
  items[1].ownerType = 0;
  ZQGetListContainerResultV7 reply{};
  reply.containers = {2, items};
  Client v7;
  ASSERT_TRUE(v7.Start(7, "78 reply " + Hex(xdr_GetListContainerResultV7, &reply) + "\n")) << v7.server.error();
  ZQContainerInfoList got{};
  Status s;
  ASSERT_LT(ZQGetListContainer(&v7.control, 0, nullptr, 0, nullptr, nullptr, &got, &s), ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  ASSERT_EQ(got.numItems, 2u);
  for (uint32_t i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(got.items[i].name, items[i].name);
    EXPECT_EQ(got.items[i].type, items[i].type);
    ASSERT_EQ(got.items[i].ownerList.numItems, 1u);
    EXPECT_EQ(got.items[i].ownerList.items[0].type, uint32_t(items[i].ownerType));
    EXPECT_STREQ(got.items[i].ownerList.items[0].ownerName, items[i].ownerName);
  }
  FreeZQContainerInfoList(&got, FALSE);
}

}  // namespace convert7replydefstest
