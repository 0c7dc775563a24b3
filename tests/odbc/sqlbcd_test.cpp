// Normalising decimal texts and rewriting them in the local number format.
#include <locale.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqlbcd.h"
#include "sqllocaldec.h"

TEST(BCDNormalize, Cases) {
  static const struct {
    const char *source;
    int precision, scale;
    size_t size;
    unsigned short rc;
    const char *text;
  } kCases[] = {
      {"12.30", 5, 1, 32, 0, "12.3"},
      {"12.30", 5, 0, 32, kOdbcTruncated, "12"},
      {"123456", 5, 0, 32, kOdbcOutOfRange, nullptr},
      {"-0.00", 5, 2, 32, 0, ".00"},
      {"12.5", 5, 2, 32, 0, "12.50"},
      {".5", 5, 1, 32, 0, ".5"},
      {"0", 5, 0, 32, 0, ""},
      {"0", 5, 2, 32, 0, ".00"},
      {"-3", 5, 0, 32, 0, "-3"},
      {"  007.250  ", 10, 3, 32, 0, "7.250"},
      {"1.239", 10, 2, 32, kOdbcTruncated, "1.23"},
      {"-1.5", 2, 1, 32, 0, "-1.5"},
      {"12345678901", 11, 0, 32, 0, "12345678901"},
      // The destination: no room for the integer part fails, no room in the
      // fraction cuts it.
      {"123", 5, 0, 2, kOdbcOutOfRange, nullptr},
      {"1.25", 5, 2, 4, kOdbcTruncated, "1.2"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(std::string(k.source) + " " + std::to_string(k.precision) + "," + std::to_string(k.scale));
    char out[32];
    memset(out, '#', sizeof out);
    EXPECT_EQ(BCDNormalize(k.source, strlen(k.source), out, k.size, k.precision, k.scale), k.rc);
    if (k.text) {
      EXPECT_STREQ(out, k.text);
    }
  }
}

TEST(BCDFixNegZero, OnlyZeroLosesItsSign) {
  static const struct {
    const char *in, *out;
  } kCases[] = {{"-.00", ".00"}, {"-0", "0"}, {"-", ""}, {"-.01", "-.01"}, {"-5", "-5"}, {".00", ".00"}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.in);
    char text[16];
    strcpy(text, k.in);
    BCDFixNegZero(text, sizeof text);
    EXPECT_STREQ(text, k.out);
  }
}

namespace sqlbcdtest {

// Switches the numeric locale for one scope.
class NumericLocale {
 public:
  explicit NumericLocale(const char *name) : old_(setlocale(LC_NUMERIC, nullptr)) {
    ok_ = setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~NumericLocale() { setlocale(LC_NUMERIC, old_.c_str()); }
  bool ok() const { return ok_; }

 private:
  std::string old_;
  bool ok_;
};

// A locale with a decimal comma and "." thousands in groups of three: the
// name differs between the C libraries.
const char *const kCommaLocales[] = {"German_Germany.1252", "de_DE.UTF-8", "de_DE.utf8", "de_DE"};

TEST(LocalizeDecimalText, InTheCLocale) {
  NumericLocale c("C");
  static const struct {
    const char *in, *out;  // null: not converted
  } kCases[] = {
      {"1,234.50", "1234.50"}, {"(12.5)", "-12.5"}, {"12.5-", "-12.5"}, {"USD 7", "7"},
      {".5", "0.5"},           {"12a4", "12"},      {".", nullptr},     {"1.2.3", nullptr},
      {"", "0"},               {"-1,000,000", "-1000000"},             {"x", nullptr},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.in);
    char *out = LocalizeDecimalText(k.in);
    if (k.out) {
      ASSERT_TRUE(out);
      EXPECT_STREQ(out, k.out);
    } else {
      EXPECT_FALSE(out);
    }
    delete[] out;
  }
}

TEST(LocalizeDecimalText, InADecimalCommaLocale) {
  bool pinned = false;
  for (const char *name : kCommaLocales) {
    NumericLocale german(name);
    if (!german.ok()) continue;
    pinned = true;
    static const struct {
      const char *in, *out;
    } kCases[] = {{"1,234.50", "1.234,50"}, {"1234567.5", "1.234.567,5"}, {"-12.5", "-12,5"},
                  {"123", "123"},           {".5", "0,5"}};
    for (const auto &k : kCases) {
      SCOPED_TRACE(std::string(name) + " " + k.in);
      char *out = LocalizeDecimalText(k.in);
      ASSERT_TRUE(out);
      EXPECT_STREQ(out, k.out);
      delete[] out;
    }
    EXPECT_FALSE(LocalizeDecimalText("1.2.3"));
    break;
  }
#ifdef _WIN32
  // Under Wine the German locale is always there.
  EXPECT_TRUE(pinned);
#else
  if (!pinned) GTEST_SKIP() << "no decimal-comma locale installed";
#endif
}

TEST(ParseDecimalText, PartsAndSign) {
  ParsedDecimal n;
  ASSERT_EQ(ParseDecimalText("(1,234.05)", &n, ',', '.'), 0);
  EXPECT_STREQ(n.integerDigits, "1234");
  EXPECT_STREQ(n.fractionDigits, "05");
  EXPECT_EQ(n.negative, -1);
  EXPECT_EQ(ParseDecimalText(nullptr, &n, ',', '.'), -1);
  EXPECT_EQ(ParseDecimalText("(12", &n, ',', '.'), 0);
  EXPECT_EQ(n.negative, 0);  // "(" without ")" is no sign
  // More digits than a part holds are refused, not cut.
  EXPECT_EQ(ParseDecimalText(std::string(300, '9').c_str(), &n, ',', '.'), -1);
}

}  // namespace sqlbcdtest
