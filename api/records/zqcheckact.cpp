// Argument checks of workflow actions: filter and escalation actions,
// active-link actions and their parts (assignments, push fields, SQL, DDE,
// guides, open window, automation).
#include <string.h>

#include "zqcheckimpl.h"

namespace zqcheckact {

bool Present(const char *text, size_t below) { return !zqcheck::Empty(text) && ServerTextLength(text) < below; }
bool Below(const char *text, size_t below) { return ServerTextLength(text) < below; }

int CheckArithAssign(ZQArithOpAssignStruct *arith, ZQStatusList *status) {
  if (!arith) return zqcheck::Fail(status, 145);
  if (arith->operation == ZQARITH_OP_NEGATE) {
    arith->operandLeft.assignType = ZQASSIGN_TYPE_NONE;
    return CheckAssign(&arith->operandRight, status);
  }
  if (arith->operation < ZQARITH_OP_ADD || arith->operation > ZQARITH_OP_MODULO) return zqcheck::Fail(status, 146);
  ZQ_CHECK(CheckAssign(&arith->operandLeft, status));
  return CheckAssign(&arith->operandRight, status);
}

int CheckFunctionAssign(ZQFunctionAssignStruct *function, ZQStatusList *status) {
  if (!function) return zqcheck::Fail(status, 229);
  if (function->functionCode < ZQFUNCTION_DATE || function->functionCode > ZQFUNCTION_DECRYPT)
    return zqcheck::Fail(status, 230);
  if (function->numItems > 0 && !function->parameterList) return zqcheck::Fail(status, 231);
  for (uint32_t i = 0; i < function->numItems; ++i) ZQ_CHECK(CheckAssign(&function->parameterList[i], status));
  return 0;
}

int CheckFilterApiAssign(ZQAssignFilterApiStruct *api, ZQStatusList *status) {
  if (!api) return zqcheck::Fail(status, 195);
  ZQ_CHECK(CheckName(api->serviceName, false, status));
  if (api->numItems > 0 && !api->inputValues) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < api->numItems; ++i) ZQ_CHECK_OR(CheckAssign(&api->inputValues[i], status), status, 8757);
  return 0;
}

int CheckNotify(ZQFilterActionNotify *n, ZQStatusList *status) {
  if (!zqcheck::RepairText(&n->subjectText, status)) return ZQRETURN_ERROR;
  if (n->notifyMechanism < ZQNOTIFY_VIA_ALERT || n->notifyMechanism > ZQNOTIFY_VIA_XREF)
    return zqcheck::Fail(status, 136);
  if (n->notifyPriority > 10) return zqcheck::Fail(status, 204);
  if (!Below(n->user, 256)) return zqcheck::Fail(status, 202);
  if (!n->notifyText) return zqcheck::Fail(status, 162);
  if (!Below(n->subjectText, 256)) return zqcheck::Fail(status, 254);
  if (n->fieldIdListType > ZQNOTIFY_FIELDS_CHANGED) return zqcheck::Fail(status, 163);
  if (n->fieldIdListType == ZQNOTIFY_FIELDS_NONE) {
    n->fieldIdList.numItems = 0;
    n->fieldIdList.items = nullptr;
  }
  if (const ZQNotifyAdvancedStruct *a = n->notifyAdvanced) {
    const struct {
      const char *text;
      int32_t number;
    } kTexts[] = {{a->from, 8974},         {a->replyTo, 8975},        {a->cc, 8976},
                  {a->bcc, 8977},          {a->organization, 8978},   {a->mailboxName, 8979},
                  {a->headerTemplate, 8737}, {a->footerTemplate, 8738}, {a->contentTemplate, 8739}};
    for (const auto &t : kTexts)
      if (t.text && strlen(t.text) >= 256) return zqcheck::Fail(status, t.number);
  }
  return 0;
}

// Message numbers 0 to 9999 belong to the system.
bool ReservedNumber(int32_t number) { return number >= 0 && number <= 9999; }

int CheckMacro(ZQActiveLinkMacroStruct *macro, ZQStatusList *status) {
  ZQMacroParmList &parms = macro->macroParms;
  if (zqcheck::NoArray(&parms)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < parms.numItems; ++i) {
    if (!parms.items[i].name[0]) return zqcheck::Fail(status, 199);
    if (!zqcheck::RepairText(&parms.items[i].value, status)) return ZQRETURN_ERROR;
    if (!Below(parms.items[i].value, 256)) return zqcheck::Fail(status, 200);
  }
  if (!macro->macroName[0] || zqcheck::Empty(macro->macroText)) return zqcheck::Fail(status, 196);
  return 0;
}

int CheckCharacteristics(ZQFieldCharacteristics *c, ZQStatusList *status) {
  if (!c->fieldId) return zqcheck::Fail(status, 314);
  if (!zqcheck::RepairText(&c->charMenu, status)) return ZQRETURN_ERROR;
  if (ServerTextLength(c->charMenu) > ZQ_MAX_NAME_SIZE) return zqcheck::Fail(status, 103);
  ZQ_CHECK(CheckPropList(&c->props, true, status));
  if (c->focus > 1) return zqcheck::Fail(status, 227);
  if (c->accessOption > 3) return zqcheck::Fail(status, 228);
  return 0;
}

}  // namespace zqcheckact

int CheckFilterActions(ZQFilterActionList *list, bool escalation, bool elseList, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, escalation ? 284 : 116);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  if (list->numItems >= 26) return zqcheck::Fail(status, 182);
  for (uint32_t i = 0; i < list->numItems; ++i)
    ZQ_CHECK(CheckFilterAction(&list->items[i], escalation, elseList, status));
  return 0;
}

int CheckFilterAction(ZQFilterActionStruct *action, bool escalation, bool elseList, ZQStatusList *status) {
  if (!action) return zqcheck::Fail(status, escalation ? 284 : 116);
  switch (action->action) {
    case ZQFILTER_ACTION_NOTIFY:
      return zqcheckact::CheckNotify(&action->u.notify, status);
    case ZQFILTER_ACTION_MESSAGE: {
      const ZQFilterStatusStruct &m = action->u.message;
      if (escalation) return zqcheck::Fail(status, 46);
      if (m.messageType > ZQMESSAGE_ERROR) return zqcheck::Fail(status, 137);
      if (zqcheckact::ReservedNumber(m.messageNum)) return zqcheck::Fail(status, 138);
      return zqcheckact::Present(m.messageText, 256) ? 0 : zqcheck::Fail(status, 291);
    }
    case ZQFILTER_ACTION_LOG:
      if (escalation && elseList) return zqcheck::Fail(status, 46);
      return zqcheckact::Below(action->u.logFile, 256) ? 0 : zqcheck::Fail(status, 109);
    case ZQFILTER_ACTION_FIELDS:
      return CheckSetFields(&action->u.setFields, status);
    case ZQFILTER_ACTION_PROCESS:
      return zqcheckact::Present(action->u.process, 256) ? 0 : zqcheck::Fail(status, 117);
    case ZQFILTER_ACTION_FIELDP:
      return CheckPushFields(&action->u.pushFields, status);
    case ZQFILTER_ACTION_SQL:
      return CheckDirectSql(&action->u.sqlCommand, status);
    case ZQFILTER_ACTION_GOTOACTION:
      return CheckGoto(&action->u.gotoAction, status);
    case ZQFILTER_ACTION_CALLGUIDE:
      return escalation ? zqcheck::Fail(status, 422) : CheckCallGuide(&action->u.callGuide, true, status);
    case ZQFILTER_ACTION_EXITGUIDE:
      return escalation ? zqcheck::Fail(status, 422) : 0;
    case ZQFILTER_ACTION_GOTOGUIDELABEL:
      return escalation ? zqcheck::Fail(status, 422) : CheckGuideLabel(action->u.gotoGuide.label, status);
    default:
      return zqcheck::Fail(status, escalation ? 422 : 135);
  }
}

int CheckActiveLinkActions(ZQActiveLinkActionList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 189);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  if (list->numItems >= 26) return zqcheck::Fail(status, 182);
  for (uint32_t i = 0; i < list->numItems; ++i) ZQ_CHECK(CheckActiveLinkAction(&list->items[i], status));
  return 0;
}

int CheckActiveLinkAction(ZQActiveLinkActionStruct *action, ZQStatusList *status) {
  if (!action) return zqcheck::Fail(status, 189);
  switch (action->action) {
    case ZQACTIVE_LINK_ACTION_MACRO:
      return zqcheckact::CheckMacro(&action->u.macro, status);
    case ZQACTIVE_LINK_ACTION_FIELDS:
      return CheckSetFields(&action->u.setFields, status);
    case ZQACTIVE_LINK_ACTION_PROCESS:
      return zqcheckact::Present(action->u.process, 256) ? 0 : zqcheck::Fail(status, 117);
    case ZQACTIVE_LINK_ACTION_MESSAGE: {
      const ZQMessageStruct &m = action->u.message;
      if (m.messageType > ZQMESSAGE_ERROR && m.messageType != ZQMESSAGE_PROMPT && m.messageType != 6)
        return zqcheck::Fail(status, 137);
      if (zqcheckact::ReservedNumber(m.messageNum)) return zqcheck::Fail(status, 138);
      return zqcheckact::Present(m.messageText, 4096) ? 0 : zqcheck::Fail(status, 291);
    }
    case ZQACTIVE_LINK_ACTION_SET_CHAR:
      return zqcheckact::CheckCharacteristics(&action->u.characteristics, status);
    case ZQACTIVE_LINK_ACTION_DDE:
      return CheckDde(&action->u.dde, status);
    case ZQACTIVE_LINK_ACTION_FIELDP:
      return CheckPushFields(&action->u.pushFields, status);
    case ZQACTIVE_LINK_ACTION_SQL:
      return CheckDirectSql(&action->u.sqlCommand, status);
    case ZQACTIVE_LINK_ACTION_AUTO:
      return CheckAutomation(&action->u.automation, status);
    case ZQACTIVE_LINK_ACTION_OPENDLG:
      return CheckOpenWindow(&action->u.openDlg, status);
    case ZQACTIVE_LINK_ACTION_COMMITC:
    case ZQACTIVE_LINK_ACTION_CLOSEWND:
    case ZQACTIVE_LINK_ACTION_EXITGUIDE:
      return 0;
    case ZQACTIVE_LINK_ACTION_CALLGUIDE:
      return CheckCallGuide(&action->u.callGuide, false, status);
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL:
      return CheckGuideLabel(action->u.gotoGuide.label, status);
    case ZQACTIVE_LINK_ACTION_WAIT:
      return CheckGotoLabel(action->u.waitAction.continueButtonTitle, status);
    case ZQACTIVE_LINK_ACTION_GOTOACTION:
      return CheckGoto(&action->u.gotoAction, status);
    default:
      return zqcheck::Fail(status, 190);
  }
}

int CheckSetFields(ZQSetFieldsActionStruct *action, ZQStatusList *status) {
  ZQ_CHECK(CheckAssignList(&action->fieldList, status));
  ZQ_CHECK(CheckName(action->sampleSchema, true, status));
  return CheckServerName(action->sampleServer, true, status);
}

int CheckAssignList(ZQFieldAssignList *list, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return zqcheck::Fail(status, 192);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i)
    ZQ_CHECK_OR(CheckAssign(&list->items[i].assignment, status), status, 193);
  return 0;
}

int CheckAssign(ZQAssignStruct *assign, ZQStatusList *status) {
  switch (assign->assignType) {
    case ZQASSIGN_TYPE_VALUE:
      return CheckValue(&assign->u.value, status);
    case ZQASSIGN_TYPE_FIELD:
      return CheckAssignField(assign->u.field, status);
    case ZQASSIGN_TYPE_PROCESS:
      return zqcheckact::Present(assign->u.process, 256) ? 0 : zqcheck::Fail(status, 117);
    case ZQASSIGN_TYPE_ARITH:
      return zqcheckact::CheckArithAssign(assign->u.arithOp, status);
    case ZQASSIGN_TYPE_FUNCTION:
      return zqcheckact::CheckFunctionAssign(assign->u.function, status);
    case ZQASSIGN_TYPE_DDE:
      return CheckDde(assign->u.dde, status);
    case ZQASSIGN_TYPE_SQL:
      return CheckSqlAssign(assign->u.sql, status);
    case ZQASSIGN_TYPE_FILTER_API:
      return zqcheckact::CheckFilterApiAssign(assign->u.filterApi, status);
    default:
      return zqcheck::Fail(status, 191);
  }
}

int CheckAssignField(ZQAssignFieldStruct *field, ZQStatusList *status) {
  if (!field) return zqcheck::Fail(status, 195);
  ZQ_CHECK(CheckQualifier(&field->qualifier, true, status));
  switch (field->tag) {
    case ZQASSIGN_FIELD_TAG_FIELD:
      break;
    case ZQASSIGN_FIELD_TAG_STAT_HISTORY: {
      uint32_t userOrTime = field->u.statHistory.userOrTime;
      if (userOrTime != ZQSTAT_HISTORY_USER && userOrTime != ZQSTAT_HISTORY_TIME) return zqcheck::Fail(status, 170);
      break;
    }
    case ZQASSIGN_FIELD_TAG_CURRENCY:
      if (!field->u.currencyField || field->u.currencyField->partTag > 4) return zqcheck::Fail(status, 8733);
      break;
    default:
      return zqcheck::Fail(status, 194);
  }
  if (field->noMatchOption < 1 || field->noMatchOption > 4) return zqcheck::Fail(status, 259);
  if (field->multiMatchOption < 1 || field->multiMatchOption > 7) return zqcheck::Fail(status, 260);
  return 0;
}

int CheckPushFields(ZQPushFieldsActionStruct *action, ZQStatusList *status) {
  ZQPushFieldsList &list = action->pushFieldsList;
  if (zqcheck::Missing(&list)) return zqcheck::Fail(status, 192);
  if (zqcheck::NoArray(&list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list.numItems; ++i) {
    ZQ_CHECK_OR(CheckAssignField(&list.items[i].field, status), status, 193);
    ZQ_CHECK_OR(CheckAssign(&list.items[i].assign, status), status, 193);
  }
  ZQ_CHECK(CheckName(action->sampleSchema, true, status));
  return CheckServerName(action->sampleServer, true, status);
}

int CheckSqlAssign(const ZQAssignSQLStruct *sql, ZQStatusList *status) {
  if (!sql) return zqcheck::Fail(status, 195);
  if (zqcheck::Empty(sql->sqlCommand)) return zqcheck::Fail(status, 261);
  if (sql->noMatchOption < 1 || sql->noMatchOption > 2) return zqcheck::Fail(status, 259);
  if (sql->multiMatchOption < 1 || sql->multiMatchOption > 4) return zqcheck::Fail(status, 260);
  return 0;
}

int CheckDirectSql(const ZQSQLStruct *sql, ZQStatusList *status) {
  if (!sql) return zqcheck::Fail(status, 195);
  return zqcheck::Empty(sql->command) ? zqcheck::Fail(status, 261) : 0;
}

int CheckDde(ZQDDEStruct *dde, ZQStatusList *status) {
  if (!dde) return zqcheck::Fail(status, 243);
  if (zqcheck::Empty(dde->serviceName) || ServerTextLength(dde->serviceName) > 64 || zqcheck::Empty(dde->topic) ||
      ServerTextLength(dde->topic) > 64)
    return zqcheck::Fail(status, 237);
  if (!zqcheck::RepairText(&dde->item, status) || !zqcheck::RepairText(&dde->command, status)) return ZQRETURN_ERROR;
  if (ServerTextLength(dde->item) > 32767) return zqcheck::Fail(status, 238);
  if (dde->action < 1 || dde->action > 3) return zqcheck::Fail(status, 239);
  if (!zqcheckact::Below(dde->pathToProgram, 256)) return zqcheck::Fail(status, 109);
  if (!zqcheckact::Below(dde->command, 256) || (dde->action == 3 && !dde->command[0]))
    return zqcheck::Fail(status, 117);
  return 0;
}

int CheckGoto(const ZQGotoActionStruct *action, ZQStatusList *status) {
  if (!action) return zqcheck::Fail(status, 195);
  switch (action->tag) {
    case ZQGOTO_FIELD_XREF:
      return action->fieldIdOrValue ? 0 : zqcheck::Fail(status, 195);
    case ZQGOTO_ABSOLUTE_ORDER:
    case ZQGOTO_OFFSET_FORWARD:
    case ZQGOTO_OFFSET_BACKWARD:
      return 0;
    default:
      return zqcheck::Fail(status, 8724);
  }
}

int CheckCallGuide(ZQCallGuideStruct *action, bool filter, ZQStatusList *status) {
  if (!action) return zqcheck::Fail(status, 8721);
  // In a filter an empty server means the filter's own.
  if (filter && !action->serverName[0]) strcpy(action->serverName, "@");
  if (!action->serverName[0]) return zqcheck::Fail(status, 150);
  if (ServerTextLength(action->serverName) > ZQ_MAX_SERVER_SIZE) return zqcheck::Fail(status, 103);
  if (!action->guideName[0]) return zqcheck::Fail(status, 8722);
  if (ServerTextLength(action->guideName) >= 255) return zqcheck::Fail(status, 103);
  if (!zqcheck::Missing(&action->inputValueFieldPairs)) return CheckAssignList(&action->inputValueFieldPairs, status);
  if (!zqcheck::Missing(&action->outputValueFieldPairs)) return CheckAssignList(&action->outputValueFieldPairs, status);
  if (ServerTextLength(action->sampleServer) > ZQ_MAX_SERVER_SIZE || ServerTextLength(action->sampleGuide) >= 255)
    return zqcheck::Fail(status, 103);
  return 0;
}

int CheckGuideLabel(const char *label, ZQStatusList *status) {
  return zqcheck::Empty(label) || strlen(label) > 128 ? zqcheck::Fail(status, 8723) : 0;
}

int CheckGotoLabel(const char *label, ZQStatusList *status) {
  return zqcheck::Empty(label) || strlen(label) > 64 ? zqcheck::Fail(status, 8725) : 0;
}

// Only the first part given is checked; the message fields are checked
// only when none is.
int CheckOpenWindow(ZQOpenDlgStruct *action, ZQStatusList *status) {
  if (!action) return zqcheck::Fail(status, 8720);
  if (!action->serverName[0]) return zqcheck::Fail(status, 150);
  if (ServerTextLength(action->serverName) > ZQ_MAX_SERVER_SIZE) return zqcheck::Fail(status, 103);
  if (!action->schemaName[0]) return zqcheck::Fail(status, 151);
  if (ServerTextLength(action->schemaName) >= 255) return zqcheck::Fail(status, 103);
  if (!zqcheck::Missing(&action->inputValueFieldPairs)) return CheckAssignList(&action->inputValueFieldPairs, status);
  if (!zqcheck::Missing(&action->outputValueFieldPairs)) return CheckAssignList(&action->outputValueFieldPairs, status);
  if (action->query.operation != ZQCOND_NONE) return CheckQualifier(&action->query, true, status);
  if (!zqcheck::Missing(&action->sortOrderList)) return CheckSortList(&action->sortOrderList, status);
  if (action->msg.messageType >= 6) return zqcheck::Fail(status, 137);
  if (!zqcheckact::Below(action->msg.messageText, 256)) return zqcheck::Fail(status, 291);
  if (action->windowMode < 0 || action->windowMode > 11) return zqcheck::Fail(status, 118);
  if (action->targetLocation && strlen(action->targetLocation) >= 256) return zqcheck::Fail(status, 559);
  return 0;
}

int CheckAutomation(ZQAutomationStruct *action, ZQStatusList *status) {
  if (!action) return zqcheck::Fail(status, 8704);
  if (zqcheck::Empty(action->autoServerName) || ServerTextLength(action->autoServerName) > 1024)
    return zqcheck::Fail(status, 8707);
  if (zqcheck::Empty(action->action) || ServerTextLength(action->action) > 2000) return zqcheck::Fail(status, 8715);
  if (zqcheck::Empty(action->clsId) || ServerTextLength(action->clsId) > 128) return zqcheck::Fail(status, 8708);
  return CheckCOMMethodList(&action->methodList, false, status);
}

int CheckCOMMethodList(ZQCOMMethodList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return allowEmpty ? 0 : zqcheck::Fail(status, 8705);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i) ZQ_CHECK_OR(CheckCOMMethod(&list->items[i], status), status, 8709);
  return 0;
}

// The method name is not checked.
int CheckCOMMethod(ZQCOMMethodStruct *method, ZQStatusList *status) {
  if (!method) return zqcheck::Fail(status, 8711);
  if (zqcheck::Empty(method->methodIId) || ServerTextLength(method->methodIId) > 128)
    return zqcheck::Fail(status, 8708);
  ZQ_CHECK_OR(CheckCOMValue(&method->methodValue, status), status, 8706);
  return CheckCOMMethodParmList(&method->parameterList, true, status);
}

int CheckCOMMethodParmList(ZQCOMMethodParmList *list, bool allowEmpty, ZQStatusList *status) {
  if (zqcheck::Missing(list)) return allowEmpty ? 0 : zqcheck::Fail(status, 8712);
  if (zqcheck::NoArray(list)) return zqcheck::Fail(status, 165);
  for (uint32_t i = 0; i < list->numItems; ++i)
    ZQ_CHECK_OR(CheckCOMMethodParm(&list->items[i], status), status, 8714);
  return 0;
}

int CheckCOMMethodParm(ZQCOMMethodParmStruct *parm, ZQStatusList *status) {
  if (!parm) return zqcheck::Fail(status, 8713);
  if (zqcheck::Empty(parm->parmName) || ServerTextLength(parm->parmName) > 1024) return zqcheck::Fail(status, 8707);
  ZQ_CHECK_OR(CheckCOMValue(&parm->parmValue, status), status, 8706);
  return 0;
}

// A value type of its own adds no entry: the caller reports 8706.
int CheckCOMValue(ZQCOMValueStruct *value, ZQStatusList *status) {
  if (value->valueIId && ServerTextLength(value->valueIId) > 128) return zqcheck::Fail(status, 8708);
  switch (value->valueType) {
    case 0:
    case ZQCOM_VALUE_TYPE_FIELDID:
      return 0;
    case ZQCOM_VALUE_TYPE_VALUE:
      return CheckValue(&value->u.value, status);
    default:
      return ZQRETURN_ERROR;
  }
}
