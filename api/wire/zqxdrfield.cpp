// The field procedure records (see zqxdrfield.h). One template per record
// takes the protocol P and codes every form of it.
#include "zqxdrfield.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

// Form and field names: string(31) in protocol-7 requests, string(255)
// later; name(31) and name(255) in replies.
constexpr u_int RequestName(int p) { return p == 7 ? 31 : 255; }
constexpr u_int ReplyName(int p) { return p == 7 ? sizeof(ZQAccessNameType) : sizeof(ZQNameType); }

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }

template <int P>
bool_t Mapping(XDR *xdrs, ZQFieldMappingStruct *m) {
  return P == 7 ? xdr_ZQFieldMappingStructV7(xdrs, m)
                : P < 10 ? xdr_ZQFieldMappingStructV8(xdrs, m) : xdr_ZQFieldMappingStruct(xdrs, m);
}
template <int P>
bool_t Limit(XDR *xdrs, ZQFieldLimitStruct *f) {
  return P == 7 ? xdr_ZQFieldLimitStructV7(xdrs, f)
                : P < 10 ? xdr_ZQFieldLimitStructV8(xdrs, f) : xdr_ZQFieldLimitStruct(xdrs, f);
}
template <int P>
bool_t Names(XDR *xdrs, ZQNameList *l) {
  return P == 7 ? xdr_ZQNameListV7(xdrs, l) : xdr_ZQNameList(xdrs, l);
}

template <int P, typename R>
bool_t Head(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, RequestName(P));
}

template <int P, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Head<P>(xdrs, r) && xdr_ZQInternalId(xdrs, &r->fieldId) && CodeUnsigned(xdrs, &r->wanted);
}

template <int P, typename R>
bool_t GetResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_BoundedString(xdrs, r->fieldName, ReplyName(P)) &&
         Mapping<P>(xdrs, &r->fieldMap) && CodeUnsigned(xdrs, &r->dataType) && CodeUnsigned(xdrs, &r->option) &&
         CodeUnsigned(xdrs, &r->createMode) && xdr_ZQValueStruct(xdrs, &r->defaultVal) &&
         xdr_ZQPermissionList(xdrs, &r->permissions) && Limit<P>(xdrs, &r->limit) &&
         xdr_ZQDisplayInstanceList(xdrs, &r->dInstanceList) && xdr_ZQCountedText(xdrs, &r->helpText) &&
         xdr_ZQTimestamp(xdrs, &r->timestamp) && xdr_ZQAccessNameType(xdrs, r->owner) &&
         xdr_ZQAccessNameType(xdrs, r->lastChanged) && xdr_ZQCountedText(xdrs, &r->changeDiary) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

// The members of set and create from the option on.
template <int P, typename R>
bool_t Definition(XDR *xdrs, R *r) {
  return CodeUnsigned(xdrs, &r->option) && CodeUnsigned(xdrs, &r->createMode) &&
         xdr_ZQValueStruct(xdrs, &r->defaultVal) && xdr_ZQPermissionList(xdrs, &r->permissions) &&
         Limit<P>(xdrs, &r->limit) && xdr_ZQDisplayInstanceList(xdrs, &r->dInstanceList) &&
         Text(xdrs, &r->helpText) && xdr_StringPointer(xdrs, &r->owner, 31) && Text(xdrs, &r->changeDiary);
}

template <int P, typename R>
bool_t SetRequest(XDR *xdrs, R *r) {
  return Head<P>(xdrs, r) && xdr_ZQInternalId(xdrs, &r->fieldId) &&
         xdr_StringPointer(xdrs, &r->fieldName, RequestName(P)) && CodeUnsigned(xdrs, &r->changeMask) &&
         (P == 7 || Mapping<P>(xdrs, &r->fieldMap)) && Definition<P>(xdrs, r);
}

template <int P, typename R>
bool_t CreateRequest(XDR *xdrs, R *r) {
  return Head<P>(xdrs, r) && xdr_ZQInternalId(xdrs, &r->fieldId) && xdr_u_char(xdrs, &r->reservedFlag) &&
         xdr_StringPointer(xdrs, &r->fieldName, RequestName(P)) && Mapping<P>(xdrs, &r->fieldMap) &&
         CodeUnsigned(xdrs, &r->dataType) && Definition<P>(xdrs, r);
}

template <typename R>
bool_t CreateResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQInternalId(xdrs, &r->fieldId) && xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t ListRequest(XDR *xdrs, R *r) {
  return Head<P>(xdrs, r) && CodeUnsigned(xdrs, &r->fieldType) && xdr_ZQTimestamp(xdrs, &r->changedSince);
}

template <typename R>
bool_t IdListResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQInternalIdList(xdrs, &r->ids) && xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t DeleteRequest(XDR *xdrs, R *r) {
  return Head<P>(xdrs, r) && xdr_ZQInternalId(xdrs, &r->fieldId) && CodeUnsigned(xdrs, &r->option);
}

template <int P, typename R>
bool_t DeleteMultipleRequest(XDR *xdrs, R *r) {
  return Head<P>(xdrs, r) && xdr_ZQInternalIdList(xdrs, &r->fieldIds) && CodeUnsigned(xdrs, &r->option);
}

template <int P, typename R>
bool_t MultipleRequest(XDR *xdrs, R *r) {
  return Head<P>(xdrs, r) && xdr_ZQInternalIdList(xdrs, &r->fieldIds) && CodeUnsigned(xdrs, &r->wanted) &&
         (P == 7 || xdr_ZQTimestamp(xdrs, &r->changedSince));
}

template <int P, typename R>
bool_t MultipleResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) &&
         xdr_ZQInternalIdList(xdrs, &r->fieldIds) && Names<P>(xdrs, &r->fieldNames) &&
         (P == 7 ? xdr_ZQFieldMappingListV7(xdrs, &r->fieldMaps)
                 : P < 10 ? xdr_ZQFieldMappingListV8(xdrs, &r->fieldMaps) : xdr_ZQFieldMappingList(xdrs, &r->fieldMaps)) &&
         xdr_ZQUnsignedIntList(xdrs, &r->dataTypes) && xdr_ZQUnsignedIntList(xdrs, &r->options) &&
         xdr_ZQUnsignedIntList(xdrs, &r->createModes) && xdr_ZQValueList(xdrs, &r->defaultVals) &&
         xdr_ZQPermissionListList(xdrs, &r->permissions) &&
         (P == 7 ? xdr_ZQFieldLimitListV7(xdrs, &r->limits)
                 : P < 10 ? xdr_ZQFieldLimitListV8(xdrs, &r->limits) : xdr_ZQFieldLimitList(xdrs, &r->limits)) &&
         xdr_ZQDisplayInstanceListList(xdrs, &r->dInstanceLists) && xdr_ZQCountedTextList(xdrs, &r->helpTexts) &&
         xdr_ZQTimestampList(xdrs, &r->timestamps) && xdr_ZQAccessNameList(xdrs, &r->owners) &&
         xdr_ZQAccessNameList(xdrs, &r->lastChanged) && xdr_ZQCountedTextList(xdrs, &r->changeDiaries) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t NameRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->name, RequestName(P));
}

template <int P, typename R>
bool_t NameListResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Names<P>(xdrs, &r->names) && xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_FIELD_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_FIELD_CODER(xdr_GetFieldRequest, ZQGetFieldRequest, (GetRequest<11, ZQGetFieldRequest>))
ZQ_FIELD_CODER(xdr_GetFieldRequestV8, ZQGetFieldRequestV7, (GetRequest<8, ZQGetFieldRequestV7>))
ZQ_FIELD_CODER(xdr_GetFieldRequestV7, ZQGetFieldRequestV7, (GetRequest<7, ZQGetFieldRequestV7>))
ZQ_FIELD_CODER(xdr_GetFieldResult, ZQGetFieldResult, (GetResult<11, ZQGetFieldResult>))
ZQ_FIELD_CODER(xdr_GetFieldResultV10, ZQGetFieldResultV7, (GetResult<10, ZQGetFieldResultV7>))
ZQ_FIELD_CODER(xdr_GetFieldResultV8, ZQGetFieldResultV7, (GetResult<8, ZQGetFieldResultV7>))
ZQ_FIELD_CODER(xdr_GetFieldResultV7, ZQGetFieldResultV7, (GetResult<7, ZQGetFieldResultV7>))

ZQ_FIELD_CODER(xdr_SetFieldRequest, ZQSetFieldRequest, (SetRequest<11, ZQSetFieldRequest>))
ZQ_FIELD_CODER(xdr_SetFieldRequestV10, ZQSetFieldRequestV7, (SetRequest<10, ZQSetFieldRequestV7>))
ZQ_FIELD_CODER(xdr_SetFieldRequestV8, ZQSetFieldRequestV7, (SetRequest<8, ZQSetFieldRequestV7>))
ZQ_FIELD_CODER(xdr_SetFieldRequestV7, ZQSetFieldRequestV7, (SetRequest<7, ZQSetFieldRequestV7>))

ZQ_FIELD_CODER(xdr_CreateFieldRequest, ZQCreateFieldRequest, (CreateRequest<11, ZQCreateFieldRequest>))
ZQ_FIELD_CODER(xdr_CreateFieldRequestV10, ZQCreateFieldRequestV7, (CreateRequest<10, ZQCreateFieldRequestV7>))
ZQ_FIELD_CODER(xdr_CreateFieldRequestV8, ZQCreateFieldRequestV7, (CreateRequest<8, ZQCreateFieldRequestV7>))
ZQ_FIELD_CODER(xdr_CreateFieldRequestV7, ZQCreateFieldRequestV7, (CreateRequest<7, ZQCreateFieldRequestV7>))
ZQ_FIELD_CODER(xdr_CreateFieldResult, ZQCreateFieldResult, CreateResult<ZQCreateFieldResult>)
ZQ_FIELD_CODER(xdr_CreateFieldResultV7, ZQCreateFieldResultV7, CreateResult<ZQCreateFieldResultV7>)

ZQ_FIELD_CODER(xdr_GetListFieldRequest, ZQGetListFieldRequest, (ListRequest<11, ZQGetListFieldRequest>))
ZQ_FIELD_CODER(xdr_GetListFieldRequestV8, ZQGetListFieldRequestV7, (ListRequest<8, ZQGetListFieldRequestV7>))
ZQ_FIELD_CODER(xdr_GetListFieldRequestV7, ZQGetListFieldRequestV7, (ListRequest<7, ZQGetListFieldRequestV7>))
ZQ_FIELD_CODER(xdr_GetListFieldResult, ZQGetListFieldResult, IdListResult<ZQGetListFieldResult>)
ZQ_FIELD_CODER(xdr_GetListFieldResultV7, ZQGetListFieldResultV7, IdListResult<ZQGetListFieldResultV7>)

ZQ_FIELD_CODER(xdr_DeleteFieldRequest, ZQDeleteFieldRequest, (DeleteRequest<11, ZQDeleteFieldRequest>))
ZQ_FIELD_CODER(xdr_DeleteFieldRequestV8, ZQDeleteFieldRequestV7, (DeleteRequest<8, ZQDeleteFieldRequestV7>))
ZQ_FIELD_CODER(xdr_DeleteFieldRequestV7, ZQDeleteFieldRequestV7, (DeleteRequest<7, ZQDeleteFieldRequestV7>))
ZQ_FIELD_CODER(xdr_DeleteMultipleFieldsRequest, ZQDeleteFieldRequest,
               (DeleteMultipleRequest<11, ZQDeleteFieldRequest>))
ZQ_FIELD_CODER(xdr_DeleteMultipleFieldsRequestV8, ZQDeleteFieldRequestV7,
               (DeleteMultipleRequest<8, ZQDeleteFieldRequestV7>))
ZQ_FIELD_CODER(xdr_DeleteMultipleFieldsRequestV7, ZQDeleteFieldRequestV7,
               (DeleteMultipleRequest<7, ZQDeleteFieldRequestV7>))

ZQ_FIELD_CODER(xdr_GetMultipleFieldsRequest, ZQGetMultipleFieldsRequest,
               (MultipleRequest<11, ZQGetMultipleFieldsRequest>))
ZQ_FIELD_CODER(xdr_GetMultipleFieldsRequestV8, ZQGetMultipleFieldsRequestV7,
               (MultipleRequest<8, ZQGetMultipleFieldsRequestV7>))
ZQ_FIELD_CODER(xdr_GetMultipleFieldsRequestV7, ZQGetMultipleFieldsRequestV7,
               (MultipleRequest<7, ZQGetMultipleFieldsRequestV7>))
ZQ_FIELD_CODER(xdr_GetMultipleFieldsResult, ZQGetMultipleFieldsResult,
               (MultipleResult<11, ZQGetMultipleFieldsResult>))
ZQ_FIELD_CODER(xdr_GetMultipleFieldsResultV10, ZQGetMultipleFieldsResultV7,
               (MultipleResult<10, ZQGetMultipleFieldsResultV7>))
ZQ_FIELD_CODER(xdr_GetMultipleFieldsResultV8, ZQGetMultipleFieldsResultV7,
               (MultipleResult<8, ZQGetMultipleFieldsResultV7>))
ZQ_FIELD_CODER(xdr_GetMultipleFieldsResultV7, ZQGetMultipleFieldsResultV7,
               (MultipleResult<7, ZQGetMultipleFieldsResultV7>))

ZQ_FIELD_CODER(xdr_GetNameListForNameRequest, ZQGetNameListForNameRequest,
               (NameRequest<11, ZQGetNameListForNameRequest>))
ZQ_FIELD_CODER(xdr_GetNameListForNameRequestV8, ZQGetNameListForNameRequestV7,
               (NameRequest<8, ZQGetNameListForNameRequestV7>))
ZQ_FIELD_CODER(xdr_GetNameListForNameRequestV7, ZQGetNameListForNameRequestV7,
               (NameRequest<7, ZQGetNameListForNameRequestV7>))
ZQ_FIELD_CODER(xdr_GetNameListForNameResult, ZQGetNameListForNameResult,
               (NameListResult<11, ZQGetNameListForNameResult>))
ZQ_FIELD_CODER(xdr_GetNameListForNameResultV8, ZQGetNameListForNameResultV7,
               (NameListResult<8, ZQGetNameListForNameResultV7>))
ZQ_FIELD_CODER(xdr_GetNameListForNameResultV7, ZQGetNameListForNameResultV7,
               (NameListResult<7, ZQGetNameListForNameResultV7>))
