// The qualification text parser against a field-name table made here: the
// trees that precedence and parentheses give, operands by label, id,
// status history and currency part, the conversion of texts to selection
// numbers, dates and times, every parse error with where reading stopped,
// the nesting limits, and that every tree, finished or not, frees whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include "heapcheck.h"
#include "zqapi.h"
#include "../../api/support/zqqualparse.h"

namespace qualparseitest {

struct FieldRow {
  ZQInternalId id;
  uint32_t type;
  const char *label;
  const char *names;  // selection names, "|" between
};

const FieldRow kFields[] = {
    {1001, ZQDATA_TYPE_CHAR, "A", nullptr},        {1002, ZQDATA_TYPE_CHAR, "B", nullptr},
    {1003, ZQDATA_TYPE_CHAR, "C", nullptr},        {2001, ZQDATA_TYPE_INTEGER, "a", nullptr},
    {2002, ZQDATA_TYPE_INTEGER, "b", nullptr},     {2003, ZQDATA_TYPE_INTEGER, "c", nullptr},
    {2004, ZQDATA_TYPE_INTEGER, "d", nullptr},     {3001, ZQDATA_TYPE_CHAR, "ORDER", nullptr},
    {3002, ZQDATA_TYPE_CHAR, "Notes", nullptr},    {3003, ZQDATA_TYPE_CHAR, "Andante", nullptr},
    {3004, ZQDATA_TYPE_CHAR, "NULLS", nullptr},    {3005, ZQDATA_TYPE_CHAR, "It's", nullptr},
    {7, ZQDATA_TYPE_ENUM, "Status", "New|Assigned|Fixed"},
    {15, ZQDATA_TYPE_CHAR, "Status-History", nullptr},
    {4001, ZQDATA_TYPE_CURRENCY, "Amount", nullptr}, {4002, ZQDATA_TYPE_TIME, "Created", nullptr},
    {4003, ZQDATA_TYPE_DATE, "Due", nullptr},      {4004, ZQDATA_TYPE_TIME_OF_DAY, "At", nullptr},
    {4005, ZQDATA_TYPE_ENUM, "Priority", "Low|High"},
};

// The table on the library heap, as the loader makes it; without the
// status field when asked.
FormFieldNameTable *MakeTable(bool withStatus = true) {
  auto *t = New<FormFieldNameTable>();
  t->items = NewArray<FormFieldName>(sizeof kFields / sizeof kFields[0]);
  for (const FieldRow &row : kFields) {
    if (row.id == 7 && !withStatus) continue;
    FormFieldName &f = t->items[t->count++];
    f.fieldId = row.id;
    f.dataType = row.type;
    snprintf(f.label, sizeof f.label, "%s", row.label);
    EnumNameNode **tail = &f.enumNames;
    std::string names = row.names ? row.names : "";
    for (uint32_t n = 0; !names.empty(); ++n) {
      size_t bar = names.find('|');
      auto *node = New<EnumNameNode>();
      node->name = Text(names.substr(0, bar).c_str());
      node->number = n;
      *tail = node;
      tail = &node->next;
      names = bar == std::string::npos ? "" : names.substr(bar + 1);
    }
  }
  return t;
}

std::string Label(const FormFieldNameTable &t, ZQInternalId id) {
  for (uint32_t i = 0; i < t.count; ++i)
    if (t.items[i].fieldId == id) return t.items[i].label;
  return "#" + std::to_string(id);
}

const char *const kArith[] = {"?", "ADD", "SUB", "MUL", "DIV", "MOD", "NEG"};
const char *const kRel[] = {"?", "=", ">", ">=", "<", "<=", "!=", "LIKE"};

std::string Operand(const FormFieldNameTable &t, const ZQFieldValueOrArithStruct &o) {
  char b[64];
  switch (o.tag) {
    case 0: return "_";
    case ZQFIELD: return Label(t, o.u.fieldId);
    case ZQARITH: {
      const ZQArithOpStruct &a = *o.u.arithOp;
      if (a.operation == ZQARITH_OP_NEGATE) return "NEG(" + Operand(t, a.operandRight) + ")";
      return std::string(kArith[a.operation]) + "(" + Operand(t, a.operandLeft) + ", " + Operand(t, a.operandRight) +
             ")";
    }
    case ZQSTAT_HISTORY:
      snprintf(b, sizeof b, "SH(%u,%u)", o.u.statHistory.enumVal, o.u.statHistory.userOrTime);
      return b;
    case ZQCURRENCY_FLD:
      return "CUR(" + Label(t, o.u.currencyField->fieldId) + "," + std::to_string(o.u.currencyField->partTag) + "," +
             o.u.currencyField->currencyCode + ")";
    case ZQVALUE: {
      const ZQValueStruct &v = o.u.value;
      switch (v.dataType) {
        case ZQDATA_TYPE_NULL: return "NULL";
        case ZQDATA_TYPE_KEYWORD: return "$" + std::to_string(v.u.keyNum);
        case ZQDATA_TYPE_INTEGER: return std::to_string(v.u.intVal);
        case ZQDATA_TYPE_REAL: snprintf(b, sizeof b, "%g", v.u.realVal); return b;
        case ZQDATA_TYPE_CHAR: return std::string("\"") + v.u.charVal + "\"";
        case ZQDATA_TYPE_ENUM: return "e" + std::to_string(v.u.enumVal);
        case ZQDATA_TYPE_TIME: return "t" + std::to_string(v.u.intVal);
        case ZQDATA_TYPE_DATE: return "d" + std::to_string(v.u.intVal);
        case ZQDATA_TYPE_TIME_OF_DAY: return "s" + std::to_string(v.u.intVal);
      }
      return "value " + std::to_string(v.dataType);
    }
  }
  return "tag " + std::to_string(o.tag);
}

std::string Describe(const FormFieldNameTable &t, const ZQQualifierStruct *q) {
  if (!q) return "<null>";
  switch (q->operation) {
    case ZQCOND_NONE: return "";
    case ZQCOND_AND:
    case ZQCOND_OR:
      return std::string(q->operation == ZQCOND_AND ? "AND(" : "OR(") + Describe(t, q->u.andor.operandLeft) + ", " +
             Describe(t, q->u.andor.operandRight) + ")";
    case ZQCOND_NOT: return "NOT(" + Describe(t, q->u.notQual) + ")";
    case ZQCOND_REL_OP:
      return Operand(t, q->u.relOp->operandLeft) + " " + kRel[q->u.relOp->operation] + " " +
             Operand(t, q->u.relOp->operandRight);
  }
  return "op " + std::to_string(q->operation);
}

class QualParse : public HeapTest {
 protected:
  void SetUp() override {
    HeapTest::SetUp();
    ASSERT_EQ(LoadKeywordTable(nullptr), 0);
    Use(true);
  }
  void TearDown() override {
    FreeFormFieldNames(table_, true);
    HeapTest::TearDown();
  }
  void Use(bool withStatus) {
    if (table_) FreeFormFieldNames(table_, true);
    table_ = MakeTable(withStatus);
    context_ = {};
    strcpy(context_.formName, "Form");
    context_.fields = table_;
    context_.hooks = &kApiQualParseHooks;
  }
  // Parses text: the error number, where reading stopped, and the tree.
  int Parse(const std::string &text, std::string *tree, int *position = nullptr) {
    ZQQualifierStruct q{};
    q.operation = 99;
    int at = -1, keywordError = 0;
    int r = ParseQualificationText(nullptr, &context_, text.c_str(), &q, &at, &keywordError);
    if (tree) *tree = Describe(*table_, &q);
    if (position) *position = at;
    FreeZQQualifierStruct(&q, FALSE);
    return r;
  }
  std::string Tree(const std::string &text) {
    std::string tree;
    int position = 0;
    int r = Parse(text, &tree, &position);
    return r ? "error " + std::to_string(r) + " at " + std::to_string(position) : tree;
  }

  FormFieldNameTable *table_ = nullptr;
  QualParseContext context_{};
};

TEST_F(QualParse, PrecedenceAndGrouping) {
  static const struct {
    const char *text, *tree;
  } kCases[] = {
      {"", ""},
      {" \t\r\n", ""},
      {"'A' = 1 AND 'B' = 2 AND 'C' = 3", "AND(AND(A = 1, B = 2), C = 3)"},
      {"'A' = 1 OR 'B' = 2 AND 'C' = 3", "OR(A = 1, AND(B = 2, C = 3))"},
      {"NOT 'A' = 1 OR 'B' = 2", "OR(NOT(A = 1), B = 2)"},
      {"'A' = 1 AND NOT 'B' = 2 OR 'C' = 3", "OR(AND(A = 1, NOT(B = 2)), C = 3)"},
      {"'A' = 1 OR NOT 'B' = 2 AND 'C' = 3", "OR(A = 1, AND(NOT(B = 2), C = 3))"},
      {"'A' = 1 AND NOT 'B' = 2 AND 'C' = 3", "AND(A = 1, AND(NOT(B = 2), C = 3))"},
      {"('A' = 1 OR 'B') = 1 AND 'C' = 3", "AND(OR(A = 1, B = 1), C = 3)"},
      {"('A' = 1 OR 'B' = 2) AND 'C' = 3", "AND(OR(A = 1, B = 2), C = 3)"},
      {"'A' = 1 AND ('B' = 2 OR 'C' = 3)", "AND(A = 1, OR(B = 2, C = 3))"},
      {"(NOT 'A' = 1 OR 'B' = 2) AND 'C' = 3", "AND(OR(NOT(A = 1), B = 2), C = 3)"},
      {"('A') = 1", "A = 1"},
      {"(('A' = 1))", "A = 1"},
      {"! 'A' = 1 && 'B' = 2 || 'C' = 3", "OR(AND(NOT(A = 1), B = 2), C = 3)"},
      {"'A' = 1 and 'B' = 2 or not 'C' = 3", "OR(AND(A = 1, B = 2), NOT(C = 3))"},
      {"'a' + 'b' / 'c' / 'd' = 1", "ADD(a, DIV(DIV(b, c), d)) = 1"},
      {"'a' * -'b' = 1", "MUL(a, NEG(b)) = 1"},
      {"'a' - 'b' - 'c' = 1", "SUB(SUB(a, b), c) = 1"},
      {"'a' / 'b' / 'c' = 1", "DIV(DIV(a, b), c) = 1"},
      {"'a' + -'b' * 'c' = 1", "ADD(a, MUL(NEG(b), c)) = 1"},
      {"'a' + 'b' * 'c' * 'd' = 1", "ADD(a, MUL(MUL(b, c), d)) = 1"},
      {"'a' * 'b' + 'c' % 'd' = 1", "ADD(MUL(a, b), MOD(c, d)) = 1"},
      {"('a' + 'b') * 'c' = 1", "MUL(ADD(a, b), c) = 1"},
      {"1 = 'a' - ('b' - 'c')", "1 = SUB(a, SUB(b, c))"},
      {"-'a' * 'b' = 1", "MUL(NEG(a), b) = 1"},
      {"'A' = -5", "A = NEG(5)"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Tree(c.text), c.tree);
  }
}

TEST_F(QualParse, TokensAndValues) {
  static const struct {
    const char *text, *tree;
  } kCases[] = {
      {"'A' = 3.0", "A = 3"},
      {"'A' = 1e3", "A = 1000"},
      {"'A' = 2.5", "A = 2.5"},
      {"'A' = 3000000000", "A = 3e+09"},
      {"'A' == 1", "A = 1"},     {"'A' != 1", "A != 1"},  {"'A' <> 1", "A != 1"}, {"'A' < 1", "A < 1"},
      {"'A' <= 1", "A <= 1"},    {"'A' > 1", "A > 1"},    {"'A' >= 1", "A >= 1"},
      {"'A' LIKE \"x%\"", "A LIKE \"x%\""},
      {"'A' like \"x%\"", "A LIKE \"x%\""},
      {"'A' = NULL", "A = NULL"},
      {"'A' = null", "A = NULL"},
      {"'A' = \"say \"\"hi\"\"\"", "A = \"say \"hi\"\""},
      {"'It''s' = 1", "It's = 1"},
      // Operator words count only whole.
      {"ORDER = 1 AND Notes = 2", "AND(ORDER = 1, Notes = 2)"},
      {"Andante = NULLS", "Andante = NULLS"},
      {"A=1", "A = 1"},
      // Fields by id: known, unknown, the empty reference.
      {"'1003' = 1", "C = 1"},
      {"'99' = 1", "#99 = 1"},
      {"99 = 1", "99 = 1"},
      {"'' = 1", "#0 = 1"},
      // Keywords: alone a keyword value, inside a text replaced.
      {"'A' = $USER$", "A = $1"},
      {"'A' = \"$USER$\"", "A = $1"},
      {"'A' = $-5$", "A = $5"},
      {"'A' = \"$NULL$\"", "A = NULL"},
      {"'A' = \"x$SCHEMA$y\"", "A = \"xFormy\""},
      {"'A' = \"$user$\"", "A = \"$user$\""},
      {"'A' = $SCHEMA$- 1", "A = SUB($5, 1)"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Tree(c.text), c.tree);
  }
}

TEST_F(QualParse, FieldPartsAndConversions) {
  int today1030 = 0, day = 0, seconds = 0;
  unsigned char timeOfDay = 0;
  ASSERT_TRUE(ParseDateTimeText("10:30", 1, &today1030, &timeOfDay));
  ASSERT_FALSE(timeOfDay);
  ASSERT_EQ(ParseDateText(-1, "2460000", &day), 0);
  ASSERT_TRUE(ParseTimeOfDayText("10:30", &seconds));
  const std::string t = "t" + std::to_string(today1030);
  const struct {
    std::string text, tree;
  } kCases[] = {
      {"'Status' = \"Fixed\"", "Status = e2"},
      {"\"New\" != 'Status'", "e0 != Status"},
      {"'Status' = 1", "Status = 1"},
      {"'Priority' = \"High\" AND 'Status' = \"Assigned\"", "AND(Priority = e1, Status = e1)"},
      {"'Status-History.Fixed.TIME' > \"10:30\"", "SH(2,2) > " + t},
      {"'Status-History.Fixed.USER' = \"bob\"", "SH(2,1) = \"bob\""},
      {"'Status-History. Assigned .user' = \"bob\"", "SH(1,1) = \"bob\""},
      {"'Status-History.2.2' > 0", "SH(2,2) > 0"},
      {"'15.1.time' > 0", "SH(1,2) > 0"},
      {"'Amount.USD' = 1", "CUR(Amount,4,USD) = 1"},
      {"'Amount.VALUE' = 1", "CUR(Amount,1,) = 1"},
      {"'Amount.0' = 1", "CUR(Amount,0,) = 1"},
      {"'Amount.type' = 1", "CUR(Amount,2,) = 1"},
      {"'4001.DATE' = 1", "CUR(Amount,3,) = 1"},
      {"'Amount' = 1", "CUR(Amount,0,) = 1"},
      {"'4001' = 1", "CUR(Amount,0,) = 1"},
      {"'Created' > \"10:30\"", "Created > " + t},
      {"'Created' + 60 > \"10:30\"", "ADD(Created, 60) > 37800"},
      {"'Created' > \"10:30\" + 60", "Created > ADD(" + t + ", 60)"},
      {"'A' > $DATE$ AND 'A' < \"10:30\"", "AND(A > $4, A < \"10:30\")"},
      {"'A' < $TIMESTAMP$ - \"10:30\"", "A < SUB($2, " + t + ")"},
      {"'Due' = \"2460000\"", "Due = d" + std::to_string(day)},
      {"'Due' = \"soon\"", "Due = \"soon\""},
      {"'At' = \"10:30\"", "At = s" + std::to_string(seconds)},
      {"'At' = \"later\"", "At = \"later\""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Tree(c.text), c.tree);
  }
}

TEST_F(QualParse, ErrorsAndWhereReadingStopped) {
  static const struct {
    const char *text;
    int error, position;
  } kCases[] = {
      {"'A' = \"abc", kQualOpenQuote, 10},
      {"'A = 1", kQualOpenQuote, 6},
      {"'A' = 1 2", kQualUnexpectedToken, 8},
      {"'A' = 1)", kQualUnexpectedToken, 7},
      {"'A' = 1 'B' = 2", kQualUnexpectedToken, 8},
      {"'A' 1", kQualNoRelation, 4},
      {"'A' + 1", kQualNoRelation, 7},
      {"= 1", kQualNoOperand, 1},
      {"'A' = AND", kQualNoOperand, 9},
      {"'A' = )", kQualNoOperand, 7},
      {"'A' = (1 + 2", kQualUnclosed, 12},
      {"(1 + ('a') = 2", kQualUnclosed, 14},
      {"('A' = 1", kQualUnclosed, 8},
      {"'Nope' = 1", kQualUnknownField, 6},
      {"Nope = 1", kQualUnknownField, 4},
      {"'Amount.XY' = 1", kQualUnknownField, 11},
      {"'Status' = \"Gone\"", kQualUnknownName, 17},
      {"'Status-History.Gone.TIME' > 1", kQualUnknownName, 26},
      {"'Status-History.Fixed' = 1", kQualBadStatusHistory, 22},
      {"'Status-History.Fixed.WHEN' = 1", kQualBadStatusHistory, 27},
      {"'Status-History.Fixed.USER x' = 1", kQualBadStatusHistory, 29},
      {"'Status-History-Fixed.USER' = 1", kQualBadStatusHistory, 27},
      {"'Created' > \"not a date\"", kQualBadDateTime, 24},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    int position = -1;
    EXPECT_EQ(Parse(c.text, nullptr, &position), c.error);
    EXPECT_EQ(position, c.position);
  }
  // A status named by name needs the status field.
  Use(false);
  int position = -1;
  EXPECT_EQ(Parse("'Status-History.Fixed.TIME' > 1", nullptr, &position), kQualNoStatusField);
  EXPECT_EQ(Parse("'Status-History.2.TIME' > 1", nullptr, &position), 0);
}

TEST_F(QualParse, NestingLimits) {
  auto nested = [](int n, const std::string &inner) { return std::string(n, '(') + inner + std::string(n, ')'); };
  std::string tree;
  EXPECT_EQ(Parse(nested(64, "'A' = 1"), &tree), 0);
  EXPECT_EQ(tree, "A = 1");
  EXPECT_EQ(Parse(nested(65, "'A' = 1"), nullptr), kQualTooDeep);
  EXPECT_EQ(Parse("'a' = " + nested(64, "1"), &tree), 0);
  EXPECT_EQ(tree, "a = 1");
  EXPECT_EQ(Parse("'a' = " + nested(65, "1"), nullptr), kQualTooDeep);

  // Deeper than the wire carries: a clear error, not an exhausted stack.
  auto repeat = [](int n, const std::string &first, const std::string &each) {
    std::string s = first;
    for (int i = 0; i < n; ++i) s += each;
    return s;
  };
  static const struct {
    int count;
    bool ok;
  } kSizes[] = {{400, true}, {5000, false}};
  for (const auto &size : kSizes) {
    SCOPED_TRACE(size.count);
    int want = size.ok ? 0 : kQualTooDeep;
    EXPECT_EQ(Parse(repeat(size.count, "", "NOT ") + "'A' = 1", nullptr), want);
    EXPECT_EQ(Parse(repeat(size.count, "'a' = 1", " + 1"), nullptr), want);
    EXPECT_EQ(Parse(repeat(size.count, "'a' = 1", " * -1"), nullptr), want);
    EXPECT_EQ(Parse(repeat(size.count, "'A' = 1", " AND 'A' = 1"), nullptr), want);
    EXPECT_EQ(Parse(repeat(size.count, "'A' = 1", " OR 'A' = 1"), nullptr), want);
  }
}

TEST_F(QualParse, EveryAllocationFailureFreesWhole) {
  if (!kCounting) GTEST_SKIP();
  const std::string text =
      "('Status' = \"Fixed\" OR 'a' + 'b' * -2 > 1) AND NOT 'Amount.USD' = \"x$SCHEMA$y\" AND 'It''s' LIKE \"%\"";
  std::string tree;
  ASSERT_EQ(Parse(text, &tree), 0);
  bool sawFailure = false;
  for (long n = 0; n < 200; ++n) {
    SCOPED_TRACE(n);
    FailAllocationAfter(n);
    int r = Parse(text, nullptr);
    FailAllocationAfter(-1);
    if (r == 0) break;
    EXPECT_EQ(r, ZQERR_NO_MEMORY);
    sawFailure = true;
  }
  EXPECT_TRUE(sawFailure);
}

TEST(QualParsePosition, TextAroundTheCaret) {
  static const struct {
    int position;
    const char *text, *out;
  } kCases[] = {
      {8, "'A' = 1 2", "position 8   ('A' = 1 ^2)"},
      {0, "abcdefghijklmnopqrst", "position 0   (^abcdefghijklmno...)"},
      {20, "0123456789abcdefghijklmnop", "position 20   (...56789abcdefghij^klmnop)"},
      {3, "abc", "position 3   (abc^)"},
      {15, "0123456789abcdefghijklmnopqrstu", "position 15   (0123456789abcde^fghijklmnopqrst...)"},
      {-1, "abc", ""},
      {4, "abc", ""},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    char buffer[128] = "sentinel";
    EXPECT_STREQ(FormatParsePosition(buffer, c.position, c.text), c.out);
  }
}

}  // namespace qualparseitest
