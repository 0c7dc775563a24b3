// Workflow objects on the wire: the arms each protocol form of the
// assignment and action unions has, null records behind their presence
// word, the bare set-fields and push-fields lists before protocol 10, the
// workflow connect with and without its list, the escalation time, nesting
// bounded like the qualifications', and set requests that code every
// member whatever their change mask.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "wirebytes.h"
#include "zqheap.h"
#include "zqxdrassign.h"
#include "zqxdrqual.h"
#include "zqxdrworkflow.h"

namespace workflowtest {

using wiretest::Decode;
using wiretest::Encode;
using wiretest::Name;
using wiretest::WireState;

template <typename T>
std::string EncodeWith(bool_t (*code)(XDR *, T *), T item) {
  return Encode([&](XDR *x) { return code(x, &item); });
}

typedef bool_t (*AssignCoder)(XDR *, ZQAssignStruct *);

// Commit changes is its type word in every form; close window adds its
// byte from protocol 8; a type above 17 has no arm.
TEST(WireWorkflow, ActiveLinkActionsWithoutRecords) {
  WireState state;
  typedef bool_t (*Coder)(XDR *, ZQActiveLinkActionStruct *);
  const Coder kForms[] = {xdr_ZQActiveLinkActionStructV7, xdr_ZQActiveLinkActionStructV8,
                          xdr_ZQActiveLinkActionStruct};
  static const struct {
    uint32_t action;
    const char *want[3];  // forms 7, 8 and 10
  } kCases[] = {
      {ZQACTIVE_LINK_ACTION_COMMITC, {"0000000b", "0000000b", "0000000b"}},
      {ZQACTIVE_LINK_ACTION_CLOSEWND, {"0000000c", "0000000c 00000001", "0000000c 00000001"}},
      {0, {"00000000", "00000000", "00000000"}},
      {18, {"FAIL", "FAIL", "FAIL"}},
  };
  for (const auto &c : kCases) {
    for (int f = 0; f < 3; f++) {
      SCOPED_TRACE(testing::Message() << "action " << c.action << " form " << f);
      ZQActiveLinkActionStruct a{};
      a.action = c.action;
      a.u.closeWnd.closeAll = 1;
      EXPECT_EQ(EncodeWith(kForms[f], a), c.want[f]);
    }
  }
}

// A protocol-7 reply may hold an active link action of a later type: the
// 7 form reads it as its type alone, the later forms refuse it; none
// writes it. Released, it holds nothing and the actions after it are
// released too.
TEST(WireWorkflow, ALaterActiveLinkActionDecodesAsItsTypeAloneAt7Only) {
  WireState state;
  typedef bool_t (*ListCoder)(XDR *, ZQActiveLinkActionList *);
  static const struct {
    ListCoder code;
    bool decodes;
  } kForms[] = {{xdr_ZQActiveLinkActionListV7, true},
                {xdr_ZQActiveLinkActionListV8, false},
                {xdr_ZQActiveLinkActionList, false}};
  // Three actions: 20, 18 and run process "ab".
  const std::string bytes = "00000003 00000014 00000012 00000003 00000002 61620000";
  for (int f = 0; f < 3; f++) {
    SCOPED_TRACE(f);
    long live = ZQHeapLiveBlocks();
    ZQActiveLinkActionList back{};
    bool ok = Decode(bytes, [&](XDR *x) { return kForms[f].code(x, &back); });
    ASSERT_EQ(ok, kForms[f].decodes);
    if (!ok) {
      EXPECT_EQ(back.items, nullptr);
      continue;
    }
    ASSERT_EQ(back.numItems, 3u);
    ZQActiveLinkActionStruct alone{};
    alone.action = 20;
    EXPECT_EQ(memcmp(&back.items[0], &alone, sizeof alone), 0);
    EXPECT_EQ(back.items[1].action, 18u);
    EXPECT_EQ(EncodeWith(xdr_ZQActiveLinkActionStructV7, back.items[0]), "FAIL");
    // Every form's release runs past the later actions to the process.
    EXPECT_STREQ(back.items[2].u.process, "ab");
    wiretest::Free(xdr_ZQActiveLinkActionList, &back);
    EXPECT_EQ(back.items, nullptr);
    EXPECT_EQ(ZQHeapLiveBlocks(), live) << "blocks leaked";
  }
}

// Negate still codes its left operand; a left operand of type 0 is one
// word.
TEST(WireWorkflow, NegateCodesBothOperands) {
  WireState state;
  ZQArithOpAssignStruct arith{};
  arith.operation = ZQARITH_OP_NEGATE;
  arith.operandRight.assignType = ZQASSIGN_TYPE_VALUE;
  arith.operandRight.u.value.dataType = ZQDATA_TYPE_INTEGER;
  arith.operandRight.u.value.u.intVal = 5;
  ZQAssignStruct a{};
  a.assignType = ZQASSIGN_TYPE_ARITH;
  a.u.arithOp = &arith;
  std::string want = "00000004 00000001 00000006 00000000 00000001 00000002 00000005";
  EXPECT_EQ(EncodeWith(xdr_ZQAssignStruct, a), want);
  EXPECT_EQ(EncodeWith(xdr_ZQAssignStructV7, a), want);
}

// A null record under the arms that carry one is its type and presence 0,
// and decodes null; the filter API arm is not in the protocol-7 form.
TEST(WireWorkflow, NullAssignmentRecords) {
  WireState state;
  const AssignCoder kForms[] = {xdr_ZQAssignStructV7, xdr_ZQAssignStruct};
  for (uint32_t type : {2u, 4u, 5u, 6u, 7u, 8u}) {
    for (int f = 0; f < 2; f++) {
      SCOPED_TRACE(testing::Message() << "type " << type << " form " << (f ? 8 : 7));
      ZQAssignStruct a{};
      a.assignType = type;
      std::string want = "0000000" + std::to_string(type) + " 00000000";
      if (type == ZQASSIGN_TYPE_FILTER_API && f == 0) {
        EXPECT_EQ(EncodeWith(kForms[f], a), "FAIL");
        EXPECT_FALSE(Decode(want, [&](XDR *x) { return kForms[f](x, &a); }));
        continue;
      }
      EXPECT_EQ(EncodeWith(kForms[f], a), want);
      ZQAssignStruct back{};
      back.u.field = reinterpret_cast<ZQAssignFieldStruct *>(&back);  // must be overwritten
      ASSERT_TRUE(Decode(want, [&](XDR *x) { return kForms[f](x, &back); }));
      EXPECT_EQ(back.assignType, type);
      EXPECT_EQ(back.u.field, nullptr);
    }
  }
  ZQAssignStruct a{};
  a.assignType = 9;
  EXPECT_EQ(EncodeWith(xdr_ZQAssignStruct, a), "FAIL");
}

// Filter actions 9 to 11 do not exist in the protocol-7 form.
TEST(WireWorkflow, GuideActionsFailInProtocolSeven) {
  WireState state;
  static const struct {
    uint32_t action;
    const char *v7, *v8;
  } kCases[] = {
      {ZQFILTER_ACTION_CALLGUIDE, "FAIL", nullptr},  // server, guide, mode and table id (below)
      {ZQFILTER_ACTION_EXITGUIDE, "FAIL", "0000000a 00000001"},
      {ZQFILTER_ACTION_GOTOGUIDELABEL, "FAIL", "0000000b 00000000"},
      {ZQFILTER_ACTION_GOTOACTION, "00000008 00000002 00000003", "00000008 00000002 00000003"},
      {12, "FAIL", "FAIL"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.action);
    ZQFilterActionStruct a{};
    a.action = c.action;
    if (c.action == ZQFILTER_ACTION_EXITGUIDE) a.u.exitGuide.closeAll = 1;
    if (c.action == ZQFILTER_ACTION_GOTOACTION) a.u.gotoAction = {2, 3};
    EXPECT_EQ(EncodeWith(xdr_ZQFilterActionStructV7, a), c.v7);
    std::string v8 = c.v8 ? c.v8 : "00000009 " + Name("", 65) + " " + Name("", 255) + " 00000000 00000000";
    EXPECT_EQ(EncodeWith(xdr_ZQFilterActionStructV8, a), v8);
  }
}

// Set fields and push fields are the bare list in forms 7 to 9, the list
// and two names in the 10 form, in both unions.
TEST(WireWorkflow, SetAndPushFieldsBeforeAndFromProtocolTen) {
  WireState state;
  ZQFieldAssignStruct item{8, {}};
  ZQFilterActionStruct set{};
  set.action = ZQFILTER_ACTION_FIELDS;
  set.u.setFields.fieldList = {1, &item};
  strcpy(set.u.setFields.sampleServer, "srv");
  strcpy(set.u.setFields.sampleSchema, "Form");
  std::string bare = "00000004 00000001 00000008 00000000";
  std::string named = bare + " " + Name("srv", 65) + " " + Name("Form", 255);
  EXPECT_EQ(EncodeWith(xdr_ZQFilterActionStructV7, set), bare);
  EXPECT_EQ(EncodeWith(xdr_ZQFilterActionStructV8, set), bare);
  EXPECT_EQ(EncodeWith(xdr_ZQFilterActionStructV9, set), bare);
  EXPECT_EQ(EncodeWith(xdr_ZQFilterActionStruct, set), named);

  ZQActiveLinkActionStruct push{};
  push.action = ZQACTIVE_LINK_ACTION_FIELDP;
  strcpy(push.u.pushFields.sampleServer, "srv");
  strcpy(push.u.pushFields.sampleSchema, "Form");
  EXPECT_EQ(EncodeWith(xdr_ZQActiveLinkActionStructV7, push), "00000007 00000000");
  EXPECT_EQ(EncodeWith(xdr_ZQActiveLinkActionStructV8, push), "00000007 00000000");
  EXPECT_EQ(EncodeWith(xdr_ZQActiveLinkActionStruct, push),
            "00000007 00000000 " + Name("srv", 65) + " " + Name("Form", 255));
}

// Without a list (presence 0) and with an empty one (presence 1, count 0)
// are different attachments; type 0 is one word, type 2 has no arm.
TEST(WireWorkflow, WorkflowConnectWithAndWithoutItsList) {
  WireState state;
  ZQCountedTextList empty{};
  ZQWorkflowConnectStruct w{};
  EXPECT_EQ(EncodeWith(xdr_ZQWorkflowConnectStruct, w), "00000000");
  w.type = ZQWORKFLOW_CONN_SCHEMA_LIST;
  EXPECT_EQ(EncodeWith(xdr_ZQWorkflowConnectStruct, w), "00000001 00000000");
  EXPECT_EQ(EncodeWith(xdr_ZQWorkflowConnectStructV7, w), "00000001 00000000");
  w.u.schemaList = reinterpret_cast<ZQNameList *>(&empty);
  EXPECT_EQ(EncodeWith(xdr_ZQWorkflowConnectStruct, w), "00000001 00000001 00000000");
  char form[] = "Form";
  ZQCountedText text{5, form};
  ZQCountedTextList one{1, &text};
  w.u.schemaList = reinterpret_cast<ZQNameList *>(&one);
  EXPECT_EQ(EncodeWith(xdr_ZQWorkflowConnectStruct, w), "00000001 00000001 00000001 00000005 466f726d 00000000");
  ZQAccessNameType shortName = "Form";
  ZQAccessNameList shortList{1, &shortName};
  w.u.schemaList = reinterpret_cast<ZQNameList *>(&shortList);
  EXPECT_EQ(EncodeWith(xdr_ZQWorkflowConnectStructV7, w), "00000001 00000001 00000001 " + Name("Form", 31));
  w.type = 2;
  EXPECT_EQ(EncodeWith(xdr_ZQWorkflowConnectStruct, w), "FAIL");

  ZQWorkflowConnectStruct back{};
  ASSERT_TRUE(Decode("00000001 00000000", [&](XDR *x) { return xdr_ZQWorkflowConnectStruct(x, &back); }));
  EXPECT_EQ(back.u.schemaList, nullptr);
}

TEST(WireWorkflow, EscalationTimeArms) {
  WireState state;
  static const struct {
    ZQEscalationTimeStruct time;
    const char *want;
  } kCases[] = {
      {{ZQESCALATION_TYPE_INTERVAL, {300}}, "00000001 0000012c"},
      {{0, {0}}, "00000000"},
      {{3, {0}}, "FAIL"},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(EncodeWith(xdr_ZQEscalationTimeStruct, c.time), c.want);
  }
  ZQEscalationTimeStruct marks{};
  marks.escalationTmType = ZQESCALATION_TYPE_TIMEMARK;
  marks.u.date = {1, 2, 4, 59};
  EXPECT_EQ(EncodeWith(xdr_ZQEscalationTimeStruct, marks), "00000002 00000001 00000002 00000004 0000003b");
}

// Assignments nest with qualifications under one bound, so that a reply
// cannot run the stack out through either.
TEST(WireWorkflow, AssignmentNestingIsBounded) {
  WireState state;
  auto chain = [](int negations) {
    std::string s;
    for (int i = 0; i < negations; i++) s += "00000004 00000001 00000006 00000000 ";
    return s + "00000000";
  };
  ZQAssignStruct back{};
  ASSERT_TRUE(Decode(chain(ZQ_XDR_MAX_QUAL_DEPTH - 1), [&](XDR *x) { return xdr_ZQAssignStruct(x, &back); }));
  wiretest::Free(xdr_ZQAssignStruct, &back);
  EXPECT_FALSE(Decode(chain(ZQ_XDR_MAX_QUAL_DEPTH), [&](XDR *x) { return xdr_ZQAssignStruct(x, &back); }));
  EXPECT_EQ(back.u.arithOp, nullptr);
  ASSERT_TRUE(Decode(chain(3), [&](XDR *x) { return xdr_ZQAssignStruct(x, &back); }));
  wiretest::Free(xdr_ZQAssignStruct, &back);
}

std::string Zeros(int n) {
  std::string s;
  for (int i = 0; i < n; i++) s += " 00000000";
  return s;
}

// A set that changes the enable flag alone still codes every member, the
// other parts empty.
TEST(WireWorkflow, EnableOnlySetsCodeEveryMember) {
  WireState state(0, 0, 10);
  ZQControlPartV7 control{};
  std::string head = EncodeWith(xdr_ZQControlStructV7, control) + " 00000001 41000000";  // name "A"
  // query, if, else, help, owner, diary, properties
  std::string tail = Zeros(7);
  ZQSetFilterRequestV7 filter{};
  filter.name = const_cast<char *>("A");
  filter.changeMask = 16;
  filter.enable = 1;
  // new name, order, attachment, operation mask
  EXPECT_EQ(EncodeWith(xdr_SetFilterRequestV10, filter), head + " 00000010" + Zeros(4) + " 00000001" + tail);
  ZQSetActiveLinkRequestV7 link{};
  link.name = const_cast<char *>("A");
  link.changeMask = 128;
  link.enable = 1;
  // new name, order, attachment, groups, execute mask, control and focus
  EXPECT_EQ(EncodeWith(xdr_SetActiveLinkRequestV10, link), head + " 00000080" + Zeros(7) + " 00000001" + tail);
  ZQSetEscalationRequestV7 escalation{};
  escalation.name = const_cast<char *>("A");
  escalation.changeMask = 8;
  escalation.escalationTime = {ZQESCALATION_TYPE_INTERVAL, {300}};
  escalation.enable = 1;
  EXPECT_EQ(EncodeWith(xdr_SetEscalationRequestV10, escalation),
            head + " 00000008 00000000 00000001 0000012c 00000000 00000001" + tail);
}

// Protocol 10 adds the delete option to the name request and the property
// list to the list request; protocol 7 bounds names at 31 bytes.
TEST(WireWorkflow, SharedRequestsPerProtocol) {
  WireState state(0, 0, 10);
  ZQControlPartV7 control{};
  std::string head = EncodeWith(xdr_ZQControlStructV7, control);
  ZQNameRequestV7 del{};
  del.name = const_cast<char *>("A");
  del.option = 2;
  EXPECT_EQ(EncodeWith(xdr_NameRequestV10, del), head + " 00000001 41000000 00000002");
  EXPECT_EQ(EncodeWith(xdr_NameRequestV8, del), head + " 00000001 41000000");
  std::string longName(32, 'n');
  del.name = &longName[0];
  EXPECT_EQ(EncodeWith(xdr_NameRequestV7, del), "FAIL");
  EXPECT_NE(EncodeWith(xdr_NameRequestV8, del), "FAIL");

  ZQObjectListRequestV7 list{};
  list.schema = const_cast<char *>("");
  list.changedSince = 5;
  EXPECT_EQ(EncodeWith(xdr_ObjectListRequestV10, list), head + " 00000000 00000005 00000000");
  EXPECT_EQ(EncodeWith(xdr_ObjectListRequestV8, list), head + " 00000000 00000005");
}

}  // namespace workflowtest
