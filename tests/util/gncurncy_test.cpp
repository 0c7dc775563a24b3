#include "gncurncy.h"

#include <gtest/gtest.h>

#include <string>

#include "clclocale.h"

namespace gncurncytest {

// Regional decimal comma and full stop as digit group separator.
class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CLCGlobalLocale::Instance()->Customize("HH:mm:ss", "", "", 0, "3;0", 0, 0, ",", "-", ".", "");
  }
  void TearDown() override { CLCGlobalLocale::Free(); }
};

TEST_F(CurrencyTest, SplitAndFormat) {
  static const struct {
    const char* text;
    const char* amount;
    const char* code;
    unsigned char cResult;
    const char* cDisplay;
    const char* regionalDisplay;  // grouping wanted
  } kCases[] = {
      {"1.234,50 usd", "1.234,50", "usd", 1, "1234.50 USD", "1.234,50 USD"},
      // Typed amounts are read in the regional form: here "." groups digits.
      {"1234.50 USD", "1234.50", "USD", 1, "123450 USD", "1.234,50 USD"},
      {"12.50EUR", "12.50", "EUR", 1, "1250 EUR", "12,50 EUR"},
      {"  7   jpy  ", "7", "jpy", 1, "7 JPY", "7 JPY"},
      {"-5 CHF", "-5", "CHF", 1, "-5 CHF", "-5 CHF"},
      {"USD", "", "USD", 1, "USD", "USD"},
      {"US", "", "", 1, "", ""},
      {"42", "42", "", 1, "42", "42"},
      // Amounts that are not numbers fail and keep the value as typed.
      {"12 US", "12 US", "", 0, "12 US", "12 US"},
      {"12abc USD", "12abc", "USD", 0, "12abc USD", "12abc USD"},
      {"1,2,3 eur", "1,2,3", "eur", 0, "1,2,3 eur", "1,2,3 eur"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("currency text '") + c.text + "'");
    CGNCurrency value{CGNString(c.text)};
    EXPECT_STREQ(value.GetDecimalPortion(), c.amount);
    EXPECT_STREQ(value.GetCodePortion(), c.code);

    CGNCurrency toC{CGNString(c.text)};
    EXPECT_EQ(toC.FormatCurrencyToCLocale(), c.cResult);
    EXPECT_STREQ(toC.GetDisplayCurrency(), c.cDisplay);

    CGNCurrency regional{CGNString(c.text)};
    EXPECT_EQ(regional.FormatCurrencyToRegional(1), c.cResult);
    EXPECT_STREQ(regional.GetDisplayCurrency(), c.regionalDisplay);
    EXPECT_STREQ(regional.GetBuffer(), c.text);  // the value itself is untouched
  }
}

TEST_F(CurrencyTest, FormattingUpperCasesTheCode) {
  CGNCurrency value{CGNString("1.234,50 usd")};
  ASSERT_EQ(value.FormatCurrencyToCLocale(), 1);
  EXPECT_STREQ(value.GetDisplayCurrency(), "1234.50 USD");
  EXPECT_STREQ(value.GetCodePortion(), "USD");
  value.ResetDisplayBuffer();
  EXPECT_STREQ(value.GetDisplayCurrency(), "1.234,50 USD");
}

TEST_F(CurrencyTest, UpdatingParts) {
  CGNCurrency value{CGNString("5 USD")};
  CGNString code("eur");
  value.UpdateCodePortion(code);
  EXPECT_STREQ(value.GetBuffer(), "5 eur");
  EXPECT_TRUE(value.GetDisplayCurrency().IsEmpty());
  ASSERT_EQ(value.FormatCurrencyToRegional(1), 1);
  EXPECT_STREQ(value.GetDisplayCurrency(), "5 EUR");

  CGNString amount("1234,5");
  value.UpdateDecimalPortion(amount);
  EXPECT_STREQ(value.GetBuffer(), "1234,5 EUR");
  ASSERT_EQ(value.FormatCurrencyToCLocale(), 1);
  EXPECT_STREQ(value.GetDisplayCurrency(), "1234.5 EUR");

  CGNCurrency plain{CGNString("3")};
  CGNString seven("7");
  plain.UpdateDecimalPortion(seven);
  EXPECT_STREQ(plain.GetBuffer(), "7");
  CGNString none;
  value.UpdateCodePortion(none);
  EXPECT_STREQ(value.GetBuffer(), "1234,5");
}

TEST_F(CurrencyTest, AssignmentEqualityAndEmptiness) {
  CGNCurrency value{CGNString("5 USD")};
  EXPECT_STREQ(value.GetCodePortion(), "USD");
  value = CGNString("9 GBP");  // a new text is split again on demand
  EXPECT_STREQ(value.GetCodePortion(), "GBP");
  EXPECT_STREQ(value.GetDecimalPortion(), "9");
  CGNString text("1 CAD");
  value.SetBuffer(text);
  EXPECT_STREQ(value.GetCodePortion(), "CAD");

  EXPECT_FALSE(CGNCurrency(CGNString("5 USD")) == CGNCurrency(CGNString("5 usd")));
  EXPECT_TRUE(CGNCurrency(CGNString("5 USD")) == CGNCurrency(CGNString("5 USD")));

  CGNCurrency copy(value);
  EXPECT_STREQ(copy.GetBuffer(), "1 CAD");
  EXPECT_STREQ(copy.GetDecimalPortion(), "1");
  CGNCurrency assigned;
  assigned = value;
  EXPECT_TRUE(assigned == value);

  CGNCurrency empty{CGNString("")};
  EXPECT_EQ(empty.IsEmpty(), 1);
  EXPECT_TRUE(empty.GetCodePortion().IsEmpty());
  value = CGNString("");
  EXPECT_EQ(value.IsEmpty(), 1);
  EXPECT_TRUE(value.GetCodePortion().IsEmpty());
  EXPECT_EQ(value.FormatCurrencyToCLocale(), 1);
  EXPECT_TRUE(value.GetDisplayCurrency().IsEmpty());
}

}  // namespace gncurncytest
