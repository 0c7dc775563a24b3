// The text forms of qualification trees: encoded texts that read back into
// trees writing the same texts, the reader's cursor and its refusals (a
// missing separator, operands without a text form, over-long currency
// codes, nesting beyond the bound), and the display text.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "zfclist.h"
#include "zfclocalepin.h"
#include "zfcqual.h"

namespace zfcqualtexttest {

class QualTextTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    setlocale(LC_ALL, "C");
    PinClientLocale();
  }
};

std::string Write(CZQQualifier& q)
{
  CGNString text("sentinel");
  EXPECT_TRUE(q.ToText(text));
  return static_cast<const char*>(text);
}

TEST_F(QualTextTest, EncodedTextsReadBackAndWriteAgain)
{
  static const char* const kTexts[] = {
      "4\\1\\1\\8\\2\\4\\3\\abc",
      "3\\4\\1\\1\\7\\2\\2\\1",
      "1\\4\\1\\1\\8\\2\\4\\3\\abc\\4\\2\\1\\7\\2\\2\\1",
      "4\\2\\1\\7\\3\\1\\1\\1\\2\\2\\5",
      "2\\4\\1\\4\\2l\\1\\2\\2\\1\\4\\6\\6\\700l\\4i\\EUR\\2\\10\\3\\1.5",
      "4\\1\\6\\700l\\1i\\2\\0",
      "4\\3\\99\\1\\3\\6\\50\\8",
      "0",
  };
  for (const char* pszText : kTexts) {
    SCOPED_TRACE(pszText);
    std::string text = std::string(pszText) + "\\";
    const char* p = text.c_str();
    CZQQualifier q;
    CZQStatusList status;
    ASSERT_TRUE(q.ParseText(&p, &status));
    EXPECT_EQ(Write(q), pszText);
  }
}

TEST_F(QualTextTest, ReaderCursor)
{
  // An empty qualification needs its separator.
  const char* text = "0\\next";
  const char* p = text;
  CZQQualifier q;
  EXPECT_TRUE(q.ParseText(&p, nullptr));
  EXPECT_STREQ(p, "next");
  p = "0";
  EXPECT_FALSE(q.ParseText(&p, nullptr));

  // "(null)" is an empty tree and leaves the cursor where it was.
  q.SetFromField(3);
  text = "(null)\\x";
  p = text;
  EXPECT_TRUE(q.ParseText(&p, nullptr));
  EXPECT_EQ(p, text);
  EXPECT_EQ(q.GetOperation(), ZQCOND_NONE);

  // From field: read, and written as an empty qualification.
  p = "5\\7\\";
  EXPECT_TRUE(q.ParseText(&p, nullptr));
  EXPECT_EQ(q.GetOperation(), ZQCOND_FROM_FIELD);
  EXPECT_EQ(q.GetFieldId(), 7u);
  EXPECT_STREQ(p, "");
  EXPECT_EQ(Write(q), "0");

  // A negation writes only its right operand and reads an empty left one.
  p = "4\\1\\1\\7\\3\\6\\1\\8\\rest";
  ASSERT_TRUE(q.ParseText(&p, nullptr));
  EXPECT_STREQ(p, "rest");
  const CZQArithOp* neg = q.GetRelOp()->GetRightOperand().GetArithOp();
  ASSERT_NE(neg, nullptr);
  EXPECT_EQ(neg->GetOperation(), CZQArithOp::kNegate);
  EXPECT_TRUE(neg->GetLeftOperand().GetValue()->IsNull());
  EXPECT_EQ(neg->GetRightOperand().GetFieldId(), 8u);
}

TEST_F(QualTextTest, OperandParts)
{
  CZQStatHistoryRef h;
  CGNString text;
  h.SetEnum(2);
  h.ToText(text);
  EXPECT_STREQ(text, "2l\\1");
  static const char* const kHistories[] = {"2l\\1", "2\\1"};
  for (const char* pszText : kHistories) {
    SCOPED_TRACE(pszText);
    CZQStatHistoryRef r;
    const char* p = pszText;
    ASSERT_TRUE(r.ParseText(&p, nullptr));
    EXPECT_EQ(r.GetEnum(), 2u);
    EXPECT_EQ(r.GetUserOrTime(), 1u);
  }
  static const struct {
    const char* text;
    bool ok;
    uint32_t part;
    const char* code;
  } kCurrencies[] = {
      {"700l\\4i\\EUR", true, 4, "EUR"},
      {"700l\\2i", true, 2, ""},
      {"700l\\4i\\EURO", false, 4, ""},
      {"700l\\4i", false, 4, ""},
      {"700l", false, 0, ""},
  };
  for (const auto& c : kCurrencies) {
    SCOPED_TRACE(c.text);
    CZQCurrencyPartRef r;
    const char* p = c.text;
    ASSERT_EQ(r.ParseText(&p, nullptr), c.ok);
    if (!c.ok)
      continue;
    EXPECT_EQ(r.GetPartTag(), c.part);
    EXPECT_STREQ(r.GetCurrencyCode(), c.code);
    r.ToText(text);
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(QualTextTest, TreesWithoutTextForm)
{
  CZQValueList set;
  set.Add(CZQValueStruct());
  CZQFieldValueOrArith in, field;
  in.SetValueSet(set);
  field.SetField(7);
  CZQRelOp op;
  op.SetIn(field, in);
  CZQQualifier q;
  q.SetRelOp(op);
  CGNString text;
  EXPECT_FALSE(q.ToText(text));
  for (const char* pszText : {"4\\8\\1\\7\\5\\1", "4\\1\\1\\7\\52\\1", "4\\1\\1\\7\\53\\x"}) {
    SCOPED_TRACE(pszText);
    const char* p = pszText;
    EXPECT_FALSE(q.ParseText(&p, nullptr));
  }
  const char* p = "1\\4\\1\\1\\7";
  EXPECT_FALSE(q.ParseText(&p, nullptr));
}

TEST_F(QualTextTest, NestingIsBounded)
{
  for (int depth : {900, 5000}) {
    SCOPED_TRACE(depth);
    std::string text;
    for (int i = 0; i < depth; ++i)
      text += "3\\";
    text += "0\\";
    const char* p = text.c_str();
    CZQQualifier q;
    EXPECT_EQ(q.ParseText(&p, nullptr), depth <= CZQQualifier::kMaxDepth);
    std::string arith = "4\\1\\1\\7\\";
    for (int i = 0; i < depth; ++i)
      arith += "3\\6\\";
    arith += "1\\8";
    p = arith.c_str();
    EXPECT_EQ(q.ParseText(&p, nullptr), depth <= CZQQualifier::kMaxDepth);
  }
}

TEST_F(QualTextTest, DisplayText)
{
  static const struct {
    const char* encoded;
    const char* display;
  } kCases[] = {
      {"1\\4\\1\\1\\8\\2\\4\\3\\abc\\4\\2\\1\\7\\2\\2\\1\\", "(8 = \"abc\")  AND (7 > 1)  "},
      {"4\\3\\1\\8\\2\\2\\5\\", "(8 >= 5) "},
      {"3\\4\\6\\1\\8\\2\\0\\", " NOT (8 != $NULL$)  "},
      {"2\\4\\4\\1\\8\\2\\2\\5\\4\\7\\1\\9\\2\\4\\2\\a%\\", "(8 < 5)  OR (9 LIKE \"a%\")  "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.encoded);
    const char* p = c.encoded;
    CZQQualifier q;
    ASSERT_TRUE(q.ParseText(&p, nullptr));
    CGNString text("sentinel");
    q.GetDisplayText(text);
    EXPECT_STREQ(text, c.display);
  }
  CZQRelOp op;
  CZQFieldValueOrArith field, five;
  field.SetField(8);
  five.SetEmptyValue()->SetInteger(5);
  op.SetGreaterEqual(field, five);
  CGNString text;
  op.GetDisplayText(text);
  EXPECT_STREQ(text, "(8 >= 5)");
}

}  // namespace zfcqualtexttest
