// Typed values read and shown by the client locale (pinned): decimals and
// currencies in both notations, dates, date-times and times of day; their
// display texts, their definition texts both ways, and the pending error
// that unreadable text leaves (never a silently different value). Also the
// range texts of the date and time messages.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "zfclist.h"
#include "zfclocalepin.h"
#include "zfcmsg.h"
#include "zfcvalue.h"

namespace zfcvaluelocaletest {

class LocaleValueTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
  }
  void TearDown() override { PinClientLocale(); }
};

std::string Display(CZQValueStruct& v)
{
  CGNString text("sentinel");
  v.FormatForDisplay(text);
  return static_cast<const char*>(text);
}

std::string DefText(CZQValueStruct& v)
{
  CGNString text("sentinel");
  EXPECT_TRUE(v.ToDefinitionText(text));
  return static_cast<const char*>(text);
}

std::string Csv(const CZQValueStruct& v)
{
  CGNString text("sentinel");
  v.ToCsvText(text, CZQNameList());
  return static_cast<const char*>(text);
}

// The definition text read back gives the same type and definition text.
void ExpectDefinitionRoundTrip(CZQValueStruct& v)
{
  std::string def = DefText(v) + "\\";
  CZQValueStruct back;
  const char* p = def.c_str();
  ASSERT_TRUE(back.ParseDefinitionText(&p, nullptr)) << def;
  EXPECT_EQ(back.GetDataType(), v.GetDataType());
  EXPECT_EQ(DefText(back) + "\\", def);
}

constexpr int kNull = -1;  // the value is null

TEST_F(LocaleValueTest, DecimalsFromText)
{
  static const struct {
    const char *decimal, *group;  // the locale's symbols
    const char* text;
    const char* stored;  // nullptr: null value
    int error;
    const char* display;  // precision -1
  } kCases[] = {
      {".", ",", "1,234.50", "1234.50", 0, "1,234.50"},
      {".", ",", " 42 ", "42", 0, "42"},
      {".", ",", "-1,000", "-1000", 0, "-1,000"},
      {".", ",", "1e3", "1000", 0, "1,000"},
      {".", ",", "1.5e-2", "0.015", 0, "0.015"},
      {".", ",", "-2.5e1", "-25", 0, "-25"},
      {".", ",", ".5", "0.5", 0, "0.5"},
      {".", ",", "1234567.125", "1234567.125", 0, "1,234,567.125"},
      {".", ",", "1,2345", nullptr, 1548, ""},
      {".", ",", "12,34", nullptr, 1548, ""},
      {".", ",", ",123", nullptr, 1548, ""},
      {".", ",", "1.2.3", nullptr, 1548, ""},
      {".", ",", "12abc", nullptr, 1548, ""},
      {".", ",", "(5)", nullptr, 1548, ""},
      {".", ",", "-", nullptr, 1548, ""},
      {".", ",", "1e400", nullptr, 1548, ""},  // refused, not cut to 1
      {".", ",", "   ", nullptr, 0, ""},
      {",", ".", "1.234,50", "1234.50", 0, "1.234,50"},
      {",", ".", "1234,5", "1234.5", 0, "1.234,5"},
      {",", ".", "1.5", "1.5", 0, "1,5"},  // the neutral notation is tried first
      {",", ".", "1,2e3", "1200", 0, "1.200"},
      {",", ".", "1.23,4", nullptr, 1548, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " in " + c.decimal);
    PinClientLocale(c.decimal, c.group);
    CZQValueStruct v;
    v.SetChar("previous");
    v.SetDecimalFromText(c.text);
    EXPECT_EQ(v.GetErrorNumber(), c.error);
    if (c.error) {
      EXPECT_STREQ(v.GetErrorArgument(), std::string(c.text).substr(
                                             std::string(c.text).find_first_not_of(' ')).c_str());
    }
    if (!c.stored) {
      EXPECT_TRUE(v.IsNull());
      continue;
    }
    EXPECT_EQ(v.GetDataType(), 10u);
    EXPECT_STREQ(v.GetDecimalString(), c.stored);
    EXPECT_STREQ(v.GetZQValueStruct()->u.decimalVal, c.stored);
    EXPECT_EQ(Display(v), c.display);
    // The stored neutral text does not depend on the locale.
    EXPECT_EQ(DefText(v), "10\\" + std::to_string(strlen(c.stored)) + "\\" + c.stored);
    ExpectDefinitionRoundTrip(v);
  }
}

TEST_F(LocaleValueTest, DecimalDisplayPrecision)
{
  static const struct {
    const char* stored;
    int precision;
    const char *point, *comma;  // display in each locale
  } kCases[] = {
      {"12.345", 2, "12.35", "12,35"},
      {"-12.345", 2, "-12.35", "-12,35"},
      {"12.344", 2, "12.34", "12,34"},
      {"12.3", 3, "12.300", "12,300"},
      {"12", 2, "12.00", "12,00"},
      {"12", 0, "12", "12"},
      {"9.995", 2, "10.00", "10,00"},
      {"999.5", 0, "1,000", "1.000"},
      {"0.004", 2, "0.00", "0,00"},
      {"1234.5678", -1, "1,234.5678", "1.234,5678"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.stored) + " " + std::to_string(c.precision));
    CZQValueStruct v;
    v.SetFromDefinitionText(10, c.stored);
    v.SetPrecision(c.precision);
    PinClientLocale(".", ",");
    EXPECT_EQ(Display(v), c.point);
    PinClientLocale(",", ".");
    EXPECT_EQ(Display(v), c.comma);
    EXPECT_STREQ(v.GetDecimalString(), c.stored);
  }
  CGNString rounded;
  RoundDecimalValue("-0.4", 0, rounded);
  EXPECT_STREQ(rounded, "-0");
  RoundDecimalValue(".96", 1, rounded);
  EXPECT_STREQ(rounded, "1.0");
}

TEST_F(LocaleValueTest, CurrenciesFromText)
{
  static const struct {
    const char *decimal, *group;
    const char* text;
    const char* stored;  // the owned text; nullptr: the previous value stays
    const char *amount, *code;
    const char* display;
  } kCases[] = {
      {".", ",", "1,234.50 usd", "1234.50 USD", "1234.50", "USD", "1,234.50 USD"},
      {".", ",", " 12 EUR ", "12 EUR", "12", "EUR", "12 EUR"},
      {".", ",", "-5.25", "-5.25", "-5.25", "", "-5.25"},
      {".", ",", "1e3 USD", "1000 USD", "1000", "USD", "1,000 USD"},
      {".", ",", "USD", "USD", "", "USD", "USD"},
      {".", ",", "12,34 USD", nullptr, nullptr, nullptr, nullptr},
      {".", ",", "1x USD", nullptr, nullptr, nullptr, nullptr},
      {".", ",", "ab", nullptr, nullptr, nullptr, nullptr},
      // A backslash has no form in a currency's definition text.
      {".", ",", "1\\2 USD", nullptr, nullptr, nullptr, nullptr},
      {".", ",", "12 U\\D", nullptr, nullptr, nullptr, nullptr},
      {",", ".", "1.234,50 EUR", "1234.50 EUR", "1234.50", "EUR", "1.234,50 EUR"},
      {",", ".", "0,5 eur", "0.5 EUR", "0.5", "EUR", "0,5 EUR"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " in " + c.decimal);
    PinClientLocale(c.decimal, c.group);
    CZQValueStruct v;
    v.SetCurrencyFromText("7 GBP", 100, true);
    v.SetCurrencyFromText(c.text, 200, true);
    CGNString amount, code;
    int32_t date = -1;
    v.GetCurrencyParts(amount, code, date);
    EXPECT_EQ(v.GetDataType(), 12u);
    if (!c.stored) {
      EXPECT_EQ(v.GetErrorNumber(), 1896);
      EXPECT_STREQ(v.GetCurrencyString(), "7 GBP");
      EXPECT_STREQ(amount, "7");
      EXPECT_EQ(date, 100);
      continue;
    }
    EXPECT_EQ(v.GetErrorNumber(), 0);
    EXPECT_STREQ(v.GetCurrencyString(), c.stored);
    EXPECT_STREQ(amount, c.amount);
    EXPECT_STREQ(code, c.code);
    EXPECT_EQ(date, 200);
    EXPECT_EQ(Display(v), c.display);
    const ZQCurrencyStruct* api = v.GetZQValueStruct()->u.currencyVal;
    ASSERT_NE(api, nullptr);
    EXPECT_STREQ(api->value, c.amount);
    EXPECT_STREQ(api->currencyCode, c.code);
    ExpectDefinitionRoundTrip(v);
    // The plain definition text of a currency is its owned text.
    CZQValueStruct plain;
    plain.SetFromDefinitionText(12, c.stored);
    EXPECT_STREQ(plain.GetCurrencyString(), c.stored);
  }
}

TEST_F(LocaleValueTest, CurrencyParts)
{
  CZQValueStruct v;
  v.SetCurrencyFromText("   ");
  EXPECT_EQ(v.GetDataType(), 12u);
  EXPECT_STREQ(v.GetCurrencyString(), "");
  v.SetCurrencyFromText("1,234.5 usd");
  v.SetPrecision(2);
  EXPECT_EQ(Display(v), "1,234.50 USD");
  v.SetCurrencyAmountFromText("2,000.125");
  EXPECT_STREQ(v.GetCurrencyString(), "2000.125 USD");
  EXPECT_EQ(Display(v), "2,000.13 USD");
  v.SetCurrencyAmountFromText("2,00");
  EXPECT_EQ(v.GetErrorNumber(), 1896);
  EXPECT_STREQ(v.GetCurrencyString(), "2000.125 USD");
  v.SetCurrencyCode("eur");
  EXPECT_STREQ(v.GetCurrencyString(), "2000.125 EUR");
  CGNString amount, code;
  int32_t date = -1;
  v.GetCurrencyParts(amount, code, date);
  EXPECT_STREQ(amount, "2000.125");
  EXPECT_STREQ(code, "eur");  // the structure keeps the code as given
  EXPECT_STREQ(v.GetZQValueStruct()->u.currencyVal->currencyCode, "EUR");

  // A currency of definition text without a code has no blank after its amount.
  const char* def = "12\\0\\2\\12\\0\\\\0\\0\\";
  ASSERT_TRUE(v.ParseDefinitionText(&def, nullptr));
  EXPECT_STREQ(v.GetCurrencyString(), "12");

  // An amount for a value of another type starts a currency of its own.
  CZQValueStruct w;
  w.SetChar("abc");
  w.SetCurrencyAmountFromText("5");
  EXPECT_EQ(w.GetDataType(), 12u);
  EXPECT_STREQ(w.GetCurrencyString(), "5");
}

TEST_F(LocaleValueTest, DatesAndTimesFromText)
{
  enum Setter { kDateTime = 7, kDate = 13, kTimeOfDay = 14 };
  static const struct {
    Setter setter;
    const char* text;
    bool keep;
    int type;  // kNull, 2 (the previous value stays), 4 (text kept) or the setter's
    int32_t number;
    int error;
    const char* display;  // short date format; nullptr: not shown
  } kCases[] = {
      {kDateTime, "3/5/2006 2:07:09 PM", false, 7, 1141567629, 0, "3/5/2006 2:07:09 PM"},
      {kDateTime, "  3/5/2006 2:07:09 PM ", true, 7, 1141567629, 0, "3/5/2006 2:07:09 PM"},
      {kDateTime, "March 5, 2006 14:07:09", true, 7, 1141567629, 0, "3/5/2006 2:07:09 PM"},
      {kDateTime, "3/5/2006", true, 7, 1141516800, 0, "3/5/2006 12:00:00 AM"},
      {kDateTime, "1/1/1970", true, 7, 0, 0, "1/1/1970 12:00:00 AM"},
      {kDateTime, "1141567629", true, 7, 1141567629, 0, "3/5/2006 2:07:09 PM"},
      {kDateTime, "", true, kNull, 0, 0, nullptr},
      {kDateTime, "abc", true, 4, 0, 1590, nullptr},
      {kDateTime, "abc", false, 7, 0, 1590, nullptr},
      {kDateTime, "1/19/2038 00:00", true, 4, 0, 1889, nullptr},
      {kDateTime, "1/18/2038 3:14:08 AM", true, 4, 0, 1889, nullptr},
      {kDateTime, "3/5/2006 25:00:00", true, 4, 0, 1889, nullptr},
      {kDateTime, "2/30/2006", true, 4, 0, 2050, nullptr},
      {kDateTime, "2/31/2024 10:00", true, 4, 0, 2050, nullptr},
      {kDateTime, "12/45/2006", false, 7, 12, 2050, nullptr},
      {kDateTime, "-5", false, 2, 99, 1889, nullptr},  // before 1970: the value stays
      {kDate, "3/5/2006", true, 13, 2453800, 0, "3/5/2006"},
      {kDate, "Sunday, March 05, 2006", false, 13, 2453800, 0, "3/5/2006"},
      {kDate, "10/4/1582", true, 13, 2299160, 0, "10/4/1582"},
      {kDate, "10/15/1582", true, 13, 2299161, 0, "10/15/1582"},
      {kDate, "1/1/9999", true, 13, 5373120, 0, "1/1/9999"},
      {kDate, "2460000", true, 13, 2460000, 0, "2/24/2023"},
      {kDate, "", true, kNull, 0, 0, nullptr},
      {kDate, "hello", true, 4, 0, 1590, nullptr},
      {kDate, "hello", false, 13, 0, 1590, nullptr},
      // A day the month has not, or a day of the 1582 change: no such day,
      // not a date out of range; a real day past 1/1/9999 is out of range.
      {kDate, "2/30/2006", true, 4, 0, 2050, nullptr},
      {kDate, "2/31/2024", true, 4, 0, 2050, nullptr},
      {kDate, "13/1/2024", true, 4, 0, 2050, nullptr},
      {kDate, "2/30/9999", true, 4, 0, 2050, nullptr},
      {kDate, "1/2/9999", true, 4, 0, 1897, nullptr},
      {kDate, "10/10/1582", true, 4, 0, 2050, nullptr},
      {kDate, "3/5/2006 junk", true, 4, 0, 1590, nullptr},
      // The date reader takes the year by the short format and leaves the
      // era unread: refused, not taken as a date of our era.
      {kDate, "12/25/44 B.C.", true, 4, 0, 1590, nullptr},
      {kTimeOfDay, "2:07:09 PM", true, 14, 50829, 0, "2:07:09 PM"},
      {kTimeOfDay, "14:07:09", true, 14, 50829, 0, "2:07:09 PM"},
      {kTimeOfDay, "12:00:00 AM", true, 14, 0, 0, "12:00:00 AM"},
      {kTimeOfDay, "11:59:59 PM", false, 14, 86399, 0, "11:59:59 PM"},
      {kTimeOfDay, "", true, kNull, 0, 0, nullptr},
      {kTimeOfDay, "25:00:00", true, 4, 0, 1891, nullptr},
      {kTimeOfDay, "abc", true, 4, 0, 1590, nullptr},
      {kTimeOfDay, "abc", false, 14, 0, 1590, "12:00:00 AM"},
      {kTimeOfDay, "90000", false, 2, 99, 1891, nullptr},  // past the day: the value stays
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.setter) + " " + c.text + (c.keep ? " keep" : ""));
    CZQValueStruct v;
    v.SetInteger(99);
    if (c.setter == kDateTime)
      v.SetTimeFromText(c.text, 1, c.keep);
    else if (c.setter == kDate)
      v.SetDateFromText(c.text, c.keep);
    else
      v.SetTimeOfDayFromText(c.text, c.keep);
    EXPECT_EQ(v.GetErrorNumber(), c.error);
    if (c.type == kNull) {
      EXPECT_TRUE(v.IsNull());
      continue;
    }
    ASSERT_EQ(int(v.GetDataType()), c.type);
    if (c.type == 4) {
      std::string t(c.text);
      EXPECT_STREQ(v.GetCharValue(), t.c_str());
      EXPECT_STREQ(v.GetErrorArgument(), t.c_str());
      continue;
    }
    EXPECT_EQ(v.GetIntValue(), c.number);
    ExpectDefinitionRoundTrip(v);
    if (!c.display)
      continue;
    v.SetDateFormat(1);
    EXPECT_EQ(Display(v), c.display);
    EXPECT_EQ(Csv(v), std::string("\"") + c.display + "\"");
    // The display text reads back as plain definition text.
    CZQValueStruct back;
    back.SetFromDefinitionText(c.setter, c.display);
    EXPECT_EQ(back.GetDataType(), unsigned(c.setter));
    EXPECT_EQ(back.GetIntValue(), c.number);
  }
}

TEST_F(LocaleValueTest, DateTimeDisplayAndDefinitionText)
{
  CZQValueStruct v;
  v.SetTime(1141567629);
  EXPECT_EQ(Display(v), "Sunday, March 05, 2006 2:07:09 PM");  // selector 2 at construction
  EXPECT_EQ(Csv(v), "\"3/5/2006 2:07:09 PM\"");
  v.SetDateFormat(1);
  EXPECT_EQ(Display(v), "3/5/2006 2:07:09 PM");
  EXPECT_EQ(DefText(v), "7\\1141567629");
  // Its display text, given as plain definition text, reads back.
  CZQValueStruct back;
  back.SetFromDefinitionText(7, Display(v).c_str());
  EXPECT_EQ(back.GetDataType(), 7u);
  EXPECT_EQ(back.GetTimeValue(), 1141567629);
  back.SetFromDefinitionText(7, "1141567629");
  EXPECT_EQ(back.GetTimeValue(), 1141567629);
  back.SetFromDefinitionText(7, "$-2$");
  EXPECT_EQ(back.GetDataType(), 1u);
  // A negative count keeps the previous value.
  v.SetTime(-1);
  EXPECT_EQ(v.GetErrorNumber(), 1889);
  EXPECT_EQ(v.GetTimeValue(), 1141567629);
}

TEST_F(LocaleValueTest, DateAndTimeOfDayEdges)
{
  CZQValueStruct v;
  v.SetDate(2453800);
  EXPECT_EQ(Display(v), "Sunday, March 05, 2006");
  v.SetDate(1705711);
  v.SetDateFormat(1);
  EXPECT_EQ(Display(v), "12/25/0044 B.C.");
  // Text the date reader leaves unread is no date in definition text either.
  v.SetFromDefinitionText(13, "3/5/2006 junk");
  EXPECT_EQ(v.GetDateValue(), 3);
  v.SetTimeOfDay(60);
  v.SetTimeOfDay(-5);
  EXPECT_EQ(v.GetErrorNumber(), 1891);
  EXPECT_EQ(v.GetTimeOfDayValue(), 60);
  v.SetFromDefinitionText(14, "3600");
  EXPECT_EQ(v.GetTimeOfDayValue(), 3600);
}

void RangeTexts(CGNString& text, int nMessageNum)
{
  text.Empty();
  if (nMessageNum == 1889)
    text = "Date is out of allowed range of 01/01/1970 - 01/19/2038 (GMT) for Windows client.";
  else if (nMessageNum == 1891)
    text = "Time is out of allowed range of %s and %s.";
  else if (nMessageNum == 1892)
    text = "Date and time are out of allowed range of %s through %s.";
}

TEST_F(LocaleValueTest, RangeMessagesNameTheRange)
{
  SetClientMessageSource(RangeTexts);
  CZQStatusList list;
  EXPECT_TRUE(list.AddMessage(1889, 2));
  EXPECT_TRUE(list.AddMessage(1891, 2));
  EXPECT_TRUE(list.AddMessage(1892, 2));
  SetClientMessageSource(nullptr);
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_STREQ(list.GetItem(0)->GetMessageText(),
               "Date is out of allowed range of 01/01/1970 - 01/19/2038 (GMT) for Windows client.");
  EXPECT_STREQ(list.GetItem(1)->GetMessageText(),
               "Time is out of allowed range of 12:00:00 AM and 11:59:59 PM.");
  EXPECT_STREQ(list.GetItem(2)->GetMessageText(),
               "Date and time are out of allowed range of 1/1/1970 12:00:00 AM through "
               "1/19/2038 3:14:07 AM.");
}

}  // namespace zfcvaluelocaletest
