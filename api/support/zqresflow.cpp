// Result log printers of workflow: field assignment lists, push-fields
// lists and the actions of filters, escalations and active links.
#include <stdio.h>
#include <string.h>

#include "zqactns.h"
#include "zqreslog.h"
#include "zqresprint.h"

namespace zqresflow {

constexpr size_t kLimit = 50;
constexpr size_t kListLimit = 44;

using L = PrefixedLabel;

void PrintMessageType(const char *prefix, uint32_t type, bool prompt) {
  static const char *const kWords[] = {"NOTE", "WARNING", "ERROR"};
  if (type <= 2) PrintToResultLog("%s   Message type: %s\n", prefix, kWords[type]);
  else if (prompt && type == ZQMESSAGE_PROMPT) PrintToResultLog("%s   Message type: PROMPT\n", prefix);
  else PrintToResultLog("%s   Message type: <unknown type = %u>\n", prefix, type);
}

void PrintNotify(const char *prefix, const ZQFilterActionNotify &notify) {
  PrintToResultLog("%sNotify Struct:\n", prefix);
  PrintText(L(prefix, "   User:"), notify.user);
  PrintText(L(prefix, "   Text:"), notify.notifyText);
  PrintInteger(L(prefix, "   Priority:"), static_cast<int32_t>(notify.notifyPriority));
  PrintText(L(prefix, "   Subject:"), notify.subjectText);
  PrintInteger(L(prefix, "   Behavior:"), static_cast<int32_t>(notify.notifyBehavior));
  PrintInteger(L(prefix, "   Permission:"), static_cast<int32_t>(notify.notifyPermission));
  PrintToResultLog("%s   Mechanism: ", prefix);
  switch (notify.notifyMechanism) {
    case ZQNOTIFY_VIA_ALERT: PrintToResultLog("ALERT\n"); break;
    case ZQNOTIFY_VIA_EMAIL: PrintToResultLog("E-MAIL\n"); break;
    case ZQNOTIFY_VIA_DEFAULT: PrintToResultLog("DEFAULT\n"); break;
    case ZQNOTIFY_VIA_XREF:
      PrintToResultLog("CROSS-REFERENCE\n");
      PrintToResultLog("%s      Cross reference field id: %ld\n", prefix, static_cast<long>(notify.notifyMechanismXRef));
      break;
    default: PrintToResultLog("%u\n", notify.notifyMechanism); break;
  }
  if (const ZQNotifyAdvancedStruct *more = notify.notifyAdvanced) {
    PrintText(L(prefix, "   From user:"), more->from);
    PrintText(L(prefix, "   Reply To:"), more->replyTo);
    PrintText(L(prefix, "   Cc user:"), more->cc);
    PrintText(L(prefix, "   Bcc user:"), more->bcc);
    PrintText(L(prefix, "   Organization:"), more->organization);
    PrintText(L(prefix, "   Mailbox name:"), more->mailboxName);
    PrintText(L(prefix, "   Header template:"), more->headerTemplate);
    PrintText(L(prefix, "   Footer template:"), more->footerTemplate);
    PrintText(L(prefix, "   Content template:"), more->contentTemplate);
  }
  PrintToResultLog("%s   Field Id List: ", prefix);
  switch (notify.fieldIdListType) {
    case ZQNOTIFY_FIELDS_NONE: PrintToResultLog("NONE\n"); break;
    case ZQNOTIFY_FIELDS_ALL: PrintToResultLog("ALL\n"); break;
    case ZQNOTIFY_FIELDS_LIST: {
      PrintToResultLog("LIST\n%s", prefix);
      char continuation[64] = "";
      if (strlen(prefix) <= kListLimit) snprintf(continuation, sizeof continuation, "%s         ", prefix);
      PrintZQInternalIdList("      Field List:", continuation, &notify.fieldIdList);
      break;
    }
    case ZQNOTIFY_FIELDS_CHANGED: PrintToResultLog("CHANGED\n"); break;
    default: PrintToResultLog("<undefined type = %u>\n", notify.fieldIdListType); break;
  }
}

void PrintFilterMessage(const char *prefix, const ZQFilterStatusStruct &message) {
  PrintToResultLog("%sFilter Status Struct:\n", prefix);
  PrintMessageType(prefix, message.messageType, false);
  PrintLong(L(prefix, "   Message number:"), message.messageNum);
  PrintText(L(prefix, "   Message:"), message.messageText);
}

void PrintMessage(const char *prefix, const ZQMessageStruct &message) {
  PrintToResultLog("%sMessage Struct:\n", prefix);
  PrintMessageType(prefix, message.messageType, true);
  PrintLong(L(prefix, "   Message number:"), message.messageNum);
  PrintText(L(prefix, "   Message:"), message.messageText);
  PrintBoolean(L(prefix, "   Use Prompting Pane?:"), message.usePromptingPane);
}

void PrintSetFields(const char *prefix, const ZQSetFieldsActionStruct &action) {
  NestedPrefix q(prefix, kLimit);
  PrintZQFieldAssignList(q, &action.fieldList);
  PrintText(L(q, "   Sample Server:"), action.sampleServer);
  PrintText(L(q, "   Sample Schema:"), action.sampleSchema);
}

void PrintPushFields(const char *prefix, const ZQPushFieldsActionStruct &action) {
  NestedPrefix q(prefix, kLimit);
  PrintZQPushFieldsList(q, &action.pushFieldsList);
  PrintText(L(q, "   Sample Server:"), action.sampleServer);
  PrintText(L(q, "   Sample Schema:"), action.sampleSchema);
}

void PrintSQL(const char *prefix, const ZQSQLStruct &sql) {
  PrintToResultLog("%sSQL Struct:\n", prefix);
  PrintText(L(prefix, "   Server:"), sql.server);
  if (sql.command) PrintText(L(prefix, "   SQL Command:"), sql.command);
  else PrintToResultLog("%s   SQL Command: NULL\n", prefix);
}

void PrintGoto(const char *prefix, const ZQGotoActionStruct &action) {
  static const char *const kTags[] = {"FIELD XREF", "ABSOLUTE ORDER", "OFFSET FORWARD", "OFFSET BACKWARD"};
  static const char *const kLabels[] = {"   Field Id:", "   Execution Order:", "   Execution Order Advance By:",
                                        "   Execution Order Backup By:"};
  PrintToResultLog("%sGoto Action Struct:\n", prefix);
  if (action.tag < 1 || action.tag > 4) return PrintToResultLog("%s   Tag: <unknown tag = %u>\n", prefix, action.tag);
  PrintToResultLog("%s   Tag: %s\n", prefix, kTags[action.tag - 1]);
  PrintInteger(L(prefix, kLabels[action.tag - 1]), static_cast<int32_t>(action.fieldIdOrValue));
}

void PrintCallGuide(const char *prefix, const ZQCallGuideStruct &guide) {
  PrintToResultLog("%sCall Guide Struct:\n", prefix);
  PrintText(L(prefix, "   Server Name:"), guide.serverName);
  PrintText(L(prefix, "   Guide Name:"), guide.guideName);
  PrintInteger(L(prefix, "   Guide Mode:"), static_cast<int32_t>(guide.guideMode));
  PrintLong(L(prefix, "   Guide Table Id:"), static_cast<int32_t>(guide.guideTableId));
  PrintText(L(prefix, "   Sample Server Name:"), guide.sampleServer);
  PrintText(L(prefix, "   Sample Guide Name:"), guide.sampleGuide);
}

void PrintFlagStruct(const char *prefix, const char *title, ZQBoolean closeAll) {
  PrintToResultLog("%s%s:\n", prefix, title);
  PrintBoolean(L(prefix, "   Close All Windows:"), closeAll);
}

void PrintGotoLabel(const char *prefix, const ZQGotoGuideLabelStruct &label) {
  PrintToResultLog("%sGoto Guide Label Struct:\n", prefix);
  PrintText(L(prefix, "   Label:"), label.label);
}

void PrintMacro(const char *prefix, const ZQActiveLinkMacroStruct &macro) {
  PrintToResultLog("%sActive Link Macro Struct:\n", prefix);
  PrintText(L(prefix, "   Macro Name:"), macro.macroName);
  PrintText(L(prefix, "   Macro Text:"), macro.macroText);
  uint32_t count = macro.macroParms.items ? macro.macroParms.numItems : 0;
  PrintToResultLog("%s   Macro Parms: %u\n", prefix, count);
  for (uint32_t i = 0; i < count; i++) {
    const ZQMacroParmStruct &parm = macro.macroParms.items[i];
    PrintToResultLog("%s      Macro parm (%d): %s", prefix, static_cast<int>(i + 1), parm.name);
    if (parm.value) PrintToResultLog(" =  %s\n", parm.value);
    else PrintToResultLog("\n");
  }
}

void PrintCharacteristics(const char *prefix, const ZQFieldCharacteristics &field) {
  PrintToResultLog("%sField Characteristics Struct:\n", prefix);
  PrintLong(L(prefix, "   Field Id:"), static_cast<int32_t>(field.fieldId));
  if (field.charMenu) PrintText(L(prefix, "   Char Menu:"), field.charMenu);
  else PrintToResultLog("%s   Char Menu: NULL\n", prefix);
  PrintZQPropList(NestedPrefix(prefix, kLimit), &field.props);
  PrintInteger(L(prefix, "   Reset Focus:"), static_cast<int32_t>(field.focus));
  PrintInteger(L(prefix, "   Access option:"), static_cast<int32_t>(field.accessOption));
}

void PrintAutomation(const char *prefix, const ZQAutomationStruct &automation) {
  PrintToResultLog("%sOutbound Automation Struct:\n", prefix);
  PrintText(L(prefix, "   Auto Server Name:"), automation.autoServerName);
  PrintBoolean(L(prefix, "   Automation Server Showing Flag:"), automation.isVisible);
  PrintText(L(prefix, "   Class Id:"), automation.clsId);
  PrintText(L(prefix, "   Automation Action:"), automation.action);
}

void PrintOpenWindow(const char *prefix, const ZQOpenDlgStruct &open) {
  NestedPrefix q(prefix, kLimit);
  PrintToResultLog("%sOpen Dialog Struct:\n", prefix);
  PrintText(L(prefix, "   Server Name:"), open.serverName);
  PrintText(L(prefix, "   Schema Name:"), open.schemaName);
  PrintText(L(prefix, "   VUI Label:"), open.vuiLabel);
  PrintBoolean(L(prefix, "   Close Box Showing Flag:"), open.closeBox);
  PrintToResultLog("%s   Input Values:\n", prefix);
  PrintZQFieldAssignList(q, &open.inputValueFieldPairs);
  PrintToResultLog("%s   Output Values:\n", prefix);
  PrintZQFieldAssignList(q, &open.outputValueFieldPairs);
  PrintInteger(L(prefix, "   Window Mode:"), open.windowMode);
  PrintText(L(prefix, "   Target Location:"), open.targetLocation);
  PrintBoolean(L(prefix, "   No Match Continue:"), open.noMatchContinue);
  PrintLong(L(prefix, "   Polling Interval:"), open.pollinginterval);
  PrintZQQualifierStruct(q, &open.query);
  PrintMessage(q, open.msg);
  PrintText(L(prefix, "   Report String:"), open.reportString);
  PrintZQSortList(q, &open.sortOrderList);
  PrintBoolean(L(prefix, "   Suppress Empty List:"), open.suppressEmptyLst);
}

}  // namespace zqresflow

void PrintZQFieldAssignList(const char *prefix, const ZQFieldAssignList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sField Assign List: %u items\n", prefix, count);
  NestedPrefix nested(prefix, zqresflow::kLimit);
  for (uint32_t i = 0; i < count; i++) PrintZQFieldAssignStruct(nested, &list->items[i]);
}

void PrintZQFieldAssignStruct(const char *prefix, const ZQFieldAssignStruct *item) {
  PrintToResultLog("%sField Assign Struct:\n", prefix);
  PrintUnsignedLong(zqresflow::L(prefix, "   Field Id:"), item->fieldId);
  PrintZQAssignStruct(NestedPrefix(prefix, zqresflow::kLimit), &item->assignment);
}

void PrintZQPushFieldsList(const char *prefix, const ZQPushFieldsList *list) {
  uint32_t count = list ? list->numItems : 0;
  PrintToResultLog("%sPush Fields List: %u items\n", prefix, count);
  if (!count || !list->items) return;
  NestedPrefix r(prefix, zqresflow::kLimit);
  NestedPrefix inner(r, zqresflow::kLimit);
  for (uint32_t i = 0; i < count; i++) {
    PrintToResultLog("%sPush Fields Struct:\n", r.text);
    PrintZQAssignFieldStruct(inner, &list->items[i].field);
    PrintZQAssignStruct(inner, &list->items[i].assign);
  }
}

void PrintZQFilterActionList(const char *prefix, const char *kind, const ZQFilterActionList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%s%s Action List: %u items\n", prefix, kind, count);
  NestedPrefix nested(prefix, zqresflow::kLimit);
  for (uint32_t i = 0; i < count; i++) PrintZQFilterActionStruct(nested, &list->items[i]);
}

void PrintZQFilterActionStruct(const char *prefix, const ZQFilterActionStruct *action) {
  NestedPrefix q(prefix, zqresflow::kLimit);
  const auto &u = action->u;
  PrintToResultLog("%sFilter Action Struct: ", prefix);
  switch (action->action) {
    case ZQFILTER_ACTION_NOTIFY:
      PrintToResultLog("NOTIFY\n");
      return zqresflow::PrintNotify(q, u.notify);
    case ZQFILTER_ACTION_MESSAGE:
      PrintToResultLog("MESSAGE\n");
      return zqresflow::PrintFilterMessage(q, u.message);
    case ZQFILTER_ACTION_LOG:
      PrintToResultLog("LOG FILE\n");
      return PrintText(zqresflow::L(prefix, "   Filename:"), u.logFile);
    case ZQFILTER_ACTION_FIELDS:
      PrintToResultLog("SET FIELDS\n");
      return zqresflow::PrintSetFields(q, u.setFields);
    case ZQFILTER_ACTION_PROCESS:
      PrintToResultLog("PROCESS\n");
      return PrintText(zqresflow::L(prefix, "   Filename:"), u.process);
    case ZQFILTER_ACTION_FIELDP:
      PrintToResultLog("PUSH FIELDS\n");
      return zqresflow::PrintPushFields(q, u.pushFields);
    case ZQFILTER_ACTION_SQL:
      PrintToResultLog("DIRECT SQL\n");
      return zqresflow::PrintSQL(q, u.sqlCommand);
    case ZQFILTER_ACTION_GOTOACTION:
      PrintToResultLog("GOTO\n");
      return zqresflow::PrintGoto(q, u.gotoAction);
    case ZQFILTER_ACTION_CALLGUIDE:
      PrintToResultLog("CALL GUIDE\n");
      return zqresflow::PrintCallGuide(q, u.callGuide);
    case ZQFILTER_ACTION_EXITGUIDE:
      PrintToResultLog("EXIT GUIDE\n");
      return zqresflow::PrintFlagStruct(q, "Exit Guide Struct", u.exitGuide.closeAll);
    case ZQFILTER_ACTION_GOTOGUIDELABEL:
      PrintToResultLog("GOTO GUIDE LABEL\n");
      return zqresflow::PrintGotoLabel(q, u.gotoGuide);
    default: PrintToResultLog("<undefined action = %u>\n", action->action); return;
  }
}

void PrintZQActiveLinkActionList(const char *prefix, const char *kind, const ZQActiveLinkActionList *list) {
  uint32_t count = list && list->items ? list->numItems : 0;
  PrintToResultLog("%sActive Link %s Action List: %u items\n", prefix, kind, count);
  NestedPrefix nested(prefix, zqresflow::kLimit);
  for (uint32_t i = 0; i < count; i++) PrintZQActiveLinkActionStruct(nested, &list->items[i]);
}

void PrintZQActiveLinkActionStruct(const char *prefix, const ZQActiveLinkActionStruct *action) {
  NestedPrefix q(prefix, zqresflow::kLimit);
  const auto &u = action->u;
  PrintToResultLog("%sActive Link Action Struct: ", prefix);
  switch (action->action) {
    case ZQACTIVE_LINK_ACTION_MACRO:
      PrintToResultLog("MACRO\n");
      return zqresflow::PrintMacro(q, u.macro);
    case ZQACTIVE_LINK_ACTION_FIELDS:
      PrintToResultLog("FIELDS\n");
      return zqresflow::PrintSetFields(q, u.setFields);
    case ZQACTIVE_LINK_ACTION_PROCESS:
      PrintToResultLog("PROCESS\n");
      return PrintText(zqresflow::L(prefix, "   Process:"), u.process);
    case ZQACTIVE_LINK_ACTION_MESSAGE:
      PrintToResultLog("MESSAGE\n");
      return zqresflow::PrintMessage(q, u.message);
    case ZQACTIVE_LINK_ACTION_SET_CHAR:
      PrintToResultLog("SET FIELD CHARACTERISTICS\n");
      return zqresflow::PrintCharacteristics(q, u.characteristics);
    case ZQACTIVE_LINK_ACTION_DDE: PrintToResultLog("DDE\n"); return PrintZQDDEStruct(q, &u.dde);
    case ZQACTIVE_LINK_ACTION_FIELDP:
      PrintToResultLog("PUSH FIELDS\n");
      return zqresflow::PrintPushFields(q, u.pushFields);
    case ZQACTIVE_LINK_ACTION_SQL:
      PrintToResultLog("DIRECT SQL\n");
      return zqresflow::PrintSQL(q, u.sqlCommand);
    case ZQACTIVE_LINK_ACTION_AUTO:
      PrintToResultLog("AUTOMATION\n");
      return zqresflow::PrintAutomation(q, u.automation);
    case ZQACTIVE_LINK_ACTION_OPENDLG:
      PrintToResultLog("OPEN WINDOW\n");
      return zqresflow::PrintOpenWindow(q, u.openDlg);
    case ZQACTIVE_LINK_ACTION_COMMITC: PrintToResultLog("COMMIT CHANGES\n"); return;
    case ZQACTIVE_LINK_ACTION_CLOSEWND:
      PrintToResultLog("CLOSE WINDOW\n");
      return zqresflow::PrintFlagStruct(q, "Close Window Struct", u.closeWnd.closeAll);
    case ZQACTIVE_LINK_ACTION_CALLGUIDE:
      PrintToResultLog("CALL GUIDE\n");
      return zqresflow::PrintCallGuide(q, u.callGuide);
    case ZQACTIVE_LINK_ACTION_EXITGUIDE:
      PrintToResultLog("EXIT GUIDE\n");
      return zqresflow::PrintFlagStruct(q, "Exit Guide Struct", u.exitGuide.closeAll);
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL:
      PrintToResultLog("GOTO GUIDE LABEL\n");
      return zqresflow::PrintGotoLabel(q, u.gotoGuide);
    case ZQACTIVE_LINK_ACTION_WAIT:
      PrintToResultLog("WAIT\n");
      PrintToResultLog("%sWait Struct:\n", q.text);
      return PrintText(zqresflow::L(q, "   Continue Button Title:"), u.waitAction.continueButtonTitle);
    case ZQACTIVE_LINK_ACTION_GOTOACTION:
      PrintToResultLog("GOTO\n");
      return zqresflow::PrintGoto(q, u.gotoAction);
    default: PrintToResultLog("<undefined action = %u>\n", action->action); return;
  }
}
