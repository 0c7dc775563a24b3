#include "osconfig.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// Long values read back whole; one whose stored form would pass the 32766
// bytes a value line keeps whole is refused, the value before it kept.
TEST_F(IniTest, LongValuesReadBackWholeOrAreRefused) {
  static const struct {
    size_t length;
    char fill;
    bool taken;
  } kCases[] = {{1022, 'x', true},  {1023, 'x', true},  {1024, 'x', true},   {5000, 'x', true},
                {32766, 'x', true}, {32767, 'x', false}, {70000, 'x', false}, {11000, '\n', false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.length);
    ASSERT_EQ(OSSetConfig(CGNString("before"), "S", "K", File()), 1);
    std::string longValue(c.length, c.fill);
    longValue.back() = 'y';
    SetLastError(0);
    EXPECT_EQ(OSSetConfig(CGNString(longValue.c_str()), "S", "K", File()), c.taken ? 1 : 0);
    if (!c.taken) {
      EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
    }
    CGNString value;
    OSGetConfig(value, "", "S", "K", File());
    const std::string read = static_cast<const char*>(value);
    EXPECT_EQ(read.size(), c.taken ? c.length : 6u);
    EXPECT_TRUE(read == (c.taken ? longValue : std::string("before")));
  }
}

// A key holding "=", which the profile format ends a key at, is found again:
// one line, not one more on every save; so are keys the file would read as
// a section, a note or trimmed.
TEST_F(IniTest, KeysWithEqualsAndOddKeysReadBack) {
  static const struct {
    const char* key;
    const char* value;
  } kCases[] = {
      {"srv<F=1>", "1|1|8\\1"}, {"a%3Db=", "x"}, {"a=b", "y"},        {"srv<\"F\">", "1|0"},
      {"[bracket]", "1"},       {";note", "2"},  {" blank ", "3"},
  };
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& c : kCases) ASSERT_EQ(OSSetConfig(CGNString(c.value), "Q", c.key, File()), 1);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    CGNString value;
    OSGetConfig(value, "(none)", "Q", c.key, File());
    EXPECT_STREQ(value, c.value);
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

// Values the profile functions alone would not give back: each with its
// stored line (key "K" and its index) where one is given.
const struct {
  const char* value;
  const char* line;
} kHostileValues[] = {
    {"x\n[Other]\nk=v", "K0=x%0A[Other]%0Ak=v"},
    {"x\r", "K1=x%0D"},
    {"\r\n", "K2=%0D%0A"},
    {" ", "K3=\" \""},
    {" | ", "K4=\" | \""},
    {"  both  ", nullptr},
    {"\tTab\t", nullptr},
    {"\x1a", nullptr},
    {"\"quoted\"", "K8=\"\"quoted\"\""},
    {"'single'", nullptr},
    {"\"", "K10=\""},
    {"'\"", nullptr},
    {"\"half", nullptr},
    {"half'", nullptr},
    {"\"\"", nullptr},
    {"%0A", "K15=%250A"},
    {"%25%0D", nullptr},
    {"100%", "K17=100%"},
    {"%", nullptr},
    {"%%0A%", nullptr},
    {"%0a", "K20=%0a"},
    {"caf\xe9", nullptr},
    {"\xa0x\xa0", nullptr},
    {"=[x]=", nullptr},
    {"[x]", "K24=[x]"},
    {";c", nullptr},
    {"", "K26="},
    {"a \"b\" c", "K27=a \"b\" c"},
};

// User text (search strings, labels, names, separators) reads back exactly:
// the profile functions would trim outer blanks, take a pair of outer quotes
// off and end a value at a line break, which then read as keys or sections
// of their own (a value "x\n[Other]\nk=v" made a section). The stored line is
// the golden form where one is given.
TEST_F(IniTest, ValuesReadBackExactly) {
  const int count = int(sizeof kHostileValues / sizeof *kHostileValues);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(OSSetConfig(CGNString(kHostileValues[i].value), "S", ("K" + std::to_string(i)).c_str(), File()), 1);
  FILE* f = fopen(file_.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::string raw;
  for (int c; (c = fgetc(f)) != EOF;) raw += char(c);
  fclose(f);
  EXPECT_EQ(raw.find("[Other]\r"), std::string::npos) << raw;
  for (int i = 0; i < count; ++i) {
    const auto& c = kHostileValues[i];
    SCOPED_TRACE(i);
    CGNString value("sentinel");
    OSGetConfig(value, "(none)", "S", ("K" + std::to_string(i)).c_str(), File());
    EXPECT_EQ(std::string(static_cast<const char*>(value)), c.value);
    if (c.line) {
      EXPECT_NE(raw.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << raw;
    }
  }
  CGNString other;
  OSGetConfig(other, "(none)", "Other", "k", File());
  EXPECT_STREQ(other, "(none)");
}

// Files written before values were stored so read as they did: quotes taken
// off, outer blanks trimmed. A missing key gives the caller's default as given.
TEST_F(IniTest, OldFilesAndDefaultsReadAsBefore) {
  WriteRaw("[S]\r\nSep=' '\r\nQ=\"a b\"\r\nPlain=  v  \r\nPct=50%\r\nEmpty=\r\n");
  static const struct {
    const char* key;
    const char* read;
  } kCases[] = {{"Sep", " "}, {"Q", "a b"}, {"Plain", "v"}, {"Pct", "50%"}, {"Empty", ""},
                {"Missing", "  dflt %0A "}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    CGNString value;
    OSGetConfig(value, "  dflt %0A ", "S", c.key, File());
    EXPECT_EQ(std::string(static_cast<const char*>(value)), c.read);
  }
}

// A key or section holding a line break could not be found again: refused,
// the file as it was.
TEST_F(IniTest, KeysAndSectionsWithLineBreaksAreRefused) {
  ASSERT_EQ(OSSetConfig(CGNString("v"), "S", "K", File()), 1);
  static const struct {
    const char* section;
    const char* key;
  } kCases[] = {{"S\nT", "K"}, {"S", "K\nk"}, {"S\r", "K"}, {"S", "K\r"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    SetLastError(0);
    EXPECT_EQ(OSSetConfig(CGNString("w"), c.section, c.key, File()), 0);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
  }
  CGNString value;
  OSGetConfig(value, "(none)", "S", "K", File());
  EXPECT_STREQ(value, "v");
  OSGetConfig(value, "(none)", "T", "K", File());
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

// A whole section gives each value as a read of its key gives it; a value
// holding a line break keeps its stored form, so that every key stays one
// line of the text. Notes and lines without "=" stay as they are.
TEST_F(IniTest, SectionTextGivesValuesAsRead) {
  const int count = int(sizeof kHostileValues / sizeof *kHostileValues);
  for (int i = 0; i < count; ++i)
    ASSERT_EQ(OSSetConfig(CGNString(kHostileValues[i].value), "S", ("K" + std::to_string(i)).c_str(), File()), 1);
  OSLocalPreferenceSet prefs;
  CGNString section;
  ASSERT_EQ(prefs.GetPreferenceValue("", section, "", "S", file_.c_str()), 1);
  std::vector<std::string> lines(1);
  for (const char* p = section; *p; ++p) {
    if (*p == '\n') lines.emplace_back();
    else lines.back() += *p;
  }
  ASSERT_EQ(int(lines.size()), count + 1) << section;  // the last line ends the file
  for (int i = 0; i < count; ++i) {
    const auto& c = kHostileValues[i];
    SCOPED_TRACE(i);
    const std::string key = "K" + std::to_string(i);
    CGNString single;
    OSGetConfig(single, "(none)", "S", key.c_str(), File());
    if (strpbrk(c.value, "\r\n")) {
      EXPECT_EQ(lines[size_t(i)], c.line);
    } else {
      EXPECT_EQ(lines[size_t(i)], key + "=" + static_cast<const char*>(single));
      EXPECT_EQ(std::string(static_cast<const char*>(single)), c.value);
    }
  }
  WriteRaw("[S]\r\nSep=' '\r\nQ=\"a b\"\r\nPlain=  v  \r\n;note = \" n \"\r\nbare\r\n[T]\r\n");
  ASSERT_EQ(prefs.GetPreferenceValue("", section, "", "S", file_.c_str()), 1);
  EXPECT_STREQ(section, "Sep= \nQ=a b\nPlain=v\n;note = \" n \"\nbare");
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
