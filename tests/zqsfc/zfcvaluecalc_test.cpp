// Value arithmetic, relations, LIKE and the decimal routines: the result
// type and code of each combination of data types, currencies through
// their functional currencies, null operands, and the bounds that keep an
// integer from computing with a text's pointer and LIKE from backtracking
// without end.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "zfclocalepin.h"
#include "zfcvalue.h"
#include "zqapi.h"

namespace zfcvaluecalctest {

class ValueCalcTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
  }
  void TearDown() override { setlocale(LC_ALL, "C"); }
};

CZQValueStruct Int(int32_t n)
{
  CZQValueStruct v;
  v.SetInteger(n);
  return v;
}

CZQValueStruct Real(double x)
{
  CZQValueStruct v;
  v.SetReal(x);
  return v;
}

CZQValueStruct Char(const char* s)
{
  CZQValueStruct v;
  v.SetChar(s);
  return v;
}

CZQValueStruct Decimal(const char* s)
{
  CZQValueStruct v;
  v.SetDecimalFromText(s);
  return v;
}

CZQValueStruct Currency(const char* s)
{
  CZQValueStruct v;
  v.SetCurrencyFromText(s);
  return v;
}

CZQValueStruct Of(uint32_t type, int32_t n)
{
  CZQValueStruct v;
  if (type == ZQDATA_TYPE_TIME)
    v.SetTime(n);
  else if (type == ZQDATA_TYPE_DATE)
    v.SetDate(n);
  else if (type == ZQDATA_TYPE_TIME_OF_DAY)
    v.SetTimeOfDay(n);
  else if (type == ZQDATA_TYPE_ENUM)
    v.SetEnum(uint32_t(n));
  return v;
}

// The result as "<type>:<text>": numbers as numbers, texts as they are.
std::string Show(CZQValueStruct& v)
{
  char sz[64];
  switch (v.GetDataType()) {
  case ZQDATA_TYPE_NULL: return "null";
  case ZQDATA_TYPE_INTEGER:
  case ZQDATA_TYPE_TIME:
  case ZQDATA_TYPE_DATE:
  case ZQDATA_TYPE_TIME_OF_DAY:
    snprintf(sz, sizeof sz, "%u:%d", unsigned(v.GetDataType()), int(v.GetInteger()));
    return sz;
  case ZQDATA_TYPE_REAL:
    snprintf(sz, sizeof sz, "3:%g", v.GetRealValue());
    return sz;
  case ZQDATA_TYPE_CURRENCY: {
    CGNString amount, code;
    int32_t date = 0;
    v.GetCurrencyParts(amount, code, date);
    return std::string("12:") + static_cast<const char*>(amount) + " " + static_cast<const char*>(code);
  }
  default:
    return std::to_string(v.GetDataType()) + ":" + v.GetCharValue();
  }
}

TEST_F(ValueCalcTest, ResultTypesAndCodes)
{
  enum { add = 1, sub, mul, div, mod };
  const int32_t kMin = INT32_MIN;
  static const struct {
    const char* name;
    CZQValueStruct left;
    int op;
    CZQValueStruct right;
    int code;
    const char* result;  // checked when the code is 0
  } kCases[] = {
      {"7/2", Int(7), div, Int(2), 0, "3:3.5"},
      {"7%2", Int(7), mod, Int(2), 0, "2:1"},
      {"-7%2", Int(-7), mod, Int(2), 0, "2:-1"},
      {"7/0", Int(7), div, Int(0), 1, nullptr},
      {"7%0", Int(7), mod, Int(0), 1, nullptr},
      {"2+1.5", Int(2), add, Real(1.5), 0, "3:3.5"},
      {"1.5%1.0", Real(1.5), mod, Real(1.0), 0, "3:0"},
      {"1.5/0.0", Real(1.5), div, Real(0.0), 1, nullptr},
      {"1+d2.5", Int(1), add, Decimal("2.5"), 0, "10:3.5"},
      {"d1.5%d1", Decimal("1.5"), mod, Decimal("1"), 0, "10:0.0"},
      {"d7/d0.00", Decimal("7"), div, Decimal("0.00"), 1, nullptr},
      {"d1/d3", Decimal("1"), div, Decimal("3"), 0, "10:0.33333333333333333333333333333"},
      {"dt100-dt40", Of(ZQDATA_TYPE_TIME, 100), sub, Of(ZQDATA_TYPE_TIME, 40), 0, "2:60"},
      {"dt+1.9", Of(ZQDATA_TYPE_TIME, 100), add, Real(1.9), 0, "7:101"},
      {"date+dt", Of(ZQDATA_TYPE_DATE, 3), add, Of(ZQDATA_TYPE_TIME, 100), 5, nullptr},
      {"dt+date", Of(ZQDATA_TYPE_TIME, 100), add, Of(ZQDATA_TYPE_DATE, 3), 0, "7:103"},
      {"date-date", Of(ZQDATA_TYPE_DATE, 10), sub, Of(ZQDATA_TYPE_DATE, 3), 0, "2:7"},
      {"2+date", Int(2), add, Of(ZQDATA_TYPE_DATE, 3), 0, "13:5"},
      {"tod-tod", Of(ZQDATA_TYPE_TIME_OF_DAY, 50), sub, Of(ZQDATA_TYPE_TIME_OF_DAY, 20), 0, "2:30"},
      {"date+tod", Of(ZQDATA_TYPE_DATE, 3), add, Of(ZQDATA_TYPE_TIME_OF_DAY, 5), 5, nullptr},
      {"2-date", Int(2), sub, Of(ZQDATA_TYPE_DATE, 3), 5, nullptr},
      {"dt*2", Of(ZQDATA_TYPE_TIME, 100), mul, Int(2), 5, nullptr},
      {"null+null", CZQValueStruct(), add, CZQValueStruct(), 0, "null"},
      {"null+5", CZQValueStruct(), add, Int(5), 0, "2:5"},
      {"null*sel", CZQValueStruct(), mul, Of(ZQDATA_TYPE_ENUM, 1), 2, nullptr},
      {"10-3", Char("10"), sub, Char("3"), 0, "2:7"},
      {"ab+cd", Char("ab"), add, Char("cd"), 0, "4:abcd"},
      {"ab*cd", Char("ab"), mul, Char("cd"), 0, "4:abcd"},
      {"ab+5", Char("ab"), add, Int(5), 0, "4:ab5"},
      {"sel+1", Of(ZQDATA_TYPE_ENUM, 1), add, Int(1), 3, nullptr},
      // Integers wrap as unsigned 32-bit numbers; no remainder traps.
      {"max+1", Int(INT32_MAX), add, Int(1), 0, "2:-2147483648"},
      {"min-1", Int(kMin), sub, Int(1), 0, "2:2147483647"},
      {"min*-1", Int(kMin), mul, Int(-1), 0, "2:-2147483648"},
      {"min%-1", Int(kMin), mod, Int(-1), 0, "2:0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQValueStruct left(c.left), right(c.right), result(Char("sentinel"));
    EXPECT_EQ(left.Calculate(c.op, right, result), c.code);
    if (c.code == 0) {
      EXPECT_EQ(Show(result), c.result);
    }
    // The operands stay as they were, also the one whose display text was
    // computed with; a result that is one of the operands gets the same.
    CZQValueStruct leftBefore(c.left), rightBefore(c.right);
    EXPECT_EQ(Show(left), Show(leftBefore));
    EXPECT_EQ(Show(right), Show(rightBefore));
    CZQValueStruct intoLeft(c.left), otherRight(c.right), otherLeft(c.left), intoRight(c.right);
    EXPECT_EQ(intoLeft.Calculate(c.op, otherRight, intoLeft), c.code);
    EXPECT_EQ(otherLeft.Calculate(c.op, intoRight, intoRight), c.code);
    if (c.code == 0) {
      EXPECT_EQ(Show(intoLeft), c.result);
      EXPECT_EQ(Show(intoRight), c.result);
    }
  }
}

TEST_F(ValueCalcTest, NegationOfEachKind)
{
  static const struct {
    const char* name;
    CZQValueStruct value;
    int code;
    const char* result;
  } kCases[] = {
      {"int", Int(5), 0, "2:-5"},
      {"min", Int(INT32_MIN), 0, "2:-2147483648"},
      {"real", Real(1.5), 0, "3:-1.5"},
      {"decimal", Decimal("-2.5"), 0, "10:2.5"},
      {"text", Char("ab"), 0, "4:abab"},
      {"null", CZQValueStruct(), 3, nullptr},
      {"date", Of(ZQDATA_TYPE_DATE, 3), 5, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQValueStruct v(c.value), result;
    EXPECT_EQ(v.Negate(result), c.code);
    if (c.code == 0) {
      EXPECT_EQ(Show(result), c.result);
    }
  }
}

// An integer never computes or compares with the pointer of a value that
// has no number.
TEST_F(ValueCalcTest, IntegerBesidePointerTypes)
{
  ZQValueStruct left{}, right{}, result{};
  static char text[] = "12";
  for (uint32_t type : {ZQDATA_TYPE_CHAR, ZQDATA_TYPE_BYTES, ZQDATA_TYPE_ATTACH, ZQDATA_TYPE_COORDS,
                        ZQDATA_TYPE_VIEW}) {
    SCOPED_TRACE(type);
    left = ZQValueStruct{};
    left.dataType = ZQDATA_TYPE_INTEGER;
    left.u.intVal = 1;
    right = ZQValueStruct{};
    right.dataType = type;
    right.u.charVal = type == ZQDATA_TYPE_CHAR || type == ZQDATA_TYPE_VIEW ? text : nullptr;
    result = ZQValueStruct{};
    EXPECT_EQ(CalculateValues(1, &left, &right, &result), 5);
    for (int rel = 1; rel <= 7; ++rel) {
      bool b = rel != 6;
      CompareValueStructs(rel, &left, &right, &b);
      EXPECT_EQ(b, rel == 6) << "relation " << rel;
    }
  }
}

TEST_F(ValueCalcTest, Currencies)
{
  CZQValueStruct a = Currency("12.50 USD"), b = Currency("1.25 USD"), r;
  EXPECT_EQ(a.Add(b, r), 0);
  EXPECT_EQ(Show(r), "12:13.75 USD");
  EXPECT_EQ(a.Divide(b, r), 0);
  EXPECT_EQ(Show(r), "10:10");
  CZQValueStruct two = Int(2);
  EXPECT_EQ(a.Divide(two, r), 0);
  EXPECT_EQ(Show(r), "12:6.25 USD");

  // Different codes: only through functional currencies.
  ZQFuncCurrencyStruct usdFunc[] = {{const_cast<char*>("10.00"), "EUR"}, {const_cast<char*>("20"), "GBP"}};
  ZQFuncCurrencyStruct eurFunc[] = {{const_cast<char*>("8.00"), "CHF"}, {const_cast<char*>("30"), "GBP"}};
  ZQCurrencyStruct usd{const_cast<char*>("11.00"), "USD", 0, {2, usdFunc}};
  ZQCurrencyStruct eur{const_cast<char*>("9.00"), "EUR", 0, {2, eurFunc}};
  ZQCurrencyStruct gbp{const_cast<char*>("5.00"), "GBP", 0, {0, nullptr}};
  ZQCurrencyStruct jpy{const_cast<char*>("500"), "JPY", 0, {0, nullptr}};
  static const struct {
    const char* name;
    const ZQCurrencyStruct* left;
    const ZQCurrencyStruct* right;
    bool found;
    const char* amounts;  // left amount, right amount, code
  } kCases[] = {
      {"right holds the left code", &gbp, &usd, true, "5.00 20 GBP"},
      {"left holds the right code", &usd, &gbp, true, "20 5.00 GBP"},
      {"both hold one code", &usd, &eur, true, "10.00 9.00 EUR"},
      {"common only by their lists", &eur, &usd, true, "9.00 10.00 EUR"},
      {"none", &jpy, &gbp, false, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CGNString la("x"), ra("x");
    ZQCurrencyCodeType code = "x";
    ASSERT_EQ(FindCommonCurrency(*c.left, *c.right, la, ra, code), c.found);
    if (c.found) {
      EXPECT_EQ(std::string(la) + " " + static_cast<const char*>(ra) + " " + code, c.amounts);
    }
  }
  // usd and eur share GBP in their lists too; the scan keeps the last match.
  ZQCurrencyStruct usdOnlyGbp{const_cast<char*>("1"), "USD", 0, {1, &usdFunc[1]}};
  ZQCurrencyStruct eurOnlyGbp{const_cast<char*>("1"), "EUR", 0, {1, &eurFunc[1]}};
  CGNString la, ra;
  ZQCurrencyCodeType code = "";
  ASSERT_TRUE(FindCommonCurrency(usdOnlyGbp, eurOnlyGbp, la, ra, code));
  EXPECT_STREQ(code, "GBP");

  CZQValueStruct yen = Currency("500 JPY"), pound = Currency("5 GBP");
  EXPECT_EQ(yen.Add(pound, r), 5);
  for (int rel = 1; rel <= 6; ++rel) {
    ZQValueStruct x{}, y{};
    yen.ExportCopy(&x);
    pound.ExportCopy(&y);
    bool b = true;
    CompareValueStructs(rel, &x, &y, &b);
    EXPECT_FALSE(b) << "relation " << rel;
    FreeZQValueStruct(&x, 0);
    FreeZQValueStruct(&y, 0);
  }
  EXPECT_TRUE(a.IsGreater(b));
  EXPECT_TRUE(Currency("1.250 USD").IsEqual(b));
}

TEST_F(ValueCalcTest, Relations)
{
  CZQValueStruct null, five = Int(5), b = Char("b"), diaryA, viewA;
  diaryA.SetDiary("a");
  viewA.SetView("a");
  EXPECT_TRUE(null.IsEqual(null));
  EXPECT_TRUE(null.IsLess(null));
  EXPECT_FALSE(null.IsNotEqual(null));
  EXPECT_FALSE(five.IsEqual(null));
  EXPECT_TRUE(five.IsNotEqual(null));
  EXPECT_TRUE(b.IsGreater(diaryA));
  EXPECT_FALSE(b.IsLess(diaryA));
  EXPECT_FALSE(b.IsEqual(viewA));
  EXPECT_FALSE(b.IsGreater(viewA));
  EXPECT_TRUE(b.IsNotEqual(viewA));
  EXPECT_TRUE(Int(2).IsLess(Real(2.5)));
  EXPECT_TRUE(Decimal("2.50").IsEqual(Decimal("2.5")));
  EXPECT_TRUE(Int(3).IsGreater(Decimal("2.5")));
  // A decimal beside a value without a number is only unequal to it.
  EXPECT_FALSE(Decimal("2.5").IsEqual(Char("abc")));
  EXPECT_FALSE(Decimal("2.5").IsGreaterOrEqual(Of(ZQDATA_TYPE_DATE, 3)));
  EXPECT_TRUE(Decimal("2.5").IsNotEqual(Of(ZQDATA_TYPE_DATE, 3)));
  EXPECT_TRUE(Of(ZQDATA_TYPE_DATE, 3).IsLess(Of(ZQDATA_TYPE_DATE, 4)));
  // Texts by each relation: equal, greater, greater or equal, less, less
  // or equal, not equal.
  static const struct {
    const char* left;
    const char* right;
    bool results[6];
  } kTexts[] = {
      {"a", "b", {false, false, false, true, true, true}},
      {"b", "b", {true, false, true, false, true, false}},
      {"ba", "b", {false, true, true, false, false, true}},
  };
  for (const auto& c : kTexts) {
    SCOPED_TRACE(std::string("'") + c.left + "' against '" + c.right + "'");
    const CZQValueStruct left = Char(c.left), right = Char(c.right);
    const bool results[] = {left.IsEqual(right), left.IsGreater(right), left.IsGreaterOrEqual(right),
                            left.IsLess(right),  left.IsLessOrEqual(right), left.IsNotEqual(right)};
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(results[i], c.results[i]) << "relation " << i + 1;
  }
  EXPECT_FALSE(diaryA.IsEqual(Char("b")));
  EXPECT_TRUE(diaryA.IsEqual(Char("a")));
}

TEST_F(ValueCalcTest, LikePatterns)
{
  static const struct {
    const char* text;
    const char* pattern;
    bool match;
  } kCases[] = {
      {"abc", "a%", true},     {"abc", "a_c", true},   {"abc", "[a-b]bc", true},
      {"abc", "[^a]bc", false}, {"abc", "ABC", false}, {"abc", "[abc", false},
      {"abc", "%", true},      {"", "%", true},        {"", "_", false},
      {"abc", "%c", true},     {"abc", "%b", false},   {"a-c", "a[-x]c", true},
      {"a-c", "a[x-]c", true}, {"abc", "a%%c", true},  {"aXbXc", "%X%X%", true},
      {"abc", "", false},      {"", "", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
    EXPECT_EQ(MatchLikePattern(c.text, c.pattern), c.match);
  }
  EXPECT_TRUE(MatchLikePattern(nullptr, nullptr));
  // Many runs of "%" over a long text that never matches end at once.
  std::string text(10000, 'a');
  EXPECT_FALSE(MatchLikePattern(text.c_str(), "%a%a%a%a%a%a%a%b"));
  EXPECT_TRUE(Char("abc").IsEqual(Char("abc")));
  ZQValueStruct l{}, r{};
  l.dataType = r.dataType = ZQDATA_TYPE_CHAR;
  l.u.charVal = const_cast<char*>("abc");
  r.u.charVal = const_cast<char*>("a%");
  bool b = false;
  CompareValueStructs(7, &l, &r, &b);
  EXPECT_TRUE(b);
}

TEST_F(ValueCalcTest, DecimalRoutines)
{
  static const struct {
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
    const char* product;
    const char* quotient;
    int compare;
  } kCases[] = {
      {"1.5", "2.25", "3.75", "-0.75", "3.375", "0.66666666666666666666666666666", -1},
      {"-7", "2", "-5", "-9", "-14", "-3.5", -1},
      {"0.10", "0.1", "0.20", "0.00", "0.010", "1", 0},
      {"99999999999999999999", "1", "100000000000000000000", "99999999999999999998",
       "99999999999999999999", "99999999999999999999", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    CGNString r;
    EXPECT_EQ(AddDecimalValues(c.a, c.b, r), 0);
    EXPECT_STREQ(r, c.sum);
    EXPECT_EQ(SubtractDecimalValues(c.a, c.b, r), 0);
    EXPECT_STREQ(r, c.difference);
    EXPECT_EQ(MultiplyDecimalValues(c.a, c.b, r), 0);
    EXPECT_STREQ(r, c.product);
    EXPECT_EQ(DivideDecimalValues(c.a, c.b, r), 0);
    EXPECT_STREQ(r, c.quotient);
    EXPECT_EQ(CompareDecimalValues(c.a, c.b), c.compare);
    EXPECT_EQ(CompareDecimalValues(c.b, c.a), -c.compare);
  }
  CGNString r;
  EXPECT_EQ(DivideDecimalValues("1", "0.0", r), 350);
  EXPECT_EQ(AddDecimalValues("1x", "1", r), -1);
  EXPECT_EQ(CompareDecimalValues("abc", "1"), 0);
  NegateDecimalValue("-3.5", r);
  EXPECT_STREQ(r, "3.5");
  NegateDecimalValue("3.5", r);
  EXPECT_STREQ(r, "-3.5");

  static const struct {
    uint32_t from;
    const char* text;
    int32_t n;
    double x;
    uint32_t to;
    const char* result;
  } kConversions[] = {
      {ZQDATA_TYPE_DECIMAL, "12.9", 0, 0, ZQDATA_TYPE_INTEGER, "12"},
      {ZQDATA_TYPE_DECIMAL, "-12.9", 0, 0, ZQDATA_TYPE_DATE, "-12"},
      {ZQDATA_TYPE_DECIMAL, "1e20", 0, 0, ZQDATA_TYPE_INTEGER, "2147483647"},
      {ZQDATA_TYPE_DECIMAL, "abc", 0, 0, ZQDATA_TYPE_INTEGER, "0"},
      {ZQDATA_TYPE_INTEGER, nullptr, -42, 0, ZQDATA_TYPE_DECIMAL, "-42"},
      {ZQDATA_TYPE_REAL, nullptr, 0, 2.5, ZQDATA_TYPE_DECIMAL, "2.5"},
      {ZQDATA_TYPE_REAL, nullptr, 0, 1e20, ZQDATA_TYPE_DECIMAL, "100000000000000000000"},
      {ZQDATA_TYPE_REAL, nullptr, 0, 1.5e-5, ZQDATA_TYPE_DECIMAL, "0.000015"},
      {ZQDATA_TYPE_CHAR, "1.5e3", 0, 0, ZQDATA_TYPE_DECIMAL, "1500"},
  };
  for (const auto& c : kConversions) {
    SCOPED_TRACE(c.result);
    ZQValueStruct src{}, dst{};
    src.dataType = c.from;
    if (c.text)
      src.u.charVal = const_cast<char*>(c.text);
    else if (c.from == ZQDATA_TYPE_REAL)
      src.u.realVal = c.x;
    else
      src.u.intVal = c.n;
    dst.dataType = c.to;
    ASSERT_TRUE(ConvertValueType(&src, &dst) || c.to != ZQDATA_TYPE_DECIMAL);
    if (c.to == ZQDATA_TYPE_DECIMAL)
      EXPECT_STREQ(dst.u.decimalVal, c.result);
    else
      EXPECT_EQ(std::to_string(dst.u.intVal), c.result);
    FreeZQValueStruct(&dst, 0);
  }
  // In a comma locale the routines still read and write the neutral form.
  setlocale(LC_NUMERIC, "German_Germany.1252");
  ZQValueStruct src{}, dst{};
  src.dataType = ZQDATA_TYPE_REAL;
  src.u.realVal = 2.5;
  dst.dataType = ZQDATA_TYPE_DECIMAL;
  ASSERT_TRUE(ConvertValueType(&src, &dst));
  EXPECT_STREQ(dst.u.decimalVal, "2.5");
  FreeZQValueStruct(&dst, 0);
}

}  // namespace zfcvaluecalctest
