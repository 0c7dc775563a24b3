// zqxdrworkflow.h: the request and reply records of the filter (21 to 25,
// 83), active link (38 to 42, 82) and escalation (48 to 52, 84)
// procedures, and the small records other object procedures share with
// them: the name request (delete), the get request, the multiple-get
// request and the list request. The name-list reply of the list procedures
// is the form list's (zqxdrschema.h).
//
// Each record is a template on its control part: unsuffixed records carry
// the protocol-11 control part, the V7 records that of protocols 7 to 10.
// Coders are named after the first protocol of each form: ...V7, ...V8
// (8 on, or 8 and 9), ...V9 (filter and escalation records of protocol 9),
// ...V10 and unsuffixed (11). Object names in requests are string(31) in
// protocol 7 and string(255) later; owners and last-changed users are 31
// bytes in every protocol. Set, create and delete answer with the
// status-only result (zqxdrctrl.h).
#pragma once

#include <rpc/rpc.h>

#include "zqactns.h"
#include "zqxdraction.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetFilter = 21;
constexpr uint32_t kProcSetFilter = 22;
constexpr uint32_t kProcCreateFilter = 23;
constexpr uint32_t kProcDeleteFilter = 24;
constexpr uint32_t kProcGetListFilter = 25;
constexpr uint32_t kProcGetActiveLink = 38;
constexpr uint32_t kProcSetActiveLink = 39;
constexpr uint32_t kProcCreateActiveLink = 40;
constexpr uint32_t kProcDeleteActiveLink = 41;
constexpr uint32_t kProcGetListActiveLink = 42;
constexpr uint32_t kProcGetEscalation = 48;
constexpr uint32_t kProcSetEscalation = 49;
constexpr uint32_t kProcCreateEscalation = 50;
constexpr uint32_t kProcDeleteEscalation = 51;
constexpr uint32_t kProcGetListEscalation = 52;
constexpr uint32_t kProcGetMultipleActiveLinks = 82;
constexpr uint32_t kProcGetMultipleFilters = 83;
constexpr uint32_t kProcGetMultipleEscalations = 84;

// ---- shared records ----

// Delete: the name, and from protocol 10 the delete option.
template <typename Control>
struct ZQNameRequestT {
  Control control;
  char *name;
  uint32_t option;
};

template <typename Control>
struct ZQObjectGetRequestT {
  Control control;
  char *name;
  uint32_t wanted;
};

template <typename Control>
struct ZQMultipleGetRequestT {
  Control control;
  ZQNameList names;
  uint32_t wanted;
  ZQTimestamp changedSince;
};

// The objects of a form (all when the form name is empty); the property
// list from protocol 10.
template <typename Control>
struct ZQObjectListRequestT {
  Control control;
  char *schema;
  ZQTimestamp changedSince;
  ZQPropList objProps;
};

// ---- filters ----

template <typename Control>
struct ZQGetFilterResultT {
  Control control;
  uint32_t order;
  ZQWorkflowConnectStruct schemas;
  uint32_t opSet;
  uint32_t enable;
  ZQQualifierStruct query;
  ZQFilterActionList actions;
  ZQFilterActionList elseActions;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQPropList objProps;
  ZQStatusList status;
};

// Set and create share their members; create has no change mask nor new
// name.
template <typename Control>
struct ZQSetFilterRequestT {
  Control control;
  char *name;
  uint32_t changeMask;
  char *newName;
  uint32_t order;
  ZQWorkflowConnectStruct schemas;
  uint32_t opSet;
  uint32_t enable;
  ZQQualifierStruct query;
  ZQFilterActionList actions;
  ZQFilterActionList elseActions;
  char *helpText;
  char *owner;
  char *changeDiary;
  ZQPropList objProps;
};

template <typename Control>
struct ZQGetMultipleFiltersResultT {
  Control control;
  ZQBooleanList exists;
  ZQNameList names;
  ZQUnsignedIntList orders;
  ZQWorkflowConnectList schemas;
  ZQUnsignedIntList opSets;
  ZQUnsignedIntList enables;
  ZQQualifierList queries;
  ZQFilterActionListList actions;
  ZQFilterActionListList elseActions;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQPropListList objProps;
  ZQStatusList status;
};

// ---- active links ----

template <typename Control>
struct ZQGetActiveLinkResultT {
  Control control;
  uint32_t order;
  ZQWorkflowConnectStruct schemas;
  ZQInternalIdList groups;
  uint32_t executeMask;
  ZQInternalId controlField;
  ZQInternalId focusField;
  uint32_t enable;
  ZQQualifierStruct query;
  ZQActiveLinkActionList actions;
  ZQActiveLinkActionList elseActions;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQPropList objProps;
  ZQStatusList status;
};

template <typename Control>
struct ZQSetActiveLinkRequestT {
  Control control;
  char *name;
  uint32_t changeMask;
  char *newName;
  uint32_t order;
  ZQWorkflowConnectStruct schemas;
  ZQInternalIdList groups;
  uint32_t executeMask;
  ZQInternalId controlField;
  ZQInternalId focusField;
  uint32_t enable;
  ZQQualifierStruct query;
  ZQActiveLinkActionList actions;
  ZQActiveLinkActionList elseActions;
  char *helpText;
  char *owner;
  char *changeDiary;
  ZQPropList objProps;
};

template <typename Control>
struct ZQGetMultipleActiveLinksResultT {
  Control control;
  ZQBooleanList exists;
  ZQNameList names;
  ZQUnsignedIntList orders;
  ZQWorkflowConnectList schemas;
  ZQInternalIdListList groups;
  ZQUnsignedIntList executeMasks;
  ZQInternalIdList controlFields;
  ZQInternalIdList focusFields;
  ZQUnsignedIntList enables;
  ZQQualifierList queries;
  ZQActiveLinkActionListList actions;
  ZQActiveLinkActionListList elseActions;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQPropListList objProps;
  ZQStatusList status;
};

// ---- escalations ----

template <typename Control>
struct ZQGetEscalationResultT {
  Control control;
  ZQEscalationTimeStruct escalationTime;
  ZQWorkflowConnectStruct schemas;
  uint32_t enable;
  ZQQualifierStruct query;
  ZQFilterActionList actions;
  ZQFilterActionList elseActions;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQPropList objProps;
  ZQStatusList status;
};

template <typename Control>
struct ZQSetEscalationRequestT {
  Control control;
  char *name;
  uint32_t changeMask;
  char *newName;
  ZQEscalationTimeStruct escalationTime;
  ZQWorkflowConnectStruct schemas;
  uint32_t enable;
  ZQQualifierStruct query;
  ZQFilterActionList actions;
  ZQFilterActionList elseActions;
  char *helpText;
  char *owner;
  char *changeDiary;
  ZQPropList objProps;
};

template <typename Control>
struct ZQGetMultipleEscalationsResultT {
  Control control;
  ZQBooleanList exists;
  ZQNameList names;
  ZQEscalationTimeList escalationTimes;
  ZQWorkflowConnectList schemas;
  ZQUnsignedIntList enables;
  ZQQualifierList queries;
  ZQFilterActionListList actions;
  ZQFilterActionListList elseActions;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQPropListList objProps;
  ZQStatusList status;
};

#define ZQ_WORKFLOW_RECORDS(X)  \
  X(NameRequest)                \
  X(ObjectGetRequest)           \
  X(MultipleGetRequest)         \
  X(ObjectListRequest)          \
  X(GetFilterResult)            \
  X(SetFilterRequest)           \
  X(GetMultipleFiltersResult)   \
  X(GetActiveLinkResult)        \
  X(SetActiveLinkRequest)       \
  X(GetMultipleActiveLinksResult) \
  X(GetEscalationResult)        \
  X(SetEscalationRequest)       \
  X(GetMultipleEscalationsResult)

#define ZQ_WORKFLOW_TYPEDEFS(Name)                          \
  typedef ZQ##Name##T<ZQControlPart> ZQ##Name;              \
  typedef ZQ##Name##T<ZQControlPartV7> ZQ##Name##V7;
ZQ_WORKFLOW_RECORDS(ZQ_WORKFLOW_TYPEDEFS)
#undef ZQ_WORKFLOW_TYPEDEFS

// Create requests are set requests without change mask and new name.
typedef ZQSetFilterRequest ZQCreateFilterRequest;
typedef ZQSetFilterRequestV7 ZQCreateFilterRequestV7;
typedef ZQSetActiveLinkRequest ZQCreateActiveLinkRequest;
typedef ZQSetActiveLinkRequestV7 ZQCreateActiveLinkRequestV7;
typedef ZQSetEscalationRequest ZQCreateEscalationRequest;
typedef ZQSetEscalationRequestV7 ZQCreateEscalationRequestV7;

// Coders of the shared records: the name and list requests change at 8
// and 10, the get request at 8; the multiple-get request exists from 8.
bool_t xdr_NameRequest(XDR *xdrs, ZQNameRequest *r);
bool_t xdr_NameRequestV10(XDR *xdrs, ZQNameRequestV7 *r);
bool_t xdr_NameRequestV8(XDR *xdrs, ZQNameRequestV7 *r);
bool_t xdr_NameRequestV7(XDR *xdrs, ZQNameRequestV7 *r);
bool_t xdr_ObjectGetRequest(XDR *xdrs, ZQObjectGetRequest *r);
bool_t xdr_ObjectGetRequestV8(XDR *xdrs, ZQObjectGetRequestV7 *r);
bool_t xdr_ObjectGetRequestV7(XDR *xdrs, ZQObjectGetRequestV7 *r);
bool_t xdr_MultipleGetRequest(XDR *xdrs, ZQMultipleGetRequest *r);
bool_t xdr_MultipleGetRequestV8(XDR *xdrs, ZQMultipleGetRequestV7 *r);
bool_t xdr_ObjectListRequest(XDR *xdrs, ZQObjectListRequest *r);
bool_t xdr_ObjectListRequestV10(XDR *xdrs, ZQObjectListRequestV7 *r);
bool_t xdr_ObjectListRequestV8(XDR *xdrs, ZQObjectListRequestV7 *r);
bool_t xdr_ObjectListRequestV7(XDR *xdrs, ZQObjectListRequestV7 *r);

// Filter and escalation records have the forms 7, 8, 9 and 10 (and 11);
// active link records 7, 8 (protocols 8 and 9) and 10 (and 11).
#define ZQ_FILTER_FORM_CODERS(Name)                         \
  bool_t xdr_##Name(XDR *xdrs, ZQ##Name *r);                \
  bool_t xdr_##Name##V10(XDR *xdrs, ZQ##Name##V7 *r);       \
  bool_t xdr_##Name##V9(XDR *xdrs, ZQ##Name##V7 *r);        \
  bool_t xdr_##Name##V8(XDR *xdrs, ZQ##Name##V7 *r);        \
  bool_t xdr_##Name##V7(XDR *xdrs, ZQ##Name##V7 *r);
#define ZQ_LINK_FORM_CODERS(Name)                           \
  bool_t xdr_##Name(XDR *xdrs, ZQ##Name *r);                \
  bool_t xdr_##Name##V10(XDR *xdrs, ZQ##Name##V7 *r);       \
  bool_t xdr_##Name##V8(XDR *xdrs, ZQ##Name##V7 *r);        \
  bool_t xdr_##Name##V7(XDR *xdrs, ZQ##Name##V7 *r);
#define ZQ_MULTIPLE_FILTER_CODERS(Name)                     \
  bool_t xdr_##Name(XDR *xdrs, ZQ##Name *r);                \
  bool_t xdr_##Name##V10(XDR *xdrs, ZQ##Name##V7 *r);       \
  bool_t xdr_##Name##V9(XDR *xdrs, ZQ##Name##V7 *r);        \
  bool_t xdr_##Name##V8(XDR *xdrs, ZQ##Name##V7 *r);
#define ZQ_MULTIPLE_LINK_CODERS(Name)                       \
  bool_t xdr_##Name(XDR *xdrs, ZQ##Name *r);                \
  bool_t xdr_##Name##V10(XDR *xdrs, ZQ##Name##V7 *r);       \
  bool_t xdr_##Name##V8(XDR *xdrs, ZQ##Name##V7 *r);

ZQ_FILTER_FORM_CODERS(GetFilterResult)
ZQ_FILTER_FORM_CODERS(SetFilterRequest)
ZQ_FILTER_FORM_CODERS(CreateFilterRequest)
ZQ_MULTIPLE_FILTER_CODERS(GetMultipleFiltersResult)
ZQ_FILTER_FORM_CODERS(GetEscalationResult)
ZQ_FILTER_FORM_CODERS(SetEscalationRequest)
ZQ_FILTER_FORM_CODERS(CreateEscalationRequest)
ZQ_MULTIPLE_FILTER_CODERS(GetMultipleEscalationsResult)
ZQ_LINK_FORM_CODERS(GetActiveLinkResult)
ZQ_LINK_FORM_CODERS(SetActiveLinkRequest)
ZQ_LINK_FORM_CODERS(CreateActiveLinkRequest)
ZQ_MULTIPLE_LINK_CODERS(GetMultipleActiveLinksResult)

#undef ZQ_FILTER_FORM_CODERS
#undef ZQ_LINK_FORM_CODERS
#undef ZQ_MULTIPLE_FILTER_CODERS
#undef ZQ_MULTIPLE_LINK_CODERS
