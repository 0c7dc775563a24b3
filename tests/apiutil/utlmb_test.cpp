// The API utility library's build of the multibyte library: where it differs
// from zcmn63's (names, start-up, copies, tokens, JIS escape) and the
// functions only it has (MIME, counts, padding, checks).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mbapi.h"
#include "mbconv.h"
#include "mbutil.h"

namespace utlmbtest {

class UtlMb : public testing::Test {
 protected:
  void SetUp() override { InitMbutilExt(5); }
  void TearDown() override { InitMbutilExt(0); }
};

TEST_F(UtlMb, NamesAreMatchedAsGiven) {
  static const struct {
    const char* name;
    int codeSet;
  } kCases[] = {
      {"shift_jis", 0}, {"SJIS", 5}, {"KSC_5601_92", 12}, {"KSC_5601_87", 11}, {"8859_1", 0}, {"8859_15", 0},
      {"8859_10", 22}, {"8859_5", 17}, {"EUC_J", 4}, {"EUC_TW", 10}, {"euc-kr", 0}, {"1252", 0}, {"1251", 24},
      {"JIS", 3}, {"GB2312", 7}, {"BIG5", 9}, {"UTF8", 0}, {"", 0}, {nullptr, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(mbGetCodeSet(c.name), c.codeSet);
  }
}

// InitMbutilExt marks this build initialised: the next string function
// keeps its code set (zcmn63's would re-derive it from the locale).
TEST(UtlMbStartUp, InitMbutilExtIsKept) {
  EXPECT_EQ(InitMbutilExt(5), 0);
  const char* text = "\x95\x5C\x5C";
  EXPECT_EQ(mbstrchr(text, 0x5C), text + 2);
  EXPECT_TRUE(mbIsJapanese());
  EXPECT_EQ(mbmaxcharlen(), 2);
  EXPECT_EQ(InitMbutil(), 5);
  EXPECT_EQ(InitMbutilExt(0), PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE ? 5 : 0);
}

TEST_F(UtlMb, CutCopyIsZeroFilled) {
  InitMbutilExt(10);
  char dest[8];
  memset(dest, '#', sizeof dest);
  mbstrncpy(dest, "\x8E\xA2\xA1\xA1" "a", 3);
  EXPECT_EQ(std::string(dest, 4), std::string("\0\0\0#", 4));
  InitMbutilExt(5);
  memset(dest, '#', sizeof dest);
  EXPECT_EQ(mbstrncpyi(dest, "ab\x82\xA0", 3), 2u);
  EXPECT_EQ(std::string(dest, 4), std::string("ab\0#", 4));
}

TEST_F(UtlMb, TokensKeepEmptyFields) {
  char text[] = "a,,b";
  EXPECT_STREQ(mbstrtok(text, ","), "a");
  EXPECT_STREQ(mbstrtok(nullptr, ","), "");
  EXPECT_STREQ(mbstrtok(nullptr, ","), "b");
  EXPECT_EQ(mbstrtok(nullptr, ","), nullptr);
  char again[] = ",x,y";
  char* position = nullptr;
  EXPECT_STREQ(mbstrtok_r(again, ",", &position), "x");
  EXPECT_STREQ(mbstrtok_r(nullptr, ",", &position), "y");
  EXPECT_EQ(mbstrtok_r(nullptr, ",", &position), nullptr);
}

TEST_F(UtlMb, CaseCompareOutsideMultibyteModeIsTheRuntimes) {
  EXPECT_EQ(mbstricmp("abc", "ABD"), -1);
  InitMbutilExt(0);
  EXPECT_LT(mbstricmp("abc", "ABD"), 0);
  EXPECT_EQ(mbstricmp("ABC", "abc"), 0);
  EXPECT_EQ(mbstrnicmp("abX", "ABy", 2), 0);
}

TEST_F(UtlMb, JisEndsRunsWithEscParenJ) {
  char out[64];
  EXPECT_STREQ(mbSjisToJis("\x82\xA0", out), "\x1B$B$\"\x1B(J");
  EXPECT_STREQ(mbEucToJis("\xA4\xA2\n", out), "\x1B$B$\"\x1B(J\n");
  EXPECT_STREQ(mbSjisToJis("\x82\xA0\x82\x30", out), "\x1B$B$\"\x1B(J\x82\x30");
  EXPECT_STREQ(convertStrExt("\x82\xA0" "a", 5, out, 3), "\x1B$B$\"\x1B(Ja");
  EXPECT_STREQ(mbJisToSjis("\x1B$B$\"\x1B(Ja", out), "\x82\xA0" "a");
}

TEST_F(UtlMb, PairsAndLengths) {
  int a = 0x82, b = 0xA0;
  mbSjisToJisPair(&a, &b);
  EXPECT_EQ(a, 0x24);
  EXPECT_EQ(b, 0x22);
  mbJisToSjisPair(&a, &b);
  EXPECT_EQ(a, 0x82);
  EXPECT_EQ(b, 0xA0);
  const char* next = "\xDE" "x";
  int kana = 0xB6, trail = 0;
  mbHanToZenChar(&next, &kana, &trail, 5);
  EXPECT_EQ(kana, 0x83);
  EXPECT_EQ(trail, 0x4B);
  EXPECT_STREQ(next, "x");
  next = "\x8E\xDF";
  kana = 0xCA;
  mbHanToZenChar(&next, &kana, &trail, 4);
  EXPECT_EQ(trail, 0x70);
  next = "\xDE";
  kana = 0xB6;
  mbHanToZenChar(&next, &kana, &trail, 0);  // no look-ahead
  EXPECT_EQ(trail, 0x4A);
  EXPECT_EQ(mbSjisToEucLength("\x82\xA0\xB1" "a"), 5);
  EXPECT_EQ(mbEucToSjisLength("\xA4\xA2\x8E\xB1\x8E" "a" "b"), 6);
  static const struct {
    const char* p;
    int euc, sjis;
  } kChars[] = {{"a", 1, 1}, {"\x8F", 3, 2}, {"\x8E", 2, 2}, {"\xA4", 2, 1}, {"\x82", -1, 2}, {"\xF0", 2, -1}, {"", 0, 0}};
  for (const auto& c : kChars) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.p)));
    EXPECT_EQ(mbEucCharLength(c.p), c.euc);
    EXPECT_EQ(mbSjisCharLength(c.p), c.sjis);
  }
  EXPECT_EQ(MaxStringLengthOnWinAndUnix(nullptr), 0);
  InitMbutilExt(9);
  EXPECT_EQ(MaxStringLengthOnWinAndUnix("\xC9\x40"), 2);  // only Shift-JIS is measured here
}

TEST_F(UtlMb, MailCodeSetsAndCharsets) {
  EXPECT_EQ(mbMailCodeSet(5), 3);
  EXPECT_EQ(mbMailCodeSet(23), 14);
  EXPECT_EQ(mbMailCodeSet(24), 17);
  EXPECT_EQ(mbMailCodeSet(8), 8);
  EXPECT_EQ(mbMailCodeSet(64), 0);
  EXPECT_STREQ(mbCodeSetToMimeCharset(3), "iso-2022-jp");
  EXPECT_STREQ(mbCodeSetToMimeCharset(12), "iso-2022-kr");
  EXPECT_STREQ(mbCodeSetToMimeCharset(24), "cp-1251");
  EXPECT_STREQ(mbCodeSetToMimeCharset(25), "cp-1253");
  EXPECT_STREQ(mbCodeSetToMimeCharset(0), "iso-8859-1");
  EXPECT_STREQ(mbTransferEncoding(3), "7bit");
  EXPECT_STREQ(mbTransferEncoding(5), "8bit");
  static const struct {
    const char* name;
    int codeSet;
  } kNames[] = {{"ISO-2022-JP", 3}, {"iso-2022-cn-bg5", 9}, {"iso-2022-cn-ext", 7}, {"cp-1252", 0},
                {"cp-1258", 30},    {"iso-8859-10", 22},    {"us-ascii", 0},        {nullptr, 0}};
  for (const auto& n : kNames) EXPECT_EQ(mbMimeCharsetToCodeSet(n.name), n.codeSet) << (n.name ? n.name : "null");
  EXPECT_EQ(mbConversionTarget(5, 4), 4);
  EXPECT_EQ(mbConversionTarget(7, 10), 10);
  EXPECT_EQ(mbConversionTarget(7, 9), 7);
  EXPECT_EQ(mbConversionTarget(0, 4), 0);
  EXPECT_EQ(mbConversionTarget(13, 11), 11);
  EXPECT_EQ(mbIsConvertiblePair(3, 5), 1);
  EXPECT_EQ(mbIsConvertiblePair(8, 10), 1);
  EXPECT_EQ(mbIsConvertiblePair(5, 7), 0);
  EXPECT_EQ(mbCanConvert(3, 4), 1);
  EXPECT_EQ(mbCanConvert(4, 3), 0);
}

std::string Encode(const char* text, int mail, int from) {
  std::string out(64 * strlen(text) + 64, '#');
  mbMimeEncode(out.data(), text, mail, from);
  return out.c_str();
}

TEST_F(UtlMb, MimeEncodedWords) {
  static const struct {
    const char* text;
    int mail, from;
    const char* expect;
  } kCases[] = {
      // ESC $ B 0x24 0x22 | ESC ( J in Base64: the group before an escape is
      // cut short and the escape starts the next word.
      {"\x82\xA0", 3, 5, "=?iso-2022-jp?B?GyRCJCI=?=\n \t=?iso-2022-jp?B?GyhK?="},
      {"ab", 3, 5, "ab"},
      {"a\x82\xA0", 3, 5, "a=?iso-2022-jp?B?GyRCJCI=?=\n \t=?iso-2022-jp?B?GyhK?="},
      {"caf\xE9 =x", 14, 23, "=?iso-8859-2?Q?caf=E9=20=3Dx?="},
      {"\xB9", 14, 23, "=?iso-8859-2?Q?=B1?="},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(Encode(c.text, c.mail, c.from), c.expect);
  }
}

TEST_F(UtlMb, MimeBreaksLongTexts) {
  // Shift-JIS pieces of at most 20 bytes each become their own words.
  std::string text;
  for (int i = 0; i < 15; ++i) text += "\x82\xA0";
  const std::string jis = Encode(text.c_str(), 3, 5);
  size_t pieces = 0;
  for (size_t at = 0; (at = jis.find("\n \t", at)) != std::string::npos; ++at) ++pieces;
  EXPECT_EQ(jis.substr(0, 20), "=?iso-2022-jp?B?GyRC");
  EXPECT_EQ(jis.find("\n \t\n"), std::string::npos);
  EXPECT_EQ(jis.substr(jis.size() - 2), "?=");
  EXPECT_EQ(pieces, 3u);  // two pieces of two words each
  // Twenty half-width katakana fill a word past 68 characters: the word that
  // continues it starts again with ESC $ B.
  const std::string kana = Encode(std::string(20, '\xB1').c_str(), 3, 5);
  const size_t second = kana.find("=?iso-2022-jp?B?", 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(kana.substr(second + 16, 4), "GyRC");
  EXPECT_GE(kana.find("?=\n"), 68u);
  // Quoted-printable lines are cut after 50 characters, each its own word.
  const std::string q = Encode(std::string(60, '\xE9').c_str(), 14, 14);
  EXPECT_EQ(q.substr(0, 17), "=?iso-8859-2?Q?=E");
  EXPECT_NE(q.find("?=\n \t=?iso-8859-2?Q?"), std::string::npos);
  for (size_t start = 0, end; start < q.size(); start = end + 3) {
    end = q.find("\n \t", start);
    if (end == std::string::npos) end = q.size();
    EXPECT_LE(end - start, 15u + 51u + 2u);
  }
}

TEST_F(UtlMb, MimeReadsQuotedPrintable) {
  char path[MAX_PATH], dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  GetTempFileNameA(dir, "mim", 0, path);
  FILE* f = fopen(path, "wb");
  fputs("caf=E9 =3d=\r\njoined\x01\r\nsecond=zz\n", f);
  fclose(f);
  f = fopen(path, "rb");
  char line[64];
  EXPECT_EQ(mbMimeFgets(line, sizeof line, f, 0, 4, 0), line);
  ASSERT_EQ(mbMimeFgets(line, sizeof line, f, 0, 3, 0), line);
  EXPECT_STREQ(line, "caf\xE9 =joined\n");
  ASSERT_EQ(mbMimeFgets(line, sizeof line, f, 0, 3, 0), line);
  EXPECT_STREQ(line, "second=zz\n");
  EXPECT_EQ(mbMimeFgets(line, sizeof line, f, 0, 3, 0), nullptr);
  fclose(f);
  DeleteFileA(path);
}

TEST_F(UtlMb, CountsCutsAndPadding) {
  char text[] = "a\x82\xA0" "bc";
  EXPECT_EQ(mbstrcharcount(text), 4);
  EXPECT_EQ(mbstrcharidx(text, "b"), 2);
  EXPECT_EQ(mbstrcharidx(text, "z"), -1);
  EXPECT_EQ(mbstrcharcut(text, 2), 2);
  EXPECT_STREQ(text, "a\x82\xA0");
  char tail[] = "a\x82\xA0" "bc";
  EXPECT_EQ(mbstrchartail(tail, 3), 3);
  EXPECT_STREQ(tail, "\x82\xA0" "bc");
  char sub[] = "a\x82\xA0" "bc";
  EXPECT_EQ(mbstrcharsub(sub, 1, 2), 2);
  EXPECT_STREQ(sub, "\x82\xA0" "b");
  char all[] = "abc";
  EXPECT_EQ(mbstrcharsub(all, -1, 2), 3);
  EXPECT_EQ(mbstrcharsub(all, 1, -1), 2);
  EXPECT_STREQ(all, "bc");
  EXPECT_EQ(mbstrcharsub(all, 5, 6), 0);
  EXPECT_STREQ(all, "");
  char* padded = nullptr;
  ASSERT_TRUE(mbstrpadleft(&padded, "ab", 5, "xy"));
  EXPECT_STREQ(padded, "xyxab");
  free(padded);
  ASSERT_TRUE(mbstrpadright(&padded, "ab", 5, "\x82\xA0" "y"));
  EXPECT_STREQ(padded, "ab\x82\xA0y\x82\xA0");
  free(padded);
  ASSERT_TRUE(mbstrpadleft(&padded, "abc", 2, "x"));
  EXPECT_STREQ(padded, "abc");
  free(padded);
  char one[] = "a\x82\x61";
  EXPECT_EQ(mbchartoupper(one), 1);
  EXPECT_EQ(mbchartoupper(one + 1), 2);
  EXPECT_STREQ(one, "A\x82\x61");
}

TEST_F(UtlMb, CheckString) {
  int offset = -1;
  EXPECT_TRUE(mbcheckstring("ab \x82\xA0\xB1", &offset, 104));
  EXPECT_TRUE(mbcheckstring("ab\x01", &offset, 104));  // every byte below 0x80 counts as printable
  EXPECT_FALSE(mbcheckstring("AbC", &offset, 105));
  EXPECT_EQ(offset, 1);
  EXPECT_FALSE(mbcheckstring("a\x82", &offset, 0));
  EXPECT_EQ(offset, 1);
  EXPECT_TRUE(mbcheckstring("ABC\x82\xA0", &offset, 105));
  EXPECT_FALSE(mbcheckstring(nullptr, &offset, 104));
  InitMbutilExt(0);
  EXPECT_FALSE(mbcheckstring("abC", &offset, 106));
  EXPECT_TRUE(mbcheckstring("ab1", &offset, 106));
  EXPECT_FALSE(mbcheckstring("ab\x01", &offset, 104));
}

TEST_F(UtlMb, LocaleCharsetsAndAnsiNames) {
  char out[64];
  mbLocaleToWindowsCharset("de_DE.ISO8859-15@euro", out);
  EXPECT_STREQ(out, "de_DE.cp1252@euro");
  mbLocaleToWindowsCharset("pl_PL.ISO8859-2", out);
  EXPECT_STREQ(out, "pl_PL.cp1250");
  mbLocaleToWindowsCharset("lt_LT.iso_8859_13", out);
  EXPECT_STREQ(out, "lt_LT.cp1257");
  mbLocaleToWindowsCharset("ja_JP.eucJP", out);
  EXPECT_STREQ(out, "ja_JP.eucJP");
  // The test prefix runs with ANSI code page 1252.
  ASSERT_EQ(GetACP(), 1252u);
  EXPECT_EQ(mbGetAnsiCodeSet(), 0);
  mbLocaleToWindowsCharset("zh_TW", out);
  EXPECT_STREQ(out, "zh_TW.cp1252");
  char name[32] = "sentinel";
  SetCodePage(nullptr, name);
  EXPECT_STREQ(name, "WESTERN");
}

}  // namespace utlmbtest
