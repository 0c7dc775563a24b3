// Deep copies of the workflow action records of filters, escalations and
// active links.
#include <initializer_list>

#include "zqduplicate.h"
#include "zqrelease.h"

using namespace zqrec;

namespace {

int32_t CopyAdvanced(ZQNotifyAdvancedStruct *dst, const ZQNotifyAdvancedStruct *src) {
  memset(dst, 0, sizeof *dst);
  char **to[] = {&dst->from,           &dst->replyTo,        &dst->cc,
                 &dst->bcc,            &dst->organization,   &dst->mailboxName,
                 &dst->headerTemplate, &dst->footerTemplate, &dst->contentTemplate};
  const char *from[] = {src->from,           src->replyTo,        src->cc,
                        src->bcc,            src->organization,   src->mailboxName,
                        src->headerTemplate, src->footerTemplate, src->contentTemplate};
  for (size_t i = 0; i < 9; ++i) {
    int32_t rc = DupText(to[i], from[i]);
    if (rc != ZQCOPY_OK) {
      for (char **text : to) ReleaseText(text);
      return rc;
    }
  }
  return ZQCOPY_OK;
}

// Only a field list of type LIST is the action's own, so only that one is
// copied: the Free function releases no other.
int32_t CopyNotifyBody(ZQFilterActionNotify *dst, const ZQFilterActionNotify *src) {
  *dst = *src;
  dst->user = dst->notifyText = dst->subjectText = nullptr;
  dst->notifyAdvanced = nullptr;
  memset(&dst->fieldIdList, 0, sizeof dst->fieldIdList);
  ZQ_TRY(DupText(&dst->user, src->user));
  ZQ_TRY(DupText(&dst->notifyText, src->notifyText));
  ZQ_TRY(DupText(&dst->subjectText, src->subjectText));
  ZQ_TRY(CopyNew(&dst->notifyAdvanced, src->notifyAdvanced, CopyAdvanced));
  if (src->fieldIdListType != ZQNOTIFY_FIELDS_LIST) return ZQCOPY_OK;
  return CopyZQInternalIdListRounded(&dst->fieldIdList, &src->fieldIdList);
}

int32_t CopySetFields(ZQSetFieldsActionStruct *dst, const ZQSetFieldsActionStruct *src) {
  return CopyZQFieldAssignList(&dst->fieldList, &src->fieldList);
}

int32_t CopyPushFields(ZQPushFieldsActionStruct *dst, const ZQPushFieldsActionStruct *src) {
  return CopyZQPushFieldsList(&dst->pushFieldsList, &src->pushFieldsList);
}

int32_t CopyCallGuide(ZQCallGuideStruct *dst, const ZQCallGuideStruct *src) {
  memset(&dst->outputValueFieldPairs, 0, sizeof dst->outputValueFieldPairs);
  ZQ_TRY(CopyZQFieldAssignList(&dst->inputValueFieldPairs, &src->inputValueFieldPairs));
  return CopyZQFieldAssignList(&dst->outputValueFieldPairs, &src->outputValueFieldPairs);
}

int32_t CopyFilterActionBody(ZQFilterActionStruct *dst, const ZQFilterActionStruct *src) {
  *dst = *src;
  switch (src->action) {
    case ZQFILTER_ACTION_NOTIFY:
      return CopyZQFilterActionNotify(&dst->u.notify, &src->u.notify);
    case ZQFILTER_ACTION_MESSAGE:
      return DupText(&dst->u.message.messageText, src->u.message.messageText);
    case ZQFILTER_ACTION_LOG:
    case ZQFILTER_ACTION_PROCESS:
      return DupText(&dst->u.logFile, src->u.logFile);
    case ZQFILTER_ACTION_FIELDS:
      return CopySetFields(&dst->u.setFields, &src->u.setFields);
    case ZQFILTER_ACTION_FIELDP:
      return CopyPushFields(&dst->u.pushFields, &src->u.pushFields);
    case ZQFILTER_ACTION_SQL:
      return CopyZQSQLStruct(&dst->u.sqlCommand, &src->u.sqlCommand);
    case ZQFILTER_ACTION_CALLGUIDE:
      return CopyCallGuide(&dst->u.callGuide, &src->u.callGuide);
    case ZQFILTER_ACTION_GOTOGUIDELABEL:
      return DupText(&dst->u.gotoGuide.label, src->u.gotoGuide.label);
    default:
      return ZQCOPY_OK;
  }
}

int32_t CopyCOMValue(ZQCOMValueStruct *dst, const ZQCOMValueStruct *src) {
  *dst = *src;
  dst->valueIId = nullptr;
  if (src->valueType == ZQCOM_VALUE_TYPE_VALUE) memset(&dst->u, 0, sizeof dst->u);
  ZQ_TRY(DupText(&dst->valueIId, src->valueIId));
  if (src->valueType != ZQCOM_VALUE_TYPE_VALUE) return ZQCOPY_OK;
  return CopyZQValue(&dst->u.value, &src->u.value);
}

int32_t CopyCOMParm(ZQCOMMethodParmStruct *dst, const ZQCOMMethodParmStruct *src) {
  *dst = *src;
  dst->parmName = nullptr;
  dst->parmValue = ZQCOMValueStruct{};
  ZQ_TRY(DupText(&dst->parmName, src->parmName));
  return CopyCOMValue(&dst->parmValue, &src->parmValue);
}

int32_t CopyCOMMethod(ZQCOMMethodStruct *dst, const ZQCOMMethodStruct *src) {
  *dst = *src;
  dst->methodName = dst->methodIId = nullptr;
  dst->methodValue = ZQCOMValueStruct{};
  memset(&dst->parameterList, 0, sizeof dst->parameterList);
  ZQ_TRY(DupText(&dst->methodName, src->methodName));
  ZQ_TRY(DupText(&dst->methodIId, src->methodIId));
  ZQ_TRY(CopyCOMValue(&dst->methodValue, &src->methodValue));
  return CopyItems(&dst->parameterList, &src->parameterList, CopyCOMParm);
}

int32_t CopyAutomation(ZQAutomationStruct *dst, const ZQAutomationStruct *src) {
  dst->autoServerName = dst->clsId = dst->action = nullptr;
  memset(&dst->methodList, 0, sizeof dst->methodList);
  ZQ_TRY(DupText(&dst->autoServerName, src->autoServerName));
  ZQ_TRY(DupText(&dst->clsId, src->clsId));
  ZQ_TRY(DupText(&dst->action, src->action));
  return CopyItems(&dst->methodList, &src->methodList, CopyCOMMethod);
}

int32_t CopyOpenDlg(ZQOpenDlgStruct *dst, const ZQOpenDlgStruct *src) {
  memset(&dst->inputValueFieldPairs, 0, sizeof dst->inputValueFieldPairs);
  memset(&dst->outputValueFieldPairs, 0, sizeof dst->outputValueFieldPairs);
  memset(&dst->query, 0, sizeof dst->query);
  memset(&dst->sortOrderList, 0, sizeof dst->sortOrderList);
  dst->targetLocation = dst->msg.messageText = dst->reportString = nullptr;
  ZQ_TRY(CopyZQFieldAssignList(&dst->inputValueFieldPairs, &src->inputValueFieldPairs));
  ZQ_TRY(CopyZQFieldAssignList(&dst->outputValueFieldPairs, &src->outputValueFieldPairs));
  ZQ_TRY(DupText(&dst->targetLocation, src->targetLocation));
  ZQ_TRY(CopyZQQualifierStruct(&dst->query, &src->query));
  ZQ_TRY(DupText(&dst->msg.messageText, src->msg.messageText));
  ZQ_TRY(DupText(&dst->reportString, src->reportString));
  return CopyZQSortList(&dst->sortOrderList, &src->sortOrderList);
}

int32_t CopyActiveLinkActionBody(ZQActiveLinkActionStruct *dst, const ZQActiveLinkActionStruct *src) {
  *dst = *src;
  switch (src->action) {
    case ZQACTIVE_LINK_ACTION_MACRO:
      dst->u.macro.macroText = nullptr;
      memset(&dst->u.macro.macroParms, 0, sizeof dst->u.macro.macroParms);
      ZQ_TRY(DupText(&dst->u.macro.macroText, src->u.macro.macroText));
      return CopyItems(&dst->u.macro.macroParms, &src->u.macro.macroParms,
                       [](ZQMacroParmStruct *d, const ZQMacroParmStruct *s) {
                         memcpy(d->name, s->name, sizeof d->name);
                         return DupText(&d->value, s->value);
                       });
    case ZQACTIVE_LINK_ACTION_FIELDS:
      return CopySetFields(&dst->u.setFields, &src->u.setFields);
    case ZQACTIVE_LINK_ACTION_PROCESS:
      return DupText(&dst->u.process, src->u.process);
    case ZQACTIVE_LINK_ACTION_MESSAGE:
      return DupText(&dst->u.message.messageText, src->u.message.messageText);
    case ZQACTIVE_LINK_ACTION_SET_CHAR:
      dst->u.characteristics.charMenu = nullptr;
      memset(&dst->u.characteristics.props, 0, sizeof dst->u.characteristics.props);
      ZQ_TRY(DupText(&dst->u.characteristics.charMenu, src->u.characteristics.charMenu));
      return CopyZQPropList(&dst->u.characteristics.props, &src->u.characteristics.props);
    case ZQACTIVE_LINK_ACTION_DDE:
      return CopyZQDDEStruct(&dst->u.dde, &src->u.dde);
    case ZQACTIVE_LINK_ACTION_FIELDP:
      return CopyPushFields(&dst->u.pushFields, &src->u.pushFields);
    case ZQACTIVE_LINK_ACTION_SQL:
      return CopyZQSQLStruct(&dst->u.sqlCommand, &src->u.sqlCommand);
    case ZQACTIVE_LINK_ACTION_AUTO:
      return CopyAutomation(&dst->u.automation, &src->u.automation);
    case ZQACTIVE_LINK_ACTION_OPENDLG:
      return CopyOpenDlg(&dst->u.openDlg, &src->u.openDlg);
    case ZQACTIVE_LINK_ACTION_CALLGUIDE:
      return CopyCallGuide(&dst->u.callGuide, &src->u.callGuide);
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL:
      return DupText(&dst->u.gotoGuide.label, src->u.gotoGuide.label);
    case ZQACTIVE_LINK_ACTION_WAIT:
      return DupText(&dst->u.waitAction.continueButtonTitle, src->u.waitAction.continueButtonTitle);
    default:
      return ZQCOPY_OK;
  }
}

}  // namespace

extern "C" {

int32_t CopyZQFilterActionNotify(ZQFilterActionNotify *dst, const ZQFilterActionNotify *src) {
  return Copy(dst, src, CopyNotifyBody, FreeNotifyBody);
}

int32_t CopyZQFilterActionStruct(ZQFilterActionStruct *dst, const ZQFilterActionStruct *src) {
  return Copy(dst, src, CopyFilterActionBody, [](ZQFilterActionStruct *d) { FreeZQFilterActionStruct(d, 0); });
}

int32_t CopyZQFilterActionList(ZQFilterActionList *dst, const ZQFilterActionList *src) {
  return Copy(
      dst, src,
      [](ZQFilterActionList *d, const ZQFilterActionList *s) { return CopyItems(d, s, CopyZQFilterActionStruct); },
      [](ZQFilterActionList *d) { FreeZQFilterActionList(d, 0); });
}

int32_t CopyZQActiveLinkActionStruct(ZQActiveLinkActionStruct *dst, const ZQActiveLinkActionStruct *src) {
  return Copy(dst, src, CopyActiveLinkActionBody,
              [](ZQActiveLinkActionStruct *d) { FreeZQActiveLinkActionStruct(d, 0); });
}

int32_t CopyZQActiveLinkActionList(ZQActiveLinkActionList *dst, const ZQActiveLinkActionList *src) {
  return Copy(
      dst, src,
      [](ZQActiveLinkActionList *d, const ZQActiveLinkActionList *s) {
        return CopyItems(d, s, CopyZQActiveLinkActionStruct);
      },
      [](ZQActiveLinkActionList *d) { FreeZQActiveLinkActionList(d, 0); });
}

}  // extern "C"
