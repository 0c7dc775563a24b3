#include "osconfig.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "testpaths.h"

namespace osconfigtest {

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override { file_ = zqtest::ScratchPath("osconfig.ini"); DeleteFileA(file_.c_str()); }
  void TearDown() override { DeleteFileA(file_.c_str()); }
  void WriteRaw(const char* bytes) {
    FILE* f = fopen(file_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs(bytes, f);
    fclose(f);
  }
  CGNString File() const { return CGNString(file_.c_str()); }
  std::string file_;
};

TEST_F(IniTest, MissingFileSectionOrKeyGivesTheDefault) {
  CGNString value("sentinel");
  EXPECT_EQ(OSGetConfig(value, "dflt", "Sec", "Key", File()), 1);
  EXPECT_STREQ(value, "dflt");
  ASSERT_EQ(OSSetConfig(CGNString("v1"), "Sec", "Key", File()), 1);
  EXPECT_EQ(OSGetConfig(value, "dflt", "Other", "Key", File()), 1);
  EXPECT_STREQ(value, "dflt");
  EXPECT_EQ(OSGetConfig(value, "dflt", "Sec", "Nope", File()), 1);
  EXPECT_STREQ(value, "dflt");
  EXPECT_EQ(OSGetConfig(value, "dflt", "Sec", "Key", File()), 1);
  EXPECT_STREQ(value, "v1");
  EXPECT_EQ(OSDeleteKeyConfig("Sec", "Key", File()), 1);
  OSGetConfig(value, "gone", "Sec", "Key", File());
  EXPECT_STREQ(value, "gone");
}

TEST_F(IniTest, IntegersReadWithAtoiRules) {
  static const struct {
    const char* stored;
    long expected;
  } kCases[] = {{" 42x", 42}, {"abc", 0}, {"-17", -17}, {"+8", 8}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    ASSERT_EQ(OSSetConfig(CGNString(c.stored), "N", "K", File()), 1);
    long value = 999;
    EXPECT_EQ(OSGetConfig(value, 5, "N", "K", File()), 1);
    EXPECT_EQ(value, c.expected);
  }
  long value = 0;
  OSGetConfig(value, 77, "N", "Absent", File());
  EXPECT_EQ(value, 77);
  const int seven = 7;
  ASSERT_EQ(OSSetConfig(seven, "N", "I", File()), 1);
  OSGetConfig(value, 0, "N", "I", File());
  EXPECT_EQ(value, 7);
}

TEST_F(IniTest, LongValuesComeBackAsTheirFirst1023Bytes) {
  const std::string longValue(1500, 'x');
  ASSERT_EQ(OSSetConfig(CGNString(longValue.c_str()), "S", "K", File()), 1);
  CGNString value;
  OSGetConfig(value, "", "S", "K", File());
  EXPECT_EQ(value.GetLengthInBytes(), 1023u);
}

// A key holding "=", which the profile format ends a key at, is found again:
// one line, not one more on every save. Values are kept as given, quotes
// included, for the reader to take a pair off as it always has.
TEST_F(IniTest, KeysWithEqualsReadBackAndQuotedValuesLoseTheirQuotes) {
  static const struct {
    const char* key;
    const char* value;
    const char* read;
  } kCases[] = {
      {"srv<F=1>", "1|1|8\\1", "1|1|8\\1"}, {"a%3Db=", "x", "x"}, {"a=b", "y", "y"},
      {"srv<\"F\">", "1|0", "1|0"},          {"Separator", "' '", " "}, {"Half", "\"half", "\"half"},
      // Keys the file would read as a section, a note or trimmed.
      {"[bracket]", "1", "1"},                {";note", "2", "2"},       {" blank ", "3", "3"},
  };
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& c : kCases) ASSERT_EQ(OSSetConfig(CGNString(c.value), "Q", c.key, File()), 1);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    CGNString value;
    OSGetConfig(value, "(none)", "Q", c.key, File());
    EXPECT_STREQ(value, c.read);
  }
  CGNString section;
  OSLocalPreferenceSet set;
  ASSERT_EQ(set.GetPreferenceSectionValueFromIni("Q", section, File().operator const char*()), 1);
  const char* text = section;
  EXPECT_EQ(std::count(text, text + section.GetLengthInBytes(), '\n'), long(sizeof kCases / sizeof *kCases));
  EXPECT_EQ(OSDeleteKeyConfig("Q", "srv<F=1>", File()), 1);
  CGNString gone;
  OSGetConfig(gone, "gone", "Q", "srv<F=1>", File());
  EXPECT_STREQ(gone, "gone");
}

// A line break would split a write into lines of other keys or sections
// (a value "x\n[Other]\nk=v" made a section of its own): refused, the file
// as it was.
TEST_F(IniTest, LineBreaksAreRefused) {
  ASSERT_EQ(OSSetConfig(CGNString("v"), "S", "K", File()), 1);
  static const struct {
    const char* value;
    const char* section;
    const char* key;
  } kCases[] = {{"x\n[Other]\nk=v", "S", "K"}, {"x\r", "S", "K"}, {"v", "S\nT", "K"}, {"v", "S", "K\nk"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    SetLastError(0);
    EXPECT_EQ(OSSetConfig(CGNString(c.value), c.section, c.key, File()), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
  }
  CGNString value;
  OSGetConfig(value, "(none)", "S", "K", File());
  EXPECT_STREQ(value, "v");
  OSGetConfig(value, "(none)", "Other", "k", File());
  EXPECT_STREQ(value, "(none)");
}

// A write that cannot reach its file is reported, and nothing is stored.
TEST_F(IniTest, WriteIntoMissingFolderFails) {
  const CGNString bad(zqtest::ScratchPath("no-such-folder\\x.ini").c_str());
  EXPECT_EQ(OSSetConfig(CGNString("v"), "S", "K", bad), 0);
  CGNString value;
  OSGetConfig(value, "dflt", "S", "K", bad);
  EXPECT_STREQ(value, "dflt");
}

TEST_F(IniTest, SectionTextOfLocalPreferenceSet) {
  WriteRaw("[A]\r\nk1=v1\r\nk2=v2\r\n[B]\r\nk3=v3\r\n");
  OSLocalPreferenceSet prefs;
  EXPECT_EQ(prefs.GetPreferenceType(), IZQPreferenceSet::LocalPreferences);
  CGNString value("unchanged");
  EXPECT_EQ(prefs.GetPreferenceValue("", value, "", "A", file_.c_str()), 1);
  EXPECT_STREQ(value, "k1=v1\nk2=v2");
  EXPECT_EQ(prefs.GetPreferenceValue("", value, "", "B", file_.c_str()), 1);
  EXPECT_STREQ(value, "k3=v3\n");
  value = "unchanged";
  EXPECT_EQ(prefs.GetPreferenceValue("", value, "", "a", file_.c_str()), 1);  // case-sensitive
  EXPECT_STREQ(value, "unchanged");
  EXPECT_EQ(prefs.GetPreferenceValue("k2", value, "d", "A", file_.c_str()), 1);
  EXPECT_STREQ(value, "v2");
  EXPECT_EQ(prefs.SetPreferenceValue("k9", CGNString("v9"), "B", file_.c_str()), 1);
  EXPECT_EQ(prefs.GetPreferenceValue("k9", value, "d", "B", file_.c_str()), 1);
  EXPECT_STREQ(value, "v9");
}

TEST_F(IniTest, SectionTextEdgeCases) {
  OSLocalPreferenceSet prefs;
  CGNString value("unchanged");
  EXPECT_EQ(prefs.GetPreferenceValue("", value, "", "A", file_.c_str()), 0);  // no file
  EXPECT_STREQ(value, "unchanged");
  WriteRaw("[A]\n[B]\nk=v\n[C]");
  EXPECT_EQ(prefs.GetPreferenceValue("", value, "", "A", file_.c_str()), 1);
  EXPECT_STREQ(value, "");  // empty section
  value = "unchanged";
  EXPECT_EQ(prefs.GetPreferenceValue("", value, "", "C", file_.c_str()), 1);
  EXPECT_STREQ(value, "");  // header is the last line, no line feed
}

TEST(Registry, RoundTripsUnderCurrentUser) {
  const CGNString base("Software\\ZQTest\\OSConfig");
  long number = -1;
  EXPECT_EQ(OSGetSystemConfigReg(number, 11, "Sub", "Count", base), 0);
  EXPECT_EQ(number, 11);
  int seven = 7;
  ASSERT_EQ(OSSetSystemConfigReg(seven, "Sub", "Count", base), 1);  // creates the path
  EXPECT_EQ(OSGetSystemConfigReg(number, 11, "Sub", "Count", base), 1);
  EXPECT_EQ(number, 7);

  ASSERT_EQ(OSSetSystemConfigReg(CGNString("top"), "", "Name", base), 1);  // base itself
  CGNString text;
  EXPECT_EQ(OSGetSystemConfigReg(text, "d", "", "Name", base), 1);
  EXPECT_STREQ(text, "top");
  HKEY key;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\ZQTest\\OSConfig", 0, KEY_READ, &key), 0);
  DWORD size = 0;
  RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, &size);
  RegCloseKey(key);
  EXPECT_EQ(size, 4u);  // the NUL is stored with the text

  ASSERT_EQ(OSSetSystemConfigReg(CGNString("two"), "Sub", "Other", base), 1);
  CGNStringList names, values;
  names.AddItem("kept");
  values.AddItem("kept");
  OSGetSystemConfigReg("Sub", names, values, base);
  ASSERT_EQ(names.GetCount(), 3);
  ASSERT_EQ(values.GetCount(), 3);
  EXPECT_STREQ(*names.GetItem(0), "kept");  // appended, not cleared

  EXPECT_EQ(OSDelSystemConfigReg("Sub", "Count", base), 1);
  EXPECT_EQ(OSDelSystemConfigReg("Sub", "Count", base), 0);
  EXPECT_EQ(OSGetSystemConfigReg(text, "d", "Sub", "Count", base), 0);
  EXPECT_STREQ(text, "d");
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\ZQTest\\OSConfig");
}

}  // namespace osconfigtest
