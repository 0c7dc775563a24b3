// CGNString formatter: run-time library conventions, outputs of any length,
// and the string kept on an empty or refused format.
#include "genstr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace genstrfmttest {

TEST(GenStrFmt, Conversions)
{
  const char* nullText = nullptr;
  auto run = [](const char* what, CGNString& s, int n, const std::string& expect) {
    SCOPED_TRACE(what);
    EXPECT_EQ(n, int(expect.size()));
    EXPECT_EQ(std::string(s), expect);
    EXPECT_EQ(s.GetLength(), expect.size());
  };
  CGNString s;
  run("%d", s, s.sprintf("%d", 42), "42");
  run("null %s", s, s.sprintf("%s", nullText), "(null)");
  run("%5.2f then %s", s, s.sprintf("%5.2f|%s", 3.14159, "next"), " 3.14|next");
  run("%E then %s", s, s.sprintf("%E|%s", 1.5, "next"), "1.500000E+000|next");
  run("%S wide", s, s.sprintf("<%S>", L"wide"), "<wide>");
  run("%ls wide", s, s.sprintf("<%ls>", L"wide"), "<wide>");
  run("%c and %%", s, s.sprintf("%c%%", 'x'), "x%");
  run("%-4s| width", s, s.sprintf("%-4s|%.2s", "a", "abc"), "a   |ab");
  run("%I64d", s, s.sprintf("%I64d", 1234567890123LL), "1234567890123");
  // A value far wider than any fixed estimate.
  char big[400];
  int nBig = snprintf(big, sizeof big, "%.0f", 1e300);
  run("1e300", s, s.sprintf("%.0f", 1e300), std::string(big, size_t(nBig)));
}

TEST(GenStrFmt, EmptyOutputKeepsThePreviousText)
{
  CGNString s("previous");
  EXPECT_EQ(s.sprintf("%s", ""), 0);
  EXPECT_STREQ(s, "previous");
  EXPECT_EQ(s.sprintf2("%s", ""), 0);
  EXPECT_STREQ(s, "previous");
}

TEST(GenStrFmt, LongArgumentsAreWrittenWhole)
{
  for (size_t len : {8191u, 8192u, 10000u, 1u << 20}) {
    SCOPED_TRACE(len);
    std::string arg(len, 'x');
    arg[len / 2] = 'y';
    CGNString s;
    EXPECT_EQ(s.sprintf("[%s]", arg.c_str()), int(len + 2));
    EXPECT_EQ(std::string(s), "[" + arg + "]");
    CGNString t;
    EXPECT_EQ(t.sprintf2("%s", arg.c_str()), int(len));
    EXPECT_EQ(std::string(t), arg);
    // Wide texts of any length, too.
    std::wstring w(len, L'w');
    EXPECT_EQ(t.sprintf("%S", w.c_str()), int(len));
    EXPECT_EQ(t.GetLength(), len);
  }
}

TEST(GenStrFmt, TheStringItselfAsArgument)
{
  CGNString s("abc");
  s.sprintf("%s-%s", static_cast<const char*>(s), static_cast<const char*>(s));
  EXPECT_STREQ(s, "abc-abc");
}

}  // namespace genstrfmttest

namespace genstrfmttest {

TEST(GenStrFmt, LoadStringResourceSubstitutes)
{
  static const struct {
    long id;
    const char* args[3];
    const char* expect;
  } kCases[] = {
      {101, {"a", "b", nullptr}, "File a not found in b"},
      {101, {"a", nullptr, nullptr}, "File a not found in "},
      {101, {nullptr, "b", nullptr}, "File $1 not found in $2"},
      {102, {"", "two", nullptr}, "[][][][$123][$][]"},
      {104, {"x", "y", nullptr}, "y before x, x again"},
      // Arguments stop at the first null one.
      {101, {"a", nullptr, "c"}, "File a not found in "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expect);
    CGNString s;
    int n = s.LoadStringResource(c.id, c.args[0], c.args[1], c.args[2]);
    EXPECT_STREQ(s, c.expect);
    EXPECT_EQ(n, int(strlen(c.expect)));
  }
  CGNString ten;
  ten.LoadStringResource(102, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10");
  EXPECT_STREQ(ten, "[][][1][$123][$][]");
}

TEST(GenStrFmt, LoadStringResourceLimits)
{
  CGNString s("previous");
  s.LoadStringResource(999, "a");
  EXPECT_STREQ(s, "previous");

  std::string big(3000, 'z');
  CGNString t;
  EXPECT_EQ(t.LoadStringResource(103, big.c_str()), 1999);
  EXPECT_EQ(std::string(t), big.substr(0, 1999));
}

}  // namespace genstrfmttest
