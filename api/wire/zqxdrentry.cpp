// The single-entry records (see zqxdrentry.h). Each request is its control
// part, the form name and the procedure's own members; one template per
// record codes every form, given the control part's routine and the form
// name's bound.
#include "zqxdrentry.h"

#include "zqxdrcode.h"
#include "zqxdrnames.h"
#include "zqxdrvalue.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

template <u_int kName, typename R>
bool_t Head(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, kName);
}

template <u_int kName, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Head<kName>(xdrs, r) && xdr_ZQEntryIdList(xdrs, &r->entryId) &&
         xdr_ZQInternalIdList(xdrs, &r->fieldIds) && CodeUnsigned(xdrs, &r->fieldValuesWanted);
}

template <typename R>
bool_t GetResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQFieldValueList(xdrs, &r->fieldValues) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <u_int kName, typename R>
bool_t SetRequest(XDR *xdrs, R *r) {
  return Head<kName>(xdrs, r) && xdr_ZQEntryIdList(xdrs, &r->entryId) &&
         xdr_ZQFieldValueList(xdrs, &r->fieldValues) && CodeInt(xdrs, &r->timestamp) &&
         CodeUnsigned(xdrs, &r->option);
}

template <u_int kName, typename R>
bool_t CreateRequest(XDR *xdrs, R *r) {
  return Head<kName>(xdrs, r) && xdr_ZQFieldValueList(xdrs, &r->fieldValues);
}

template <typename R>
bool_t CreateResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQEntryIdType(xdrs, r->entryId) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <u_int kName, typename R>
bool_t DeleteRequest(XDR *xdrs, R *r) {
  return Head<kName>(xdrs, r) && xdr_ZQEntryIdList(xdrs, &r->entryId) &&
         CodeUnsigned(xdrs, &r->option);
}

template <u_int kName, typename R>
bool_t MergeRequest(XDR *xdrs, R *r) {
  return Head<kName>(xdrs, r) && xdr_ZQFieldValueList(xdrs, &r->fieldValues) &&
         CodeUnsigned(xdrs, &r->mergeType);
}

template <u_int kName, typename R>
bool_t BlobRequest(XDR *xdrs, R *r) {
  return Head<kName>(xdrs, r) && xdr_ZQEntryIdList(xdrs, &r->entryId) &&
         xdr_ZQInternalId(xdrs, &r->fieldId);
}

template <typename R>
bool_t BlobResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) &&
         xdr_CountedText(xdrs, &r->chunk, &r->chunkLength, ZQ_XDR_UNBOUNDED) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_ENTRY_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_ENTRY_CODER(xdr_GetEntryRequest, ZQGetEntryRequest, (GetRequest<ZQ_XDR_FORM_NAME, ZQGetEntryRequest>))
ZQ_ENTRY_CODER(xdr_GetEntryRequestV8, ZQGetEntryRequestV7, (GetRequest<ZQ_XDR_FORM_NAME, ZQGetEntryRequestV7>))
ZQ_ENTRY_CODER(xdr_GetEntryRequestV7, ZQGetEntryRequestV7, (GetRequest<ZQ_XDR_FORM_NAME_V7, ZQGetEntryRequestV7>))
ZQ_ENTRY_CODER(xdr_GetEntryResult, ZQGetEntryResult, GetResult<ZQGetEntryResult>)
ZQ_ENTRY_CODER(xdr_GetEntryResultV7, ZQGetEntryResultV7, GetResult<ZQGetEntryResultV7>)

ZQ_ENTRY_CODER(xdr_SetEntryRequest, ZQSetEntryRequest, (SetRequest<ZQ_XDR_FORM_NAME, ZQSetEntryRequest>))
ZQ_ENTRY_CODER(xdr_SetEntryRequestV8, ZQSetEntryRequestV7, (SetRequest<ZQ_XDR_FORM_NAME, ZQSetEntryRequestV7>))
ZQ_ENTRY_CODER(xdr_SetEntryRequestV7, ZQSetEntryRequestV7, (SetRequest<ZQ_XDR_FORM_NAME_V7, ZQSetEntryRequestV7>))

ZQ_ENTRY_CODER(xdr_CreateEntryRequest, ZQCreateEntryRequest, (CreateRequest<ZQ_XDR_FORM_NAME, ZQCreateEntryRequest>))
ZQ_ENTRY_CODER(xdr_CreateEntryRequestV8, ZQCreateEntryRequestV7,
               (CreateRequest<ZQ_XDR_FORM_NAME, ZQCreateEntryRequestV7>))
ZQ_ENTRY_CODER(xdr_CreateEntryRequestV7, ZQCreateEntryRequestV7,
               (CreateRequest<ZQ_XDR_FORM_NAME_V7, ZQCreateEntryRequestV7>))
ZQ_ENTRY_CODER(xdr_CreateEntryResult, ZQCreateEntryResult, CreateResult<ZQCreateEntryResult>)
ZQ_ENTRY_CODER(xdr_CreateEntryResultV7, ZQCreateEntryResultV7, CreateResult<ZQCreateEntryResultV7>)

ZQ_ENTRY_CODER(xdr_DeleteEntryRequest, ZQDeleteEntryRequest, (DeleteRequest<ZQ_XDR_FORM_NAME, ZQDeleteEntryRequest>))
ZQ_ENTRY_CODER(xdr_DeleteEntryRequestV8, ZQDeleteEntryRequestV7,
               (DeleteRequest<ZQ_XDR_FORM_NAME, ZQDeleteEntryRequestV7>))
ZQ_ENTRY_CODER(xdr_DeleteEntryRequestV7, ZQDeleteEntryRequestV7,
               (DeleteRequest<ZQ_XDR_FORM_NAME_V7, ZQDeleteEntryRequestV7>))

ZQ_ENTRY_CODER(xdr_MergeEntryRequest, ZQMergeEntryRequest, (MergeRequest<ZQ_XDR_FORM_NAME, ZQMergeEntryRequest>))
ZQ_ENTRY_CODER(xdr_MergeEntryRequestV8, ZQMergeEntryRequestV7,
               (MergeRequest<ZQ_XDR_FORM_NAME, ZQMergeEntryRequestV7>))
ZQ_ENTRY_CODER(xdr_MergeEntryRequestV7, ZQMergeEntryRequestV7,
               (MergeRequest<ZQ_XDR_FORM_NAME_V7, ZQMergeEntryRequestV7>))

ZQ_ENTRY_CODER(xdr_GetEntryBLOBRequest, ZQGetEntryBLOBRequest, (BlobRequest<ZQ_XDR_FORM_NAME, ZQGetEntryBLOBRequest>))
ZQ_ENTRY_CODER(xdr_GetEntryBLOBRequestV8, ZQGetEntryBLOBRequestV7,
               (BlobRequest<ZQ_XDR_FORM_NAME, ZQGetEntryBLOBRequestV7>))
ZQ_ENTRY_CODER(xdr_GetEntryBLOBRequestV7, ZQGetEntryBLOBRequestV7,
               (BlobRequest<ZQ_XDR_FORM_NAME_V7, ZQGetEntryBLOBRequestV7>))
ZQ_ENTRY_CODER(xdr_GetEntryBLOBResult, ZQGetEntryBLOBResult, BlobResult<ZQGetEntryBLOBResult>)
ZQ_ENTRY_CODER(xdr_GetEntryBLOBResultV7, ZQGetEntryBLOBResultV7, BlobResult<ZQGetEntryBLOBResultV7>)
