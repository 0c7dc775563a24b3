// Set Fields functions evaluated on the workflow form F: the text, number,
// date, currency, minimum/maximum and column functions with their NULL
// and failure rules, the bounds on padding and date arithmetic, and a
// function assignment run by the Set Fields action. Locale, time zone
// (UTC) and clock are pinned.
#include <clocale>
#include <climits>

#include "../../zqsfc/zfclocalepin.h"
#include "csalfixture.h"
#include "csfunction.h"
#include "cssetfields.h"
#include "cssrccache.h"
#include "gndate.h"
#include "mbutil.h"
#include "zfcassign.h"
#include "zfcassignsrc.h"
#include "zfctable.h"

namespace csfunctiontest {

constexpr ZQInternalId kTable = 536870930, kDateColumn = 536870931, kCountColumn = 536870932,
                       kPrice = 536870934;

// F gains a table of two columns and a currency field.
std::string FunctionFixture()
{
  return "field 536870930 table Rows\nfield 536870931 column Row Date\nfield 536870932 column Row Count\n"
         "field 536870934 currency Price\n"
         "ratioset EURUSD1.25/USDEUR0.8\n";
}

int Day(int year, int month, int day) { return CGNDate::DateToJulianDate(year, month, day); }

// Arguments and functions as the definitions carry them.
CZQAssignStruct Value(const CZQValueStruct& value)
{
  ZQAssignStruct api{};
  api.assignType = ZQASSIGN_TYPE_VALUE;
  CZQValueStruct copy(value);
  copy.ExportTo(&api.u.value);
  return CZQAssignStruct(api);
}
// A constant made by one of the value's setters.
template <typename Setter>
CZQAssignStruct Make(Setter set)
{
  CZQValueStruct v;
  set(v);
  return Value(v);
}
CZQAssignStruct Text(const char* pszText) { return Make([&](CZQValueStruct& v) { v.SetChar(pszText); }); }
CZQAssignStruct Int(int32_t n) { return Make([&](CZQValueStruct& v) { v.SetInteger(n); }); }
CZQAssignStruct Real(double x) { return Make([&](CZQValueStruct& v) { v.SetReal(x); }); }
CZQAssignStruct Date(int day) { return Make([&](CZQValueStruct& v) { v.SetDate(day); }); }
CZQAssignStruct Stamp(int32_t seconds) { return Make([&](CZQValueStruct& v) { v.SetTime(seconds); }); }
CZQAssignStruct Decimal(const char* pszText)
{
  return Make([&](CZQValueStruct& v) { v.SetDecimalFromText(pszText); });
}
CZQAssignStruct Currency(const char* pszText)
{
  return Make([&](CZQValueStruct& v) { v.SetCurrencyFromText(pszText); });
}
CZQAssignStruct Null() { return Value(CZQValueStruct()); }

CZQAssignStruct FieldOf(ZQInternalId id)
{
  ZQAssignFieldStruct f{};
  snprintf(f.server, sizeof f.server, "@");
  snprintf(f.schema, sizeof f.schema, "*");
  f.tag = 1;
  f.u.fieldId = id;
  ZQAssignStruct api{};
  api.assignType = ZQASSIGN_TYPE_FIELD;
  api.u.field = &f;
  return CZQAssignStruct(api);
}
CZQAssignStruct Fn(uint32_t code, std::vector<CZQAssignStruct> args)
{
  std::vector<ZQAssignStruct> apis(args.size());
  for (size_t i = 0; i < args.size(); ++i)
    args[i].Export(&apis[i]);
  ZQFunctionAssignStruct f{code, static_cast<uint32_t>(args.size()), apis.empty() ? nullptr : apis.data()};
  ZQAssignStruct api{};
  api.assignType = ZQASSIGN_TYPE_FUNCTION;
  api.u.function = &f;
  return CZQAssignStruct(api);
}

// A result as one text: NULL, 'text', a number, a date or a currency.
std::string Describe(const CFunctionResult& r)
{
  if (r.IsNoValue())
    return "NULL";
  switch (r.GetDataType()) {
  case ZQDATA_TYPE_CHAR:
    return "'" + std::string(r.GetText()) + "'";
  case ZQDATA_TYPE_INTEGER:
    return std::to_string(r.GetInteger());
  case ZQDATA_TYPE_DATE: {
    int y = 0, m = 0, d = 0;
    CGNDate::JulianDateToDate(r.GetInteger(), y, m, d);
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
  }
  default:
    return "type " + std::to_string(r.GetDataType()) + " " + static_cast<const char*>(r.GetText());
  }
}

struct Case {
  const char* name;
  CZQAssignStruct function;
  const char* expected;
};

class FunctionTest : public WorkflowTest {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
    StartWorkflow(FunctionFixture());
  }

  // Evaluated for target (a character field unless given); the status
  // list's messages follow.
  bool Evaluate(CZQAssignStruct& assignment, ZQInternalId target = 8, bool bCaching = true)
  {
    status_.RemoveAll(true);
    CSetFieldsContext context(bCaching);
    result_ = CFunctionResult();
    return EvaluateFunction(context, target, result_, *assignment.GetFunction(), fields(), *window_, status_);
  }
  std::string Codes() { return StatusCodes(status_); }
  void Check(std::vector<Case>& cases, ZQInternalId target = 8)
  {
    for (Case& c : cases) {
      SCOPED_TRACE(c.name);
      ASSERT_TRUE(Evaluate(c.function, target)) << Codes();
      EXPECT_EQ(Describe(result_), c.expected);
      EXPECT_EQ(Codes(), "");
    }
  }

  CZQStatusList status_;
  CFunctionResult result_;
};

TEST_F(FunctionTest, TextFunctions)
{
  std::vector<Case> cases;
  cases.push_back({"SUBSTR 1 3", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(1), Int(3)}), "'bcd'"});
  cases.push_back({"SUBSTR 2", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(2)}), "'cdef'"});
  cases.push_back({"SUBSTR 2 NULL end", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(2), Null()}), "'cdef'"});
  cases.push_back({"SUBSTR 3 1", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(3), Int(1)}), "'def'"});
  cases.push_back({"SUBSTR -1", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(-1)}), "''"});
  cases.push_back({"SUBSTR past end", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(6)}), "''"});
  cases.push_back({"SUBSTR NULL start", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Null()}), "NULL"});
  cases.push_back({"SUBSTR extremes", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(INT_MAX), Int(INT_MAX)}), "''"});
  cases.push_back({"SUBSTR 0 max", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(0), Int(INT_MAX)}), "'abcdef'"});
  cases.push_back({"SUBSTR min", Fn(ZQFUNCTION_SUBSTR, {Text("abcdef"), Int(INT_MIN), Int(2)}), "''"});
  cases.push_back({"SUBSTRC 1 3", Fn(ZQFUNCTION_SUBSTRC, {Text("abcdef"), Int(1), Int(3)}), "'bcd'"});
  cases.push_back({"LPAD", Fn(ZQFUNCTION_LPAD, {Text("ab"), Int(5), Text("xy")}), "'xyxab'"});
  cases.push_back({"LPAD NULL pad", Fn(ZQFUNCTION_LPAD, {Text("ab"), Int(5), Null()}), "NULL"});
  cases.push_back({"LPAD shorter n", Fn(ZQFUNCTION_LPAD, {Text("abcdef"), Int(3), Text("xy")}), "'abcdef'"});
  cases.push_back({"RPAD", Fn(ZQFUNCTION_RPAD, {Text("ab"), Int(5), Text("xy")}), "'abxyx'"});
  cases.push_back({"LPADC", Fn(ZQFUNCTION_LPADC, {Text("ab"), Int(5), Text("xy")}), "'xyxab'"});
  cases.push_back({"RPADC", Fn(ZQFUNCTION_RPADC, {Text("ab"), Int(5), Text("xy")}), "'abxyx'"});
  cases.push_back({"STRSTR", Fn(ZQFUNCTION_STRSTR, {Text("abc"), Text("c")}), "2"});
  cases.push_back({"STRSTR absent", Fn(ZQFUNCTION_STRSTR, {Text("abc"), Text("d")}), "-1"});
  cases.push_back({"STRSTRC", Fn(ZQFUNCTION_STRSTRC, {Text("abc"), Text("bc")}), "1"});
  cases.push_back({"LEFT", Fn(ZQFUNCTION_LEFT, {Text("abcdef"), Int(2)}), "'ab'"});
  cases.push_back({"LEFT 0", Fn(ZQFUNCTION_LEFT, {Text("abcdef"), Int(0)}), "''"});
  cases.push_back({"RIGHT", Fn(ZQFUNCTION_RIGHT, {Text("abcdef"), Int(2)}), "'ef'"});
  cases.push_back({"RIGHTC -1", Fn(ZQFUNCTION_RIGHTC, {Text("abcdef"), Int(-1)}), "''"});
  cases.push_back({"LEFTC max", Fn(ZQFUNCTION_LEFTC, {Text("abcdef"), Int(INT_MAX)}), "'abcdef'"});
  cases.push_back({"LENGTH", Fn(ZQFUNCTION_LENGTH, {Text("abcdef")}), "6"});
  cases.push_back({"LENGTHC", Fn(ZQFUNCTION_LENGTHC, {Text("abc")}), "3"});
  cases.push_back({"UPPER", Fn(ZQFUNCTION_UPPER, {Text("aBc")}), "'ABC'"});
  cases.push_back({"LOWER", Fn(ZQFUNCTION_LOWER, {Text("aBc")}), "'abc'"});
  cases.push_back({"LTRIM", Fn(ZQFUNCTION_LTRIM, {Text("  a b  ")}), "'a b  '"});
  cases.push_back({"RTRIM", Fn(ZQFUNCTION_RTRIM, {Text("\t a  ")}), "'\t a'"});
  cases.push_back({"REPLACE", Fn(ZQFUNCTION_REPLACE, {Text("aXbXXc"), Text("X"), Text("yz")}), "'ayzbyzyzc'"});
  cases.push_back({"REPLACE no overlap", Fn(ZQFUNCTION_REPLACE, {Text("aaa"), Text("aa"), Text("b")}), "'ba'"});
  cases.push_back({"REPLACE NULL by", Fn(ZQFUNCTION_REPLACE, {Text("aXb"), Text("X"), Null()}), "'ab'"});
  cases.push_back({"REPLACE NULL search", Fn(ZQFUNCTION_REPLACE, {Text("aXb"), Null(), Text("y")}), "NULL"});
  // A number argument is read from its display text.
  cases.push_back({"LENGTH of a number", Fn(ZQFUNCTION_LENGTH, {Int(-123)}), "4"});
  cases.push_back({"UPPER of NULL", Fn(ZQFUNCTION_UPPER, {Null()}), "NULL"});
  Check(cases);
}

// An empty text (not NULL) as an argument: what a substring past the end
// gives.
TEST_F(FunctionTest, EmptyTexts)
{
  auto empty = [] { return Fn(ZQFUNCTION_SUBSTR, {Text("abc"), Int(5)}); };
  std::vector<Case> cases;
  cases.push_back({"STRSTR empty search", Fn(ZQFUNCTION_STRSTR, {Text("abc"), empty()}), "0"});
  cases.push_back({"STRSTRC of empty", Fn(ZQFUNCTION_STRSTRC, {empty(), Text("a")}), "-1"});
  cases.push_back({"STRSTRC empty in empty", Fn(ZQFUNCTION_STRSTRC, {empty(), empty()}), "-1"});
  cases.push_back({"LPAD empty pad", Fn(ZQFUNCTION_LPAD, {Text("ab"), Int(5), empty()}), "'_ab'"});
  cases.push_back({"RPAD empty pad", Fn(ZQFUNCTION_RPAD, {Text("ab"), Int(5), empty()}), "'ab'"});
  cases.push_back({"LPADC empty pad", Fn(ZQFUNCTION_LPADC, {Text("ab"), Int(5), empty()}), "'ab'"});
  // An empty search text used to loop for ever; the text comes back.
  cases.push_back({"REPLACE empty search", Fn(ZQFUNCTION_REPLACE, {Text("abc"), empty(), Text("x")}), "'abc'"});
  cases.push_back({"LENGTH of empty", Fn(ZQFUNCTION_LENGTH, {empty()}), "0"});
  Check(cases);
}

TEST_F(FunctionTest, ShiftJisNeverSplit)
{
  ASSERT_NE(setlocale(LC_ALL, ".932"), nullptr);
  InitMbutilExt(5);
  const std::string a = "\x82\xa0";  // one double-byte character
  const std::string text = "x" + a + "y";
  std::vector<Case> cases;
  const std::string left = "'x'", right = "'y'", padded = "'" + a + "_ab'", leftc = "'x" + a + "'";
  cases.push_back({"LEFT 2", Fn(ZQFUNCTION_LEFT, {Text(text.c_str()), Int(2)}), left.c_str()});
  cases.push_back({"RIGHT 2", Fn(ZQFUNCTION_RIGHT, {Text(text.c_str()), Int(2)}), right.c_str()});
  cases.push_back({"LEFTC 2", Fn(ZQFUNCTION_LEFTC, {Text(text.c_str()), Int(2)}), leftc.c_str()});
  cases.push_back({"LENGTH", Fn(ZQFUNCTION_LENGTH, {Text(text.c_str())}), "4"});
  cases.push_back({"LENGTHC", Fn(ZQFUNCTION_LENGTHC, {Text(text.c_str())}), "3"});
  cases.push_back({"STRSTR", Fn(ZQFUNCTION_STRSTR, {Text(text.c_str()), Text("y")}), "3"});
  cases.push_back({"STRSTRC", Fn(ZQFUNCTION_STRSTRC, {Text(text.c_str()), Text("y")}), "2"});
  // Three bytes of pad are wanted; the cut falls inside the second
  // character, so an underscore makes up the byte.
  cases.push_back({"LPAD", Fn(ZQFUNCTION_LPAD, {Text("ab"), Int(5), Text(a.c_str())}), padded.c_str()});
  Check(cases);
  setlocale(LC_ALL, "C");
  InitMbutilExt(0);
}

TEST_F(FunctionTest, NumberFunctions)
{
  std::vector<Case> cases;
  cases.push_back({"ROUND 2.5", Fn(ZQFUNCTION_ROUND, {Real(2.5)}), "3"});
  cases.push_back({"ROUND -2.5", Fn(ZQFUNCTION_ROUND, {Real(-2.5)}), "-3"});
  cases.push_back({"ROUND 2.4", Fn(ZQFUNCTION_ROUND, {Real(2.4)}), "2"});
  cases.push_back({"ROUND 1e12", Fn(ZQFUNCTION_ROUND, {Real(1e12)}), "2147483647"});
  cases.push_back({"ROUND -1e12", Fn(ZQFUNCTION_ROUND, {Real(-1e12)}), "-2147483648"});
  cases.push_back({"TRUNC -2.7", Fn(ZQFUNCTION_TRUNC, {Real(-2.7)}), "-2"});
  cases.push_back({"TRUNC 1e12", Fn(ZQFUNCTION_TRUNC, {Real(1e12)}), "2147483647"});
  cases.push_back({"TRUNC -1e12", Fn(ZQFUNCTION_TRUNC, {Real(-1e12)}), "-2147483648"});
  cases.push_back({"TRUNC of text", Fn(ZQFUNCTION_TRUNC, {Text("7.9")}), "7"});
  cases.push_back({"TRUNC NULL", Fn(ZQFUNCTION_TRUNC, {Null()}), "NULL"});
  Check(cases);
  CZQAssignStruct round = Fn(ZQFUNCTION_ROUND, {Real(-2.5)});
  ASSERT_TRUE(Evaluate(round));
  EXPECT_STREQ(result_.GetText(), "-3");
}

TEST_F(FunctionTest, DateFunctions)
{
  const int jan31 = Day(2005, 1, 31), leapJan31 = Day(2004, 1, 31), jan15 = Day(2005, 1, 15);
  std::vector<Case> cases;
  cases.push_back({"month to February", Fn(ZQFUNCTION_DATEADD, {Text("month"), Int(1), Date(jan31)}), "2005-2-28"});
  cases.push_back({"month to leap February", Fn(ZQFUNCTION_DATEADD, {Text("mm"), Int(1), Date(leapJan31)}),
                   "2004-2-29"});
  cases.push_back({"month back over the year", Fn(ZQFUNCTION_DATEADD, {Text("M"), Int(-1), Date(jan15)}),
                   "2004-12-15"});
  cases.push_back({"13 months", Fn(ZQFUNCTION_DATEADD, {Text("MONTH"), Int(13), Date(jan15)}), "2006-2-15"});
  cases.push_back({"-13 months", Fn(ZQFUNCTION_DATEADD, {Text("MONTH"), Int(-13), Date(jan15)}), "2003-12-15"});
  cases.push_back({"year from 29 February", Fn(ZQFUNCTION_DATEADD, {Text("YY"), Int(1), Date(Day(2004, 2, 29))}),
                   "2005-3-1"});
  cases.push_back({"days", Fn(ZQFUNCTION_DATEADD, {Text("dd"), Int(20), Date(jan15)}), "2005-2-4"});
  cases.push_back({"weeks", Fn(ZQFUNCTION_DATEADD, {Text("wk"), Int(-2), Date(jan15)}), "2005-1-1"});
  cases.push_back({"hour", Fn(ZQFUNCTION_DATEADD, {Text("HOUR"), Int(1), Date(jan15)}), "NULL"});
  cases.push_back({"weekday part", Fn(ZQFUNCTION_DATEADD, {Text("WD"), Int(1), Date(jan15)}), "NULL"});
  // Extreme counts leave the calendar: NULL, never an overflow.
  cases.push_back({"max years", Fn(ZQFUNCTION_DATEADD, {Text("YEAR"), Int(INT_MAX), Date(jan15)}), "NULL"});
  cases.push_back({"min years", Fn(ZQFUNCTION_DATEADD, {Text("YEAR"), Int(INT_MIN), Date(jan15)}), "NULL"});
  cases.push_back({"max months", Fn(ZQFUNCTION_DATEADD, {Text("MONTH"), Int(INT_MAX), Date(jan15)}), "NULL"});
  cases.push_back({"min months", Fn(ZQFUNCTION_DATEADD, {Text("MONTH"), Int(INT_MIN), Date(jan15)}), "NULL"});
  cases.push_back({"max days", Fn(ZQFUNCTION_DATEADD, {Text("DAY"), Int(INT_MAX), Date(jan15)}), "NULL"});
  cases.push_back({"min weeks", Fn(ZQFUNCTION_DATEADD, {Text("WEEK"), Int(INT_MIN), Date(jan15)}), "NULL"});
  cases.push_back({"last day", Fn(ZQFUNCTION_DATEADD, {Text("DAY"), Int(0), Date(CGNDate::kMaxDayNumber)}),
                   "9999-1-1"});
  cases.push_back({"past the last day", Fn(ZQFUNCTION_DATEADD, {Text("DAY"), Int(1), Date(CGNDate::kMaxDayNumber)}),
                   "NULL"});
  cases.push_back({"date outside the calendar", Fn(ZQFUNCTION_DATEADD, {Text("DAY"), Int(0), Date(-5)}), "NULL"});
  cases.push_back({"weeks over 13 days", Fn(ZQFUNCTION_DATEDIFF, {Text("week"), Date(jan15), Date(jan15 + 13)}), "1"});
  cases.push_back({"weeks back", Fn(ZQFUNCTION_DATEDIFF, {Text("WW"), Date(jan15 + 13), Date(jan15)}), "-1"});
  cases.push_back({"days between", Fn(ZQFUNCTION_DATEDIFF, {Text("day"), Date(jan15), Date(jan31)}), "16"});
  cases.push_back({"years between", Fn(ZQFUNCTION_DATEDIFF, {Text("YEAR"), Date(jan15), Date(jan31)}), "NULL"});
  cases.push_back({"ISO week", Fn(ZQFUNCTION_DATENUM, {Text("week"), Date(Day(2005, 1, 1))}), "53"});
  cases.push_back({"year number", Fn(ZQFUNCTION_DATENUM, {Text("yyyy"), Date(jan15)}), "2005"});
  cases.push_back({"month number", Fn(ZQFUNCTION_DATENUM, {Text("MONTH"), Date(jan15)}), "1"});
  cases.push_back({"day number", Fn(ZQFUNCTION_DATENUM, {Text("MD"), Date(jan15)}), "15"});
  cases.push_back({"weekday number", Fn(ZQFUNCTION_DATENUM, {Text("weekday"), Date(jan15)}), "7"});
  cases.push_back({"month name", Fn(ZQFUNCTION_DATENAME, {Text("month"), Date(jan15)}), "'January'"});
  cases.push_back({"day name", Fn(ZQFUNCTION_DATENAME, {Text("wd"), Date(jan15)}), "'Saturday'"});
  cases.push_back({"year name", Fn(ZQFUNCTION_DATENAME, {Text("year"), Date(jan15)}), "NULL"});
  cases.push_back({"NULL date", Fn(ZQFUNCTION_DATENUM, {Text("year"), Null()}), "NULL"});
  Check(cases);
}

TEST_F(FunctionTest, TimeStampParts)
{
  // Tuesday 15 March 2005 16:07:08 UTC.
  const int32_t stamp = 1110902828;
  std::vector<Case> cases;
  cases.push_back({"DATE", Fn(ZQFUNCTION_DATE, {Stamp(stamp)}), "'3/15/2005'"});
  cases.push_back({"TIME", Fn(ZQFUNCTION_TIME, {Stamp(stamp)}), "'4:07:08 PM'"});
  cases.push_back({"MONTH", Fn(ZQFUNCTION_MONTH, {Stamp(stamp)}), "3"});
  cases.push_back({"DAY", Fn(ZQFUNCTION_DAY, {Stamp(stamp)}), "15"});
  cases.push_back({"YEAR", Fn(ZQFUNCTION_YEAR, {Stamp(stamp)}), "2005"});
  cases.push_back({"WEEKDAY", Fn(ZQFUNCTION_WEEKDAY, {Stamp(stamp)}), "3"});
  cases.push_back({"HOUR", Fn(ZQFUNCTION_HOUR, {Stamp(stamp)}), "16"});
  cases.push_back({"MINUTE", Fn(ZQFUNCTION_MINUTE, {Stamp(stamp)}), "7"});
  cases.push_back({"SECOND", Fn(ZQFUNCTION_SECOND, {Stamp(stamp)}), "8"});
  cases.push_back({"HOUR of NULL", Fn(ZQFUNCTION_HOUR, {Null()}), "NULL"});
  Check(cases);
  // DATE and TIME keep the time stamp as their number.
  CZQAssignStruct date = Fn(ZQFUNCTION_DATE, {Stamp(stamp)});
  ASSERT_TRUE(Evaluate(date));
  EXPECT_EQ(result_.GetInteger(), stamp);
}

TEST_F(FunctionTest, FailuresAndBounds)
{
  static const struct {
    const char* name;
    uint32_t code;
    int args;  // that many text arguments
    const char* codes;
  } kCases[] = {
      {"UPPER of two", ZQFUNCTION_UPPER, 2, "2/1903 "},
      {"SUBSTR of one", ZQFUNCTION_SUBSTR, 1, "2/1903 "},
      {"SUBSTR of four", ZQFUNCTION_SUBSTR, 4, "2/1903 "},
      {"DATEADD of two", ZQFUNCTION_DATEADD, 2, "2/1903 "},
      {"MAX of none", ZQFUNCTION_MAX, 0, "2/1903 "},
      {"sum of two", kFunctionColumnSum, 2, "2/1903 "},
      {"code 0", 0, 1, ""},
      {"CONVERT", ZQFUNCTION_CONVERT, 1, ""},
      {"ENCRYPT", ZQFUNCTION_ENCRYPT, 1, ""},
      {"DECRYPT", ZQFUNCTION_DECRYPT, 1, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<CZQAssignStruct> args;
    for (int i = 0; i < c.args; ++i)
      args.push_back(Text("a"));
    CZQAssignStruct f = Fn(c.code, args);
    EXPECT_FALSE(Evaluate(f));
    EXPECT_EQ(Codes(), c.codes);
    EXPECT_TRUE(result_.IsNoValue());
  }

  // An argument that cannot be evaluated.
  CZQAssignStruct nested = Fn(ZQFUNCTION_UPPER, {Fn(ZQFUNCTION_CONVERT, {Text("a")})});
  EXPECT_FALSE(Evaluate(nested));
  EXPECT_EQ(Codes(), "2/1903 ");
  CZQAssignStruct inner = Fn(ZQFUNCTION_UPPER, {Fn(ZQFUNCTION_LOWER, {})});
  EXPECT_FALSE(Evaluate(inner));
  EXPECT_EQ(Codes(), "2/1903 2/1903 ");
  // LTRIM and RTRIM add theirs only after another message.
  CZQAssignStruct trim = Fn(ZQFUNCTION_LTRIM, {Fn(ZQFUNCTION_CONVERT, {Text("a")})});
  EXPECT_FALSE(Evaluate(trim));
  EXPECT_EQ(Codes(), "");
  CZQAssignStruct trimAfter = Fn(ZQFUNCTION_RTRIM, {Fn(ZQFUNCTION_UPPER, {})});
  EXPECT_FALSE(Evaluate(trimAfter));
  EXPECT_EQ(Codes(), "2/1903 2/1903 ");
  // A text that is no number for a number argument.
  CZQAssignStruct notNumber = Fn(ZQFUNCTION_LEFT, {Text("abc"), Text("many")});
  EXPECT_FALSE(Evaluate(notNumber));
  EXPECT_NE(Codes().find("2/1903 "), std::string::npos);

  // Paddings wider than 2,000,000 are refused before anything is made.
  for (uint32_t code : {ZQFUNCTION_LPAD, ZQFUNCTION_RPAD, ZQFUNCTION_LPADC, ZQFUNCTION_RPADC}) {
    SCOPED_TRACE(code);
    CZQAssignStruct pad = Fn(code, {Text("ab"), Int(INT_MAX), Text("x")});
    EXPECT_FALSE(Evaluate(pad));
    EXPECT_EQ(Codes(), "2/1903 ");
  }
  CZQAssignStruct widest = Fn(ZQFUNCTION_RPAD, {Text("ab"), Int(2000000), Text("xyz")});
  ASSERT_TRUE(Evaluate(widest));
  EXPECT_EQ(result_.GetText().GetLength(), 2000000u);
  // A padding the text already reaches is no padding.
  CZQAssignStruct reached = Fn(ZQFUNCTION_LPAD, {Text("ab"), Int(INT_MIN), Text("x")});
  ASSERT_TRUE(Evaluate(reached));
  EXPECT_EQ(Describe(result_), "'ab'");
}

TEST_F(FunctionTest, MinAndMax)
{
  std::vector<Case> cases;
  cases.push_back({"MAX", Fn(ZQFUNCTION_MAX, {Int(3), Int(7), Int(5)}), "7"});
  cases.push_back({"MIN", Fn(ZQFUNCTION_MIN, {Int(3), Int(7), Int(-5)}), "-5"});
  cases.push_back({"MIN of texts", Fn(ZQFUNCTION_MIN, {Text("9"), Text("10")}), "9"});
  cases.push_back({"MAX of one", Fn(ZQFUNCTION_MAX, {Int(4)}), "4"});
  cases.push_back({"MAX with NULL", Fn(ZQFUNCTION_MAX, {Int(3), Null(), Int(5)}), "NULL"});
  Check(cases, kCount);

  // Not cached (Push Fields): the first argument's own type decides. Of
  // two equal decimals MAX keeps the later, MIN the earlier.
  CZQAssignStruct max = Fn(ZQFUNCTION_MAX, {Decimal("1.0"), Decimal("1.00")});
  ASSERT_TRUE(Evaluate(max, 8, false)) << Codes();
  EXPECT_EQ(result_.GetDataType(), uint32_t(ZQDATA_TYPE_DECIMAL));
  EXPECT_STREQ(result_.GetText(), "1.00");
  CZQAssignStruct min = Fn(ZQFUNCTION_MIN, {Decimal("1.0"), Decimal("1.00")});
  ASSERT_TRUE(Evaluate(min, 8, false)) << Codes();
  EXPECT_STREQ(result_.GetText(), "1.0");
  // A first argument that cannot be evaluated gives 1965.
  CZQAssignStruct local = Fn(ZQFUNCTION_MAX, {Int(2), Text("9")});
  ASSERT_TRUE(Evaluate(local, 8, false)) << Codes();
  EXPECT_EQ(Describe(result_), "9");
  CZQAssignStruct bad = Fn(ZQFUNCTION_MIN, {Fn(ZQFUNCTION_CONVERT, {Text("a")}), Int(1)});
  EXPECT_FALSE(Evaluate(bad, 8, false));
  EXPECT_EQ(Codes(), "2/1965 ");
  EXPECT_FALSE(Evaluate(bad, 8, true));
  EXPECT_EQ(Codes(), "2/1903 ");
}

TEST_F(FunctionTest, CurrencyFunctions)
{
  const int32_t when = 1110902828;
  CZQAssignStruct convert = Fn(ZQFUNCTION_CURRCONVERT, {Currency("10 EUR"), Text("USD"), Stamp(when)});
  ASSERT_TRUE(Evaluate(convert, kPrice)) << Codes();
  ASSERT_EQ(result_.GetDataType(), uint32_t(ZQDATA_TYPE_CURRENCY));
  CGNString amount, code;
  int32_t date = 0;
  result_.GetValue().GetCurrencyParts(amount, code, date);
  EXPECT_EQ(CompareDecimalValues(amount, CGNString("12.5")), 0) << static_cast<const char*>(amount);
  EXPECT_STREQ(code, "USD");
  EXPECT_EQ(date, when);
  EXPECT_EQ(server_.OutputLines("123 times ").back(), "1 " + std::to_string(when));

  // The same code: unchanged, without asking the server.
  const size_t asked = server_.OutputLines("123 times ").size();
  CZQAssignStruct same = Fn(ZQFUNCTION_CURRCONVERT, {Currency("10 EUR"), Text("EUR"), Stamp(when)});
  ASSERT_TRUE(Evaluate(same, kPrice));
  result_.GetValue().GetCurrencyParts(amount, code, date);
  EXPECT_STREQ(code, "EUR");
  EXPECT_EQ(CompareDecimalValues(amount, CGNString("10")), 0);
  EXPECT_EQ(server_.OutputLines("123 times ").size(), asked);
  // No ratio for the pair: NULL.
  CZQAssignStruct none = Fn(ZQFUNCTION_CURRCONVERT, {Currency("10 EUR"), Text("GBP"), Stamp(when)});
  ASSERT_TRUE(Evaluate(none, kPrice)) << Codes();
  EXPECT_TRUE(result_.IsNoValue());

  CZQAssignStruct setType = Fn(ZQFUNCTION_CURRSETTYPE, {Currency("10 EUR"), Text(" GBP ")});
  ASSERT_TRUE(Evaluate(setType, kPrice)) << Codes();
  result_.GetValue().GetCurrencyParts(amount, code, date);
  EXPECT_STREQ(code, "GBP");
  CZQAssignStruct setValue = Fn(ZQFUNCTION_CURRSETVALUE, {Currency("10 EUR"), Decimal("2.25")});
  ASSERT_TRUE(Evaluate(setValue, kPrice)) << Codes();
  result_.GetValue().GetCurrencyParts(amount, code, date);
  EXPECT_EQ(CompareDecimalValues(amount, CGNString("2.25")), 0);
  EXPECT_STREQ(code, "EUR");
  CZQAssignStruct setDate = Fn(ZQFUNCTION_CURRSETDATE, {Currency("10 EUR"), Stamp(when)});
  ASSERT_TRUE(Evaluate(setDate, kPrice)) << Codes();
  result_.GetValue().GetCurrencyParts(amount, code, date);
  EXPECT_EQ(date, when);
}

// The table Rows of F with cells of its two columns per row (null: a NULL
// cell), loaded for use unless told.
class ColumnFunctionTest : public FunctionTest {
protected:
  void SetRows(const std::vector<std::pair<int, int>>& rows, bool bLoaded = true)
  {
    CZQTableField* pTable = Field(kTable).GetField()->AsTableField();
    ASSERT_TRUE(pTable);
    if (pTable->GetColumnList().GetCount() == 0) {
      for (ZQInternalId id : {kDateColumn, kCountColumn}) {
        CZQColumnField* pColumn = Field(id).GetField()->AsColumnField();
        ASSERT_TRUE(pColumn);
        pColumn->SetParentFieldId(kTable);
        pTable->GetColumnList().Add(pColumn);
      }
    }
    auto pRows = std::make_unique<CZQTableData>();
    for (const auto& row : rows) {
      auto* pRow = new CZQEntryListFieldValueItem();
      CZQFieldValueStruct date, count;
      date.SetFieldId(kDateColumn);
      if (row.first)
        date.GetValue().SetDate(row.first);
      count.SetFieldId(kCountColumn);
      if (row.second)
        count.GetValue().SetInteger(row.second);
      pRow->GetValues().Add(date);
      pRow->GetValues().Add(count);
      pRows->AddItem(pRow);
    }
    pRows->SetLoaded(bLoaded);
    Field(kTable).SetTableRows(std::move(pRows));
  }
  CCSFieldInstance& Field(ZQInternalId id) { return *fields().FindField(id); }
};

TEST_F(ColumnFunctionTest, SumsCountsAveragesAndExtremes)
{
  const int d1 = Day(2005, 1, 1), d2 = Day(2006, 1, 1);
  SetRows({{d1, 2}, {0, 0}, {d2, 7}, {d1, 3}});
  std::vector<Case> cases;
  cases.push_back({"sum", Fn(kFunctionColumnSum, {FieldOf(kCountColumn)}), "12"});
  cases.push_back({"sum of dates", Fn(kFunctionColumnSum, {FieldOf(kDateColumn)}), "NULL"});
  cases.push_back({"count of table", Fn(kFunctionColumnCount, {FieldOf(kTable)}), "4"});
  cases.push_back({"count of column", Fn(kFunctionColumnCount, {FieldOf(kCountColumn)}), "3"});
  cases.push_back({"count of a character field", Fn(kFunctionColumnCount, {FieldOf(8)}), "NULL"});
  // Numbers divide as the value arithmetic does: into a real.
  cases.push_back({"average", Fn(kFunctionColumnAverage, {FieldOf(kCountColumn)}), "type 3 4.000000"});
  cases.push_back({"minimum", Fn(kFunctionColumnMin, {FieldOf(kCountColumn)}), "2"});
  cases.push_back({"maximum", Fn(kFunctionColumnMax, {FieldOf(kCountColumn)}), "7"});
  cases.push_back({"latest date", Fn(kFunctionColumnMax, {FieldOf(kDateColumn)}), "2006-1-1"});
  Check(cases);

  // A first NULL cell starts the running value and is replaced.
  SetRows({{0, 0}, {d2, 5}, {d1, 4}});
  std::vector<Case> nulls;
  nulls.push_back({"minimum after NULL", Fn(kFunctionColumnMin, {FieldOf(kCountColumn)}), "4"});
  nulls.push_back({"earliest date", Fn(kFunctionColumnMin, {FieldOf(kDateColumn)}), "2005-1-1"});
  Check(nulls);

  // Rows not loaded for use are not read.
  SetRows({{d1, 2}}, false);
  std::vector<Case> unloaded;
  unloaded.push_back({"sum", Fn(kFunctionColumnSum, {FieldOf(kCountColumn)}), "NULL"});
  unloaded.push_back({"count", Fn(kFunctionColumnCount, {FieldOf(kTable)}), "NULL"});
  unloaded.push_back({"maximum", Fn(kFunctionColumnMax, {FieldOf(kCountColumn)}), "NULL"});
  Check(unloaded);

  // Sums want a column of a table on the window, given as a field.
  std::vector<CZQAssignStruct> wrong;
  wrong.push_back(Fn(kFunctionColumnSum, {FieldOf(8)}));
  wrong.push_back(Fn(kFunctionColumnAverage, {FieldOf(999)}));
  wrong.push_back(Fn(kFunctionColumnMax, {Int(3)}));
  for (CZQAssignStruct& f : wrong) {
    EXPECT_FALSE(Evaluate(f));
    EXPECT_EQ(Codes(), "2/1903 ");
  }
}

// A function assignment of the Set Fields action fills its target; a bad
// one stops the action with 1903.
class FunctionActionTest : public FunctionTest {
protected:
  bool Run(ZQInternalId target, CZQAssignStruct assignment)
  {
    ZQFieldAssignStruct api{};
    api.fieldId = target;
    assignment.Export(&api.assignment);
    return RunSetFields({CZQFieldAssignStruct(api)}, status_);
  }
};

TEST_F(FunctionActionTest, SetFieldsTakesFunctionValues)
{
  ASSERT_TRUE(Run(8, Fn(ZQFUNCTION_UPPER, {Text("abc")}))) << Codes();
  EXPECT_EQ(window_->calls, std::vector<std::string>{"SetFieldValue 8"});
  EXPECT_EQ(Codes(), "");
  // An integer result into a character field, a text into an integer one.
  ASSERT_TRUE(Run(kCount, Fn(ZQFUNCTION_SUBSTR, {Text("x42"), Int(1)}))) << Codes();
  EXPECT_EQ(Codes(), "");
  ASSERT_TRUE(Run(8, Fn(ZQFUNCTION_LENGTH, {Text("abc")}))) << Codes();
  // NULL results set NULL.
  ASSERT_TRUE(Run(8, Fn(ZQFUNCTION_UPPER, {Null()}))) << Codes();
  EXPECT_EQ(window_->calls, std::vector<std::string>{"SetFieldValue 8"});

  EXPECT_FALSE(Run(8, Fn(ZQFUNCTION_UPPER, {})));
  EXPECT_EQ(Codes(), "2/1903 ");
  EXPECT_TRUE(window_->calls.empty());
  EXPECT_FALSE(Run(8, Fn(ZQFUNCTION_CONVERT, {Text("a")})));
  EXPECT_EQ(Codes(), "");
}

TEST(FunctionResult, RecordAndValues)
{
  CFunctionResult r;
  EXPECT_TRUE(r.IsNoValue());
  EXPECT_EQ(r.GetDataType(), 0u);
  CZQValueStruct none;
  r.Fill("12", 12, ZQDATA_TYPE_INTEGER, none);
  EXPECT_FALSE(r.IsNoValue());
  r.Reset();
  EXPECT_TRUE(r.IsNoValue());
  EXPECT_EQ(r.GetDataType(), 0u);
  EXPECT_EQ(r.GetInteger(), 12);  // kept by a reset
  EXPECT_STREQ(r.GetText(), "12");

  PinClientLocale(",", ".");
  static const struct {
    uint32_t type;
    const char* text;
    int32_t n;
    uint32_t valueType;
    const char* shown;
  } kCases[] = {
      {ZQDATA_TYPE_NULL, "x", 1, ZQDATA_TYPE_NULL, ""},
      {ZQDATA_TYPE_INTEGER, "x", 42, ZQDATA_TYPE_INTEGER, "42"},
      {ZQDATA_TYPE_CHAR, "", 0, ZQDATA_TYPE_CHAR, ""},
      {ZQDATA_TYPE_CHAR, "abc", 0, ZQDATA_TYPE_CHAR, "abc"},
      {ZQDATA_TYPE_ENUM, "", 2, ZQDATA_TYPE_ENUM, "2"},
      {ZQDATA_TYPE_DECIMAL, "1.234,5", 0, ZQDATA_TYPE_DECIMAL, "1.234,5"},
      {ZQDATA_TYPE_TIME_OF_DAY, "", 3600, ZQDATA_TYPE_TIME_OF_DAY, "1:00:00 AM"},
      {99, "other", 0, ZQDATA_TYPE_CHAR, "other"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.type);
    CFunctionResult result;
    result.Fill(c.text, c.n, c.type, none);
    CZQValueStruct value;
    value.SetInteger(-1);
    SetValueFromFunctionResult(result, value, nullptr);
    EXPECT_EQ(value.GetDataType(), c.valueType);
    CGNString shown;
    value.FormatForDisplay(shown);
    EXPECT_STREQ(shown, c.shown);
  }
  CGNString decimal("12.345.678,9");
  NormalizeDecimalText(decimal);
  EXPECT_STREQ(decimal, "12,345,678.9");
  PinClientLocale();
}

}  // namespace csfunctiontest
