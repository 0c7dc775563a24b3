// zqstublocal.h: the client stubs of the localized-value reads (99 and
// 114), the form list with aliases (101) and the external form candidates
// (106 and 107), for protocols 8 to 11. Each returns its reply record
// (zqxdrlocal.h), the session's until the stub's next call, or null when
// the call failed. No call sends them yet.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrlocal.h"

#define ZQ_LOCAL_STUBS(X) \
  X(CallGetLocalizedValueV8, kProcGetLocalizedValue, 8, GetLocalizedValueRequestV8, GetLocalizedValueResultV8) \
  X(CallGetLocalizedValueV9, kProcGetLocalizedValue, 9, GetLocalizedValueRequestV8, GetLocalizedValueResultV8) \
  X(CallGetLocalizedValueV10, kProcGetLocalizedValue, 10, GetLocalizedValueRequestV8, GetLocalizedValueResultV8) \
  X(CallGetLocalizedValueV11, kProcGetLocalizedValue, 11, GetLocalizedValueRequest, GetLocalizedValueResult) \
  X(CallGetListSchemaWithAliasV8, kProcGetListSchemaWithAlias, 8, GetListSchemaWithAliasRequestV8, GetListSchemaWithAliasResultV8) \
  X(CallGetListSchemaWithAliasV9, kProcGetListSchemaWithAlias, 9, GetListSchemaWithAliasRequestV8, GetListSchemaWithAliasResultV8) \
  X(CallGetListSchemaWithAliasV10, kProcGetListSchemaWithAlias, 10, GetListSchemaWithAliasRequestV10, GetListSchemaWithAliasResultV8) \
  X(CallGetListSchemaWithAliasV11, kProcGetListSchemaWithAlias, 11, GetListSchemaWithAliasRequest, GetListSchemaWithAliasResult) \
  X(CallGetListExtSchemaCandidatesV8, kProcGetListExtSchemaCandidates, 8, GetListExtSchemaCandidatesRequestV8, GetListExtSchemaCandidatesResultV8) \
  X(CallGetListExtSchemaCandidatesV9, kProcGetListExtSchemaCandidates, 9, GetListExtSchemaCandidatesRequestV8, GetListExtSchemaCandidatesResultV8) \
  X(CallGetListExtSchemaCandidatesV10, kProcGetListExtSchemaCandidates, 10, GetListExtSchemaCandidatesRequestV8, GetListExtSchemaCandidatesResultV8) \
  X(CallGetListExtSchemaCandidatesV11, kProcGetListExtSchemaCandidates, 11, GetListExtSchemaCandidatesRequest, GetListExtSchemaCandidatesResult) \
  X(CallGetMultipleExtFieldCandidatesV8, kProcGetMultipleExtFieldCandidates, 8, GetMultipleExtFieldCandidatesRequestV8, GetMultipleExtFieldCandidatesResultV8) \
  X(CallGetMultipleExtFieldCandidatesV9, kProcGetMultipleExtFieldCandidates, 9, GetMultipleExtFieldCandidatesRequestV8, GetMultipleExtFieldCandidatesResultV8) \
  X(CallGetMultipleExtFieldCandidatesV10, kProcGetMultipleExtFieldCandidates, 10, GetMultipleExtFieldCandidatesRequestV8, GetMultipleExtFieldCandidatesResultV10) \
  X(CallGetMultipleExtFieldCandidatesV11, kProcGetMultipleExtFieldCandidates, 11, GetMultipleExtFieldCandidatesRequest, GetMultipleExtFieldCandidatesResult) \
  X(CallGetMultipleLocalizedValuesV8, kProcGetMultipleLocalizedValues, 8, GetMultipleLocalizedValuesRequestV8, GetMultipleLocalizedValuesResultV8) \
  X(CallGetMultipleLocalizedValuesV9, kProcGetMultipleLocalizedValues, 9, GetMultipleLocalizedValuesRequestV8, GetMultipleLocalizedValuesResultV8) \
  X(CallGetMultipleLocalizedValuesV10, kProcGetMultipleLocalizedValues, 10, GetMultipleLocalizedValuesRequestV8, GetMultipleLocalizedValuesResultV8) \
  X(CallGetMultipleLocalizedValuesV11, kProcGetMultipleLocalizedValues, 11, GetMultipleLocalizedValuesRequest, GetMultipleLocalizedValuesResult)

ZQ_LOCAL_STUBS(ZQ_DECLARE_STUB)
