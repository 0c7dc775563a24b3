// CGNString's UTF-8 conversion from a named locale's code page and the
// charset declaration of an HTML page.
#include "genstr.h"
#include "mblocale.h"
#include "mbutil.h"

#include <gtest/gtest.h>

#include <string>

namespace genstrcharsettest {

TEST(GenStrCharset, ConvertToUTF8)
{
  CGNString s("\x82\xA0");
  s.ConvertToUTF8("ja_JP");
  EXPECT_STREQ(s, "\xE3\x81\x82");
  EXPECT_EQ(s.GetLengthInBytes(), 3u);

  CGNString t("caf\xE9");
  t.ConvertToUTF8("de_DE");
  EXPECT_STREQ(t, "caf\xC3\xA9");

  CGNString bad("abc");
  bad.ConvertToUTF8("xx_YY");
  EXPECT_TRUE(bad.IsEmpty());

  MBLocaleHdl* ru = mbOpenLocale("ru_RU", 2, nullptr);
  ASSERT_NE(ru, nullptr);
  mbSetLocaleHdl(ru);
  CGNString current("\xC0");
  current.ConvertToUTF8(nullptr);
  EXPECT_STREQ(current, "\xD0\x90");
  mbCloseLocaleAll();
}

TEST(GenStrCharset, EncodingStringForHTML)
{
  static const struct {
    const char* locale;
    const char* charset;
  } kCases[] = {
      {"ja_JP", "shift_jis"},   {"zh_TW", "big5"},         {"zh_CN", "gb2312"},
      {"ru_RU", "windows-1251"}, {"pl_PL", "windows-1250"}, {"ko", "euc-kr"},
      {"en_US", "windows-1252"}, {"xx", "windows-1252"},
  };
  const CGNString page("unchanged");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    CGNString decl = page.GetEncodingStringForHTML(c.locale);
    EXPECT_EQ(std::string(decl), std::string("content=\"text/html; charset=") + c.charset + "\">");
  }
  EXPECT_STREQ(page, "unchanged");

  // No name: the charset of the current code set.
  InitMbutilExt(5);
  EXPECT_STREQ(page.GetEncodingStringForHTML(""), "content=\"text/html; charset=shift_jis\">");
  EXPECT_STREQ(page.GetEncodingStringForHTML(nullptr), "content=\"text/html; charset=shift_jis\">");
  InitMbutilExt(0);
  EXPECT_STREQ(page.GetEncodingStringForHTML(""), "content=\"text/html; charset=windows-1252\">");
}

TEST(GenStrCharset, ReplaceEncodingStringInHTML)
{
  static const struct {
    const char* page;
    const char* expect;
  } kCases[] = {
      {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"><p>x</p>",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=shift_jis\"><p>x</p>"},
      // Only the first declaration; the rest of the page is kept byte for byte.
      {"content=\"text/html; charset=\">a content=\"text/html; charset=utf-8\">",
       "content=\"text/html; charset=shift_jis\">a content=\"text/html; charset=utf-8\">"},
      // The closing quote and bracket may be anywhere after the name.
      {"content=\"text/html; charset=x\" /\">tail", "content=\"text/html; charset=shift_jis\">tail"},
      {"<p>no declaration</p>", "<p>no declaration</p>"},
      {"content=\"text/html; charset=utf-8\"", "content=\"text/html; charset=utf-8\""},
      {"content=\"text/html;charset=utf-8\">", "content=\"text/html;charset=utf-8\">"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.page);
    CGNString s(c.page);
    s.ReplaceEncodingStringInHTML("ja_JP");
    EXPECT_STREQ(s, c.expect);
    EXPECT_EQ(s.GetLengthInBytes(), std::string(c.expect).size());
  }
}

}  // namespace genstrcharsettest
