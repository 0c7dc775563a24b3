// Character-aware string functions of the multibyte library, in Shift-JIS
// (code set 5), EUC-TW (10) and outside multibyte mode.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mbfiles.h"
#include "mbutil.h"

namespace mbstringtest {

class MbString : public testing::Test {
 protected:
  void SetUp() override {
    InitMbutil();
    InitMbutilExt(5);
  }
  void TearDown() override { InitMbutilExt(0); }
};

std::string Bytes(const char* p, size_t n) { return std::string(p, n); }

TEST_F(MbString, CopyStopsBeforeACutCharacter) {
  static const struct {
    int codeSet;
    const char* src;
    size_t n;
    const char* expect;  // the n bytes of the destination afterwards
    size_t copied;
  } kCases[] = {
      {5, "a\x82\xA0", 2, "a\0##", 1},
      {5, "a\x82\xA0", 3, "a\x82\xA0#", 3},
      {5, "a\x82\xA0", 1, "a###", 1},
      {5, "ab", 4, "ab\0\0", 2},
      {10, "\x8E\xA2\xA1\xA1" "a", 3, "\0###", 0},
      {0, "a\x82\xA0", 2, "a\x82##", 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.codeSet << " " << testing::PrintToString(std::string(c.src)) << " n=" << c.n);
    InitMbutilExt(c.codeSet);
    char dest[8];
    memset(dest, '#', sizeof dest);
    EXPECT_EQ(mbstrncpy(dest, c.src, c.n), dest);
    EXPECT_EQ(Bytes(dest, 4), Bytes(c.expect, 4));
    memset(dest, '#', sizeof dest);
    EXPECT_EQ(mbstrncpyi(dest, c.src, c.n), c.copied);
  }
  EXPECT_EQ(mbstrncpyi(nullptr, "a", 1), 0u);
}

TEST_F(MbString, IndexesAndNextCharacter) {
  const char* text = "a\x82\xA0" "b";
  static const int kIdx[][3] = {{0, 0, 1}, {1, 1, 3}, {2, 1, 3}, {3, 3, 0}, {9, 4, 0}};
  for (const auto& c : kIdx) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(mbidx(text, c[0]), c[1]);
    EXPECT_EQ(mbnextidx(text, c[0]), c[2]);
  }
  EXPECT_EQ(mbnextchar(text, 1), text + 3);
  EXPECT_EQ(mbnextchar(text, 3), nullptr);
  InitMbutilExt(0);
  EXPECT_EQ(mbidx(text, 2), 2);
  EXPECT_EQ(mbnextidx("ab", 0), 1);
  EXPECT_EQ(mbnextidx("ab", 1), 0);
}

TEST_F(MbString, CaseInsensitiveComparison) {
  static const struct {
    const char* a;
    const char* b;
    int result;
  } kCases[] = {
      {"abc", "ABD", -1}, {"", "a", -1}, {"a", "", 1}, {"AbC", "aBc", 0},
      {"\x82\xA0", "\x82\xA0", 0}, {"\x82\xA0", "a", 1}, {"a", "\x82\xA0", -1},
      {"\x82\xA1", "\x82\xA0", 1}, {nullptr, "a", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.a ? c.a : "(null)") << " / " << c.b);
    EXPECT_EQ(mbstricmp(c.a, c.b), c.result);
  }
  static const struct {
    const char* a;
    const char* b;
    size_t n;
    int result;
  } kN[] = {
      {"ab", "abc", 5, -1}, {"ab", "abc", 2, -1}, {"abx", "abc", 2, 0}, {"ABx", "abc", 2, 0},
      {"abc", "ab", 5, 'c'}, {"\x82\xA0z", "\x82\xA0y", 2, 0},
  };
  for (const auto& c : kN) {
    SCOPED_TRACE(testing::Message() << c.a << " / " << c.b << " n=" << c.n);
    EXPECT_EQ(mbstrnicmp(c.a, c.b, c.n), c.result);
  }
}

TEST_F(MbString, CharacterComparison) {
  EXPECT_LT(mbcharcmp("ax", "ay", 2), 0);
  EXPECT_EQ(mbcharcmp("ax", "ay", 1), 0);
  EXPECT_EQ(mbcharcmp("\x82\xA0x", "\x82\xA0x", 3), 0);
  InitMbutilExt(0);
  EXPECT_EQ(mbcharcmp("ax", "ay", 2), 0);
  EXPECT_EQ(mbcharcmp("b", "a", 1), 1);
  EXPECT_EQ(mbcharcmp("\x80", "a", 1), -1);
}

TEST_F(MbString, CaseChangeLeavesDoubleByteCharacters) {
  char text[] = "a\x82\x61" "b";
  EXPECT_EQ(mbstrtoupper(text), 4);
  EXPECT_EQ(std::string(text), "A\x82\x61" "B");
  EXPECT_EQ(mbstrtolower(text), 4);
  EXPECT_EQ(std::string(text), "a\x82\x61" "b");
  EXPECT_EQ(mbstrtoupper(nullptr), 0);
}

TEST_F(MbString, SearchesReportOnlyCharacterStarts) {
  const char* text = "\x95\x5C\x5C";
  EXPECT_EQ(mbstrchrEncr(text, 0x5C), text + 2);
  EXPECT_EQ(mbstrchr(text, 0x5C), text + 2);
  EXPECT_EQ(mbstrrchr("\x95\x5C" "a", 0x5C), nullptr);
  const char* back = "\\\x95\x5C";
  EXPECT_EQ(mbstrrchr(back, 0x5C), back);
  const char* t2 = "x\x82\x5C\x5C" "y";
  EXPECT_EQ(mbstrstr(t2, "\x5C" "y"), t2 + 3);
  EXPECT_EQ(mbstrstr(t2, "x\x82"), nullptr);
  EXPECT_EQ(mbstrstr(t2, "\x82\x5C"), t2 + 1);
  const char* repeated = "ab\x82\x61" "b";
  EXPECT_EQ(mbstrrstr(repeated, "ab"), repeated);
  EXPECT_EQ(mbstrrstr(repeated, "b"), repeated + 4);
  const char* pipes = "a\x82|b|";
  EXPECT_EQ(mbstrpbrk(pipes, "|"), pipes + 4);
  EXPECT_EQ(mbstrpbrk(pipes, "\x82|"), pipes + 1);
  EXPECT_EQ(mbstrpbrk(pipes, "\x82"), nullptr);
  EXPECT_EQ(mbstrcspn(pipes, "|"), 4u);
  EXPECT_EQ(mbstrcspn("abc", "x"), 3u);
  const char* nl = "a\n";
  EXPECT_EQ(mbstrstr(nl, "\n"), nl + 1);
  EXPECT_EQ(mbstrstr(nullptr, "a"), nullptr);
  EXPECT_EQ(mbstrstr(nl, nullptr), nl);
}

TEST_F(MbString, TokensSkipDelimiterCharacters) {
  char text[] = "||a\x82||b|\x81\x41" "c";
  EXPECT_STREQ(mbstrtok(text, "|"), "a\x82|");
  EXPECT_STREQ(mbstrtok(nullptr, "|\x81\x41"), "b");
  EXPECT_STREQ(mbstrtok(nullptr, "|\x81\x41"), "c");
  EXPECT_EQ(mbstrtok(nullptr, "|"), nullptr);
  char only[] = "|||";
  EXPECT_EQ(mbstrtok(only, "|"), nullptr);
  char doubleDelim[] = "a\x81\x41" "b";
  EXPECT_STREQ(mbstrtok(doubleDelim, "\x81\x41"), "a");
  EXPECT_EQ(doubleDelim[2], 0);  // both bytes of the delimiter are cleared
  EXPECT_STREQ(mbstrtok(nullptr, "\x81\x41"), "b");
}

TEST_F(MbString, Validation) {
  int offset = -7;
  EXPECT_EQ(mbvalidatestring("\x61\x82", &offset, 5), 0);
  EXPECT_EQ(offset, 1);
  EXPECT_EQ(mbvalidatestring("ab\x82\x30", &offset, 5), 0);
  EXPECT_EQ(offset, 2);
  EXPECT_EQ(mbvalidatestring("a\xF0", &offset, 5), 0);
  EXPECT_EQ(offset, 1);
  EXPECT_EQ(mbvalidatestring("a\x82\xA0\xB1", &offset, 5), 1);
  EXPECT_EQ(mbvalidatestring("\x8F\xA1", &offset, 4), 0);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(mbvalidatestring(nullptr, &offset, 5), 0);
  InitMbutilExt(0);
  EXPECT_EQ(mbvalidatestring("\x82", &offset, 5), 1);
}

TEST_F(MbString, Utf8LimitAndConversion) {
  static const struct {
    const char* text;
    int limit, result;
  } kCases[] = {
      {"a\xC3\xA9", 2, 1}, {"a\xC3\xA9", 3, 3}, {"a\xC3\xA9", 9, 3}, {"\xE2\x82\xAC" "a", 2, 0},
      {"\xE2\x82\xAC" "a", 3, 3}, {"\x80\x80", 1, 1}, {"abc", 0, 0}, {"\xF0\x9F\x98\x80x", 4, 4},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(std::string(c.text)) << " " << c.limit);
    EXPECT_EQ(UTF8Limit(c.text, c.limit), c.result);
  }
  EXPECT_EQ(UTF8Limit(nullptr, 3), 0);
  char* out = nullptr;
  ASSERT_EQ(mbConvertFromUTF8("caf\xC3\xA9", &out), 1);
  EXPECT_STREQ(out, "caf\xE9");  // the test prefix runs with code page 1252
  free(out);
  // Bytes that are not UTF-8 fail and leave the result alone.
  static const char *const kInvalid[] = {"caf\xE9", "\xC3", "a\xC0\xAF", "\xED\xA0\x80", "\xFF"};
  for (const char *text : kInvalid) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    out = nullptr;
    EXPECT_EQ(mbConvertFromUTF8(text, &out), 0);
    EXPECT_EQ(out, nullptr);
  }
}

TEST_F(MbString, UrlDecodeTakesOnlyUpperCaseHex) {
  char* out = nullptr;
  EXPECT_EQ(mbUrlDecode("%41%2b+", &out), 5);
  EXPECT_STREQ(out, "A%2b+");
  free(out);
  EXPECT_EQ(mbUrlDecode("%4", &out), 2);
  EXPECT_STREQ(out, "%4");
  free(out);
}

TEST_F(MbString, FullWidthDigitsBecomeAscii) {
  static const struct {
    int codeSet;
    const char* src;
    const char* expect;
  } kCases[] = {
      {5, "\x82\x50\x81\x44\x82\x54", "1.5"},
      {5, "\x82\x4F\x81\x46\x82\x58\x82\xA0", "0:9\x82\xA0"},
      {4, "\xA3\xB1\x8E\xA1\xA1\xCA\xA3\xB9", "1.(9"},
      {9, "\xA2\xAF\xA1\x4F\xA2\xB8", "0.9"},
      {10, "\xA2\xB0\xA1\xA5\xA1\xA8", "1.:"},
      {7, "\xA3\xB2\xA3\xAE", "2."},
      {0, "\x82\x50", "\x82\x50"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.codeSet);
    InitMbutilExt(c.codeSet);
    char out[32] = "sentinel";
    EXPECT_EQ(ConvertMBNumberToSBNumber(c.src, out), 0);
    EXPECT_STREQ(out, c.expect);
  }
}

TEST_F(MbString, AccumulateIgnoresTheJapaneseEncoding) {
  EXPECT_EQ(AccumulateAsciiForStr(""), 0);
  EXPECT_EQ(AccumulateAsciiForStr(nullptr), 0);
  const int sjis = AccumulateAsciiForStr("a\x82\xA0\xB1");
  InitMbutilExt(4);
  EXPECT_EQ(AccumulateAsciiForStr("a\xA4\xA2\x8E\xB1"), sjis);
  EXPECT_EQ(sjis, 'a' + 0xA4 + 0xA2 + 0x8E + 0xB1);
  InitMbutilExt(0);
  EXPECT_EQ(AccumulateAsciiForStr("\xFF" "a"), 0xFF + 'a');
}

TEST_F(MbString, ReadStringNeverSplitsACharacter) {
  static const struct {
    int codeSet;
    std::string bytes;
    int n, count;
    long position;
  } kCases[] = {
      {5, "ab\x82\xA0", 3, 2, 2},
      {5, "ab\x82\xA0", 4, 4, 4},
      {4, "a\x8F\xA1\xA1", 3, 1, 1},
      {10, "a\x8E\xA2\xA1\xA1", 4, 1, 1},
      {0, "ab\x82\xA0", 3, 3, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.codeSet);
    InitMbutilExt(c.codeSet);
    const std::string path = TempPath();
    Write(path, c.bytes);
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buffer[16];
    EXPECT_EQ(mbfreadstring(buffer, c.n, f), c.count);
    EXPECT_EQ(ftell(f), c.position);
    fclose(f);
    DeleteFileA(path.c_str());
  }
}

TEST_F(MbString, LinesConvertBetweenFileAndCurrentCodeSet) {
  const std::string in = TempPath(), out = TempPath();
  Write(in, "\xA4\xA2\x8E\xB1" "a\n" "b\n");
  FILE* f = fopen(in.c_str(), "rb");
  char line[16];
  memset(line, '#', sizeof line);
  EXPECT_EQ(mbfgets(line, sizeof line, f, 4), line);
  EXPECT_STREQ(line, "\x82\xA0\xB1" "a\n");
  // A short buffer is cut before a character that does not fit.
  fseek(f, 0, SEEK_SET);
  EXPECT_EQ(mbfgets(line, 3, f, 4), line);
  EXPECT_STREQ(line, "\x82\xA0");
  EXPECT_EQ(mbfgets(nullptr, 3, f, 4), nullptr);
  fclose(f);

  f = fopen(out.c_str(), "wb");
  EXPECT_GE(mbfputs("\x82\xA0" "a", f, 3), 0);
  EXPECT_GE(mbfputs("\xB1", f, 4), 0);
  fclose(f);
  EXPECT_EQ(Read(out), "\x1B$B$\"\x1B(Ba\x8E\xB1");
  DeleteFileA(in.c_str());
  DeleteFileA(out.c_str());
}

}  // namespace mbstringtest
