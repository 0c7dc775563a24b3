// Workflow changes and creations against the test server playing protocol
// 7: the attached forms go as 31-byte names, notify texts cut to 255
// bytes, and the caller's records stay as they were; actions, assignments,
// forms and names protocol 7 cannot carry refuse the call before sending.
// At the step: the refusals by kind, the buffer reused call after call,
// and every allocation failed in turn leaving no partial request.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "convertclient.h"
#include "heapcheck.h"
#include "mbutil.h"
#include "zqapi.h"
#include "zqproctable.h"
#include "zqsession.h"
#include "zqstubworkflow.h"
#include "../../api/convert/zqconvert.h"
#include "../../api/wire/zqxdrnames.h"
#include "../../api/wire/zqxdrworkflow.h"

namespace convert7workflowstest {

using namespace convtest;

constexpr int32_t kNameTooLong = 103;

// A filter's parts: two attached forms, a notify of the given text and a
// set-fields action taking field 8 of another form.
struct FilterParts {
  ZQNameType forms[2] = {"Short", "Other"};
  ZQNameList formList{2, forms};
  ZQWorkflowConnectStruct connect{ZQWORKFLOW_CONN_SCHEMA_LIST, {&formList}};
  std::string text;
  char user[8] = "Demo";
  ZQAssignFieldStruct source{};
  ZQFieldAssignStruct assign{};
  ZQFilterActionStruct items[2]{};
  ZQFilterActionList actions{2, items};

  explicit FilterParts(size_t textLength) : text(textLength, 'n') {
    items[0].action = ZQFILTER_ACTION_NOTIFY;
    items[0].u.notify.user = user;
    items[0].u.notify.notifyText = &text[0];
    items[0].u.notify.notifyMechanism = ZQNOTIFY_VIA_ALERT;
    strcpy(source.server, "@");
    strcpy(source.schema, "Source");
    source.tag = ZQASSIGN_FIELD_TAG_FIELD;
    source.u.fieldId = 8;
    source.noMatchOption = 1;
    source.multiMatchOption = 1;
    assign.fieldId = 8;
    assign.assignment.assignType = ZQASSIGN_TYPE_FIELD;
    assign.assignment.u.field = &source;
    items[1].action = ZQFILTER_ACTION_FIELDS;
    items[1].u.setFields.fieldList = {1, &assign};
  }
};

std::vector<std::string> FormsOf(const ZQWorkflowConnectStruct &c) {
  std::vector<std::string> out;
  auto *names = reinterpret_cast<const ZQAccessNameList *>(c.u.schemaList);
  for (uint32_t i = 0; c.type == ZQWORKFLOW_CONN_SCHEMA_LIST && names && i < names->numItems; i++)
    out.push_back(names->items[i]);
  return out;
}

// ---- through the exported calls ----

TEST(Protocol7Workflow, FiltersAndEscalationsGoWithTheirFormsAndNotifyTextsCut) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  FilterParts parts(300);
  ZQFilterActionList none{};
  Status s;
  ASSERT_LT(ZQCreateFilter(&v7.control, "F", 10, &parts.connect, 1, 1, nullptr, &parts.actions, &none, nullptr,
                           nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  ZQEscalationTimeStruct every{ZQESCALATION_TYPE_INTERVAL, {}};
  every.u.interval = 300;
  ASSERT_LT(ZQCreateEscalation(&v7.control, "E", &every, &parts.connect, 1, nullptr, &parts.actions, &none, nullptr,
                               nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  EXPECT_EQ(parts.text, std::string(300, 'n')) << "the caller's text changed";
  EXPECT_STREQ(parts.forms[1], "Other");

  std::vector<std::string> filters = v7.Calls(23), escalations = v7.Calls(50);
  ASSERT_EQ(filters.size(), 1u);
  ASSERT_EQ(escalations.size(), 1u);
  ZQCreateFilterRequestV7 filter{};
  ASSERT_TRUE(DecodeV7(filters[0], xdr_CreateFilterRequestV7, &filter)) << filters[0];
  ZQCreateEscalationRequestV7 escalation{};
  ASSERT_TRUE(DecodeV7(escalations[0], xdr_CreateEscalationRequestV7, &escalation)) << escalations[0];
  for (const auto *sent : {&filter.actions, &escalation.actions}) {
    ASSERT_EQ(sent->numItems, 2u);
    EXPECT_EQ(std::string(sent->items[0].u.notify.notifyText), std::string(255, 'n'));
    EXPECT_STREQ(sent->items[0].u.notify.user, "Demo");
    ASSERT_EQ(sent->items[1].u.setFields.fieldList.numItems, 1u);
    EXPECT_STREQ(sent->items[1].u.setFields.fieldList.items[0].assignment.u.field->schema, "Source");
  }
  EXPECT_EQ(FormsOf(filter.schemas), (std::vector<std::string>{"Short", "Other"}));
  EXPECT_EQ(FormsOf(escalation.schemas), (std::vector<std::string>{"Short", "Other"}));
  EXPECT_EQ(escalation.escalationTime.u.interval, 300);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateFilterRequestV7), reinterpret_cast<char *>(&filter));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateEscalationRequestV7), reinterpret_cast<char *>(&escalation));

  // The server keeps the filter under the forms it was given.
  ZQNameList listed{};
  ASSERT_LT(ZQGetListFilter(&v7.control, "Other", 0, nullptr, &listed, &s), ZQRETURN_ERROR) << s.First();
  ASSERT_EQ(listed.numItems, 1u);
  EXPECT_STREQ(listed.items[0], "F");
  FreeZQNameList(&listed, FALSE);
}

TEST(Protocol7Workflow, AChangeSendsItsNewName) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  FilterParts parts(10);
  ZQFilterActionList none{};
  Status s;
  ASSERT_LT(ZQCreateFilter(&v7.control, "F", 10, nullptr, 1, 1, nullptr, &parts.actions, &none, nullptr, nullptr,
                           nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First();
  const std::string renamed(30, 'R');
  ASSERT_LT(ZQSetFilter(&v7.control, "F", renamed.c_str(), nullptr, &parts.connect, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  std::vector<std::string> calls = v7.Calls(22);
  ASSERT_EQ(calls.size(), 1u);
  ZQSetFilterRequestV7 sent{};
  ASSERT_TRUE(DecodeV7(calls[0], xdr_SetFilterRequestV7, &sent)) << calls[0];
  EXPECT_STREQ(sent.newName, renamed.c_str());
  EXPECT_EQ(FormsOf(sent.schemas), (std::vector<std::string>{"Short", "Other"}));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SetFilterRequestV7), reinterpret_cast<char *>(&sent));
}

TEST(Protocol7Workflow, WhatProtocol7CannotCarryIsRefusedBeforeSending) {
  static const struct {
    const char *what;
    void (*change)(FilterParts *p);
    int32_t refusal;
  } kCases[] = {
      {"a form of 40 bytes attached", [](FilterParts *p) { memset(p->forms[1], 'L', 40); }, kNameTooLong},
      {"a call guide", [](FilterParts *p) { p->items[0] = {ZQFILTER_ACTION_CALLGUIDE, {}}; }, ZQERR_NO_FORM_FOR_KIND},
      {"an exit guide", [](FilterParts *p) { p->items[0] = {ZQFILTER_ACTION_EXITGUIDE, {}}; }, ZQERR_NO_FORM_FOR_KIND},
      {"an assignment's form of 31 bytes", [](FilterParts *p) { memset(p->source.schema, 'S', 31); }, kNameTooLong},
  };
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    Client v7;
    ASSERT_TRUE(v7.Start(7)) << v7.server.error();
    FilterParts parts(10);
    c.change(&parts);
    if (parts.items[0].action == ZQFILTER_ACTION_CALLGUIDE) strcpy(parts.items[0].u.callGuide.guideName, "G");
    ZQFilterActionList none{};
    Status s;
    int rc = ZQCreateFilter(&v7.control, "F", 10, &parts.connect, 1, 1, nullptr, &parts.actions, &none, nullptr,
                            nullptr, nullptr, nullptr, &s);
    ExpectRefused(v7, 23, rc, s, c.refusal);
  }
}

TEST(Protocol7Workflow, ActiveLinksGoInTheOlderFormOrAreRefused) {
  Client v7;
  ASSERT_TRUE(v7.Start(7)) << v7.server.error();
  ZQActiveLinkActionStruct actions[2]{};
  actions[0].action = ZQACTIVE_LINK_ACTION_OPENDLG;
  ZQOpenDlgStruct &open = actions[0].u.openDlg;
  strcpy(open.serverName, "@");
  strcpy(open.schemaName, "Target");
  strcpy(open.vuiLabel, "Default");
  open.windowMode = 2;
  actions[1].action = ZQACTIVE_LINK_ACTION_CLOSEWND;
  actions[1].u.closeWnd.closeAll = 1;
  ZQActiveLinkActionList ifs{2, actions}, none{};
  ZQNameType form = "Short";
  ZQNameList forms{1, &form};
  ZQWorkflowConnectStruct connect{ZQWORKFLOW_CONN_SCHEMA_LIST, {&forms}};
  ZQInternalId group = 1;
  ZQInternalIdList groups{1, &group};
  Status s;
  ASSERT_LT(ZQCreateActiveLink(&v7.control, "L", 10, &connect, &groups, 1, nullptr, nullptr, 1, nullptr, &ifs, &none,
                               nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  std::vector<std::string> calls = v7.Calls(40);
  ASSERT_EQ(calls.size(), 1u);
  ZQCreateActiveLinkRequestV7 sent{};
  ASSERT_TRUE(DecodeV7(calls[0], xdr_CreateActiveLinkRequestV7, &sent)) << calls[0];
  ASSERT_EQ(sent.actions.numItems, 2u);
  EXPECT_STREQ(sent.actions.items[0].u.openDlg.schemaName, "Target");
  EXPECT_EQ(sent.actions.items[0].u.openDlg.windowMode, 0);
  EXPECT_EQ(sent.actions.items[1].u.closeWnd.closeAll, 0);
  EXPECT_EQ(FormsOf(sent.schemas), (std::vector<std::string>{"Short"}));
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_CreateActiveLinkRequestV7), reinterpret_cast<char *>(&sent));
  EXPECT_EQ(actions[0].u.openDlg.windowMode, 2);

  // A view label of 31 bytes.
  memset(open.vuiLabel, 'V', 31);
  Status refused;
  int rc = ZQSetActiveLink(&v7.control, "L", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, &ifs, nullptr, nullptr, nullptr, nullptr, nullptr, &refused);
  ExpectRefused(v7, 39, rc, refused, kNameTooLong);

  // A change with a new name sends it.
  const std::string renamed(30, 'R');
  ASSERT_LT(ZQSetActiveLink(&v7.control, "L", renamed.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &s),
            ZQRETURN_ERROR)
      << s.First() << " " << v7.server.ServerOutput();
  calls = v7.Calls(39);
  ASSERT_EQ(calls.size(), 1u);
  ZQSetActiveLinkRequestV7 set{};
  ASSERT_TRUE(DecodeV7(calls[0], xdr_SetActiveLinkRequestV7, &set)) << calls[0];
  EXPECT_EQ(std::string(set.newName), renamed);
  xdr_free(reinterpret_cast<xdrproc_t>(xdr_SetActiveLinkRequestV7), reinterpret_cast<char *>(&set));
}

// ---- the step alone ----

// A filter change as the step from 8 to 7 takes it: the attached forms as
// counted texts.
struct FilterRequestV8 {
  char short_[6] = "Short", other[6] = "Other";
  ZQCountedText texts[2] = {{6, short_}, {6, other}};
  ZQCountedTextList forms{2, texts};
  FilterParts parts{300};
  ZQQualifierStruct fromField{};
  ZQSetFilterRequestV7 request{};
  FilterRequestV8() {
    request.name = const_cast<char *>("F");
    request.newName = const_cast<char *>("");
    request.schemas.type = ZQWORKFLOW_CONN_SCHEMA_LIST;
    request.schemas.u.schemaList = reinterpret_cast<ZQNameList *>(&forms);
    request.actions = parts.actions;
    request.elseActions = parts.actions;
    fromField.operation = ZQCOND_FROM_FIELD;
  }
};

TEST(ConvertWorkflowV7, KindsProtocol7LacksAreRefused) {
  static const struct {
    const char *what;
    void (*change)(FilterRequestV8 *r);
    int32_t refusal;
  } kCases[] = {
      {"goto guide label", [](FilterRequestV8 *r) { r->parts.items[1] = {ZQFILTER_ACTION_GOTOGUIDELABEL, {}}; },
       ZQERR_NO_FORM_FOR_KIND},
      {"filter action 12", [](FilterRequestV8 *r) { r->parts.items[1] = {12, {}}; }, ZQERR_NO_FORM_FOR_KIND},
      {"filter-service assignment",
       [](FilterRequestV8 *r) { r->parts.assign.assignment = {ZQASSIGN_TYPE_FILTER_API, {}}; }, ZQERR_NO_FORM_FOR_KIND},
      {"from-field node in an assignment's qualification",
       [](FilterRequestV8 *r) {
         r->parts.source.qualifier.operation = ZQCOND_NOT;
         r->parts.source.qualifier.u.notQual = &r->fromField;
       },
       ZQERR_NO_FORM_FOR_KIND},
      {"from-field node as the run-if", [](FilterRequestV8 *r) { r->request.query = r->fromField; },
       ZQERR_NO_FORM_FOR_KIND},
      {"connect type 2", [](FilterRequestV8 *r) { r->request.schemas.type = 2; }, ZQERR_NO_FORM_FOR_KIND},
      {"a form of 31 bytes", [](FilterRequestV8 *r) { r->texts[1] = {32, const_cast<char *>("0123456789012345678901234567890")}; },
       kNameTooLong},
      {"an owner of 31 bytes",
       [](FilterRequestV8 *r) { r->request.owner = const_cast<char *>("0123456789012345678901234567890"); },
       kNameTooLong},
  };
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    FilterRequestV8 r;
    c.change(&r);
    ZQClientStub slot = CallCreateFilterV8;
    void *out = ConvertRequestToVersion(&slot, &r.request, 7);
    EXPECT_EQ(LocalErrorMessage(slot, *local.session, out), c.refusal);
  }
}

TEST(ConvertWorkflowV7, ActiveLinkKindsProtocol7LacksAreRefused) {
  static const struct {
    const char *what;
    uint32_t type;
    void (*fill)(ZQActiveLinkActionStruct *a);
    int32_t refusal;  // 0: converted
  } kCases[] = {
      {"wait", ZQACTIVE_LINK_ACTION_WAIT, [](ZQActiveLinkActionStruct *) {}, 0},
      {"goto", ZQACTIVE_LINK_ACTION_GOTOACTION, [](ZQActiveLinkActionStruct *) {}, 0},
      {"action 20", 20, [](ZQActiveLinkActionStruct *) {}, ZQERR_NO_FORM_FOR_KIND},
      {"macro of 31 bytes", ZQACTIVE_LINK_ACTION_MACRO,
       [](ZQActiveLinkActionStruct *a) { memset(a->u.macro.macroName, 'M', 31); }, kNameTooLong},
      {"menu of 31 bytes", ZQACTIVE_LINK_ACTION_SET_CHAR,
       [](ZQActiveLinkActionStruct *a) { a->u.characteristics.charMenu = const_cast<char *>("0123456789012345678901234567890"); },
       kNameTooLong},
      {"guide of 31 bytes", ZQACTIVE_LINK_ACTION_CALLGUIDE,
       [](ZQActiveLinkActionStruct *a) { memset(a->u.callGuide.guideName, 'G', 31); }, kNameTooLong},
  };
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    ZQActiveLinkActionStruct action{};
    action.action = c.type;
    c.fill(&action);
    ZQSetActiveLinkRequestV7 request{};
    request.name = const_cast<char *>("L");
    request.newName = const_cast<char *>("");
    request.actions = {1, &action};
    ZQClientStub slot = CallCreateActiveLinkV8;
    void *out = ConvertRequestToVersion(&slot, &request, 7);
    if (c.refusal) {
      EXPECT_EQ(LocalErrorMessage(slot, *local.session, out), c.refusal);
      continue;
    }
    ASSERT_EQ(slot, CallCreateActiveLinkV7);
    EXPECT_EQ(static_cast<ZQSetActiveLinkRequestV7 *>(out)->actions.items, &action) << "the actions are shared";
  }
}

// Notify texts are cut to 255 bytes before the character that would not
// fit whole; shorter ones go as they are, in a copy.
TEST(ConvertWorkflowV7, NotifyTextsAreCutWithoutSplittingACharacter) {
  const std::string a254(254, 'a');
  const struct {
    const char *what;
    std::string text;
    int codeSet;
    size_t sent;
  } kCases[] = {
      {"300 bytes", std::string(300, 'n'), 0, 255},
      {"255 bytes", std::string(255, 'n'), 0, 255},
      {"a short one", "Hello", 0, 5},
      {"a double-byte character over bytes 255 and 256", a254 + "\x82\xa0" + "tail", 5, 254},
  };
  Local local;
  ASSERT_NE(local.session, nullptr);
  for (const auto &c : kCases) {
    SCOPED_TRACE(c.what);
    FilterRequestV8 r;
    std::string text = c.text;
    r.parts.items[0].u.notify.notifyText = &text[0];
    ZQClientStub slot = CallCreateFilterV8;
    InitMbutilExt(c.codeSet);
    void *out = ConvertRequestToVersion(&slot, &r.request, 7);
    InitMbutilExt(0);
    ASSERT_EQ(slot, CallCreateFilterV7);
    const char *sent = static_cast<ZQSetFilterRequestV7 *>(out)->actions.items[0].u.notify.notifyText;
    EXPECT_NE(sent, text.c_str());
    EXPECT_EQ(std::string(sent), c.text.substr(0, c.sent));
    EXPECT_EQ(text, c.text);
  }
}

#ifdef ZQAPI_HEAP_CHECK
// The buffer is filled again call after call and releases what the last
// call made; with each allocation failed in turn the call is refused with
// 154 and nothing is kept, and the caller's request stays whole.
TEST(ConvertWorkflowV7, TheBufferIsReusedAndFailuresKeepNoPartialRequest) {
  long before = ZQHeapLiveBlocks();
  {
    Local local;
    ASSERT_NE(local.session, nullptr);
    FilterRequestV8 r;
    auto convert = [&] {
      ZQClientStub slot = CallSetFilterV8;
      void *out = ConvertRequestToVersion(&slot, &r.request, 7);
      return std::make_pair(slot, out);
    };
    // The session's local error exists before counting starts.
    FilterRequestV8 refused;
    refused.request.owner = const_cast<char *>("0123456789012345678901234567890");
    ZQClientStub first = CallSetFilterV8;
    LocalErrorMessage(first, *local.session, ConvertRequestToVersion(&first, &refused.request, 7));
    convert();
    long live = ZQHeapLiveBlocks();
    auto [slot, out] = convert();
    EXPECT_EQ(ZQHeapLiveBlocks(), live) << "the last call's copies kept";
    ASSERT_EQ(slot, CallSetFilterV7);
    auto *sent = static_cast<ZQSetFilterRequestV7 *>(out);
    EXPECT_EQ(strlen(sent->elseActions.items[0].u.notify.notifyText), 255u);
    ExpectFailuresLeakNothing(
        [&](long failAfter, bool *converted, int32_t *message) {
          ZQHeapFailAfter(failAfter);
          auto [s, o] = convert();
          ZQHeapFailAfter(-1);
          *converted = s == CallSetFilterV7;
          *message = *converted ? 0 : LocalErrorMessage(s, *local.session, o);
          // A refusal released the last call's copies: fill the buffer
          // again so that every run ends as the whole one does.
          if (!*converted) convert();
          return true;
        },
        {ZQERR_NO_MEMORY});
    EXPECT_EQ(r.parts.text, std::string(300, 'n'));
    EXPECT_EQ(r.request.actions.items, r.parts.items);
  }
  EXPECT_EQ(ZQHeapLiveBlocks(), before) << "blocks leaked";
}
#endif

}  // namespace convert7workflowstest
