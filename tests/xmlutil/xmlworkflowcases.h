// Workflow objects for the XML library's cases: assignments of every type,
// the actions of every kind a filter, an escalation and an active link
// hold, several forms and the properties beside them. Texts need escaping
// and hold accented letters.
#pragma once

#include <cstring>

#include "xmlcases.h"
#include "zqapi.h"

inline const char kFilterName[] = "Filter <&> \"q\" 'a' caf\xE9";

// Assignments of every type: a value, a field of another form with its
// qualification, a process, arithmetic over a function whose parameters
// are a value and a status-history field, DDE, SQL, a filter API call over
// a currency part, and none.
struct Assignments {
  ZQCurrencyPartStruct currency{9, 4, "EUR"};
  ZQAssignFieldStruct field{"srv", "Other <Form>", {ZQCOND_FROM_FIELD, {.fieldId = 7}}, ZQASSIGN_FIELD_TAG_FIELD,
                            {.fieldId = 8}, 1, 2};
  ZQAssignFieldStruct history{"", "", {}, ZQASSIGN_FIELD_TAG_STAT_HISTORY, {.statHistory = {2, 1}}, 0, 0};
  ZQAssignFieldStruct money{"", "Money", {}, ZQASSIGN_FIELD_TAG_CURRENCY, {.currencyField = &currency}, 3, 0};
  ZQAssignStruct params[2] = {{ZQASSIGN_TYPE_VALUE, {.value = {ZQDATA_TYPE_CHAR, {.charVal = Mutable("x <y> & 'z'")}}}},
                              {ZQASSIGN_TYPE_FIELD, {.field = &history}}};
  ZQFunctionAssignStruct function{ZQFUNCTION_SUBSTR, 2, params};
  ZQArithOpAssignStruct arith{ZQARITH_OP_ADD, {ZQASSIGN_TYPE_FUNCTION, {.function = &function}},
                              {ZQASSIGN_TYPE_VALUE, {.value = {ZQDATA_TYPE_REAL, {.realVal = 0.1}}}}};
  ZQDDEStruct dde{Mutable("svc"), Mutable("topic <t>"), Mutable("item"), 1, Mutable("C:\\p.exe"), nullptr};
  ZQAssignSQLStruct sql{"srv", Mutable("SELECT 'a' FROM t WHERE x < 3 AND y > \"2\""), 1, 2, 3};
  ZQAssignStruct apiInputs[1] = {{ZQASSIGN_TYPE_FIELD, {.field = &money}}};
  ZQAssignFilterApiStruct api{"Service", 1, apiInputs, 2};
  ZQFieldAssignStruct items[8] = {
      {8, {ZQASSIGN_TYPE_VALUE, {.value = {ZQDATA_TYPE_CHAR, {.charVal = Mutable("caf\xE9 & more")}}}}},
      {536870913, {ZQASSIGN_TYPE_FIELD, {.field = &field}}},
      {3, {ZQASSIGN_TYPE_PROCESS, {.process = Mutable("echo \"hi\" > out")}}},
      {4, {ZQASSIGN_TYPE_ARITH, {.arithOp = &arith}}},
      {5, {ZQASSIGN_TYPE_DDE, {.dde = &dde}}},
      {6, {ZQASSIGN_TYPE_SQL, {.sql = &sql}}},
      {7, {ZQASSIGN_TYPE_FILTER_API, {.filterApi = &api}}},
      {9, {ZQASSIGN_TYPE_NONE, {}}}};
  ZQFieldAssignList list{8, items};
  ZQPushFieldsStruct pushItems[2] = {{field, {ZQASSIGN_TYPE_FIELD, {.field = &history}}},
                                     {money, {ZQASSIGN_TYPE_VALUE, {.value = {ZQDATA_TYPE_INTEGER, {.intVal = -4}}}}}};
  ZQPushFieldsList push{2, pushItems};
};

struct WorkflowCases {
  Qualification qualification;
  Assignments assignments;
  ZQNameType formNames[3] = {"First", "Second caf\xE9", "Third \"form\""};
  ZQNameList formList{3, formNames};
  ZQWorkflowConnectStruct forms{ZQWORKFLOW_CONN_SCHEMA_LIST, {.schemaList = &formList}};
  ZQInternalId groupItems[2] = {3, 536870915};
  ZQInternalIdList groups{2, groupItems};
  ZQPropStruct propItems[2] = {{20, {ZQDATA_TYPE_CHAR, {.charVal = Mutable("label <&>")}}},
                               {7, {ZQDATA_TYPE_INTEGER, {.intVal = 12}}}};
  ZQPropList props{2, propItems};
  ZQInternalId notifyFields[2] = {1, 8};
  ZQNotifyAdvancedStruct advanced{Mutable("from@x"), Mutable("reply@x"), Mutable("cc"), nullptr, Mutable("Org & Co"),
                                  Mutable("box"), Mutable("head"), nullptr, Mutable("<b>&amp;</b>"), 0, 0, 0};
  ZQFilterActionStruct filterItems[11]{};
  ZQFilterActionList filterActions{11, filterItems};
  ZQFilterActionStruct elseItems[2]{};
  ZQFilterActionList filterElse{2, elseItems};

  ZQMacroParmStruct macroParms[2] = {{"p1", Mutable("v1")}, {"p<2>", Mutable("v \"2\" caf\xE9")}};
  ZQCOMMethodParmStruct comParms[2] = {
      {Mutable("byField"), 3, {Mutable("{iid}"), 1, ZQCOM_VALUE_TYPE_FIELDID, {.fieldId = 8}}},
      {Mutable("byValue"), 8,
       {nullptr, 0, ZQCOM_VALUE_TYPE_VALUE, {.value = {ZQDATA_TYPE_CHAR, {.charVal = Mutable("com & value")}}}}}};
  ZQCOMMethodStruct methods[1] = {{Mutable("Open"), Mutable("{m}"), 2, {nullptr, 0, 0, {}}, {2, comParms}}};
  ZQSortStruct sortItems[2] = {{8, 2}, {1, 1}};
  ZQActiveLinkActionStruct linkItems[17]{};
  ZQActiveLinkActionList linkActions{17, linkItems};
  ZQActiveLinkActionStruct linkElseItems[1]{};
  ZQActiveLinkActionList linkElse{1, linkElseItems};

  WorkflowCases() {
    ZQFilterActionStruct *f = filterItems;
    f[0].action = ZQFILTER_ACTION_NOTIFY;
    f[0].u.notify = {Mutable("Demo"), Mutable("text <&>"), 2, ZQNOTIFY_VIA_EMAIL, 0, Mutable("subject 'x'"),
                     ZQNOTIFY_FIELDS_LIST, {2, notifyFields}, 1, 2, &advanced};
    f[1].action = ZQFILTER_ACTION_MESSAGE;
    f[1].u.message = {ZQMESSAGE_ERROR, 10000, Mutable("stop <here>")};
    f[2].action = ZQFILTER_ACTION_LOG;
    f[2].u.logFile = Mutable("C:\\log & more.txt");
    f[3].action = ZQFILTER_ACTION_FIELDS;
    f[3].u.setFields = {assignments.list, "sample srv", "Sample Form"};
    f[4].action = ZQFILTER_ACTION_PROCESS;
    f[4].u.process = Mutable("run \"x\"");
    f[5].action = ZQFILTER_ACTION_FIELDP;
    f[5].u.pushFields = {assignments.push, "", "Push Form"};
    f[6].action = ZQFILTER_ACTION_SQL;
    f[6].u.sqlCommand = {"srv", Mutable("UPDATE t SET a = 'b' WHERE c < 1")};
    f[7].action = ZQFILTER_ACTION_GOTOACTION;
    f[7].u.gotoAction = {ZQGOTO_OFFSET_FORWARD, 2};
    f[8].action = ZQFILTER_ACTION_CALLGUIDE;
    f[8].u.callGuide = {"srv", "Guide <g>", 1, 536870999, assignments.list, assignments.list, "ss", "sg"};
    f[9].action = ZQFILTER_ACTION_EXITGUIDE;
    f[9].u.exitGuide.closeAll = 1;
    f[10].action = ZQFILTER_ACTION_GOTOGUIDELABEL;
    f[10].u.gotoGuide.label = Mutable("label & more");
    elseItems[0] = f[1];
    elseItems[1] = f[4];

    ZQActiveLinkActionStruct *a = linkItems;
    a[0].action = ZQACTIVE_LINK_ACTION_MACRO;
    strcpy(a[0].u.macro.macroName, "Macro <m>");
    a[0].u.macro.macroText = Mutable("line 1\r\nline 2 & 'x'");
    a[0].u.macro.macroParms = {2, macroParms};
    a[1].action = ZQACTIVE_LINK_ACTION_FIELDS;
    a[1].u.setFields = {assignments.list, "sample srv", "Sample Form"};
    a[2].action = ZQACTIVE_LINK_ACTION_PROCESS;
    a[2].u.process = Mutable("PERFORM-ACTION-X \"y\"");
    a[3].action = ZQACTIVE_LINK_ACTION_MESSAGE;
    a[3].u.message = {ZQMESSAGE_PROMPT, 10001, Mutable("prompt <p>"), 1};
    a[4].action = ZQACTIVE_LINK_ACTION_SET_CHAR;
    a[4].u.characteristics = {2, 536870920, Mutable("Menu & co"), props, 1, 3};
    a[5].action = ZQACTIVE_LINK_ACTION_DDE;
    a[5].u.dde = assignments.dde;
    a[6].action = ZQACTIVE_LINK_ACTION_FIELDP;
    a[6].u.pushFields = {assignments.push, "ps", "Push Form"};
    a[7].action = ZQACTIVE_LINK_ACTION_SQL;
    a[7].u.sqlCommand = {"srv", Mutable("DELETE FROM t WHERE a <> 'b'")};
    a[8].action = ZQACTIVE_LINK_ACTION_AUTO;
    a[8].u.automation = {Mutable("Word.Application"), Mutable("{clsid}"), Mutable("act"), 1, {1, methods}};
    a[9].action = ZQACTIVE_LINK_ACTION_OPENDLG;
    ZQOpenDlgStruct &o = a[9].u.openDlg;
    strcpy(o.serverName, "srv");
    strcpy(o.schemaName, "Window <Form>");
    strcpy(o.vuiLabel, "Default");
    o.closeBox = 1;
    o.inputValueFieldPairs = assignments.list;
    o.outputValueFieldPairs = {1, &assignments.items[0]};
    o.windowMode = 4;
    o.targetLocation = Mutable("_blank");
    o.query = qualification.root;
    o.noMatchContinue = 1;
    o.suppressEmptyLst = 1;
    o.msg = {ZQMESSAGE_NOTE, 2, Mutable("no <match>"), 0};
    o.pollinginterval = -1;
    o.reportString = Mutable("Report: x");
    o.sortOrderList = {2, sortItems};
    a[10].action = ZQACTIVE_LINK_ACTION_COMMITC;
    a[11].action = ZQACTIVE_LINK_ACTION_CLOSEWND;
    a[11].u.closeWnd.closeAll = 1;
    a[12].action = ZQACTIVE_LINK_ACTION_CALLGUIDE;
    a[12].u.callGuide = f[8].u.callGuide;
    a[13].action = ZQACTIVE_LINK_ACTION_EXITGUIDE;
    a[14].action = ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL;
    a[14].u.gotoGuide.label = Mutable("L1");
    a[15].action = ZQACTIVE_LINK_ACTION_WAIT;
    a[15].u.waitAction.continueButtonTitle = Mutable("Go on >");
    a[16].action = ZQACTIVE_LINK_ACTION_GOTOACTION;
    a[16].u.gotoAction = {ZQGOTO_FIELD_XREF, 536870920};
    linkElseItems[0] = a[3];
  }
  WorkflowCases(const WorkflowCases &) = delete;
  WorkflowCases &operator=(const WorkflowCases &) = delete;
};
