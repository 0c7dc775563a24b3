// zqxdraction.h: the workflow actions on the wire: the action union of
// filters and escalations, that of active links, every record an action
// carries, the automation records, the workflow connect (the forms a
// workflow object is attached to) and the escalation time.
//
// Forms, named by the first protocol of each: V7, V8, V9 (filter actions
// and notify) and V10 (actions, call guide, field characteristics), the
// unsuffixed routine being the newest. Filter actions: V7, V8, V9 and the
// unsuffixed 10 form; active link actions: V7, V8 (protocols 8 and 9) and
// the unsuffixed 10 form. A type the form has no arm for fails right after
// its discriminant, but for an active link action above 17 decoded from a
// protocol-7 reply, which comes as its type alone. The routines code the
// API records (zqactns.h), with two wire forms kept in API records: the
// set-fields and push-fields actions travel as the bare list before the
// 10 form, and the workflow connect's form-name list is held in its wire
// form while it travels (a list of 31-byte names in the 7 form, counted
// texts in the 8 form; see the name-list conversions).
#pragma once

#include <rpc/rpc.h>

#include "zqactns.h"

bool_t xdr_ZQNotifyAdvancedStruct(XDR *xdrs, ZQNotifyAdvancedStruct *n);
bool_t xdr_ZQNotifyStruct(XDR *xdrs, ZQFilterActionNotify *n);
bool_t xdr_ZQNotifyStructV8(XDR *xdrs, ZQFilterActionNotify *n);
bool_t xdr_ZQNotifyStructV7(XDR *xdrs, ZQFilterActionNotify *n);
bool_t xdr_ZQCallGuideStruct(XDR *xdrs, ZQCallGuideStruct *c);
bool_t xdr_ZQCallGuideStructV8(XDR *xdrs, ZQCallGuideStruct *c);
bool_t xdr_ZQCallGuideStructV7(XDR *xdrs, ZQCallGuideStruct *c);
bool_t xdr_ZQSetFieldsActionStruct(XDR *xdrs, ZQSetFieldsActionStruct *s);
bool_t xdr_ZQPushFieldsActionStruct(XDR *xdrs, ZQPushFieldsActionStruct *p);
bool_t xdr_ZQMacroParmStruct(XDR *xdrs, ZQMacroParmStruct *m);
bool_t xdr_ZQMacroParmStructV7(XDR *xdrs, ZQMacroParmStruct *m);
bool_t xdr_ZQActiveLinkMacroStruct(XDR *xdrs, ZQActiveLinkMacroStruct *m);
bool_t xdr_ZQActiveLinkMacroStructV7(XDR *xdrs, ZQActiveLinkMacroStruct *m);
bool_t xdr_ZQFieldCharacteristicsStruct(XDR *xdrs, ZQFieldCharacteristics *f);
bool_t xdr_ZQFieldCharacteristicsStructV8(XDR *xdrs, ZQFieldCharacteristics *f);
bool_t xdr_ZQFieldCharacteristicsStructV7(XDR *xdrs, ZQFieldCharacteristics *f);
bool_t xdr_ZQOpenDialogStruct(XDR *xdrs, ZQOpenDlgStruct *o);
bool_t xdr_ZQOpenDialogStructV7(XDR *xdrs, ZQOpenDlgStruct *o);
bool_t xdr_ZQCOMValueStruct(XDR *xdrs, ZQCOMValueStruct *v);
bool_t xdr_ZQCOMMethodParmStruct(XDR *xdrs, ZQCOMMethodParmStruct *p);
bool_t xdr_ZQCOMMethodStruct(XDR *xdrs, ZQCOMMethodStruct *m);
bool_t xdr_ZQAutomationStruct(XDR *xdrs, ZQAutomationStruct *a);

bool_t xdr_ZQFilterActionStruct(XDR *xdrs, ZQFilterActionStruct *a);
bool_t xdr_ZQFilterActionStructV9(XDR *xdrs, ZQFilterActionStruct *a);
bool_t xdr_ZQFilterActionStructV8(XDR *xdrs, ZQFilterActionStruct *a);
bool_t xdr_ZQFilterActionStructV7(XDR *xdrs, ZQFilterActionStruct *a);
bool_t xdr_ZQFilterActionList(XDR *xdrs, ZQFilterActionList *l);
bool_t xdr_ZQFilterActionListV9(XDR *xdrs, ZQFilterActionList *l);
bool_t xdr_ZQFilterActionListV8(XDR *xdrs, ZQFilterActionList *l);
bool_t xdr_ZQFilterActionListV7(XDR *xdrs, ZQFilterActionList *l);
bool_t xdr_ZQFilterActionListList(XDR *xdrs, ZQFilterActionListList *l);
bool_t xdr_ZQFilterActionListListV9(XDR *xdrs, ZQFilterActionListList *l);
bool_t xdr_ZQFilterActionListListV8(XDR *xdrs, ZQFilterActionListList *l);

bool_t xdr_ZQActiveLinkActionStruct(XDR *xdrs, ZQActiveLinkActionStruct *a);
bool_t xdr_ZQActiveLinkActionStructV8(XDR *xdrs, ZQActiveLinkActionStruct *a);
bool_t xdr_ZQActiveLinkActionStructV7(XDR *xdrs, ZQActiveLinkActionStruct *a);
bool_t xdr_ZQActiveLinkActionList(XDR *xdrs, ZQActiveLinkActionList *l);
bool_t xdr_ZQActiveLinkActionListV8(XDR *xdrs, ZQActiveLinkActionList *l);
bool_t xdr_ZQActiveLinkActionListV7(XDR *xdrs, ZQActiveLinkActionList *l);
bool_t xdr_ZQActiveLinkActionListList(XDR *xdrs, ZQActiveLinkActionListList *l);
bool_t xdr_ZQActiveLinkActionListListV8(XDR *xdrs, ZQActiveLinkActionListList *l);

// The form-name list of connect type 1 behind a presence word: counted
// texts (8 form), or names of 31 bytes (7 form; the list pointer then
// holds a ZQAccessNameList).
bool_t xdr_ZQWorkflowConnectStruct(XDR *xdrs, ZQWorkflowConnectStruct *w);
bool_t xdr_ZQWorkflowConnectStructV7(XDR *xdrs, ZQWorkflowConnectStruct *w);
bool_t xdr_ZQWorkflowConnectList(XDR *xdrs, ZQWorkflowConnectList *l);

bool_t xdr_ZQEscalationTimeStruct(XDR *xdrs, ZQEscalationTimeStruct *e);
bool_t xdr_ZQEscalationTimeList(XDR *xdrs, ZQEscalationTimeList *l);
