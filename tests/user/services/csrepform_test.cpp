// A report definition against an open form: texts between the display and
// the stored form (page keyword, keywords, field references by label and
// by id), columns bound to the form's fields, the statistics' expressions
// parsed, the fields they need, and an expression's value for one request.
#include <gtest/gtest.h>

#include <string>

#include "csqualtest.h"
#include "csrepdef.h"
#include "cswfkeyword.h"
#include "zfcentlst.h"
#include "zfclist.h"
#include "zfclist.h"

namespace csrepformtest {

std::string Text(const CGNString& s) { return std::string(s, s.GetLength()); }

class ReportFormTest : public FormHostTest {
protected:
  void SetUp() override
  {
    FormHostTest::SetUp();
    OpenWith(SearchFixture(), "Search");
  }
};

TEST_F(ReportFormTest, TextsBetweenDisplayAndStoredForms)
{
  static const struct {
    const char* display;
    const char* stored;
  } kCases[] = {
      {"Page $PAGE$ of $USER$", "Page $--2$ of $-1$"},
      {"plain", "plain"},
      {"$Summary$ by $Bob's Field$", "$8$ by $536870920$"},
      {"Sum $Count$ on $DATE$ for $Nope$", "Sum $536870916$ on $-4$ for $Nope$"},
      {"unclosed $Summary", "unclosed $Summary"},
      // A currency part goes through the qualification reader both ways.
      {"Total $Price.VALUE$", "Total $536870918.1$"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.display);
    CReportDefinition def;
    def.m_title = c.display;
    // Each direction converts the label it names in place.
    CReportStatistic stat;
    stat.m_storedLabel = c.display;
    def.m_statistics.Add(stat);
    def.ConvertTexts(*form_, true);
    // Statistics labels convert their field references, the title only
    // its keywords.
    EXPECT_EQ(c.stored, Text(def.m_statistics.GetItem(0)->m_storedLabel));
    std::string title = c.display;
    if (title.find("$PAGE$") != std::string::npos) {
      EXPECT_EQ(c.stored, Text(def.m_title));
    }

    CReportDefinition back;
    back.m_title = def.m_title;
    CReportStatistic stored;
    stored.m_displayLabel = def.m_statistics.GetItem(0)->m_storedLabel;
    back.m_statistics.Add(stored);
    back.ConvertTexts(*form_, false);
    EXPECT_EQ(c.display, Text(back.m_statistics.GetItem(0)->m_displayLabel));
    EXPECT_EQ(c.display, Text(back.m_title));
  }
}

TEST_F(ReportFormTest, BindingDropsColumnsOfFieldsTheFormLacks)
{
  CReportDefinition def;
  for (ZQInternalId id : {536870920u, 999u, 8u, 998u}) {
    CReportColumn col;
    col.m_fieldId = id;
    def.m_columns.Add(col);
  }
  def.ConvertTexts(*form_, false);
  ASSERT_EQ(2, def.m_columns.GetCount());
  EXPECT_EQ(536870920u, def.m_columns.GetItem(0)->m_fieldId);
  EXPECT_EQ("Bob's Field", Text(def.m_columns.GetItem(0)->m_fieldName));
  EXPECT_EQ(8u, def.m_columns.GetItem(1)->m_fieldId);
  EXPECT_FALSE(def.m_columns.GetItem(1)->m_fieldName.IsEmpty());
}

TEST_F(ReportFormTest, StatisticsParseAndCollectTheirFields)
{
  CReportStatisticList list;
  CZQStatusList status;
  ASSERT_TRUE(list.ParseStatisticsLine(
      CGNString("Statistics: 2\x02'536870916' + 1\x02$8$ and $Bob's Field$ and $8$\x02" "1\x02" "6\x02\x01"
                "1\x02\x02" "Count\x02" "1\x02" "6\x02\x01"),
      status));
  EXPECT_TRUE(list.PrepareStatistics(*form_));
  CZQInternalIdList ids;
  list.GetItem(0)->CollectFieldIds(form_->GetFieldInstances(), ids);
  ASSERT_EQ(3, ids.GetCount());
  EXPECT_EQ(536870916u, ids.GetItem(0)->GetId());
  EXPECT_EQ(8u, ids.GetItem(1)->GetId());
  EXPECT_EQ(536870920u, ids.GetItem(2)->GetId());

  // An expression that does not parse stays in the list.
  list.GetItem(1)->m_expression = "'Count' +";
  EXPECT_FALSE(list.PrepareStatistics(*form_));
  EXPECT_EQ(2, list.GetCount());
}

TEST_F(ReportFormTest, OperandValuePerTag)
{
  CZQFieldValueList values;
  CZQFieldValueStruct count, price;
  count.SetFieldId(536870916);
  count.GetValue().SetInteger(5);
  values.Add(count);
  price.SetFieldId(536870918);
  price.GetValue().SetCurrencyFromText("12.50 EUR");
  values.Add(price);

  CZQValueStruct two, weekday, user;
  two.SetInteger(2);
  weekday.SetKeyword(kKeywordWeekday);
  user.SetKeyword(kKeywordUser);
  CZQFieldValueOrArith field, missing, number, day, name, sum, nullSum, amount, code, history;
  field.SetField(536870916);
  missing.SetField(536870999);
  number.SetValue(two);
  day.SetValue(weekday);
  name.SetValue(user);
  CZQArithOp add;
  add.SetOperation(CZQArithOp::kAdd);
  add.SetLeftOperand(field);
  add.SetRightOperand(number);
  sum.SetArithOp(add);
  add.SetLeftOperand(missing);
  nullSum.SetArithOp(add);
  amount.SetCurrencyField(536870918, 2, "");
  code.SetCurrencyField(536870918, 1, "");
  history.SetStatHistory(1, 2);

  static const struct {
    const char* name;
    CZQFieldValueOrArith* operand;
    uint32_t type;
    const char* text;
  } kCases[] = {
      {"field", &field, ZQDATA_TYPE_INTEGER, "5"},
      {"missing field", &missing, ZQDATA_TYPE_NULL, ""},
      {"value", &number, ZQDATA_TYPE_INTEGER, "2"},
      {"time keyword", &day, ZQDATA_TYPE_TIME, nullptr},
      {"sum", &sum, ZQDATA_TYPE_INTEGER, "7"},
      {"sum with a null", &nullSum, ZQDATA_TYPE_NULL, ""},
      {"currency code", &amount, ZQDATA_TYPE_CHAR, "EUR"},
      {"currency amount", &code, ZQDATA_TYPE_DECIMAL, "12.50"},
      {"history without a decoder", &history, ZQDATA_TYPE_NULL, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQValueStruct result;
    result.SetInteger(-99);  // a sentinel a missing write would leave
    CZQStatusList status;
    CReportStatistic::EvaluateOperand(values, *c.operand, result, nullptr, &form_->GetFieldInstances(), status);
    EXPECT_EQ(c.type, result.GetDataType());
    if (c.type == ZQDATA_TYPE_INTEGER) {
      EXPECT_EQ(atoi(c.text), result.GetInteger());
    } else if (c.text && c.type != ZQDATA_TYPE_NULL) {
      EXPECT_EQ(c.text, std::string(result.GetCharValue()));
    }
  }
  // With a decoder the status history gives the entry's time; an entry
  // without a time is a null that says so; one past the history is null.
  CZQFieldValueStruct history15;
  history15.SetFieldId(15);
  history15.GetValue().SetChar("100\x04" "Bob\x03\x03");
  values.Add(history15);
  static const struct {
    uint32_t index;
    uint32_t type;
    int32_t time;
    bool marked;
  } kHistory[] = {{0, ZQDATA_TYPE_TIME, 100, false}, {1, ZQDATA_TYPE_NULL, 0, true}, {5, ZQDATA_TYPE_NULL, 0, false}};
  for (const auto& c : kHistory) {
    SCOPED_TRACE(c.index);
    CZQFieldValueOrArith entry;
    entry.SetStatHistory(c.index, 1);
    CZQValueStruct result;
    result.SetInteger(-99);
    CZQStatusList status;
    CReportStatistic::EvaluateOperand(values, entry, result, &qdk_->GetWorkspace()->GetSession(),
                                      &form_->GetFieldInstances(), status);
    EXPECT_EQ(c.type, result.GetDataType());
    EXPECT_EQ(c.marked, result.IsExplicitNull());
    if (c.type == ZQDATA_TYPE_TIME) {
      EXPECT_EQ(c.time, result.GetTimeValue());
    }
  }
  EXPECT_TRUE(CReportStatistic::IsTimeKeyword(kKeywordServerTimestamp));
  EXPECT_TRUE(CReportStatistic::IsTimeKeyword(kKeywordWeekday));
  EXPECT_FALSE(CReportStatistic::IsTimeKeyword(kKeywordUser));
}

}  // namespace csrepformtest
