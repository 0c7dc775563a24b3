// Set Fields arithmetic and the conversion of values to another data type,
// with the locale (decimal point, comma grouping) and the time zone pinned:
// the operand checks, NULL operands, conversion by text and number, and
// arithmetic assignments of a Set Fields action against the test server.
#include "csalfixture.h"
#include "cssetarith.h"
#include "cssetfields.h"
#include "csvalconv.h"
#include "csvalue.h"
#include "zfcassignsrc.h"

namespace cssetarithtest {

class ConvertTest : public ::testing::Test {
protected:
  void SetUp() override { PinLocaleAndZone(); }
  void TearDown() override { UnpinLocaleAndZone(); }
  static std::string Text(CZQValueStruct value)
  {
    CGNString text;
    value.GetDisplayText(text);
    return value.IsNull() ? "NULL" : static_cast<const char*>(text);
  }
  static std::string Codes(CZQStatusList& status) { return StatusCodes(status); }
};

CZQValueStruct ValueOf(uint32_t type, const char* pszText)
{
  CZQValueStruct v;
  switch (type) {
  case ZQDATA_TYPE_INTEGER: v.SetInteger(atoi(pszText)); break;
  case ZQDATA_TYPE_REAL: v.SetReal(atof(pszText)); break;
  case ZQDATA_TYPE_CHAR: v.SetChar(pszText); break;
  case ZQDATA_TYPE_DIARY: v.SetDiary(pszText); break;
  case ZQDATA_TYPE_ENUM: v.SetEnum(uint32_t(atoi(pszText))); break;
  case ZQDATA_TYPE_TIME: v.SetTime(atoi(pszText)); break;
  case ZQDATA_TYPE_DECIMAL: v.SetDecimalFromText(pszText); break;
  case ZQDATA_TYPE_CURRENCY: v.SetCurrencyFromText(pszText); break;
  case ZQDATA_TYPE_DATE: v.SetDate(atoi(pszText)); break;
  case ZQDATA_TYPE_TIME_OF_DAY: v.SetTimeOfDay(atoi(pszText)); break;
  default: break;
  }
  return v;
}

TEST_F(ConvertTest, OperandChecks)
{
  enum { kAdd, kSub, kMul, kDiv, kMod, kNeg };
  static const struct {
    int op;
    uint32_t left, right;
    bool ok;
  } kCases[] = {
      {kSub, ZQDATA_TYPE_TIME, ZQDATA_TYPE_TIME, true},
      {kAdd, ZQDATA_TYPE_TIME, ZQDATA_TYPE_TIME, false},
      {kAdd, ZQDATA_TYPE_TIME, ZQDATA_TYPE_INTEGER, true},
      {kMul, ZQDATA_TYPE_DATE, ZQDATA_TYPE_INTEGER, false},
      {kAdd, ZQDATA_TYPE_INTEGER, ZQDATA_TYPE_DATE, true},
      {kSub, ZQDATA_TYPE_INTEGER, ZQDATA_TYPE_DATE, false},
      {kAdd, ZQDATA_TYPE_CHAR, ZQDATA_TYPE_CHAR, true},
      {kAdd, ZQDATA_TYPE_CHAR, ZQDATA_TYPE_DIARY, true},
      {kSub, ZQDATA_TYPE_CHAR, ZQDATA_TYPE_CHAR, false},
      {kAdd, ZQDATA_TYPE_CHAR, ZQDATA_TYPE_INTEGER, false},
      {kMod, ZQDATA_TYPE_REAL, ZQDATA_TYPE_REAL, false},
      {kMod, ZQDATA_TYPE_INTEGER, ZQDATA_TYPE_INTEGER, true},
      {kMod, ZQDATA_TYPE_DECIMAL, ZQDATA_TYPE_INTEGER, false},
      {kDiv, ZQDATA_TYPE_CURRENCY, ZQDATA_TYPE_DECIMAL, true},
      {kAdd, ZQDATA_TYPE_NULL, ZQDATA_TYPE_INTEGER, true},
      {kAdd, ZQDATA_TYPE_NULL, ZQDATA_TYPE_NULL, true},
      {kAdd, ZQDATA_TYPE_NULL, ZQDATA_TYPE_TIME, false},
      {kNeg, ZQDATA_TYPE_NULL, ZQDATA_TYPE_REAL, true},
      {kNeg, ZQDATA_TYPE_NULL, ZQDATA_TYPE_CHAR, false},
      {kAdd, ZQDATA_TYPE_ENUM, ZQDATA_TYPE_INTEGER, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.op) + " " + std::to_string(c.left) + " " + std::to_string(c.right));
    CZQStatusList status;
    EXPECT_EQ(CheckArithmeticOperands(uint32_t(c.op), ValueOf(c.left, "1"), ValueOf(c.right, "1"), status), c.ok);
    EXPECT_EQ(Codes(status), c.ok ? "" : "2/312 ");
  }
}

TEST_F(ConvertTest, ZeroOfEachType)
{
  static const struct {
    uint32_t type;
    uint32_t result;
    const char* text;
  } kCases[] = {
      {ZQDATA_TYPE_INTEGER, ZQDATA_TYPE_INTEGER, "0"},   {ZQDATA_TYPE_REAL, ZQDATA_TYPE_REAL, "0.000000"},
      {ZQDATA_TYPE_CHAR, ZQDATA_TYPE_CHAR, ""},         {ZQDATA_TYPE_DIARY, ZQDATA_TYPE_CHAR, ""},
      {ZQDATA_TYPE_DECIMAL, ZQDATA_TYPE_DECIMAL, "0"},   {ZQDATA_TYPE_CURRENCY, ZQDATA_TYPE_CURRENCY, nullptr},
      {ZQDATA_TYPE_TIME, ZQDATA_TYPE_NULL, "NULL"},     {ZQDATA_TYPE_NULL, ZQDATA_TYPE_INTEGER, "7"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    CZQValueStruct v;
    v.SetInteger(7);
    SetZeroOfType(v, c.type);
    EXPECT_EQ(v.GetDataType(), c.result);
    if (c.text) {
      EXPECT_EQ(Text(v), c.text);
    }
  }
}

TEST_F(ConvertTest, ConversionByTextAndNumber)
{
  static const struct {
    uint32_t from;
    const char* text;
    uint32_t to;
    bool strict;
    uint32_t type;  // the data type afterwards
    const char* result;
  } kCases[] = {
      {ZQDATA_TYPE_CHAR, "1,234.50", ZQDATA_TYPE_DECIMAL, true, ZQDATA_TYPE_DECIMAL, "1,234.50"},
      {ZQDATA_TYPE_CHAR, "12abc", ZQDATA_TYPE_DECIMAL, true, ZQDATA_TYPE_DECIMAL, "12"},
      {ZQDATA_TYPE_CHAR, "3.5.7", ZQDATA_TYPE_DECIMAL, true, ZQDATA_TYPE_DECIMAL, "3.5"},
      {ZQDATA_TYPE_CHAR, "42", ZQDATA_TYPE_INTEGER, true, ZQDATA_TYPE_INTEGER, "42"},
      {ZQDATA_TYPE_CHAR, "2.5", ZQDATA_TYPE_REAL, true, ZQDATA_TYPE_REAL, nullptr},
      // A real is read as its text at its precision (6 without one).
      {ZQDATA_TYPE_REAL, "1234.5", ZQDATA_TYPE_DECIMAL, true, ZQDATA_TYPE_DECIMAL, "1,234.500000"},
      {ZQDATA_TYPE_INTEGER, "15", ZQDATA_TYPE_CHAR, true, ZQDATA_TYPE_CHAR, "15"},
      {ZQDATA_TYPE_INTEGER, "15", ZQDATA_TYPE_CURRENCY, true, ZQDATA_TYPE_CURRENCY, nullptr},
      {ZQDATA_TYPE_CURRENCY, "12.50 USD", ZQDATA_TYPE_INTEGER, true, ZQDATA_TYPE_DECIMAL, "12.50"},
      {ZQDATA_TYPE_TIME, "86400", ZQDATA_TYPE_INTEGER, false, ZQDATA_TYPE_INTEGER, "86400"},
      {ZQDATA_TYPE_TIME, "86400", ZQDATA_TYPE_INTEGER, true, ZQDATA_TYPE_TIME, nullptr},
      {ZQDATA_TYPE_TIME, "86400", ZQDATA_TYPE_DECIMAL, false, ZQDATA_TYPE_DECIMAL, "86,400"},
      {ZQDATA_TYPE_DATE, "3", ZQDATA_TYPE_TIME, true, ZQDATA_TYPE_DATE, nullptr},
      {ZQDATA_TYPE_CHAR, "7200", ZQDATA_TYPE_TIME_OF_DAY, true, ZQDATA_TYPE_TIME_OF_DAY, nullptr},
      {ZQDATA_TYPE_INTEGER, "5", ZQDATA_TYPE_NULL, true, ZQDATA_TYPE_INTEGER, "5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " to " + std::to_string(c.to));
    CZQValueStruct v = ValueOf(c.from, c.text);
    CZQStatusList status;
    EXPECT_TRUE(ConvertValueToDataType(c.to, c.strict, v, status)) << Codes(status);
    EXPECT_EQ(v.GetDataType(), c.type);
    if (c.result) {
      EXPECT_EQ(Text(v), c.result);
    }
  }
  CZQValueStruct seconds;
  seconds.SetChar("7200");
  CZQStatusList status;
  ASSERT_TRUE(ConvertValueToDataType(ZQDATA_TYPE_TIME_OF_DAY, true, seconds, status));
  EXPECT_EQ(seconds.GetTimeOfDayValue(), 7200);

  // Regional notation with the comma as the decimal symbol.
  PinLocaleAndZone(",", ".");
  CZQValueStruct regional;
  regional.SetChar("1.234,50");
  ASSERT_TRUE(ConvertValueToDataType(ZQDATA_TYPE_DECIMAL, true, regional, status)) << Codes(status);
  EXPECT_EQ(std::string(regional.GetDecimalString()), "1234.50");
}

TEST_F(ConvertTest, SelectionsByNameOrNumber)
{
  CZQNameList names = NameListOf({"Open", "Fixed"});
  static const struct {
    const char* text;
    bool ok;
  } kCases[] = {{"Fixed", true}, {"1", true}, {"1  ", true}, {"fixed", false}, {"1x", false}, {"Closed", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQValueStruct v;
    v.SetChar(c.text);
    v.SetEnumNames(names);
    CZQStatusList status;
    EXPECT_EQ(ConvertValueToDataType(ZQDATA_TYPE_ENUM, true, v, status), c.ok);
    if (c.ok) {
      EXPECT_EQ(v.GetDataType(), uint32_t(ZQDATA_TYPE_ENUM));
      EXPECT_EQ(v.GetEnumIndex(), 1u);
    } else {
      EXPECT_EQ(Codes(status), "2/1524 ");
    }
  }
}

TEST_F(ConvertTest, NumberTexts)
{
  static const struct {
    const char* text;
    const char* trimmed;
  } kTrims[] = {{"1,234.50", "1,234.50"}, {"1.2.3", "1.2"}, {"12.", "12"}, {"12.x", "12"},
                {",12", ""},              {"12,", "12"},    {"1,,2", "1"},  {"abc", "abc"}};
  for (const auto& c : kTrims) {
    SCOPED_TRACE(c.text);
    CGNString text(c.text);
    TrimNumberText(text);
    EXPECT_EQ(std::string(text), c.trimmed);
  }
  CGNString grouped("1,234,567.5");
  RemoveThousandSeparators(grouped, false);
  EXPECT_EQ(std::string(grouped), "1234567.5");

  PinLocaleAndZone(",", ".");
  CGNString regional("1.234.567,5");
  RemoveThousandSeparators(regional, true);
  EXPECT_EQ(std::string(regional), "1234567,5");
  CGNString currency("1.234,50 EUR");
  NormaliseCurrencyText(currency);
  EXPECT_EQ(std::string(currency), "1,234.50EUR");
}

TEST_F(ConvertTest, ExtremeNumbersAreBounded)
{
  static const struct {
    const char* text;
    uint32_t to;
    const char* result;
  } kCases[] = {
      {"99999999999999999999", ZQDATA_TYPE_INTEGER, "2147483647"},
      {"-99999999999999999999", ZQDATA_TYPE_INTEGER, "-2147483648"},
      {"99999999999999999999", ZQDATA_TYPE_TIME_OF_DAY, nullptr},
      {"99999999999999999999", ZQDATA_TYPE_DATE, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQValueStruct v;
    v.SetChar(c.text);
    CZQStatusList status;
    ConvertValueToDataType(c.to, true, v, status);
    if (c.result) {
      EXPECT_EQ(Text(v), c.result);
    }
  }
  std::string digits(5000, '9');
  CZQValueStruct v;
  v.SetChar(digits.c_str());
  CZQStatusList status;
  ConvertValueToDataType(ZQDATA_TYPE_DECIMAL, true, v, status);
  ConvertValueToDataType(ZQDATA_TYPE_REAL, true, v, status);
}

// Arithmetic assignments of a Set Fields action.
constexpr ZQInternalId kWhen = 536870930, kRatio = 536870931;

class SetArithTest : public WorkflowTest {
protected:
  void SetUp() override
  {
    PinLocaleAndZone();
    StartWorkflow("field 536870930 time When\nfield 536870931 real Ratio\n");
    window_ = std::make_unique<SetValueWindow>(host_.get(), form_.get());
  }
  void TearDown() override
  {
    WorkflowTest::TearDown();
    UnpinLocaleAndZone();
  }

  static ZQAssignStruct Constant(CZQValueStruct& value)
  {
    ZQAssignStruct a{};
    if (value.IsNull())
      return a;
    a.assignType = ZQASSIGN_TYPE_VALUE;
    a.u.value = *value.GetZQValueStruct();
    return a;
  }
  // target = left op right, both constants.
  bool Run(ZQInternalId target, uint32_t apiOp, CZQValueStruct left, CZQValueStruct right, std::string& set)
  {
    ZQArithOpAssignStruct op{apiOp, Constant(left), Constant(right)};
    ZQAssignStruct a{};
    a.assignType = ZQASSIGN_TYPE_ARITH;
    a.u.arithOp = &op;
    const bool ok = RunSetFields({CZQFieldAssignStruct(ZQFieldAssignStruct{target, a})}, status_);
    set.clear();
    for (const std::string& call : window_->calls)
      if (call.rfind("SetFieldValue ", 0) == 0)
        set = call.substr(14);
    return ok;
  }
  std::string Codes() { return StatusCodes(status_); }
};

TEST_F(SetArithTest, ArithmeticAssignments)
{
  static const struct {
    ZQInternalId target;
    uint32_t op;
    uint32_t leftType;
    const char* left;
    uint32_t rightType;
    const char* right;
    bool ok;
    const char* set;
    const char* codes;
  } kCases[] = {
      {kCount, ZQARITH_OP_SUBTRACT, ZQDATA_TYPE_TIME, "4600", ZQDATA_TYPE_TIME, "1000", true, "536870913=3600", ""},
      {kCount, ZQARITH_OP_ADD, ZQDATA_TYPE_TIME, "4600", ZQDATA_TYPE_TIME, "1000", false, "", "2/312 "},
      {8, ZQARITH_OP_ADD, ZQDATA_TYPE_CHAR, "ab", ZQDATA_TYPE_CHAR, "cd", true, "8=abcd", ""},
      {8, ZQARITH_OP_SUBTRACT, ZQDATA_TYPE_CHAR, "ab", ZQDATA_TYPE_CHAR, "cd", false, "", "2/312 "},
      {kRatio, ZQARITH_OP_MODULO, ZQDATA_TYPE_REAL, "7.5", ZQDATA_TYPE_REAL, "2", false, "", "2/312 "},
      // Whole numbers keep their type for a modulo even into a text field.
      {8, ZQARITH_OP_MODULO, ZQDATA_TYPE_INTEGER, "7", ZQDATA_TYPE_INTEGER, "3", true, "8=1", ""},
      {kCount, ZQARITH_OP_ADD, ZQDATA_TYPE_NULL, "", ZQDATA_TYPE_INTEGER, "5", true, "536870913=5", ""},
      {kCount, ZQARITH_OP_ADD, ZQDATA_TYPE_CHAR, "2", ZQDATA_TYPE_INTEGER, "5", true, "536870913=7", ""},
      {kCount, ZQARITH_OP_NEGATE, ZQDATA_TYPE_NULL, "", ZQDATA_TYPE_INTEGER, "5", true, "536870913=-5", ""},
      {kCount, ZQARITH_OP_DIVIDE, ZQDATA_TYPE_INTEGER, "5", ZQDATA_TYPE_INTEGER, "0", false, "", "2/350 "},
      // Operands become selections of their own names: a text names none.
      {7, ZQARITH_OP_ADD, ZQDATA_TYPE_CHAR, "Fixed", ZQDATA_TYPE_NULL, "", false, "", "2/1524 "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.left) + " " + std::to_string(c.op) + " " + c.right);
    std::string set;
    EXPECT_EQ(Run(c.target, c.op, ValueOf(c.leftType, c.left), ValueOf(c.rightType, c.right), set), c.ok);
    EXPECT_EQ(set, c.set);
    EXPECT_EQ(Codes(), c.codes);
    if (std::string(c.codes) == "2/1524 ") {
      EXPECT_EQ(std::string(status_.GetItem(0)->GetMessageText()), "Unrecognized selection value.");
    }
  }
}

}  // namespace cssetarithtest
