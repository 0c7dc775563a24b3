// Code conversion of the multibyte library: exact bytes of the Japanese,
// Chinese and single-byte converters, encoding detection and file conversion.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mbfiles.h"
#include "mbutil.h"

namespace mbconvtest {

std::string Convert(const std::string& src, int from, int to) {
  std::vector<char> dest(mbConvertedSize(src.size(), to) + 8, '#');
  convertStrExt(src.c_str(), from, dest.data(), to);
  return dest.data();
}

TEST(MbConv, PairsWithExactBytes) {
  static const struct {
    int from, to;
    const char* src;
    const char* expect;
  } kCases[] = {
      {5, 3, "\x82\xA0" "a", "\x1B$B$\"\x1B(Ba"},
      {3, 5, "\x1B$B$\"\x1B(B", "\x82\xA0"},
      {3, 4, "\x1B$B$\"\x1B(Bx", "\xA4\xA2x"},
      {4, 3, "\xA4\xA2\r\n\xA4\xA2", "\x1B$B$\"\x1B(B\r\n\x1B$B$\"\x1B(B"},
      {5, 4, "\xB1", "\x8E\xB1"},
      {4, 5, "\x8E\xB1", "\xB1"},
      {5, 4, "\x82\xA0\x88\x9F", "\xA4\xA2\xB0\xA1"},
      {4, 5, "\xA4\xA2\xB0\xA1", "\x82\xA0\x88\x9F"},
      {4, 5, "\x8F\xA1\xA1", "\x8F\x81\x40"},  // 0x8F has no Shift-JIS form
      {5, 3, "\xB1", "\x1B$B%\"\x1B(B"},       // half-width katakana becomes full-width
      {5, 3, "\xB6\xDE", "\x1B$B%+!+\x1B(B"},  // without joining the sound mark
      {4, 3, "\x8E\xB1" "a", "\x1B$B%\"\x1B(Ba"},
      {5, 3, "\x82\x30" "a", "\x82\x30" "a"},  // an invalid pair is copied
      {5, 3, "a\x82", "a\x82"},                // a lead byte at the end is copied alone
      {5, 4, "a\x82", "a\x82"},
      {4, 5, "a\xA4", "a\xA4"},
      {3, 5, "\x1B$B$\"$", "\x82\xA0$"},       // an odd byte at the end of a run
      {3, 5, "\x1B$", ""},                      // a cut escape sequence
      {3, 5, "\x1B$@$\"\n$\"", "\x82\xA0\n$\""}, // LF ends two-byte mode
      {3, 5, "\x1BK$\"\x1BHa", "\x82\xA0" "a"},
      {9, 24, "\xA4\x40", "\xA4\x40"},
      {10, 24, "\xA4\xA1", "\xA4\xA1"},
      {17, 24, "\x09\xB0\xD0\xF0\xFD", "\xB4\xC0\xE0\xB9\xA7"},
      {24, 17, "\xB4\xC0\xE0\x09\x82", "\x09\xB0\xD0\x09\x82"},
      {23, 14, "\xA1\xA5\xB9\xBC\xBE\xA6\xBB\xB0\x8A", "\xB7\xA1\xB1\xA5\xB5\x01\x0A\xB0\x8A"},
      {14, 23, "\x01\x0A\xA1\xA5\xB1\xB5\xB7\xA6\xB9\xB0", "\xA6\xBB\xA5\xBC\xB9\xBE\xA1\x01\xB1\xB0"},
      {5, 5, "\x82\xA0", "\x82\xA0"},
      {0, 99, "abc", "abc"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " " << testing::PrintToString(std::string(c.src)));
    EXPECT_EQ(Convert(c.src, c.from, c.to), std::string(c.expect));
  }
}

TEST(MbConv, CyrillicRoundTrip) {
  std::string iso;
  for (int b = 0xA0; b <= 0xFF; ++b) iso += char(b);
  for (int b = 1; b <= 0x0E; ++b) iso += char(b);
  const std::string win = Convert(iso, 17, 24);
  EXPECT_EQ(Convert(win, 24, 17), iso);
  EXPECT_EQ(win.substr(0, 4), "\xA0\xA8\x80\x81");
}

TEST(MbConv, Big5AndEucTw) {
  static const struct {
    const char* big5;
    const char* eucTw;
  } kCases[] = {
      {"\xA1\x40", "\xA1\xA1"},                  // index 0, plane 1
      {"\xA1\xF6", "\xA2\xD8"},                  // 148 -> 149
      {"\xA1\xF7", "\xA2\xD7"},                  // 149 -> 148
      {"\xA4\x40", "\xC4\xA1"},                  // 471 -> 3290
      {"\xC9\x40", "\x8E\xA2\xA1\xA1"},          // 6280 -> plane 2, 0
      {"\xC8\x79", "\x8E\xA4\xA1\xA3"},          // 6180 -> plane 4, 2
      {"a\xA4\x40z", "a\xC4\xA1z"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.big5)));
    EXPECT_EQ(Convert(c.big5, 9, 10), std::string(c.eucTw));
    EXPECT_EQ(Convert(c.eucTw, 10, 9), std::string(c.big5));
  }
  EXPECT_EQ(Convert("\xA3\xE1", 9, 10), "??");           // unmapped
  EXPECT_EQ(Convert("\xF9\xFE\xFE\xFE", 9, 10), "????");  // beyond the last row
  EXPECT_EQ(Convert("\xFE\xFE", 10, 9), "??");
  EXPECT_EQ(Convert("\xA4", 9, 10), "\xA4");
  // A cut four-byte character: its first byte is copied, the rest read anew.
  EXPECT_EQ(Convert("\x8E\xA2", 10, 9), "\x8E\xA2");
}

TEST(MbConv, HalfWidthToFullWidth) {
  static const struct {
    const char* src;
    const char* expect;
  } kCases[] = {
      {"\xB6\xDE", "\x83\x4B"},         {"\xCA\xDF", "\x83\x70"},       {"\xB3\xDE", "\x83\x94"},
      {"\xB1\xDE", "\x83\x41\x81\x4A"}, {"\xA1\xDD", "\x81\x42\x83\x93"}, {"a\x82\xA0", "a\x82\xA0"},
      {"\xCE\xDE\xCE\xDF", "\x83\x7B\x83\x7C"}, {"\xA6\xDF", "\x83\x92\x81\x4B"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.src)));
    char* result = nullptr;
    char* buffer = mbHanToZenStr(c.src, &result);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(result, buffer);
    EXPECT_STREQ(buffer, c.expect);
    free(buffer);
  }
}

TEST(MbConv, JisOutputFitsTheAnnouncedSize) {
  std::string worst;
  for (int i = 0; i < 500; ++i) worst += "\xB1\n";
  std::vector<char> dest(mbConvertedSize(worst.size(), 3), '#');
  dest.push_back('!');
  convertStrExt(worst.c_str(), 5, dest.data(), 3);
  EXPECT_EQ(dest.back(), '!');
  EXPECT_EQ(strlen(dest.data()), 500u * 9);
}

TEST(MbConv, LengthsOnWindowsAndUnix) {
  InitMbutil();
  InitMbutilExt(5);
  EXPECT_EQ(MaxStringLengthOnWinAndUnix("\xB1\xB2" "a"), 5);
  EXPECT_EQ(MaxStringLengthOnWinAndUnix("\x82\xA0"), 2);
  InitMbutilExt(9);
  EXPECT_EQ(MaxStringLengthOnWinAndUnix("\xC9\x40" "a"), 5);
  InitMbutilExt(0);
  EXPECT_EQ(MaxStringLengthOnWinAndUnix("abc"), 3);
  EXPECT_EQ(MaxStringLengthOnWinAndUnix(nullptr), 0);

  InitMbutilExt(4);
  char out[16] = "sentinel";
  EXPECT_EQ(UnixCodingToWindowsCodingExt("\xA4\xA2", out), 1);
  EXPECT_STREQ(out, "\x82\xA0");
  EXPECT_EQ(WindowsCodingToUnixCodingExt("\x82\xA0", out), 1);
  EXPECT_STREQ(out, "\xA4\xA2");
  EXPECT_EQ(mbconvertnativestring(out, "\xA4\xA2", 3), 1);
  EXPECT_STREQ(out, "\x1B$B$\"\x1B(B");
  InitMbutilExt(0);
  EXPECT_EQ(mbconvertnativestring(out, "\xA4\xA2", 3), 1);
  EXPECT_STREQ(out, "\xA4\xA2");
  EXPECT_EQ(UnixCodingToWindowsCodingExt(nullptr, out), 0);
}

TEST(MbConv, DetectJapaneseCodeType) {
  static const struct {
    const char* bytes;
    int type;
    long position;
  } kCases[] = {
      {"plain ascii", 0, 11},      {"\x1B$B$\"", 3, 3},     {"ab\xF0", 4, 3},
      {"\x82\xA0", 5, 1},          {"\xB1\xB2", 6, 2},      {"\xB1\xF0", 4, 2},
      {"\xA4\xA2\xA4\xA2", 6, 4},  {"\xE0\x40", 5, 2},      {"\xE0\xFD", 4, 2},
      {"\xE0\xA1", 6, 2},          {"\x8E\xB1", 6, 2},      {"\x8E\x40", 5, 2},
      {"\xB1\xE0\x81", 5, 3},      {"\xB1\xE0\xA1\xFD", 4, 4}, {"\xB1\x41", 5, 2},
      {"\x1B(B", 0, 3},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    const std::string path = TempPath();
    Write(path, c.bytes);
    FILE* f = fopen(path.c_str(), "rb");
    EXPECT_EQ(DetectJPCodeType(f), c.type);
    EXPECT_EQ(ftell(f), c.position);
    fclose(f);
    DeleteFileA(path.c_str());
  }
}

class MbFileConv : public testing::Test {
 protected:
  void SetUp() override {
    InitMbutil();
    InitMbutilExt(5);
  }
  void TearDown() override {
    DeleteFileA(in.c_str());
    DeleteFileA(out.c_str());
    InitMbutilExt(0);
  }
  std::string in = TempPath(), out = TempPath();
};

TEST_F(MbFileConv, BlocksConvertOnlyKnownPairs) {
  Write(in, "\xA4\xA2\x8E\xB1\r\nx");
  EXPECT_EQ(mbconvertfile2native_ex(in.c_str(), out.c_str(), 0, 9), 0);
  EXPECT_EQ(GetFileAttributesA(out.c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_EQ(mbconvertfile2native_ex(in.c_str(), out.c_str(), 0, 4), 1);
  EXPECT_EQ(Read(out), "\x82\xA0\xB1\r\nx");
  ASSERT_EQ(mbconvertfile2native_ex(in.c_str(), out.c_str(), 1, 4), 1);
  EXPECT_EQ(Read(out), "\x82\xA0\xB1\r\nx\x82\xA0\xB1\r\nx");
  EXPECT_EQ(mbconvertfile2native_ex("Z:\\no\\such\\file", out.c_str(), 0, 4), 0);
}

TEST_F(MbFileConv, LargeFileKeepsCharactersWhole) {
  // 0xA4 0xA2 pairs shifted by one byte so that blocks end inside a character.
  std::string bytes = "x";
  for (int i = 0; i < 30000; ++i) bytes += "\xA4\xA2";
  Write(in, bytes);
  ASSERT_EQ(mbconvertfile2native_ex(in.c_str(), out.c_str(), 0, 4), 1);
  std::string expect = "x";
  for (int i = 0; i < 30000; ++i) expect += "\x82\xA0";
  EXPECT_EQ(Read(out), expect);
}

// A JIS file converts in blocks of 21,000 bytes: where a block ends inside
// an escape, inside a two-byte character or in two-byte mode, the next one
// still reads the characters as the whole file would.
TEST_F(MbFileConv, LargeJisFileKeepsItsModeAcrossBlocks) {
  auto repeat = [](const char* s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
  };
  const struct {
    const char* what;
    std::string jis, sjis;
  } kCases[] = {
      {"block ends inside an escape", std::string(20999, 'a') + "\x1B$B$\"\x1B(B\n",
       std::string(20999, 'a') + "\x82\xA0\n"},
      {"block ends inside a character", std::string(20996, 'a') + "\x1B$B" + repeat("$\"", 10) + "\x1B(B",
       std::string(20996, 'a') + repeat("\x82\xA0", 10)},
      {"block ends in two-byte mode", std::string(11, 'a') + "\x1B$B" + repeat("$\"", 15000) + "\x1B(Bz",
       std::string(11, 'a') + repeat("\x82\xA0", 15000) + "z"},
      // 0xA0 0x40 lies outside the rows and converts to 0x00 0xBE.
      {"a pair converts to a NUL, which ends the text", "\x1B$@\x03\x40\xA0\x40" + std::string(25000, 'a'),
       "\x72\x5F"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Write(in, c.jis);
    ASSERT_EQ(mbconvertfile2native_ex(in.c_str(), out.c_str(), 0, 3), 1);
    EXPECT_EQ(Read(out), c.sjis);
  }
}

TEST_F(MbFileConv, LinesEndWithLf) {
  Write(in, "\xA4\xA2\r\n\r\nb");
  ASSERT_EQ(mbconvertfile2native(in.c_str(), out.c_str(), 0, 4), 1);
  EXPECT_EQ(Read(out), "\x82\xA0\n\nb\n");
  // A line longer than the buffer comes out as several lines; none overruns it.
  Write(in, std::string(5000, 'a'));
  ASSERT_EQ(mbconvertfile2native(in.c_str(), out.c_str(), 0, 4), 1);
  EXPECT_EQ(Read(out), std::string(2047, 'a') + "\n" + std::string(2047, 'a') + "\n" + std::string(906, 'a') + "\n");
  EXPECT_EQ(mbconvertfile2native("Z:\\no\\such\\file", out.c_str(), 0, 4), 0);
}

TEST_F(MbFileConv, NativeFileToJis) {
  Write(in, "\x82\xA0" "a\n\xB1\n");
  ASSERT_EQ(mbconvertnativefile(in.c_str(), out.c_str(), 0, 3), 1);
  EXPECT_EQ(Read(out), "\x1B$B$\"\x1B(Ba\r\n\x1B$B%\"\x1B(B\r\n");
}

}  // namespace mbconvtest
