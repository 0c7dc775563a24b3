// CWinApp's settings in its settings file, the recent-file list among them:
// values read back exactly, stored as the suite's ini files store them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "afxwin.h"
#include "testpaths.h"

namespace profiletest {

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteFileA(file_.c_str());
    app_.m_strProfileName = file_.c_str();
  }
  void TearDown() override { DeleteFileA(file_.c_str()); }
  std::string Bytes() const {
    std::string raw;
    if (FILE* f = fopen(file_.c_str(), "rb")) {
      for (int c; (c = fgetc(f)) != EOF;) raw += char(c);
      fclose(f);
    }
    return raw;
  }
  const std::string file_ = zqtest::ScratchPath("afxprofile.ini");
  CWinApp app_{"profile"};
};

// The profile functions alone trim outer blanks, take a pair of outer quotes
// off and end a value at a line break, whose rest then reads as keys and
// sections of its own. The stored lines are those the ini layer writes.
TEST_F(ProfileTest, ValuesReadBackExactly) {
  static const struct {
    const char* value;
    const char* line;
  } kCases[] = {
      {"C:\\a=b\\x.log", "V0=C:\\a=b\\x.log"},
      {" C:\\blank.log ", "V1=\" C:\\blank.log \""},
      {"\"C:\\quoted.log\"", "V2=\"\"C:\\quoted.log\"\""},
      {"'single'", "V3=\"'single'\""},
      {"two\nlines\n[Other]\nk=v", "V4=two%0Alines%0A[Other]%0Ak=v"},
      {"\r\n", "V5=%0D%0A"},
      {"%0A", "V6=%250A"},
      {"100%", "V7=100%"},
      {"\tTab", "V8=\"\tTab\""},
      {"", "V9="},
  };
  const int count = int(sizeof kCases / sizeof *kCases);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < count; ++i)
      ASSERT_TRUE(app_.WriteProfileString("S", ("V" + std::to_string(i)).c_str(), kCases[i].value));
  const std::string raw = Bytes();
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::string(app_.GetProfileString("S", ("V" + std::to_string(i)).c_str(), "(none)")), kCases[i].value);
    EXPECT_NE(raw.find(std::string("\r\n") + kCases[i].line + "\r\n"), std::string::npos) << raw;
  }
  EXPECT_STREQ(app_.GetProfileString("Other", "k", "(none)"), "(none)");
  EXPECT_STREQ(app_.GetProfileString("S", "Missing", " dflt "), " dflt ");
  ASSERT_TRUE(app_.WriteProfileInt("S", "N", -42));
  EXPECT_EQ(int(app_.GetProfileInt("S", "N", 7)), -42);
  EXPECT_EQ(int(app_.GetProfileInt("S", "Absent", 7)), 7);
  ASSERT_TRUE(app_.WriteProfileString("S", "V0", nullptr));
  EXPECT_STREQ(app_.GetProfileString("S", "V0", "gone"), "gone");
}

// The recent files are values of the settings file: paths holding "=",
// outer blanks or quotes come back as they went, newest first, and a list
// grown shorter leaves no entry behind.
TEST_F(ProfileTest, RecentFilesReadBackWhole) {
  static const char* const kPaths[] = {"C:\\logs\\plain.log", "'C:\\logs\\q.log'", " C:\\logs\\blank.log ",
                                       "C:\\logs\\a=b.log"};
  CRecentFileList list(4, "Recent File List", "File%d");
  for (const char* path : kPaths) list.Add(path);
  list.WriteList();
  CRecentFileList read(4, "Recent File List", "File%d");
  read.ReadList();
  ASSERT_EQ(read.GetSize(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(read[i]), kPaths[3 - i]) << i;
  read.Remove(0);
  read.Remove(0);
  read.WriteList();
  CRecentFileList shorter(4, "Recent File List", "File%d");
  shorter.ReadList();
  ASSERT_EQ(shorter.GetSize(), 2);
  EXPECT_EQ(std::string(shorter[0]), kPaths[1]);
  EXPECT_EQ(Bytes().find("File3"), std::string::npos) << Bytes();
}

}  // namespace profiletest
