// UTF-8 from the code page of a named locale, independent of the current
// code set, and from the current locale handle when no name is given.
#include "mblocale.h"
#include "mbutil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace mblocutf8test {

char kSentinel[] = "untouched";

TEST(MbConvertToUTF8, ReadsTheTextInTheLocalesCodePage)
{
  static const struct {
    const char* locale;
    const char* text;
    const char* utf8;
  } kCases[] = {
      {"ja_JP", "\x82\xA0 \x83\x41", "\xE3\x81\x82 \xE3\x82\xA2"},  // 932: hiragana a, katakana a
      {"ru_RU", "\xC0\xFF", "\xD0\x90\xD1\x8F"},                     // 1251
      {"pl_PL", "\xB9", "\xC4\x85"},                                 // 1250
      {"el_GR", "\xE1", "\xCE\xB1"},                                 // 1253
      {"de_DE", "caf\xE9", "caf\xC3\xA9"},                           // 1252
      {"ko_KR", "\xB0\xA1", "\xEA\xB0\x80"},                         // 949
      {"ja_JP", "", ""},
      {"ja_JP", "plain", "plain"},
  };
  for (int codeSet : {0, 5}) {
    InitMbutilExt(codeSet);
    for (const auto& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.locale << " \"" << c.text << "\", code set " << codeSet);
      char* result = kSentinel;
      ASSERT_EQ(mbConvertToUTF8(c.text, &result, c.locale), 1);
      ASSERT_NE(result, kSentinel);
      EXPECT_EQ(std::string(result), c.utf8);
      std::free(result);
    }
  }
  InitMbutilExt(0);
}

TEST(MbConvertToUTF8, FailuresLeaveTheResultAlone)
{
  static const struct {
    const char* what;
    const char* text;
    const char* locale;
  } kCases[] = {
      {"unknown locale", "abc", "xx_YY"},
      {"null text", nullptr, "de_DE"},
      {"empty locale list entry", "abc", "_"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    char* result = kSentinel;
    EXPECT_EQ(mbConvertToUTF8(c.text, &result, c.locale), 0);
    EXPECT_EQ(result, kSentinel);
  }
  EXPECT_EQ(mbConvertToUTF8("abc", nullptr, "de_DE"), 0);
}

TEST(MbConvertToUTF8, NoNameMeansTheCurrentLocaleHandle)
{
  MBLocaleHdl* ru = mbOpenLocale("ru_RU", 2, nullptr);
  ASSERT_NE(ru, nullptr);
  ASSERT_EQ(mbSetLocaleHdl(ru), ru);
  for (const char* name : {static_cast<const char*>(nullptr), ""}) {
    SCOPED_TRACE(name ? "empty name" : "null name");
    char* result = nullptr;
    ASSERT_EQ(mbConvertToUTF8("\xC0", &result, name), 1);
    EXPECT_EQ(std::string(result), "\xD0\x90");
    std::free(result);
  }
  mbCloseLocaleAll();
}

}  // namespace mblocutf8test
