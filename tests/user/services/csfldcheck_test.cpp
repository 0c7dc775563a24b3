// Field value checks on a form of the stateful test server: conversion
// errors, required fields, limits and their range texts.
#include "csfixture.h"

#include "csfldcheck.h"
#include "csmacrec.h"
#include "csmsg.h"
#include "csvalue.h"
#include "zfclimit.h"
#include "zfcschma.h"

namespace csfldchecktest {

std::string CheckFixture()
{
  return "form Checks\n"
         "field 1 char Request ID\noption 2\nlabel 536870912 Request ID\n"
         "field 536870913 integer Count\noption 2\nlabel 536870912 Number of items\nrange 1 10\n"
         "field 536870914 char Summary\noption 1\nlabel 536870912 Summary\n"
         "field 536870915 integer Free\noption 2\nlabel 536870912 Free\n"
         "field 536870916 currency Cost\noption 2\nlabel 536870912 Cost\n"
         "field 536870917 real Ratio\noption 2\nlabel 536870912 Ratio\nprecision 2\nrange 0.5 1.5\n"
         "field 536870918 trim Caption\n"
         // Limits without a range: a real field given only its precision
         // (low and high 0), a decimal one with low and high 0.
         "field 536870919 real Weight\noption 2\nlabel 536870912 Weight\nprecision 2\n"
         "field 536870920 decimal Price\noption 2\nlabel 536870912 Price\nprecision 2\nrange 1.00 9.99\n"
         "field 536870921 decimal Tax\noption 2\nlabel 536870912 Tax\nprecision 2\nrange 0 0\n"
         "field 536870922 date Due\noption 2\nlabel 536870912 Due\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n";
}

class FieldCheckTest : public CacheTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    StartCache(CheckFixture());
    form_ = Open(*qdk_, "Checks");
    ASSERT_TRUE(form_) << StatusText();
    Data(536870914).SetDefaultValue(nullptr);
  }
  void TearDown() override
  {
    form_.reset();
    CacheTest::TearDown();
  }
  CCSFieldInstance& Field(ZQInternalId id) { return *form_->GetFieldInstances().FindField(id); }
  CZQDataField& Data(ZQInternalId id) { return *Field(id).GetField()->AsDataField(); }

  // "<number>|<appended text>" per entry; the bad fields' ids.
  std::vector<std::string> Check(bool bRequired)
  {
    CZQStatusList status;
    status.AddMessage(1, 0);  // emptied by the check
    CCSFieldInstanceList bad;
    const bool ok = CheckFieldValues(form_->GetFieldInstances(), status, bad, bRequired, nullptr);
    std::vector<std::string> out;
    for (int i = 0; i < status.GetCount(); ++i) {
      CZQStatusStruct* p = status.GetItem(i);
      EXPECT_EQ(p->GetMessageType(), 2);
      out.push_back(std::to_string(p->GetMessageNum()) + "|" + (p->GetAppendedText() ? p->GetAppendedText() : ""));
    }
    EXPECT_EQ(ok, out.empty());
    EXPECT_EQ(bad.GetCount(), int(out.size()));
    return out;
  }
  std::unique_ptr<CCSSchema> form_;
};

TEST_F(FieldCheckTest, LimitsGiveRangeTextsAndLabels)
{
  static const struct {
    const char* count;
    const char* ratio;
    std::vector<std::string> errors;
  } kCases[] = {
      {"11", "1", {"306| (1-10) : Number of items"}},
      {"10", "1", {}},
      {"1", "1", {}},
      {"0", "2", {"306| (1-10) : Number of items", "306| (0.50 - 1.50) : Ratio"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.count) + " " + c.ratio);
    Field(536870913).SetValueFromText(c.count, 1);
    Field(536870917).SetValueFromText(c.ratio, 1);
    Field(536870915).SetValueFromText("123456", 1);  // no limits: anything passes
    EXPECT_EQ(Check(false), c.errors);
  }
}

// Real and decimal limits whose low and high are equal have no range: any
// value passes, while a decimal field with a range keeps its check.
TEST_F(FieldCheckTest, RealAndDecimalLimitsWithoutARangeRestrictNothing)
{
  ASSERT_EQ(Data(536870919).GetFieldLimit().GetLimitStruct().dataType, uint32_t(ZQDATA_TYPE_REAL));
  EXPECT_FALSE(Data(536870919).GetFieldLimit().HasRange());
  EXPECT_FALSE(Data(536870921).GetFieldLimit().HasRange());
  EXPECT_TRUE(Data(536870920).GetFieldLimit().HasRange());
  static const struct {
    const char *weight, *price, *tax;
    std::vector<std::string> errors;
  } kCases[] = {
      {"12.5", "5.00", "3.25", {}},
      {"-7", "1.00", "1000000", {}},
      {"0", "9.99", "0", {}},
      {"1", "10.00", "1", {"306| (1.00-9.99) : Price"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.weight) + " " + c.price + " " + c.tax);
    Field(536870919).SetValueFromText(c.weight, 1);
    Field(536870920).SetValueFromText(c.price, 1);
    Field(536870921).SetValueFromText(c.tax, 1);
    EXPECT_EQ(Check(false), c.errors);
  }
}

TEST_F(FieldCheckTest, RequiredFieldsOnlyWhenAsked)
{
  EXPECT_EQ(Check(false), std::vector<std::string>{});
  EXPECT_EQ(Check(true), std::vector<std::string>{"307|: Summary"});
  CZQValueStruct dflt;
  dflt.SetChar("given", false);
  Data(536870914).SetDefaultValue(&dflt);
  EXPECT_EQ(Check(true), std::vector<std::string>{});
}

TEST_F(FieldCheckTest, CurrencyNeedsBothAmountAndCode)
{
  static const struct {
    const char* text;
    std::vector<std::string> errors;
  } kCases[] = {
      {"12.50", {"981|: Cost"}},
      {"USD", {"980|: Cost"}},
      {"12.50 USD", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Field(536870916).SetValueFromText(c.text, 1);
    EXPECT_EQ(Check(false), c.errors);
  }
  // Allowed currencies: another code fails with the range, an allowed
  // code out of range with the code.
  CZQCurrencyDetailList allowed;
  ZQCurrencyDetailStruct eur{"EUR", 2};
  ASSERT_TRUE(allowed.Add(eur));
  CZQFieldLimit& limit = Data(536870916).GetFieldLimit();
  limit.SetCurrencyLimits("1", "100");
  limit.SetAllowedCurrencies(allowed);
  Field(536870916).SetValueFromText("12.50 USD", 1);
  EXPECT_EQ(Check(false), std::vector<std::string>{"306| (1-100) : Cost"});
  Field(536870916).SetValueFromText("500 EUR", 1);
  EXPECT_EQ(Check(false), std::vector<std::string>{"306|(EUR): Cost"});
  Field(536870916).SetValueFromText("50 EUR", 1);
  EXPECT_EQ(Check(false), std::vector<std::string>{});
}

TEST_F(FieldCheckTest, ParametersPassWhileAMacroIsRecorded)
{
  CCSMacroRecorder& recorder = qdk_->recorder;
  Field(536870913).GetValue()->SetChar("$PARAM$", false);
  EXPECT_EQ(Check(false), std::vector<std::string>{"306| (1-10) : Number of items"});
  recorder.Start();
  EXPECT_EQ(Check(false), std::vector<std::string>{});
  recorder.Pause();
  EXPECT_EQ(Check(false).size(), 1u);
}

TEST_F(FieldCheckTest, UnparsedTextsGiveTheirNumberAndTheText)
{
  Field(536870913).SetValueFromText("abc", 1);
  const int number = Field(536870913).GetValue()->GetErrorNumber();
  ASSERT_NE(number, 0);
  const std::string expected = std::to_string(number) + "| \"abc\": Number of items";
  EXPECT_EQ(Check(false), std::vector<std::string>{expected});

  CZQStatusList status;
  CCSFieldInstanceList bad;
  EXPECT_FALSE(CheckConversionErrors(form_->GetFieldInstances(), status, bad, nullptr));
  ASSERT_EQ(status.GetCount(), 1);
  EXPECT_EQ(status.GetItem(0)->GetMessageNum(), number);
  ASSERT_EQ(bad.GetCount(), 1);
  EXPECT_EQ(bad.GetItem(0)->GetFieldId(), 536870913u);
  EXPECT_NE(bad.GetItem(0), &Field(536870913));  // a copy
}

// What the user is shown for a text a field could not read: the client's
// own wording of the value's error, never the catalog's note of a missing
// text.
TEST_F(FieldCheckTest, UnparsedTextsShowTheirClientText)
{
  static const struct {
    ZQInternalId field;
    const char* typed;
    int number;
    const char* text;
  } kCases[] = {
      {536870913, "12abc", 1546, "You entered a nondigit character for a numeric field."},
      {536870913, "99999999999", 1547,
       "You entered a value for a numeric field that is either smaller than the minimum size allowed or larger "
       "than the maximum size allowed."},
      {536870917, "1.5x", 1545, "You have entered an improperly formatted value for a real field."},
      {536870922, "abc", 1590, "Format of date or time value is not recognized."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    Field(c.field).SetValueFromText(c.typed, 1);
    CZQStatusList status;
    CCSFieldInstanceList bad;
    EXPECT_FALSE(CheckConversionErrors(form_->GetFieldInstances(), status, bad, nullptr));
    ASSERT_EQ(status.GetCount(), 1);
    EXPECT_EQ(status.GetItem(0)->GetMessageNum(), c.number);
    EXPECT_STREQ(status.GetItem(0)->GetMessageText(), c.text);
    Field(c.field).SetValueFromText("", 1);
  }
}

TEST_F(FieldCheckTest, RangeMessagesNameTheRange)
{
  CZQStatusStruct entry;
  entry.Set(2, 1891);
  FormatFieldError(form_->GetFieldInstances(), entry, "", Field(536870915), nullptr);
  // The times as the locale shows them, one blank before each.
  EXPECT_STREQ(entry.GetMessageText(), "Time is out of allowed range of 12:00:00 AM and 11:59:59 PM.");
  EXPECT_STREQ(entry.GetAppendedText(), ": Free");
}

}  // namespace csfldchecktest
