// Field values of a window: typed text through each kind with its errors,
// the explicit null, the kinds the factories choose, selections, display
// texts by style and precision, assignment across types and hostile texts.
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "csvalfmt.h"
#include "csvaluetest.h"
#include "zfcdispinst.h"

namespace csvaluetest {

std::unique_ptr<CCSValue> NewKind(int nType)
{
  return std::unique_ptr<CCSValue>(CreateValueByKind(nType));
}

// The type codes of every value class.
const int kKinds[] = {1, 2, 3, 4, 5, 8, 11, 12, 15, 17, 18, 19, 20, 21};

TEST_F(ValueTest, TextsTheKindCannotReadLeaveTheirError)
{
  static const struct {
    int kind;
    const char* text;
    int error;
    uint32_t type;  // what the value holds afterwards
  } kCases[] = {
      {4, "12a", 1546, ZQDATA_TYPE_CHAR},
      {4, "99999999999", 1547, ZQDATA_TYPE_CHAR},
      {5, "1.5x", 1545, ZQDATA_TYPE_REAL},
      {8, "no date", 1590, ZQDATA_TYPE_CHAR},
      {8, "1/1/2040 1:00:00 AM", 1889, ZQDATA_TYPE_CHAR},
      {20, "no date", 1590, ZQDATA_TYPE_CHAR},
      {21, "no time", 1590, ZQDATA_TYPE_CHAR},
      {15, "1.2.3", 1548, ZQDATA_TYPE_NULL},
      {19, "1\\2 USD", 1896, ZQDATA_TYPE_NULL},
      {19, "12\\ USD", 1896, ZQDATA_TYPE_NULL},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.text);
    auto v = NewKind(c.kind);
    v->SetFromText("7");  // a previous value the text must not leave behind
    v->SetFromText(c.text);
    EXPECT_EQ(v->GetErrorNumber(), c.error);
    EXPECT_STREQ(v->GetErrorArgument(), c.text);
    EXPECT_EQ(v->GetDataType(), c.type);
    if (c.type == ZQDATA_TYPE_CHAR) {
      EXPECT_STREQ(v->GetCharValue(), c.text);
    }
  }
}

TEST_F(ValueTest, TextsEveryKindReads)
{
  static const struct {
    int kind;
    const char* text;
    uint32_t type;
    const char* display;
  } kCases[] = {
      {1, "  keep  blanks ", ZQDATA_TYPE_CHAR, "  keep  blanks "},
      {4, " -42 ", ZQDATA_TYPE_INTEGER, "-42"},
      {5, "2.5", ZQDATA_TYPE_REAL, "2.500000"},
      // A value's own date display mode is the long one.
      {8, "1/1/1971 1:00:05 PM", ZQDATA_TYPE_TIME, "Friday, January 01, 1971 1:00:05 PM"},
      {15, "1,234.5", ZQDATA_TYPE_DECIMAL, "1,234.5"},
      {19, "12.5 usd", ZQDATA_TYPE_CURRENCY, "12.5 USD"},
      {20, "2/3/2001", ZQDATA_TYPE_DATE, "Saturday, February 03, 2001"},
      {21, "1:02:03 PM", ZQDATA_TYPE_TIME_OF_DAY, "1:02:03 PM"},
      {17, "view", ZQDATA_TYPE_VIEW, "view"},
      {18, "shown", ZQDATA_TYPE_DISPLAY, "shown"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.text);
    auto v = NewKind(c.kind);
    v->SetFromText(c.text);
    EXPECT_EQ(v->GetErrorNumber(), 0);
    EXPECT_EQ(v->GetDataType(), c.type);
    EXPECT_EQ(Display(*v), c.display);
  }
}

TEST_F(ValueTest, NullKeywordIsAnExplicitNullInEveryKind)
{
  std::vector<std::unique_ptr<CCSValue>> values;
  for (int kind : kKinds)
    values.push_back(NewKind(kind));
  values.push_back(std::make_unique<CCSMaskedValue>());
  values.push_back(std::make_unique<CCSStatusHistoryValue>());
  for (auto& v : values) {
    SCOPED_TRACE(v->GetKind());
    v->SetFromText("1");
    v->SetFromText("$NULL$");
    EXPECT_TRUE(v->IsNull());
    EXPECT_TRUE(v->IsExplicitNull());
    EXPECT_EQ(v->GetErrorNumber(), 0);
    // Any other text, and a reset, end the explicit null.
    v->SetFromText("");
    EXPECT_FALSE(v->IsExplicitNull());
    v->SetFromText("$NULL$");
    v->Reset();
    EXPECT_FALSE(v->IsExplicitNull());
  }
}

TEST_F(ValueTest, NullAfterTextHoldsNoText)
{
  CCSCharValue v;
  v.SetFromText("abc");
  v.SetFromText("$NULL$");
  EXPECT_EQ(Display(v), "");
  EXPECT_EQ(ToText(v), "");
  EXPECT_STREQ(v.GetCharValue(), "");
  CZQValueStruct five, sum;
  five.SetInteger(5);
  ASSERT_EQ(v.Add(five, sum), 0);
  EXPECT_EQ(sum.GetDataType(), uint32_t(ZQDATA_TYPE_INTEGER));
  EXPECT_EQ(sum.GetInteger(), 5);
}

TEST_F(ValueTest, FactoriesChooseTheClassOfTheField)
{
  AddField(15, kFieldTypeChar);
  AddField(102, kFieldTypeChar);
  AddField(123, kFieldTypeChar);
  AddField(104, kFieldTypeChar);
  AddField(112, kFieldTypeChar);
  AddField(2000, kFieldTypeChar);
  AddField(60001, kFieldTypeChar);
  AddField(536870913, kFieldTypeInteger);
  AddField(536870914, kFieldTypeEnum, {"New", "Closed"});
  AddField(536870915, kFieldTypeTime);
  AddField(536870916, kFieldTypeDiary);
  AddField(536870917, kFieldTypeTrim);
  static const struct {
    ZQInternalId id;
    const char* expected;  // the class, or "" for none
  } kCases[] = {
      {15, "status history"}, {102, "masked"},      {123, "masked"},     {104, "group"},
      {112, "dynamic group"}, {2000, "group"},      {60001, "dynamic group"},
      {536870913, "integer"}, {536870914, "selection"}, {536870915, "date-time"},
      {536870916, "diary"},   {536870917, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    std::unique_ptr<CCSValue> v(CreateValueForField(form_.GetFieldInstances().FindField(c.id)));
    std::string kind;
    if (!v)
      kind = "";
    else if (dynamic_cast<CCSStatusHistoryValue*>(v.get()))
      kind = "status history";
    else if (v->IsMaskedKind())
      kind = "masked";
    else if (auto* g = dynamic_cast<CCSGroupValue*>(v.get()))
      kind = g->IsDynamic() ? "dynamic group" : "group";
    else if (dynamic_cast<CCSIntegerValue*>(v.get()))
      kind = "integer";
    else if (dynamic_cast<CCSEnumValue*>(v.get()))
      kind = "selection";
    else if (dynamic_cast<CCSTimeValue*>(v.get()))
      kind = "date-time";
    else if (dynamic_cast<CCSDiaryValue*>(v.get()))
      kind = "diary";
    EXPECT_EQ(kind, c.expected);
    if (v) {
      EXPECT_TRUE(v->IsNull());
    }
  }
  std::unique_ptr<CCSValue> pChar(CreateValueByKind(1));
  ASSERT_NE(dynamic_cast<CCSCharValue*>(pChar.get()), nullptr);
  EXPECT_EQ(pChar->GetKind(), 1);
  EXPECT_FALSE(pChar->IsMaskedKind());
  EXPECT_EQ(CreateValueByKind(0), nullptr);
  EXPECT_EQ(CreateValueForField(nullptr), nullptr);
}

TEST_F(ValueTest, MaskedTextIsKeptAsTyped)
{
  std::unique_ptr<CCSValue> v(CreateValueForField(AddField(102, kFieldTypeChar)));
  v->SetFromText(" pass word \r\n", nullptr, 1);
  EXPECT_STREQ(v->GetCharValue(), " pass word \r\n");
  EXPECT_TRUE(v->IsInServerForm());
  // A character value takes the server's line ends only when asked to.
  CCSCharValue c;
  c.SetFromText("a\r\nb");
  EXPECT_STREQ(c.GetCharValue(), "a\r\nb");
  EXPECT_FALSE(c.IsInServerForm());
  c.SetFromText("a\r\nb", nullptr, 1);
  EXPECT_STREQ(c.GetCharValue(), "a\nb");
  EXPECT_TRUE(c.IsInServerForm());
}

TEST_F(ValueTest, SelectionsReadNamesAndNumbers)
{
  std::unique_ptr<CCSValue> v(CreateValueForField(AddField(536870914, kFieldTypeEnum, {"New", "Assigned", "Closed"})));
  static const struct {
    const char* text;
    int error;
    uint32_t index;
    const char* display;
  } kCases[] = {
      {"Closed", 0, 2, "Closed"}, {"1", 0, 1, "Assigned"}, {" 2 ", 0, 2, "Closed"},
      {"7", 0, 7, "7"},           {"closed", 1524, 0, ""}, {"1x", 1524, 0, ""},
      {"-1", 1524, 0, ""},        {"99999999999", 1524, 0, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    v->SetFromText(c.text);
    EXPECT_EQ(v->GetErrorNumber(), c.error);
    if (c.error) {
      EXPECT_STREQ(v->GetErrorArgument(), c.text);
      EXPECT_TRUE(v->IsNull());
      continue;
    }
    EXPECT_EQ(v->GetEnumIndex(), c.index);
    EXPECT_EQ(Display(*v), c.display);
    EXPECT_EQ(ToText(*v), c.display);
  }
  // Assigning converts: a name to its index, a number stays, an unknown
  // name keeps its error; the kind keeps its names.
  CZQValueStruct name, number;
  name.SetChar("Assigned");
  EXPECT_TRUE(v->Assign(name));
  EXPECT_EQ(v->GetEnumIndex(), 1u);
  number.SetInteger(2);
  EXPECT_TRUE(v->Assign(number));
  EXPECT_EQ(Display(*v), "Closed");
  name.SetChar("Gone");
  EXPECT_FALSE(v->Assign(name));
  EXPECT_EQ(v->GetErrorNumber(), 1524);
  EXPECT_STREQ(v->GetErrorArgument(), "Gone");
  CZQValueStruct other;
  other.SetEnum(0);
  EXPECT_TRUE(v->Assign(other));
  EXPECT_EQ(Display(*v), "New");
  std::unique_ptr<CCSValue> copy(v->Copy());
  EXPECT_EQ(Display(*copy), "New");
}

TEST_F(ValueTest, AssignConvertsByDisplayText)
{
  CZQValueStruct date;
  date.SetDateFromText("2/3/2001", false);
  CCSCharValue text;
  EXPECT_TRUE(text.Assign(date));
  EXPECT_STREQ(text.GetCharValue(), "Saturday, February 03, 2001");
  CCSIntegerValue number;
  CZQValueStruct typed;
  typed.SetChar("12");
  EXPECT_TRUE(number.Assign(typed));
  EXPECT_EQ(number.GetInteger(), 12);
  typed.SetChar("twelve");
  EXPECT_FALSE(number.Assign(typed));
  EXPECT_EQ(number.GetErrorNumber(), 1546);
  // A keyword is kept whatever the kind.
  CZQValueStruct keyword;
  keyword.SetKeyword(1);
  EXPECT_TRUE(number.Assign(keyword));
  EXPECT_EQ(number.GetDataType(), uint32_t(ZQDATA_TYPE_KEYWORD));
}

TEST_F(ValueTest, DateTimeStylesUnderEachDateMode)
{
  const int32_t t = 365 * 86400 + 13 * 3600 + 5;  // 1/1/1971 1:00:05 PM
  static const struct {
    int mode;
    int style;
    const char* text;
  } kCases[] = {
      {0, 0, "1/1/1971 1:00:05 PM"},
      {0, 1, "1:00:05 PM"},
      {0, 2, "1/1/1971"},
      {1, 0, "1/1/1971 1:00:05 PM"},
      {1, 1, "1:00:05 PM"},
      {1, 2, "1/1/1971"},
      {2, 0, "Friday, January 01, 1971 1:00:05 PM"},
      {2, 1, "1:00:05 PM"},
      {2, 2, "Friday, January 01, 1971"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.style));
    CGNString text("sentinel");
    FormatDateTimeValue(t, c.mode, text, c.style);
    EXPECT_STREQ(text, c.text);
    // The date-time kind shows itself in its display format.
    CCSTimeValue v;
    v.SetTime(t);
    v.SetDateFormat(c.mode);
    v.SetDisplayFormat(c.style);
    EXPECT_EQ(Display(v), c.text);
    text = "sentinel";
    v.SetDisplayFormat(0);
    v.GetDisplayText(text, c.style, -1, 0);
    EXPECT_STREQ(text, c.text);
  }
  CZQValueStruct date;
  date.SetDateFromText("2/3/2001", false);
  CGNString text("sentinel");
  FormatDateValue(date.GetDateValue(), 1, text);
  EXPECT_STREQ(text, "2/3/2001");
  FormatTimeOfDayValue(3723, text);
  EXPECT_STREQ(text, "1:02:03 AM");
}

TEST_F(ValueTest, DateTimeValuesOfAFieldTakeTheViewsDisplayFormat)
{
  const int32_t t = 365 * 86400 + 13 * 3600 + 5;
  const uint32_t kView = 536870912;
  static const struct {
    int style;  // -1: the view sets none
    const char* text;
  } kCases[] = {{-1, "1/1/1971 1:00:05 PM"}, {0, "1/1/1971 1:00:05 PM"}, {1, "1:00:05 PM"}, {2, "1/1/1971"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.style);
    CCSFieldInstance* pField = AddField(536870920 + ZQInternalId(c.style + 1), kFieldTypeTime);
    pField->SetVui(kView);
    CZQDispInstStruct view(kView);
    if (c.style >= 0)
      view.SetPropUnsigned(144, uint32_t(c.style));
    ASSERT_TRUE(pField->GetField()->GetDispInstList().AddUnique(view));
    std::unique_ptr<CCSValue> v(CreateValueForField(pField));
    ASSERT_TRUE(v);
    v->SetTime(t);
    v->SetDateFormat(1);
    EXPECT_EQ(Display(*v), c.text);
  }
}

TEST_F(ValueTest, PrecisionsOfNumbersAndCurrencies)
{
  static const struct {
    int precision;
    const char* real;
    const char* decimal;
    const char* currency;
  } kCases[] = {
      {0, "1235", "1,235", "1,235 EUR"},
      {2, "1234.57", "1,234.57", "1,234.57 EUR"},
      {6, "1234.567800", "1,234.567800", "1,234.567800 EUR"},
      {-1, "1234.567800", "1,234.5678", "1,234.5678 EUR"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.precision);
    CGNString text("sentinel");
    FormatRealValue(1234.5678, c.precision, text);
    EXPECT_STREQ(text, c.real);
    text = "sentinel";
    FormatDecimalValue(CGNString("1234.5678"), c.precision, text);
    EXPECT_STREQ(text, c.decimal);
    text = "sentinel";
    FormatCurrencyValue(CGNString("1234.5678 eur"), c.precision, text);
    EXPECT_STREQ(text, c.currency);
    // A kind's display text with a precision other than its own.
    CCSDecimalValue d;
    d.SetFromText("1234.5678");
    text = "sentinel";
    d.GetDisplayText(text, 1, c.precision, 0);
    EXPECT_STREQ(text, c.decimal);
    EXPECT_EQ(d.GetPrecision(), -1);
  }
  CGNString text("sentinel");
  FormatDecimalValue(CGNString("no number"), 2, text);
  EXPECT_STREQ(text, "");
  CCSCurrencyValue money;
  money.SetFromText("12.50 usd");
  EXPECT_EQ(ToText(money), "12.50 USD");
}

// Currency texts of every shape: the code alone is shown as it is; a text
// without parts, and one whose amount is no number, as nothing.
TEST_F(ValueTest, CurrencyTextsOfEveryShape)
{
  static const struct {
    const char* currency;
    int precision;
    const char* shown;
  } kCases[] = {
      {"  12.5  eur ", -1, "12.5 EUR"}, {"1234", -1, "1,234"},    {"-1234.5 usd", 2, "-1,234.50 USD"},
      {"USD", 2, "USD"},                {"usd", -1, "usd"},       {"ab", -1, ""},
      {"   ", -1, ""},                  {"", 2, ""},              {"12x usd", -1, ""},
      {"12x usd", 2, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.currency) + " " + std::to_string(c.precision));
    CGNString text("sentinel");
    FormatCurrencyValue(CGNString(c.currency), c.precision, text);
    EXPECT_STREQ(text, c.shown);
  }
}

TEST_F(ValueTest, HostileTextsGiveAClearErrorInBoundedTime)
{
  const std::string megabyte(1 << 20, '7');
  std::string digits(1000, '9');
  std::string withNul("12\0" "34", 5);
  const std::string control("1\x01\x02\x1b" "2");
  static const int kHostileKinds[] = {3, 4, 5, 8, 15, 19, 20, 21};
  const std::string texts[] = {megabyte, digits, "1." + digits, digits + " USD", withNul, control,
                               "1\\2", "\\", "$NULL"};
  for (int kind : kHostileKinds) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::to_string(kind) + " " + text.substr(0, 20) + " (" + std::to_string(text.size()) + ")");
      auto v = NewKind(kind);
      auto t0 = std::chrono::steady_clock::now();
      v->SetFromText(text.c_str());
      CGNString shown;
      v->FormatForDisplay(shown);
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
      EXPECT_LT(ms, 2000.0);
      // Either a value of the kind's type or an error; never both unnoticed.
      if (v->GetErrorNumber() == 0 && !v->IsNull()) {
        EXPECT_EQ(v->GetDataType(), v->GetKindDataType());
      }
      EXPECT_LE(strlen(shown), text.size() + 64);
    }
  }
}

}  // namespace csvaluetest
