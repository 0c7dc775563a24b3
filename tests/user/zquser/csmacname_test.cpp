// File names of new macros: the 8-byte base, the letters-and-digits rule,
// the numbered names once the base is taken, and double-byte characters
// under code page 932.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "csmacname.h"
#include "macrotest.h"

namespace csmacnametest {

class MacroFileNameTest : public ::testing::Test {
protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    folder_ = std::string(temp) + "zqmacname-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(folder_.c_str(), nullptr);
  }
  void TearDown() override {
    for (const std::string& f : made_)
      DeleteFileA((folder_ + "\\" + f).c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  std::string Next(const char* name) {
    CGNString out("sentinel");
    UniqueMacroFileName(CGNString(name), CGNString(folder_.c_str()), ".zqq", out);
    std::string file(static_cast<const char*>(out));
    // The name is taken from now on.
    FILE* f = fopen((folder_ + "\\" + file).c_str(), "wb");
    if (f)
      fclose(f);
    made_.push_back(file);
    return file;
  }

  std::string folder_;
  std::vector<std::string> made_;
};

TEST_F(MacroFileNameTest, BaseThenNumbered) {
  static const struct {
    const char* name;
    const char* names[3];
  } kCases[] = {
      {"Weekly open tickets", {"Weeklyxo.zqq", "Weekl001.zqq", "Weekl002.zqq"}},
      {"1st run", {"xstxrun.zqq", "xstxr001.zqq", "xstxr002.zqq"}},
      {"a-b", {"axb.zqq", "axb001.zqq", "axb002.zqq"}},
      {"Q", {"Q.zqq", "Q001.zqq", "Q002.zqq"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    for (const char* expected : c.names)
      EXPECT_EQ(expected, Next(c.name));
  }
}

TEST_F(MacroFileNameTest, DoubleByteCharactersStayWhole) {
  CodePage932 sjis;
  ASSERT_TRUE(sjis.ok);
  // "ab", then two kanji (0x93FA 0x967B) and a third (0x8CEA): 8 bytes hold
  // "ab" and three kanji, 5 bytes hold "ab" and one kanji, a byte short, so
  // the counter takes four digits.
  const char* name = "ab\x93\xfa\x96\x7b\x8c\xea\x83\x65";
  EXPECT_EQ("ab\x93\xfa\x96\x7b\x8c\xea.zqq", Next(name));
  EXPECT_EQ("ab\x93\xfa" "0001.zqq", Next(name));
  EXPECT_EQ("ab\x93\xfa" "0002.zqq", Next(name));
  // A kanji across byte 8 stays out of the base.
  const char* odd = "abc\x93\xfa\x96\x7b\x8c\xea";
  EXPECT_EQ("abc\x93\xfa\x96\x7b.zqq", Next(odd));
  EXPECT_EQ("abc\x93\xfa" "001.zqq", Next(odd));
}

}  // namespace csmacnametest
