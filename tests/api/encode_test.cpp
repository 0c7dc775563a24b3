// Encoded qualification, value and assignment texts through the exported
// calls: texts that decode and encode back to themselves, structures that
// encode to exact texts, the error numbers and detail texts of bad texts
// (hostile counts, lengths and nesting included), and the code sets a text
// with bytes above 0x7F is tried in.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <utility>

#include "testvalues.h"
#include "sessiontest.h"
#include "zqapi.h"

namespace encodetest {

// An owned text from the library's heap.
std::string Take(char *text) {
  std::string s = text ? text : "(null)";
  ZQFree(text);
  return s;
}

class EncodeTest : public SessionTest {
 protected:
  // The first status entry as "number detail".
  std::string Error() const {
    if (!status_.numItems) return "none";
    const ZQStatusStruct &s = status_.items[0];
    return std::to_string(s.messageNum) + (s.appendedText ? std::string(" ") + s.appendedText : "");
  }
  // Decodes and encodes a qualification text; "result: error" on failure.
  std::string QualifierRoundTrip(const std::string &text) {
    ZQQualifierStruct q{};
    int rc = ZQDecodeZQQualifierStruct(&control_, text.c_str(), &q, &status_);
    if (rc) return "decode " + std::to_string(rc) + ": " + Error();
    char *out = reinterpret_cast<char *>(1);
    rc = ZQEncodeZQQualifierStruct(&control_, &q, &out, &status_);
    FreeZQQualifierStruct(&q, 0);
    if (rc) return "encode " + std::to_string(rc) + ": " + Error();
    return Take(out);
  }
  std::string AssignRoundTrip(const std::string &text) {
    ZQAssignStruct a{};
    int rc = ZQDecodeZQAssignStruct(&control_, text.c_str(), &a, &status_);
    if (rc) return "decode " + std::to_string(rc) + ": " + Error();
    char *out = reinterpret_cast<char *>(1);
    rc = ZQEncodeZQAssignStruct(&control_, &a, &out, &status_);
    FreeZQAssignStruct(&a, 0);
    if (rc) return "encode " + std::to_string(rc) + ": " + Error();
    return Take(out);
  }
};

TEST_F(EncodeTest, QualificationsRoundTrip) {
  static const char *const kCases[] = {
      "4\\1\\1\\8\\2\\4\\3\\abc\\",
      "4\\1\\1\\8\\2\\4\\3\\a\\b\\",  // a backslash inside the counted bytes
      "1\\4\\1\\1\\8\\2\\2\\5\\4\\2\\1\\9\\2\\0\\",
      "2\\3\\5\\536870913\\4\\7\\99\\8\\50\\9\\",
      "4\\1\\3\\1\\1\\1\\2\\2\\1\\2\\2\\3\\",
      "4\\1\\3\\6\\1\\7\\2\\2\\-4\\",
      "4\\1\\4\\3\\1\\2\\0\\",
      "4\\8\\1\\7\\5\\2\\2\\1\\2\\2\\",
      "4\\8\\1\\7\\5\\1\\4\\1\\x\\",  // a value set of one value
      "4\\1\\6\\8\\4\\USD\\2\\12\\16\\3\\1.5\\3\\USD\\0\\0\\\\",
      "4\\1\\54\\8\\1\\2\\12\\29\\1\\5\\3\\USD\\100\\1\\4\\4.50\\3\\EUR\\\\",
      "4\\1\\1\\8\\2\\12\\14\\4\\2.50\\0\\\\0\\0\\\\",  // a currency without a code
      "4\\1\\52\\3\\2\\4\\0\\\\",
      "4\\1\\1\\8\\53\\4\\Form\\12\\remoteserver\\536870913\\2\\4\\1\\1\\1\\2\\2\\0\\\\",
      "4\\1\\1\\8\\53\\4\\Form\\1\\s\\7\\1\\0\\\\",
  };
  for (const char *text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(QualifierRoundTrip(text), text);
  }
}

TEST_F(EncodeTest, ValuesRoundTripByOrdinal) {
  static const char *const kCases[] = {
      "0\\", "1\\7\\", "2\\-5\\", "3\\1.5\\", "3\\0.1234567891\\", "4\\0\\\\", "5\\2\\hi\\", "6\\2\\",
      "7\\1000\\", "8\\5\\", "9\\1\\3\\616263\\", "9\\0\\0\\\\", "10\\4\\1.25\\", "11\\10\\5\\a.txt\\0\\",
      "12\\16\\3\\1.5\\3\\USD\\0\\0\\\\", "12\\0\\\\", "12\\14\\4\\2.50\\0\\\\0\\0\\\\",
      "12\\10\\0\\\\0\\\\0\\0\\\\", "12\\25\\3\\1.5\\3\\USD\\4294967295\\0\\\\", "13\\730000\\", "14\\3600\\", "40\\4000000000\\",
      "41\\2\\1\\2\\-3\\4\\\\", "41\\0\\\\", "42\\1\\v\\", "43\\1\\d\\",
  };
  for (const char *text : kCases) {
    SCOPED_TRACE(text);
    ZQValueStruct v{};
    char *cursor = const_cast<char *>(text);
    ASSERT_EQ(DecodeValueText(&cursor, &v), 0);
    EXPECT_EQ(*cursor, '\0');
    char buffer[200];
    int position = 0;
    EXPECT_EQ(EncodeValueText(&v, &position, sizeof buffer, buffer), 0);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(position)), text);
    FreeZQValueStruct(&v, 0);
  }
}

TEST_F(EncodeTest, ValueEncoderReportsAFullBuffer) {
  ZQValueStruct v = testvalues::Text("abcdef");
  char buffer[8];
  int position = 0;
  EXPECT_EQ(EncodeValueText(&v, &position, sizeof buffer, buffer), -3);
}

TEST_F(EncodeTest, AttachmentWithDataInMemory) {
  ZQValueStruct v{};
  char *cursor = const_cast<char *>("11\\2\\2\\a\\2\\6869\\");
  ASSERT_EQ(DecodeValueText(&cursor, &v), 0);
  ASSERT_EQ(v.u.attachVal->loc.locType, static_cast<uint32_t>(ZQLOC_BUFFER));
  EXPECT_EQ(std::string(reinterpret_cast<char *>(v.u.attachVal->loc.u.buf.buffer), 2), "hi");
  FreeZQValueStruct(&v, 0);
}

TEST_F(EncodeTest, AssignmentsRoundTrip) {
  static const char *const kCases[] = {
      "101\\4\\3\\abc\\",
      "101\\0\\",
      "101\\9\\1\\2\\abcd\\",
      "101\\40\\7\\",
      "101\\41\\1\\3\\4\\\\",
      "101\\11\\10\\5\\a.txt\\0\\",
      "101\\12\\16\\3\\1.5\\3\\USD\\0\\0\\\\",
      // Currencies without a code where the older form cannot stand.
      "104\\1\\101\\12\\14\\4\\2.50\\0\\\\0\\0\\\\101\\2\\1\\",
      "105\\16\\2\\101\\12\\14\\4\\2.50\\0\\\\0\\0\\\\101\\2\\1\\",
      "108\\3\\svc\\2\\101\\12\\10\\0\\\\0\\\\0\\0\\\\101\\2\\1\\1\\",
      "102\\6\\server\\4\\Form\\1\\8\\0\\1\\1\\",
      "102\\0\\\\4\\Form\\4\\3 1\\4\\1\\1\\1\\2\\2\\0\\2\\3\\",
      "102\\0\\\\1\\F\\6\\8\\4\\USD\\0\\1\\7\\",
      "103\\9\\$PROCESS$\\",
      "104\\1\\101\\2\\1\\101\\2\\2\\",
      "104\\6\\101\\2\\5\\",
      "105\\16\\3\\101\\4\\3\\abc\\101\\2\\1\\101\\2\\2\\",
      "105\\1\\0\\",
      "106\\3\\svc\\5\\topic\\1\\4\\path\\0\\\\0\\\\",
      "107\\3\\srv\\8\\select 1\\1\\1\\1\\",
      "108\\3\\svc\\1\\101\\4\\1\\x\\1\\",
  };
  for (const char *text : kCases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(AssignRoundTrip(text), text);
  }
}

TEST_F(EncodeTest, OlderAssignmentFormTakesTheWholeRest) {
  static const struct {
    const char *text;
    const char *encoded;
  } kCases[] = {
      {"4\\abc\\def", "101\\4\\7\\abc\\def\\"},
      {"4\\", "101\\4\\0\\\\"},
      {"2\\42", "101\\2\\42\\"},
      {"0\\", "101\\0\\"},
      // A currency of an amount alone has no current form: it stays in the
      // older form where it ends the text, separators in the amount included.
      {"12\\1.50", "12\\1.50"},
      {"12\\", "12\\"},  // an empty amount is still a currency
      {"12\\1\\50\\", "12\\1\\50\\"},
      {"104\\1\\101\\2\\1\\12\\7.25", "104\\1\\101\\2\\1\\12\\7.25"},
      {"105\\16\\2\\101\\2\\1\\12\\9.99", "105\\16\\2\\101\\2\\1\\12\\9.99"},
      // Shorter than any current form, an older-form item still ends a list.
      {"105\\1\\1\\12\\", "105\\1\\1\\12\\"},
      {"105\\1\\1\\0\\", "105\\1\\1\\101\\0\\"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AssignRoundTrip(c.text), c.encoded);
    // What is written reads back to the same text.
    EXPECT_EQ(AssignRoundTrip(c.encoded), c.encoded);
  }
}

// A currency the caller built with an amount and no code reads back with
// that amount wherever it stands: in the current form without a code where
// the older form cannot stand, in the older form where it ends the text.
TEST_F(EncodeTest, CurrencyWithoutCodeReadsBackWhereverItStands) {
  enum Place { kArithLeft, kArithRight, kFunctionFirst, kFilterItem };
  static const struct {
    Place place;
    const char *amount;
    const char *encoded;
  } kCases[] = {
      {kArithLeft, "2.50", "104\\1\\101\\12\\14\\4\\2.50\\0\\\\0\\0\\\\101\\2\\1\\"},
      {kFunctionFirst, "2.50", "105\\16\\2\\101\\12\\14\\4\\2.50\\0\\\\0\\0\\\\101\\2\\1\\"},
      {kFilterItem, "2.50", "108\\3\\svc\\1\\101\\12\\14\\4\\2.50\\0\\\\0\\0\\\\1\\"},
      {kFilterItem, "", "108\\3\\svc\\1\\101\\12\\10\\0\\\\0\\\\0\\0\\\\1\\"},
      {kArithRight, "2.50", "104\\1\\101\\2\\1\\12\\2.50"},
      {kArithRight, "", "104\\1\\101\\2\\1\\12\\"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.encoded);
    ZQCurrencyStruct currency{};
    currency.value = const_cast<char *>(c.amount);
    ZQAssignStruct items[2]{};
    items[0].assignType = items[1].assignType = ZQASSIGN_TYPE_VALUE;
    items[0].u.value.dataType = ZQDATA_TYPE_CURRENCY;
    items[0].u.value.u.currencyVal = &currency;
    items[1].u.value = testvalues::Integer(1);
    ZQArithOpAssignStruct arith{ZQARITH_OP_ADD, items[0], items[1]};
    if (c.place == kArithRight) std::swap(arith.operandLeft, arith.operandRight);
    ZQFunctionAssignStruct function{16, 2, items};
    ZQAssignFilterApiStruct filter{};
    strcpy(filter.serviceName, "svc");
    filter.numItems = 1;
    filter.inputValues = items;
    filter.valueIndex = 1;
    ZQAssignStruct a{};
    a.assignType = c.place == kFunctionFirst ? ZQASSIGN_TYPE_FUNCTION
                   : c.place == kFilterItem  ? ZQASSIGN_TYPE_FILTER_API
                                             : ZQASSIGN_TYPE_ARITH;
    a.u.arithOp = &arith;
    if (c.place == kFunctionFirst) a.u.function = &function;
    if (c.place == kFilterItem) a.u.filterApi = &filter;
    char *text = nullptr;
    ASSERT_EQ(ZQEncodeZQAssignStruct(&control_, &a, &text, &status_), 0);
    ASSERT_EQ(Take(text), c.encoded);

    ZQAssignStruct back{};
    ASSERT_EQ(ZQDecodeZQAssignStruct(&control_, c.encoded, &back, &status_), 0) << Error();
    const ZQAssignStruct &read = c.place == kArithLeft    ? back.u.arithOp->operandLeft
                                 : c.place == kArithRight ? back.u.arithOp->operandRight
                                 : c.place == kFunctionFirst ? back.u.function->parameterList[0]
                                                             : back.u.filterApi->inputValues[0];
    ASSERT_EQ(read.u.value.dataType, static_cast<uint32_t>(ZQDATA_TYPE_CURRENCY));
    ASSERT_NE(read.u.value.u.currencyVal->value, nullptr);
    EXPECT_STREQ(read.u.value.u.currencyVal->value, c.amount);
    EXPECT_STREQ(read.u.value.u.currencyVal->currencyCode, "");
    FreeZQAssignStruct(&back, 0);
  }
}

TEST_F(EncodeTest, StructuresEncodeToExactTexts) {
  ZQRelOpStruct rel{};
  rel.operation = ZQREL_OP_EQUAL;
  rel.operandLeft.tag = ZQFIELD;
  rel.operandLeft.u.fieldId = 8;
  rel.operandRight.tag = ZQVALUE;
  rel.operandRight.u.value = testvalues::Text("abc");
  ZQQualifierStruct q{};
  q.operation = ZQCOND_REL_OP;
  q.u.relOp = &rel;
  char *text = nullptr;
  EXPECT_EQ(ZQEncodeZQQualifierStruct(&control_, &q, &text, &status_), 0);
  EXPECT_EQ(Take(text), "4\\1\\1\\8\\2\\4\\3\\abc\\");

  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_VALUE;
  a.u.value = testvalues::Text("abc");
  EXPECT_EQ(ZQEncodeZQAssignStruct(&control_, &a, &text, &status_), 0);
  EXPECT_EQ(Take(text), "101\\4\\3\\abc\\");

  // Long texts outgrow the first buffers and are written whole.
  for (size_t size : {5000, 300000}) {
    SCOPED_TRACE(size);
    std::string big(size, 'x');
    a.u.value = testvalues::Text(big.c_str());
    EXPECT_EQ(ZQEncodeZQAssignStruct(&control_, &a, &text, &status_), 0);
    EXPECT_EQ(Take(text), "101\\4\\" + std::to_string(size) + "\\" + big + "\\");
  }
}

TEST_F(EncodeTest, EmptyInputsAndMissingArguments) {
  char *text = reinterpret_cast<char *>(1);
  EXPECT_EQ(ZQEncodeZQQualifierStruct(&control_, nullptr, &text, &status_), 0);
  EXPECT_EQ(text, nullptr);
  ZQQualifierStruct empty{};
  text = reinterpret_cast<char *>(1);
  EXPECT_EQ(ZQEncodeZQQualifierStruct(&control_, &empty, &text, &status_), 0);
  EXPECT_EQ(text, nullptr);
  ZQAssignStruct none{};
  EXPECT_EQ(ZQEncodeZQAssignStruct(&control_, &none, &text, &status_), 0);
  EXPECT_EQ(text, nullptr);

  ZQQualifierStruct q{};
  q.operation = 99;
  for (const char *input : {static_cast<const char *>(nullptr), ""}) {
    q.operation = 99;
    EXPECT_EQ(ZQDecodeZQQualifierStruct(&control_, input, &q, &status_), 0);
    EXPECT_EQ(q.operation, 0u);
  }
  ZQAssignStruct a{};
  a.assignType = 7;
  EXPECT_EQ(ZQDecodeZQAssignStruct(&control_, "", &a, &status_), 0);
  EXPECT_EQ(a.assignType, 0u);

  EXPECT_EQ(ZQEncodeZQQualifierStruct(&control_, &q, &text, nullptr), 4);
  EXPECT_EQ(ZQDecodeZQAssignStruct(&control_, "101\\0\\", &a, nullptr), 4);
  EXPECT_EQ(ZQEncodeZQQualifierStruct(&control_, &q, nullptr, &status_), 2);
  EXPECT_EQ(Error(), "155");
  EXPECT_EQ(ZQDecodeZQQualifierStruct(&control_, "0\\", nullptr, &status_), 2);
  EXPECT_EQ(Error(), "155");
  EXPECT_EQ(ZQDecodeZQAssignStruct(&control_, "101\\0\\", nullptr, &status_), 2);
  EXPECT_EQ(Error(), "155");
  EXPECT_EQ(ZQEncodeZQAssignStruct(&control_, &a, nullptr, &status_), 2);
  EXPECT_EQ(Error(), "155");
}

TEST_F(EncodeTest, BadQualificationTexts) {
  std::string deep;
  for (int i = 0; i < 100000; i++) deep += "3\\";
  std::string longRest = "4\\1\\1\\8\\2\\4\\9999\\" + std::string(500, 'a');
  static const struct {
    std::string text;
    std::string error;
  } kCases[] = {
      {"6\\", "142"},
      {"4\\9\\1\\1\\2\\0\\", "144"},
      {"4\\0\\1\\1\\2\\0\\", "144"},
      {"4\\1\\3\\7\\1\\1\\2\\0\\2\\0\\", "146"},
      {"4\\1\\7\\1\\2\\0\\", "148"},
      {"4\\1\\4\\3\\3\\2\\0\\", "170"},
      {"4\\1\\1\\8\\2\\44\\", "110"},
      {"x", "402 (missing cond op -- x)"},
      {"4", "402 (missing cond op -- 4)"},
      {"4\\1\\1\\8\\2\\4\\9\\abc\\", "402 (value format -- abc\\)"},
      {"4\\1\\1\\8\\2\\4\\-1\\abc\\", "402 (value format -- -1\\abc\\)"},
      {"4\\1\\1\\8\\2\\4\\12345678901\\abc\\", "402 (value format -- 12345678901\\abc\\)"},
      {"4\\1\\1\\8\\2\\20\\", "402 (value format -- )"},
      {"4\\1\\1\\8\\2\\9\\0\\99999\\\\", "402 (value format -- 99999\\\\)"},
      {"4\\1\\1\\8\\2\\9\\0\\2\\abc\\", "402 (value format -- )"},
      {"4\\1\\1\\8\\2\\41\\99999\\\\", "402 (value format -- 99999\\\\)"},
      {"4\\1\\1\\8\\2\\11\\1\\99999\\n\\2\\", "402 (value format -- )"},
      {"4\\1\\1\\8\\2\\12\\5\\1\\x\\3\\", "402 (value format -- )"},
      {"4\\1\\1\\8\\2\\12\\15\\1\\1\\4\\ABCD\\0\\0\\\\", "402 (value format -- )"},  // a code of 4
      {"4\\8\\1\\8\\5\\99999\\2\\1\\", "402 (bad value set -- 2\\1\\)"},
      {"4\\8\\1\\8\\5\\0\\", "402 (bad value set -- )"},
      {"4\\1\\1\\8\\53\\0\\\\1\\s\\1\\1\\0\\\\", "402 (bad embedded query -- 1\\s\\1\\1\\0\\\\)"},
      {"4\\1\\1", "402 (field/value/arith format-- 1)"},
      {"5\\x", "402 (missing cond op -- x)"},
      {deep, "402 (missing cond op -- " + deep.substr(0, 225) + ")"},
      {longRest, "402 (value format -- " + std::string(225, 'a') + ")"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    ZQQualifierStruct q{};
    EXPECT_EQ(ZQDecodeZQQualifierStruct(&control_, c.text.c_str(), &q, &status_), 2);
    EXPECT_EQ(Error(), c.error);
    EXPECT_EQ(q.operation, 0u);
  }
}

TEST_F(EncodeTest, BadAssignmentTexts) {
  std::string deep;
  for (int i = 0; i < 100000; i++) deep += "104\\6\\";
  static const struct {
    std::string text;
    std::string error;
  } kCases[] = {
      {"x", "233 (missing assign info)"},
      {"1", "402 (missing assign info)"},
      {"100\\", "402 (bad assign value -- )"},
      {"109\\", "402 (bad assign value -- )"},
      {"9\\abc", "402 (bad assign value -- abc)"},
      {"103\\0\\\\", "117"},
      {"103\\256\\" + std::string(256, 'p') + "\\", "117"},
      {"102\\0\\\\1\\F\\2\\8\\0\\1\\1\\", "194"},
      {"105\\49\\0\\", "230"},
      {"105\\1\\99999999\\", "402 (bad assign value -- function)"},
      {"106\\1\\s\\1\\t\\4\\0\\\\0\\\\0\\\\", "239"},
      {"102\\0\\\\1\\F\\1\\8\\0\\5\\1\\", "259"},
      {"102\\0\\\\1\\F\\1\\8\\0\\1\\8\\", "260"},
      {"102\\0\\\\1\\F\\1\\8\\0\\1\\", "402 (bad assign value -- missing multi match - field)"},
      {"107\\1\\s\\0\\\\1\\1\\1\\", "402 (bad assign value -- sql)"},
      {"107\\1\\s\\3\\sel\\1\\1\\5\\", "260"},
      {"107\\1\\s\\3\\sel\\1\\0\\1\\", "259"},
      {"108\\3\\svc\\99999\\", "402 (bad num items -- filter api)"},
      {"108\\65\\" + std::string(65, 's') + "\\0\\1\\", "402 (bad service name -- filter api)"},
      {"108\\3\\svc\\0\\", "402 (bad value index -- filter api)"},
      {"104\\1\\101\\4\\3\\abc\\109\\", "402 (bad assign value -- )"},  // partial tree freed
      {"101\\4\\9\\abc\\", "402 (bad assign value -- value)"},
      {deep, "402 (bad assign value -- " + deep.substr(0, 225) + ")"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.text.substr(0, 60));
    ZQAssignStruct a{};
    EXPECT_EQ(ZQDecodeZQAssignStruct(&control_, c.text.c_str(), &a, &status_), 2);
    EXPECT_EQ(Error(), c.error);
    EXPECT_EQ(a.assignType, 0u);
  }
}

TEST_F(EncodeTest, EncoderRefusesWhatTheChecksRefuse) {
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_FUNCTION;
  ZQFunctionAssignStruct f{};
  f.functionCode = 49;
  a.u.function = &f;
  char *text = nullptr;
  EXPECT_EQ(ZQEncodeZQAssignStruct(&control_, &a, &text, &status_), 2);
  EXPECT_EQ(Error(), "230");
  EXPECT_EQ(text, nullptr);
}

TEST_F(EncodeTest, TextCountedInUtf8DecodesOnItsTry) {
  // E9 is one local byte in the Western code set and two in UTF-8.
  EXPECT_EQ(QualifierRoundTrip("4\\1\\1\\8\\2\\4\\2\\\xE9\\"), "4\\1\\1\\8\\2\\4\\1\\\xE9\\");
  EXPECT_EQ(QualifierRoundTrip("4\\1\\1\\8\\2\\4\\1\\\xE9\\"), "4\\1\\1\\8\\2\\4\\1\\\xE9\\");
  // A Euro sign takes three bytes in UTF-8.
  EXPECT_EQ(AssignRoundTrip("101\\4\\4\\\x80x\\"), "101\\4\\2\\\x80x\\");
  // No try fits: the last one's error stands, alone.
  EXPECT_EQ(QualifierRoundTrip("4\\1\\1\\8\\2\\4\\5\\\xE9\\"), "decode 2: 402 (value format -- \xE9\\)");
  EXPECT_EQ(status_.numItems, 1u);
}

}  // namespace encodetest
