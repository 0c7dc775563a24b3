// The records of localized values, the form list with aliases and the
// external form candidates (see zqxdrlocal.h).
#include "zqxdrlocal.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

bool_t Localized(XDR *xdrs, ZQLocalizedRequestStruct *r) {
  return xdr_ZQNameType(xdrs, r->name) && CodeUnsigned(xdrs, &r->messageType) &&
         (r->messageType == 0 || (CodeInt(xdrs, &r->number1) && CodeInt(xdrs, &r->number2)));
}
bool_t LocalizedList(XDR *xdrs, ZQLocalizedRequestList *l) {
  return CodeList(xdrs, l, xdr_ZQLocalizedRequestStruct);
}

template <typename R>
bool_t ValueRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQLocalizedRequestStruct(xdrs, &r->request) &&
         CodeUnsigned(xdrs, &r->wanted);
}

template <typename R>
bool_t ValueResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQValueStruct(xdrs, &r->value) && xdr_ZQTimestamp(xdrs, &r->timestamp) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t ValuesRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQLocalizedRequestList(xdrs, &r->requests) &&
         CodeUnsigned(xdrs, &r->wanted);
}

template <typename R>
bool_t ValuesResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQValueList(xdrs, &r->values) &&
         xdr_ZQTimestampList(xdrs, &r->timestamps) && xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t AliasRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQTimestamp(xdrs, &r->changedSince) &&
         xdr_StringPointer(xdrs, &r->schema, 255) && CodeUnsigned(xdrs, &r->schemaType) &&
         xdr_ZQInternalIdList(xdrs, &r->fieldIds) && xdr_StringPointer(xdrs, &r->label, 255) &&
         (P < 10 || xdr_ZQPropList(xdrs, &r->objProps));
}

template <typename R>
bool_t AliasResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCountedTextList(xdrs, &r->names) &&
         xdr_ZQCountedTextList(xdrs, &r->aliases) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t CandidatesRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->schemaType);
}

template <typename R>
bool_t CandidatesResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCompoundSchemaList(xdrs, &r->schemas) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t FieldCandidatesRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCompoundSchema(xdrs, &r->schema);
}

template <int P, typename R>
bool_t FieldCandidatesResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) &&
         (P >= 10 ? xdr_ZQFieldMappingList(xdrs, &r->mappings) : xdr_ZQFieldMappingListV8(xdrs, &r->mappings)) &&
         (P >= 10 ? xdr_ZQFieldLimitList(xdrs, &r->limits) : xdr_ZQFieldLimitListV8(xdrs, &r->limits)) &&
         xdr_ZQUnsignedIntList(xdrs, &r->dataTypes) && xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_LOCAL_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_LOCAL_CODER(xdr_ZQLocalizedRequestStruct, ZQLocalizedRequestStruct, Localized)
ZQ_LOCAL_CODER(xdr_ZQLocalizedRequestList, ZQLocalizedRequestList, LocalizedList)

ZQ_LOCAL_CODER(xdr_GetLocalizedValueRequest, ZQGetLocalizedValueRequest, ValueRequest<ZQGetLocalizedValueRequest>)
ZQ_LOCAL_CODER(xdr_GetLocalizedValueRequestV8, ZQGetLocalizedValueRequestV8,
               ValueRequest<ZQGetLocalizedValueRequestV8>)
ZQ_LOCAL_CODER(xdr_GetLocalizedValueResult, ZQGetLocalizedValueResult, ValueResult<ZQGetLocalizedValueResult>)
ZQ_LOCAL_CODER(xdr_GetLocalizedValueResultV8, ZQGetLocalizedValueResultV8, ValueResult<ZQGetLocalizedValueResultV8>)
ZQ_LOCAL_CODER(xdr_GetMultipleLocalizedValuesRequest, ZQGetMultipleLocalizedValuesRequest,
               ValuesRequest<ZQGetMultipleLocalizedValuesRequest>)
ZQ_LOCAL_CODER(xdr_GetMultipleLocalizedValuesRequestV8, ZQGetMultipleLocalizedValuesRequestV8,
               ValuesRequest<ZQGetMultipleLocalizedValuesRequestV8>)
ZQ_LOCAL_CODER(xdr_GetMultipleLocalizedValuesResult, ZQGetMultipleLocalizedValuesResult,
               ValuesResult<ZQGetMultipleLocalizedValuesResult>)
ZQ_LOCAL_CODER(xdr_GetMultipleLocalizedValuesResultV8, ZQGetMultipleLocalizedValuesResultV8,
               ValuesResult<ZQGetMultipleLocalizedValuesResultV8>)

ZQ_LOCAL_CODER(xdr_GetListSchemaWithAliasRequest, ZQGetListSchemaWithAliasRequest,
               (AliasRequest<11, ZQGetListSchemaWithAliasRequest>))
ZQ_LOCAL_CODER(xdr_GetListSchemaWithAliasRequestV10, ZQGetListSchemaWithAliasRequestV8,
               (AliasRequest<10, ZQGetListSchemaWithAliasRequestV8>))
ZQ_LOCAL_CODER(xdr_GetListSchemaWithAliasRequestV8, ZQGetListSchemaWithAliasRequestV8,
               (AliasRequest<8, ZQGetListSchemaWithAliasRequestV8>))
ZQ_LOCAL_CODER(xdr_GetListSchemaWithAliasResult, ZQGetListSchemaWithAliasResult,
               AliasResult<ZQGetListSchemaWithAliasResult>)
ZQ_LOCAL_CODER(xdr_GetListSchemaWithAliasResultV8, ZQGetListSchemaWithAliasResultV8,
               AliasResult<ZQGetListSchemaWithAliasResultV8>)

ZQ_LOCAL_CODER(xdr_GetListExtSchemaCandidatesRequest, ZQGetListExtSchemaCandidatesRequest,
               CandidatesRequest<ZQGetListExtSchemaCandidatesRequest>)
ZQ_LOCAL_CODER(xdr_GetListExtSchemaCandidatesRequestV8, ZQGetListExtSchemaCandidatesRequestV8,
               CandidatesRequest<ZQGetListExtSchemaCandidatesRequestV8>)
ZQ_LOCAL_CODER(xdr_GetListExtSchemaCandidatesResult, ZQGetListExtSchemaCandidatesResult,
               CandidatesResult<ZQGetListExtSchemaCandidatesResult>)
ZQ_LOCAL_CODER(xdr_GetListExtSchemaCandidatesResultV8, ZQGetListExtSchemaCandidatesResultV8,
               CandidatesResult<ZQGetListExtSchemaCandidatesResultV8>)

ZQ_LOCAL_CODER(xdr_GetMultipleExtFieldCandidatesRequest, ZQGetMultipleExtFieldCandidatesRequest,
               FieldCandidatesRequest<ZQGetMultipleExtFieldCandidatesRequest>)
ZQ_LOCAL_CODER(xdr_GetMultipleExtFieldCandidatesRequestV8, ZQGetMultipleExtFieldCandidatesRequestV8,
               FieldCandidatesRequest<ZQGetMultipleExtFieldCandidatesRequestV8>)
ZQ_LOCAL_CODER(xdr_GetMultipleExtFieldCandidatesResult, ZQGetMultipleExtFieldCandidatesResult,
               (FieldCandidatesResult<11, ZQGetMultipleExtFieldCandidatesResult>))
ZQ_LOCAL_CODER(xdr_GetMultipleExtFieldCandidatesResultV10, ZQGetMultipleExtFieldCandidatesResultV8,
               (FieldCandidatesResult<10, ZQGetMultipleExtFieldCandidatesResultV8>))
ZQ_LOCAL_CODER(xdr_GetMultipleExtFieldCandidatesResultV8, ZQGetMultipleExtFieldCandidatesResultV8,
               (FieldCandidatesResult<8, ZQGetMultipleExtFieldCandidatesResultV8>))
