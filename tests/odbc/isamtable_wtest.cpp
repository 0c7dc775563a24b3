// Forms opened as tables against the stateful test server: the columns a
// form gets (types, status history, currency parts, the serial column), in
// name order, under each connection's naming rules, and found by name.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../api/apistatus.h"
#include "../api/statescript.h"
#include "../server/test_server.h"
#include "isamtable.h"
#include "odbcmsg.h"
#include "zqapi.h"

namespace isamtablewtest {

const char kFixture[] =
    "info 23 char SRV\ninfo 41 char UNIQUE\ninfo 139 char Alerts\ninfo 140 integer 0\ninfo 4 char 7.1\n"
    "verifyuser 0 0 0\n"
    "form Cost Form\n"
    "field 1 char Entry ID\n"
    "field 7 selection Status\nnames New|Closed\n"
    "field 15 char Status History\n"
    "field 8 char Short\nmaxlength 0\n"
    "field 536870913 char Notes\nmaxlength 1024\n"
    "field 536870914 char Long Text\nmaxlength 1025\n"
    "field 536870915 currency Cost\nprecision 2\nfunctional USD 2\nfunctional EUR 3\n"
    "field 536870916 decimal Amount\nprecision 4\n"
    "field 536870917 selection Priority\nnames Low|High\noption 2\n"
    "field 536870918 bytes Blob\n"
    "form Plain\n"
    "field 1 char Entry ID\n";

class IsamTableTest : public ::testing::Test {
 protected:
  void Start(const std::string &extra = "") {
    ASSERT_TRUE(server_.StartWithState(11, kFixture + extra, SessionScriptServingInfo())) << server_.error();
    ASSERT_EQ(ZQInitialization(&driver_, &status_), 0);
    port_ = std::to_string(server_.port());
  }
  IsamConnection *Open(bool nameReplace = false, bool underscores = false) {
    IsamOpenParams p{"127.0.0.1", port_.c_str(), "", "Demo", "pw", "", false, nameReplace, underscores,
                     true, "", ""};
    IsamConnection *c = nullptr;
    char message[513];
    EXPECT_EQ(ISAMOpen(driver_, p, &c, message), 0) << message;
    if (c) open_.push_back(c);
    return c;
  }
  void TearDown() override {
    for (IsamTable *t : tables_) ISAMCloseTable(t);
    for (IsamConnection *c : open_) ISAMClose(c);
    if (driver_.sessionId) ZQTermination(&driver_, &status_);
  }
  IsamTable *OpenTable(IsamConnection *c, const char *name) {
    IsamTable *t = nullptr;
    EXPECT_EQ(ISAMOpenTable(c, name, -3, &t), 0) << name;
    if (t) tables_.push_back(t);
    return t;
  }
  static std::vector<std::string> Names(const IsamTable *t) {
    std::vector<std::string> names;
    for (const IsamColumn &c : t->columns) names.push_back(c.name);
    return names;
  }
  static const IsamColumn *Find(const IsamTable *t, const char *name) {
    uint32_t id = 99;
    int column = 99;
    ISAMFindColumnIdByName(t, name, &id, &column);
    return column < 0 ? nullptr : &t->columns[size_t(column)];
  }

  TestServer server_;
  ZQControlStruct driver_{};
  Status status_;
  std::string port_;
  std::vector<IsamConnection *> open_;
  std::vector<IsamTable *> tables_;
};

TEST_F(IsamTableTest, ColumnsInNameOrder) {
  Start();
  IsamTable *t = OpenTable(Open(), "Cost Form");
  ASSERT_TRUE(t);
  EXPECT_EQ(Names(t), (std::vector<std::string>{
                          "Amount", "Blob", "Cost.Date", "Cost.EUR", "Cost.Type", "Cost.USD", "Cost.Value",
                          "Entry ID", "Long Text", "Notes", "Priority", "Short", "Status", "Status History",
                          "Status History.Closed.TIME", "Status History.Closed.USER", "Status History.New.TIME",
                          "Status History.New.USER", "ZQSYS_SERIAL_QUAL_COLUMN"}));
  EXPECT_EQ(t->fieldColumns, 10);

  static const struct {
    const char *name;
    SWORD sqlType;
    SDWORD precision;
    SWORD scale, nullable, searchable;
    uint32_t fieldId;
  } kCases[] = {
      {"Entry ID", SQL_CHAR, 15, 0, 0, 1, 1},
      {"Short", SQL_LONGVARCHAR, 65535, 0, 0, 1, 8},
      {"Notes", SQL_CHAR, 1024, 0, 0, 1, 536870913},
      {"Long Text", SQL_LONGVARCHAR, 65535, 0, 0, 1, 536870914},
      {"Status History", SQL_CHAR, 300, 0, 0, 1, 15},
      {"Cost.Value", SQL_DECIMAL, 50, 2, 0, 1, 536870915},
      {"Cost.Type", SQL_CHAR, 3, 0, 0, 1, 536870915},
      {"Cost.Date", SQL_TIMESTAMP, 26, 0, 0, 1, 536870915},
      {"Cost.USD", SQL_DECIMAL, 50, 2, 0, 1, 536870915},
      {"Cost.EUR", SQL_DECIMAL, 50, 3, 0, 1, 536870915},
      {"Amount", SQL_DECIMAL, 50, 4, 0, 1, 536870916},
      {"Priority", SQL_CHAR, 255, 0, 1, 1, 536870917},
      {"Blob", SQL_LONGVARBINARY, 65535, 0, 0, 0, 536870918},
      {"Status History.New.USER", SQL_CHAR, 254, 0, 1, 1, 15},
      {"Status History.Closed.TIME", SQL_TIMESTAMP, 26, 0, 1, 1, 15},
      {"ZQSYS_SERIAL_QUAL_COLUMN", SQL_CHAR, 254, 0, 1, 0, 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    const IsamColumn *col = Find(t, c.name);
    ASSERT_TRUE(col);
    EXPECT_EQ(col->name, c.name);
    EXPECT_EQ(col->sqlType, c.sqlType);
    EXPECT_EQ(col->precision, c.precision);
    EXPECT_EQ(col->scale, c.scale);
    EXPECT_EQ(col->nullable, c.nullable);
    EXPECT_EQ(col->searchable, c.searchable);
    EXPECT_EQ(col->fieldId, c.fieldId);
  }
  const IsamColumn *usd = Find(t, "Cost.USD");
  EXPECT_EQ(usd->currencyPart, 4u);
  EXPECT_STREQ(usd->currencyCode, "USD");
  EXPECT_EQ(Find(t, "Cost.Value")->currencyPart, 1u);
  const IsamColumn *closed = Find(t, "Status History.Closed.USER");
  EXPECT_EQ(closed->statusIndex, 1);
  EXPECT_EQ(closed->statusPart, 1u);
  EXPECT_EQ(Find(t, "Priority")->selectionNames, (std::vector<std::string>{"Low", "High"}));
}

TEST_F(IsamTableTest, FindingColumnsByName) {
  Start();
  IsamTable *t = OpenTable(Open(), "Cost Form");
  ASSERT_TRUE(t);
  static const struct {
    const char *sought, *found;
  } kCases[] = {
      {"cost.value", "Cost.Value"},
      {"Status-History.New.USER", "Status History.New.USER"},
      {"Status_History_New_USER", "Status History.New.USER"},
      {"Cost_Value", "Cost.Value"},
      {"ENTRY-ID", "Entry ID"},
      {"ZQSYS_SERIAL_QUAL_COLUMN", "ZQSYS_SERIAL_QUAL_COLUMN"},
      {"Nothing", nullptr},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.sought);
    const IsamColumn *col = Find(t, c.sought);
    if (!c.found) {
      EXPECT_EQ(col, nullptr);
    } else {
      ASSERT_TRUE(col);
      EXPECT_EQ(col->name, c.found);
    }
  }
  int column = 99;
  ISAMFindColumnById(t, 536870915, &column);
  ASSERT_GE(column, 0);
  EXPECT_EQ(t->columns[size_t(column)].fieldId, 536870915u);
  ISAMFindColumnById(t, 12345, &column);
  EXPECT_EQ(column, -1);
}

TEST_F(IsamTableTest, NamesUnderTheConnectionsFlags) {
  Start();
  // Rewritten form names lead back to the form once the tables were listed.
  IsamConnection *a = Open(true, false), *b = Open(false, true);
  for (IsamConnection *c : {a, b}) {
    IsamTableList *list = nullptr;
    ASSERT_EQ(ISAMGetTableList(c, "%", -3, &list), 0);
    char name[255];
    while (ISAMGetNextTableName(list, name) == 0) {
    }
    ISAMFreeTableList(list);
  }
  IsamTable *replaced = OpenTable(a, "Cost-Form");
  IsamTable *underscored = OpenTable(b, "Cost_Form");
  ASSERT_TRUE(replaced && underscored);
  EXPECT_EQ(replaced->formName, "Cost Form");
  EXPECT_TRUE(Find(replaced, "Status-History.New.USER"));
  EXPECT_EQ(Find(replaced, "Cost-USD")->name, "Cost-USD");
  EXPECT_EQ(Find(replaced, "Entry-ID")->name, "Entry-ID");
  EXPECT_EQ(Find(underscored, "Status_History_New_USER")->name, "Status_History_New_USER");
  EXPECT_EQ(Find(underscored, "Cost_EUR")->name, "Cost_EUR");
  EXPECT_EQ(Find(underscored, "Long_Text")->name, "Long_Text");
}

TEST_F(IsamTableTest, FieldsOneByOneWhenTheBatchIsRefused) {
  Start("fail 79 303\n");
  IsamTable *t = OpenTable(Open(), "Cost Form");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->columns.size(), 19u);
  EXPECT_EQ(Find(t, "Cost.EUR")->scale, 3);
  // A form without status values or field 15: the serial column alone joins.
  IsamTable *plain = OpenTable(open_[0], "Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(Names(plain), (std::vector<std::string>{"Entry ID", "ZQSYS_SERIAL_QUAL_COLUMN"}));
}

TEST_F(IsamTableTest, MissingFormAndReadOnly) {
  Start();
  IsamConnection *c = Open();
  IsamTable *t = reinterpret_cast<IsamTable *>(1);
  EXPECT_EQ(ISAMOpenTable(c, "No Such Form", -3, &t), kOdbcServerMessage);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(c->lastError, kOdbcServerMessage);
  t = reinterpret_cast<IsamTable *>(1);
  EXPECT_EQ(ISAMCreateTable(c, "x", &t), kIsamNotSupported);
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(ISAMDeleteTable(c, "x"), kIsamNotSupported);
}

}  // namespace isamtablewtest
