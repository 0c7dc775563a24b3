// Command lines of workflow: Set Fields and push-fields lists, the actions
// of filters, escalations and active links, and the forms a workflow
// object is connected to. Commands in process and SQL actions go through
// the masking of their password field.
#include <stdio.h>

#include "zqactns.h"
#include "zqcmdlog.h"

namespace {

void RecordNotify(const ZQFilterActionNotify &notify) {
  PrintToCommandLog("%s\n%s\n%d\n%s\n%d\n%d\n", notify.user ? notify.user : "",
                    notify.notifyText ? notify.notifyText : "", static_cast<int>(notify.notifyPriority),
                    notify.subjectText ? notify.subjectText : "", static_cast<int>(notify.notifyBehavior),
                    static_cast<int>(notify.notifyPermission));
  RecordNumber(notify.notifyMechanism);
  if (notify.notifyMechanism == ZQNOTIFY_VIA_XREF) RecordNumber(notify.notifyMechanismXRef);
  if (const ZQNotifyAdvancedStruct *more = notify.notifyAdvanced) {
    for (const char *text : {more->from, more->replyTo, more->cc, more->bcc, more->organization, more->mailboxName,
                             more->headerTemplate, more->footerTemplate, more->contentTemplate})
      RecordText(text);
  }
  RecordNumber(notify.fieldIdListType);
  if (notify.fieldIdListType == ZQNOTIFY_FIELDS_LIST) RecordZQInternalIdList(&notify.fieldIdList);
}

void RecordSetFields(const ZQSetFieldsActionStruct &action) {
  RecordZQFieldAssignList(&action.fieldList);
  RecordText(action.sampleServer);
  RecordText(action.sampleSchema);
}

void RecordPushFields(const ZQPushFieldsActionStruct &action) {
  RecordZQPushFieldsList(&action.pushFieldsList);
  RecordText(action.sampleServer);
  RecordText(action.sampleSchema);
}

void RecordSQL(const ZQSQLStruct &sql) {
  RecordText(sql.server);
  RecordCommandText(sql.command);
}

void RecordCallGuide(const ZQCallGuideStruct &guide) {
  PrintToCommandLog("%s\n%s\n%d\n", guide.serverName, guide.guideName, static_cast<int>(guide.guideMode));
  RecordText(guide.sampleServer);
  RecordText(guide.sampleGuide);
}

void RecordMessage(const ZQMessageStruct &message) {
  PrintToCommandLog("%u\n%d\n", message.messageType, static_cast<int>(message.messageNum));
  RecordText(message.messageText);
  RecordFlag(message.usePromptingPane);
}

void RecordOpenWindow(const ZQOpenDlgStruct &open) {
  PrintToCommandLog("%s\n%s\n%s\n", open.serverName, open.schemaName, open.vuiLabel);
  RecordFlag(open.closeBox);
  RecordZQFieldAssignList(&open.inputValueFieldPairs);
  RecordZQFieldAssignList(&open.outputValueFieldPairs);
  PrintToCommandLog("%d\n%s\n", static_cast<int>(open.windowMode), open.targetLocation ? open.targetLocation : "");
  RecordZQQualifierStruct(&open.query);
  RecordFlag(open.noMatchContinue);
  RecordFlag(open.suppressEmptyLst);
  RecordMessage(open.msg);
  PrintToCommandLog("%lu\n", static_cast<unsigned long>(open.pollinginterval));
  RecordText(open.reportString);
  RecordZQSortList(&open.sortOrderList);
}

}  // namespace

void RecordZQFieldAssignList(const ZQFieldAssignList *list) {
  RecordList(list, [](const ZQFieldAssignStruct &item) {
    RecordNumber(item.fieldId);
    RecordZQAssignStruct(&item.assignment);
  });
}

void RecordZQPushFieldsList(const ZQPushFieldsList *list) {
  if (!list || !list->numItems || !list->items) return;
  RecordList(list, [](const ZQPushFieldsStruct &item) {
    RecordZQAssignFieldStruct(&item.field);
    RecordZQAssignStruct(&item.assign);
  });
}

void RecordZQFilterActionStruct(const ZQFilterActionStruct *action) {
  if (!action) return;
  RecordNumber(action->action);
  const auto &u = action->u;
  switch (action->action) {
    case ZQFILTER_ACTION_NOTIFY: RecordNotify(u.notify); break;
    case ZQFILTER_ACTION_MESSAGE:
      PrintToCommandLog("%u\n%d\n%s\n", u.message.messageType, static_cast<int>(u.message.messageNum),
                        u.message.messageText ? u.message.messageText : "");
      break;
    case ZQFILTER_ACTION_LOG: RecordText(u.logFile); break;
    case ZQFILTER_ACTION_FIELDS: RecordSetFields(u.setFields); break;
    case ZQFILTER_ACTION_PROCESS: RecordCommandText(u.process); break;
    case ZQFILTER_ACTION_FIELDP: RecordPushFields(u.pushFields); break;
    case ZQFILTER_ACTION_SQL: RecordSQL(u.sqlCommand); break;
    case ZQFILTER_ACTION_GOTOACTION:
      RecordNumber(u.gotoAction.tag);
      RecordNumber(u.gotoAction.fieldIdOrValue);
      break;
    case ZQFILTER_ACTION_CALLGUIDE: RecordCallGuide(u.callGuide); break;
    case ZQFILTER_ACTION_EXITGUIDE: RecordFlag(u.exitGuide.closeAll); break;
    case ZQFILTER_ACTION_GOTOGUIDELABEL: RecordText(u.gotoGuide.label); break;
    default: break;
  }
}

void RecordZQFilterActionList(const ZQFilterActionList *list) {
  RecordList(list, [](const ZQFilterActionStruct &action) { RecordZQFilterActionStruct(&action); });
}

void RecordZQActiveLinkActionStruct(const ZQActiveLinkActionStruct *action) {
  if (!action) return;
  RecordNumber(action->action);
  const auto &u = action->u;
  switch (action->action) {
    case ZQACTIVE_LINK_ACTION_MACRO:
      PrintToCommandLog("%s\n%s\n%u\n", u.macro.macroName, u.macro.macroText ? u.macro.macroText : "",
                        u.macro.macroParms.items ? u.macro.macroParms.numItems : 0);
      for (uint32_t i = 0; i < u.macro.macroParms.numItems && u.macro.macroParms.items; i++) {
        RecordText(u.macro.macroParms.items[i].name);
        RecordText(u.macro.macroParms.items[i].value);
      }
      break;
    case ZQACTIVE_LINK_ACTION_FIELDS: RecordSetFields(u.setFields); break;
    case ZQACTIVE_LINK_ACTION_PROCESS: RecordCommandText(u.process); break;
    case ZQACTIVE_LINK_ACTION_MESSAGE: RecordMessage(u.message); break;
    case ZQACTIVE_LINK_ACTION_SET_CHAR:
      RecordNumber(u.characteristics.option);
      RecordNumber(u.characteristics.fieldId);
      RecordOptionalText(u.characteristics.charMenu);
      RecordZQPropList(&u.characteristics.props);
      RecordFlag(u.characteristics.focus == 1);
      RecordNumber(u.characteristics.accessOption);
      break;
    case ZQACTIVE_LINK_ACTION_DDE: RecordZQDDEStruct(&u.dde); break;
    case ZQACTIVE_LINK_ACTION_FIELDP: RecordPushFields(u.pushFields); break;
    case ZQACTIVE_LINK_ACTION_OPENDLG: RecordOpenWindow(u.openDlg); break;
    // The flag is the first byte of the action's data.
    case ZQACTIVE_LINK_ACTION_COMMITC:
    case ZQACTIVE_LINK_ACTION_CLOSEWND:
    case ZQACTIVE_LINK_ACTION_EXITGUIDE:
      RecordFlag(*reinterpret_cast<const ZQBoolean *>(&u));
      break;
    case ZQACTIVE_LINK_ACTION_CALLGUIDE: RecordCallGuide(u.callGuide); break;
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL: RecordText(u.gotoGuide.label); break;
    case ZQACTIVE_LINK_ACTION_WAIT: RecordText(u.waitAction.continueButtonTitle); break;
    default: break;
  }
}

void RecordZQActiveLinkActionList(const ZQActiveLinkActionList *list) {
  RecordList(list, [](const ZQActiveLinkActionStruct &action) { RecordZQActiveLinkActionStruct(&action); });
}

void RecordZQWorkflowConnectStruct(const ZQWorkflowConnectStruct *connect) {
  if (!connect) return PrintToCommandLog("0\nF\n");
  RecordSigned(static_cast<int32_t>(connect->type));
  if (connect->type == ZQWORKFLOW_CONN_SCHEMA_LIST) RecordZQNameList(connect->u.schemaList);
}
