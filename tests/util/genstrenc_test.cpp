// CGNString quotes, escapes, encoders and charset conversions, on the bytes
// of a single-byte code set and on the wide copy under Shift-JIS.
#include "genstr.h"
#include "mbutil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace genstrenctest {

const char kHyou[] = "\x95\x5c";  // Shift-JIS kanji ending in the byte 0x5C

typedef void (CGNString::*Encoder)();

TEST(GenStrEnc, Encoders)
{
  static const struct {
    const char* name;
    Encoder encode;
    const char* text;
    const char* expect;
  } kCases[] = {
      {"html", &CGNString::EncodeHtmlString, "a<b & c\r\nd", "a&lt;b &amp; c<br>d"},
      {"html", &CGNString::EncodeHtmlString, "x\ny>", "x<br>y&gt;"},
      {"textarea", &CGNString::EncodeHtmlStringTextArea, "a<b & c\r\nd", "a&lt;b &amp; c\r\nd"},
      {"quoted", &CGNString::EncodeHtmlQuotedString, "<a href=\"x\">&\r\n", "<a href=&quot;x&quot;>&amp;&#13;&#10;"},
      {"xml", &CGNString::EncodeXMLString, "&lt; 'q' \"d\" <>", "&amp;lt; &apos;q&apos; &quot;d&quot; &lt;&gt;"},
      {"xml", &CGNString::EncodeXMLString, "plain", "plain"},
      {"html", &CGNString::EncodeHtmlString, "", ""},
      {"textarea", &CGNString::EncodeHtmlStringTextArea, "", ""},
      {"quoted", &CGNString::EncodeHtmlQuotedString, "", ""},
      {"xml", &CGNString::EncodeXMLString, "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.text);
    CGNString s(c.text);
    (s.*c.encode)();
    EXPECT_STREQ(s, c.expect);
  }
}

TEST(GenStrEnc, JavaScriptAndReplace)
{
  CGNString s("a\\b\r\n\"c\" 'd'");
  s.EncodeJavaScriptQuotedString(false);
  EXPECT_STREQ(s, "a\\\\b\\r\\n\\\"c\\\" \\'d\\'");
  CGNString t("x\r\ny");
  t.EncodeJavaScriptQuotedString(true);
  EXPECT_STREQ(t, "x  y");
  CGNString e;
  e.EncodeJavaScriptQuotedString(true);
  EXPECT_TRUE(e.IsEmpty());

  CGNString r("one, two, three");
  r.EncodeReplace(", ", ";");
  EXPECT_STREQ(r, "one;two;three");
  r.EncodeReplace(";", nullptr);
  EXPECT_STREQ(r, "onetwothree");
}

TEST(GenStrEnc, Quotes)
{
  static const struct {
    const char* text;
    const char* expanded;
    const char* unexpanded;
  } kCases[] = {
      {"it's", "it''s", "it's"}, {"'''", "''''''", "''"}, {"''", "''''", "'"},
      {"none", "none", "none"},  {"", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString s(c.text);
    s.ExpandQuotes('\'');
    EXPECT_STREQ(s, c.expanded);
    CGNString u(c.text);
    u.UnexpandQuotes('\'');
    EXPECT_STREQ(u, c.unexpanded);
  }
}

TEST(GenStrEnc, BackslashEscapes)
{
  CGNString s("a\tb\nc\b\f\r\"\\");
  s.ExpandSpecials();
  EXPECT_STREQ(s, "a\tb\\nc\\b\\f\\r\\\"\\\\");

  static const struct {
    const char* text;
    std::string expect;
  } kCases[] = {
      {"\\065B", "AB"},
      {"\\300", std::string("\x1e") + "0"},
      {"\\f", "\\f"},
      {"\\\"", "\\\""},
      {"end\\", "end\\"},
      {"\\\\\\b\\n\\r\\t", "\\\b\n\r\t"},
      {"\\000x", "x"},
      {"\\6", "\x06"},
      {"\\1a2z", std::string("\x0c") + "z"},
      {"\\q", "\\q"},
      {"plain", "plain"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CGNString u(c.text);
    u.UnexpandSpecials();
    EXPECT_EQ(std::string(u), c.expect);
  }
}

TEST(GenStrEnc, LibraryConversions)
{
  CGNString ok("abc");
  ok.ConvertFromUTF8();
  EXPECT_STREQ(ok, "abc");
  CGNString invalid("caf\xE9");
  invalid.ConvertFromUTF8();
  EXPECT_TRUE(invalid.IsEmpty());

  CGNString url("%41%2b+");
  url.UrlDecode();
  EXPECT_STREQ(url, "A%2b+");
  CGNString empty;
  empty.UrlDecode();
  EXPECT_TRUE(empty.IsEmpty());

  // Outside code page 932 the full-width table matches nothing.
  CGNString western("\x82\x60");
  western.ConvertRomanjiToASCII();
  EXPECT_STREQ(western, "\x82\x60");
}

class ShiftJis : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_NE(setlocale(LC_ALL, ".932"), nullptr);
    InitMbutil();
    InitMbutilExt(5);
  }
  void TearDown() override
  {
    InitMbutilExt(0);
    setlocale(LC_ALL, "C");
  }
};

TEST_F(ShiftJis, EncodersWorkOnWholeCharacters)
{
  ASSERT_TRUE(mbIsMultiByte());
  std::string text = std::string("<") + kHyou + "\\>";
  CGNString s(text.c_str());
  s.EncodeXMLString();
  EXPECT_EQ(std::string(s), std::string("&lt;") + kHyou + "\\&gt;");
  // The trail byte 0x5C of the kanji is not a backslash.
  CGNString j(text.c_str());
  j.EncodeJavaScriptQuotedString(false);
  EXPECT_EQ(std::string(j), std::string("<") + kHyou + "\\\\>");
  CGNString q((std::string(kHyou) + "\\n").c_str());
  q.UnexpandSpecials();
  EXPECT_EQ(std::string(q), std::string(kHyou) + "\n");
}

TEST_F(ShiftJis, FullWidthToAscii)
{
  // Full-width A, b and 1.
  CGNString s("\x82\x60\x82\x82\x82\x50");
  s.ConvertRomanjiToASCII();
  EXPECT_STREQ(s, "Ab1");
  // Half-width katakana become full-width before the letters are turned.
  CGNString t("\xb1\x82\x60");
  t.ConvertSpecialAlphaNumForXMLTag();
  EXPECT_STREQ(t, "\x83\x41" "A");
}

}  // namespace genstrenctest
