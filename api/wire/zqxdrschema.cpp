// The form procedure records (see zqxdrschema.h). One template per record
// takes the protocol P and codes every form of it: P decides the form
// name's bound, which members travel and the form of the nested records.
#include "zqxdrschema.h"

#include "zqxdrcode.h"
#include "zqxdrentlist.h"
#include "zqxdrtext.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

// Form names in requests: string(31) in protocol 7, string(255) later.
constexpr u_int RequestName(int p) { return p == 7 ? 31 : 255; }

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }
bool_t Counted(XDR *xdrs, ZQCountedText *t) { return xdr_ZQCountedText(xdrs, t); }

template <int P>
bool_t Compound(XDR *xdrs, ZQCompoundSchema *c) {
  return P == 7 ? xdr_ZQCompoundSchemaV7(xdrs, c) : xdr_ZQCompoundSchema(xdrs, c);
}
template <int P>
bool_t Indexes(XDR *xdrs, ZQIndexList *l) {
  return P >= 10 ? xdr_ZQIndexList(xdrs, l) : xdr_ZQIndexListV7(xdrs, l);
}
template <int P>
bool_t Related(XDR *xdrs, ZQRelatedSchemaList *l) {
  return P < 10 || xdr_ZQRelatedSchemaList(xdrs, l);
}
template <int P>
bool_t Archive(XDR *xdrs, ZQArchiveInfoWire *a) {
  return P < 10 || xdr_ZQArchiveInfoStruct(xdrs, a);
}

template <int P, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, RequestName(P)) &&
         CodeUnsigned(xdrs, &r->wanted);
}

template <int P, typename R>
bool_t GetResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Compound<P>(xdrs, &r->schema) && Related<P>(xdrs, &r->related) &&
         xdr_ZQPermissionList(xdrs, &r->permissions) && xdr_ZQInternalIdList(xdrs, &r->subAdmins) &&
         xdr_ZQEntryListFieldList(xdrs, &r->listFields) && xdr_ZQSortList(xdrs, &r->sortList) &&
         Indexes<P>(xdrs, &r->indexes) && Archive<P>(xdrs, &r->archive) &&
         (P == 7 || xdr_ZQNameType(xdrs, r->defaultVui)) && Counted(xdrs, &r->helpText) &&
         xdr_ZQTimestamp(xdrs, &r->timestamp) && xdr_ZQAccessNameType(xdrs, r->owner) &&
         xdr_ZQAccessNameType(xdrs, r->lastChanged) && Counted(xdrs, &r->changeDiary) &&
         xdr_ZQPropList(xdrs, &r->objProps) && xdr_ZQStatusList(xdrs, &r->status);
}

// The members of set and create after the names.
template <int P, typename R>
bool_t Definition(XDR *xdrs, R *r) {
  return Compound<P>(xdrs, &r->compound) && Related<P>(xdrs, &r->related) &&
         xdr_ZQPermissionList(xdrs, &r->permissions) && xdr_ZQInternalIdList(xdrs, &r->subAdmins) &&
         xdr_ZQEntryListFieldList(xdrs, &r->listFields) && xdr_ZQSortList(xdrs, &r->sortList) &&
         Indexes<P>(xdrs, &r->indexes) && Archive<P>(xdrs, &r->archive) &&
         (P == 7 || xdr_StringPointer(xdrs, &r->defaultVui, 255)) && Text(xdrs, &r->helpText) &&
         xdr_StringPointer(xdrs, &r->owner, 31) && Text(xdrs, &r->changeDiary) &&
         xdr_ZQPropList(xdrs, &r->objProps);
}

template <int P, typename R>
bool_t SetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, RequestName(P)) &&
         CodeUnsigned(xdrs, &r->changeMask) && xdr_StringPointer(xdrs, &r->newName, RequestName(P)) &&
         Definition<P>(xdrs, r) && (P < 10 || CodeUnsigned(xdrs, &r->further));
}

template <int P, typename R>
bool_t CreateRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, RequestName(P)) &&
         Definition<P>(xdrs, r);
}

template <int P, typename R>
bool_t DeleteRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, RequestName(P)) &&
         CodeUnsigned(xdrs, &r->option);
}

template <int P, typename R>
bool_t ListRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQTimestamp(xdrs, &r->changedSince) &&
         xdr_StringPointer(xdrs, &r->schema, RequestName(P)) && CodeUnsigned(xdrs, &r->schemaType) &&
         (P == 7 || xdr_ZQInternalIdList(xdrs, &r->fieldIds)) && (P < 10 || xdr_ZQPropList(xdrs, &r->objProps));
}

bool_t Names(XDR *xdrs, ZQCountedTextList *l) { return xdr_ZQCountedTextList(xdrs, l); }
bool_t Names(XDR *xdrs, ZQAccessNameList *l) { return xdr_ZQAccessNameList(xdrs, l); }

template <typename R>
bool_t ListResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Names(xdrs, &r->names) && xdr_ZQStatusList(xdrs, &r->status);
}

bool_t OptionalIds(XDR *xdrs, ZQInternalIdList **ids) { return CodeOptional(xdrs, ids, xdr_ZQInternalIdList); }

template <typename R>
bool_t MultipleRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameList(xdrs, &r->names) && CodeUnsigned(xdrs, &r->wanted) &&
         xdr_ZQTimestamp(xdrs, &r->changedSince) && xdr_ZQUnsignedIntList(xdrs, &r->schemaTypes) &&
         OptionalIds(xdrs, &r->fieldIds);
}

template <int P, typename R>
bool_t MultipleResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) && xdr_ZQNameList(xdrs, &r->names) &&
         xdr_ZQCompoundSchemaList(xdrs, &r->compounds) &&
         (P < 10 || xdr_ZQRelatedSchemaListList(xdrs, &r->related)) &&
         xdr_ZQPermissionListList(xdrs, &r->permissions) && xdr_ZQInternalIdListList(xdrs, &r->subAdmins) &&
         xdr_ZQEntryListFieldListList(xdrs, &r->listFields) && xdr_ZQSortListList(xdrs, &r->sortLists) &&
         (P >= 10 ? xdr_ZQIndexListList(xdrs, &r->indexes) : xdr_ZQIndexListListV7(xdrs, &r->indexes)) &&
         (P < 10 || xdr_ZQArchiveInfoList(xdrs, &r->archives)) && xdr_ZQNameList(xdrs, &r->defaultVuis) &&
         xdr_ZQCountedTextList(xdrs, &r->helpTexts) && xdr_ZQTimestampList(xdrs, &r->timestamps) &&
         xdr_ZQAccessNameList(xdrs, &r->owners) && xdr_ZQAccessNameList(xdrs, &r->lastChanged) &&
         xdr_ZQCountedTextList(xdrs, &r->changeDiaries) && xdr_ZQPropListList(xdrs, &r->objProps) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_SCHEMA_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_SCHEMA_CODER(xdr_GetSchemaRequest, ZQGetSchemaRequest, (GetRequest<11, ZQGetSchemaRequest>))
ZQ_SCHEMA_CODER(xdr_GetSchemaRequestV8, ZQGetSchemaRequestV7, (GetRequest<8, ZQGetSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_GetSchemaRequestV7, ZQGetSchemaRequestV7, (GetRequest<7, ZQGetSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_GetSchemaResult, ZQGetSchemaResult, (GetResult<11, ZQGetSchemaResult>))
ZQ_SCHEMA_CODER(xdr_GetSchemaResultV10, ZQGetSchemaResultV7, (GetResult<10, ZQGetSchemaResultV7>))
ZQ_SCHEMA_CODER(xdr_GetSchemaResultV8, ZQGetSchemaResultV7, (GetResult<8, ZQGetSchemaResultV7>))
ZQ_SCHEMA_CODER(xdr_GetSchemaResultV7, ZQGetSchemaResultV7, (GetResult<7, ZQGetSchemaResultV7>))

ZQ_SCHEMA_CODER(xdr_SetSchemaRequest, ZQSetSchemaRequest, (SetRequest<11, ZQSetSchemaRequest>))
ZQ_SCHEMA_CODER(xdr_SetSchemaRequestV10, ZQSetSchemaRequestV7, (SetRequest<10, ZQSetSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_SetSchemaRequestV8, ZQSetSchemaRequestV7, (SetRequest<8, ZQSetSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_SetSchemaRequestV7, ZQSetSchemaRequestV7, (SetRequest<7, ZQSetSchemaRequestV7>))

ZQ_SCHEMA_CODER(xdr_CreateSchemaRequest, ZQCreateSchemaRequest, (CreateRequest<11, ZQCreateSchemaRequest>))
ZQ_SCHEMA_CODER(xdr_CreateSchemaRequestV10, ZQCreateSchemaRequestV7, (CreateRequest<10, ZQCreateSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_CreateSchemaRequestV8, ZQCreateSchemaRequestV7, (CreateRequest<8, ZQCreateSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_CreateSchemaRequestV7, ZQCreateSchemaRequestV7, (CreateRequest<7, ZQCreateSchemaRequestV7>))

ZQ_SCHEMA_CODER(xdr_DeleteSchemaRequest, ZQDeleteSchemaRequest, (DeleteRequest<11, ZQDeleteSchemaRequest>))
ZQ_SCHEMA_CODER(xdr_DeleteSchemaRequestV8, ZQDeleteSchemaRequestV7, (DeleteRequest<8, ZQDeleteSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_DeleteSchemaRequestV7, ZQDeleteSchemaRequestV7, (DeleteRequest<7, ZQDeleteSchemaRequestV7>))

ZQ_SCHEMA_CODER(xdr_GetListSchemaRequest, ZQGetListSchemaRequest, (ListRequest<11, ZQGetListSchemaRequest>))
ZQ_SCHEMA_CODER(xdr_GetListSchemaRequestV10, ZQGetListSchemaRequestV7, (ListRequest<10, ZQGetListSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_GetListSchemaRequestV8, ZQGetListSchemaRequestV7, (ListRequest<8, ZQGetListSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_GetListSchemaRequestV7, ZQGetListSchemaRequestV7, (ListRequest<7, ZQGetListSchemaRequestV7>))
ZQ_SCHEMA_CODER(xdr_GetListSchemaResult, ZQGetListSchemaResult, ListResult<ZQGetListSchemaResult>)
ZQ_SCHEMA_CODER(xdr_GetListSchemaResultV8, ZQGetListSchemaResultV8, ListResult<ZQGetListSchemaResultV8>)
ZQ_SCHEMA_CODER(xdr_GetListSchemaResultV7, ZQGetListSchemaResultV7, ListResult<ZQGetListSchemaResultV7>)

ZQ_SCHEMA_CODER(xdr_GetMultipleSchemasRequest, ZQGetMultipleSchemasRequest,
                MultipleRequest<ZQGetMultipleSchemasRequest>)
ZQ_SCHEMA_CODER(xdr_GetMultipleSchemasRequestV8, ZQGetMultipleSchemasRequestV8,
                MultipleRequest<ZQGetMultipleSchemasRequestV8>)
ZQ_SCHEMA_CODER(xdr_GetMultipleSchemasResult, ZQGetMultipleSchemasResult,
                (MultipleResult<11, ZQGetMultipleSchemasResult>))
ZQ_SCHEMA_CODER(xdr_GetMultipleSchemasResultV10, ZQGetMultipleSchemasResultV8,
                (MultipleResult<10, ZQGetMultipleSchemasResultV8>))
ZQ_SCHEMA_CODER(xdr_GetMultipleSchemasResultV8, ZQGetMultipleSchemasResultV8,
                (MultipleResult<8, ZQGetMultipleSchemasResultV8>))
