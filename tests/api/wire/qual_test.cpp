// Qualifications on the wire: trees and operands in golden bytes in both
// forms, what the protocol-7 form refuses, query operands' form names, and
// replies that are refused: unknown operations, truncated trees (which
// leave nothing allocated), absurd counts and runaway nesting.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "wirebytes.h"
#include "zqxdrqual.h"

namespace qualtest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::WireState;

std::string Join(std::initializer_list<std::string> parts) {
  std::string s;
  for (const auto &p : parts) {
    if (p.empty()) continue;
    if (!s.empty()) s += ' ';
    s += p;
  }
  return s;
}

ZQFieldValueOrArithStruct Field(uint32_t id, uint32_t tag = ZQFIELD) {
  ZQFieldValueOrArithStruct o{};
  o.tag = tag;
  o.u.fieldId = id;
  return o;
}

ZQFieldValueOrArithStruct Integer(int32_t v) {
  ZQFieldValueOrArithStruct o{};
  o.tag = ZQVALUE;
  o.u.value.dataType = ZQDATA_TYPE_INTEGER;
  o.u.value.u.intVal = v;
  return o;
}

std::string Encode8(ZQQualifierStruct q) {
  return Encode([&](XDR *x) { return xdr_ZQQualifierStruct(x, &q); });
}
std::string Encode7(ZQQualifierStruct q) {
  return Encode([&](XDR *x) { return xdr_ZQQualifierStructV7(x, &q); });
}

// A: field 8 = 5.  B: field 1 LIKE "a%".
const char kA[] = "00000004 00000001 00000001 00000001 00000008 00000002 00000002 00000005";
const char kB[] = "00000004 00000001 00000007 00000001 00000001 00000002 00000004 00000002 61250000";

class WireQual : public ::testing::Test {
 protected:
  WireQual() {
    relA = {ZQREL_OP_EQUAL, Field(8), Integer(5)};
    relB = {ZQREL_OP_LIKE, Field(1), {}};
    relB.operandRight.tag = ZQVALUE;
    relB.operandRight.u.value.dataType = ZQDATA_TYPE_CHAR;
    relB.operandRight.u.value.u.charVal = const_cast<char *>("a%");
    a.operation = b.operation = ZQCOND_REL_OP;
    a.u.relOp = &relA;
    b.u.relOp = &relB;
    notB.operation = ZQCOND_NOT;
    notB.u.notQual = &b;
  }
  WireState state;
  ZQRelOpStruct relA{}, relB{};
  ZQQualifierStruct a{}, b{}, notB{};
};

TEST_F(WireQual, TreesInGoldenBytesInBothForms) {
  ZQQualifierStruct aAndNotB{ZQCOND_AND, {}};
  aAndNotB.u.andor = {&a, &notB};
  ZQQualifierStruct aOrNothing{ZQCOND_OR, {}};
  aOrNothing.u.andor = {&a, nullptr};
  ZQQualifierStruct fromField{ZQCOND_FROM_FIELD, {}};
  fromField.u.fieldId = 7;
  // field 3 > -(nothing, 2): NEGATE still codes its unused left operand.
  ZQArithOpStruct negate{ZQARITH_OP_NEGATE, {}, Integer(2)};
  ZQRelOpStruct relNeg{ZQREL_OP_GREATER, Field(3), {}};
  relNeg.operandRight.tag = ZQARITH;
  relNeg.operandRight.u.arithOp = &negate;
  ZQQualifierStruct negated{ZQCOND_REL_OP, {}};
  negated.u.relOp = &relNeg;
  ZQQualifierStruct empty{};
  const struct {
    const char *what;
    ZQQualifierStruct *q;
    std::string bytes;
    bool inV7;
  } kCases[] = {
      {"empty qualification", &empty, "00000000", true},
      {"A AND (NOT B)", &aAndNotB,
       Join({"00000001 00000001", kA, "00000001 00000003 00000001", kB}), true},
      {"A OR absent", &aOrNothing, Join({"00000002 00000001", kA, "00000000"}), true},
      {"negation", &negated,
       "00000004 00000001 00000002 00000001 00000003 00000003 00000001 00000006 00000000 00000002 00000002 "
       "00000002",
       true},
      {"from field", &fromField, "00000005 00000007", false},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Encode8(*k.q), k.bytes);
    EXPECT_EQ(Encode7(*k.q), k.inV7 ? k.bytes : "FAIL");
    // Decoding gives back a tree that codes the same.
    ZQQualifierStruct back{};
    ASSERT_TRUE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQQualifierStruct(x, &back); }));
    EXPECT_EQ(Encode8(back), k.bytes);
    wiretest::Free(xdr_ZQQualifierStruct, &back);
    ZQQualifierStruct back7{};
    EXPECT_EQ(Decode(k.bytes, [&](XDR *x) { return xdr_ZQQualifierStructV7(x, &back7); }), k.inV7);
    wiretest::Free(xdr_ZQQualifierStructV7, &back7);
  }
  // An absent child decodes as a null pointer.
  ZQQualifierStruct back{};
  back.u.andor.operandRight = &b;  // stale, must be overwritten
  ASSERT_TRUE(Decode(kCases[2].bytes, [&](XDR *x) { return xdr_ZQQualifierStruct(x, &back); }));
  EXPECT_NE(back.u.andor.operandLeft, nullptr);
  EXPECT_EQ(back.u.andor.operandRight, nullptr);
  wiretest::Free(xdr_ZQQualifierStruct, &back);
}

TEST_F(WireQual, OperandsPerForm) {
  ZQFieldValueOrArithStruct history{ZQSTAT_HISTORY, {}};
  history.u.statHistory = {3, ZQSTAT_HISTORY_TIME};
  ZQValueStruct set[2] = {Integer(1).u.value, Integer(2).u.value};
  ZQFieldValueOrArithStruct valueSet{ZQVALUE_SET, {}};
  valueSet.u.valueSet = {2, set};
  ZQFieldValueOrArithStruct local{ZQLOCAL_VARIABLE, {}};
  local.u.variable = 4;
  ZQCurrencyPartStruct part{9, 4, "USD"};
  ZQFieldValueOrArithStruct currency{ZQCURRENCY_FLD_DB, {}};
  currency.u.currencyField = &part;
  ZQFieldValueOrArithStruct none{};
  const struct {
    const char *what;
    ZQFieldValueOrArithStruct o;
    const char *bytes;
    bool inV7;
  } kCases[] = {
      {"none", none, "00000000", true},
      {"field", Field(536870913), "00000001 20000001", true},
      {"value", Integer(-1), "00000002 00000002 ffffffff", true},
      {"status history", history, "00000004 00000003 00000002", true},
      {"value set", valueSet, "00000005 00000002 00000002 00000001 00000002 00000002", true},
      {"local variable", local, "00000034 00000004", true},
      {"field tran", Field(5, ZQFIELD_TRAN), "00000032 00000005", true},
      {"field db", Field(5, ZQFIELD_DB), "00000033 00000005", true},
      {"field current screen", Field(5, ZQFIELD_CURRENT), "00000063 00000005", true},
      {"tag 12", Field(5, 12), "0000000c 00000005", true},
      {"tag 23", Field(5, 23), "00000017 00000005", true},
      {"tag 24", Field(5, 24), "00000018 00000005", false},
      {"tag 26", Field(5, 26), "0000001a 00000005", false},
      {"currency field db", currency, "00000037 00000001 00000009 00000004 55534400", false},
      {"tag 7", Field(5, 7), "FAIL", false},
      {"tag 27", Field(5, 27), "FAIL", false},
      {"tag 57", Field(5, 57), "FAIL", false},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    ZQFieldValueOrArithStruct o = k.o;
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueOrArithStruct(x, &o); }), k.bytes);
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueOrArithStructV7(x, &o); }),
              k.inV7 ? k.bytes : "FAIL");
    if (strcmp(k.bytes, "FAIL") == 0) continue;
    ZQFieldValueOrArithStruct back{};
    ASSERT_TRUE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQFieldValueOrArithStruct(x, &back); }));
    EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueOrArithStruct(x, &back); }), k.bytes);
    wiretest::Free(xdr_ZQFieldValueOrArithStruct, &back);
  }
}

// A query operand nests a whole qualification; its form name is a name(255)
// in the protocol-8 form and a name(31) in the protocol-7 form, where a
// longer name goes cut to the field.
TEST_F(WireQual, QueryOperandsCarryTheirFormsName) {
  ZQQueryValueStruct query{};
  std::string longName(40, 'x');
  strcpy(query.schema, longName.c_str());
  strcpy(query.server, "srv");
  query.qualifier = &a;
  query.valueField = 536870914;
  query.multiMatchCode = ZQQUERY_VALUE_MULTI_FIRST;
  ZQFieldValueOrArithStruct o{ZQQUERY, {}};
  o.u.queryValue = &query;
  std::string tail = Join({wiretest::Name("srv", sizeof(ZQServerNameType)), "00000001", kA, "20000002 00000002"});
  std::string want8 = Join({"00000035 00000001", wiretest::Name(longName, sizeof(ZQNameType)), tail});
  std::vector<unsigned char> cut(32, 'x');
  cut[31] = 0;  // padding
  std::string want7 = Join({"00000035 00000001", wiretest::Hex(cut), tail});
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueOrArithStruct(x, &o); }), want8);
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQFieldValueOrArithStructV7(x, &o); }), want7);

  ZQFieldValueOrArithStruct back{};
  ASSERT_TRUE(Decode(want7, [&](XDR *x) { return xdr_ZQFieldValueOrArithStructV7(x, &back); }));
  ASSERT_NE(back.u.queryValue, nullptr);
  EXPECT_EQ(std::string(back.u.queryValue->schema), std::string(30, 'x'));
  EXPECT_STREQ(back.u.queryValue->server, "srv");
  ASSERT_NE(back.u.queryValue->qualifier, nullptr);
  EXPECT_EQ(Encode8(*back.u.queryValue->qualifier), kA);
  wiretest::Free(xdr_ZQFieldValueOrArithStructV7, &back);
  EXPECT_EQ(back.u.queryValue, nullptr);
}

// A reply that cannot be decoded is refused and leaves nothing allocated
// in the caller's record.
TEST_F(WireQual, BrokenRepliesAreRefusedAndReleased) {
  static const struct {
    const char *what;
    std::string bytes;
  } kCases[] = {
      {"operation 6", "00000006"},
      {"no operation", ""},
      {"right child cut short", Join({"00000001 00000001", kA, "00000001 00000003 00000001 00000004"})},
      {"value set count beyond the reply",
       "00000004 00000001 00000008 00000001 00000001 00000005 7fffffff 00000002"},
  };
  for (const auto &k : kCases) {
    SCOPED_TRACE(k.what);
    ZQQualifierStruct back{};
    EXPECT_FALSE(Decode(k.bytes, [&](XDR *x) { return xdr_ZQQualifierStruct(x, &back); }));
    EXPECT_EQ(back.u.andor.operandLeft, nullptr);
    EXPECT_EQ(back.u.andor.operandRight, nullptr);
  }
  ZQQualifierList list{};
  EXPECT_FALSE(Decode("40000000 00000000", [&](XDR *x) { return xdr_ZQQualifierList(x, &list); }));
  EXPECT_EQ(list.items, nullptr);
}

// Nesting within the limit decodes; a reply nested beyond it is refused
// rather than run the stack out.
TEST_F(WireQual, NestingIsBounded) {
  auto chain = [](int nots) {
    std::string s;
    for (int i = 0; i < nots; i++) s += "00000003 00000001 ";
    return s + "00000000";
  };
  ZQQualifierStruct back{};
  ASSERT_TRUE(Decode(chain(ZQ_XDR_MAX_QUAL_DEPTH - 1), [&](XDR *x) { return xdr_ZQQualifierStruct(x, &back); }));
  wiretest::Free(xdr_ZQQualifierStruct, &back);
  EXPECT_FALSE(Decode(chain(ZQ_XDR_MAX_QUAL_DEPTH), [&](XDR *x) { return xdr_ZQQualifierStruct(x, &back); }));
  EXPECT_EQ(back.u.notQual, nullptr);
  // The count starts afresh with the next reply.
  ASSERT_TRUE(Decode(chain(3), [&](XDR *x) { return xdr_ZQQualifierStruct(x, &back); }));
  wiretest::Free(xdr_ZQQualifierStruct, &back);
}

TEST_F(WireQual, QualifierListsRoundTrip) {
  ZQQualifierStruct items[2] = {a, notB};
  ZQQualifierList list{2, items};
  std::string want = Join({"00000002", kA, "00000003 00000001", kB});
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQQualifierList(x, &list); }), want);
  ZQQualifierList back{};
  ASSERT_TRUE(Decode(want, [&](XDR *x) { return xdr_ZQQualifierList(x, &back); }));
  EXPECT_EQ(Encode([&](XDR *x) { return xdr_ZQQualifierList(x, &back); }), want);
  wiretest::Free(xdr_ZQQualifierList, &back);
  EXPECT_EQ(back.items, nullptr);
}

}  // namespace qualtest
