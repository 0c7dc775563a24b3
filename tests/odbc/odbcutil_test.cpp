// The driver's text utilities: the ODBC string return, argument lengths,
// trimming, bounded copies and the catalog pattern matcher.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "odbcmsg.h"
#include "odbcutil.h"

TEST(OdbcUtil, ReturnStringFollowsTheOdbcRule) {
  static const struct {
    const char *source;
    SWORD size;
    bool buffer;
    const char *expected;
    unsigned short result;
  } kCases[] = {
      {"abc", 4, true, "abc", 0},
      {"abc", 3, true, "ab", kOdbcTruncated},
      {"abc", 1, true, "", kOdbcTruncated},
      {"abc", 0, true, "#####", kOdbcTruncated},  // nothing written
      {"abc", 10, false, nullptr, 0},
      {"", 1, true, "", 0},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.source) + " size " + std::to_string(c.size));
    char buffer[8] = "#####";
    SWORD length = -99;
    EXPECT_EQ(ReturnString(c.buffer ? buffer : nullptr, c.size, &length, c.source), c.result);
    EXPECT_EQ(length, SWORD(strlen(c.source)));
    if (c.expected) {
      EXPECT_STREQ(buffer, c.expected);
    }
  }
  char buffer[4];
  EXPECT_EQ(ReturnString(buffer, 4, nullptr, "abc"), 0);
}

TEST(OdbcUtil, TrueSizeNormalisesLengths) {
  static const struct {
    const char *text;
    SDWORD length, max, expected;
  } kCases[] = {
      {"abcdef", SQL_NTS, 4, 4}, {"ab", -5, 10, 0}, {nullptr, 3, 10, 0},
      {"abcdef", SQL_NTS, 10, 6}, {"abcdef", 2, 10, 2},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::to_string(c.length) + "/" + std::to_string(c.max));
    EXPECT_EQ(TrueSize(c.text, c.length, c.max), c.expected);
  }
}

TEST(OdbcUtil, TrimAndBoundedCopy) {
  static const struct {
    const char *in, *left, *right, *both;
  } kCases[] = {
      {"   ", "", "", ""},
      {" \t\r\n a b \n\t", "a b \n\t", " \t\r\n a b", "a b"},
      {"x", "x", "x", "x"},
      {"", "", "", ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.in);
    std::string l(c.in), r(c.in), b(c.in);
    StringTrimLeft(l.data());
    StringTrimRight(r.data());
    StringTrim(b.data());
    EXPECT_STREQ(l.c_str(), c.left);
    EXPECT_STREQ(r.c_str(), c.right);
    EXPECT_STREQ(b.c_str(), c.both);
    EXPECT_EQ(StringIsEmpty(b.c_str()), c.both[0] == '\0');
  }
  char out[8] = "zzzzzzz";
  EXPECT_TRUE(StringCopyLimited(out, "abcd", 4));
  EXPECT_STREQ(out, "abc");
  EXPECT_FALSE(StringCopyLimited(out, "abcd", 5));
  EXPECT_STREQ(out, "abcd");
  out[0] = 'q';
  EXPECT_FALSE(StringCopyLimited(out, "abcd", 0));
  EXPECT_EQ(out[0], 'q');
}

TEST(OdbcUtil, MatchPatternCases) {
  static const struct {
    const char *text, *pattern;
    bool exactCase, expected;
  } kCases[] = {
      {"CUSTOMER", "CUST%", false, true},
      {"CAST", "C_ST", false, true},
      {"abc   ", "abc", false, true},
      {"abc", "abc   ", false, true},
      {"A_B", "A\\_B", false, true},
      {"AXB", "A\\_B", false, false},
      {"A%B", "A\\%B", false, true},
      {"AxB", "A\\%B", false, false},
      {"a\\", "a\\", false, true},
      {"CUST", "cust", false, true},
      {"CUST", "cust", true, false},
      {"", "%", false, true},
      {"", "", false, true},
      {"a", "", false, false},
      {"", "_", false, false},
      {"abc", "%%%", false, true},
      {"abcabd", "%ab_", false, true},
      {"abcabd", "%abc", false, false},
      {"mississippi", "m%iss%ppi", false, true},
      {"mississippi", "m%iss%ppx", false, false},
      {"ab", "a%b%", false, true},
      {"ab", "a_%", false, true},
      {"a", "a_%", false, false},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
    EXPECT_EQ(UtilMatchPattern(true, c.text, SQL_NTS, c.pattern, SQL_NTS, c.exactCase), c.expected);
  }
}

TEST(OdbcUtil, MatchPatternLengths) {
  // Counted lengths, SQL_NULL_DATA as empty, other negatives fail.
  EXPECT_TRUE(UtilMatchPattern(true, "abcdef", 3, "abc", SQL_NTS, true));
  EXPECT_TRUE(UtilMatchPattern(true, "x", SQL_NULL_DATA, "%", SQL_NTS, true));
  EXPECT_TRUE(UtilMatchPattern(true, "x", SQL_NULL_DATA, "y", SQL_NULL_DATA, true));
  EXPECT_FALSE(UtilMatchPattern(true, "x", -7, "%", SQL_NTS, true));
  EXPECT_FALSE(UtilMatchPattern(true, "x", SQL_NTS, "%", -7, true));
  // Without the escape flag the backslash is an ordinary character.
  EXPECT_FALSE(UtilMatchPattern(false, "A_B", SQL_NTS, "A\\_B", SQL_NTS, true));
  EXPECT_TRUE(UtilMatchPattern(false, "A\\xB", SQL_NTS, "A\\_B", SQL_NTS, true));
}

TEST(OdbcUtil, MatchPatternManyPercentsAnswersAtOnce) {
  std::string text(10000, 'a');
  std::string pattern(50, '%');
  pattern += 'b';
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(UtilMatchPattern(true, text.c_str(), SQL_NTS, pattern.c_str(), SQL_NTS, true));
  pattern.back() = 'a';
  EXPECT_TRUE(UtilMatchPattern(true, text.c_str(), SQL_NTS, pattern.c_str(), SQL_NTS, true));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
