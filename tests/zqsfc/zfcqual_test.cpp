// Qualification trees: building and deep copies, the request-id
// conditions, both API forms (the cached export for search calls and the
// export into a caller's structure) and reading them back, equality,
// evaluation on values and the field ids of operands.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "zfcentlst.h"
#include "zfclist.h"
#include "zfcqual.h"
#include "zqapi.h"

namespace zfcqualtest {

CZQFieldValueOrArith Field(ZQInternalId id)
{
  CZQFieldValueOrArith f;
  f.SetField(id);
  return f;
}

CZQFieldValueOrArith IntValue(int32_t n)
{
  CZQFieldValueOrArith f;
  f.SetEmptyValue()->SetInteger(n);
  return f;
}

CZQFieldValueOrArith CharValue(const char* s)
{
  CZQFieldValueOrArith f;
  f.SetEmptyValue()->SetChar(s);
  return f;
}

CZQQualifier Rel(int op, const CZQFieldValueOrArith& a, const CZQFieldValueOrArith& b)
{
  CZQRelOp r;
  switch (op) {
  case ZQREL_OP_EQUAL: r.SetEqual(a, b); break;
  case ZQREL_OP_GREATER: r.SetGreater(a, b); break;
  case ZQREL_OP_LIKE: r.SetLike(a, b); break;
  case ZQREL_OP_IN: r.SetIn(a, b); break;
  default: r.SetLess(a, b); break;
  }
  CZQQualifier q;
  q.SetRelOp(r);
  return q;
}

// The tree's shape: leaves as their entry id, nodes as OR(l,r).
std::string Shape(const CZQQualifier& q)
{
  if (q.GetOperation() == ZQCOND_OR)
    return "OR(" + Shape(*q.GetLeft()) + "," + Shape(*q.GetRight()) + ")";
  if (q.GetOperation() != ZQCOND_REL_OP)
    return "?";
  const CZQRelOp& r = *q.GetRelOp();
  EXPECT_EQ(r.GetOperator(), ZQREL_OP_EQUAL);
  EXPECT_EQ(r.GetLeftOperand().GetFieldId(), 1u);
  const CZQValueStruct* v = r.GetRightOperand().GetValue();
  return v && v->GetDataType() == ZQDATA_TYPE_CHAR ? v->GetCharValue() : "?";
}

CZQEntryListList Entries(int n)
{
  CZQEntryListList list;
  for (int i = 0; i < n; ++i) {
    ZQEntryIdType id = {};
    snprintf(id, sizeof id, "e%d", i);
    ZQEntryIdList ids{1, &id};
    CZQEntryListItem item;
    item.SetEntryId(ids);
    list.Add(item);
  }
  return list;
}

TEST(Qualifier, RequestIdTrees)
{
  static const struct {
    int n;
    const char* shape;
  } kCases[] = {
      {1, "e0"},
      {2, "OR(e0,e1)"},
      {3, "OR(e0,OR(e1,e2))"},
      {5, "OR(OR(e0,e1),OR(e2,OR(e3,e4)))"},
      {6, "OR(OR(e0,e1),OR(OR(e2,e3),OR(e4,e5)))"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.n);
    CZQQualifier q;
    EXPECT_EQ(q.SetRequestIdEqualsAny(Entries(c.n)), c.n);
    EXPECT_EQ(Shape(q), c.shape);
  }
  CZQQualifier q;
  EXPECT_EQ(q.SetRequestIdEqualsAny(Entries(0)), 0);
  EXPECT_EQ(q.GetOperation(), ZQCOND_NONE);

  // Over the cap the first 3000 are taken, and the caller learns it.
  CZQEntryListList many = Entries(3001);
  EXPECT_EQ(q.SetRequestIdEqualsAny(many), 3000);
  std::string leaves = Shape(q);
  EXPECT_NE(leaves.find("e2999)"), std::string::npos);
  EXPECT_EQ(leaves.find("e3000"), std::string::npos);
  EXPECT_EQ(leaves.rfind("OR(e0,", 0), std::string::npos);  // balanced, not a chain
}

TEST(Qualifier, RequestIdOfAJoinEntry)
{
  ZQEntryIdType ids[2] = {"A", "B"};
  ZQEntryIdList list{2, ids};
  CZQEntryListItem item;
  item.SetEntryId(list);
  CZQQualifier q;
  q.SetRequestIdEquals(item);
  EXPECT_EQ(Shape(q), "A|B");
}

TEST(Qualifier, CachedExportKeepsItsPointers)
{
  CZQQualifier q;
  q.SetAnd(Rel(ZQREL_OP_EQUAL, Field(8), CharValue("abc")), Rel(ZQREL_OP_GREATER, Field(7), IntValue(1)));
  ZQQualifierStruct* p = q.GetZQQualifierStruct();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->operation, uint32_t(ZQCOND_AND));
  ZQRelOpStruct* right = p->u.andor.operandRight->u.relOp;
  EXPECT_EQ(right->operation, uint32_t(ZQREL_OP_GREATER));
  EXPECT_EQ(right->operandLeft.tag, uint32_t(ZQFIELD));
  EXPECT_EQ(right->operandLeft.u.fieldId, 7u);
  EXPECT_EQ(right->operandRight.tag, uint32_t(ZQVALUE));
  EXPECT_EQ(right->operandRight.u.value.u.intVal, 1);
  EXPECT_STREQ(p->u.andor.operandLeft->u.relOp->operandRight.u.value.u.charVal, "abc");

  q.GetRight()->GetRelOp()->GetRightOperand().GetValue()->SetInteger(99);
  EXPECT_EQ(q.GetZQQualifierStruct(), p);
  EXPECT_EQ(p->u.andor.operandRight->u.relOp, right);
  EXPECT_EQ(right->operandRight.u.value.u.intVal, 99);

  CZQQualifier back;
  back.Assign(*p);
  EXPECT_TRUE(back.IsEqual(q));
}

TEST(Qualifier, EveryOperandKindExportsAndReadsBack)
{
  CZQValueList set;
  CZQValueStruct v;
  v.SetInteger(4);
  set.Add(v);
  v.SetChar("x");
  set.Add(v);
  CZQFieldValueOrArith inSet;
  inSet.SetValueSet(set);
  CZQQueryOperand query;
  query.SetSchema("Other");
  query.SetValueField(9);
  query.SetMultiMatch(CZQQueryOperand::kMatchSet);
  CZQQualifier inner = Rel(ZQREL_OP_EQUAL, Field(2), IntValue(3));
  query.SetQualifier(&inner);
  CZQFieldValueOrArith queryOperand, local, currency, history;
  queryOperand.SetQuery(query);
  local.SetLocalVariable(6);
  currency.SetCurrencyField(700, 4, "EUR");
  history.SetStatHistory(2, ZQSTAT_HISTORY_TIME);

  static const struct {
    const char* name;
    uint32_t tag;
  } kTags[] = {{"set", ZQVALUE_SET}, {"query", ZQQUERY}, {"local", ZQLOCAL_VARIABLE},
               {"currency", ZQCURRENCY_FLD}, {"history", ZQSTAT_HISTORY}};
  CZQFieldValueOrArith* operands[] = {&inSet, &queryOperand, &local, &currency, &history};
  for (size_t i = 0; i < sizeof kTags / sizeof kTags[0]; ++i) {
    SCOPED_TRACE(kTags[i].name);
    // Both forms carry the operand, so that IN and query searches work.
    ZQFieldValueOrArithStruct cached{}, view{};
    operands[i]->GetZQFieldValueOrArithStruct(&cached);
    operands[i]->ExportTo(&view);
    EXPECT_EQ(cached.tag, kTags[i].tag);
    EXPECT_EQ(view.tag, kTags[i].tag);
    CZQFieldValueOrArith back;
    back.Assign(cached);
    EXPECT_EQ(back.GetKind(), operands[i]->GetKind());
  }
  ZQFieldValueOrArithStruct s{};
  inSet.GetZQFieldValueOrArithStruct(&s);
  ASSERT_EQ(s.u.valueSet.numItems, 2u);
  EXPECT_EQ(s.u.valueSet.items[0].u.intVal, 4);
  EXPECT_STREQ(s.u.valueSet.items[1].u.charVal, "x");
  queryOperand.GetZQFieldValueOrArithStruct(&s);
  EXPECT_STREQ(s.u.queryValue->schema, "Other");
  EXPECT_EQ(s.u.queryValue->multiMatchCode, uint32_t(ZQQUERY_VALUE_MULTI_SET));
  ASSERT_NE(s.u.queryValue->qualifier, nullptr);
  EXPECT_EQ(s.u.queryValue->qualifier->operation, uint32_t(ZQCOND_REL_OP));
  currency.GetZQFieldValueOrArithStruct(&s);
  EXPECT_EQ(s.u.currencyField->fieldId, 700u);
  EXPECT_STREQ(s.u.currencyField->currencyCode, "EUR");

  // A currency operand without its structure, and tags without an operand.
  ZQFieldValueOrArithStruct bare{};
  bare.tag = ZQCURRENCY_FLD_DB;
  CZQFieldValueOrArith read;
  read.Assign(bare);
  EXPECT_EQ(read.GetKind(), CZQFieldValueOrArith::kCurrencyFieldDatabase);
  EXPECT_EQ(read.GetCurrencyFieldId(), 0u);
  EXPECT_EQ(read.GetCurrencyPartTag(), 0u);
  EXPECT_STREQ(read.GetCurrencyCode(), "");
  for (uint32_t tag : {0u, 7u, 77u}) {
    SCOPED_TRACE(tag);
    bare.tag = tag;
    read.SetField(5);
    read.Assign(bare);
    ASSERT_EQ(read.GetKind(), CZQFieldValueOrArith::kValue);
    EXPECT_TRUE(read.GetValue()->IsNull());
  }
}

TEST(Qualifier, ExportIntoCallerStructure)
{
  CZQQualifier q;
  CZQQualifier n = Rel(ZQREL_OP_EQUAL, Field(7), IntValue(1));
  q.SetNot(n);
  ZQQualifierStruct dest{};
  EXPECT_TRUE(q.ExportTo(&dest));
  ASSERT_EQ(dest.operation, uint32_t(ZQCOND_NOT));
  ZQRelOpStruct* r = dest.u.notQual->u.relOp;
  EXPECT_EQ(r->operandLeft.u.fieldId, 7u);
  // The value is a view into the tree's own value.
  EXPECT_EQ(r->operandRight.u.value.u.intVal, 1);
  CZQQualifier back;
  back.Assign(dest);
  EXPECT_TRUE(back.IsEqual(q));

  // From-field: read, exported by the cached form only, never true.
  ZQQualifierStruct from{};
  from.operation = ZQCOND_FROM_FIELD;
  from.u.fieldId = 7;
  CZQQualifier f;
  f.Assign(from);
  EXPECT_EQ(f.GetOperation(), ZQCOND_FROM_FIELD);
  EXPECT_EQ(f.GetFieldId(), 7u);
  EXPECT_EQ(f.GetZQQualifierStruct()->operation, uint32_t(ZQCOND_FROM_FIELD));
  EXPECT_EQ(f.GetZQQualifierStruct()->u.fieldId, 7u);
  EXPECT_FALSE(f.Evaluate());
}

TEST(Qualifier, OperandsOfEveryFieldKindCompareByField)
{
  // Transaction, database and currency-part operands as stored texts, each
  // with the same operand of another field.
  static const struct {
    const char* text;
    const char* other;
  } kCases[] = {
      {"50\\8\\", "50\\9\\"},
      {"51\\8\\", "51\\9\\"},
      {"54\\700\\2\\", "54\\701\\2\\"},
      {"55\\700\\2\\", "55\\701\\2\\"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CZQFieldValueOrArith a, b;
    const char* p = c.text;
    ASSERT_TRUE(a.ParseText(&p, nullptr));
    p = c.other;
    ASSERT_TRUE(b.ParseText(&p, nullptr));
    EXPECT_TRUE(a.IsEqual(CZQFieldValueOrArith(a)));
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_FALSE(a.IsNotEqual(CZQFieldValueOrArith(a)));
  }
  CZQFieldValueOrArith three, four;
  three.SetLocalVariable(3);
  four.SetLocalVariable(4);
  EXPECT_TRUE(three.IsEqual(CZQFieldValueOrArith(three)));
  EXPECT_FALSE(three.IsEqual(four));
}

TEST(Qualifier, EqualityEvaluationAndCopies)
{
  CZQQualifier a = Rel(ZQREL_OP_GREATER, IntValue(5), IntValue(3));
  CZQQualifier b = Rel(ZQREL_OP_GREATER, Field(7), IntValue(3));
  CZQQualifier ab, ba, empty;
  ab.SetAnd(a, b);
  ba.SetAnd(b, a);
  EXPECT_FALSE(ab.IsEqual(ba));
  EXPECT_TRUE(ab.IsEqual(CZQQualifier(ab)));
  EXPECT_TRUE(empty.IsEqual(CZQQualifier()));
  EXPECT_TRUE(empty.Evaluate());
  EXPECT_EQ(empty.GetZQQualifierStruct()->operation, uint32_t(ZQCOND_NONE));

  static const struct {
    const char* name;
    CZQQualifier q;
    bool result;
  } kCases[] = {
      {"5 > 3", a, true},
      {"field > value", b, false},
      {"abc LIKE a%", Rel(ZQREL_OP_LIKE, CharValue("abc"), CharValue("a%")), true},
      {"abc LIKE b%", Rel(ZQREL_OP_LIKE, CharValue("abc"), CharValue("b%")), false},
      {"IN", Rel(ZQREL_OP_IN, IntValue(1), IntValue(1)), false},
      {"field = same field", Rel(ZQREL_OP_EQUAL, Field(7), Field(7)), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.q.Evaluate(), c.result);
  }
  CZQQualifier notA, orAB;
  notA.SetNot(a);
  orAB.SetOr(b, a);
  EXPECT_FALSE(notA.Evaluate());
  EXPECT_TRUE(orAB.Evaluate());
  ab.SetAnd(ab, a);  // a part of the node itself
  EXPECT_EQ(ab.GetLeft()->GetOperation(), ZQCOND_AND);

  CZQArithOp neg;
  neg.SetOperation(CZQArithOp::kNegate);
  neg.SetLeftOperand(Field(3));
  neg.SetRightOperand(Field(4));
  CZQArithOp copy(neg);
  EXPECT_EQ(copy.GetLeftOperand().GetKind(), CZQFieldValueOrArith::kValue);
  EXPECT_TRUE(copy.GetLeftOperand().GetValue()->IsNull());
  EXPECT_EQ(copy.GetRightOperand().GetFieldId(), 4u);
}

TEST(Qualifier, CollectFieldIds)
{
  CZQArithOp sum;
  sum.SetLeftOperand(Field(7));
  sum.SetRightOperand(Field(8));
  CZQFieldValueOrArith op;
  op.SetArithOp(sum);
  CZQInternalIdList ids;
  ids.AddUnique(CZQInternalId(99));
  op.CollectFieldIds(ids);
  ASSERT_EQ(ids.GetCount(), 2);
  EXPECT_EQ(ids.GetItem(0)->GetId(), 8u);
  EXPECT_EQ(ids.GetItem(1)->GetId(), 7u);

  sum.SetLeftOperand(Field(8));
  op.SetArithOp(sum);
  op.CollectFieldIds(ids);
  EXPECT_EQ(ids.GetCount(), 1);
  op.SetStatHistory(2, ZQSTAT_HISTORY_USER);
  op.CollectFieldIds(ids);
  ASSERT_EQ(ids.GetCount(), 1);
  EXPECT_EQ(ids.GetItem(0)->GetId(), 15u);
}

}  // namespace zfcqualtest
