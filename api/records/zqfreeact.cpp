// Free functions of the workflow action records of filters, escalations
// and active links. Each action releases what its arm owns and is left of
// type 0.
#include <string.h>

#include <initializer_list>

#include "zqrelease.h"

using namespace zqrec;

namespace {

void FreeSetFields(ZQSetFieldsActionStruct *s) { FreeZQFieldAssignList(&s->fieldList, 0); }
void FreePushFields(ZQPushFieldsActionStruct *p) { FreeZQPushFieldsList(&p->pushFieldsList, 0); }

void FreeCallGuide(ZQCallGuideStruct *g) {
  FreeZQFieldAssignList(&g->inputValueFieldPairs, 0);
  FreeZQFieldAssignList(&g->outputValueFieldPairs, 0);
  memset(g, 0, sizeof *g);
}

}  // namespace

namespace zqrec {

void FreeNotifyBody(ZQFilterActionNotify *n) {
  ReleaseText(&n->user);
  ReleaseText(&n->notifyText);
  ReleaseText(&n->subjectText);
  if (n->fieldIdListType == ZQNOTIFY_FIELDS_LIST) ReleaseArray(&n->fieldIdList);
  if (ZQNotifyAdvancedStruct *a = n->notifyAdvanced) {
    for (char **text : {&a->from, &a->replyTo, &a->cc, &a->bcc, &a->organization, &a->mailboxName,
                        &a->headerTemplate, &a->footerTemplate, &a->contentTemplate})
      ReleaseText(text);
    ZQFree(a);
    n->notifyAdvanced = nullptr;
  }
}

}  // namespace zqrec

namespace {

void FreeMacroParmBody(ZQMacroParmList *l) {
  ReleaseItems(l, [](ZQMacroParmStruct *p) { ReleaseText(&p->value); });
}

void FreeCOMValueBody(ZQCOMValueStruct *v) {
  ReleaseText(&v->valueIId);
  if (v->valueType == ZQCOM_VALUE_TYPE_VALUE) FreeZQValueStruct(&v->u.value, 0);
  memset(&v->u, 0, sizeof v->u);
  v->valueType = 0;
}

void FreeCOMMethodParmBody(ZQCOMMethodParmList *l) {
  ReleaseItems(l, [](ZQCOMMethodParmStruct *p) {
    ReleaseText(&p->parmName);
    FreeCOMValueBody(&p->parmValue);
  });
}

void FreeCOMMethodBody(ZQCOMMethodList *l) {
  ReleaseItems(l, [](ZQCOMMethodStruct *m) {
    ReleaseText(&m->methodName);
    ReleaseText(&m->methodIId);
    FreeCOMValueBody(&m->methodValue);
    FreeCOMMethodParmBody(&m->parameterList);
  });
}

void FreeFilterActionBody(ZQFilterActionStruct *a) {
  switch (a->action) {
    case ZQFILTER_ACTION_NOTIFY:
      FreeNotifyBody(&a->u.notify);
      break;
    case ZQFILTER_ACTION_MESSAGE:
      ZQFree(a->u.message.messageText);
      break;
    case ZQFILTER_ACTION_LOG:
    case ZQFILTER_ACTION_PROCESS:
      ZQFree(a->u.logFile);
      break;
    case ZQFILTER_ACTION_GOTOGUIDELABEL:
      ZQFree(a->u.gotoGuide.label);
      break;
    case ZQFILTER_ACTION_FIELDS:
      FreeSetFields(&a->u.setFields);
      break;
    case ZQFILTER_ACTION_FIELDP:
      FreePushFields(&a->u.pushFields);
      break;
    case ZQFILTER_ACTION_SQL:
      FreeZQSQLStruct(&a->u.sqlCommand, 0);
      break;
    case ZQFILTER_ACTION_CALLGUIDE:
      FreeCallGuide(&a->u.callGuide);
      break;
    default:
      break;
  }
  memset(a, 0, sizeof *a);
}

void FreeFilterActionListBody(ZQFilterActionList *l) { ReleaseItems(l, FreeFilterActionBody); }

void FreeActiveLinkActionBody(ZQActiveLinkActionStruct *a) {
  switch (a->action) {
    case ZQACTIVE_LINK_ACTION_MACRO:
      ReleaseText(&a->u.macro.macroText);
      FreeMacroParmBody(&a->u.macro.macroParms);
      break;
    case ZQACTIVE_LINK_ACTION_FIELDS:
      FreeSetFields(&a->u.setFields);
      break;
    case ZQACTIVE_LINK_ACTION_PROCESS:
      ZQFree(a->u.process);
      break;
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL:
      ZQFree(a->u.gotoGuide.label);
      break;
    case ZQACTIVE_LINK_ACTION_WAIT:
      ZQFree(a->u.waitAction.continueButtonTitle);
      break;
    case ZQACTIVE_LINK_ACTION_MESSAGE:
      ZQFree(a->u.message.messageText);
      break;
    case ZQACTIVE_LINK_ACTION_SET_CHAR:
      ReleaseText(&a->u.characteristics.charMenu);
      FreeZQPropList(&a->u.characteristics.props, 0);
      break;
    case ZQACTIVE_LINK_ACTION_DDE:
      FreeZQDDEStruct(&a->u.dde, 0);
      break;
    case ZQACTIVE_LINK_ACTION_FIELDP:
      FreePushFields(&a->u.pushFields);
      break;
    case ZQACTIVE_LINK_ACTION_SQL:
      FreeZQSQLStruct(&a->u.sqlCommand, 0);
      break;
    case ZQACTIVE_LINK_ACTION_AUTO: {
      ZQAutomationStruct *au = &a->u.automation;
      ReleaseText(&au->autoServerName);
      ReleaseText(&au->clsId);
      ReleaseText(&au->action);
      FreeCOMMethodBody(&au->methodList);
      break;
    }
    case ZQACTIVE_LINK_ACTION_OPENDLG: {
      ZQOpenDlgStruct *o = &a->u.openDlg;
      FreeZQFieldAssignList(&o->inputValueFieldPairs, 0);
      FreeZQFieldAssignList(&o->outputValueFieldPairs, 0);
      ReleaseText(&o->targetLocation);
      ReleaseText(&o->msg.messageText);
      ReleaseText(&o->reportString);
      FreeZQQualifierStruct(&o->query, 0);
      ReleaseArray(&o->sortOrderList);
      break;
    }
    case ZQACTIVE_LINK_ACTION_CALLGUIDE:
      FreeCallGuide(&a->u.callGuide);
      break;
    default:
      break;
  }
  memset(a, 0, sizeof *a);
}

void FreeActiveLinkActionListBody(ZQActiveLinkActionList *l) { ReleaseItems(l, FreeActiveLinkActionBody); }

}  // namespace

extern "C" {

void FreeZQFilterActionStruct(ZQFilterActionStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeFilterActionBody);
}

void FreeZQFilterActionList(ZQFilterActionList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeFilterActionListBody);
}

void FreeZQFilterActionListList(ZQFilterActionListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, [](ZQFilterActionListList *l) { ReleaseItems(l, FreeFilterActionListBody); });
}

void FreeZQActiveLinkActionStruct(ZQActiveLinkActionStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeActiveLinkActionBody);
}

void FreeZQActiveLinkActionList(ZQActiveLinkActionList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeActiveLinkActionListBody);
}

void FreeZQActiveLinkActionListList(ZQActiveLinkActionListList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct,
          [](ZQActiveLinkActionListList *l) { ReleaseItems(l, FreeActiveLinkActionListBody); });
}

void FreeZQMacroParmList(ZQMacroParmList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeMacroParmBody);
}

void FreeZQCOMValueStruct(ZQCOMValueStruct *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeCOMValueBody);
}

void FreeZQCOMMethodList(ZQCOMMethodList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeCOMMethodBody);
}

void FreeZQCOMMethodParmList(ZQCOMMethodParmList *value, ZQBoolean freeStruct) {
  Release(value, freeStruct, FreeCOMMethodParmBody);
}

}  // extern "C"
