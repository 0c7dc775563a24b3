// List, field and menu replies of the test server playing protocol 7 next
// to one playing 11 with the same records: users, several fields, the name
// list of a name and a query menu's expansion come out as at 11 through
// the exported calls, names of 30 bytes whole; a menu of a type protocol 7
// has no form for, at the top or as a submenu, fails the call with 310,
// the reply released, and the next call works.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "convertclient.h"
#include "menudescribe.h"
#include "recequal.h"
#include "replyhex.h"
#include "zqapi.h"
#include "zqstubmenu.h"
#include "../../api/wire/zqxdrfield.h"
#include "../../api/wire/zqxdrmenu.h"
#include "../../api/wire/zqxdruser.h"

namespace convert7replycallsstest {

using namespace convtest;

constexpr int32_t kNoFormForKind = 310;
constexpr char kName30[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

// Servers of 7 and 11 answering proc with the record in each form.
template <typename R7, typename R11>
::testing::AssertionResult StartBoth(Client &v7, Client &v11, unsigned proc, bool_t (*code7)(XDR *, R7 *), R7 *r7,
                                     bool_t (*code11)(XDR *, R11 *), R11 *r11) {
  if (!v7.Start(7, ReplyLine(proc, Hex(code7, r7)))) return ::testing::AssertionFailure() << v7.server.error();
  if (!v11.Start(11, ReplyLine(proc, Hex(code11, r11)))) return ::testing::AssertionFailure() << v11.server.error();
  return ::testing::AssertionSuccess();
}

// ---- users ----

TEST(Protocol7Replies, UserListComesAsAt11) {
  char mail[17] = "demo@example.com";
  ZQUserInfoStruct users[2]{};
  strcpy(users[0].userName, "Demo");
  users[0].connectTime = 1700000001;
  users[0].lastAccess = 1700000002;
  users[0].defaultNotifyMech = 2;
  users[0].emailAddr = mail;
  strcpy(users[1].userName, kName30);
  users[1].connectTime = 1700000003;
  ZQGetListUserResultV7 r7{};
  ZQGetListUserResult r11{};
  r7.users = r11.users = {2, users};
  Client v7, v11;
  ASSERT_TRUE(StartBoth(v7, v11, 46, xdr_GetListUserResultV7, &r7, xdr_GetListUserResult, &r11));
  ZQUserInfoList old{}, now{};
  Status s7, s11;
  ASSERT_LT(ZQGetListUser(&v7.control, 0, 0, &old, &s7), ZQRETURN_ERROR) << s7.First() << " " << v7.server.ServerOutput();
  ASSERT_LT(ZQGetListUser(&v11.control, 0, 0, &now, &s11), ZQRETURN_ERROR) << s11.First();
  ASSERT_EQ(old.numItems, 2u);
  ASSERT_EQ(now.numItems, 2u);
  for (uint32_t i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    EXPECT_STREQ(old.items[i].userName, users[i].userName);
    EXPECT_STREQ(old.items[i].userName, now.items[i].userName);
    EXPECT_EQ(old.items[i].connectTime, now.items[i].connectTime);
    EXPECT_EQ(old.items[i].lastAccess, now.items[i].lastAccess);
    EXPECT_EQ(old.items[i].defaultNotifyMech, now.items[i].defaultNotifyMech);
    receq::Diff d;
    EXPECT_TRUE(receq::Text(d, "mail", old.items[i].emailAddr, now.items[i].emailAddr)) << d.where;
  }
  FreeZQUserInfoList(&old, FALSE);
  FreeZQUserInfoList(&now, FALSE);
}

// ---- fields ----

// Two fields: a character field of a view with a 30-byte external name, a
// menu of 30 bytes and a pattern; a column field of a join.
struct TwoFields {
  ZQBoolean exists[2] = {1, 1};
  ZQInternalId ids[2] = {8, 536870913};
  ZQNameType names[2] = {"", "Column"};
  ZQFieldMappingStruct maps[2]{};
  uint32_t types[2] = {ZQDATA_TYPE_CHAR, ZQDATA_TYPE_COLUMN};
  char pattern[7] = "$DIGIT";
  ZQFieldLimitStruct limits[2]{};
  ZQCountedText helps[2] = {{5, const_cast<char *>("help")}, {1, const_cast<char *>("")}};
  ZQAccessNameType owners[2] = {"Owner", ""};
  ZQAccessNameType changed[2] = {"", "Other"};
  TwoFields() {
    strcpy(names[0], kName30);
    maps[0].fieldType = ZQFIELD_MAPPING_VIEW;
    strcpy(maps[0].u.view.fieldName, kName30);
    maps[1].fieldType = ZQFIELD_MAPPING_JOIN;
    maps[1].u.join = {1, 7};
    limits[0].dataType = ZQDATA_TYPE_CHAR;
    ZQCharLimitsStruct &c = limits[0].u.charLimits;
    c.maxLength = 128;
    c.menuStyle = 1;
    c.qbeMatchOperation = 2;
    strcpy(c.charMenu, kName30);
    c.pattern = pattern;
    limits[1].dataType = ZQDATA_TYPE_COLUMN;
    limits[1].u.columnLimits = {536870912, 8, 0, 20};
    strcpy(owners[1], kName30);
    strcpy(changed[0], kName30);
  }
  template <typename R>
  void Fill(R &r) {
    r.exists = {2, exists};
    r.fieldIds = {2, ids};
    r.fieldNames = {2, names};
    r.fieldMaps = {2, maps};
    r.dataTypes = {2, types};
    r.limits = {2, limits};
    r.helpTexts = {2, helps};
    r.owners = {2, owners};
    r.lastChanged = {2, changed};
  }
};

struct FieldsOut {
  ZQBooleanList exists{};
  ZQInternalIdList ids{};
  ZQNameList names{};
  ZQFieldMappingList maps{};
  ZQUnsignedIntList types{};
  ZQFieldLimitList limits{};
  ZQTextStringList helps{};
  ZQAccessNameList owners{}, changed{};
  int Get(Client &c, Status *s) {
    ZQInternalId wanted[2] = {8, 536870913};
    ZQInternalIdList fields{2, wanted};
    return ZQGetMultipleFields(&c.control, kForm, &fields, &exists, &ids, &names, &maps, &types, nullptr, nullptr,
                               nullptr, nullptr, &limits, nullptr, &helps, nullptr, &owners, &changed, nullptr, s);
  }
  ~FieldsOut() {
    FreeZQBooleanList(&exists, FALSE);
    FreeZQInternalIdList(&ids, FALSE);
    FreeZQNameList(&names, FALSE);
    FreeZQFieldMappingList(&maps, FALSE);
    FreeZQUnsignedIntList(&types, FALSE);
    FreeZQFieldLimitList(&limits, FALSE);
    FreeZQTextStringList(&helps, FALSE);
    FreeZQAccessNameList(&owners, FALSE);
    FreeZQAccessNameList(&changed, FALSE);
  }
};

TEST(Protocol7Replies, SeveralFieldsComeAsAt11) {
  TwoFields fields;
  ZQGetMultipleFieldsResultV7 r7{};
  ZQGetMultipleFieldsResult r11{};
  fields.Fill(r7);
  fields.Fill(r11);
  Client v7, v11;
  ASSERT_TRUE(StartBoth(v7, v11, 79, xdr_GetMultipleFieldsResultV7, &r7, xdr_GetMultipleFieldsResult, &r11));
  FieldsOut old, now;
  Status s7, s11;
  ASSERT_LT(old.Get(v7, &s7), ZQRETURN_ERROR) << s7.First() << " " << v7.server.ServerOutput();
  ASSERT_LT(now.Get(v11, &s11), ZQRETURN_ERROR) << s11.First();
  receq::Diff d;
  EXPECT_TRUE(receq::Flat(d, "exists", old.exists, now.exists)) << d.where;
  EXPECT_TRUE(receq::Flat(d, "ids", old.ids, now.ids)) << d.where;
  EXPECT_TRUE(receq::Flat(d, "names", old.names, now.names)) << d.where;
  EXPECT_TRUE(receq::Flat(d, "maps", old.maps, now.maps)) << d.where;
  EXPECT_TRUE(receq::Flat(d, "types", old.types, now.types)) << d.where;
  EXPECT_TRUE(receq::Items(d, "limits", old.limits, now.limits, [](receq::Diff &d, auto &a, auto &b) {
    return receq::Same(d, a, b);
  })) << d.where;
  EXPECT_TRUE(receq::Flat(d, "owners", old.owners, now.owners)) << d.where;
  EXPECT_TRUE(receq::Flat(d, "changed", old.changed, now.changed)) << d.where;
  ASSERT_EQ(old.names.numItems, 2u);
  EXPECT_STREQ(old.names.items[0], kName30);
  EXPECT_STREQ(old.maps.items[0].u.view.fieldName, kName30);
  ASSERT_EQ(old.limits.numItems, 2u);
  EXPECT_STREQ(old.limits.items[0].u.charLimits.charMenu, kName30);
  EXPECT_STREQ(old.limits.items[0].u.charLimits.pattern, "$DIGIT");
  EXPECT_EQ(old.limits.items[1].u.columnLimits.colLength, 20u);
  EXPECT_EQ(old.limits.items[1].u.columnLimits.dataSource, 0u);
  ASSERT_EQ(old.helps.numItems, now.helps.numItems);
  for (uint32_t i = 0; i < old.helps.numItems; i++) EXPECT_STREQ(old.helps.items[i], now.helps.items[i]) << i;
}

// The name list of a name (procedure 60): 30-byte names whole; none, an
// empty list.
TEST(Protocol7Replies, NameListForANameComesAsAt11) {
  ZQNameType names[3] = {"A", "", "Bb"};
  strcpy(names[1], kName30);
  for (uint32_t count : {3u, 0u}) {
    SCOPED_TRACE(count);
    ZQGetNameListForNameResultV7 r7{};
    ZQGetNameListForNameResult r11{};
    r7.names = r11.names = {count, count ? names : nullptr};
    Client v7, v11;
    ASSERT_TRUE(StartBoth(v7, v11, 60, xdr_GetNameListForNameResultV7, &r7, xdr_GetNameListForNameResult, &r11));
    ZQNameList old{}, now{};
    old.numItems = 99;
    Status s7, s11;
    ASSERT_LT(ZQGetNameListForName(&v7.control, "N", &old, &s7), ZQRETURN_ERROR)
        << s7.First() << " " << v7.server.ServerOutput();
    ASSERT_LT(ZQGetNameListForName(&v11.control, "N", &now, &s11), ZQRETURN_ERROR) << s11.First();
    receq::Diff d;
    EXPECT_TRUE(receq::Flat(d, "names", old, now)) << d.where;
    EXPECT_EQ(old.numItems, count);
    FreeZQNameList(&old, FALSE);
    FreeZQNameList(&now, FALSE);
  }
}

// ---- menus ----

// A query menu on the entries' form: field 8 labels, field 1 values.
ZQCharMenuStruct QueryMenu() {
  ZQCharMenuStruct menu{};
  menu.menuType = ZQCHAR_MENU_QUERY;
  strcpy(menu.u.menuQuery.schema, kForm);
  strcpy(menu.u.menuQuery.server, "@");
  menu.u.menuQuery.labelField[0] = 8;
  menu.u.menuQuery.valueField = 1;
  return menu;
}

// What an expansion answers: a value, and submenus of every protocol-7
// type: a list, a query on a form of 30 bytes, an SQL and a file menu.
struct Expansion {
  char one[2] = "1", deep[2] = "d", sql[11] = "select a,b", file[9] = "menu.txt";
  ZQCharMenuItemStruct inner[1]{};
  ZQCharMenuStruct subs[4]{};
  ZQCharMenuItemStruct items[5]{};
  ZQRelOpStruct rel{};
  Expansion() {
    strcpy(inner[0].menuLabel, "Deep");
    inner[0].menuType = ZQMENU_TYPE_VALUE;
    inner[0].u.menuValue = deep;
    subs[0].menuType = ZQCHAR_MENU_LIST;
    subs[0].u.menuList = {1, inner};
    subs[1] = QueryMenu();
    strcpy(subs[1].u.menuQuery.schema, kName30);
    subs[1].u.menuQuery.sortOnLabel = 1;
    rel = {ZQREL_OP_EQUAL, {ZQFIELD, {}}, {ZQFIELD, {}}};
    rel.operandLeft.u.fieldId = 7;
    rel.operandRight.u.fieldId = 8;
    subs[1].u.menuQuery.qualifier.operation = ZQCOND_REL_OP;
    subs[1].u.menuQuery.qualifier.u.relOp = &rel;
    subs[2].menuType = ZQCHAR_MENU_SQL;
    strcpy(subs[2].u.menuSQL.server, "@");
    subs[2].u.menuSQL.sqlCommand = sql;
    subs[2].u.menuSQL.labelIndex[0] = 2;
    subs[2].u.menuSQL.valueIndex = 1;
    subs[3].menuType = ZQCHAR_MENU_FILE;
    subs[3].u.menuFile = {1, file};
    strcpy(items[0].menuLabel, "One");
    items[0].menuType = ZQMENU_TYPE_VALUE;
    items[0].u.menuValue = one;
    const char *labels[4] = {kName30, "Q", "S", "F"};
    for (int i = 0; i < 4; i++) {
      strcpy(items[i + 1].menuLabel, labels[i]);
      items[i + 1].menuType = ZQMENU_TYPE_MENU;
      items[i + 1].u.childMenu = &subs[i];
    }
  }
};

TEST(Protocol7Replies, QueryMenuExpansionComesAsAt11) {
  Expansion e;
  ZQExpandQueryMenuResultV7 r7{};
  ZQExpandQueryMenuResult r11{};
  r7.items = r11.items = {5, e.items};
  Client v7, v11;
  ASSERT_TRUE(StartBoth(v7, v11, 55, xdr_ExpandQueryMenuResultV7, &r7, xdr_ExpandQueryMenuResult, &r11));
  ZQCharMenuStruct menu = QueryMenu(), old{}, now{};
  Status s7, s11;
  ASSERT_EQ(ZQExpandCharMenu(&v7.control, &menu, &old, &s7), 0) << s7.First() << " " << v7.server.ServerOutput();
  ASSERT_EQ(ZQExpandCharMenu(&v11.control, &menu, &now, &s11), 0) << s11.First();
  EXPECT_EQ(v7.Calls(55).size(), 1u);
  EXPECT_EQ(DescribeMenu(old), DescribeMenu(now));
  receq::Diff d;
  EXPECT_TRUE(receq::Same(d, old, now)) << d.where;
  ASSERT_EQ(old.menuType, uint32_t(ZQCHAR_MENU_LIST));
  ASSERT_EQ(old.u.menuList.numItems, 5u);
  EXPECT_STREQ(old.u.menuList.items[1].menuLabel, kName30);
  const ZQCharMenuQueryStruct &q = old.u.menuList.items[2].u.childMenu->u.menuQuery;
  EXPECT_STREQ(q.schema, kName30);
  EXPECT_EQ(q.labelField[0], 8u);
  for (int i = 1; i < 5; i++) EXPECT_EQ(q.labelField[i], 0u) << i;
  EXPECT_EQ(q.valueField, 1u);
  EXPECT_EQ(q.sortOnLabel, 1);
  const ZQCharMenuSQLStruct &sql = old.u.menuList.items[3].u.childMenu->u.menuSQL;
  EXPECT_EQ(sql.labelIndex[0], 2);
  for (int i = 1; i < 5; i++) EXPECT_EQ(sql.labelIndex[i], 0) << i;
  FreeZQCharMenuStruct(&old, FALSE);
  FreeZQCharMenuStruct(&now, FALSE);
}

// The marker "~~~~" and what follows it in a reply coded from a menu of
// type 0: the refresh code before a menu, or a submenu item's label (31
// bytes and a pad), type and presence word before the submenu.
constexpr char kRefreshMarker[] = "7e7e7e7e";
const std::string kItemMarker = "7e7e7e7e" + std::string(56, '0') + "0000000200000001";

// A menu reply whose menu (or submenu) is of a type protocol 7 has no form
// for: the client codes it with the type 0 and the word is then replaced.
struct LaterMenu {
  const char *what;
  unsigned proc;
  bool submenu;
  const char *type;
};
const LaterMenu kLaterMenus[] = {
    {"get: server-side", 16, false, "00000005"},
    {"get: data dictionary", 16, false, "00000006"},
    {"get: type 9", 16, false, "00000009"},
    {"get: a submenu", 16, true, "00000005"},
    {"expansion: a submenu", 55, true, "00000006"},
};

// Items with a value, the marker submenu and another value after it.
struct MarkedItems {
  char v[2] = "v", w[2] = "w";
  ZQCharMenuStruct none{};
  ZQCharMenuItemStruct items[3]{};
  MarkedItems() {
    strcpy(items[0].menuLabel, "Val");
    items[0].menuType = ZQMENU_TYPE_VALUE;
    items[0].u.menuValue = v;
    strcpy(items[1].menuLabel, "~~~~");
    items[1].menuType = ZQMENU_TYPE_MENU;
    items[1].u.childMenu = &none;
    strcpy(items[2].menuLabel, "After");
    items[2].menuType = ZQMENU_TYPE_VALUE;
    items[2].u.menuValue = w;
  }
};

std::string LaterMenuHex(const LaterMenu &c) {
  MarkedItems marked;
  if (c.proc == 55) {
    ZQExpandQueryMenuResultV7 r{};
    r.items = {3, marked.items};
    return Patched(Hex(xdr_ExpandQueryMenuResultV7, &r), kItemMarker, c.type);
  }
  ZQGetCharMenuResultV7 r{};
  r.refreshCode = 0x7e7e7e7e;
  ZQPropStruct prop{60001, {ZQDATA_TYPE_CHAR, {}}};
  prop.value.u.charVal = marked.v;
  r.objProps = {1, &prop};
  if (!c.submenu) return Patched(Hex(xdr_GetCharMenuResultV7, &r), kRefreshMarker, c.type);
  r.menu.menuType = ZQCHAR_MENU_LIST;
  r.menu.u.menuList = {3, marked.items};
  return Patched(Hex(xdr_GetCharMenuResultV7, &r), kItemMarker, c.type);
}

TEST(Protocol7Replies, AMenuOfALaterTypeFailsWith310AndTheNextCallWorks) {
  for (const auto &c : kLaterMenus) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7, ReplyLine(c.proc, LaterMenuHex(c)))) << v7.server.error();
    ZQCharMenuStruct got{};
    Status s;
    int rc;
    if (c.proc == 16) {
      rc = ZQGetCharMenu(&v7.control, "M", nullptr, &got, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s);
    } else {
      ZQCharMenuStruct menu = QueryMenu();
      rc = ZQExpandCharMenu(&v7.control, &menu, &got, &s);
    }
    EXPECT_EQ(v7.Calls(c.proc).size(), 1u);
    EXPECT_EQ(rc, ZQRETURN_ERROR);
    ASSERT_EQ(s.numItems, 1u) << s.First();
    EXPECT_EQ(s.items[0].messageNum, kNoFormForKind);
    EXPECT_EQ(got.menuType, 0u) << "a menu handed out";
    EXPECT_EQ(got.u.menuList.items, nullptr);
    Status again;
    EXPECT_LT(GetEntry(&v7.control, &again), ZQRETURN_ERROR) << again.First();
  }
}

#ifdef ZQAPI_HEAP_CHECK

// The refused reply goes back whole: what it held before and after the
// refused menu leaks nothing.
TEST(Convert7ReplyHeap, AMenuOfALaterTypeIsReleasedWithItsReply) {
  Local local;
  ASSERT_NE(local.session, nullptr);
  auto up = [&](const LaterMenu &c, const std::string &hex, bool *converted, int32_t *message) {
    return c.proc == 16 ? ReplyUp(local, hex, xdr_GetCharMenuResultV7, CallGetCharMenuV7, CallGetCharMenuV11, -1,
                                  converted, message)
                        : ReplyUp(local, hex, xdr_ExpandQueryMenuResultV7, CallExpandQueryMenuV7,
                                  CallExpandQueryMenuV11, -1, converted, message);
  };
  for (const auto &c : kLaterMenus) {
    SCOPED_TRACE(c.what);
    std::string hex = LaterMenuHex(c);
    bool converted = true;
    int32_t message = 0;
    // The first failure gives the session its local error, kept from then on.
    ASSERT_TRUE(up(c, hex, &converted, &message));
    long before = ZQHeapLiveBlocks();
    ASSERT_TRUE(up(c, hex, &converted, &message));
    EXPECT_FALSE(converted);
    EXPECT_EQ(message, kNoFormForKind);
    EXPECT_EQ(ZQHeapLiveBlocks(), before) << "blocks leaked";
  }
}

#endif

}  // namespace convert7replycallsstest
