// What the XML library's test cases share: status lists, text documents,
// field values of every kind and call status lists with texts that need
// escaping, and their comparisons.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zqapi.h"
#include "../api/apistatus.h"

struct Output : ZQXMLOutputDoc {
  Output() : ZQXMLOutputDoc{ZQXML_DOC_CHAR_STRING, {nullptr}} {}
  ~Output() { ZQFree(u.charBuffer); }
  std::string str() const { return u.charBuffer ? u.charBuffer : ""; }
};

// A text input document over text, which must outlive it.
inline ZQXMLInputDoc Input(const std::string &text) { return {ZQXML_DOC_CHAR_STRING, {const_cast<char *>(text.c_str())}}; }

inline char *Mutable(const char *text) { return const_cast<char *>(text); }

inline const char kForm[] = "Form <&> \"quoted\" 'single' caf\xE9";

// Field values of every kind the format carries.
struct Values : ZQFieldValueList {
  ZQFieldValueStruct v[8];
  ZQByteList bytes{1, 3, reinterpret_cast<unsigned char *>(const_cast<char *>("\x01\x02\xFF"))};
  Values() : ZQFieldValueList{8, v} {
    v[0] = {8, {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("a < b && c > \"d\" 'e'\r\nline")}}};
    v[1] = {2, {ZQDATA_TYPE_INTEGER, {.intVal = -42}}};
    v[2] = {3, {ZQDATA_TYPE_REAL, {.realVal = 0.1}}};
    v[3] = {4, {ZQDATA_TYPE_NULL, {}}};
    v[4] = {5, {ZQDATA_TYPE_DECIMAL, {.decimalVal = const_cast<char *>("-12.50")}}};
    v[5] = {6, {ZQDATA_TYPE_ENUM, {.enumVal = 3}}};
    v[6] = {7, {ZQDATA_TYPE_BYTES, {.byteListVal = &bytes}}};
    v[7] = {9, {ZQDATA_TYPE_DATE, {.dateVal = 2460000}}};
  }
};

inline void ExpectSameValues(const ZQFieldValueList &got, const ZQFieldValueList &want) {
  ASSERT_EQ(got.numItems, want.numItems);
  for (uint32_t i = 0; i < want.numItems; i++) {
    SCOPED_TRACE(i);
    const ZQValueStruct &g = got.items[i].value, &w = want.items[i].value;
    EXPECT_EQ(got.items[i].fieldId, want.items[i].fieldId);
    ASSERT_EQ(g.dataType, w.dataType);
    switch (w.dataType) {
      case ZQDATA_TYPE_CHAR: EXPECT_STREQ(g.u.charVal, w.u.charVal); break;
      case ZQDATA_TYPE_DECIMAL: EXPECT_STREQ(g.u.decimalVal, w.u.decimalVal); break;
      case ZQDATA_TYPE_REAL: EXPECT_EQ(g.u.realVal, w.u.realVal); break;
      case ZQDATA_TYPE_BYTES:
        EXPECT_EQ(g.u.byteListVal->type, w.u.byteListVal->type);
        ASSERT_EQ(g.u.byteListVal->numItems, w.u.byteListVal->numItems);
        EXPECT_EQ(memcmp(g.u.byteListVal->bytes, w.u.byteListVal->bytes, w.u.byteListVal->numItems), 0);
        break;
      case ZQDATA_TYPE_NULL: break;
      default: EXPECT_EQ(g.u.intVal, w.u.intVal); break;
    }
  }
}

// A call's status list with texts that need escaping.
struct CallStatus : ZQStatusList {
  ZQStatusStruct s[2] = {{2, 302, const_cast<char *>("Entry <does> not exist"), const_cast<char *>("id & \"x\"")},
                         {1, 50, const_cast<char *>("note"), nullptr}};
  CallStatus() : ZQStatusList{2, s} {}
};

inline void ExpectSameStatus(const ZQStatusList &got, const ZQStatusList &want) {
  ASSERT_EQ(got.numItems, want.numItems);
  for (uint32_t i = 0; i < want.numItems; i++) {
    EXPECT_EQ(got.items[i].messageType, want.items[i].messageType);
    EXPECT_EQ(got.items[i].messageNum, want.items[i].messageNum);
    EXPECT_STREQ(got.items[i].messageText, want.items[i].messageText);
    EXPECT_STREQ(got.items[i].appendedText, want.items[i].appendedText);
  }
}

// A qualification with every kind of operand and node:
//   ('8' LIKE "a <&> \"%\"" AND NOT ($TRAN 2$ + 3 > -$4)) OR
//   (status history IN (1, 2) AND (currency 9 = query AND from field 7))
struct Qualification {
  ZQValueStruct set[2] = {{ZQDATA_TYPE_INTEGER, {.intVal = 1}}, {ZQDATA_TYPE_INTEGER, {.intVal = 2}}};
  ZQCurrencyPartStruct currency{9, 4, "USD"};
  ZQRelOpStruct inner{ZQREL_OP_EQUAL, {ZQFIELD, {.fieldId = 1}}, {ZQFIELD_CURRENT, {.fieldId = 1}}};
  ZQQualifierStruct innerQual{ZQCOND_REL_OP, {.relOp = &inner}};
  ZQQueryValueStruct query{"Other <Form>", "srv", &innerQual, 8, ZQQUERY_VALUE_MULTI_FIRST};
  ZQArithOpStruct add{ZQARITH_OP_ADD, {ZQFIELD_TRAN, {.fieldId = 2}}, {ZQVALUE, {.value = {ZQDATA_TYPE_INTEGER, {.intVal = 3}}}}};
  ZQArithOpStruct negate{ZQARITH_OP_NEGATE, {}, {ZQLOCAL_VARIABLE, {.variable = 4}}};
  ZQRelOpStruct like{ZQREL_OP_LIKE, {ZQFIELD, {.fieldId = 8}},
                     {ZQVALUE, {.value = {ZQDATA_TYPE_CHAR, {.charVal = const_cast<char *>("a <&> \"%\"")}}}}};
  ZQRelOpStruct greater{ZQREL_OP_GREATER, {ZQARITH, {.arithOp = &add}}, {ZQARITH, {.arithOp = &negate}}};
  ZQRelOpStruct in{ZQREL_OP_IN, {ZQSTAT_HISTORY, {.statHistory = {1, ZQSTAT_HISTORY_TIME}}}, {ZQVALUE_SET, {}}};
  ZQRelOpStruct equal{ZQREL_OP_EQUAL, {ZQCURRENCY_FLD, {.currencyField = &currency}}, {ZQQUERY, {.queryValue = &query}}};
  ZQQualifierStruct likeQ{ZQCOND_REL_OP, {.relOp = &like}}, greaterQ{ZQCOND_REL_OP, {.relOp = &greater}};
  ZQQualifierStruct notQ{ZQCOND_NOT, {.notQual = &greaterQ}};
  ZQQualifierStruct inQ{ZQCOND_REL_OP, {.relOp = &in}}, equalQ{ZQCOND_REL_OP, {.relOp = &equal}};
  ZQQualifierStruct fromField{ZQCOND_FROM_FIELD, {.fieldId = 7}};
  ZQQualifierStruct right2{ZQCOND_AND, {.andor = {&equalQ, &fromField}}};
  ZQQualifierStruct left{ZQCOND_AND, {.andor = {&likeQ, &notQ}}}, right{ZQCOND_AND, {.andor = {&inQ, &right2}}};
  ZQQualifierStruct root{ZQCOND_OR, {.andor = {&left, &right}}};
  Qualification() { in.operandRight.u.valueSet = {2, set}; }
};

inline ZQControlStruct g_none{};  // the writing calls need no session
