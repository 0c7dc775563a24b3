// The lexical rules of definition text: exact key prefixes and headers,
// numbers, values continued over repeated keys, "default" texts and the
// last line without a line feed.
#include <gtest/gtest.h>

#include <string>

#include "genstr.h"
#include "zfcdeftext.h"

namespace zfcdeftexttest {

const char kIdKey[] = "   id             : ";

std::string Str(const CGNString& s) { return static_cast<const char*>(s); }

TEST(DefinitionText, KeyPrefixesAndHeadersMatchExactly)
{
  static const struct {
    const char* line;
    const char* prefix;
    int n;
    bool match;
  } kCases[] = {
      {"   id             : 7\n", kIdKey, 20, true},
      {"   id            : 7\n", kIdKey, 20, false},   // 19 characters to ": "
      {"   id              : 7\n", kIdKey, 20, false},  // 21
      {"   ID             : 7\n", kIdKey, 20, false},
      {"   id             :", kIdKey, 20, false},  // the text ends inside the prefix
      {"vui  {\n", "vui  {", 6, true},
      {"vui {\n", "vui  {", 6, false},
      {"field {\n", "field {", 7, true},
      {"field{\n", "field {", 7, false},
      {"}\n", "}", 1, true},
      {"", "}", 1, false},
      {nullptr, "}", 1, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line ? c.line : "(null)");
    EXPECT_EQ(MatchDefinitionLine(c.line, c.prefix, c.n), c.match);
  }
}

TEST(DefinitionText, NumbersReadTheirLeadingDigits)
{
  static const struct {
    const char* line;
    int32_t number;
    uint32_t id;
  } kCases[] = {
      {"   id             : 12ab\n", 12, 12},
      {"   id             : \n", 0, 0},
      {"   id             : ", 0, 0},
      {"   id             :  -5\n", -5, uint32_t(-5)},
      {"   id             : 4000000000\n", int32_t(2147483647), 4000000000u},
      {"   id             : x1\n", 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ReadDefinitionNumber(c.line), c.number);
    EXPECT_EQ(ReadDefinitionId(c.line), c.id);
  }
}

TEST(DefinitionText, ValuesRunToTheLineFeedOrTheEnd)
{
  const char* text = "   name           : a b \n   help-text      : last";
  const char* p = text;
  CGNString value("sentinel");
  ReadDefinitionText(p, value);
  EXPECT_EQ(Str(value), "a b ");  // not trimmed
  ASSERT_TRUE(NextDefinitionLine(&p));
  ReadDefinitionText(p, value);
  EXPECT_EQ(Str(value), "last");
  EXPECT_FALSE(NextDefinitionLine(&p));
  EXPECT_EQ(p, nullptr);
  EXPECT_FALSE(NextDefinitionLine(&p));
}

TEST(DefinitionText, DefaultTextTurnsCodeOneIntoLineBreaks)
{
  CGNString value;
  ReadDefinitionDefault("   default        : two\x01words\n", value);
  EXPECT_EQ(Str(value), "two\r\nwords");
  ReadDefinitionDefault("   default        : x\x01\x01y", value);
  EXPECT_EQ(Str(value), "x\r\n\r\ny");
}

TEST(DefinitionText, RepeatedKeysJoinWithoutTheirAmpersands)
{
  const char kKey[] = "   allow-codes    : ";
  const char* text =
      "   allow-codes    : 2\\USD\\&\n"
      "   allow-codes    : 2\\EU&\n"
      "   allow-codes    : R\\2\\\n"
      "   func-codes     : 0\\\n";
  const char* p = text;
  CGNString joined;
  ReadContinuedDefinitionValue(&p, kKey, joined);
  EXPECT_EQ(Str(joined), "2\\USD\\2\\EUR\\2\\");
  EXPECT_EQ(p, strstr(text, "   func-codes"));

  // A single line is read in place: the cursor stays on it.
  p = strstr(text, "   func-codes");
  const char* before = p;
  ReadContinuedDefinitionValue(&p, "   func-codes     : ", joined);
  EXPECT_EQ(Str(joined), "0\\");
  EXPECT_EQ(p, before);

  // The last continuation may end the text.
  const char* tail = "   allow-codes    : 1\\&\n   allow-codes    : USD\\2";
  p = tail;
  ReadContinuedDefinitionValue(&p, kKey, joined);
  EXPECT_EQ(Str(joined), "1\\USD\\2");
  EXPECT_EQ(p, nullptr);
}

}  // namespace zfcdeftexttest
