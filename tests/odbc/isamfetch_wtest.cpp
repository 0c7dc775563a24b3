// Restrictions, the scan of a table's rows and their column values against
// the stateful test server: the qualifier sent, the list with values and
// the block fallback, group names, status history, currency parts,
// passwords and long texts.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../api/apistatus.h"
#include "../api/statescript.h"
#include "../server/test_server.h"
#include "isamdata.h"
#include "isamfetch.h"
#include "isamlabels.h"
#include "odbcconv.h"
#include "odbcmsg.h"
#include "zqalloc.h"
#include "zqencode.h"
#include "zqfree.h"
#include "zqapi.h"

namespace isamfetchwtest {

std::string Fixture() {
  std::string text(300, 'x');
  text[0] = 'A';
  text[299] = 'Z';
  return "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 140 integer 0\ninfo 4 char 7.1\n"
         "verifyuser 0 0 0\n"
         "group 1 0 0 Admin\ngroup 2 0 0 Sub\n"
         "form Items\n"
         "field 1 char Entry ID\n"
         "field 7 selection Status\nnames New|Closed\n"
         "field 15 char Status History\n"
         "field 8 char Text\n"
         "field 102 char Password\n"
         "field 104 char Groups\n"
         "field 536870913 currency Cost\nfunctional USD 2\nfunctional EUR 2\n"
         "field 536870914 integer Count\n"
         "entry\n"
         "7 1\n"
         "8 " + text + "\n"
         "102 secret\n"
         "104 1;2;7;\n"
         "15 \\x031000000\\x04bob\\x03\n"
         "536870913 12.50 GBP 1000000 13.00 USD\n"
         "536870914 5\n"
         "form Many\n"
         "field 1 char Entry ID\n"
         "field 8 char Text\n"
         "generate 250\n";
}

class IsamFetchTest : public ::testing::Test {
 protected:
  void Start(const std::string &extra = "", const char *locale = "") {
    ASSERT_TRUE(server_.StartWithState(11, Fixture() + extra, SessionScriptServingInfo())) << server_.error();
    ASSERT_EQ(ZQInitialization(&driver_, &status_), 0);
    port_ = std::to_string(server_.port());
    IsamOpenParams p{"127.0.0.1", port_.c_str(), "", "Demo", "pw", "", false, false, false, true, locale, ""};
    char message[513];
    ASSERT_EQ(ISAMOpen(driver_, p, &connection_, message), 0) << message;
  }
  void TearDown() override {
    for (IsamTable *t : tables_) ISAMCloseTable(t);
    if (connection_) ISAMClose(connection_);
    if (driver_.sessionId) ZQTermination(&driver_, &status_);
  }
  IsamTable *OpenTable(const char *name) {
    IsamTable *t = nullptr;
    EXPECT_EQ(ISAMOpenTable(connection_, name, -3, &t), 0) << name;
    if (t) tables_.push_back(t);
    return t;
  }
  int Column(IsamTable *t, const char *name) {
    uint32_t id = 0;
    int column = -1;
    ISAMFindColumnIdByName(t, name, &id, &column);
    EXPECT_GE(column, 0) << name;
    if (column >= 0) t->columns[size_t(column)].inUse = true;
    return column;
  }
  size_t Calls(unsigned proc) const {
    std::string log = server_.CallLog(), key = " 11 " + std::to_string(proc) + " ";
    size_t n = 0;
    for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) ++n;
    return n;
  }

  TestServer server_;
  ZQControlStruct driver_{};
  Status status_;
  std::string port_;
  IsamConnection *connection_ = nullptr;
  std::vector<IsamTable *> tables_;
};

std::string Text(IsamTable *t, int column, SDWORD offset = 0, SDWORD capacity = 1024, SDWORD *length = nullptr,
                 unsigned short *rc = nullptr) {
  std::vector<char> buffer(size_t(capacity > 0 ? capacity : 1), '#');
  SDWORD len = -7;
  unsigned short r = ISAMGetData(t, column, offset, SQL_C_CHAR, buffer.data(), capacity, &len, nullptr, nullptr);
  if (length) *length = len;
  if (rc) *rc = r;
  return len == SQL_NULL_DATA ? "<null>" : std::string(buffer.data());
}

// One restriction: column = text.
unsigned short RestrictToText(IsamTable *t, int column, const char *text) {
  const int columns[] = {column}, ops[] = {kOpEqual};
  const SWORD types[] = {SQL_C_CHAR};
  const void *values[] = {text};
  const SDWORD lengths[] = {SQL_NTS};
  return ISAMRestrict(t, 1, columns, ops, types, values, lengths);
}

TEST(IsamQualifier, RestrictionsJoinLeftDeep) {
  IsamConnection c;
  IsamTable t;
  t.connection = &c;
  t.columns.resize(3);
  for (int i = 0; i < 3; ++i) {
    t.columns[size_t(i)].fieldId = uint32_t(100 + i);
    t.columns[size_t(i)].sqlType = SQL_INTEGER;
  }
  int32_t v[3] = {1, 2, 3};
  const int columns[] = {0, 1, 2}, ops[] = {kOpEqual, kOpLess, kOpGreater};
  const SWORD types[] = {SQL_C_LONG, SQL_C_LONG, SQL_C_LONG};
  const void *values[] = {&v[0], &v[1], &v[2]};
  const SDWORD lengths[] = {4, 4, 4};
  ASSERT_EQ(ISAMRestrict(&t, 3, columns, ops, types, values, lengths), 0);
  const ZQQualifierStruct &q = t.qualifier;
  ASSERT_EQ(q.operation, uint32_t(ZQCOND_AND));
  EXPECT_EQ(q.u.andor.operandRight->u.relOp->operandLeft.u.fieldId, 102u);
  EXPECT_EQ(q.u.andor.operandRight->u.relOp->operation, uint32_t(ZQREL_OP_GREATER));
  const ZQQualifierStruct *ab = q.u.andor.operandLeft;
  ASSERT_EQ(ab->operation, uint32_t(ZQCOND_AND));
  EXPECT_EQ(ab->u.andor.operandLeft->u.relOp->operandLeft.u.fieldId, 100u);
  EXPECT_EQ(ab->u.andor.operandRight->u.relOp->operation, uint32_t(ZQREL_OP_LESS));
  EXPECT_EQ(ab->u.andor.operandRight->u.relOp->operandRight.u.value.u.intVal, 2);
  // A bad operator or column leaves 10004.
  const int badOps[] = {9};
  EXPECT_EQ(ISAMRestrict(&t, 1, columns, badOps, types, values, lengths), kIsamError);
  const int badColumns[] = {3};
  EXPECT_EQ(ISAMRestrict(&t, 1, badColumns, ops, types, values, lengths), kIsamError);
  EXPECT_EQ(c.lastError, kIsamError);
}

TEST(IsamQualifier, SelectionTextsMapToIndexes) {
  IsamConnection c;
  IsamTable t;
  t.connection = &c;
  t.columns.resize(1);
  t.columns[0].fieldId = 7;
  t.columns[0].sqlType = SQL_CHAR;
  t.columns[0].selectionNames = {"New", "Assigned", "Closed"};
  static const struct {
    const char *text;
    uint32_t value;
  } kCases[] = {{"Closed", 2}, {"9", 9}, {"Other", uint32_t(-1)}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    const int columns[] = {0}, ops[] = {kOpEqual};
    const SWORD types[] = {SQL_C_CHAR};
    const void *values[] = {k.text};
    const SDWORD lengths[] = {SQL_NTS};
    ASSERT_EQ(ISAMRestrict(&t, 1, columns, ops, types, values, lengths), 0);
    EXPECT_EQ(t.qualifier.u.relOp->operandRight.u.value.dataType, uint32_t(ZQDATA_TYPE_ENUM));
    EXPECT_EQ(t.qualifier.u.relOp->operandRight.u.value.u.enumVal, k.value);
  }
}

TEST(IsamQualifier, InBecomesOrOfEquals) {
  ZQQualifierStruct q{};
  q.operation = ZQCOND_REL_OP;
  q.u.relOp = static_cast<ZQRelOpStruct *>(ZQCalloc(1, sizeof(ZQRelOpStruct)));
  q.u.relOp->operation = ZQREL_OP_IN;
  q.u.relOp->operandLeft.tag = ZQFIELD;
  q.u.relOp->operandLeft.u.fieldId = 8;
  q.u.relOp->operandRight.tag = ZQVALUE_SET;
  ZQValueList &set = q.u.relOp->operandRight.u.valueSet;
  set.numItems = 3;
  set.items = static_cast<ZQValueStruct *>(ZQCalloc(3, sizeof(ZQValueStruct)));
  for (int i = 0; i < 3; ++i) set.items[i] = ZQValueStruct{ZQDATA_TYPE_INTEGER, {}}, set.items[i].u.intVal = i + 1;
  ASSERT_TRUE(ReplaceInOperator(&q));
  // OR(f = 3, OR(f = 2, f = 1))
  ASSERT_EQ(q.operation, uint32_t(ZQCOND_OR));
  const ZQRelOpStruct *c = q.u.andor.operandLeft->u.relOp;
  EXPECT_EQ(c->operation, uint32_t(ZQREL_OP_EQUAL));
  EXPECT_EQ(c->operandLeft.u.fieldId, 8u);
  EXPECT_EQ(c->operandRight.u.value.u.intVal, 3);
  const ZQQualifierStruct *rest = q.u.andor.operandRight;
  ASSERT_EQ(rest->operation, uint32_t(ZQCOND_OR));
  EXPECT_EQ(rest->u.andor.operandLeft->u.relOp->operandRight.u.value.u.intVal, 2);
  EXPECT_EQ(rest->u.andor.operandRight->u.relOp->operation, uint32_t(ZQREL_OP_EQUAL));
  EXPECT_EQ(rest->u.andor.operandRight->u.relOp->operandRight.u.value.u.intVal, 1);
  FreeZQQualifierStruct(&q, 0);
}

TEST(IsamQualifier, GroupIdsBecomeNames) {
  ZQAccessNameType admin = "Admin", sub = "Sub";
  ZQGroupInfoStruct items[2] = {{1, 0, {1, &admin}, 0}, {2, 0, {1, &sub}, 0}};
  ZQGroupInfoList groups{2, items};
  static const struct {
    const char *text, *names;
  } kCases[] = {{"1;2;", " Admin Sub"}, {"7;", " 7"}, {"abc", ""}, {"", ""}, {" 2; x1", " Sub Admin"}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(GroupNamesOfIds(k.text, groups), k.names);
  }
}

TEST_F(IsamFetchTest, ValuesOfARow) {
  Start();
  IsamTable *t = OpenTable("Items");
  ASSERT_TRUE(t);
  const int text = Column(t, "Text"), password = Column(t, "Password"), groups = Column(t, "Groups");
  const int status = Column(t, "Status"), newUser = Column(t, "Status History.New.USER");
  const int closedUser = Column(t, "Status History.Closed.USER"), closedTime = Column(t, "Status History.Closed.TIME");
  const int value = Column(t, "Cost.Value"), code = Column(t, "Cost.Type"), usd = Column(t, "Cost.USD");
  const int eur = Column(t, "Cost.EUR"), count = Column(t, "Count"), serial = Column(t, "ZQSYS_SERIAL_QUAL_COLUMN");
  ASSERT_EQ(ISAMRewind(t), 0);
  ASSERT_EQ(ISAMNextRecord(t), 0);
  EXPECT_TRUE(t->valuesCameWithList);

  // 300 characters at capacity 256: 255, length 300, 10002, then the rest.
  SDWORD length = 0;
  unsigned short rc = 0;
  std::string first = Text(t, text, 0, 256, &length, &rc);
  EXPECT_EQ(first.size(), 255u);
  EXPECT_EQ(length, 300);
  EXPECT_EQ(rc, kIsamTruncated);
  std::string rest = Text(t, text, 255, 256, &length, &rc);
  EXPECT_EQ(rest.size(), 45u);
  EXPECT_EQ(rest.back(), 'Z');
  EXPECT_EQ(length, 45);
  EXPECT_EQ(rc, 0);

  EXPECT_EQ(Text(t, password), "******");
  EXPECT_EQ(Text(t, password), "******");
  EXPECT_EQ(Text(t, groups), " Admin Sub 7");
  EXPECT_EQ(Text(t, serial, 0, 10, &length), "");
  EXPECT_EQ(length, 1);
  char name[32];
  SWORD flag = 0;
  SDWORD selection = 0;
  ASSERT_EQ(ISAMGetData(t, status, 0, SQL_C_CHAR, name, sizeof name, &length, &flag, &selection), 0);
  EXPECT_STREQ(name, "Closed");
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(selection, 1);

  // Status history: the first status never reached (NULL), the second by bob.
  EXPECT_EQ(Text(t, newUser), "<null>");
  EXPECT_EQ(Text(t, closedUser), "bob");
  TIMESTAMP_STRUCT ts{};
  ASSERT_EQ(ISAMGetData(t, closedTime, 0, SQL_C_TIMESTAMP, &ts, sizeof ts, &length, nullptr, nullptr), 0);
  TIMESTAMP_STRUCT expected{};
  UtilConvertCTimeToTIMESTAMP(1000000, &expected);
  EXPECT_EQ(ts.day, expected.day);
  EXPECT_EQ(ts.hour, expected.hour);

  // Currency parts: no EUR value reads NULL.
  EXPECT_EQ(Text(t, value), "12.50");
  EXPECT_EQ(Text(t, code), "GBP");
  EXPECT_EQ(Text(t, usd), "13.00");
  EXPECT_EQ(Text(t, eur), "<null>");
  double number = 0;
  ASSERT_EQ(ISAMGetData(t, count, 0, SQL_C_DOUBLE, &number, 8, &length, nullptr, nullptr), 0);
  EXPECT_EQ(number, 5.0);
  EXPECT_EQ(ISAMNextRecord(t), kIsamNoData);
}

TEST_F(IsamFetchTest, BlocksWhenTheListWithValuesIsRefused) {
  Start("fail 73 303\n");
  IsamTable *t = OpenTable("Many");
  ASSERT_TRUE(t);
  const int text = Column(t, "Text");
  ASSERT_EQ(ISAMRewind(t), 0);
  int rows = 0;
  std::string last;
  while (ISAMNextRecord(t) == 0) {
    last = Text(t, text);
    ++rows;
  }
  EXPECT_FALSE(t->valuesCameWithList);
  EXPECT_EQ(rows, 250);
  EXPECT_EQ(last, "Text 250");
  EXPECT_EQ(Calls(67), 3u);
  // Going back into the loaded block fetches nothing.
  ASSERT_EQ(ISAMPosition(t, 210), 0);
  EXPECT_EQ(Text(t, text), "Text 211");
  EXPECT_EQ(Calls(67), 3u);
  ASSERT_EQ(ISAMPosition(t, 5), 0);
  EXPECT_EQ(Text(t, text), "Text 6");
  EXPECT_EQ(Calls(67), 4u);
  int32_t bookmark = 0;
  ISAMGetBookmark(t, &bookmark);
  EXPECT_EQ(bookmark, 5);
}

TEST_F(IsamFetchTest, RestrictedScanAndEmptyResult) {
  Start();
  IsamTable *t = OpenTable("Many");
  ASSERT_TRUE(t);
  ASSERT_EQ(RestrictToText(t, Column(t, "Text"), "No such text"), 0);
  ASSERT_EQ(ISAMRewind(t), 0);
  EXPECT_EQ(ISAMNextRecord(t), kIsamNoData);
  EXPECT_EQ(ISAMPutData(t, 0, SQL_C_CHAR, "x", 1), kIsamNotSupported);
}

TEST_F(IsamFetchTest, SerialQualificationTexts) {
  Start();
  IsamTable *t = OpenTable("Many");
  ASSERT_TRUE(t);
  const int text = Column(t, "Text");
  // An encoded qualification of Text = "Text 7", made by the client API.
  ASSERT_EQ(RestrictToText(t, text, "Text 7"), 0);
  char *encoded = nullptr;
  ASSERT_EQ(ZQEncodeZQQualifierStruct(&connection_->control, &t->qualifier, &encoded, &status_), 0);
  const std::string good = encoded;
  ZQFree(encoded);
  std::string absurd = good;
  size_t at = absurd.find("6\\Text 7");
  ASSERT_NE(at, std::string::npos) << good;
  absurd.replace(at, 1, "2000000000");
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "1\\";
  static const struct {
    const std::string *text;
    unsigned short rc;
  } kCases[] = {{&good, 0}, {nullptr, 402}, {&absurd, 402}, {&deep, 402}};
  const std::string garbage = "garbage";
  for (const auto &k : kCases) {
    const std::string &qual = k.text ? *k.text : garbage;
    SCOPED_TRACE(qual.substr(0, 40));
    EXPECT_EQ(RestrictToText(t, kSerialQualColumnNumber, qual.c_str()), k.rc);
  }
  // The good text restricts the scan on the server.
  ASSERT_EQ(RestrictToText(t, kSerialQualColumnNumber, good.c_str()), 0);
  ASSERT_EQ(ISAMRewind(t), 0);
  ASSERT_EQ(ISAMNextRecord(t), 0);
  EXPECT_EQ(Text(t, text), "Text 7");
  EXPECT_EQ(ISAMNextRecord(t), kIsamNoData);
}

TEST_F(IsamFetchTest, SelectionLabelsOfTheReportLocale) {
  // The application command names view 2; its labels stop before the third
  // value, which keeps its own name; a label text without "\\" changes nothing.
  Start("form Levels\nfield 1 char Entry ID\n"
        "field 536870920 selection Level\nnames Low|High|Top\ndisplayprop 2 230 3\\0\\Bas\\1\\Haut\n"
        "field 536870921 selection Other\nnames One|Two\ndisplayprop 2 230 Un\n"
        "entry\n536870920 2\n536870921 1\n"
        "entry\n536870920 1\n536870921 0\n"
        "process 0 2\n",
        "fr_FR");
  IsamTable *t = OpenTable("Levels");
  ASSERT_TRUE(t);
  const int level = Column(t, "Level"), other = Column(t, "Other");
  EXPECT_EQ(t->columns[size_t(level)].displayNames, (std::vector<std::string>{"Bas", "Haut", "Top"}));
  EXPECT_EQ(t->columns[size_t(other)].displayNames, (std::vector<std::string>{"One", "Two"}));
  std::vector<std::string> calls = server_.OutputLines("117 ");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].rfind("*ZorvicApplicationCommand 9999 0 0 time 0 keywords 0 parameters 4", 0), 0u) << calls[0];
  ASSERT_EQ(ISAMRewind(t), 0);
  std::vector<std::string> read;
  while (ISAMNextRecord(t) == 0) read.push_back(Text(t, level) + "/" + Text(t, other));
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, (std::vector<std::string>{"Haut/One", "Top/Two"}));
}

TEST(IsamLabels, AliasTexts) {
  const std::vector<std::string> names = {"A", "B", "C"};
  static const struct {
    const char *text;
    std::vector<std::string> expected;
  } kCases[] = {
      {"3\\0\\x\\1\\y\\2\\z", {"x", "y", "z"}},
      {"3\\0\\x", {"x", "B", "C"}},
      {"2\\0\\x\\1\\", {"x", ""}},
      {"no separator", {"A", "B", "C"}},
      {"0\\", {}},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(GetAliasValues(k.text, names), k.expected);
  }
  std::string longLabel = "1\\0\\" + std::string(300, 'l');
  EXPECT_EQ(GetAliasValues(longLabel.c_str(), names)[0].size(), 254u);
}

}  // namespace isamfetchwtest
