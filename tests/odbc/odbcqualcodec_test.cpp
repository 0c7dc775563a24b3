// The driver's qualification codec: exact texts both ways, its own rules
// where they differ from the client API's, and hostile texts.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "odbcqualcodec.h"
#include "zqalloc.h"

namespace odbcqualcodectest {

std::string Encode(const ZQQualifierStruct *q, int *rc = nullptr) {
  char *text = nullptr;
  int result = EncodeZQQualifierStruct(q, &text);
  if (rc) *rc = result;
  std::string out = text ? text : "<none>";
  ZQFree(text);
  return out;
}

// Decodes text and writes it again; "rc=N" on failure.
std::string RoundTrip(const std::string &text) {
  const char *cursor = text.c_str();
  ZQQualifierStruct q;
  int rc = DecodeZQQualifierStruct(&cursor, &q);
  if (rc) {
    EXPECT_EQ(q.operation, 0u);
    return "rc=" + std::to_string(rc);
  }
  std::string out = Encode(&q);
  FreeQualifierTree(&q, false);
  return out;
}

TEST(QualCodec, DecodesAndWritesTheSameText) {
  static const struct {
    const char *in, *out;
  } kCases[] = {
      // AND of a character and a real comparison.
      {"1\\4\\1\\1\\8\\2\\4\\1\\x\\4\\2\\1\\9\\2\\3\\2\\", nullptr},
      // OR, NOT, IN a value set, IS NULL.
      {"2\\3\\4\\8\\1\\7\\5\\2\\6\\1\\6\\3\\4\\1\\1\\7\\2\\0\\", nullptr},
      // Arithmetic with negation; status history; currency part with code.
      {"4\\2\\3\\1\\1\\9\\3\\6\\2\\2\\5\\2\\2\\10\\", nullptr},
      {"4\\1\\4\\3\\2\\2\\4\\3\\Bob\\", nullptr},
      {"4\\1\\6\\8\\4\\USD\\2\\10\\4\\1.50\\", nullptr},
      // Numbers read up to their backslash: blanks and missing digits read
      // as the integer before them, or 0.
      {"4\\1\\1\\ 8\\2\\2\\x\\", "4\\1\\1\\0\\2\\2\\0\\"},
      // Local character counts: a backslash inside a counted text.
      {"4\\1\\1\\8\\2\\4\\3\\a\\b\\", nullptr},
      // Kind 0 nested is the kind alone.
      {"3\\0\\", nullptr},
      // Decimal values travel in the local format ("C" here).
      {"4\\1\\1\\8\\2\\10\\8\\1,234.50\\", "4\\1\\1\\8\\2\\10\\7\\1234.50\\"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.in);
    EXPECT_EQ(RoundTrip(k.in), k.out ? k.out : k.in);
  }
}

TEST(QualCodec, RefusesBadTexts) {
  std::string deep, deepNot, deepArith = "4\\1\\";
  for (int i = 0; i < 5000; ++i) deep += "1\\";
  for (int i = 0; i < 5000; ++i) deepNot += "3\\";
  for (int i = 0; i < 5000; ++i) deepArith += "3\\6\\";
  static const struct {
    std::string text;
    int rc;
  } kCases[] = {
      {"garbage", 402},
      {"", 402},
      {"5\\8\\", 142},                                  // kinds 0 to 4 only
      {"4\\9\\1\\1\\2\\0\\", 144},                      // relational operator
      {"4\\1\\3\\7\\1\\1\\", 146},                      // arithmetic operator
      {"4\\1\\47\\1\\2\\0\\", 148},                     // operand kind
      {"4\\1\\1\\1\\2\\44\\", 110},                     // value type
      {"4\\1\\4\\1\\3\\2\\0\\", 170},                   // status-history part
      {"4\\1\\1\\1\\2\\4\\2000000000\\abc\\", 402},      // absurd length
      {"4\\1\\1\\1\\2\\4\\5\\abc\\", 402},              // length past the text
      {"4\\1\\1\\1\\5\\2000000000\\2\\1\\", 402},        // absurd value count
      {"4\\1\\1\\1\\2\\9\\0\\1\\ab\\", 402},            // byte lists are not read
      {"1\\4\\1\\1\\1\\2\\2\\1\\", 402},                // cut short
      {deep, 402},
      {deepNot, 402},
      {deepArith, 402},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.text.substr(0, 40));
    EXPECT_EQ(RoundTrip(k.text), "rc=" + std::to_string(k.rc));
  }
}

TEST(QualCodec, CursorMovesPastOneQualifier) {
  const char *text = "4\\1\\1\\8\\2\\2\\5\\rest";
  const char *cursor = text;
  ZQQualifierStruct q;
  ASSERT_EQ(DecodeZQQualifierStruct(&cursor, &q), 0);
  EXPECT_STREQ(cursor, "rest");
  FreeQualifierTree(&q, false);
  // A failure leaves the cursor alone and explains itself.
  char detail[kQualDetailSize] = "";
  cursor = "4\\";
  EXPECT_EQ(DecodeZQQualifierStruct(&cursor, &q, detail), 402);
  EXPECT_STREQ(cursor, "4\\");
  EXPECT_STREQ(detail, "(missing rel op -- )");
}

TEST(QualCodec, WritesTheDriversForms) {
  ZQQualifierStruct none{};
  int rc = -1;
  EXPECT_EQ(Encode(&none, &rc), "<none>");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(Encode(nullptr, &rc), "<none>");
  // A character value that starts with a newline gets a blank, counted.
  ZQRelOpStruct rel{};
  rel.operation = ZQREL_OP_EQUAL;
  rel.operandLeft.tag = ZQFIELD;
  rel.operandLeft.u.fieldId = 8;
  rel.operandRight.tag = ZQVALUE;
  rel.operandRight.u.value.dataType = ZQDATA_TYPE_CHAR;
  char text[] = "\nab";
  rel.operandRight.u.value.u.charVal = text;
  ZQQualifierStruct q{};
  q.operation = ZQCOND_REL_OP;
  q.u.relOp = &rel;
  EXPECT_EQ(Encode(&q, &rc), "4\\1\\1\\8\\2\\4\\4\\ \nab\\");
  EXPECT_EQ(rc, 0);
  // A kind above 4 is written as its number and the writing goes on.
  ZQQualifierStruct odd{};
  odd.operation = 9;
  ZQQualifierStruct both{};
  both.operation = ZQCOND_AND;
  both.u.andor.operandLeft = &odd;
  both.u.andor.operandRight = &q;
  EXPECT_EQ(Encode(&both, &rc), "1\\9\\4\\1\\1\\8\\2\\4\\4\\ \nab\\");
  EXPECT_EQ(rc, 0);
  // Another failure hands back what was written with it.
  rel.operation = 12;
  EXPECT_EQ(Encode(&q, &rc), "4\\");
  EXPECT_EQ(rc, 144);
}

TEST(QualCodec, LongChainsWithoutRecursion) {
  // 10,000 ANDs, right-nested, each over a comparison whose right side is a
  // chain of 10,000 additions: written, then freed, without a deep stack.
  constexpr int kTerms = 10000;
  auto *root = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
  ZQQualifierStruct *at = root;
  for (int i = 0; i < kTerms; ++i) {
    auto *rel = static_cast<ZQRelOpStruct *>(ZQCalloc(1, sizeof(ZQRelOpStruct)));
    rel->operation = ZQREL_OP_EQUAL;
    rel->operandLeft.tag = ZQFIELD;
    rel->operandLeft.u.fieldId = 8;
    rel->operandRight.tag = ZQVALUE;
    rel->operandRight.u.value.dataType = ZQDATA_TYPE_INTEGER;
    auto *leaf = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
    leaf->operation = ZQCOND_REL_OP;
    leaf->u.relOp = rel;
    if (i == 0) {
      ZQFieldValueOrArithStruct *operand = &rel->operandRight;
      for (int j = 0; j < kTerms; ++j) {
        auto *a = static_cast<ZQArithOpStruct *>(ZQCalloc(1, sizeof(ZQArithOpStruct)));
        a->operation = ZQARITH_OP_ADD;
        a->operandRight.tag = ZQFIELD;
        a->operandRight.u.fieldId = 9;
        operand->tag = ZQARITH;
        operand->u.arithOp = a;
        operand = &a->operandLeft;
      }
      operand->tag = ZQFIELD;
      operand->u.fieldId = 9;
    }
    if (i == kTerms - 1) {
      at->operation = ZQCOND_REL_OP;
      at->u.relOp = rel;
      ZQFree(leaf);
      break;
    }
    at->operation = ZQCOND_AND;
    at->u.andor.operandLeft = leaf;
    at->u.andor.operandRight = static_cast<ZQQualifierStruct *>(ZQCalloc(1, sizeof(ZQQualifierStruct)));
    at = at->u.andor.operandRight;
  }
  int rc = -1;
  std::string text = Encode(root, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(text.compare(0, 20, "1\\4\\1\\1\\8\\3\\1\\3\\1\\3\\"), 0) << text.substr(0, 40);
  FreeQualifierTree(root, true);
}

}  // namespace odbcqualcodectest
