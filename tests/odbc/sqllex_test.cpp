// The SQL lexer: element classes and texts, the number rules, the element
// length limits and the readers' messages.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "odbcmsg.h"
#include "sqllex.h"

namespace sqllextest {

// Every element of text as "class:text", up to the end or an error "rc:N".
std::string Elements(const std::string &text, SDWORD simple = 1) {
  StatementRecord st;
  st.simpleQuery = simple;
  std::vector<char> buffer(kElementBuffer);
  SqlCursor cursor{text.c_str(), SDWORD(text.size())};
  std::string out;
  for (;;) {
    SWORD elementClass = -1;
    unsigned short rc = GetToken(st, cursor, buffer.data(), &elementClass);
    if (rc) return out + "rc:" + std::to_string(rc);
    if (elementClass == ELEMENT_END) return out;
    out += std::to_string(elementClass) + ":" + buffer.data() + " ";
  }
}

TEST(SqlLexer, Elements) {
  static const struct {
    const char *text, *elements;
  } kCases[] = {
      {"1e+5 1e-5 1E5", "2:1e+5 2:1e-5 2:1E5 "},
      {"1e5e3", "rc:9016"},
      {"1.5.2", "rc:9016"},
      {"5--3", "2:5 rc:9013"},
      {"5--3--", "2:5 6:--3-- "},
      {"1x", "4:1x "},
      {"1x ", "rc:9016"},
      {"1x b", "4:1x 4:b "},
      {"1e AND", "4:1e 5:AND "},
      {".5 . .a", "2:.5 1:. 1:. 4:a "},
      {"'it''s'", "3:it's "},
      {"\"a b\"\"c\"", "4:a b 4:c "},
      // A dash continues a word, as in the form names that have them.
      {"a--b--c", "4:a--b--c "},
      {"a --b-- c", "4:a 6:--b-- 4:c "},
      {"---", "6:--- "},
      {"IN (1,2)", "5:IN 1:( 2:1 1:, 2:2 1:) "},
      {"a=1+2", "4:a 1:= 2:1 1:+ 2:2 "},
      {"b IN (1 , 2)", "4:b 5:IN 1:( 2:1 1:, 2:2 1:) "},
      {"a<=b<>c>=d<e>f", "4:a 1:<= 4:b 1:<> 4:c 1:>= 4:d 1:< 4:e 1:> 4:f "},
      {"t;", "4:t; "},
      {"{d '2006-12-15'}", "6:{d '2006-12-15'} "},
      {"{d '2006", "rc:9013"},
      {"'open", "rc:9013"},
      {"\"open", "rc:9013"},
      {"FROM user", "5:FROM 4:user "},
      {"user.name", "4:user 1:. 4:name "},
      {"SELECT USER FROM t", "5:SELECT 5:USER 5:FROM 4:t "},
      {"GROUP BY FROM group", "5:GROUP 5:BY 5:FROM 4:group "},
      {"USER USER", "5:USER 4:USER "},
      {"  \t\r\n ", ""},
      {"select Distinct", "5:select 5:Distinct "},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(Elements(k.text), k.elements);
  }
}

TEST(SqlLexer, ElementLengthLimits) {
  static const struct {
    SDWORD simple;
    size_t length;
    bool passes;
  } kCases[] = {{1, 1025, true}, {1, 1026, false}, {0, 32501, true}, {0, 32502, false}};
  for (const auto &k : kCases) {
    for (const char *form : {"word", "string"}) {
      SCOPED_TRACE(std::string(form) + " " + std::to_string(k.length));
      std::string body(k.length, 'x');
      std::string text = strcmp(form, "word") == 0 ? body : "'" + body + "'";
      std::string expected = k.passes ? (strcmp(form, "word") == 0 ? "4:" : "3:") + body + " " : "rc:9014";
      EXPECT_EQ(Elements(text, k.simple), expected);
    }
  }
  // The argument is the part read so far.
  StatementRecord st;
  std::vector<char> buffer(kElementBuffer);
  std::string text(2000, 'y');
  SqlCursor cursor{text.c_str(), SDWORD(text.size())};
  SWORD elementClass;
  EXPECT_EQ(GetToken(st, cursor, buffer.data(), &elementClass), kSqlElementTooLarge);
  EXPECT_EQ(strlen(st.messageArgument), 1024u);  // the argument field's capacity
}

TEST(SqlLexer, Readers) {
  struct Case {
    const char *reader, *text;
    unsigned short rc;
    const char *argument;
  };
  static const Case kCases[] = {
      {"keyword", "", kSqlUnexpectedEnd, ""},
      {"keyword", "  ", kSqlUnexpectedEnd, ""},
      {"keyword", "\"SELECT\"", kSqlExpected, "<keyword>"},
      {"keyword", "name", kSqlExpected, "<keyword>"},
      {"FROM", "WHERE", kSqlExpected, "FROM"},
      {"FROM", "from", 0, ""},
      {"symbol", "a", kSqlExpected, "<symbol>"},
      {"(", ")", kSqlExpected, "("},
      {"integer", "42", 0, ""},
      {"integer", "4294967295", 0, ""},
      {"integer", "4294967297", kSqlMalformedNumber, "4294967297"},
      {"integer", "1.5", kSqlMalformedNumber, ".5"},
      {"integer", "abc", kSqlMalformedNumber, "abc"},
      {"number", "x", kSqlExpected, "<number>"},
      {"number", "- -5", kSqlExpected, "<number>"},
      {"identifier", "SELECT", kSqlExpected, "<identifier>"},
      {"string", "name", kSqlExpected, "<string>"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(std::string(k.reader) + " " + k.text);
    StatementRecord st;
    std::vector<char> buffer(kElementBuffer);
    SqlCursor cursor{k.text, SDWORD(strlen(k.text))};
    ParseNode *tree = nullptr;
    ASSERT_EQ(CreateTree(&tree, nullptr), 0);
    unsigned short rc;
    std::string reader = k.reader;
    SDWORD offset;
    UDWORD value;
    if (reader == "keyword") rc = GetKeyword(st, cursor, nullptr, buffer.data());
    else if (reader == "symbol") rc = GetSymbol(st, cursor, nullptr, buffer.data());
    else if (reader == "integer") rc = GetInteger(st, cursor, &value, buffer.data());
    else if (reader == "identifier") rc = GetIdentifier(st, cursor, &tree, &offset, buffer.data());
    else if (reader == "string") rc = GetString(st, cursor, &tree, &offset, buffer.data());
    else if (reader == "number") {
      double number;
      SWORD scale;
      rc = GetNumber(st, cursor, &number, buffer.data(), &scale);
    } else if (reader == "FROM") rc = GetKeyword(st, cursor, "FROM", buffer.data());
    else rc = GetSymbol(st, cursor, k.reader, buffer.data());
    EXPECT_EQ(rc, k.rc);
    EXPECT_STREQ(st.messageArgument, k.argument);
    FreeTree(&tree);
  }
}

TEST(SqlLexer, NumbersWithSignAndScale) {
  static const struct {
    const char *text;
    double value;
    SWORD scale;
    const char *buffer;
  } kCases[] = {{"12.50", 12.5, 2, "12.50"}, {"- 7", -7, -1, "-7"}, {"+3", 3, -1, "3"},
                {"1.5E3", 1500, 1, "1.5E3"}, {".25", .25, 2, ".25"}};
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text);
    StatementRecord st;
    std::vector<char> buffer(kElementBuffer);
    SqlCursor cursor{k.text, SDWORD(strlen(k.text))};
    double value = 0;
    SWORD scale = 99;
    ASSERT_EQ(GetNumber(st, cursor, &value, buffer.data(), &scale), 0);
    EXPECT_DOUBLE_EQ(value, k.value);
    EXPECT_EQ(scale, k.scale);
    EXPECT_STREQ(buffer.data(), k.buffer);
  }
}

}  // namespace sqllextest
