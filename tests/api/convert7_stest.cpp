// The request step from protocol 8 to 7 against the test server playing
// protocol 7: names over 30 bytes and values, nodes and operand tags the
// protocol lacks are refused without a call and the caller's records stay
// as they were; the entry queries go without their first-entry word; a
// "+" command gets the block protocol 7 reads, in a copy; the form list
// with aliases is answered by the form list, on the same thread.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "mbutil.h"
#include "replyhex.h"
#include "zqapi.h"
#include "zqcrypt.h"
#include "zqproctable.h"
#include "zqprepare.h"
#include "zqservercall.h"
#include "zqsession.h"
#include "zqstublocal.h"
#include "zqstubquery.h"
#include "zqstubschema.h"
#include "zqstubmenu.h"
#include "zqstubsql.h"
#include "../../api/convert/zqconvert.h"
#include "../../api/convert/zqcv7emul.h"
#include "../../api/wire/zqxdrcontainer.h"
#include "../../api/wire/zqxdrgetlist.h"
#include "../../api/wire/zqxdrquery.h"
#include "../../api/wire/zqxdrschema.h"

namespace convert7stest {

using namespace convtest;

constexpr int32_t kNameTooLong = 103;

// ---- names ----

int GetEntryOf(ZQControlStruct *c, ZQStatusList *s, const char *form) {
  ZQEntryIdType id = "000000000000001";
  ZQEntryIdList ids{1, &id};
  ZQFieldValueList values{};
  int rc = ZQGetEntry(c, form, &ids, nullptr, &values, s);
  FreeZQFieldValueList(&values, FALSE);
  return rc;
}
int DeleteEntryOf(ZQControlStruct *c, ZQStatusList *s, const char *form) {
  ZQEntryIdType id = "000000000000003";
  ZQEntryIdList ids{1, &id};
  return ZQDeleteEntry(c, form, &ids, 0, s);
}
int GetListOf(ZQControlStruct *c, ZQStatusList *s, const char *form) {
  ZQEntryListList list{};
  uint32_t matches = 0;
  int rc = ZQGetListEntry(c, form, nullptr, nullptr, nullptr, 0, 3, 0, &list, &matches, s);
  FreeZQEntryListList(&list, FALSE);
  return rc;
}

TEST(Protocol7Server, NamesOver30BytesAreRefusedNotCut) {
  using NamedCall = int (*)(ZQControlStruct *, ZQStatusList *, const char *);
  static const struct {
    const char *what;
    unsigned proc;
    NamedCall call;
  } kCalls[] = {{"get entry", 1, GetEntryOf}, {"delete entry", 4, DeleteEntryOf}, {"get-list", 5, GetListOf}};
  const std::string fits(30, 'F'), over(31, 'F');
  for (const auto &c : kCalls) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    Status refused;
    int rc = c.call(&v7.control, &refused, over.c_str());
    ExpectRefused(v7, c.proc, rc, refused, kNameTooLong);

    // 30 bytes go whole (the server does not know the form, which is no
    // matter here): the name's XDR string follows the control part.
    Status sent;
    c.call(&v7.control, &sent, fits.c_str());
    std::vector<std::string> calls = v7.Calls(c.proc);
    ASSERT_EQ(calls.size(), 1u) << sent.First();
    ZQControlPartV7 control{};
    std::string body = AfterControl(calls[0], xdr_ZQControlStructV7, &control);
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_ZQControlStructV7), reinterpret_cast<char *>(&control));
    std::string name;
    for (size_t i = 0; i < fits.size(); i++) name += "46";
    EXPECT_EQ(body.substr(0, 8 + 60 + 4), "0000001e" + name + "0000") << body;
  }
}

// ---- values ----

int SetWith(ZQControlStruct *c, ZQStatusList *s, uint32_t type) {
  ZQCurrencyStruct currency{const_cast<char *>("12.50"), "EUR", 0, {}};
  ZQFieldValueStruct v{1000, {type, {}}};
  if (type == ZQDATA_TYPE_CURRENCY) v.value.u.currencyVal = &currency;
  else v.value.u.timeVal = 1700000000;
  ZQFieldValueList values{1, &v};
  ZQEntryIdType id = "000000000000002";
  ZQEntryIdList ids{1, &id};
  return ZQSetEntry(c, kForm, &ids, &values, 0, 0, s);
}

TEST(Protocol7Server, ValuesProtocol7LacksAreRefusedOthersGo) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  Status refused;
  ExpectRefused(v7, 2, SetWith(&v7.control, &refused, ZQDATA_TYPE_CURRENCY), refused, ZQERR_UNKNOWN_DATA_TYPE);
  Status sent;
  SetWith(&v7.control, &sent, ZQDATA_TYPE_TIME);
  EXPECT_EQ(v7.Calls(2).size(), 1u) << sent.First();
}

TEST(Protocol7Server, EntryCallsThatKeepTheirRecordsSucceed) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  for (const auto &c : kEntryCalls) {
    SCOPED_TRACE(c.name);
    Status s;
    EXPECT_LT(c.call(&v7.control, &s), ZQRETURN_ERROR) << s.First() << " " << v7.server.ServerOutput();
    EXPECT_EQ(v7.Calls(c.proc).size(), 1u);
  }
}

// ---- entry queries ----

// A get-list call with a qualification; the hits are dropped.
int ListWhere(ZQControlStruct *c, ZQStatusList *s, ZQQualifierStruct *q, uint32_t first, uint32_t max,
              bool withFields = false) {
  uint32_t matches = 0;
  if (withFields) {
    ZQEntryListFieldValueList list{};
    int rc = ZQGetListEntryWithFields(c, kForm, q, nullptr, nullptr, first, max, 0, &list, &matches, s);
    FreeZQEntryListFieldValueList(&list, FALSE);
    return rc;
  }
  ZQEntryListList list{};
  int rc = ZQGetListEntry(c, kForm, q, nullptr, nullptr, first, max, 0, &list, &matches, s);
  FreeZQEntryListList(&list, FALSE);
  return rc;
}

TEST(Protocol7Server, EntryQueryGoesWithoutItsFirstEntryWord) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  Status s;
  ListWhere(&v7.control, &s, nullptr, 100, 10);
  std::vector<std::string> calls = v7.Calls(5);
  ASSERT_EQ(calls.size(), 1u) << s.First();
  ZQGetListEntryRequestV7 sent{};
  EXPECT_TRUE(DecodeV7(calls[0], xdr_GetListEntryRequestV7, &sent)) << calls[0];
  EXPECT_EQ(sent.maxRetrieve, 10u);
  EXPECT_EQ(sent.numMatchesWanted, 1u);
  EXPECT_STREQ(sent.schema, kForm);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetListEntryRequestV7), reinterpret_cast<char *>(&sent));
}

// A relational node "field op integer" or with the given operand tags.
struct Rel {
  ZQRelOpStruct op{};
  ZQQualifierStruct node{};
  ZQCurrencyPartStruct part{8, 1, "USD"};
  Rel(uint32_t leftTag, uint32_t rightTag) {
    op.operation = ZQREL_OP_EQUAL;
    op.operandLeft.tag = leftTag;
    if (leftTag == ZQCURRENCY_FLD) op.operandLeft.u.currencyField = &part;
    else op.operandLeft.u.fieldId = 8;
    op.operandRight.tag = rightTag;
    if (rightTag == ZQVALUE) op.operandRight.u.value = {ZQDATA_TYPE_INTEGER, {}};
    else op.operandRight.u.fieldId = 9;
    node.operation = ZQCOND_REL_OP;
    node.u.relOp = &op;
  }
};

// Whether two trees are the same node for node (operands by tag and
// field id or integer).
bool SameOperand(const ZQFieldValueOrArithStruct &a, const ZQFieldValueOrArithStruct &b) {
  if (a.tag != b.tag) return false;
  if (a.tag == ZQVALUE) return a.u.value.dataType == b.u.value.dataType && a.u.value.u.intVal == b.u.value.u.intVal;
  if (a.tag == ZQARITH) {
    if (!a.u.arithOp || !b.u.arithOp) return a.u.arithOp == b.u.arithOp;
    return a.u.arithOp->operation == b.u.arithOp->operation &&
           SameOperand(a.u.arithOp->operandLeft, b.u.arithOp->operandLeft) &&
           SameOperand(a.u.arithOp->operandRight, b.u.arithOp->operandRight);
  }
  return a.tag == 0 || a.u.fieldId == b.u.fieldId;
}
bool SameTree(const ZQQualifierStruct *a, const ZQQualifierStruct *b) {
  if (!a || !b) return a == b;
  if (a->operation != b->operation) return false;
  switch (a->operation) {
    case ZQCOND_AND:
    case ZQCOND_OR:
      return SameTree(a->u.andor.operandLeft, b->u.andor.operandLeft) &&
             SameTree(a->u.andor.operandRight, b->u.andor.operandRight);
    case ZQCOND_NOT: return SameTree(a->u.notQual, b->u.notQual);
    case ZQCOND_REL_OP:
      return a->u.relOp->operation == b->u.relOp->operation &&
             SameOperand(a->u.relOp->operandLeft, b->u.relOp->operandLeft) &&
             SameOperand(a->u.relOp->operandRight, b->u.relOp->operandRight);
    case ZQCOND_FROM_FIELD: return a->u.fieldId == b->u.fieldId;
    default: return true;
  }
}

// A AND (NOT B), with B the given node, and the same with no right child.
struct AndNot {
  Rel a{ZQFIELD, ZQVALUE};
  ZQQualifierStruct b;
  ZQQualifierStruct notB{};
  ZQQualifierStruct top{};
  explicit AndNot(const ZQQualifierStruct &inner, bool withRight = true) : b(inner) {
    notB.operation = ZQCOND_NOT;
    notB.u.notQual = &b;
    top.operation = ZQCOND_AND;
    top.u.andor.operandLeft = &a.node;
    top.u.andor.operandRight = withRight ? &notB : nullptr;
  }
};

TEST(Protocol7Server, QualificationsGoNodeForNodeOrAreRefused) {
  ZQQualifierStruct fromField{};
  fromField.operation = ZQCOND_FROM_FIELD;
  fromField.u.fieldId = 8;
  Rel field{ZQFIELD, ZQVALUE}, currency{ZQCURRENCY_FLD, ZQVALUE};
  // A negation whose left operand is empty.
  ZQArithOpStruct negate{ZQARITH_OP_NEGATE, {}, {}};
  negate.operandRight.tag = ZQFIELD;
  negate.operandRight.u.fieldId = 7;
  Rel negated{ZQFIELD, ZQVALUE};
  negated.op.operandRight.tag = ZQARITH;
  negated.op.operandRight.u.arithOp = &negate;

  const struct {
    const char *what;
    const ZQQualifierStruct *inner;
    bool withRight;
    int32_t refusal;  // 0: sent
  } kCases[] = {
      {"A AND (NOT B)", &field.node, true, 0},
      {"negation without a left operand", &negated.node, true, 0},
      {"from-field node", &fromField, true, ZQERR_NO_FORM_FOR_KIND},
      {"currency operand", &currency.node, true, ZQERR_NO_FORM_FOR_KIND},
  };
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  size_t sentBefore = 0;
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    AndNot tree(*c.inner, c.withRight);
    AndNot kept(*c.inner, c.withRight);
    Status s;
    int rc = ListWhere(&v7.control, &s, &tree.top, 0, 5);
    std::vector<std::string> calls = v7.Calls(5);
    EXPECT_TRUE(SameTree(&tree.top, &kept.top)) << "the caller's tree changed";
    if (c.refusal) {
      EXPECT_EQ(rc, ZQRETURN_ERROR);
      ASSERT_EQ(s.numItems, 1u);
      EXPECT_EQ(s.First(), c.refusal);
      EXPECT_EQ(calls.size(), sentBefore) << "sent anyway";
      continue;
    }
    ASSERT_EQ(calls.size(), sentBefore + 1) << s.First();
    sentBefore = calls.size();
    ZQGetListEntryRequestV7 sent{};
    ASSERT_TRUE(DecodeV7(calls.back(), xdr_GetListEntryRequestV7, &sent));
    EXPECT_TRUE(SameTree(&sent.qualifier, &tree.top));
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetListEntryRequestV7), reinterpret_cast<char *>(&sent));
  }
}

TEST(Protocol7Server, StatisticsWithoutATarget) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  Status s;
  EXPECT_LT(Statistics(&v7.control, &s), ZQRETURN_ERROR) << s.First();
  EXPECT_EQ(v7.Calls(6).size(), 1u);
}

#ifdef ZQAPI_HEAP_CHECK
// The two entry queries share one buffer of the session: each call sends
// its own qualification, and a round of calls leaves no block behind.
TEST(Protocol7Server, EntryQueriesShareOneBufferAndLeakNothing) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  Rel one{ZQFIELD, ZQVALUE}, two{ZQFIELD, ZQFIELD}, three{ZQFIELD, ZQVALUE};
  three.op.operation = ZQREL_OP_GREATER;
  auto round = [&] {
    Status s1, s2, s3;
    EXPECT_LT(ListWhere(&v7.control, &s1, &one.node, 0, 2, true), ZQRETURN_ERROR) << s1.First();
    EXPECT_LT(ListWhere(&v7.control, &s2, &two.node, 0, 2), ZQRETURN_ERROR) << s2.First();
    EXPECT_LT(ListWhere(&v7.control, &s3, &three.node, 0, 2, true), ZQRETURN_ERROR) << s3.First();
  };
  round();
  long live = ZQHeapLiveBlocks();
  round();
  EXPECT_EQ(ZQHeapLiveBlocks(), live) << "blocks leaked";
  std::vector<std::string> with = v7.Calls(73), plain = v7.Calls(5);
  ASSERT_EQ(with.size(), 4u);
  ASSERT_EQ(plain.size(), 2u);
  const struct {
    const std::string *hex;
    const Rel *expected;
  } kSent[] = {{&with[2], &one}, {&plain[1], &two}, {&with[3], &three}};
  for (const auto &c : kSent) {
    ZQGetListEntryRequestV7 sent{};
    ASSERT_TRUE(DecodeV7(*c.hex, xdr_GetListEntryRequestV7, &sent));
    EXPECT_TRUE(SameTree(&sent.qualifier, &c.expected->node));
    xdr_free(reinterpret_cast<xdrproc_t>(xdr_GetListEntryRequestV7), reinterpret_cast<char *>(&sent));
  }
}
#endif

// ---- the step alone ----

// What the exported calls refuse before: an AND without a right child
// goes with the child absent, and a statistics target protocol 7 has no
// form for is refused.
TEST(ConvertRequestV8ToV7, TreesTheCallsDoNotSend) {
  Local local;
  ASSERT_NE(local.session, nullptr);
  Rel a{ZQFIELD, ZQVALUE};
  ZQQualifierStruct andNoRight{};
  andNoRight.operation = ZQCOND_AND;
  andNoRight.u.andor.operandLeft = &a.node;
  ZQGetListEntryRequestV8 list{};
  list.schema = const_cast<char *>(kForm);
  list.qualifier = andNoRight;
  list.maxRetrieve = 4;
  ZQClientStub slot = CallGetListEntryWithFieldsV8;
  auto *out = static_cast<ZQGetListEntryRequestV7 *>(ConvertRequestToVersion(&slot, &list, 7));
  ASSERT_EQ(slot, CallGetListEntryWithFieldsV7);
  EXPECT_EQ(out->qualifier.u.andor.operandLeft, &a.node);
  EXPECT_EQ(out->qualifier.u.andor.operandRight, nullptr);
  EXPECT_EQ(out->maxRetrieve, 4u);

  // Operand tags 12 to 23 have a protocol-7 form (the calls' own checks
  // keep some of them from the server).
  for (uint32_t tag : {12u, 17u, 23u}) {
    SCOPED_TRACE(tag);
    Rel rel{tag, 0};
    list.qualifier = rel.node;
    slot = CallGetListEntryV8;
    ConvertRequestToVersion(&slot, &list, 7);
    EXPECT_EQ(slot, CallGetListEntryV7);
  }

  static const uint32_t kLacked[] = {ZQCURRENCY_FLD, 24, 26, ZQCURRENCY_FLD_DB, 49, 98};
  for (uint32_t tag : kLacked) {
    SCOPED_TRACE(tag);
    Rel rel{ZQFIELD, tag};
    list.qualifier = rel.node;
    slot = CallGetListEntryV8;
    void *refusedList = ConvertRequestToVersion(&slot, &list, 7);
    EXPECT_EQ(LocalErrorMessage(slot, *local.session, refusedList), ZQERR_NO_FORM_FOR_KIND);

    ZQGetEntryStatisticsRequestV7 stats{};
    stats.schema = const_cast<char *>(kForm);
    stats.target.tag = tag;
    slot = CallGetEntryStatisticsV8;
    void *refused = ConvertRequestToVersion(&slot, &stats, 7);
    EXPECT_EQ(LocalErrorMessage(slot, *local.session, refused), ZQERR_NO_FORM_FOR_KIND);
  }
}

// Requests protocol 7 lays out as protocol 8 does go with the protocol-7
// stub and are not copied; a procedure protocol 7 lacks keeps its stub.
TEST(ConvertRequestV8ToV7, SameRecordsGoWithTheProtocol7Stub) {
  static const uint32_t kSame[] = {20, 26, 27, 28, 29, 30, 31, 32, 33, 44, 45, 46, 53, 54, 57, 58,
                                   63, 64, 69, 70, 81, 90, 91, 92, 93, 100};
  Local local;
  ASSERT_NE(local.session, nullptr);
  alignas(8) unsigned char request[4096] = {};
  for (uint32_t p : kSame) {
    SCOPED_TRACE(p);
    ZQClientStub from = FindStub(p, 8);
    ASSERT_NE(from, nullptr);
    ASSERT_LE(from->requestSize, sizeof request);
    ZQClientStub slot = from;
    EXPECT_EQ(ConvertRequestToVersion(&slot, request, 7), request);
    EXPECT_EQ(slot, FindStub(p, 7));
  }
  ZQClientStub slot = FindStub(82, 8);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(ConvertRequestToVersion(&slot, request, 7), request);
  EXPECT_EQ(slot, FindStub(82, 8));
}

// Form and field definitions: sent as they stand, or refused when a name
// is too long or a kind, limit or data type has no protocol-7 form.
TEST(ConvertRequestV8ToV7, DefinitionsGoAsTheyStandOrAreRefused) {
  const std::string long31(31, 'n'), long40(40, 'n');
  ZQNameType names[2] = {"Open", "Closed"};
  ZQNameType withLong[2] = {"Open", ""};
  strcpy(withLong[1], long40.c_str());
  using Edit = void (*)(ZQSetSchemaRequestV7 *, ZQSetFieldRequestV7 *, const std::string &, const std::string &,
                        ZQNameType *, ZQNameType *);
  static const struct {
    const char *what;
    bool field;
    bool create;
    Edit edit;
    int32_t refusal;  // 0: sent
  } kCases[] = {
      {"regular form", false, true, [](auto *f, auto *, auto &, auto &, auto *, auto *) { f->compound.schemaType = 1; }, 0},
      {"vendor form", false, true, [](auto *f, auto *, auto &, auto &, auto *, auto *) { f->compound.schemaType = 5; },
       ZQERR_NO_FORM_FOR_KIND},
      {"form kind 6", false, false, [](auto *f, auto *, auto &, auto &, auto *, auto *) { f->compound.schemaType = 6; },
       ZQERR_NO_FORM_FOR_KIND},
      {"join of a 40-byte form", false, true,
       [](auto *f, auto *, auto &, auto &l40, auto *, auto *) {
         f->compound.schemaType = 2;
         strcpy(f->compound.u.join.memberA, "A");
         strcpy(f->compound.u.join.memberB, l40.c_str());
       },
       kNameTooLong},
      {"view with a 31-byte key", false, true,
       [](auto *f, auto *, auto &l31, auto &, auto *, auto *) {
         f->compound.schemaType = 3;
         strcpy(f->compound.u.view.keyField, l31.c_str());
       },
       kNameTooLong},
      {"new form name of 31 bytes", false, false,
       [](auto *f, auto *, auto &l31, auto &, auto *, auto *) { f->newName = const_cast<char *>(l31.c_str()); },
       kNameTooLong},
      {"owner of 31 bytes", false, true,
       [](auto *f, auto *, auto &l31, auto &, auto *, auto *) { f->owner = const_cast<char *>(l31.c_str()); },
       kNameTooLong},
      {"selection of short names", true, true,
       [](auto *, auto *d, auto &, auto &, auto *n, auto *) {
         d->dataType = d->limit.dataType = ZQDATA_TYPE_ENUM;
         d->limit.u.enumLimits = {ZQENUM_STYLE_REGULAR, {}};
         d->limit.u.enumLimits.u.regularList = {2, n};
       },
       0},
      {"selection with a 40-byte name", true, true,
       [](auto *, auto *d, auto &, auto &, auto *, auto *w) {
         d->dataType = d->limit.dataType = ZQDATA_TYPE_ENUM;
         d->limit.u.enumLimits = {ZQENUM_STYLE_REGULAR, {}};
         d->limit.u.enumLimits.u.regularList = {2, w};
       },
       8949},
      {"bitmask of custom values", true, false,
       [](auto *, auto *d, auto &, auto &, auto *, auto *) {
         d->limit.dataType = ZQDATA_TYPE_BITMASK;
         d->limit.u.maskLimits.listStyle = 2;
       },
       8949},
      {"currency limits", true, false,
       [](auto *, auto *d, auto &, auto &, auto *, auto *) { d->limit.dataType = ZQDATA_TYPE_CURRENCY; },
       ZQERR_NO_FORM_FOR_KIND},
      {"character menu of 31 bytes", true, false,
       [](auto *, auto *d, auto &l31, auto &, auto *, auto *) {
         d->limit.dataType = ZQDATA_TYPE_CHAR;
         strcpy(d->limit.u.charLimits.charMenu, l31.c_str());
       },
       kNameTooLong},
      {"new field of data type 43", true, true, [](auto *, auto *d, auto &, auto &, auto *, auto *) { d->dataType = 43; },
       ZQERR_UNKNOWN_DATA_TYPE},
      {"vendor mapping", true, true,
       [](auto *, auto *d, auto &, auto &, auto *, auto *) { d->fieldMap.fieldType = ZQFIELD_MAPPING_VENDOR; },
       ZQERR_NO_FORM_FOR_KIND},
      {"field name of 31 bytes", true, false,
       [](auto *, auto *d, auto &l31, auto &, auto *, auto *) { d->fieldName = const_cast<char *>(l31.c_str()); },
       kNameTooLong},
  };
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQSetSchemaRequestV7 form{};
    ZQSetFieldRequestV7 field{};
    form.schema = field.schema = const_cast<char *>(kForm);
    field.dataType = ZQDATA_TYPE_CHAR;
    field.fieldMap.fieldType = ZQFIELD_MAPPING_REGULAR;
    c.edit(&form, &field, long31, long40, names, withLong);
    ZQClientStub stub = c.field ? (c.create ? CallCreateFieldV8 : CallSetFieldV8)
                                : (c.create ? CallCreateSchemaV8 : CallSetSchemaV8);
    void *request = c.field ? static_cast<void *>(&field) : static_cast<void *>(&form);
    ZQClientStub slot = stub;
    void *out = ConvertRequestToVersion(&slot, request, 7);
    if (c.refusal) {
      EXPECT_EQ(LocalErrorMessage(slot, *local.session, out), c.refusal);
    } else {
      EXPECT_EQ(slot, FindStub(stub->procedure, 7));
      EXPECT_EQ(out, request);
    }
  }
}

// Character menus: query and SQL menus go as they stand (the protocol-7
// coding sends their first label); menus protocol 7 has no form for and
// long names are refused, also inside a sub-menu.
TEST(ConvertRequestV8ToV7, MenusGoAsTheyStandOrAreRefused) {
  const std::string long31(31, 'm');
  using Edit = void (*)(ZQSetCharMenuRequestV7 *, ZQCharMenuItemStruct *, ZQCharMenuStruct *, const std::string &);
  static const struct {
    const char *what;
    bool create;
    Edit edit;
    int32_t refusal;  // 0: sent
  } kCases[] = {
      {"query menu", true, [](auto *r, auto *, auto *, auto &) {
         r->menu.menuType = ZQCHAR_MENU_QUERY;
         strcpy(r->menu.u.menuQuery.schema, "Forms");
         for (int k = 0; k < 5; k++) r->menu.u.menuQuery.labelField[k] = 100 + k;
       }, 0},
      {"SQL menu", false, [](auto *r, auto *, auto *, auto &) { r->menu.menuType = ZQCHAR_MENU_SQL; }, 0},
      {"list with a sub-menu", true, [](auto *r, auto *items, auto *sub, auto &) {
         r->menu.menuType = ZQCHAR_MENU_LIST;
         r->menu.u.menuList = {2, items};
         strcpy(items[0].menuLabel, "one");
         items[0].menuType = ZQMENU_TYPE_VALUE;
         items[0].u.menuValue = const_cast<char *>("1");
         strcpy(items[1].menuLabel, "more");
         items[1].menuType = ZQMENU_TYPE_MENU;
         items[1].u.childMenu = sub;
       }, 0},
      {"a sub-menu's long label", true, [](auto *r, auto *items, auto *sub, auto &l31) {
         r->menu.menuType = ZQCHAR_MENU_LIST;
         r->menu.u.menuList = {1, items};
         items[0].menuType = ZQMENU_TYPE_MENU;
         items[0].u.childMenu = sub;
         sub->menuType = ZQCHAR_MENU_LIST;
         sub->u.menuList = {1, items + 1};
         strcpy(items[1].menuLabel, l31.c_str());
       }, kNameTooLong},
      {"item kind 3", true, [](auto *r, auto *items, auto *, auto &) {
         r->menu.menuType = ZQCHAR_MENU_LIST;
         r->menu.u.menuList = {1, items};
         items[0].menuType = 3;
       }, ZQERR_NO_FORM_FOR_KIND},
      {"server-side menu", true, [](auto *r, auto *, auto *, auto &) { r->menu.menuType = ZQCHAR_MENU_SS; },
       ZQERR_NO_FORM_FOR_KIND},
      {"data-dictionary menu", false,
       [](auto *r, auto *, auto *, auto &) { r->menu.menuType = ZQCHAR_MENU_DATA_DICTIONARY; }, ZQERR_NO_FORM_FOR_KIND},
      {"query on a 31-byte form", true, [](auto *r, auto *, auto *, auto &l31) {
         r->menu.menuType = ZQCHAR_MENU_QUERY;
         strcpy(r->menu.u.menuQuery.schema, l31.c_str());
       }, kNameTooLong},
      {"new name of 31 bytes", false,
       [](auto *r, auto *, auto *, auto &l31) { r->newName = const_cast<char *>(l31.c_str()); }, kNameTooLong},
  };
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQSetCharMenuRequestV7 request{};
    ZQCharMenuItemStruct items[2] = {};
    ZQCharMenuStruct sub{};
    request.name = const_cast<char *>("Menu");
    c.edit(&request, items, &sub, long31);
    ZQClientStub stub = c.create ? CallCreateCharMenuV8 : CallSetCharMenuV8;
    ZQClientStub slot = stub;
    void *out = ConvertRequestToVersion(&slot, &request, 7);
    if (c.refusal) {
      EXPECT_EQ(LocalErrorMessage(slot, *local.session, out), c.refusal);
    } else {
      EXPECT_EQ(slot, FindStub(stub->procedure, 7));
      EXPECT_EQ(out, &request);
    }
  }
}

// Containers: protocol 7 carries one owner; changes keep a first named
// owner, lists the first owner's type. The caller's list stays whole.
TEST(ConvertRequestV8ToV7, ContainersKeepTheirFirstOwner) {
  const std::string long40(40, 'o');
  const ZQClientStub set = FindStub(kProcSetContainer, 8), create = FindStub(kProcCreateContainer, 8),
                     listed = FindStub(kProcGetListContainer, 8);
  const struct {
    const char *what;
    ZQClientStub stub;
    uint32_t types[2];
    uint32_t count;
    bool longName;
    int32_t refusal;
    uint32_t type;  // of the owner sent
    const char *name;
  } kCases[] = {
      {"type 1 then 2", set, {1, 2}, 2, false, 0, 0, ""},
      {"type 2 then 1", create, {2, 1}, 2, false, 0, 2, "Alice"},
      {"no owner", set, {0, 0}, 0, false, 0, 0, ""},
      {"a 40-byte owner", create, {2, 1}, 2, true, kNameTooLong, 0, ""},
      {"listing type 1", listed, {1, 2}, 2, false, 0, 1, ""},
      {"listing type 2", listed, {2, 1}, 2, false, 0, 2, "Alice"},
  };
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQContainerOwnerObj owners[2] = {{c.types[0], ""}, {c.types[1], "Bob"}};
    strcpy(owners[0].ownerName, c.longName ? long40.c_str() : "Alice");
    ZQSetContainerRequestV8 change{};
    change.name = const_cast<char *>("Box");
    change.owners = {c.count, owners};
    ZQGetListContainerRequestV8 list{};
    list.owners = {c.count, owners};
    bool listing = c.stub == listed;
    ZQClientStub slot = c.stub;
    void *out = ConvertRequestToVersion(&slot, listing ? static_cast<void *>(&list) : &change, 7);
    EXPECT_EQ(owners[1].type, c.types[1]) << "the caller's owners changed";
    if (c.refusal) {
      EXPECT_EQ(LocalErrorMessage(slot, *local.session, out), c.refusal);
      continue;
    }
    ASSERT_EQ(slot, FindStub(c.stub->procedure, 7));
    const ZQContainerOwnerObj &sent = listing ? static_cast<ZQGetListContainerRequestV7 *>(out)->owners
                                              : static_cast<ZQSetContainerRequestV7 *>(out)->owners;
    EXPECT_EQ(sent.type, c.type);
    EXPECT_STREQ(sent.ownerName, c.name);
    if (!listing) {
      EXPECT_STREQ(static_cast<ZQSetContainerRequestV7 *>(out)->name, "Box");
    }
  }

  // References: a server object named beyond 30 bytes, or a kind protocol
  // 7 lacks.
  ZQReferenceStruct refs[1] = {};
  ZQSetContainerRequestV8 change{};
  change.name = const_cast<char *>("Box");
  change.references = {1, refs};
  for (uint32_t kind : {0u, 2u}) {
    SCOPED_TRACE(kind);
    refs[0].dataType = kind;
    strcpy(refs[0].u.name, long40.c_str());
    ZQClientStub slot = set;
    void *out = ConvertRequestToVersion(&slot, &change, 7);
    EXPECT_EQ(LocalErrorMessage(slot, *local.session, out), kind == 0 ? kNameTooLong : ZQERR_NO_FORM_FOR_KIND);
  }
}

// ---- the "+" command's block ----

// The control part as the preparation leaves it: the password scrambled
// with the operation time.
ZQControlPartV7 Prepared(const char *password, ZQTimestamp time) {
  ZQControlPartV7 control{};
  control.operationTime = time;
  strcpy(control.password, password);
  ScrambleSecret(static_cast<uint32_t>(time), control.password);
  return control;
}

TEST(ConvertCommandBlockV7, BuiltInACopy) {
  const std::string block(30, 'x'), tail = " /bin/report --all";
  const std::string plus = "+" + block + tail;
  char scrambled[31] = "secret";
  ScrambleSecret(static_cast<uint32_t>(AccumulateAsciiForStr(tail.c_str())), scrambled);
  static const struct {
    const char *what;
    const char *password;
    bool plusCommand;
  } kCases[] = {{"empty password", "", true}, {"password", "secret", true}};
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    for (ZQClientStub stub : {CallExecuteProcessV8, CallGetListSQLV8}) {
      SCOPED_TRACE(stub->procedure);
      std::string text = plus;
      ZQExecuteProcessRequestV7 process{Prepared(c.password, 1700000123), &text[0], 1};
      ZQGetListSQLRequestV7 sql{Prepared(c.password, 1700000123), &text[0], 5, 1};
      void *request = stub == CallExecuteProcessV8 ? static_cast<void *>(&process) : static_cast<void *>(&sql);
      ZQClientStub slot = stub;
      void *out = ConvertRequestToVersion(&slot, request, 7);
      ASSERT_EQ(slot, FindStub(stub->procedure, 7));
      ASSERT_NE(out, request) << "converted in place";
      const char *sent = stub == CallExecuteProcessV8 ? static_cast<ZQExecuteProcessRequestV7 *>(out)->command
                                                      : static_cast<ZQGetListSQLRequestV7 *>(out)->sqlCommand;
      std::string expected = "+" + (c.password[0] ? std::string(scrambled, 30) : std::string(30, ' ')) + tail;
      EXPECT_EQ(std::string(sent), expected);
      EXPECT_EQ(text, plus) << "the caller's command changed";
    }
  }
}

TEST(ConvertCommandBlockV7, CommandsWithoutRoomOrPlusGoAsTheyAre) {
  static const char *const kCommands[] = {"+short", "+", "report +" , ""};
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const char *command : kCommands) {
    SCOPED_TRACE(command);
    std::string text = command;
    ZQExecuteProcessRequestV7 process{Prepared("secret", 5), &text[0], 0};
    ZQClientStub slot = CallExecuteProcessV8;
    EXPECT_EQ(ConvertRequestToVersion(&slot, &process, 7), &process);
    EXPECT_EQ(slot, CallExecuteProcessV7);
    EXPECT_EQ(text, command);
  }
  ZQExecuteProcessRequestV7 none{Prepared("", 5), nullptr, 0};
  ZQClientStub slot = CallExecuteProcessV8;
  EXPECT_EQ(ConvertRequestToVersion(&slot, &none, 7), &none);
}

#ifdef ZQAPI_HEAP_CHECK
// The copy of the last command is released when the buffer is filled
// again and at the session's end; a failed allocation refuses with 154.
TEST(ConvertCommandBlockV7, CopiesAreReleasedAndFailuresRefused) {
  long before = ZQHeapLiveBlocks();
  {
    Local local;
    ASSERT_NE(local.session, nullptr);
    std::string text = "+" + std::string(30, 'b') + "tail";
    ZQExecuteProcessRequestV7 process{Prepared("pw", 9), &text[0], 0};
    for (int i = 0; i < 3; i++) {
      ZQClientStub slot = CallExecuteProcessV8;
      ASSERT_NE(ConvertRequestToVersion(&slot, &process, 7), nullptr);
    }
    long live = ZQHeapLiveBlocks();
    ZQClientStub slot = CallExecuteProcessV8;
    ConvertRequestToVersion(&slot, &process, 7);
    EXPECT_EQ(ZQHeapLiveBlocks(), live);
    for (long n = 0; n < 3; n++) {
      SCOPED_TRACE(n);
      slot = CallExecuteProcessV8;
      ZQHeapFailAfter(n);
      void *out = ConvertRequestToVersion(&slot, &process, 7);
      ZQHeapFailAfter(-1);
      if (slot == LocalErrorStub) EXPECT_EQ(LocalErrorMessage(slot, *local.session, out), ZQERR_NO_MEMORY);
      else EXPECT_EQ(slot, CallExecuteProcessV7);
    }
  }
  EXPECT_EQ(ZQHeapLiveBlocks(), before) << "blocks leaked";
}
#endif

// ---- the form list with aliases ----

TEST(ConvertFormListWithAliasV7, AnsweredLocallyWithTheRequestUnchanged) {
  Local local;
  ASSERT_NE(local.session, nullptr);
  ZQGetListSchemaWithAliasRequestV8 request{};
  request.schema = const_cast<char *>("");
  ZQClientStub slot = CallGetListSchemaWithAliasV8;
  EXPECT_EQ(ConvertRequestToVersion(&slot, &request, 7), &request);
  EXPECT_EQ(slot, EmulateGetListSchemaWithAlias);
}

// The form list with aliases dispatched to a protocol-7 server: the form
// list (11) goes out from inside the dispatcher on the calling thread,
// which holds the call lock already; 101 is never sent. Each name comes
// with an empty alias; an error of the form list is the answer's.
TEST(ConvertFormListWithAliasV7, SendsTheFormListOnTheSameThread) {
  ZQAccessNameType two[2] = {"Alpha", "Beta"};
  ZQGetListSchemaResultV7 named{};
  named.names = {2, two};
  ZQGetListSchemaResultV7 failed{};
  ZQStatusStruct error{ZQRETURN_ERROR, 303, const_cast<char *>("no such form"), nullptr};
  failed.status = {1, &error};
  static const struct {
    const char *what;
    bool fails;
  } kCases[] = {{"two names", false}, {"an error", true}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    std::string reply = Hex(xdr_GetListSchemaResultV7, c.fails ? &failed : &named);
    ASSERT_TRUE(v7.Start(7, "11 reply " + reply + "\n")) << v7.server.error();
    ApiSession *session = GetSessionFromControl(&v7.control, nullptr);
    ASSERT_NE(session, nullptr);
    ZQGetListSchemaWithAliasRequest request{};
    Status status;
    ASSERT_LT(PrepareCall(*session, &v7.control, kFastClass, &request.control, &status), ZQRETURN_ERROR)
        << status.First();
    request.schema = const_cast<char *>("");
    request.label = const_cast<char *>("");
    std::vector<std::string> names, aliases;
    const ServerCall kCall{CallGetListSchemaWithAliasV11, kFastClass, kNormalTimeout, ZQERR_TIMEOUT_READ, kFastClass};
    int rc = CallServer(*session, &v7.control, kCall, &request,
                        [&](void *reply, ReplyWords *) {
                          auto *r = static_cast<ZQGetListSchemaWithAliasResult *>(reply);
                          for (uint32_t i = 0; i < r->names.numItems; i++) names.push_back(r->names.items[i].text);
                          for (uint32_t i = 0; i < r->aliases.numItems; i++)
                            aliases.push_back(r->aliases.items[i].text);
                          return true;
                        },
                        &status);
    EXPECT_EQ(v7.Calls(11).size(), 1u);
    EXPECT_TRUE(v7.Calls(101).empty());
    if (c.fails) {
      EXPECT_EQ(rc, ZQRETURN_ERROR);
      EXPECT_EQ(status.First(), 303);
    } else {
      EXPECT_EQ(rc, ZQRETURN_OK) << status.First();
      EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta"}));
      EXPECT_EQ(aliases, (std::vector<std::string>{"", ""}));
    }
  }
}

}  // namespace convert7stest
