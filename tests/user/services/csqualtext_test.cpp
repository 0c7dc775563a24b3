// Qualifications written as the advanced search bar shows them: the
// parentheses, labels and operands of each kind, and texts that read back
// as the same tree however their values are quoted.
#include "csqualparse.h"
#include "csqualtest.h"

namespace csqualtexttest {

constexpr ZQInternalId kTextCount = 536870916, kTextPrice = 536870918;

class QualifierTextTest : public FormHostTest {
protected:
  void SetUp() override
  {
    CacheTest::SetUp();
    OpenWith(SearchFixture(), "Search");
  }
  std::string Text(const CZQQualifier& q)
  {
    CGNString text;
    form_->GetQualifierText(q, text);
    return static_cast<const char*>(text);
  }
  static CZQQualifier And(const CZQQualifier& a, const CZQQualifier& b)
  {
    CZQQualifier q;
    q.SetAnd(a, b);
    return q;
  }
  static CZQQualifier Or(const CZQQualifier& a, const CZQQualifier& b)
  {
    CZQQualifier q;
    q.SetOr(a, b);
    return q;
  }
};

TEST_F(QualifierTextTest, OnlyAChildOfAnotherOperationIsParenthesized)
{
  CZQQualifier a = FieldEquals(8, "a"), b = FieldEquals(536870913, "b"), e = FieldEquals(536870914, "e"),
               f = FieldEquals(536870915, "f");
  EXPECT_EQ(Text(And(And(a, b), Or(e, f))),
            "('Summary' = \"a\") AND ('Leading' = \"b\") AND (('Exact' = \"e\") OR ('Notes' = \"f\"))");
  EXPECT_EQ(Text(a), "'Summary' = \"a\"");
  CZQQualifier not_;
  not_.SetNot(a);
  EXPECT_EQ(Text(Or(not_, b)), "(NOT ('Summary' = \"a\")) OR ('Leading' = \"b\")");
}

TEST_F(QualifierTextTest, EachOperandKindHasItsForm)
{
  CZQFieldValueOrArith count, price, history, quoted, status, screenCount, screenPrice;
  count.SetField(kTextCount);
  screenCount.SetFieldCurrentScreen(kTextCount);
  screenPrice.SetCurrencyFieldCurrentScreen(kTextPrice, 1, "");
  quoted.SetField(536870920);
  status.SetField(7);
  history.SetStatHistory(1, ZQSTAT_HISTORY_USER);
  CZQValueStruct five, null, demo, open, code;
  five.SetInteger(5);
  demo.SetChar("Demo");
  open.SetEnum(1);
  code.SetChar("USD");
  CZQArithOp plus;
  plus.SetLeftOperand(count);
  CZQValueStruct one;
  one.SetInteger(1);
  plus.SetRightValue(one);
  CZQFieldValueOrArith sum;
  sum.SetArithOp(plus);
  const struct {
    const char* what;
    CZQQualifier q;
    const char* text;
  } kCases[] = {
      {"label with a quote", Relation(ZQREL_OP_EQUAL, quoted, demo), "'Bob''s Field' = \"Demo\""},
      {"null", Relation(ZQREL_OP_EQUAL, count, null), "'Count' = $NULL$"},
      {"number", Relation(ZQREL_OP_GREATER, count, five), "'Count' > 5"},
      {"selection", Relation(ZQREL_OP_EQUAL, status, open), "'Status' = \"Open\""},
      {"status history", Relation(ZQREL_OP_EQUAL, history, demo), "'15.1.1' = \"Demo\""},
      {"arithmetic", Relation(ZQREL_OP_GREATER, sum, five), "'Count' + 1 > 5"},
      // The current screen's fields read as the fields themselves.
      {"field of the current screen", Relation(ZQREL_OP_GREATER, screenCount, five), "'Count' > 5"},
      {"currency field of the current screen", Relation(ZQREL_OP_EQUAL, screenPrice, code),
       "'Price.VALUE' = \"USD\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Text(c.q), c.text);
  }
  static const struct {
    uint32_t part;
    const char* code;
    const char* text;
  } kParts[] = {
      {0, "", "'Price' = \"USD\""},
      {1, "", "'Price.VALUE' = \"USD\""},
      {2, "", "'Price.TYPE' = \"USD\""},
      {3, "", "'Price.DATE' = \"USD\""},
      {4, "EUR", "'Price.EUR' = \"USD\""},
  };
  for (const auto& p : kParts) {
    SCOPED_TRACE(p.part);
    price.SetCurrencyField(kTextPrice, p.part, p.code);
    EXPECT_EQ(Text(Relation(ZQREL_OP_EQUAL, price, code)), p.text);
  }
}

// A text value that holds double quotes is written with them doubled, so a
// crafted value cannot become a condition of its own.
TEST_F(QualifierTextTest, TextToQualificationToTextIsStable)
{
  static const char* const kTexts[] = {
      "'Summary' = \"say \"\"hi\"\"\"",
      "'Summary' = \"x\"\" OR 'Count' > \"\"0\"",
      "('Summary' LIKE \"%a%\") AND ('Count' > 5)",
      "('Summary' = \"a\") OR (NOT ('Count' = 5))",
      "'Bob''s Field' = \"it's\"",
      "'Status' = \"Open\"",
      "'Summary' = $NULL$",
      "'Price.VALUE' > 5",
      "'15.1.1' = \"Demo\"",
      "'Count' + 1 > 5",
      "('Count' = 1) OR ('Count' = 2) OR ('Count' = 3)",
  };
  for (const char* pszText : kTexts) {
    SCOPED_TRACE(pszText);
    CZQQualifier q;
    int nPosition = -1;
    ASSERT_EQ(ParseFormQualification(*form_, pszText, q, nPosition, status_), 0) << StatusText();
    const std::string text = Text(q);
    EXPECT_EQ(text, pszText);
    CZQQualifier again;
    ASSERT_EQ(ParseFormQualification(*form_, text.c_str(), again, nPosition, status_), 0) << StatusText();
    EXPECT_TRUE(again.IsEqual(q)) << Describe(q) << " / " << Describe(again);
  }

  // Written raw, the crafted value would have searched for something else.
  CZQQualifier crafted = FieldEquals(8, "x\" OR 'Count' > \"0");
  CZQQualifier read;
  int nPosition = -1;
  ASSERT_EQ(ParseFormQualification(*form_, Text(crafted).c_str(), read, nPosition, status_), 0);
  EXPECT_EQ(Describe(read), "=(f8,\"x\" OR 'Count' > \"0\")");
}

}  // namespace csqualtexttest
