#include "gndecml.h"

#include <gtest/gtest.h>

#include <string>

#include "clclocale.h"

namespace gndecmltest {

// The process-wide locale pinned to the decimal comma, the full stop as
// digit group separator and groups of three, whatever the machine says.
class DecimalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CLCGlobalLocale::Instance()->Customize("HH:mm:ss", "", "", 0, "3;0", 0, 0, ",", "-", ".", "");
  }
  void TearDown() override { CLCGlobalLocale::Free(); }

  static void SetGrouping(const char* grouping) {
    CLCGlobalLocale::Instance()->Customize("HH:mm:ss", "", "", 0, grouping, 0, 0, ",", "-", ".", "");
  }
};

const char* const kNotANumber = "<not a number>";

std::string ToC(const char* raw, unsigned char force) {
  CGNDecimal d{CGNString(raw)};
  CGNString out("sentinel");
  const unsigned char ok = d.ConvertToCLocale(force);
  d.GetDisplayBuffer(out);
  if (!ok) return out.IsEmpty() ? kNotANumber : "<failed but display kept>";
  return static_cast<const char*>(out);
}

std::string ToRegional(const char* raw, unsigned char grouping) {
  CGNDecimal d{CGNString(raw)};
  CGNString out("sentinel");
  const unsigned char ok = d.ConvertToRegionalLocale(grouping);
  d.GetDisplayBuffer(out);
  if (!ok) return out.IsEmpty() ? kNotANumber : "<failed but display kept>";
  return static_cast<const char*>(out);
}

TEST_F(DecimalTest, ToLocaleNeutral) {
  static const struct {
    const char* raw;
    unsigned char force;
    const char* expected;
  } kCases[] = {
      {"1.234,5", 1, "1234.5"},
      {"1.234", 1, "1234"},       // forced: read with the regional characters
      {"1.234", 0, "1.234"},      // reads as locale-neutral
      {"1234.50", 0, "1234.50"},  // fraction digits are kept as they are
      {",5", 1, "0.5"},
      {",5", 0, "0.5"},
      {"-5", 1, "-5"},
      {"5-", 1, "-5"},
      {"(5)", 1, "-5"},
      {"  -1.234,5  ", 1, "-1234.5"},
      {"007", 1, "007"},
      {"", 1, "0"},
      {"", 0, "0"},
      {"1.2.3", 1, "123"},  // separators are dropped wherever they stand
      {"--5", 1, kNotANumber},
      {"+5", 1, kNotANumber},
      {"5)", 1, kNotANumber},
      {"(5", 1, kNotANumber},
      {",", 1, kNotANumber},
      {"1,2,3", 1, kNotANumber},
      {"1,2.3", 1, kNotANumber},
      {"   ", 1, kNotANumber},
      {"12abc", 1, kNotANumber},
      {"abc", 1, kNotANumber},
      {"- 5", 1, kNotANumber},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("raw '") + c.raw + "' force " + std::to_string(c.force));
    EXPECT_EQ(ToC(c.raw, c.force), c.expected);
  }
}

TEST_F(DecimalTest, ToRegional) {
  static const struct {
    const char* raw;
    unsigned char grouping;
    const char* expected;
  } kCases[] = {
      {"1234567.891", 1, "1.234.567,891"},
      {"1234567.891", 0, "1234567,891"},
      {"-1234567", 1, "-1.234.567"},
      {"123", 1, "123"},
      {"1234", 1, "1.234"},
      {"0.5", 1, "0,5"},
      {".5", 1, "0,5"},
      {"1.234", 1, "1,234"},        // locale-neutral: one point two three four
      {"1.234,5", 1, "1.234,5"},    // regional text stays regional
      {"1.234.567,8", 0, "1234567,8"},
      {"", 1, "0"},
      {"1,2,3", 1, kNotANumber},
      {"x", 1, kNotANumber},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("raw '") + c.raw + "' grouping " + std::to_string(c.grouping));
    EXPECT_EQ(ToRegional(c.raw, c.grouping), c.expected);
  }
}

TEST_F(DecimalTest, GroupingTexts) {
  static const struct {
    const char* grouping;
    const char* expected;
  } kCases[] = {
      {"3;0", "1.234.567.890"},
      {"3;2;0", "1.23.45.67.890"},
      {"3", "1234567.890"},  // without the closing 0 only the listed groups
      {"3;2", "12345.67.890"},
      {"0", "1234567890"},
      {"", "1234567890"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("grouping '") + c.grouping + "'");
    SetGrouping(c.grouping);
    EXPECT_EQ(ToRegional("1234567890", 1), c.expected);
  }
}

// Where the regional decimal symbol is the point, the comma groups digits.
TEST_F(DecimalTest, PointLocale) {
  CLCGlobalLocale::Instance()->Customize("HH:mm:ss", "", "", 0, "3;0", 0, 0, ".", "-", ",", "");
  EXPECT_EQ(ToC("1,234.5", 1), "1234.5");
  EXPECT_EQ(ToC("1,234.5", 0), "1234.5");
  EXPECT_EQ(ToC("1.2.3", 1), kNotANumber);
  EXPECT_EQ(ToRegional("1234567.891", 1), "1,234,567.891");
  EXPECT_EQ(ToRegional("-0.25", 1), "-0.25");
}

TEST_F(DecimalTest, OverLongTextIsRefusedNotCut) {
  const std::string digits63(63, '7');
  EXPECT_EQ(ToC(digits63.c_str(), 1), digits63);
  const std::string digits70(70, '7');
  EXPECT_EQ(ToC(digits70.c_str(), 1), kNotANumber);
  EXPECT_EQ(ToRegional(digits70.c_str(), 0), kNotANumber);

  CGNDecimal d{CGNString(digits70.c_str())};
  EXPECT_EQ(d.ConvertToCLocale(1), 0);
  EXPECT_STREQ(d.GetRawBuffer(), digits70.c_str());  // the typed text stays
}

// The shift works on the regional display text of a conversion.
TEST_F(DecimalTest, ApplyExponent) {
  static const struct {
    const char* regional;
    int exponent;
    const char* expected;
  } kCases[] = {
      {"1,5", 2, "150"},
      {"5", -2, "0,05"},
      {"0,5", 1, "05"},
      {"1,2345", 1, "12,345"},
      {"1.234,5", 0, "1234,5"},
      {"-12,5", -3, "-0,0125"},
      {"123", -1, "12,3"},
      {"", 2, "000"},  // an empty text is 0; leading zeros stay
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.regional) + " e" + std::to_string(c.exponent));
    CGNDecimal d{CGNString(c.regional)};
    ASSERT_EQ(d.ConvertToRegionalLocale(0), 1);
    d.ApplyExponent(c.exponent);
    CGNString display;
    d.GetDisplayBuffer(display);
    EXPECT_STREQ(display, c.expected);
  }

  // Shifts past 255 digits in a part leave the display text as it was.
  CGNDecimal d{CGNString("1,5")};
  ASSERT_EQ(d.ConvertToRegionalLocale(0), 1);
  d.ApplyExponent(300);
  d.ApplyExponent(-300);
  d.ApplyExponent(-2147483647 - 1);
  CGNString display;
  d.GetDisplayBuffer(display);
  EXPECT_STREQ(display, "1,5");
}

TEST_F(DecimalTest, ValidityAndNumberLength) {
  EXPECT_EQ(CGNDecimal::IsValid("12abc"), -1);
  EXPECT_EQ(CGNDecimal::IsValid("12"), 0);
  EXPECT_EQ(CGNDecimal::IsValid(""), 0);
  EXPECT_EQ(CGNDecimal::IsValid("1.234,5"), 0);
  EXPECT_EQ(CGNDecimal::IsValid("1,2,3"), -1);
  EXPECT_EQ(CGNDecimal::IsValid(nullptr), -1);
  EXPECT_EQ(CGNDecimal::IsValid(std::string(256, '1').c_str()), -1);  // over 255 digits

  EXPECT_EQ(CGNDecimal::DetermineNumDecimalChars("12,5 kg"), 4);
  EXPECT_EQ(CGNDecimal::DetermineNumDecimalChars("  1.234 x"), 7);
  EXPECT_EQ(CGNDecimal::DetermineNumDecimalChars("kg"), 0);

  EXPECT_EQ(CGNDecimal::IsThousandsSeparator('.'), 1);
  EXPECT_EQ(CGNDecimal::IsThousandsSeparator(','), 0);
  CGNDecimal d;
  EXPECT_EQ(d.GetRegionalDecimalSymbol(), ',');
  EXPECT_EQ(d.GetRegionalThousandSep(), '.');
  EXPECT_EQ(d.GetCLocaleDecimalSymbol(), '.');
  EXPECT_EQ(d.GetCLocaleThousandSep(), ',');
}

TEST_F(DecimalTest, RawTextAndCopies) {
  CGNDecimal d;
  EXPECT_EQ(d.IsEmpty(), 1);
  d.SetRawBuffer(const_cast<char*>("1234.5"));
  ASSERT_EQ(d.ConvertToRegionalLocale(1), 1);
  CGNDecimal copy(d);
  CGNString display;
  copy.GetDisplayBuffer(display);
  EXPECT_STREQ(display, "1.234,5");
  EXPECT_STREQ(copy.GetRawBuffer(), "1234.5");
  d.SetRawBuffer(nullptr);
  EXPECT_EQ(d.IsEmpty(), 1);
  copy.InitValue();
  copy.GetDisplayBuffer(display);
  EXPECT_TRUE(display.IsEmpty());
  EXPECT_EQ(copy.IsEmpty(), 1);
}

}  // namespace gndecmltest
