// Workflow objects and menus against the test server playing protocols 9
// and 8: a filter's actions go out in the older forms (set fields as the
// bare list, the notify of protocol 8 without behaviour, permission and
// e-mail details) and read back so, alone and among several, while the
// caller's request stays as it was, escalations' actions alike; the call
// guide's table id comes back unchanged; an active link's close-window
// flag travels both ways and its field characteristics come back with
// option 0, alone and among several; a server-side menu keeps
// its keywords. Actions protocol 9 has no form for
// are refused before sending, and on the counting heap repeated and
// refused conversions release what they took once.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "recequal.h"
#include "zqapi.h"
#include "zqcopy.h"
#include "zqproctable.h"
#include "zqsession.h"
#include "zqstubworkflow.h"
#include "../../api/convert/zqconvert.h"

namespace convert8workflowstest {

using namespace convtest;

// Filter actions with the parts older protocols drop: a notify with its
// behaviour, permission and e-mail details, set fields with sample names,
// a call guide with its table id and sample names.
struct FilterActions {
  char user[8] = "Demo", text[8] = "Hello", subject[8] = "Subj", from[16] = "a@b.c";
  ZQNotifyAdvancedStruct advanced{};
  char value[8] = "x";
  ZQFieldAssignStruct assign{};
  ZQFilterActionStruct items[3]{};
  ZQFilterActionList list{3, items};

  FilterActions() {
    advanced.from = from;
    ZQFilterActionNotify &n = items[0].u.notify;
    items[0].action = ZQFILTER_ACTION_NOTIFY;
    n.user = user;
    n.notifyText = text;
    n.notifyMechanism = ZQNOTIFY_VIA_EMAIL;
    n.subjectText = subject;
    n.notifyBehavior = 1;
    n.notifyPermission = 2;
    n.notifyAdvanced = &advanced;
    assign.fieldId = 8;
    assign.assignment.assignType = ZQASSIGN_TYPE_VALUE;
    assign.assignment.u.value.dataType = ZQDATA_TYPE_CHAR;
    assign.assignment.u.value.u.charVal = value;
    items[1].action = ZQFILTER_ACTION_FIELDS;
    items[1].u.setFields.fieldList = {1, &assign};
    strcpy(items[1].u.setFields.sampleServer, "sample-host");
    strcpy(items[1].u.setFields.sampleSchema, "Sample");
    items[2].action = ZQFILTER_ACTION_CALLGUIDE;
    ZQCallGuideStruct &g = items[2].u.callGuide;
    strcpy(g.serverName, "@");
    strcpy(g.guideName, "Guide");
    g.guideMode = 1;
    g.guideTableId = 536870920;
    g.inputValueFieldPairs = {1, &assign};
    strcpy(g.sampleServer, "sample-host");
    strcpy(g.sampleGuide, "Sample Guide");
  }
};

// What a server of the version gives back of those actions (the first
// two of them when count is 2).
void ExpectOlderForms(const ZQFilterActionList &got, unsigned version, uint32_t count = 3) {
  ASSERT_EQ(got.numItems, count);
  const ZQFilterActionNotify &n = got.items[0].u.notify;
  EXPECT_STREQ(n.user, "Demo");
  EXPECT_STREQ(n.subjectText, "Subj");
  if (version == 8) {
    EXPECT_EQ(n.notifyBehavior, 0u);
    EXPECT_EQ(n.notifyPermission, 0u);
    EXPECT_EQ(n.notifyAdvanced, nullptr);
  } else {
    EXPECT_EQ(n.notifyBehavior, 1u);
    EXPECT_EQ(n.notifyPermission, 2u);
    ASSERT_NE(n.notifyAdvanced, nullptr);
    EXPECT_STREQ(n.notifyAdvanced->from, "a@b.c");
  }
  const ZQSetFieldsActionStruct &f = got.items[1].u.setFields;
  ASSERT_EQ(f.fieldList.numItems, 1u);
  EXPECT_STREQ(f.fieldList.items[0].assignment.u.value.u.charVal, "x");
  EXPECT_STREQ(f.sampleServer, "");
  EXPECT_STREQ(f.sampleSchema, "");
  if (count < 3) return;
  const ZQCallGuideStruct &g = got.items[2].u.callGuide;
  EXPECT_STREQ(g.guideName, "Guide");
  EXPECT_EQ(g.guideTableId, 536870920u);
  EXPECT_EQ(g.inputValueFieldPairs.numItems, 0u);
  EXPECT_STREQ(g.sampleGuide, "");
}

TEST(OlderWorkflowServers, FilterActionsTravelInTheOlderFormsAndTheCallersRequestStays) {
  for (unsigned version : {9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    FilterActions actions;
    ZQFilterActionList before{};
    ASSERT_EQ(CopyZQFilterActionList(&before, &actions.list), 0);
    Status status;
    ZQFilterActionList none{};
    ASSERT_LT(ZQCreateFilter(&c.control, "F", 10, nullptr, 1, 1, nullptr, &actions.list, &none, nullptr, nullptr,
                             nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First() << " " << c.server.ServerOutput();
    ASSERT_EQ(actions.list.numItems, before.numItems);
    for (uint32_t i = 0; i < before.numItems; i++) {
      receq::Diff d;
      EXPECT_TRUE(receq::Same(d, actions.list.items[i], before.items[i])) << i << ": " << d.where;
    }
    FreeZQFilterActionList(&before, FALSE);
    ASSERT_LT(ZQSetFilter(&c.control, "F", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &actions.list,
                          nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First();

    ZQFilterActionList ifs{};
    ASSERT_LT(ZQGetFilter(&c.control, "F", nullptr, nullptr, nullptr, nullptr, nullptr, &ifs, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First();
    ExpectOlderForms(ifs, version);
    FreeZQFilterActionList(&ifs, FALSE);

    ZQFilterActionListList lists{};
    ASSERT_LT(ZQGetMultipleFilters(&c.control, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, &lists, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   &status),
              ZQRETURN_ERROR)
        << status.First();
    ASSERT_EQ(lists.numItems, 1u);
    ExpectOlderForms(lists.items[0], version);
    FreeZQFilterActionListList(&lists, FALSE);
  }
}

// Escalations carry the filters' actions (a call guide they cannot run):
// alone and among several they come back in the older forms.
TEST(OlderWorkflowServers, EscalationActionsComeBackInTheOlderForms) {
  for (unsigned version : {9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    FilterActions actions;
    ZQFilterActionList notifyAndFields{2, actions.items}, none{};
    ZQEscalationTimeStruct when{};
    when.escalationTmType = ZQESCALATION_TYPE_INTERVAL;
    when.u.interval = 300;
    Status status;
    ASSERT_LT(ZQCreateEscalation(&c.control, "E", &when, nullptr, 1, nullptr, &notifyAndFields, &none, nullptr, nullptr,
                                 nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First() << " " << c.server.ServerOutput();
    ZQFilterActionList ifs{};
    ASSERT_LT(ZQGetEscalation(&c.control, "E", nullptr, nullptr, nullptr, nullptr, &ifs, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First();
    ExpectOlderForms(ifs, version, 2);
    FreeZQFilterActionList(&ifs, FALSE);
    ZQFilterActionListList lists{};
    ASSERT_LT(ZQGetMultipleEscalations(&c.control, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       &lists, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First();
    ASSERT_EQ(lists.numItems, 1u);
    ExpectOlderForms(lists.items[0], version, 2);
    FreeZQFilterActionListList(&lists, FALSE);
  }
}

TEST(OlderWorkflowServers, CloseWindowKeepsItsFlagAndFieldCharacteristicsComeWithOption0) {
  for (unsigned version : {9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    ZQActiveLinkActionStruct actions[2]{};
    actions[0].action = ZQACTIVE_LINK_ACTION_CLOSEWND;
    actions[0].u.closeWnd.closeAll = 1;
    actions[1].action = ZQACTIVE_LINK_ACTION_SET_CHAR;
    ZQFieldCharacteristics &chars = actions[1].u.characteristics;
    chars.option = 1;
    chars.fieldId = 8;
    chars.focus = 1;
    chars.accessOption = 2;
    ZQActiveLinkActionList ifs{2, actions}, none{};
    ZQInternalId group = 1;
    ZQInternalIdList groups{1, &group};
    Status status;
    ASSERT_LT(ZQCreateActiveLink(&c.control, "L", 10, nullptr, &groups, 1, nullptr, nullptr, 1, nullptr, &ifs, &none,
                                 nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First() << " " << c.server.ServerOutput();
    ZQActiveLinkActionList got{};
    ASSERT_LT(ZQGetActiveLink(&c.control, "L", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              &got, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First();
    ZQActiveLinkActionListList lists{};
    ASSERT_LT(ZQGetMultipleActiveLinks(&c.control, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, &lists, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, &status),
              ZQRETURN_ERROR)
        << status.First();
    ASSERT_EQ(lists.numItems, 1u);
    for (const ZQActiveLinkActionList *one : {&got, &lists.items[0]}) {
      ASSERT_EQ(one->numItems, 2u);
      EXPECT_EQ(one->items[0].action, uint32_t(ZQACTIVE_LINK_ACTION_CLOSEWND));
      EXPECT_EQ(one->items[0].u.closeWnd.closeAll, 1);
      const ZQFieldCharacteristics &back = one->items[1].u.characteristics;
      EXPECT_EQ(back.option, 0u);
      EXPECT_EQ(back.fieldId, 8u);
      EXPECT_EQ(back.focus, 1u);
      EXPECT_EQ(back.accessOption, 2u);
    }
    FreeZQActiveLinkActionList(&got, FALSE);
    FreeZQActiveLinkActionListList(&lists, FALSE);
  }
}

TEST(OlderMenuServers, AServerSideMenuKeepsItsKeywords) {
  for (unsigned version : {9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    ZQValueStruct keywords[2] = {{ZQDATA_TYPE_KEYWORD, {}}, {ZQDATA_TYPE_INTEGER, {}}};
    keywords[0].u.keyNum = 4;
    keywords[1].u.intVal = 77;
    ZQCharMenuStruct menu{};
    menu.menuType = ZQCHAR_MENU_SS;
    strcpy(menu.u.menuSS.menuName, "Remote");
    ZQFieldValueStruct items[2] = {{1, keywords[0]}, {2, keywords[1]}};
    menu.u.menuSS.keywordList = {2, items};
    Status status;
    ASSERT_LT(ZQCreateCharMenu(&c.control, "SS", 1, &menu, nullptr, nullptr, nullptr, nullptr, &status), ZQRETURN_ERROR)
        << status.First() << " " << c.server.ServerOutput();
    ZQCharMenuStruct got{};
    ASSERT_LT(ZQGetCharMenu(&c.control, "SS", nullptr, &got, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            &status),
              ZQRETURN_ERROR)
        << status.First();
    ASSERT_EQ(got.menuType, uint32_t(ZQCHAR_MENU_SS));
    EXPECT_STREQ(got.u.menuSS.menuName, "Remote");
    ASSERT_EQ(got.u.menuSS.keywordList.numItems, 2u);
    EXPECT_EQ(got.u.menuSS.keywordList.items[0].value.u.keyNum, 4u);
    EXPECT_EQ(got.u.menuSS.keywordList.items[1].value.u.intVal, 77);
    FreeZQCharMenuStruct(&got, FALSE);
  }
}

TEST(OlderMenuServers, DeleteAndListSendWhatTheVersionHas) {
  for (unsigned version : {10u, 9u, 8u}) {
    SCOPED_TRACE(version);
    Client c;
    ASSERT_TRUE(c.Start(version)) << c.server.error();
    ZQCharMenuItemStruct item{"One", ZQMENU_TYPE_VALUE, {}};
    item.u.menuValue = const_cast<char *>("1");
    ZQCharMenuStruct menu{};
    menu.menuType = ZQCHAR_MENU_LIST;
    menu.u.menuList = {1, &item};
    Status status;
    ASSERT_LT(ZQCreateCharMenu(&c.control, "M", 1, &menu, nullptr, nullptr, nullptr, nullptr, &status), ZQRETURN_ERROR)
        << status.First() << " " << c.server.ServerOutput();
    ZQNameType one = "M";
    ZQNameList forms{1, &one}, names{};
    ASSERT_LT(ZQGetListCharMenu(&c.control, 5, &forms, nullptr, nullptr, &names, &status), ZQRETURN_ERROR)
        << status.First();
    ASSERT_EQ(names.numItems, 1u);
    EXPECT_STREQ(names.items[0], "M");
    FreeZQNameList(&names, FALSE);
    ASSERT_LT(ZQDeleteCharMenu(&c.control, "M", 1, &status), ZQRETURN_ERROR) << status.First();
    // Below 10 the time alone and the name alone; from 10 the name lists
    // and properties follow the time, and the option the name.
    std::string deletion = "000000014d000000";
    if (version >= 10) deletion += "00000001";
    std::vector<std::string> calls = c.Calls(20);
    ASSERT_EQ(calls.size(), 1u);
    std::string list = OlderBody(calls[0]);
    EXPECT_EQ(list.substr(0, 16), version >= 10 ? "0000000500000001" : "00000005");
    if (version < 10) {
      EXPECT_EQ(list, "00000005");
    }
    calls = c.Calls(19);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(OlderBody(calls[0]), deletion);
  }
}

// ---- the request step and the counting heap ----

TEST(Protocol9Actions, ActionsWithoutAProtocol9FormAreRefusedWith310) {
  ZQControlStruct control{};
  Status status;
  ASSERT_EQ(ZQInitialization(&control, &status), 0);
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  static const struct {
    const char *what;
    ZQClientStub stub;
    uint32_t action;
    bool elses;
    int32_t message;  // 0: the protocol-9 stub
  } kCases[] = {
      {"filter goto guide label", CallSetFilterV11, ZQFILTER_ACTION_GOTOGUIDELABEL, false, 0},
      {"filter 12", CallCreateFilterV11, 12, false, ZQERR_NO_FORM_FOR_KIND},
      {"filter 12 among the else actions", CallSetFilterV11, 12, true, ZQERR_NO_FORM_FOR_KIND},
      {"escalation 12", CallCreateEscalationV11, 12, false, ZQERR_NO_FORM_FOR_KIND},
      {"active link goto", CallSetActiveLinkV11, ZQACTIVE_LINK_ACTION_GOTOACTION, false, 0},
      {"active link 18", CallCreateActiveLinkV11, 18, false, ZQERR_NO_FORM_FOR_KIND},
      {"active link 18 among the else actions", CallSetActiveLinkV11, 18, true, ZQERR_NO_FORM_FOR_KIND},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQFilterActionStruct filterAction{};
    filterAction.action = c.action;
    ZQActiveLinkActionStruct linkAction{};
    linkAction.action = c.action;
    ZQSetFilterRequest filter{};
    ZQSetEscalationRequest escalation{};
    ZQSetActiveLinkRequest link{};
    (c.elses ? filter.elseActions : filter.actions) = {1, &filterAction};
    escalation.actions = {1, &filterAction};
    (c.elses ? link.elseActions : link.actions) = {1, &linkAction};
    void *request = c.stub->procedure == kProcCreateEscalation ? static_cast<void *>(&escalation)
                    : c.stub->procedure == kProcSetActiveLink || c.stub->procedure == kProcCreateActiveLink
                        ? static_cast<void *>(&link)
                        : static_cast<void *>(&filter);
    ZQClientStub slot = c.stub;
    void *out = ConvertRequestToVersion(&slot, request, 9);
    if (c.message == 0) {
      EXPECT_EQ(slot, FindStub(c.stub->procedure, 9));
      continue;
    }
    EXPECT_EQ(LocalErrorMessage(slot, *session, out), c.message);
  }
  ZQTermination(&control, &status);
}

class OlderWorkflowHeap : public HeapTest {};

TEST_F(OlderWorkflowHeap, RepeatedAndRefusedCallsReleaseWhatTheyTookOnce) {
  Client c;
  ASSERT_TRUE(c.Start(8)) << c.server.error();
  FilterActions actions;
  ZQFilterActionList notifyAndFields{2, actions.items}, none{};
  Status status;
  ZQEscalationTimeStruct when{};
  when.escalationTmType = ZQESCALATION_TYPE_INTERVAL;
  when.u.interval = 300;
  // The first call sets up what the session keeps for every later one.
  ASSERT_LT(ZQCreateEscalation(&c.control, "E1", &when, nullptr, 1, nullptr, &notifyAndFields, &none, nullptr, nullptr,
                               nullptr, nullptr, &status),
            ZQRETURN_ERROR)
      << status.First() << " " << c.server.ServerOutput();
  long before = Live();
  ASSERT_LT(ZQCreateEscalation(&c.control, "E2", &when, nullptr, 1, nullptr, &notifyAndFields, &none, nullptr, nullptr,
                               nullptr, nullptr, &status),
            ZQRETURN_ERROR)
      << status.First();
  EXPECT_EQ(Live(), before);
  EXPECT_EQ(c.Calls(kProcCreateEscalation).size(), 2u);

  // A refusal in the step makes no call and leaves nothing behind, twice.
  ApiSession *session = GetSessionFromControl(&c.control, nullptr);
  ASSERT_NE(session, nullptr);
  ZQFilterActionStruct twelve{};
  twelve.action = 12;
  ZQSetFilterRequest filter{};
  filter.actions = {1, &twelve};
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    ZQClientStub slot = CallSetFilterV11;
    void *out = ConvertRequestToVersion(&slot, &filter, 8);
    EXPECT_EQ(LocalErrorMessage(slot, *session, out), ZQERR_NO_FORM_FOR_KIND);
    if (i == 0) before = Live();
  }
  EXPECT_EQ(Live(), before);
  EXPECT_EQ(filter.actions.items, &twelve);
}

#ifdef ZQAPI_HEAP_CHECK
// A filter set request down to protocol 8 with the allocations failed
// after failAfter more; *converted tells whether it reached the protocol-8
// stub with the caller's actions.
bool SetFilterDownTo8(long failAfter, bool *converted, int32_t *message) {
  ZQControlStruct control{};
  Status status;
  if (ZQInitialization(&control, &status) != 0) return false;
  ApiSession *session = GetSessionFromControl(&control, nullptr);
  unsigned char identity[] = {'3', ':', 'a', 'b', 'c', ':', 'h', 0};
  FilterActions actions;
  ZQSetFilterRequest request{};
  request.control.clientIdentity = {ZQ_CLIENT_IDENTITY_TYPE, sizeof identity, identity};
  request.actions = actions.list;
  ZQClientStub slot = CallSetFilterV11;
  ZQHeapFailAfter(failAfter);
  void *out = ConvertRequestToVersion(&slot, &request, 8);
  ZQHeapFailAfter(-1);
  *converted = slot == CallSetFilterV8;
  *message = *converted ? 0 : LocalErrorMessage(slot, *session, out);
  if (*converted && static_cast<ZQSetFilterRequestV7 *>(out)->actions.items != actions.items) *message = -2;
  ZQTermination(&control, &status);
  return true;
}

TEST(Convert8WorkflowHeap, FailingEachAllocationInTurnLeaksNothing) {
  ExpectFailuresLeakNothing(SetFilterDownTo8, {ZQERR_NO_MEMORY, ZQCOPY_NO_MEMORY});
}
#endif

}  // namespace convert8workflowstest
