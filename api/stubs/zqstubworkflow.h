// zqstubworkflow.h: the client stubs of the filter (21 to 25, 83), active
// link (38 to 42, 82) and escalation (48 to 52, 84) procedures for every
// protocol version that has them. Each returns its reply record
// (zqxdrworkflow.h; the list procedures answer with the form list's name
// reply, zqxdrschema.h), the session's until the stub's next call, or null
// when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrschema.h"
#include "../wire/zqxdrworkflow.h"

#define ZQ_FILTER_STUBS(X) \
  X(CallGetFilterV7, kProcGetFilter, 7, ObjectGetRequestV7, GetFilterResultV7) \
  X(CallGetFilterV8, kProcGetFilter, 8, ObjectGetRequestV8, GetFilterResultV8) \
  X(CallGetFilterV9, kProcGetFilter, 9, ObjectGetRequestV8, GetFilterResultV9) \
  X(CallGetFilterV10, kProcGetFilter, 10, ObjectGetRequestV8, GetFilterResultV10) \
  X(CallGetFilterV11, kProcGetFilter, 11, ObjectGetRequest, GetFilterResult) \
  X(CallSetFilterV7, kProcSetFilter, 7, SetFilterRequestV7, StatusOnlyResultV7) \
  X(CallSetFilterV8, kProcSetFilter, 8, SetFilterRequestV8, StatusOnlyResultV7) \
  X(CallSetFilterV9, kProcSetFilter, 9, SetFilterRequestV9, StatusOnlyResultV7) \
  X(CallSetFilterV10, kProcSetFilter, 10, SetFilterRequestV10, StatusOnlyResultV7) \
  X(CallSetFilterV11, kProcSetFilter, 11, SetFilterRequest, StatusOnlyResult) \
  X(CallCreateFilterV7, kProcCreateFilter, 7, CreateFilterRequestV7, StatusOnlyResultV7) \
  X(CallCreateFilterV8, kProcCreateFilter, 8, CreateFilterRequestV8, StatusOnlyResultV7) \
  X(CallCreateFilterV9, kProcCreateFilter, 9, CreateFilterRequestV9, StatusOnlyResultV7) \
  X(CallCreateFilterV10, kProcCreateFilter, 10, CreateFilterRequestV10, StatusOnlyResultV7) \
  X(CallCreateFilterV11, kProcCreateFilter, 11, CreateFilterRequest, StatusOnlyResult) \
  X(CallDeleteFilterV7, kProcDeleteFilter, 7, NameRequestV7, StatusOnlyResultV7) \
  X(CallDeleteFilterV8, kProcDeleteFilter, 8, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteFilterV9, kProcDeleteFilter, 9, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteFilterV10, kProcDeleteFilter, 10, NameRequestV10, StatusOnlyResultV7) \
  X(CallDeleteFilterV11, kProcDeleteFilter, 11, NameRequest, StatusOnlyResult) \
  X(CallGetListFilterV7, kProcGetListFilter, 7, ObjectListRequestV7, GetListSchemaResultV7) \
  X(CallGetListFilterV8, kProcGetListFilter, 8, ObjectListRequestV8, GetListSchemaResultV8) \
  X(CallGetListFilterV9, kProcGetListFilter, 9, ObjectListRequestV8, GetListSchemaResultV8) \
  X(CallGetListFilterV10, kProcGetListFilter, 10, ObjectListRequestV10, GetListSchemaResultV8) \
  X(CallGetListFilterV11, kProcGetListFilter, 11, ObjectListRequest, GetListSchemaResult) \
  X(CallGetMultipleFiltersV8, kProcGetMultipleFilters, 8, MultipleGetRequestV8, GetMultipleFiltersResultV8) \
  X(CallGetMultipleFiltersV9, kProcGetMultipleFilters, 9, MultipleGetRequestV8, GetMultipleFiltersResultV9) \
  X(CallGetMultipleFiltersV10, kProcGetMultipleFilters, 10, MultipleGetRequestV8, GetMultipleFiltersResultV10) \
  X(CallGetMultipleFiltersV11, kProcGetMultipleFilters, 11, MultipleGetRequest, GetMultipleFiltersResult)

#define ZQ_ACTIVE_LINK_STUBS(X) \
  X(CallGetActiveLinkV7, kProcGetActiveLink, 7, ObjectGetRequestV7, GetActiveLinkResultV7) \
  X(CallGetActiveLinkV8, kProcGetActiveLink, 8, ObjectGetRequestV8, GetActiveLinkResultV8) \
  X(CallGetActiveLinkV9, kProcGetActiveLink, 9, ObjectGetRequestV8, GetActiveLinkResultV8) \
  X(CallGetActiveLinkV10, kProcGetActiveLink, 10, ObjectGetRequestV8, GetActiveLinkResultV10) \
  X(CallGetActiveLinkV11, kProcGetActiveLink, 11, ObjectGetRequest, GetActiveLinkResult) \
  X(CallSetActiveLinkV7, kProcSetActiveLink, 7, SetActiveLinkRequestV7, StatusOnlyResultV7) \
  X(CallSetActiveLinkV8, kProcSetActiveLink, 8, SetActiveLinkRequestV8, StatusOnlyResultV7) \
  X(CallSetActiveLinkV9, kProcSetActiveLink, 9, SetActiveLinkRequestV8, StatusOnlyResultV7) \
  X(CallSetActiveLinkV10, kProcSetActiveLink, 10, SetActiveLinkRequestV10, StatusOnlyResultV7) \
  X(CallSetActiveLinkV11, kProcSetActiveLink, 11, SetActiveLinkRequest, StatusOnlyResult) \
  X(CallCreateActiveLinkV7, kProcCreateActiveLink, 7, CreateActiveLinkRequestV7, StatusOnlyResultV7) \
  X(CallCreateActiveLinkV8, kProcCreateActiveLink, 8, CreateActiveLinkRequestV8, StatusOnlyResultV7) \
  X(CallCreateActiveLinkV9, kProcCreateActiveLink, 9, CreateActiveLinkRequestV8, StatusOnlyResultV7) \
  X(CallCreateActiveLinkV10, kProcCreateActiveLink, 10, CreateActiveLinkRequestV10, StatusOnlyResultV7) \
  X(CallCreateActiveLinkV11, kProcCreateActiveLink, 11, CreateActiveLinkRequest, StatusOnlyResult) \
  X(CallDeleteActiveLinkV7, kProcDeleteActiveLink, 7, NameRequestV7, StatusOnlyResultV7) \
  X(CallDeleteActiveLinkV8, kProcDeleteActiveLink, 8, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteActiveLinkV9, kProcDeleteActiveLink, 9, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteActiveLinkV10, kProcDeleteActiveLink, 10, NameRequestV10, StatusOnlyResultV7) \
  X(CallDeleteActiveLinkV11, kProcDeleteActiveLink, 11, NameRequest, StatusOnlyResult) \
  X(CallGetListActiveLinkV7, kProcGetListActiveLink, 7, ObjectListRequestV7, GetListSchemaResultV7) \
  X(CallGetListActiveLinkV8, kProcGetListActiveLink, 8, ObjectListRequestV8, GetListSchemaResultV8) \
  X(CallGetListActiveLinkV9, kProcGetListActiveLink, 9, ObjectListRequestV8, GetListSchemaResultV8) \
  X(CallGetListActiveLinkV10, kProcGetListActiveLink, 10, ObjectListRequestV10, GetListSchemaResultV8) \
  X(CallGetListActiveLinkV11, kProcGetListActiveLink, 11, ObjectListRequest, GetListSchemaResult) \
  X(CallGetMultipleActiveLinksV8, kProcGetMultipleActiveLinks, 8, MultipleGetRequestV8, GetMultipleActiveLinksResultV8) \
  X(CallGetMultipleActiveLinksV9, kProcGetMultipleActiveLinks, 9, MultipleGetRequestV8, GetMultipleActiveLinksResultV8) \
  X(CallGetMultipleActiveLinksV10, kProcGetMultipleActiveLinks, 10, MultipleGetRequestV8, GetMultipleActiveLinksResultV10) \
  X(CallGetMultipleActiveLinksV11, kProcGetMultipleActiveLinks, 11, MultipleGetRequest, GetMultipleActiveLinksResult)

#define ZQ_ESCALATION_STUBS(X) \
  X(CallGetEscalationV7, kProcGetEscalation, 7, ObjectGetRequestV7, GetEscalationResultV7) \
  X(CallGetEscalationV8, kProcGetEscalation, 8, ObjectGetRequestV8, GetEscalationResultV8) \
  X(CallGetEscalationV9, kProcGetEscalation, 9, ObjectGetRequestV8, GetEscalationResultV9) \
  X(CallGetEscalationV10, kProcGetEscalation, 10, ObjectGetRequestV8, GetEscalationResultV10) \
  X(CallGetEscalationV11, kProcGetEscalation, 11, ObjectGetRequest, GetEscalationResult) \
  X(CallSetEscalationV7, kProcSetEscalation, 7, SetEscalationRequestV7, StatusOnlyResultV7) \
  X(CallSetEscalationV8, kProcSetEscalation, 8, SetEscalationRequestV8, StatusOnlyResultV7) \
  X(CallSetEscalationV9, kProcSetEscalation, 9, SetEscalationRequestV9, StatusOnlyResultV7) \
  X(CallSetEscalationV10, kProcSetEscalation, 10, SetEscalationRequestV10, StatusOnlyResultV7) \
  X(CallSetEscalationV11, kProcSetEscalation, 11, SetEscalationRequest, StatusOnlyResult) \
  X(CallCreateEscalationV7, kProcCreateEscalation, 7, CreateEscalationRequestV7, StatusOnlyResultV7) \
  X(CallCreateEscalationV8, kProcCreateEscalation, 8, CreateEscalationRequestV8, StatusOnlyResultV7) \
  X(CallCreateEscalationV9, kProcCreateEscalation, 9, CreateEscalationRequestV9, StatusOnlyResultV7) \
  X(CallCreateEscalationV10, kProcCreateEscalation, 10, CreateEscalationRequestV10, StatusOnlyResultV7) \
  X(CallCreateEscalationV11, kProcCreateEscalation, 11, CreateEscalationRequest, StatusOnlyResult) \
  X(CallDeleteEscalationV7, kProcDeleteEscalation, 7, NameRequestV7, StatusOnlyResultV7) \
  X(CallDeleteEscalationV8, kProcDeleteEscalation, 8, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteEscalationV9, kProcDeleteEscalation, 9, NameRequestV8, StatusOnlyResultV7) \
  X(CallDeleteEscalationV10, kProcDeleteEscalation, 10, NameRequestV10, StatusOnlyResultV7) \
  X(CallDeleteEscalationV11, kProcDeleteEscalation, 11, NameRequest, StatusOnlyResult) \
  X(CallGetListEscalationV7, kProcGetListEscalation, 7, ObjectListRequestV7, GetListSchemaResultV7) \
  X(CallGetListEscalationV8, kProcGetListEscalation, 8, ObjectListRequestV8, GetListSchemaResultV8) \
  X(CallGetListEscalationV9, kProcGetListEscalation, 9, ObjectListRequestV8, GetListSchemaResultV8) \
  X(CallGetListEscalationV10, kProcGetListEscalation, 10, ObjectListRequestV10, GetListSchemaResultV8) \
  X(CallGetListEscalationV11, kProcGetListEscalation, 11, ObjectListRequest, GetListSchemaResult) \
  X(CallGetMultipleEscalationsV8, kProcGetMultipleEscalations, 8, MultipleGetRequestV8, GetMultipleEscalationsResultV8) \
  X(CallGetMultipleEscalationsV9, kProcGetMultipleEscalations, 9, MultipleGetRequestV8, GetMultipleEscalationsResultV9) \
  X(CallGetMultipleEscalationsV10, kProcGetMultipleEscalations, 10, MultipleGetRequestV8, GetMultipleEscalationsResultV10) \
  X(CallGetMultipleEscalationsV11, kProcGetMultipleEscalations, 11, MultipleGetRequest, GetMultipleEscalationsResult)

ZQ_FILTER_STUBS(ZQ_DECLARE_STUB)
ZQ_ACTIVE_LINK_STUBS(ZQ_DECLARE_STUB)
ZQ_ESCALATION_STUBS(ZQ_DECLARE_STUB)
