// Workflow replies of the test server playing protocol 7 next to one
// playing 11 with the same records: a filter and an escalation come out as
// at 11 through the exported calls, forms, qualification, every action
// protocol 7 has and the members around them; operands of the tags
// without a name (and tag 0) are carried as at 11; an active link action
// of a type protocol 7 has no form for passes as its type alone; and on
// the counting heap the filter call with each allocation failed in turn
// gives 154 or 300 and leaks nothing.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "recequal.h"
#include "replyhex.h"
#include "zqapi.h"
#include "zqcopy.h"
#include "zqproctable.h"
#include "zqrpccall.h"
#include "zqstubworkflow.h"
#include "../../api/wire/zqxdrworkflow.h"

namespace convert7replyflowstest {

using namespace convtest;

constexpr char kName30[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

// The forms a workflow object is attached to in both forms: 31-byte names
// at 7, counted texts at 11.
struct Forms {
  ZQAccessNameType names[2] = {"Form A", ""};
  ZQAccessNameList list7{2, names};
  ZQCountedText texts[2] = {{7, const_cast<char *>("Form A")}, {31, const_cast<char *>(kName30)}};
  ZQCountedTextList list11{2, texts};
  Forms() { strcpy(names[1], kName30); }
  ZQWorkflowConnectStruct V7() {
    ZQWorkflowConnectStruct c{ZQWORKFLOW_CONN_SCHEMA_LIST, {}};
    c.u.schemaList = reinterpret_cast<ZQNameList *>(&list7);
    return c;
  }
  ZQWorkflowConnectStruct V11() {
    ZQWorkflowConnectStruct c{ZQWORKFLOW_CONN_SCHEMA_LIST, {}};
    c.u.schemaList = reinterpret_cast<ZQNameList *>(&list11);
    return c;
  }
};

// What a filter or an escalation holds besides its forms: a qualification
// of every node kind, every filter action protocol 7 has, an else action,
// help, owner, diary and a property.
struct Workflow {
  char x[2] = "x", y[2] = "y", z[2] = "z";
  char user[5] = "Demo", text[6] = "Hello", subject[5] = "Subj", warn[8] = "Careful", log[13] = "/tmp/log.txt";
  char run[7] = "run me", sql[9] = "select 1", elseLog[14] = "/tmp/else.txt";
  ZQInternalId notifyIds[2] = {1, 8};
  ZQArithOpStruct plus{};
  ZQRelOpStruct equal{}, greater{};
  ZQQualifierStruct rel1{}, rel2{}, notNode{};
  ZQQualifierStruct query{};
  ZQRelOpStruct fromRel{};
  ZQAssignFieldStruct from{};
  ZQFieldAssignStruct sets[2]{};
  ZQPushFieldsStruct push{};
  ZQFilterActionStruct actions[8]{};
  ZQFilterActionStruct elseActions[1]{};
  ZQPropStruct prop{60001, {ZQDATA_TYPE_INTEGER, {}}};

  Workflow() {
    // field 8 = "x" AND NOT (field 7 > field 3 + 1)
    equal = {ZQREL_OP_EQUAL, {ZQFIELD, {}}, {ZQVALUE, {}}};
    equal.operandLeft.u.fieldId = 8;
    equal.operandRight.u.value = {ZQDATA_TYPE_CHAR, {}};
    equal.operandRight.u.value.u.charVal = x;
    plus.operation = ZQARITH_OP_ADD;
    plus.operandLeft.tag = ZQFIELD;
    plus.operandLeft.u.fieldId = 3;
    plus.operandRight.tag = ZQVALUE;
    plus.operandRight.u.value = {ZQDATA_TYPE_INTEGER, {}};
    plus.operandRight.u.value.u.intVal = 1;
    greater.operation = ZQREL_OP_GREATER;
    greater.operandLeft.tag = ZQFIELD;
    greater.operandLeft.u.fieldId = 7;
    greater.operandRight.tag = ZQARITH;
    greater.operandRight.u.arithOp = &plus;
    rel1.operation = ZQCOND_REL_OP;
    rel1.u.relOp = &equal;
    rel2.operation = ZQCOND_REL_OP;
    rel2.u.relOp = &greater;
    notNode.operation = ZQCOND_NOT;
    notNode.u.notQual = &rel2;
    query.operation = ZQCOND_AND;
    query.u.andor.operandLeft = &rel1;
    query.u.andor.operandRight = &notNode;

    // A field of another form with a 30-byte name, found by field 1 = "y".
    fromRel = {ZQREL_OP_EQUAL, {ZQFIELD, {}}, {ZQVALUE, {}}};
    fromRel.operandLeft.u.fieldId = 1;
    fromRel.operandRight.u.value = {ZQDATA_TYPE_CHAR, {}};
    fromRel.operandRight.u.value.u.charVal = y;
    strcpy(from.server, "@");
    strcpy(from.schema, kName30);
    from.qualifier.operation = ZQCOND_REL_OP;
    from.qualifier.u.relOp = &fromRel;
    from.tag = ZQFIELD;
    from.u.fieldId = 9;
    from.noMatchOption = 2;
    from.multiMatchOption = 3;
    sets[0].fieldId = 8;
    sets[0].assignment.assignType = ZQASSIGN_TYPE_FIELD;
    sets[0].assignment.u.field = &from;
    sets[1].fieldId = 7;
    sets[1].assignment.assignType = ZQASSIGN_TYPE_VALUE;
    sets[1].assignment.u.value = {ZQDATA_TYPE_CHAR, {}};
    sets[1].assignment.u.value.u.charVal = y;
    push.field = from;
    push.assign.assignType = ZQASSIGN_TYPE_VALUE;
    push.assign.u.value = {ZQDATA_TYPE_CHAR, {}};
    push.assign.u.value.u.charVal = z;

    ZQFilterActionNotify &n = actions[0].u.notify;
    actions[0].action = ZQFILTER_ACTION_NOTIFY;
    n.user = user;
    n.notifyText = text;
    n.notifyPriority = 1;
    n.notifyMechanism = 2;
    n.subjectText = subject;
    n.fieldIdListType = ZQNOTIFY_FIELDS_LIST;
    n.fieldIdList = {2, notifyIds};
    actions[1].action = ZQFILTER_ACTION_MESSAGE;
    actions[1].u.message = {ZQMESSAGE_WARNING, 4711, warn};
    actions[2].action = ZQFILTER_ACTION_LOG;
    actions[2].u.logFile = log;
    actions[3].action = ZQFILTER_ACTION_FIELDS;
    actions[3].u.setFields.fieldList = {2, sets};
    actions[4].action = ZQFILTER_ACTION_PROCESS;
    actions[4].u.process = run;
    actions[5].action = ZQFILTER_ACTION_FIELDP;
    actions[5].u.pushFields.pushFieldsList = {1, &push};
    actions[6].action = ZQFILTER_ACTION_SQL;
    strcpy(actions[6].u.sqlCommand.server, "@");
    actions[6].u.sqlCommand.command = sql;
    actions[7].action = ZQFILTER_ACTION_GOTOACTION;
    actions[7].u.gotoAction = {1, 3};
    elseActions[0].action = ZQFILTER_ACTION_LOG;
    elseActions[0].u.logFile = elseLog;
    prop.value.u.intVal = 42;
  }

  template <typename R>
  void Fill(R &r) {
    r.enable = 1;
    r.query = query;
    r.actions = {8, actions};
    r.elseActions = {1, elseActions};
    r.helpText = {5, const_cast<char *>("help")};
    r.timestamp = 1700000001;
    strcpy(r.owner, "Owner");
    strcpy(r.lastChanged, kName30);
    r.changeDiary = {6, const_cast<char *>("diary")};
    r.objProps = {1, &prop};
  }
};

// What a filter or escalation call hands out.
struct Got {
  ZQWorkflowConnectStruct forms{};
  uint32_t enable = 99;
  ZQQualifierStruct query{};
  ZQFilterActionList actions{}, elseActions{};
  char *help = nullptr, *diary = nullptr;
  ZQTimestamp timestamp = 0;
  ZQAccessNameType owner = "sentinel", lastChanged = "sentinel";
  ZQPropList props{};
  ~Got() {
    FreeZQWorkflowConnectStruct(&forms, FALSE);
    FreeZQQualifierStruct(&query, FALSE);
    FreeZQFilterActionList(&actions, FALSE);
    FreeZQFilterActionList(&elseActions, FALSE);
    ZQFree(help);
    ZQFree(diary);
    FreeZQPropList(&props, FALSE);
  }
};

void ExpectSame(const Got &old, const Got &now) {
  ASSERT_EQ(old.forms.type, uint32_t(ZQWORKFLOW_CONN_SCHEMA_LIST));
  ASSERT_NE(old.forms.u.schemaList, nullptr);
  receq::Diff d;
  EXPECT_TRUE(receq::Flat(d, "forms", *old.forms.u.schemaList, *now.forms.u.schemaList)) << d.where;
  EXPECT_EQ(old.enable, now.enable);
  EXPECT_TRUE(receq::Same(d, old.query, now.query)) << d.where;
  EXPECT_TRUE(receq::Items(d, "actions", old.actions, now.actions, [](receq::Diff &d, auto &a, auto &b) {
    return receq::Same(d, a, b);
  })) << d.where;
  EXPECT_TRUE(receq::Items(d, "else", old.elseActions, now.elseActions, [](receq::Diff &d, auto &a, auto &b) {
    return receq::Same(d, a, b);
  })) << d.where;
  EXPECT_TRUE(receq::Text(d, "help", old.help, now.help)) << d.where;
  EXPECT_TRUE(receq::Text(d, "diary", old.diary, now.diary)) << d.where;
  EXPECT_EQ(old.timestamp, now.timestamp);
  EXPECT_STREQ(old.owner, now.owner);
  EXPECT_STREQ(old.lastChanged, now.lastChanged);
  EXPECT_TRUE(receq::Same(d, old.props, now.props)) << d.where;
}

int GetFilter(Client &c, uint32_t *order, uint32_t *opSet, Got *g, Status *s) {
  return ZQGetFilter(&c.control, "F", order, &g->forms, opSet, &g->enable, &g->query, &g->actions, &g->elseActions,
                     &g->help, &g->timestamp, g->owner, g->lastChanged, &g->diary, &g->props, s);
}

// The whole filter through the exported call: the same as at 11, the
// forms as names, the qualification node for node, every action.
TEST(Protocol7Replies, FilterComesAsAt11) {
  Forms forms;
  Workflow flow;
  ZQGetFilterResultV7 r7{};
  ZQGetFilterResult r11{};
  flow.Fill(r7);
  flow.Fill(r11);
  r7.order = r11.order = 500;
  r7.opSet = r11.opSet = 6;
  r7.schemas = forms.V7();
  r11.schemas = forms.V11();
  Client v7, v11;
  ASSERT_TRUE(v7.Start(7, ReplyLine(21, Hex(xdr_GetFilterResultV7, &r7)))) << v7.server.error();
  ASSERT_TRUE(v11.Start(11, ReplyLine(21, Hex(xdr_GetFilterResult, &r11)))) << v11.server.error();
  Got old, now;
  uint32_t oldOrder = 0, nowOrder = 0, oldOps = 0, nowOps = 0;
  Status s7, s11;
  ASSERT_LT(GetFilter(v7, &oldOrder, &oldOps, &old, &s7), ZQRETURN_ERROR) << s7.First() << " " << v7.server.ServerOutput();
  ASSERT_LT(GetFilter(v11, &nowOrder, &nowOps, &now, &s11), ZQRETURN_ERROR) << s11.First();
  EXPECT_EQ(oldOrder, 500u);
  EXPECT_EQ(oldOrder, nowOrder);
  EXPECT_EQ(oldOps, nowOps);
  ExpectSame(old, now);
  ASSERT_EQ(old.forms.u.schemaList->numItems, 2u);
  EXPECT_STREQ(old.forms.u.schemaList->items[1], kName30);
  ASSERT_EQ(old.actions.numItems, 8u);
  EXPECT_STREQ(old.actions.items[3].u.setFields.fieldList.items[0].assignment.u.field->schema, kName30);
}

TEST(Protocol7Replies, EscalationComesAsAt11) {
  Forms forms;
  Workflow flow;
  ZQGetEscalationResultV7 r7{};
  ZQGetEscalationResult r11{};
  flow.Fill(r7);
  flow.Fill(r11);
  r7.escalationTime = r11.escalationTime = {ZQESCALATION_TYPE_INTERVAL, {}};
  r7.escalationTime.u.interval = r11.escalationTime.u.interval = 3600;
  r7.schemas = forms.V7();
  r11.schemas = forms.V11();
  Client v7, v11;
  ASSERT_TRUE(v7.Start(7, ReplyLine(48, Hex(xdr_GetEscalationResultV7, &r7)))) << v7.server.error();
  ASSERT_TRUE(v11.Start(11, ReplyLine(48, Hex(xdr_GetEscalationResult, &r11)))) << v11.server.error();
  Got got[2];
  ZQEscalationTimeStruct when[2]{};
  Client *clients[2] = {&v7, &v11};
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i ? "11" : "7");
    Got &g = got[i];
    Status s;
    ASSERT_LT(ZQGetEscalation(&clients[i]->control, "E", &when[i], &g.forms, &g.enable, &g.query, &g.actions,
                              &g.elseActions, &g.help, &g.timestamp, g.owner, g.lastChanged, &g.diary, &g.props, &s),
              ZQRETURN_ERROR)
        << s.First() << " " << clients[i]->server.ServerOutput();
  }
  EXPECT_EQ(when[0].escalationTmType, uint32_t(ZQESCALATION_TYPE_INTERVAL));
  EXPECT_EQ(when[0].u.interval, 3600);
  ExpectSame(got[0], got[1]);
}

// Operands of tag 0 and of the tags 12 to 23, which carry one word and no
// name, in a relation and in arithmetic: carried as at 11.
TEST(Protocol7Replies, OperandTagsWithoutANameComeAsAt11) {
  std::vector<uint32_t> tags = {0};
  for (uint32_t t = 12; t <= 23; t++) tags.push_back(t);
  for (uint32_t tag : tags) {
    SCOPED_TRACE(tag);
    ZQFieldValueOrArithStruct operand{tag, {}};
    if (tag) operand.u.fieldId = 1000 + tag;
    // (operand = field 8) OR (field 7 < -operand)
    ZQRelOpStruct left{ZQREL_OP_EQUAL, operand, {ZQFIELD, {}}};
    left.operandRight.u.fieldId = 8;
    ZQArithOpStruct negate{};
    negate.operation = ZQARITH_OP_NEGATE;
    negate.operandRight = operand;
    ZQRelOpStruct right{ZQREL_OP_LESS, {ZQFIELD, {}}, {ZQARITH, {}}};
    right.operandLeft.u.fieldId = 7;
    right.operandRight.u.arithOp = &negate;
    ZQQualifierStruct a{}, b{};
    a.operation = b.operation = ZQCOND_REL_OP;
    a.u.relOp = &left;
    b.u.relOp = &right;
    ZQGetFilterResultV7 r7{};
    ZQGetFilterResult r11{};
    r7.query.operation = r11.query.operation = ZQCOND_OR;
    r7.query.u.andor = r11.query.u.andor = {&a, &b};
    Client v7, v11;
    ASSERT_TRUE(v7.Start(7, ReplyLine(21, Hex(xdr_GetFilterResultV7, &r7)))) << v7.server.error();
    ASSERT_TRUE(v11.Start(11, ReplyLine(21, Hex(xdr_GetFilterResult, &r11)))) << v11.server.error();
    Got old, now;
    Status s7, s11;
    ASSERT_LT(GetFilter(v7, nullptr, nullptr, &old, &s7), ZQRETURN_ERROR) << s7.First() << " " << v7.server.ServerOutput();
    ASSERT_LT(GetFilter(v11, nullptr, nullptr, &now, &s11), ZQRETURN_ERROR) << s11.First();
    receq::Diff d;
    EXPECT_TRUE(receq::Same(d, old.query, now.query)) << d.where;
    ASSERT_EQ(old.query.operation, uint32_t(ZQCOND_OR));
    const ZQFieldValueOrArithStruct &got = old.query.u.andor.operandLeft->u.relOp->operandLeft;
    EXPECT_EQ(got.tag, tag);
    if (tag) {
      EXPECT_EQ(got.u.fieldId, 1000 + tag);
    }
    const ZQArithOpStruct *arith = old.query.u.andor.operandRight->u.relOp->operandRight.u.arithOp;
    ASSERT_NE(arith, nullptr);
    EXPECT_EQ(arith->operandRight.tag, tag);
  }
}

// An active link's actions: run process "~~~~", an action of type 20
// and run process "after". The client does not code type 20: the reply
// is coded with a commit action (its type alone too) whose type word,
// after the marker process, then becomes 20.
std::string LaterActionReply() {
  char marker[5] = "~~~~", after[6] = "after";
  ZQActiveLinkActionStruct actions[3]{};
  actions[0].action = ZQACTIVE_LINK_ACTION_PROCESS;
  actions[0].u.process = marker;
  actions[1].action = ZQACTIVE_LINK_ACTION_COMMITC;
  actions[2].action = ZQACTIVE_LINK_ACTION_PROCESS;
  actions[2].u.process = after;
  ZQGetActiveLinkResultV7 link{};
  link.actions = {3, actions};
  return Patched(Hex(xdr_GetActiveLinkResultV7, &link), "00000003000000047e7e7e7e", "00000014");
}

// An active link action of a type protocol 7 has no form for comes as its
// type alone and passes so, between actions that keep what they hold.
TEST(Protocol7Replies, ALaterActiveLinkActionPassesAsItsTypeAlone) {
  std::string hex = LaterActionReply();
  Client v7;
  ASSERT_TRUE(v7.Start(7, ReplyLine(38, hex))) << v7.server.error();
  ZQActiveLinkActionList got{};
  Status s;
  ASSERT_LT(ZQGetActiveLink(&v7.control, "AL", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            &got, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  ASSERT_EQ(got.numItems, 3u);
  EXPECT_STREQ(got.items[0].u.process, "~~~~");
  EXPECT_EQ(got.items[1].action, 20u);
  ZQActiveLinkActionStruct empty{};
  empty.action = 20;
  EXPECT_EQ(memcmp(&got.items[1], &empty, sizeof empty), 0) << "more than its type";
  EXPECT_STREQ(got.items[2].u.process, "after");
  FreeZQActiveLinkActionList(&got, FALSE);
}

#ifdef ZQAPI_HEAP_CHECK

// Such an action left in the reply (no place for the actions given) is
// released with the rest: the actions after it leak nothing.
TEST(Convert7ReplyHeap, ALaterActiveLinkActionLeftInTheReplyLeaksNothing) {
  std::string hex = LaterActionReply();
  Local local;
  ASSERT_NE(local.session, nullptr);
  bool converted = false;
  int32_t message = -1;
  ASSERT_TRUE(ReplyUp(local, hex, xdr_GetActiveLinkResultV7, CallGetActiveLinkV7, CallGetActiveLinkV11, -1,
                      &converted, &message));
  EXPECT_TRUE(converted) << message;
  // A second run finds the session's buffers in place.
  long before = ZQHeapLiveBlocks();
  ASSERT_TRUE(ReplyUp(local, hex, xdr_GetActiveLinkResultV7, CallGetActiveLinkV7, CallGetActiveLinkV11, -1,
                      &converted, &message));
  EXPECT_TRUE(converted);
  EXPECT_EQ(ZQHeapLiveBlocks(), before) << "blocks leaked";
}

// The whole call with each allocation failed in turn, the request's
// narrowing, the reply's decoding (which the call sends again) and its
// conversion included: the call succeeds whole or gives 2 with 154 or 300,
// and nothing leaks. A whole call after each brings the session back to
// what it keeps between calls.
TEST(Convert7ReplyHeap, FailingEachAllocationOfAFilterCallInTurnLeaksNothing) {
  Forms forms;
  Workflow flow;
  ZQGetFilterResultV7 r7{};
  flow.Fill(r7);
  r7.schemas = forms.V7();
  Client v7;
  ASSERT_TRUE(v7.Start(7, ReplyLine(21, Hex(xdr_GetFilterResultV7, &r7)))) << v7.server.error();
  // 0 or the first message; -1 when a call fails without one.
  auto call = [&](long failAfter, bool *whole) {
    Got got;
    Status s;
    ZQHeapFailAfter(failAfter);
    int rc = GetFilter(v7, nullptr, nullptr, &got, &s);
    ZQHeapFailAfter(-1);
    *whole = rc < ZQRETURN_ERROR && got.actions.numItems == 8;
    return *whole ? 0 : rc == ZQRETURN_ERROR && s.numItems ? s.First() : -1;
  };
  // A first pass lets the session take what it keeps once some of its
  // calls failed (its local error, a connection made again).
  constexpr long kRuns = 120;  // far past the call's last allocation
  bool whole = false;
  for (long n = 0; n < kRuns; n++) {
    call(n, &whole);
    call(-1, &whole);
  }
  long baseline = ZQHeapLiveBlocks();
  int failed = 0;
  for (long n = 0; n < kRuns; n++) {
    SCOPED_TRACE(n);
    int32_t message = call(n, &whole);
    if (!whole) {
      failed++;
      EXPECT_TRUE(message == ZQERR_NO_MEMORY || message == ZQCOPY_NO_MEMORY) << message;
    }
    ASSERT_EQ(call(-1, &whole), 0);
    EXPECT_EQ(ZQHeapLiveBlocks(), baseline) << "blocks leaked";
  }
  EXPECT_EQ(call(kRuns, &whole), 0);
  EXPECT_GT(failed, 0);
}

#endif

}  // namespace convert7replyflowstest
