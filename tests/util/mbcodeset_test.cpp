// Code sets, names and character rules of the multibyte library.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "mbutil.h"

namespace mbcodesettest {

TEST(MbCodeSet, NamesToNumbers) {
  static const struct {
    const char* name;
    int codeSet;
  } kCases[] = {
      {"shift-jis", 5}, {"Shift_JIS", 5}, {"euc-kr", 13}, {"EUC-JP", 4}, {"iso-2022-jp", 3},
      {"iso-2022-cn", 41}, {"iso-2022-kr", 42}, {"KSC_5601_92", 11}, {"KSC_5601_87", 11},
      {"cp1252", 0}, {"windows-1251", 24}, {"utf-8", 65}, {"UTF16", 64}, {"ucs-2", 64},
      {"", 0}, {nullptr, 0}, {"latin1", 0}, {"iso-8859-15", 2}, {"iso-8859-1", 1},
      {"iso-8859-10", 22}, {"ISO8859_9", 21}, {"euc-tw", 10}, {"EUC_H", 10}, {"euc-cn", 8},
      {"gb2312", 7}, {"cp936", 7}, {"big5", 9}, {"cp950", 9}, {"cp949", 11}, {"windows-874", 40},
      {"WESTERN", 0}, {"JIS", 3}, {"ibm-943", 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(mbGetCodeSet(c.name), c.codeSet);
  }
}

TEST(MbCodeSet, LongNameIsCutNotOverrun) {
  std::string name(60, 'x');
  name += "SJIS";
  EXPECT_EQ(mbGetCodeSet(name.c_str()), 0);
}

TEST(MbCodeSet, NumbersToNamesAndCharsets) {
  static const struct {
    int codeSet;
    const char* name;
    const char* charset;
  } kCases[] = {
      {0, "WESTERN", "windows-1252"}, {1, "8859_1", "iso-8859-1"}, {3, "2022_JP", "iso-2022-jp"},
      {4, "EUC", "euc-jp"},           {5, "SJIS", "shift_jis"},    {6, "SJIS", ""},
      {10, "EUC_H", "euc-tw"},        {11, "KSC_5601_87", "euc-kr"}, {12, "KSC_5601_92", ""},
      {13, "EUC_K", "euc-kr"},        {22, "8859_10", ""},         {24, "1251", "windows-1251"},
      {25, "1253", "windows-1253"},   {30, "1258", "windows-1258"}, {40, "874", "windows-874"},
      {41, "2022_CN", "iso-2022-cn"}, {64, "UTF16", "utf-16"},     {65, "UTF8", "utf-8"},
      {99, "", ""},
  };
  InitMbutil();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.codeSet);
    InitMbutilExt(c.codeSet);
    char name[32] = "sentinel";
    EXPECT_EQ(SetCodePage(nullptr, name), name);
    EXPECT_STREQ(name, c.name);
    char charset[32] = "sentinel";
    SetCharset(charset, c.codeSet);
    EXPECT_STREQ(charset, c.charset);
  }
  InitMbutilExt(0);
}

TEST(MbCodeSet, MapToWindowsCharsetName) {
  static const struct {
    const char* in;
    const char* out;
    int result;
  } kCases[] = {
      {"iso-8859-1", "windows-1252", 1}, {"iso-8859-15", "windows-1252", 1},
      {"iso-8859-2", "windows-1250", 1}, {"iso-8859-4", "windows-1257", 1},
      {"iso-8859-5", "windows-1251", 1}, {"iso-8859-9", "windows-1254", 1},
      {"iso-8859-3", "iso-8859-3", 0},   {"shift_jis", "shift_jis", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.in);
    char buffer[16];
    strcpy(buffer, c.in);
    EXPECT_EQ(MapToWindowsCharsetName(buffer) != 0, c.result != 0);
    EXPECT_STREQ(buffer, c.out);
  }
}

TEST(MbCodeSet, LongestCharacterAndLeadBytes) {
  static const int kLongest[][2] = {{0, 1}, {3, 1}, {4, 3}, {5, 2}, {6, 1}, {7, 2}, {10, 4},
                                    {12, 2}, {13, 2}, {14, 1}, {65, 1}, {-1, 1}};
  for (const auto& c : kLongest) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(mbmaxcharlenExt(c[0]), c[1]);
  }
  static const struct {
    int byte, codeSet, lead;
  } kLead[] = {
      {0x81, 5, 1}, {0x9F, 5, 1}, {0xA0, 5, 0}, {0xA1, 5, 0}, {0xE0, 5, 1}, {0xEF, 5, 1},
      {0xF0, 5, 0}, {0x8E, 4, 1}, {0x8F, 4, 1}, {0xA1, 4, 1}, {0x8E, 10, 1}, {0x8F, 10, 0},
      {0xA1, 9, 1}, {0x81, 11, 1}, {0x84, 12, 1}, {0xD4, 12, 0}, {0xD8, 12, 1}, {0xDF, 12, 0},
      {0xF9, 12, 1}, {0xFA, 12, 0}, {0x41, 5, 0}, {0xA1, 0, 0}, {0x1A1, 5, 0},
  };
  for (const auto& c : kLead) {
    SCOPED_TRACE(testing::Message() << std::hex << c.byte << " in " << std::dec << c.codeSet);
    EXPECT_EQ(isleadbyteExt(c.byte, c.codeSet), c.lead);
  }
}

TEST(MbCodeSet, CharacterLengths) {
  static const struct {
    const char* bytes;
    int n, codeSet, length;
  } kCases[] = {
      {"\x82\xA0", 2, 5, 2},     {"\x82\x30", 2, 5, -1},    {"\x82\xA0", 1, 5, 2},
      {"\x82\x30", 1, 5, 2},     {"\x82", 2, 5, -1},        {"\xB1", 2, 5, 1},
      {"\x80", 2, 5, -1},        {"\xA0", 2, 5, -1},        {"\xF0\x40", 2, 5, -1},
      {"a", 2, 5, 1},            {"", 2, 5, 0},             {"a", 0, 5, 0},
      {"\x8E\xA2\xA1\xA1", 4, 10, 4}, {"\x8E\xA1\xA1\xA1", 4, 10, -1}, {"\x8E\xA2", 2, 10, 4},
      {"\x8E\xA2\xA1", 4, 10, -1}, {"\xA1\xA1", 4, 10, 2},  {"\x8E\xA2\xA1\x41", 4, 10, -1},
      {"\x8F\xA1\xA1", 3, 4, 3}, {"\x8F\xA1", 2, 4, 3},      {"\x8F\xA1", 3, 4, -1},
      {"\x8E\xB1", 2, 4, 2},     {"\x8E\xE0", 2, 4, -1},     {"\xA4\xA2", 2, 4, 2},
      {"\xA4\x40", 2, 9, 2},     {"\xA4\x80", 2, 9, -1},     {"\xB0\x41", 2, 11, 2},
      {"\xB0\x5B", 2, 11, -1},   {"\x88\x61", 2, 12, 2},     {"\xD4\x61", 2, 12, -1},
      {"\xB0\xA1", 2, 13, 2},    {"\xB0\x41", 2, 13, -1},    {"\xE9", 1, 0, 1},
      {"\x1B", 1, 3, 1},         {"\xFF", 2, 99, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "set " << c.codeSet << " n " << c.n << " "
                                    << testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(mblenExt(c.bytes, c.n, c.codeSet), c.length);
  }
  EXPECT_EQ(mblenExt(nullptr, 2, 5), 0);
}

TEST(MbCodeSet, BytesInCharIsNeverBelowOne) {
  InitMbutil();
  InitMbutilExt(5);
  EXPECT_EQ(mbbytesinchar("\x82\xA0"), 2);
  EXPECT_EQ(mbbytesinchar("\x82\x30"), 1);
  EXPECT_EQ(mbbytesinchar("\x80"), 1);
  EXPECT_EQ(mbbytesinchar(""), 1);
  EXPECT_EQ(mbbytesinchartype("\x8E\xA2\xA1\xA1", 10), 4);
  EXPECT_EQ(mbbytesinchartype("\x8E\xA2", 10), 1);
  EXPECT_EQ(ismbcprint(0xB1), 1);
  EXPECT_EQ(ismbcprint(0x82), 0);
  InitMbutilExt(0);
  EXPECT_EQ(ismbcprint(0xB1), 0);
  EXPECT_EQ(ismbcprint(0x41), 1);
}

TEST(MbCodeSet, FlagsFollowTheCodeSet) {
  InitMbutil();
  for (int cs = 0; cs <= 66; ++cs) {
    SCOPED_TRACE(cs);
    InitMbutilExt(cs);
    EXPECT_EQ(mbIsMultiByte(), (cs >= 3 && cs <= 5) || (cs >= 7 && cs <= 13));
    EXPECT_EQ(mbIsJapanese(), cs >= 3 && cs <= 5);
    EXPECT_EQ(mbGetLocaleCodeSet(), cs);
  }
  InitMbutilExt(0);
}

// Start-up follows the user's locale: run it under a Japanese and a Serbian
// thread locale (the thread locale wins when it differs from the system's).
TEST(MbCodeSet, StartUpDerivesTheCodeSetFromTheLocale) {
  const LCID saved = GetThreadLocale();
  static const struct {
    LCID lcid;
    int codeSet;
  } kCases[] = {{0x0411, 5}, {0x041A, 24}, {0x0404, 9}, {0x0804, 7}, {0x0419, 24}, {0x0405, 23},
                {0x0412, 11}, {0x041E, 40}};
  for (const auto& c : kCases) {
    if (c.lcid == GetSystemDefaultLCID()) continue;
    SCOPED_TRACE(c.lcid);
    ASSERT_TRUE(SetThreadLocale(c.lcid));
    InitMbutil();
    EXPECT_EQ(mbGetLocaleCodeSet(), c.codeSet);
  }
  SetThreadLocale(saved);
  InitMbutilExt(0);
}

}  // namespace mbcodesettest
