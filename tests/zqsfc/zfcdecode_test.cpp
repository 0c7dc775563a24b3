// Decoders of definition values into API structures: every data type, the
// field value and from-field lists, hostile counts and lengths, and golden
// round trips of what the value class writes; and the deep copies.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "zfcbytes.h"
#include "zfccoord.h"
#include "zfcdecode.h"
#include "zfcfunccur.h"
#include "zfclocalepin.h"
#include "zfcmsg.h"
#include "zfcvalue.h"

namespace zfcdecodetest {

// Decodes text, expecting rc; on success the value written back by the
// value class.
std::string Decode(const char* text, int rc, size_t* pConsumed = nullptr)
{
  const char* p = text;
  ZQValueStruct v;
  memset(&v, 0xCD, sizeof v);
  EXPECT_EQ(DecodeZQValueText(&p, &v), rc) << text;
  if (rc != 0) {
    EXPECT_EQ(p, text);
    EXPECT_EQ(v.dataType, 0u);
    return "";
  }
  if (pConsumed)
    *pConsumed = size_t(p - text);
  CZQValueStruct value;
  EXPECT_TRUE(value.Assign(&v));
  FreeZQValueStruct(&v, false);
  CGNString out;
  value.ToDefinitionText(out);
  return static_cast<const char*>(out);
}

TEST(DecodeValueText, EveryDataType)
{
  setlocale(LC_ALL, "C");
  PinClientLocale();
  static const struct {
    const char* text;
    const char* written;  // the value class's text of the result
    size_t left;  // characters after the value
  } kCases[] = {
      {"0\\", "0", 0},
      {"1\\7\\", "1\\7", 0},
      {"2\\42\\", "2\\42", 0},
      {"  \t2\\-42\\x", "2\\-42", 1},
      {"13\\738000\\", "13\\738000", 0},
      {"14\\3600\\", "14\\3600", 0},
      {"7\\1141567629\\", "7\\1141567629", 0},
      {"40\\4000000000\\", "40\\4000000000", 0},
      {"8\\5\\", "8\\5", 0},
      {"6\\2\\", "6\\2", 0},
      {"3\\2.5\\", "3\\2.5", 0},
      {"4\\5\\abcde\\", "4\\5\\abcde", 0},
      {"4\\3\\a\\b\\", "4\\3\\a\\b", 0},
      {"4\\0\\\\", "4\\0\\", 0},
      {"5\\2\\ab\\", "5\\2\\ab", 0},
      {"10\\4\\1.50\\", "10\\4\\1.50", 0},
      {"42\\1\\v\\", "42\\1\\v", 0},
      {"43\\1\\d\\", "43\\1\\d", 0},
      {"9\\1\\3\\00aBFf\\", "9\\1\\3\\00abff", 0},
      {"9\\2\\0\\\\", "9\\2\\0\\", 0},
      {"41\\2\\1\\2\\-3\\4\\", "41\\2\\1\\2\\-3\\4", 0},
      {"41\\0\\\\", "41\\0\\", 0},
      {"12\\0\\4\\1.50\\3\\USD\\100\\2\\1\\2\\3\\EUR\\0\\\\3\\GBP\\",
       "12\\0\\4\\1.50\\3\\USD\\100\\2\\1\\2\\3\\EUR\\0\\\\3\\GBP", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    size_t consumed = 0;
    EXPECT_EQ(Decode(c.text, 0, &consumed), c.written);
    EXPECT_EQ(consumed, strlen(c.text) - c.left);
  }
}

TEST(DecodeValueText, AttachmentsInMemoryAndByName)
{
  const char* text = "11\\3\\2\\doc.txt\\2\\0A1b\\";
  const char* p = text;
  ZQValueStruct v = {};
  ASSERT_EQ(DecodeZQValueText(&p, &v), 0);
  EXPECT_EQ(p, text + strlen(text));
  ASSERT_EQ(v.dataType, uint32_t(ZQDATA_TYPE_ATTACH));
  ZQAttachStruct* a = v.u.attachVal;
  EXPECT_STREQ(a->name, "doc.txt");
  EXPECT_EQ(a->origSize, 3);
  EXPECT_EQ(a->compSize, 2);
  EXPECT_EQ(a->loc.locType, uint32_t(ZQLOC_BUFFER));
  ASSERT_EQ(a->loc.u.buf.bufSize, 2u);
  EXPECT_EQ(a->loc.u.buf.buffer[0], 0x0A);
  EXPECT_EQ(a->loc.u.buf.buffer[1], 0x1B);
  FreeZQValueStruct(&v, false);

  // A file location carries no bytes; neither does an empty buffer.
  for (const char* t : {"11\\10\\4\\x.doc\\1\\", "11\\0\\0\\x\\2\\"}) {
    SCOPED_TRACE(t);
    p = t;
    ASSERT_EQ(DecodeZQValueText(&p, &v), 0);
    EXPECT_EQ(*p, '\0');
    EXPECT_EQ(v.u.attachVal->loc.u.buf.bufSize, 0u);
    EXPECT_EQ(v.u.attachVal->loc.u.buf.buffer, nullptr);
    FreeZQValueStruct(&v, false);
  }
  // A name of 255 bytes fits the buffer; 256 do not.
  std::string name(255, 'n');
  std::string ok = "11\\1\\1\\" + name + "\\1\\";
  p = ok.c_str();
  ASSERT_EQ(DecodeZQValueText(&p, &v), 0);
  EXPECT_EQ(strlen(v.u.attachVal->name), 255u);
  FreeZQValueStruct(&v, false);
  std::string tooLong = "11\\1\\1\\" + name + "n\\1\\";
  Decode(tooLong.c_str(), kMsgMalformedText);
}

TEST(DecodeValueText, MalformedAndHostileText)
{
  static const struct {
    const char* text;
    int rc;
  } kCases[] = {
      {"44\\1\\", kMsgBadDataType},
      {"99999999999999999999\\1\\", kMsgBadDataType},
      {"4\\9\\abcde\\", kMsgMalformedText},
      {"4\\5\\abcdef\\", kMsgMalformedText},
      {"4\\5\\abcde", kMsgMalformedText},
      {"4\\-1\\a\\", kMsgMalformedText},
      {"4\\4294967296\\a\\", kMsgMalformedText},
      {"2\\42", kMsgMalformedText},
      {"2", kMsgMalformedText},
      {"", kMsgMalformedText},
      {"x2\\1\\", kMsgMalformedText},
      {"15\\1\\", kMsgMalformedText},
      {"31\\1\\", kMsgMalformedText},
      {"9\\1\\2\\00a\\", kMsgMalformedText},
      {"9\\1\\2\\00ag\\", kMsgMalformedText},
      {"9\\1\\1\\00", kMsgMalformedText},
      {"9\\1\\-1\\\\", kMsgMalformedText},
      {"9\\1\\2000000000\\00\\", kMsgMalformedText},
      {"41\\3\\1\\2\\3\\4\\", kMsgMalformedText},
      {"41\\-2\\1\\2\\", kMsgMalformedText},
      {"41\\1000000000\\1\\2\\", kMsgMalformedText},
      {"41\\1\\1\\", kMsgMalformedText},
      {"11\\-1\\0\\n\\1\\", kMsgMalformedText},
      {"11\\4\\2\\n\\2\\0a\\", kMsgMalformedText},
      {"11\\4\\999999999\\n\\2\\0a0b\\", kMsgMalformedText},
      {"11\\4\\2\\n", kMsgMalformedText},
      {"12\\0\\4\\1.50\\3\\USD\\0\\5\\", kMsgMalformedText},
      {"12\\0\\4\\1.50\\3\\USD\\0\\-1\\", kMsgMalformedText},
      {"12\\0\\40\\1.50\\3\\USD\\0\\0\\", kMsgMalformedText},
      {"12\\0\\4\\1.50\\3\\USD\\0\\1\\1\\2\\3\\EUR", kMsgMalformedText},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    Decode(c.text, c.rc);
  }
  const char* p = nullptr;
  ZQValueStruct v = {};
  EXPECT_EQ(DecodeZQValueText(&p, &v), kMsgBadTextOrCount);
  p = "2\\1\\";
  EXPECT_EQ(DecodeZQValueText(&p, nullptr), kMsgBadTextOrCount);
}

// Whatever the value class writes reads back equal once the enclosing
// record's final "\" follows.
TEST(DecodeValueText, GoldenTextsOfTheValueClass)
{
  setlocale(LC_ALL, "C");
  PinClientLocale();
  std::vector<CZQValueStruct> values(16);
  values[1].SetKeyword(3);
  values[2].SetInteger(-2147483647 - 1);
  values[3].SetReal(0.1);
  values[4].SetChar("line\r\nwith \\ backslash");
  values[5].SetDiary("diary");
  values[6].SetEnum(4);
  values[7].SetTime(1141567629);
  values[8].SetBitmask(0x80000001u);
  values[9].SetDecimalFromText("-12.345");
  values[10].SetDate(738000);
  values[11].SetTimeOfDay(86399);
  values[12].SetUnsigned(4294967295u);
  values[13].SetView("<html>");
  values[14].SetDisplay("disp");
  CZQByteList bytes;
  const unsigned char raw[] = {0, 0x7f, 0x80, 0xff};
  bytes.Set(2, 4, raw);
  values[15].SetByteList(bytes);
  CZQCoordList points;
  points.SetBox(1, 2, 30, 40);
  values.emplace_back();
  values.back().SetCoordList(points);
  values.emplace_back();
  values.back().SetCoordList(CZQCoordList());
  values.emplace_back();
  values.back().SetCurrencyFromText("12.50 USD", 100, true);
  CZQFuncCurrencyList funcs;
  CZQFuncCurrencyStruct f;
  f.SetValue("11.00");
  f.SetCurrencyCode("EUR");
  funcs.Add(f);
  f.SetValue(nullptr);
  f.SetCurrencyCode("GBP");
  funcs.Add(f);
  values.back().SetFunctionalCurrencies(funcs);

  for (CZQValueStruct& v : values) {
    CGNString written;
    ASSERT_TRUE(v.ToDefinitionText(written));
    std::string text = std::string(static_cast<const char*>(written)) + "\\";
    SCOPED_TRACE(text);
    size_t consumed = 0;
    EXPECT_EQ(Decode(text.c_str(), 0, &consumed), static_cast<const char*>(written));
    EXPECT_EQ(consumed, text.size());
  }
}

TEST(DecodeFieldValueList, ItemsInOrder)
{
  ZQFieldValueList list;
  const char* text = "2\\1\\4\\1\\a\\2\\2\\7\\";
  ASSERT_EQ(DecodeZQFieldValueListText(text, &list), 0);
  ASSERT_EQ(list.numItems, 2u);
  EXPECT_EQ(list.items[0].fieldId, 1u);
  EXPECT_EQ(list.items[0].value.dataType, uint32_t(ZQDATA_TYPE_CHAR));
  EXPECT_STREQ(list.items[0].value.u.charVal, "a");
  EXPECT_EQ(list.items[1].fieldId, 2u);
  EXPECT_EQ(list.items[1].value.dataType, uint32_t(ZQDATA_TYPE_INTEGER));
  EXPECT_EQ(list.items[1].value.u.intVal, 7);
  FreeZQFieldValueList(&list, false);

  ASSERT_EQ(DecodeZQFieldValueListText("0\\", &list), 0);
  EXPECT_EQ(list.numItems, 0u);
  EXPECT_EQ(list.items, nullptr);

  ZQFieldValueStruct one;
  const char* p = "536870913\\41\\1\\5\\6\\rest";
  ASSERT_EQ(DecodeZQFieldValueText(&p, &one), 0);
  EXPECT_EQ(one.fieldId, 536870913u);
  EXPECT_EQ(one.value.u.coordListVal->items[0].y, 6);
  EXPECT_STREQ(p, "rest");
  FreeZQFieldValueStruct(&one, false);
}

TEST(DecodeFieldValueList, BadItemsAndCountsLeaveNothing)
{
  static const struct {
    const char* text;
    int rc;
  } kCases[] = {
      {"", kMsgMalformedText},
      {"2", kMsgMalformedText},
      {"2\\1\\4\\1\\a\\", kMsgMalformedText},      // the second item is missing
      {"2\\1\\4\\1\\a\\2\\44\\7\\", kMsgBadDataType},  // its data type is unknown
      {"2\\1\\4\\1\\a\\2", kMsgMalformedText},
      {"-1\\1\\2\\3\\", kMsgMalformedText},
      {"4000000000\\1\\2\\3\\", kMsgMalformedText},
      {"3\\1\\2\\3\\", kMsgMalformedText},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    ZQFieldValueList list;
    memset(&list, 0xCD, sizeof list);
    EXPECT_EQ(DecodeZQFieldValueListText(c.text, &list), c.rc);
    EXPECT_EQ(list.numItems, 0u);
    EXPECT_EQ(list.items, nullptr);
  }
  ZQFieldValueList list;
  EXPECT_EQ(DecodeZQFieldValueListText(nullptr, &list), kMsgBadTextOrCount);
  EXPECT_EQ(DecodeZQFieldValueListText("0\\", nullptr), kMsgBadTextOrCount);
}

TEST(DecodeFromFieldList, NodesAndMalformedItems)
{
  ZQQualifierList list;
  ASSERT_EQ(DecodeZQFromFieldListText("2\\1\\5\\3\\536\\7\\5\\1\\8\\", &list), 0);
  ASSERT_EQ(list.numItems, 2u);
  EXPECT_EQ(list.items[0].operation, uint32_t(ZQCOND_FROM_FIELD));
  EXPECT_EQ(list.items[0].u.fieldId, 536u);
  EXPECT_EQ(list.items[1].u.fieldId, 8u);
  ZQFree(list.items);

  ASSERT_EQ(DecodeZQFromFieldListText("", &list), 0);
  EXPECT_EQ(list.numItems, 0u);

  static const struct {
    const char* text;
    int rc;
  } kCases[] = {
      {"1", kMsgBadTextOrCount},
      {"\\1\\5\\1\\8\\", kMsgBadTextOrCount},
      {"12345678901\\1\\5\\1\\8\\", kMsgBadTextOrCount},
      {"0\\", kMsgMalformedText},
      {"9999999999\\1\\5\\1\\8\\", kMsgMalformedText},  // ten digits, one item of text
      {"1\\1\\4\\1\\8\\", kMsgMalformedText},           // kind 4
      {"1\\0\\5\\1\\8\\", kMsgMalformedText},
      {"1\\1\\5\\2\\8\\", kMsgMalformedText},  // the id is shorter than its length
      {"1\\1\\5\\1\\88\\", kMsgMalformedText},
      {"1\\1\\5\\0\\\\x\\", kMsgMalformedText},
      {"1\\1\\5\\10\\9999999999\\", kMsgMalformedText},
      {"2\\1\\5\\1\\8\\1\\5\\1\\", kMsgMalformedText},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    memset(&list, 0xCD, sizeof list);
    EXPECT_EQ(DecodeZQFromFieldListText(c.text, &list), c.rc);
    EXPECT_EQ(list.numItems, 0u);
    EXPECT_EQ(list.items, nullptr);
  }
}

TEST(CloneApiValues, CopiesAreIndependent)
{
  ZQValueStruct src = {};
  const char* p = "12\\0\\4\\1.50\\3\\USD\\100\\1\\4\\1.25\\3\\EUR\\";
  ASSERT_EQ(DecodeZQValueText(&p, &src), 0);
  ZQValueStruct copy = {};
  ASSERT_EQ(CloneZQValueStruct(&copy, &src), 0);
  ASSERT_NE(copy.u.currencyVal, src.u.currencyVal);
  ASSERT_NE(copy.u.currencyVal->funcList.items[0].value, src.u.currencyVal->funcList.items[0].value);
  FreeZQValueStruct(&src, false);
  EXPECT_STREQ(copy.u.currencyVal->value, "1.50");
  EXPECT_STREQ(copy.u.currencyVal->funcList.items[0].value, "1.25");
  EXPECT_STREQ(copy.u.currencyVal->funcList.items[0].currencyCode, "EUR");

  // A qualification: NOT (field 7 = "x" AND field 8 IN value set).
  ZQFieldValueOrArithStruct left = {}, right = {};
  left.tag = ZQFIELD;
  left.u.fieldId = 7;
  right.tag = ZQVALUE;
  ASSERT_EQ(CloneZQValueStruct(&right.u.value, &copy), 0);
  FreeZQValueStruct(&copy, false);
  ZQRelOpStruct relOp = {};
  relOp.operation = ZQREL_OP_EQUAL;
  relOp.operandLeft = left;
  relOp.operandRight = right;
  ZQRelOpStruct relCopy = {};
  ASSERT_EQ(CloneZQRelOpStruct(&relCopy, &relOp), 0);
  EXPECT_NE(relCopy.operandRight.u.value.u.currencyVal, right.u.value.u.currencyVal);

  ZQQualifierStruct rel = {};
  rel.operation = ZQCOND_REL_OP;
  rel.u.relOp = &relOp;
  ZQQualifierStruct notQual = {};
  notQual.operation = ZQCOND_NOT;
  notQual.u.notQual = &rel;
  ZQQualifierStruct qualCopy = {};
  ASSERT_EQ(CloneZQQualifierStruct(&qualCopy, &notQual), 0);
  ASSERT_NE(qualCopy.u.notQual, &rel);
  ASSERT_NE(qualCopy.u.notQual->u.relOp, &relOp);
  EXPECT_EQ(qualCopy.u.notQual->u.relOp->operandLeft.u.fieldId, 7u);

  ZQFieldValueOrArithStruct operandCopy = {};
  ASSERT_EQ(CloneZQFieldValueOrArithStruct(&operandCopy, &right), 0);
  FreeZQFieldValueOrArithStruct(&right, false);
  EXPECT_STREQ(operandCopy.u.value.u.currencyVal->currencyCode, "USD");
  FreeZQFieldValueOrArithStruct(&operandCopy, false);
  FreeZQRelOpStruct(&relCopy, false);
  FreeZQQualifierStruct(&qualCopy, false);
}

// Operands that point at records of their own: value sets, queries, the
// currency-field references (tags 6 and 54 to 56) and arithmetic.
TEST(CloneApiValues, EveryOperandTagIsDeep)
{
  ZQCurrencyPartStruct part = {536870926, 4, "EUR"};
  ZQQualifierStruct fromField = {};
  fromField.operation = ZQCOND_FROM_FIELD;
  fromField.u.fieldId = 8;
  ZQQueryValueStruct query = {};
  strcpy(query.schema, "Form");
  query.qualifier = &fromField;
  query.valueField = 9;
  ZQValueStruct setItems[2] = {};
  const char* p = "4\\1\\a\\";
  ASSERT_EQ(DecodeZQValueText(&p, &setItems[0]), 0);
  setItems[1].dataType = ZQDATA_TYPE_INTEGER;
  setItems[1].u.intVal = 5;
  ZQArithOpStruct arith = {};
  arith.operation = 1;
  arith.operandLeft.tag = ZQFIELD;
  arith.operandLeft.u.fieldId = 3;
  arith.operandRight.tag = ZQCURRENCY_FLD_TRAN;
  arith.operandRight.u.currencyField = &part;

  static const uint32_t kTags[] = {ZQVALUE_SET, ZQQUERY, ZQCURRENCY_FLD, ZQCURRENCY_FLD_TRAN,
                                   ZQCURRENCY_FLD_DB, ZQCURRENCY_FLD_CURRENT, ZQARITH};
  for (uint32_t tag : kTags) {
    SCOPED_TRACE(tag);
    ZQFieldValueOrArithStruct src = {};
    src.tag = tag;
    if (tag == ZQVALUE_SET)
      src.u.valueSet = {2, setItems};
    else if (tag == ZQQUERY)
      src.u.queryValue = &query;
    else if (tag == ZQARITH)
      src.u.arithOp = &arith;
    else
      src.u.currencyField = &part;
    ZQFieldValueOrArithStruct copy = {};
    ASSERT_EQ(CloneZQFieldValueOrArithStruct(&copy, &src), 0);
    ASSERT_EQ(copy.tag, tag);
    switch (tag) {
    case ZQVALUE_SET:
      ASSERT_NE(copy.u.valueSet.items, setItems);
      ASSERT_EQ(copy.u.valueSet.numItems, 2u);
      EXPECT_NE(copy.u.valueSet.items[0].u.charVal, setItems[0].u.charVal);
      EXPECT_STREQ(copy.u.valueSet.items[0].u.charVal, "a");
      EXPECT_EQ(copy.u.valueSet.items[1].u.intVal, 5);
      break;
    case ZQQUERY:
      ASSERT_NE(copy.u.queryValue, &query);
      EXPECT_STREQ(copy.u.queryValue->schema, "Form");
      ASSERT_NE(copy.u.queryValue->qualifier, &fromField);
      EXPECT_EQ(copy.u.queryValue->qualifier->u.fieldId, 8u);
      break;
    case ZQARITH:
      ASSERT_NE(copy.u.arithOp, &arith);
      ASSERT_NE(copy.u.arithOp->operandRight.u.currencyField, &part);
      EXPECT_STREQ(copy.u.arithOp->operandRight.u.currencyField->currencyCode, "EUR");
      break;
    default:
      ASSERT_NE(copy.u.currencyField, &part);
      EXPECT_EQ(copy.u.currencyField->fieldId, part.fieldId);
      EXPECT_STREQ(copy.u.currencyField->currencyCode, "EUR");
      break;
    }
    FreeZQFieldValueOrArithStruct(&copy, false);
  }
  FreeZQValueStruct(&setItems[0], false);
}

// A long list reads in one pass over its text: the bounds look only as far
// as the items need.
TEST(DecodeFieldValueList, LongListsReadInOnePass)
{
  const int kItems = 100000;
  std::string text = std::to_string(kItems) + "\\";
  for (int i = 0; i < kItems; ++i)
    text += std::to_string(i) + "\\4\\1\\a\\";
  ZQFieldValueList list;
  ASSERT_EQ(DecodeZQFieldValueListText(text.c_str(), &list), 0);
  ASSERT_EQ(list.numItems, uint32_t(kItems));
  EXPECT_EQ(list.items[kItems - 1].fieldId, uint32_t(kItems - 1));
  EXPECT_STREQ(list.items[kItems - 1].value.u.charVal, "a");
  FreeZQFieldValueList(&list, false);
}

}  // namespace zfcdecodetest
