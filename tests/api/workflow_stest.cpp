// The filter, active link and escalation calls end to end against the
// stateful test server: objects with an action of every type read back
// equal, sets change what their bits say and send every member (the
// defaults of enable and escalation time included), lists go by form and
// time, calls with bad arguments never reach the server, and get several
// of active links goes out on the list class with the long time-out.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../server/test_server.h"
#include "recequal.h"
#include "recsamples.h"
#include "replyhex.h"
#include "statescript.h"
#include "apistatus.h"
#include "zqapi.h"
#include "zqcheck.h"
#include "zqxdrworkflow.h"

namespace workflowstest {

// An attachment to the named forms, on the library's heap.
ZQWorkflowConnectStruct Attach(std::initializer_list<const char *> forms) {
  ZQWorkflowConnectStruct c{};
  c.type = ZQWORKFLOW_CONN_SCHEMA_LIST;
  c.u.schemaList = New<ZQNameList>();
  c.u.schemaList->numItems = static_cast<uint32_t>(forms.size());
  c.u.schemaList->items = NewArray<ZQNameType>(forms.size());
  int i = 0;
  for (const char *f : forms) SET_NAME(c.u.schemaList->items[i++], f);
  return c;
}

std::vector<std::string> Names(const ZQNameList &l) { return {l.items, l.items + l.numItems}; }

// The samples fill every member for the copy tests; the calls' checks also
// want the match options in range, and the wire a negation's left operand
// (which the qualification check makes a field).
void Valid(ZQAssignStruct *a);
void Valid(ZQAssignFieldStruct *f) {
  f->noMatchOption = f->multiMatchOption = 1;
  ZQStatusList ignored{};
  CheckQualifier(&f->qualifier, true, &ignored);
  FreeZQStatusList(&ignored, FALSE);
}
void Valid(uint32_t n, ZQAssignStruct *items) {
  for (uint32_t i = 0; i < n; i++) Valid(&items[i]);
}
void Valid(ZQAssignStruct *a) {
  switch (a->assignType) {
    case ZQASSIGN_TYPE_FIELD: Valid(a->u.field); break;
    case ZQASSIGN_TYPE_ARITH: Valid(&a->u.arithOp->operandLeft), Valid(&a->u.arithOp->operandRight); break;
    case ZQASSIGN_TYPE_FUNCTION: Valid(a->u.function->numItems, a->u.function->parameterList); break;
    case ZQASSIGN_TYPE_SQL: a->u.sql->noMatchOption = a->u.sql->multiMatchOption = 1; break;
    case ZQASSIGN_TYPE_FILTER_API: Valid(a->u.filterApi->numItems, a->u.filterApi->inputValues); break;
  }
}
void Valid(ZQFieldAssignList *l) {
  for (uint32_t i = 0; i < l->numItems; i++) Valid(&l->items[i].assignment);
}
void Valid(ZQPushFieldsList *l) {
  for (uint32_t i = 0; i < l->numItems; i++) Valid(&l->items[i].field), Valid(&l->items[i].assign);
}
void Valid(ZQCallGuideStruct *g) { Valid(&g->inputValueFieldPairs), Valid(&g->outputValueFieldPairs); }
void Valid(ZQFilterActionList *l) {
  for (uint32_t i = 0; i < l->numItems; i++) {
    auto &u = l->items[i].u;
    switch (l->items[i].action) {
      case ZQFILTER_ACTION_FIELDS: Valid(&u.setFields.fieldList); break;
      case ZQFILTER_ACTION_FIELDP: Valid(&u.pushFields.pushFieldsList); break;
      case ZQFILTER_ACTION_CALLGUIDE: Valid(&u.callGuide); break;
    }
  }
}
void Valid(ZQActiveLinkActionList *l) {
  for (uint32_t i = 0; i < l->numItems; i++) {
    auto &u = l->items[i].u;
    switch (l->items[i].action) {
      case ZQACTIVE_LINK_ACTION_FIELDS: Valid(&u.setFields.fieldList); break;
      case ZQACTIVE_LINK_ACTION_FIELDP: Valid(&u.pushFields.pushFieldsList); break;
      case ZQACTIVE_LINK_ACTION_CALLGUIDE: Valid(&u.callGuide); break;
      case ZQACTIVE_LINK_ACTION_OPENDLG: {
        Valid(&u.openDlg.inputValueFieldPairs), Valid(&u.openDlg.outputValueFieldPairs);
        ZQStatusList ignored{};
        CheckQualifier(&u.openDlg.query, true, &ignored);
        FreeZQStatusList(&ignored, FALSE);
        break;
      }
    }
  }
}

class WorkflowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.StartWithState(11, "form Alpha\n", SessionScript())) << server_.error();
    ASSERT_EQ(ZQInitialization(&control_, &status_), 0);
    strcpy(control_.server, "127.0.0.1");
    strcpy(control_.user, "Demo");
    strcpy(control_.password, "pw");
    ASSERT_EQ(ZQSetServerPort(&control_, control_.server, server_.port(), 0, &status_), 0);
    query_ = SampleQualifier();
    filterActions_ = SampleFilterActions();
    Valid(&filterActions_);
    linkActions_ = SampleActiveLinkActions();
    Valid(&linkActions_);
    connect_ = Attach({"Alpha", "Beta"});
    props_ = SampleProps();
  }
  void TearDown() override {
    if (HasFailure()) ADD_FAILURE() << "server: " << server_.ServerOutput();
    FreeZQQualifierStruct(query_, TRUE);
    FreeZQFilterActionList(&filterActions_, FALSE);
    FreeZQActiveLinkActionList(&linkActions_, FALSE);
    FreeZQWorkflowConnectStruct(&connect_, FALSE);
    FreeZQPropList(&props_, FALSE);
    if (control_.sessionId) ZQTermination(&control_, &status_);
  }

  // The argument bytes (hex) of each call of a procedure, in order.
  std::vector<std::string> Calls(unsigned proc) {
    std::vector<std::string> out;
    std::istringstream log(server_.CallLog());
    std::string prog, vers, hex;
    unsigned p;
    while (log >> prog >> vers >> p >> hex)
      if (p == proc) out.push_back(hex);
    return out;
  }
  template <typename Record>
  bool LastRequest(unsigned proc, bool_t (*coder)(XDR *, Record *), Record *r) {
    std::vector<std::string> calls = Calls(proc);
    return !calls.empty() && DecodeHex(calls.back(), coder, r);
  }

  // A filter with every part, its If actions of every type.
  int CreateFilter(const char *name, ZQWorkflowConnectStruct *connect, ZQStatusList *status) {
    ZQFilterActionStruct gotoAction{};
    gotoAction.action = ZQFILTER_ACTION_GOTOACTION;
    gotoAction.u.gotoAction = {ZQGOTO_ABSOLUTE_ORDER, 3};
    ZQFilterActionList elses{1, &gotoAction};
    return ZQCreateFilter(&control_, name, 500, connect, 5, 1, query_, &filterActions_, &elses, "Help", "Owner",
                          "First", &props_, status);
  }

  TestServer server_;
  ZQControlStruct control_{};
  Status status_;
  ZQQualifierStruct *query_ = nullptr;
  ZQFilterActionList filterActions_{};
  ZQActiveLinkActionList linkActions_{};
  ZQWorkflowConnectStruct connect_{};
  ZQPropList props_{};
};

template <typename T>
void ExpectSame(const T &a, const T &b) {
  receq::Diff d;
  EXPECT_TRUE(receq::Same(d, a, b)) << d.where;
}

template <typename List>
void ExpectSameItems(const List &a, const List &b) {
  ASSERT_EQ(a.numItems, b.numItems);
  for (uint32_t i = 0; i < a.numItems; i++) {
    SCOPED_TRACE(i);
    ExpectSame(a.items[i], b.items[i]);
  }
}

TEST_F(WorkflowTest, FilterWithEveryActionReadsBackEqual) {
  Status status;
  ASSERT_LT(CreateFilter("F1", &connect_, &status), ZQRETURN_ERROR) << status.First();

  uint32_t order = 0, opSet = 0, enable = 9;
  ZQWorkflowConnectStruct connect{};
  ZQQualifierStruct query{};
  ZQFilterActionList ifs{}, elses{};
  char *help = nullptr, *diary = nullptr;
  ZQTimestamp when = 0;
  ZQAccessNameType owner, changer;
  ZQPropList props{};
  ASSERT_LT(ZQGetFilter(&control_, "F1", &order, &connect, &opSet, &enable, &query, &ifs, &elses, &help, &when,
                        owner, changer, &diary, &props, &status),
            ZQRETURN_ERROR)
      << status.First();
  EXPECT_EQ(order, 500u);
  EXPECT_EQ(opSet, 5u);
  EXPECT_EQ(enable, 1u);
  ASSERT_EQ(connect.type, uint32_t(ZQWORKFLOW_CONN_SCHEMA_LIST));
  ASSERT_NE(connect.u.schemaList, nullptr);
  EXPECT_EQ(Names(*connect.u.schemaList), (std::vector<std::string>{"Alpha", "Beta"}));
  ExpectSame(query, *query_);
  ExpectSameItems(ifs, filterActions_);
  ASSERT_EQ(elses.numItems, 1u);
  EXPECT_EQ(elses.items[0].u.gotoAction.fieldIdOrValue, 3u);
  ExpectSame(props, props_);
  EXPECT_STREQ(help, "Help");
  EXPECT_STREQ(diary, "First");
  EXPECT_STREQ(owner, "Owner");
  EXPECT_STREQ(changer, "Demo");
  EXPECT_NE(when, 0);
  FreeZQWorkflowConnectStruct(&connect, FALSE);
  FreeZQQualifierStruct(&query, FALSE);
  FreeZQFilterActionList(&ifs, FALSE);
  FreeZQFilterActionList(&elses, FALSE);
  FreeZQPropList(&props, FALSE);
  ZQFree(help);
  ZQFree(diary);

  // Without outputs for them, the optional parts are not asked for.
  ASSERT_LT(ZQGetFilter(&control_, "F1", &order, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR);
  ZQObjectGetRequest sent{};
  ASSERT_TRUE(LastRequest(21, xdr_ObjectGetRequest, &sent));
  EXPECT_EQ(sent.wanted, 0u);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_ObjectGetRequest), reinterpret_cast<char *>(&sent));
}

TEST_F(WorkflowTest, ActiveLinkWithEveryActionReadsBackEqual) {
  ZQInternalId groupIds[] = {3, 7};
  ZQInternalIdList groups{2, groupIds};
  ZQInternalId controlField = 8, focusField = 9;
  Status status;
  ASSERT_LT(ZQCreateActiveLink(&control_, "AL1", 10, &connect_, &groups, 0x41, &controlField, &focusField, 0,
                               query_, &linkActions_, nullptr, "Help", "Owner", "", &props_, &status),
            ZQRETURN_WARNING)
      << status.First();

  uint32_t order = 0, mask = 0, enable = 9;
  ZQInternalId control = 0, focus = 0;
  ZQWorkflowConnectStruct connect{};
  ZQInternalIdList groupsBack{};
  ZQActiveLinkActionList ifs{}, elses{};
  ASSERT_LT(ZQGetActiveLink(&control_, "AL1", &order, &connect, &groupsBack, &mask, &control, &focus, &enable,
                            nullptr, &ifs, &elses, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR)
      << status.First();
  EXPECT_EQ(order, 10u);
  EXPECT_EQ(mask, 0x41u);
  EXPECT_EQ(control, 8u);
  EXPECT_EQ(focus, 9u);
  EXPECT_EQ(enable, 0u);
  ASSERT_EQ(groupsBack.numItems, 2u);
  EXPECT_EQ(groupsBack.items[1], 7u);
  EXPECT_EQ(Names(*connect.u.schemaList), (std::vector<std::string>{"Alpha", "Beta"}));
  ExpectSameItems(ifs, linkActions_);
  EXPECT_EQ(elses.numItems, 0u);
  FreeZQWorkflowConnectStruct(&connect, FALSE);
  FreeZQInternalIdList(&groupsBack, FALSE);
  FreeZQActiveLinkActionList(&ifs, FALSE);
  FreeZQActiveLinkActionList(&elses, FALSE);
}

TEST_F(WorkflowTest, EscalationsOfBothTimeTypesReadBack) {
  ZQEscalationTimeStruct interval{};
  interval.escalationTmType = ZQESCALATION_TYPE_INTERVAL;
  interval.u.interval = 600;
  ZQEscalationTimeStruct marks{};
  marks.escalationTmType = ZQESCALATION_TYPE_TIMEMARK;
  marks.u.date = {0x4, 0x2, 0x100, 30};
  ZQFilterActionList ifs{1, &filterActions_.items[2]};  // the log action
  Status status;
  ASSERT_EQ(ZQCreateEscalation(&control_, "E1", &interval, &connect_, 1, nullptr, &ifs, nullptr, nullptr, nullptr,
                               nullptr, nullptr, &status),
            0)
      << status.First();
  ASSERT_EQ(ZQCreateEscalation(&control_, "E2", &marks, nullptr, 0, nullptr, &ifs, nullptr, nullptr, nullptr, nullptr,
                               nullptr, &status),
            0)
      << status.First();

  static const struct {
    const char *name;
    const ZQEscalationTimeStruct *time;
  } kCases[] = {{"E1", &interval}, {"E2", &marks}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    ZQEscalationTimeStruct back{};
    ZQFilterActionList ifsBack{};
    ASSERT_LT(ZQGetEscalation(&control_, c.name, &back, nullptr, nullptr, nullptr, &ifsBack, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR);
    EXPECT_EQ(memcmp(&back, c.time, sizeof back), 0);
    ExpectSameItems(ifsBack, ifs);
    FreeZQFilterActionList(&ifsBack, FALSE);
  }

  // Several at once: one element per name asked, an unknown name not there.
  ZQNameType asked[] = {"E2", "None", "E1"};
  ZQNameList askedList{3, asked};
  ZQBooleanList exists{};
  ZQEscalationTimeList times{};
  ZQWorkflowConnectList connects{};
  ZQNameList names{};
  ASSERT_LT(ZQGetMultipleEscalations(&control_, 0, &askedList, &exists, &names, &times, &connects, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     &status),
            ZQRETURN_ERROR)
      << status.First();
  ASSERT_EQ(exists.numItems, 3u);
  EXPECT_EQ(exists.items[0], 1);
  EXPECT_EQ(exists.items[1], 0);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"E2", "", "E1"}));
  ASSERT_EQ(times.numItems, 3u);
  EXPECT_EQ(memcmp(&times.items[0], &marks, sizeof marks), 0);
  EXPECT_EQ(times.items[2].u.interval, 600);
  ASSERT_EQ(connects.numItems, 3u);
  EXPECT_EQ(connects.items[0].type, 0u);
  EXPECT_EQ(Names(*connects.items[2].u.schemaList), (std::vector<std::string>{"Alpha", "Beta"}));
  FreeZQBooleanList(&exists, FALSE);
  FreeZQNameList(&names, FALSE);
  ZQFree(times.items);
  FreeZQWorkflowConnectList(&connects, FALSE);
}

// Each set changes the parts its bits name and leaves the others.
TEST_F(WorkflowTest, SetChangesOnlyWhatItsBitsSay) {
  Status status;
  ASSERT_LT(CreateFilter("F1", &connect_, &status), ZQRETURN_ERROR) << status.First();
  uint32_t order = 7, opSet = 3;
  ASSERT_EQ(ZQSetFilter(&control_, "F1", nullptr, &order, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        "New help", nullptr, "Second", nullptr, &status),
            0)
      << status.First();
  ASSERT_EQ(ZQSetFilter(&control_, "F1", "F2", nullptr, nullptr, &opSet, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, &status),
            0)
      << status.First();
  uint32_t orderBack = 0, opSetBack = 0;
  ZQWorkflowConnectStruct connect{};
  ZQFilterActionList ifs{};
  char *help = nullptr, *diary = nullptr;
  ASSERT_LT(ZQGetFilter(&control_, "F2", &orderBack, &connect, &opSetBack, nullptr, nullptr, &ifs, nullptr, &help,
                        nullptr, nullptr, nullptr, &diary, nullptr, &status),
            ZQRETURN_ERROR)
      << status.First();
  EXPECT_EQ(orderBack, 7u);
  EXPECT_EQ(opSetBack, 3u);
  EXPECT_EQ(Names(*connect.u.schemaList), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(ifs.numItems, filterActions_.numItems);
  EXPECT_STREQ(help, "New help");
  EXPECT_STREQ(diary, "First\nSecond");
  FreeZQWorkflowConnectStruct(&connect, FALSE);
  FreeZQFilterActionList(&ifs, FALSE);
  ZQFree(help);
  ZQFree(diary);
  EXPECT_EQ(ZQGetFilter(&control_, "F1", &orderBack, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR);

  ASSERT_EQ(ZQDeleteFilter(&control_, "F2", 0, &status), 0);
  EXPECT_EQ(ZQGetFilter(&control_, "F2", &orderBack, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR);
}

// Lists go by the form an object is attached to and by its change time.
TEST_F(WorkflowTest, ListsByFormAndTime) {
  Status status;
  ZQWorkflowConnectStruct gamma = Attach({"Gamma"});
  ASSERT_LT(CreateFilter("F1", &connect_, &status), ZQRETURN_ERROR) << status.First();
  ASSERT_LT(CreateFilter("F2", &gamma, &status), ZQRETURN_ERROR) << status.First();
  ASSERT_LT(CreateFilter("F3", nullptr, &status), ZQRETURN_ERROR) << status.First();
  FreeZQWorkflowConnectStruct(&gamma, FALSE);
  static const struct {
    const char *form;
    ZQTimestamp since;
    std::vector<std::string> want;
  } kCases[] = {
      {nullptr, 0, {"F1", "F2", "F3"}},
      {"Beta", 0, {"F1"}},
      {"Gamma", 0, {"F2"}},
      {"Delta", 0, {}},
      {"", 0x7FFFFFFF, {}},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.form ? c.form : "(none)");
    ZQNameList names{};
    ASSERT_EQ(ZQGetListFilter(&control_, c.form, c.since, nullptr, &names, &status), 0) << status.First();
    EXPECT_EQ(Names(names), c.want);
    FreeZQNameList(&names, FALSE);
  }
}

// What a set sends: every member, the default enable and time for those
// not given, the change mask of what was given, an empty unchanged name.
TEST_F(WorkflowTest, SetRequestsCarryEveryMember) {
  Status status;
  uint32_t disabled = 0;

  ASSERT_EQ(ZQSetFilter(&control_, "F1", "F1", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Help",
                        nullptr, nullptr, nullptr, &status),
            ZQRETURN_ERROR);  // the server has no such filter
  ZQSetFilterRequest filter{};
  ASSERT_TRUE(LastRequest(22, xdr_SetFilterRequest, &filter));
  EXPECT_EQ(filter.changeMask, 256u);
  EXPECT_STREQ(filter.newName, "");
  EXPECT_EQ(filter.enable, 1u);
  EXPECT_EQ(filter.schemas.type, 0u);
  EXPECT_EQ(filter.query.operation, 0u);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SetFilterRequest), reinterpret_cast<char *>(&filter));

  ZQSetFilter(&control_, "F1", "F9", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, &status);
  EXPECT_NE(status.First(), ZQWARN_NOTHING_TO_CHANGE);
  ASSERT_TRUE(LastRequest(22, xdr_SetFilterRequest, &filter));
  EXPECT_EQ(filter.changeMask, 1u);
  EXPECT_STREQ(filter.newName, "F9");
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SetFilterRequest), reinterpret_cast<char *>(&filter));

  ZQSetFilter(&control_, "F1", nullptr, nullptr, nullptr, nullptr, &disabled, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr, nullptr, &status);
  ASSERT_TRUE(LastRequest(22, xdr_SetFilterRequest, &filter));
  EXPECT_EQ(filter.changeMask, 16u);
  EXPECT_EQ(filter.enable, 0u);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SetFilterRequest), reinterpret_cast<char *>(&filter));

  ZQSetActiveLink(&control_, "AL", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &disabled, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  ZQSetActiveLinkRequest link{};
  ASSERT_TRUE(LastRequest(39, xdr_SetActiveLinkRequest, &link));
  EXPECT_EQ(link.changeMask, 128u);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SetActiveLinkRequest), reinterpret_cast<char *>(&link));

  ZQSetEscalation(&control_, "E", nullptr, nullptr, nullptr, &disabled, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, &status);
  ZQSetEscalationRequest escalation{};
  ASSERT_TRUE(LastRequest(49, xdr_SetEscalationRequest, &escalation));
  EXPECT_EQ(escalation.changeMask, 8u);
  EXPECT_EQ(escalation.escalationTime.escalationTmType, uint32_t(ZQESCALATION_TYPE_INTERVAL));
  EXPECT_EQ(escalation.escalationTime.u.interval, 300);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SetEscalationRequest), reinterpret_cast<char *>(&escalation));
}

// Calls refused before anything is sent.
TEST_F(WorkflowTest, BadArgumentsNeverReachTheServer) {
  ZQWorkflowConnectStruct typeTwo{};
  typeTwo.type = 2;
  uint32_t order1001 = 1001, badOpSet = 32, badEnable = 2;
  static const ZQEscalationTimeStruct kInterval{ZQESCALATION_TYPE_INTERVAL, {60}};
  ZQEscalationTimeStruct interval = kInterval;
  ZQEscalationTimeStruct zeroInterval{ZQESCALATION_TYPE_INTERVAL, {0}};
  ZQEscalationTimeStruct minute60{};
  minute60.escalationTmType = ZQESCALATION_TYPE_TIMEMARK;
  minute60.u.date = {0, 1, 1, 60};
  ZQFilterActionList *ifs = &filterActions_;
  ZQActiveLinkActionList *links = &linkActions_;
  struct Case {
    const char *what;
    unsigned proc;
    int32_t number;
    std::function<int(ZQStatusList *)> call;
  };
  const Case kCases[] = {
      {"same name, order 1001", 22, ZQERR_BAD_ORDER,
       [&](ZQStatusList *s) {
         return ZQSetFilter(&control_, "F", "F", &order1001, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"nothing to change", 22, ZQWARN_NOTHING_TO_CHANGE,
       [&](ZQStatusList *s) {
         return ZQSetFilter(&control_, "F", "F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"attachment type 2", 22, ZQERR_BAD_WORKFLOW_CONNECT,
       [&](ZQStatusList *s) {
         return ZQSetFilter(&control_, "F", nullptr, nullptr, &typeTwo, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"operation mask 32", 22, ZQERR_BAD_OPERATION_MASK,
       [&](ZQStatusList *s) {
         return ZQSetFilter(&control_, "F", nullptr, nullptr, nullptr, &badOpSet, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"enable 2", 49, ZQERR_BAD_ENABLE,
       [&](ZQStatusList *s) {
         return ZQSetEscalation(&control_, "E", nullptr, nullptr, nullptr, &badEnable, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"filter without If actions", 23, 116,
       [&](ZQStatusList *s) {
         return ZQCreateFilter(&control_, "F", 0, nullptr, 0, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, s);
       }},
      {"create order 1001", 23, ZQERR_BAD_ORDER,
       [&](ZQStatusList *s) {
         return ZQCreateFilter(&control_, "F", 1001, nullptr, 0, 1, nullptr, ifs, nullptr, nullptr, nullptr, nullptr,
                               nullptr, s);
       }},
      {"escalation without If actions", 50, 284,
       [&](ZQStatusList *s) {
         return ZQCreateEscalation(&control_, "E", &interval, nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, s);
       }},
      {"escalation without time", 50, ZQERR_BAD_ESCALATION_TIME,
       [&](ZQStatusList *s) {
         return ZQCreateEscalation(&control_, "E", nullptr, nullptr, 1, nullptr, ifs, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, s);
       }},
      {"escalation every 0 seconds", 50, ZQERR_BAD_ESCALATION_TIME,
       [&](ZQStatusList *s) {
         return ZQCreateEscalation(&control_, "E", &zeroInterval, nullptr, 1, nullptr, ifs, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, s);
       }},
      {"escalation set to minute 60", 49, ZQERR_BAD_ESCALATION_TIME,
       [&](ZQStatusList *s) {
         return ZQSetEscalation(&control_, "E", nullptr, &minute60, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"active link without If actions", 40, 189,
       [&](ZQStatusList *s) {
         return ZQCreateActiveLink(&control_, "A", 0, nullptr, nullptr, 0, nullptr, nullptr, 1, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, s);
       }},
      {"execute mask 0x200000", 40, ZQERR_BAD_EXECUTE_MASK,
       [&](ZQStatusList *s) {
         return ZQCreateActiveLink(&control_, "A", 0, nullptr, nullptr, 0x200000, nullptr, nullptr, 1, nullptr, links,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, s);
       }},
  };
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.what);
    Status status;
    int result = c.call(&status);
    EXPECT_EQ(status.First(), c.number);
    EXPECT_EQ(result, c.number == ZQWARN_NOTHING_TO_CHANGE ? ZQRETURN_WARNING : ZQRETURN_ERROR);
    EXPECT_TRUE(Calls(c.proc).empty());
    // Every message has its own catalog text.
    ASSERT_GT(status.numItems, 0u);
    ASSERT_NE(status.items[0].messageText, nullptr);
    EXPECT_EQ(std::string(status.items[0].messageText).find("not in catalog"), std::string::npos);
  }
}

// An active link without groups is created with warning 71.
TEST_F(WorkflowTest, ActiveLinkWithoutGroupsWarnsAndGoesOn) {
  ZQInternalIdList none{};
  static const struct {
    const char *name;
    bool emptyList;
  } kCases[] = {{"Missing", false}, {"Empty", true}};
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.name);
    Status status;
    EXPECT_EQ(ZQCreateActiveLink(&control_, c.name, 0, nullptr, c.emptyList ? &none : nullptr, 1, nullptr, nullptr,
                                 1, nullptr, &linkActions_, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_WARNING);
    EXPECT_EQ(status.First(), ZQWARN_NO_GROUPS);
  }
  ZQNameList names{};
  Status status;
  ASSERT_EQ(ZQGetListActiveLink(&control_, nullptr, 0, nullptr, &names, &status), 0);
  EXPECT_EQ(Names(names), (std::vector<std::string>{"Empty", "Missing"}));
  FreeZQNameList(&names, FALSE);
}

// Get several active links: prepared in the fast class, dispatched in the
// list class with the long time-out (on a server whose protocol is known the
// list class goes to the fast class's program).
TEST_F(WorkflowTest, GetMultipleActiveLinksGoesOutOnTheListClass) {
  Status status;
  ZQNameList names{};
  ZQActiveLinkActionListList actions{};
  ASSERT_EQ(ZQGetMultipleActiveLinks(&control_, 0, nullptr, nullptr, &names, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, &actions, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, &status),
            0)
      << status.First();
  std::vector<std::string> calls = Calls(82);
  ASSERT_EQ(calls.size(), 1u);
  ZQMultipleGetRequest sent{};
  ASSERT_TRUE(DecodeHex(calls[0], xdr_MultipleGetRequest, &sent));
  EXPECT_EQ(sent.control.timeout, 300u);
  EXPECT_EQ(sent.wanted, 2u | 1024u);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_MultipleGetRequest), reinterpret_cast<char *>(&sent));
  FreeZQNameList(&names, FALSE);
  FreeZQActiveLinkActionListList(&actions, FALSE);
}

}  // namespace workflowstest
