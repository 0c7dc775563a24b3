// Registry values under the server key (real registry under Wine), the
// system locale texts and locale number formatting.
#include <gtest/gtest.h>

#include <windows.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "utlreg.h"

namespace utlregtest {

class UtlRegistry : public testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Zorvic\\ZQServer\\UtlTest");
    ASSERT_EQ(UtlRegCreateKey("UtlTest"), 1);
  }
  void TearDown() override { RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Zorvic\\ZQServer\\UtlTest"); }
};

TEST_F(UtlRegistry, ServerListMultiString) {
  static const char kList[] = "alpha\0beta:2020\0";
  HKEY key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Zorvic\\ZQServer\\UtlTest", 0, KEY_SET_VALUE, &key), 0);
  ASSERT_EQ(RegSetValueExA(key, "ServerList", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(kList), sizeof kList), 0);
  ASSERT_EQ(RegSetValueExA(key, "Plain", 0, REG_SZ, reinterpret_cast<const BYTE*>("x"), 2), 0);
  RegCloseKey(key);

  // Asking with length 0 gives the size; then the value is read.
  unsigned long length = 0;
  EXPECT_EQ(UtlRegReadMultiString("UtlTest", "ServerList", nullptr, &length), 0);
  EXPECT_EQ(length, sizeof kList);
  unsigned long small = 4;
  char buffer[64];
  EXPECT_EQ(UtlRegReadMultiString("UtlTest", "ServerList", buffer, &small), 0);
  EXPECT_EQ(small, sizeof kList);
  memset(buffer, '#', sizeof buffer);
  length = sizeof buffer;
  ASSERT_EQ(UtlRegReadMultiString("UtlTest", "ServerList", buffer, &length), 1);
  EXPECT_EQ(std::string(buffer, sizeof kList), std::string(kList, sizeof kList));
  // A value of another type, or a missing key, is not read.
  length = 0;
  EXPECT_EQ(UtlRegReadMultiString("UtlTest", "Plain", nullptr, &length), 0);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(UtlRegReadMultiString("NoSuchKey", "ServerList", nullptr, &length), 0);
}

TEST_F(UtlRegistry, StringsWrittenAndRead) {
  char out[513] = "sentinel";
  EXPECT_EQ(UtlRegReadString("UtlTest", "Name", out), 0);
  EXPECT_STREQ(out, "");
  ASSERT_EQ(UtlRegWriteString("UtlTest", "Name", "server-1"), 1);
  EXPECT_EQ(UtlRegReadString("UtlTest", "Name", out), 1);
  EXPECT_STREQ(out, "server-1");
  const std::string longText(600, 'x');
  ASSERT_EQ(UtlRegWriteString("UtlTest", "Long", longText.c_str()), 1);
  EXPECT_EQ(UtlRegReadString("UtlTest", "Long", out), 0);  // longer than 512 bytes
  EXPECT_EQ(UtlRegWriteString("NoSuchKey", "Name", "x"), 0);
}

TEST(UtlProductKey, WrittenAndRead) {
  ASSERT_EQ(UtlRegWriteProductValue("UtlTestProduct", "Version", "6.3"), 1);
  char buffer[32] = {};
  EXPECT_EQ(UtlRegReadProductValue("UtlTestProduct", "Version", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, "6.3");
  EXPECT_EQ(UtlRegReadProductValue("UtlTestProduct", "Missing", buffer, sizeof buffer), 0);  // silent
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zorvic\\UtlTestProduct");
}

TEST(UtlLocale, TextsOfTheSystemLocale) {
  // The test prefix's system locale is English (United States).
  static const struct {
    int index;
    const char* text;
  } kCases[] = {
      {1, "%m/%e/%Y %l:%M:%S %p"}, {2, "%m/%e/%Y"}, {3, "%l:%M:%S %p"}, {6, "Monday"}, {12, "Sunday"},
      {13, "Mon"}, {19, "Sun"}, {20, "January"}, {31, "December"}, {32, "Jan"}, {43, "Dec"}, {53, "AM"},
      {54, "PM"}, {0, ""}, {4, ""}, {44, ""}, {55, ""}, {-1, ""},
  };
  if (GetSystemDefaultLCID() != 0x0409) GTEST_SKIP() << "system locale is not en-US";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.index);
    EXPECT_STREQ(UtlGetLocaleString(c.index), c.text);
  }
}

TEST(UtlLocale, NumbersInTheCLocale) {
  ASSERT_NE(setlocale(LC_NUMERIC, "C"), nullptr);
  static const struct {
    const char* in;
    const char* out;
  } kCases[] = {
      {"(1,234.50)", "-1234.50"}, {".5", "0.5"}, {"1x2", "1"}, {"1.2.3", nullptr}, {"abc", nullptr},
      {"-12", "-12"}, {"12-", "-12"}, {"(5", "5"}, {"$ 1,000,000", "1000000"}, {"1.", nullptr},
      {"1.5a", "1.5"}, {"0.25", "0.25"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    char* out = UtlFormatLocaleNumber(c.in);
    if (c.out) {
      ASSERT_NE(out, nullptr);
      EXPECT_STREQ(out, c.out);
    } else {
      EXPECT_EQ(out, nullptr);
    }
    free(out);
  }
  const std::string tooLong(300, '1');
  EXPECT_EQ(UtlFormatLocaleNumber(tooLong.c_str()), nullptr);
}

TEST(UtlLocale, NumbersInAGroupingLocale) {
  if (!setlocale(LC_NUMERIC, "German_Germany.1252") && !setlocale(LC_NUMERIC, "de-DE"))
    GTEST_SKIP() << "no German locale in the run-time library";
  const lconv* lc = localeconv();
  if (std::string(lc->thousands_sep) != "." || std::string(lc->decimal_point) != ",") {
    setlocale(LC_NUMERIC, "C");
    GTEST_SKIP() << "unexpected German separators";
  }
  static const struct {
    const char* in;
    const char* out;
  } kCases[] = {{"(1,234.50)", "-1.234,50"}, {"1234567", "1.234.567"}, {"123", "123"}, {"-1000.5", "-1.000,5"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    char* out = UtlFormatLocaleNumber(c.in);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out, c.out);
    free(out);
  }
  setlocale(LC_NUMERIC, "C");
}

}  // namespace utlregtest
