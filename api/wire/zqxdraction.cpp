// Workflow actions on the wire (see zqxdraction.h). One template per
// record takes the form P (the first protocol of the form: 7, 8, 9 or 10)
// and picks the forms of the records it nests.
#include "zqxdraction.h"

#include "zqxdrassign.h"
#include "zqxdrcode.h"
#include "zqxdrctrl.h"
#include "zqxdrdef.h"
#include "zqxdrentlist.h"
#include "zqxdrnames.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }
bool_t Byte(XDR *xdrs, ZQBoolean *b) { return xdr_u_char(xdrs, b); }

// Object names: 31 bytes in the 7 form, 255 later.
template <int P>
bool_t ObjectName(XDR *xdrs, char *name) {
  return P == 7 ? xdr_ZQAccessNameType(xdrs, name) : xdr_ZQNameType(xdrs, name);
}

template <int P>
bool_t FieldAssigns(XDR *xdrs, ZQFieldAssignList *l) {
  return P == 7 ? xdr_ZQFieldAssignListV7(xdrs, l) : xdr_ZQFieldAssignList(xdrs, l);
}

// ---- records the actions carry ----

bool_t NotifyAdvanced(XDR *xdrs, ZQNotifyAdvancedStruct *n) {
  char **texts[] = {&n->from,         &n->replyTo,        &n->cc,
                    &n->bcc,          &n->organization,   &n->mailboxName,
                    &n->headerTemplate, &n->footerTemplate, &n->contentTemplate};
  for (char **t : texts)
    if (!xdr_StringPointer(xdrs, t, 256)) return FALSE;
  return CodeUnsigned(xdrs, &n->reserved1) && CodeUnsigned(xdrs, &n->reserved2) && CodeUnsigned(xdrs, &n->reserved3);
}

template <int P>
bool_t Notify(XDR *xdrs, ZQFilterActionNotify *n) {
  return xdr_StringPointer(xdrs, &n->user, 256) &&
         xdr_StringPointer(xdrs, &n->notifyText, P == 7 ? 256 : ZQ_XDR_UNBOUNDED) &&
         CodeUnsigned(xdrs, &n->notifyPriority) && CodeUnsigned(xdrs, &n->notifyMechanism) &&
         xdr_ZQInternalId(xdrs, &n->notifyMechanismXRef) && xdr_StringPointer(xdrs, &n->subjectText, 256) &&
         CodeUnsigned(xdrs, &n->fieldIdListType) && xdr_ZQInternalIdList(xdrs, &n->fieldIdList) &&
         (P < 9 || (CodeUnsigned(xdrs, &n->notifyBehavior) && CodeUnsigned(xdrs, &n->notifyPermission) &&
                    CodeOptional(xdrs, &n->notifyAdvanced, xdr_ZQNotifyAdvancedStruct)));
}

template <int P>
bool_t CallGuide(XDR *xdrs, ZQCallGuideStruct *c) {
  return xdr_ZQServerNameType(xdrs, c->serverName) && ObjectName<P>(xdrs, c->guideName) &&
         CodeUnsigned(xdrs, &c->guideMode) && (P == 7 || xdr_ZQInternalId(xdrs, &c->guideTableId)) &&
         (P < 10 || (xdr_ZQFieldAssignList(xdrs, &c->inputValueFieldPairs) &&
                     xdr_ZQFieldAssignList(xdrs, &c->outputValueFieldPairs) &&
                     xdr_ZQServerNameType(xdrs, c->sampleServer) && xdr_ZQNameType(xdrs, c->sampleGuide)));
}

bool_t SetFieldsAction(XDR *xdrs, ZQSetFieldsActionStruct *s) {
  return xdr_ZQFieldAssignList(xdrs, &s->fieldList) && xdr_ZQServerNameType(xdrs, s->sampleServer) &&
         xdr_ZQNameType(xdrs, s->sampleSchema);
}

bool_t PushFieldsAction(XDR *xdrs, ZQPushFieldsActionStruct *p) {
  return xdr_ZQPushFieldsList(xdrs, &p->pushFieldsList) && xdr_ZQServerNameType(xdrs, p->sampleServer) &&
         xdr_ZQNameType(xdrs, p->sampleSchema);
}

// Before the 10 form the actions carry the bare list.
template <int P>
bool_t SetFields(XDR *xdrs, ZQSetFieldsActionStruct *s) {
  return P >= 10 ? xdr_ZQSetFieldsActionStruct(xdrs, s) : FieldAssigns<P>(xdrs, &s->fieldList);
}
template <int P>
bool_t PushFields(XDR *xdrs, ZQPushFieldsActionStruct *p) {
  if (P >= 10) return xdr_ZQPushFieldsActionStruct(xdrs, p);
  return P == 7 ? xdr_ZQPushFieldsListV7(xdrs, &p->pushFieldsList) : xdr_ZQPushFieldsList(xdrs, &p->pushFieldsList);
}

template <int P>
bool_t MacroParm(XDR *xdrs, ZQMacroParmStruct *m) {
  return ObjectName<P>(xdrs, m->name) && Text(xdrs, &m->value);
}

template <int P>
bool_t Macro(XDR *xdrs, ZQActiveLinkMacroStruct *m) {
  return ObjectName<P>(xdrs, m->macroName) && Text(xdrs, &m->macroText) &&
         CodeList(xdrs, &m->macroParms, P == 7 ? xdr_ZQMacroParmStructV7 : xdr_ZQMacroParmStruct);
}

template <int P>
bool_t Characteristics(XDR *xdrs, ZQFieldCharacteristics *f) {
  return (P < 10 || CodeUnsigned(xdrs, &f->option)) && xdr_ZQInternalId(xdrs, &f->fieldId) &&
         xdr_StringPointer(xdrs, &f->charMenu, P == 7 ? 31 : 255) && xdr_ZQPropList(xdrs, &f->props) &&
         CodeUnsigned(xdrs, &f->focus) && CodeUnsigned(xdrs, &f->accessOption);
}

template <int P>
bool_t OpenDialog(XDR *xdrs, ZQOpenDlgStruct *o) {
  if (!xdr_ZQServerNameType(xdrs, o->serverName) || !ObjectName<P>(xdrs, o->schemaName) ||
      !ObjectName<P>(xdrs, o->vuiLabel) || !Byte(xdrs, &o->closeBox) ||
      !FieldAssigns<P>(xdrs, &o->inputValueFieldPairs) || !FieldAssigns<P>(xdrs, &o->outputValueFieldPairs))
    return FALSE;
  return P == 7 ||
         (CodeInt(xdrs, &o->windowMode) && Text(xdrs, &o->targetLocation) && xdr_ZQQualifierStruct(xdrs, &o->query) &&
          Byte(xdrs, &o->noMatchContinue) && Byte(xdrs, &o->suppressEmptyLst) && xdr_ZQMessageStruct(xdrs, &o->msg) &&
          CodeInt(xdrs, &o->pollinginterval) && Text(xdrs, &o->reportString) &&
          xdr_ZQSortList(xdrs, &o->sortOrderList));
}

bool_t ComValue(XDR *xdrs, ZQCOMValueStruct *v) {
  if (!xdr_StringPointer(xdrs, &v->valueIId, 128) || !xdr_ZQInternalId(xdrs, &v->transId) ||
      !CodeUnsigned(xdrs, &v->valueType))
    return FALSE;
  switch (v->valueType) {
    case 0: return TRUE;
    case ZQCOM_VALUE_TYPE_FIELDID: return xdr_ZQInternalId(xdrs, &v->u.fieldId);
    case ZQCOM_VALUE_TYPE_VALUE: return xdr_ZQValueStruct(xdrs, &v->u.value);
  }
  return FALSE;
}

bool_t ComParm(XDR *xdrs, ZQCOMMethodParmStruct *p) {
  return xdr_StringPointer(xdrs, &p->parmName, 1025) && CodeUnsigned(xdrs, &p->parmType) &&
         xdr_ZQCOMValueStruct(xdrs, &p->parmValue);
}

bool_t ComMethod(XDR *xdrs, ZQCOMMethodStruct *m) {
  return xdr_StringPointer(xdrs, &m->methodName, 128) && xdr_StringPointer(xdrs, &m->methodIId, 128) &&
         CodeUnsigned(xdrs, &m->methodType) && xdr_ZQCOMValueStruct(xdrs, &m->methodValue) &&
         CodeList(xdrs, &m->parameterList, xdr_ZQCOMMethodParmStruct);
}

bool_t Automation(XDR *xdrs, ZQAutomationStruct *a) {
  return xdr_StringPointer(xdrs, &a->autoServerName, 1025) && xdr_StringPointer(xdrs, &a->clsId, 128) &&
         xdr_StringPointer(xdrs, &a->action, 2000) && Byte(xdrs, &a->isVisible) &&
         CodeList(xdrs, &a->methodList, xdr_ZQCOMMethodStruct);
}

bool_t Goto(XDR *xdrs, ZQGotoActionStruct *g) {
  return CodeUnsigned(xdrs, &g->tag) && CodeUnsigned(xdrs, &g->fieldIdOrValue);
}

// ---- the action unions ----

template <int P>
bool_t FilterNotify(XDR *xdrs, ZQFilterActionNotify *n) {
  return P == 7 ? xdr_ZQNotifyStructV7(xdrs, n) : P == 8 ? xdr_ZQNotifyStructV8(xdrs, n) : xdr_ZQNotifyStruct(xdrs, n);
}

template <int P>
bool_t FilterAction(XDR *xdrs, ZQFilterActionStruct *a) {
  if (!CodeUnsigned(xdrs, &a->action)) return FALSE;
  auto &u = a->u;
  switch (a->action) {
    case 0: return TRUE;
    case ZQFILTER_ACTION_NOTIFY: return FilterNotify<P>(xdrs, &u.notify);
    case ZQFILTER_ACTION_MESSAGE: return xdr_ZQFilterStatusStruct(xdrs, &u.message);
    case ZQFILTER_ACTION_LOG: return Text(xdrs, &u.logFile);
    case ZQFILTER_ACTION_FIELDS: return SetFields<P>(xdrs, &u.setFields);
    case ZQFILTER_ACTION_PROCESS: return Text(xdrs, &u.process);
    case ZQFILTER_ACTION_FIELDP: return PushFields<P>(xdrs, &u.pushFields);
    case ZQFILTER_ACTION_SQL: return xdr_ZQSQLStruct(xdrs, &u.sqlCommand);
    case ZQFILTER_ACTION_GOTOACTION: return Goto(xdrs, &u.gotoAction);
    case ZQFILTER_ACTION_CALLGUIDE:
      if (P == 7) return FALSE;
      return P < 10 ? xdr_ZQCallGuideStructV8(xdrs, &u.callGuide) : xdr_ZQCallGuideStruct(xdrs, &u.callGuide);
    case ZQFILTER_ACTION_EXITGUIDE: return P != 7 && Byte(xdrs, &u.exitGuide.closeAll);
    case ZQFILTER_ACTION_GOTOGUIDELABEL: return P != 7 && xdr_StringPointer(xdrs, &u.gotoGuide.label, 128);
  }
  return FALSE;
}

template <int P>
bool_t LinkCallGuide(XDR *xdrs, ZQCallGuideStruct *c) {
  return P == 7 ? xdr_ZQCallGuideStructV7(xdrs, c) : P == 8 ? xdr_ZQCallGuideStructV8(xdrs, c)
                                                            : xdr_ZQCallGuideStruct(xdrs, c);
}
template <int P>
bool_t LinkCharacteristics(XDR *xdrs, ZQFieldCharacteristics *f) {
  return P == 7 ? xdr_ZQFieldCharacteristicsStructV7(xdrs, f)
                : P == 8 ? xdr_ZQFieldCharacteristicsStructV8(xdrs, f) : xdr_ZQFieldCharacteristicsStruct(xdrs, f);
}

template <int P>
bool_t LinkAction(XDR *xdrs, ZQActiveLinkActionStruct *a) {
  if (!CodeUnsigned(xdrs, &a->action)) return FALSE;
  auto &u = a->u;
  switch (a->action) {
    case 0:
    case ZQACTIVE_LINK_ACTION_COMMITC: return TRUE;
    case ZQACTIVE_LINK_ACTION_MACRO:
      return P == 7 ? xdr_ZQActiveLinkMacroStructV7(xdrs, &u.macro) : xdr_ZQActiveLinkMacroStruct(xdrs, &u.macro);
    case ZQACTIVE_LINK_ACTION_FIELDS: return SetFields<P>(xdrs, &u.setFields);
    case ZQACTIVE_LINK_ACTION_PROCESS: return xdr_StringPointer(xdrs, &u.process, 256);
    case ZQACTIVE_LINK_ACTION_MESSAGE: return xdr_ZQMessageStruct(xdrs, &u.message);
    case ZQACTIVE_LINK_ACTION_SET_CHAR: return LinkCharacteristics<P>(xdrs, &u.characteristics);
    case ZQACTIVE_LINK_ACTION_DDE: return xdr_ZQDDEStruct(xdrs, &u.dde);
    case ZQACTIVE_LINK_ACTION_FIELDP: return PushFields<P>(xdrs, &u.pushFields);
    case ZQACTIVE_LINK_ACTION_SQL: return xdr_ZQSQLStruct(xdrs, &u.sqlCommand);
    case ZQACTIVE_LINK_ACTION_AUTO: return xdr_ZQAutomationStruct(xdrs, &u.automation);
    case ZQACTIVE_LINK_ACTION_OPENDLG:
      return P == 7 ? xdr_ZQOpenDialogStructV7(xdrs, &u.openDlg) : xdr_ZQOpenDialogStruct(xdrs, &u.openDlg);
    case ZQACTIVE_LINK_ACTION_CLOSEWND: return P == 7 || Byte(xdrs, &u.closeWnd.closeAll);
    case ZQACTIVE_LINK_ACTION_CALLGUIDE: return LinkCallGuide<P>(xdrs, &u.callGuide);
    case ZQACTIVE_LINK_ACTION_EXITGUIDE: return Byte(xdrs, &u.exitGuide.closeAll);
    case ZQACTIVE_LINK_ACTION_GOTOGUIDELABEL: return xdr_StringPointer(xdrs, &u.gotoGuide.label, 128);
    case ZQACTIVE_LINK_ACTION_WAIT: return xdr_StringPointer(xdrs, &u.waitAction.continueButtonTitle, 64);
    case ZQACTIVE_LINK_ACTION_GOTOACTION: return Goto(xdrs, &u.gotoAction);
  }
  // A protocol-7 server sends a later action as its type alone; the reply
  // step decides on it. No such action holds anything to release.
  return xdrs->x_op == XDR_FREE || (P == 7 && xdrs->x_op == XDR_DECODE);
}

template <bool_t (*Item)(XDR *, ZQFilterActionStruct *)>
bool_t FilterList(XDR *xdrs, ZQFilterActionList *l) { return CodeList(xdrs, l, Item); }
template <bool_t (*Item)(XDR *, ZQFilterActionList *)>
bool_t FilterListList(XDR *xdrs, ZQFilterActionListList *l) { return CodeList(xdrs, l, Item); }
template <bool_t (*Item)(XDR *, ZQActiveLinkActionStruct *)>
bool_t LinkList(XDR *xdrs, ZQActiveLinkActionList *l) { return CodeList(xdrs, l, Item); }
template <bool_t (*Item)(XDR *, ZQActiveLinkActionList *)>
bool_t LinkListList(XDR *xdrs, ZQActiveLinkActionListList *l) { return CodeList(xdrs, l, Item); }

// ---- workflow connect and escalation time ----

template <int P>
bool_t Connect(XDR *xdrs, ZQWorkflowConnectStruct *w) {
  if (!CodeUnsigned(xdrs, &w->type)) return FALSE;
  switch (w->type) {
    case 0: return TRUE;
    case ZQWORKFLOW_CONN_SCHEMA_LIST:
      if (P == 7)
        return CodeOptional(xdrs, reinterpret_cast<ZQAccessNameList **>(&w->u.schemaList), xdr_ZQAccessNameList);
      return CodeOptional(xdrs, reinterpret_cast<ZQCountedTextList **>(&w->u.schemaList), xdr_ZQCountedTextList);
  }
  return FALSE;
}
bool_t ConnectList(XDR *xdrs, ZQWorkflowConnectList *l) { return CodeList(xdrs, l, xdr_ZQWorkflowConnectStruct); }

bool_t EscalationTime(XDR *xdrs, ZQEscalationTimeStruct *e) {
  if (!CodeUnsigned(xdrs, &e->escalationTmType)) return FALSE;
  switch (e->escalationTmType) {
    case 0: return TRUE;
    case ZQESCALATION_TYPE_INTERVAL: return CodeInt(xdrs, &e->u.interval);
    case ZQESCALATION_TYPE_TIMEMARK: return xdr_ZQDayStruct(xdrs, &e->u.date);
  }
  return FALSE;
}
bool_t EscalationTimeList(XDR *xdrs, ZQEscalationTimeList *l) { return CodeList(xdrs, l, xdr_ZQEscalationTimeStruct); }

}  // namespace

#define ZQ_ACTION_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_ACTION_CODER(xdr_ZQNotifyAdvancedStruct, ZQNotifyAdvancedStruct, NotifyAdvanced)
ZQ_ACTION_CODER(xdr_ZQNotifyStruct, ZQFilterActionNotify, Notify<9>)
ZQ_ACTION_CODER(xdr_ZQNotifyStructV8, ZQFilterActionNotify, Notify<8>)
ZQ_ACTION_CODER(xdr_ZQNotifyStructV7, ZQFilterActionNotify, Notify<7>)
ZQ_ACTION_CODER(xdr_ZQCallGuideStruct, ZQCallGuideStruct, CallGuide<10>)
ZQ_ACTION_CODER(xdr_ZQCallGuideStructV8, ZQCallGuideStruct, CallGuide<8>)
ZQ_ACTION_CODER(xdr_ZQCallGuideStructV7, ZQCallGuideStruct, CallGuide<7>)
ZQ_ACTION_CODER(xdr_ZQSetFieldsActionStruct, ZQSetFieldsActionStruct, SetFieldsAction)
ZQ_ACTION_CODER(xdr_ZQPushFieldsActionStruct, ZQPushFieldsActionStruct, PushFieldsAction)
ZQ_ACTION_CODER(xdr_ZQMacroParmStruct, ZQMacroParmStruct, MacroParm<8>)
ZQ_ACTION_CODER(xdr_ZQMacroParmStructV7, ZQMacroParmStruct, MacroParm<7>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkMacroStruct, ZQActiveLinkMacroStruct, Macro<8>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkMacroStructV7, ZQActiveLinkMacroStruct, Macro<7>)
ZQ_ACTION_CODER(xdr_ZQFieldCharacteristicsStruct, ZQFieldCharacteristics, Characteristics<10>)
ZQ_ACTION_CODER(xdr_ZQFieldCharacteristicsStructV8, ZQFieldCharacteristics, Characteristics<8>)
ZQ_ACTION_CODER(xdr_ZQFieldCharacteristicsStructV7, ZQFieldCharacteristics, Characteristics<7>)
ZQ_ACTION_CODER(xdr_ZQOpenDialogStruct, ZQOpenDlgStruct, OpenDialog<8>)
ZQ_ACTION_CODER(xdr_ZQOpenDialogStructV7, ZQOpenDlgStruct, OpenDialog<7>)
ZQ_ACTION_CODER(xdr_ZQCOMValueStruct, ZQCOMValueStruct, ComValue)
ZQ_ACTION_CODER(xdr_ZQCOMMethodParmStruct, ZQCOMMethodParmStruct, ComParm)
ZQ_ACTION_CODER(xdr_ZQCOMMethodStruct, ZQCOMMethodStruct, ComMethod)
ZQ_ACTION_CODER(xdr_ZQAutomationStruct, ZQAutomationStruct, Automation)

ZQ_ACTION_CODER(xdr_ZQFilterActionStruct, ZQFilterActionStruct, FilterAction<10>)
ZQ_ACTION_CODER(xdr_ZQFilterActionStructV9, ZQFilterActionStruct, FilterAction<9>)
ZQ_ACTION_CODER(xdr_ZQFilterActionStructV8, ZQFilterActionStruct, FilterAction<8>)
ZQ_ACTION_CODER(xdr_ZQFilterActionStructV7, ZQFilterActionStruct, FilterAction<7>)
ZQ_ACTION_CODER(xdr_ZQFilterActionList, ZQFilterActionList, FilterList<xdr_ZQFilterActionStruct>)
ZQ_ACTION_CODER(xdr_ZQFilterActionListV9, ZQFilterActionList, FilterList<xdr_ZQFilterActionStructV9>)
ZQ_ACTION_CODER(xdr_ZQFilterActionListV8, ZQFilterActionList, FilterList<xdr_ZQFilterActionStructV8>)
ZQ_ACTION_CODER(xdr_ZQFilterActionListV7, ZQFilterActionList, FilterList<xdr_ZQFilterActionStructV7>)
ZQ_ACTION_CODER(xdr_ZQFilterActionListList, ZQFilterActionListList, FilterListList<xdr_ZQFilterActionList>)
ZQ_ACTION_CODER(xdr_ZQFilterActionListListV9, ZQFilterActionListList, FilterListList<xdr_ZQFilterActionListV9>)
ZQ_ACTION_CODER(xdr_ZQFilterActionListListV8, ZQFilterActionListList, FilterListList<xdr_ZQFilterActionListV8>)

ZQ_ACTION_CODER(xdr_ZQActiveLinkActionStruct, ZQActiveLinkActionStruct, LinkAction<10>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkActionStructV8, ZQActiveLinkActionStruct, LinkAction<8>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkActionStructV7, ZQActiveLinkActionStruct, LinkAction<7>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkActionList, ZQActiveLinkActionList, LinkList<xdr_ZQActiveLinkActionStruct>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkActionListV8, ZQActiveLinkActionList, LinkList<xdr_ZQActiveLinkActionStructV8>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkActionListV7, ZQActiveLinkActionList, LinkList<xdr_ZQActiveLinkActionStructV7>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkActionListList, ZQActiveLinkActionListList, LinkListList<xdr_ZQActiveLinkActionList>)
ZQ_ACTION_CODER(xdr_ZQActiveLinkActionListListV8, ZQActiveLinkActionListList,
                LinkListList<xdr_ZQActiveLinkActionListV8>)

ZQ_ACTION_CODER(xdr_ZQWorkflowConnectStruct, ZQWorkflowConnectStruct, Connect<8>)
ZQ_ACTION_CODER(xdr_ZQWorkflowConnectStructV7, ZQWorkflowConnectStruct, Connect<7>)
ZQ_ACTION_CODER(xdr_ZQWorkflowConnectList, ZQWorkflowConnectList, ConnectList)
ZQ_ACTION_CODER(xdr_ZQEscalationTimeStruct, ZQEscalationTimeStruct, EscalationTime)
ZQ_ACTION_CODER(xdr_ZQEscalationTimeList, ZQEscalationTimeList, EscalationTimeList)
