// The filter, active link and escalation procedure records (see
// zqxdrworkflow.h). One template per record takes the protocol P and codes
// every form of it: P decides the name bounds, which members travel and
// the forms of the nested qualification, actions and workflow connect.
#include "zqxdrworkflow.h"

#include "zqxdrcode.h"
#include "zqxdrdef.h"
#include "zqxdrqual.h"
#include "zqxdrtext.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

constexpr u_int RequestName(int p) { return p == 7 ? 31 : 255; }

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }
bool_t Owner(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, 31); }

template <int P>
bool_t Name(XDR *xdrs, char **name) {
  return xdr_StringPointer(xdrs, name, RequestName(P));
}
template <int P>
bool_t Qualifier(XDR *xdrs, ZQQualifierStruct *q) {
  return P == 7 ? xdr_ZQQualifierStructV7(xdrs, q) : xdr_ZQQualifierStruct(xdrs, q);
}
template <int P>
bool_t Connect(XDR *xdrs, ZQWorkflowConnectStruct *w) {
  return P == 7 ? xdr_ZQWorkflowConnectStructV7(xdrs, w) : xdr_ZQWorkflowConnectStruct(xdrs, w);
}
template <int P>
bool_t Filters(XDR *xdrs, ZQFilterActionList *l) {
  return P == 7   ? xdr_ZQFilterActionListV7(xdrs, l)
         : P == 8 ? xdr_ZQFilterActionListV8(xdrs, l)
         : P == 9 ? xdr_ZQFilterActionListV9(xdrs, l)
                  : xdr_ZQFilterActionList(xdrs, l);
}
template <int P>
bool_t FilterLists(XDR *xdrs, ZQFilterActionListList *l) {
  return P == 8   ? xdr_ZQFilterActionListListV8(xdrs, l)
         : P == 9 ? xdr_ZQFilterActionListListV9(xdrs, l)
                  : xdr_ZQFilterActionListList(xdrs, l);
}
template <int P>
bool_t Links(XDR *xdrs, ZQActiveLinkActionList *l) {
  return P == 7 ? xdr_ZQActiveLinkActionListV7(xdrs, l)
         : P < 10 ? xdr_ZQActiveLinkActionListV8(xdrs, l)
                  : xdr_ZQActiveLinkActionList(xdrs, l);
}
template <int P>
bool_t LinkLists(XDR *xdrs, ZQActiveLinkActionListList *l) {
  return P < 10 ? xdr_ZQActiveLinkActionListListV8(xdrs, l) : xdr_ZQActiveLinkActionListList(xdrs, l);
}

// The members every reply and every set and create request end with.
template <typename R>
bool_t ReplyTail(XDR *xdrs, R *r) {
  return xdr_ZQCountedText(xdrs, &r->helpText) && xdr_ZQTimestamp(xdrs, &r->timestamp) &&
         xdr_ZQAccessNameType(xdrs, r->owner) && xdr_ZQAccessNameType(xdrs, r->lastChanged) &&
         xdr_ZQCountedText(xdrs, &r->changeDiary) && xdr_ZQPropList(xdrs, &r->objProps) &&
         xdr_ZQStatusList(xdrs, &r->status);
}
template <typename R>
bool_t RequestTail(XDR *xdrs, R *r) {
  return Text(xdrs, &r->helpText) && Owner(xdrs, &r->owner) && Text(xdrs, &r->changeDiary) &&
         xdr_ZQPropList(xdrs, &r->objProps);
}
template <int P, typename R>
bool_t SetHead(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Name<P>(xdrs, &r->name) && CodeUnsigned(xdrs, &r->changeMask) &&
         Name<P>(xdrs, &r->newName);
}
template <int P, typename R>
bool_t CreateHead(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Name<P>(xdrs, &r->name);
}
template <typename R>
bool_t MultipleTail(XDR *xdrs, R *r) {
  return xdr_ZQCountedTextList(xdrs, &r->helpTexts) && xdr_ZQTimestampList(xdrs, &r->timestamps) &&
         xdr_ZQAccessNameList(xdrs, &r->owners) && xdr_ZQAccessNameList(xdrs, &r->lastChanged) &&
         xdr_ZQCountedTextList(xdrs, &r->changeDiaries) && xdr_ZQPropListList(xdrs, &r->objProps) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

// ---- shared records ----

template <int P, typename R>
bool_t NameRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Name<P>(xdrs, &r->name) && (P < 10 || CodeUnsigned(xdrs, &r->option));
}
template <int P, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Name<P>(xdrs, &r->name) && CodeUnsigned(xdrs, &r->wanted);
}
template <typename R>
bool_t MultipleRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameList(xdrs, &r->names) && CodeUnsigned(xdrs, &r->wanted) &&
         xdr_ZQTimestamp(xdrs, &r->changedSince);
}
template <int P, typename R>
bool_t ListRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Name<P>(xdrs, &r->schema) && xdr_ZQTimestamp(xdrs, &r->changedSince) &&
         (P < 10 || xdr_ZQPropList(xdrs, &r->objProps));
}

// ---- filters ----

template <int P, typename R>
bool_t GetFilter(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->order) && Connect<P>(xdrs, &r->schemas) &&
         CodeUnsigned(xdrs, &r->opSet) && CodeUnsigned(xdrs, &r->enable) && Qualifier<P>(xdrs, &r->query) &&
         Filters<P>(xdrs, &r->actions) && Filters<P>(xdrs, &r->elseActions) && ReplyTail(xdrs, r);
}
template <int P, typename R>
bool_t FilterBody(XDR *xdrs, R *r) {
  return CodeUnsigned(xdrs, &r->order) && Connect<P>(xdrs, &r->schemas) && CodeUnsigned(xdrs, &r->opSet) &&
         CodeUnsigned(xdrs, &r->enable) && Qualifier<P>(xdrs, &r->query) && Filters<P>(xdrs, &r->actions) &&
         Filters<P>(xdrs, &r->elseActions) && RequestTail(xdrs, r);
}
template <int P, typename R>
bool_t SetFilter(XDR *xdrs, R *r) {
  return SetHead<P>(xdrs, r) && FilterBody<P>(xdrs, r);
}
template <int P, typename R>
bool_t CreateFilter(XDR *xdrs, R *r) {
  return CreateHead<P>(xdrs, r) && FilterBody<P>(xdrs, r);
}
template <int P, typename R>
bool_t GetMultipleFilters(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) && xdr_ZQNameList(xdrs, &r->names) &&
         xdr_ZQUnsignedIntList(xdrs, &r->orders) && xdr_ZQWorkflowConnectList(xdrs, &r->schemas) &&
         xdr_ZQUnsignedIntList(xdrs, &r->opSets) && xdr_ZQUnsignedIntList(xdrs, &r->enables) &&
         xdr_ZQQualifierList(xdrs, &r->queries) && FilterLists<P>(xdrs, &r->actions) &&
         FilterLists<P>(xdrs, &r->elseActions) && MultipleTail(xdrs, r);
}

// ---- active links ----

template <int P, typename R>
bool_t GetActiveLink(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->order) && Connect<P>(xdrs, &r->schemas) &&
         xdr_ZQInternalIdList(xdrs, &r->groups) && CodeUnsigned(xdrs, &r->executeMask) &&
         xdr_ZQInternalId(xdrs, &r->controlField) && xdr_ZQInternalId(xdrs, &r->focusField) &&
         CodeUnsigned(xdrs, &r->enable) && Qualifier<P>(xdrs, &r->query) && Links<P>(xdrs, &r->actions) &&
         Links<P>(xdrs, &r->elseActions) && ReplyTail(xdrs, r);
}
template <int P, typename R>
bool_t ActiveLinkBody(XDR *xdrs, R *r) {
  return CodeUnsigned(xdrs, &r->order) && Connect<P>(xdrs, &r->schemas) && xdr_ZQInternalIdList(xdrs, &r->groups) &&
         CodeUnsigned(xdrs, &r->executeMask) && xdr_ZQInternalId(xdrs, &r->controlField) &&
         xdr_ZQInternalId(xdrs, &r->focusField) && CodeUnsigned(xdrs, &r->enable) && Qualifier<P>(xdrs, &r->query) &&
         Links<P>(xdrs, &r->actions) && Links<P>(xdrs, &r->elseActions) && RequestTail(xdrs, r);
}
template <int P, typename R>
bool_t SetActiveLink(XDR *xdrs, R *r) {
  return SetHead<P>(xdrs, r) && ActiveLinkBody<P>(xdrs, r);
}
template <int P, typename R>
bool_t CreateActiveLink(XDR *xdrs, R *r) {
  return CreateHead<P>(xdrs, r) && ActiveLinkBody<P>(xdrs, r);
}
template <int P, typename R>
bool_t GetMultipleActiveLinks(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) && xdr_ZQNameList(xdrs, &r->names) &&
         xdr_ZQUnsignedIntList(xdrs, &r->orders) && xdr_ZQWorkflowConnectList(xdrs, &r->schemas) &&
         xdr_ZQInternalIdListList(xdrs, &r->groups) && xdr_ZQUnsignedIntList(xdrs, &r->executeMasks) &&
         xdr_ZQInternalIdList(xdrs, &r->controlFields) && xdr_ZQInternalIdList(xdrs, &r->focusFields) &&
         xdr_ZQUnsignedIntList(xdrs, &r->enables) && xdr_ZQQualifierList(xdrs, &r->queries) &&
         LinkLists<P>(xdrs, &r->actions) && LinkLists<P>(xdrs, &r->elseActions) && MultipleTail(xdrs, r);
}

// ---- escalations ----

template <int P, typename R>
bool_t GetEscalation(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQEscalationTimeStruct(xdrs, &r->escalationTime) &&
         Connect<P>(xdrs, &r->schemas) && CodeUnsigned(xdrs, &r->enable) && Qualifier<P>(xdrs, &r->query) &&
         Filters<P>(xdrs, &r->actions) && Filters<P>(xdrs, &r->elseActions) && ReplyTail(xdrs, r);
}
template <int P, typename R>
bool_t EscalationBody(XDR *xdrs, R *r) {
  return xdr_ZQEscalationTimeStruct(xdrs, &r->escalationTime) && Connect<P>(xdrs, &r->schemas) &&
         CodeUnsigned(xdrs, &r->enable) && Qualifier<P>(xdrs, &r->query) && Filters<P>(xdrs, &r->actions) &&
         Filters<P>(xdrs, &r->elseActions) && RequestTail(xdrs, r);
}
template <int P, typename R>
bool_t SetEscalation(XDR *xdrs, R *r) {
  return SetHead<P>(xdrs, r) && EscalationBody<P>(xdrs, r);
}
template <int P, typename R>
bool_t CreateEscalation(XDR *xdrs, R *r) {
  return CreateHead<P>(xdrs, r) && EscalationBody<P>(xdrs, r);
}
template <int P, typename R>
bool_t GetMultipleEscalations(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) && xdr_ZQNameList(xdrs, &r->names) &&
         xdr_ZQEscalationTimeList(xdrs, &r->escalationTimes) && xdr_ZQWorkflowConnectList(xdrs, &r->schemas) &&
         xdr_ZQUnsignedIntList(xdrs, &r->enables) && xdr_ZQQualifierList(xdrs, &r->queries) &&
         FilterLists<P>(xdrs, &r->actions) && FilterLists<P>(xdrs, &r->elseActions) && MultipleTail(xdrs, r);
}

}  // namespace

#define ZQ_WORKFLOW_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_WORKFLOW_CODER(xdr_NameRequest, ZQNameRequest, (NameRequest<11, ZQNameRequest>))
ZQ_WORKFLOW_CODER(xdr_NameRequestV10, ZQNameRequestV7, (NameRequest<10, ZQNameRequestV7>))
ZQ_WORKFLOW_CODER(xdr_NameRequestV8, ZQNameRequestV7, (NameRequest<8, ZQNameRequestV7>))
ZQ_WORKFLOW_CODER(xdr_NameRequestV7, ZQNameRequestV7, (NameRequest<7, ZQNameRequestV7>))
ZQ_WORKFLOW_CODER(xdr_ObjectGetRequest, ZQObjectGetRequest, (GetRequest<11, ZQObjectGetRequest>))
ZQ_WORKFLOW_CODER(xdr_ObjectGetRequestV8, ZQObjectGetRequestV7, (GetRequest<8, ZQObjectGetRequestV7>))
ZQ_WORKFLOW_CODER(xdr_ObjectGetRequestV7, ZQObjectGetRequestV7, (GetRequest<7, ZQObjectGetRequestV7>))
ZQ_WORKFLOW_CODER(xdr_MultipleGetRequest, ZQMultipleGetRequest, MultipleRequest<ZQMultipleGetRequest>)
ZQ_WORKFLOW_CODER(xdr_MultipleGetRequestV8, ZQMultipleGetRequestV7, MultipleRequest<ZQMultipleGetRequestV7>)
ZQ_WORKFLOW_CODER(xdr_ObjectListRequest, ZQObjectListRequest, (ListRequest<11, ZQObjectListRequest>))
ZQ_WORKFLOW_CODER(xdr_ObjectListRequestV10, ZQObjectListRequestV7, (ListRequest<10, ZQObjectListRequestV7>))
ZQ_WORKFLOW_CODER(xdr_ObjectListRequestV8, ZQObjectListRequestV7, (ListRequest<8, ZQObjectListRequestV7>))
ZQ_WORKFLOW_CODER(xdr_ObjectListRequestV7, ZQObjectListRequestV7, (ListRequest<7, ZQObjectListRequestV7>))

// Every form of a record: 11 on the protocol-11 control part, the others on
// that of protocols 7 to 10.
#define ZQ_FORMS(Name, Body, ...)                                                          \
  ZQ_WORKFLOW_CODER(xdr_##Name, ZQ##Name, (Body<11, ZQ##Name>))                            \
  ZQ_WORKFLOW_CODER(xdr_##Name##V10, ZQ##Name##V7, (Body<10, ZQ##Name##V7>))               \
  __VA_ARGS__
#define ZQ_FORM(Name, Body, P) ZQ_WORKFLOW_CODER(xdr_##Name##V##P, ZQ##Name##V7, (Body<P, ZQ##Name##V7>))

ZQ_FORMS(GetFilterResult, GetFilter, ZQ_FORM(GetFilterResult, GetFilter, 9) ZQ_FORM(GetFilterResult, GetFilter, 8)
                                         ZQ_FORM(GetFilterResult, GetFilter, 7))
ZQ_FORMS(SetFilterRequest, SetFilter, ZQ_FORM(SetFilterRequest, SetFilter, 9) ZQ_FORM(SetFilterRequest, SetFilter, 8)
                                          ZQ_FORM(SetFilterRequest, SetFilter, 7))
ZQ_FORMS(CreateFilterRequest, CreateFilter,
         ZQ_FORM(CreateFilterRequest, CreateFilter, 9) ZQ_FORM(CreateFilterRequest, CreateFilter, 8)
             ZQ_FORM(CreateFilterRequest, CreateFilter, 7))
ZQ_FORMS(GetMultipleFiltersResult, GetMultipleFilters,
         ZQ_FORM(GetMultipleFiltersResult, GetMultipleFilters, 9)
             ZQ_FORM(GetMultipleFiltersResult, GetMultipleFilters, 8))
ZQ_FORMS(GetEscalationResult, GetEscalation,
         ZQ_FORM(GetEscalationResult, GetEscalation, 9) ZQ_FORM(GetEscalationResult, GetEscalation, 8)
             ZQ_FORM(GetEscalationResult, GetEscalation, 7))
ZQ_FORMS(SetEscalationRequest, SetEscalation,
         ZQ_FORM(SetEscalationRequest, SetEscalation, 9) ZQ_FORM(SetEscalationRequest, SetEscalation, 8)
             ZQ_FORM(SetEscalationRequest, SetEscalation, 7))
ZQ_FORMS(CreateEscalationRequest, CreateEscalation,
         ZQ_FORM(CreateEscalationRequest, CreateEscalation, 9) ZQ_FORM(CreateEscalationRequest, CreateEscalation, 8)
             ZQ_FORM(CreateEscalationRequest, CreateEscalation, 7))
ZQ_FORMS(GetMultipleEscalationsResult, GetMultipleEscalations,
         ZQ_FORM(GetMultipleEscalationsResult, GetMultipleEscalations, 9)
             ZQ_FORM(GetMultipleEscalationsResult, GetMultipleEscalations, 8))
ZQ_FORMS(GetActiveLinkResult, GetActiveLink,
         ZQ_FORM(GetActiveLinkResult, GetActiveLink, 8) ZQ_FORM(GetActiveLinkResult, GetActiveLink, 7))
ZQ_FORMS(SetActiveLinkRequest, SetActiveLink,
         ZQ_FORM(SetActiveLinkRequest, SetActiveLink, 8) ZQ_FORM(SetActiveLinkRequest, SetActiveLink, 7))
ZQ_FORMS(CreateActiveLinkRequest, CreateActiveLink,
         ZQ_FORM(CreateActiveLinkRequest, CreateActiveLink, 8) ZQ_FORM(CreateActiveLinkRequest, CreateActiveLink, 7))
ZQ_FORMS(GetMultipleActiveLinksResult, GetMultipleActiveLinks,
         ZQ_FORM(GetMultipleActiveLinksResult, GetMultipleActiveLinks, 8))
