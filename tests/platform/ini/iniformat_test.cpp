// Keys of the ini layer: two different keys never share a line, and lines
// of files written before read as they did.
#include "iniformat.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "testpaths.h"

namespace {

class IniKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = zqtest::ScratchPath("keys.ini");
    DeleteFileA(file_.c_str());
  }
  void TearDown() override { DeleteFileA(file_.c_str()); }
  std::string Raw() const {
    std::string raw;
    if (FILE* f = fopen(file_.c_str(), "rb")) {
      for (int c; (c = fgetc(f)) != EOF;) raw += char(c);
      fclose(f);
    }
    return raw;
  }
  std::string file_;
};

// Each key with its stored line; the keys differ pairwise, so each must
// read back its own value (two passes: a second write finds the same line).
TEST_F(IniKeyTest, DifferentKeysStayApart) {
  static const struct {
    const char* key;
    const char* line;
  } kCases[] = {
      {"a=b", "a%3Db="},
      {"a%3Db", "a%253Db="},
      {"a%253Db", "a%25253Db="},
      {"k", "k="},
      {"\tk", "%09k="},
      {"k\t", "k%09="},
      {" k", "%20k="},
      {"k\v", "k%0B="},
      {"k\x1a", "k%1A="},
      {"k\xa0", "k%A0="},
      {"[s", "%5Bs="},
      {"%5Bs", "%255Bs="},
      {";n", "%3Bn="},
      {"x;n", "x;n="},
      {"100%", "100%="},
      {"100%%", "100%%="},
      {"%zz", "%zz="},
      {"caf\xe9", "caf\xe9="},
      {"a b", "a b="},
  };
  const int count = int(sizeof kCases / sizeof *kCases);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(zqini::WriteValue(file_.c_str(), "S", kCases[i].key, ("v" + std::to_string(i)).c_str()));
  const std::string raw = Raw();
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(kCases[i].line);
    std::string value = "sentinel";
    ASSERT_TRUE(zqini::ReadValue(file_.c_str(), "S", kCases[i].key, value));
    EXPECT_EQ(value, "v" + std::to_string(i));
    EXPECT_NE(raw.find(std::string("\n") + kCases[i].line + "v" + std::to_string(i) + "\r\n"), std::string::npos)
        << raw;
  }
  ASSERT_TRUE(zqini::Remove(file_.c_str(), "S", "a%3Db"));
  std::string value;
  EXPECT_FALSE(zqini::ReadValue(file_.c_str(), "S", "a%3Db", value));
  ASSERT_TRUE(zqini::ReadValue(file_.c_str(), "S", "a=b", value));
  EXPECT_EQ(value, "v0");
}

// Lines of a file written before (by an earlier version or by hand) are
// found under the key they were written for.
TEST_F(IniKeyTest, OldFileLinesReadAsBefore) {
  FILE* f = fopen(file_.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fputs("[S]\r\nplain=1\r\nsrv<F%3D1>=2\r\n%20blank%20=3\r\n%5Bbracket]=4\r\n%3Bnote=5\r\n"
        "50%=6\r\nMixed Case=7\r\n  spaced  =8\r\nx%25%3Dy=9\r\n",
        f);
  fclose(f);
  static const struct {
    const char* key;
    const char* value;
  } kCases[] = {
      {"plain", "1"},        {"srv<F=1>", "2"},   {" blank ", "3"}, {"[bracket]", "4"}, {";note", "5"},
      {"50%", "6"},          {"mixed case", "7"}, {"spaced", "8"},  {"x%=y", "9"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    std::string value = "sentinel";
    ASSERT_TRUE(zqini::ReadValue(file_.c_str(), "S", c.key, value));
    EXPECT_EQ(value, c.value);
  }
}

}  // namespace
