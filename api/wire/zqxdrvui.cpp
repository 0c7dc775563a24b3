// The view procedure records (see zqxdrvui.h). One template per record
// takes the protocol P: 7 drops the locale and type and names views in 31
// bytes; the names in requests are string(31) in 7, string(255) later.
#include "zqxdrvui.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

template <int P>
bool_t RequestName(XDR *xdrs, char **name) {
  return xdr_StringPointer(xdrs, name, P == 7 ? 31 : 255);
}

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }
bool_t Counted(XDR *xdrs, ZQCountedText *t) { return xdr_ZQCountedText(xdrs, t); }

template <int P, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->schema) && CodeUnsigned(xdrs, &r->vuiId) &&
         CodeUnsigned(xdrs, &r->wanted);
}

template <int P, typename R>
bool_t GetResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) &&
         xdr_BoundedString(xdrs, r->vuiName, P == 7 ? sizeof(ZQAccessNameType) : sizeof(ZQNameType)) &&
         (P == 7 || (xdr_ZQLocaleType(xdrs, r->locale) && CodeUnsigned(xdrs, &r->vuiType))) &&
         xdr_ZQPropList(xdrs, &r->props) && Counted(xdrs, &r->helpText) && xdr_ZQTimestamp(xdrs, &r->timestamp) &&
         xdr_ZQAccessNameType(xdrs, r->owner) && xdr_ZQAccessNameType(xdrs, r->lastChanged) &&
         Counted(xdrs, &r->changeDiary) && xdr_ZQStatusList(xdrs, &r->status);
}

// The view's name, locale and type as set and create send them.
template <int P, typename R>
bool_t Naming(XDR *xdrs, R *r) {
  return RequestName<P>(xdrs, &r->vuiName) &&
         (P == 7 || (xdr_StringPointer(xdrs, &r->locale, 16) && CodeUnsigned(xdrs, &r->vuiType)));
}

template <typename R>
bool_t Parts(XDR *xdrs, R *r) {
  return xdr_ZQPropList(xdrs, &r->props) && Text(xdrs, &r->helpText) && xdr_StringPointer(xdrs, &r->owner, 31) &&
         Text(xdrs, &r->changeDiary);
}

template <int P, typename R>
bool_t SetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->schema) && CodeUnsigned(xdrs, &r->vuiId) &&
         Naming<P>(xdrs, r) && CodeUnsigned(xdrs, &r->changeMask) && Parts(xdrs, r);
}

template <int P, typename R>
bool_t CreateRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->schema) && CodeUnsigned(xdrs, &r->vuiId) &&
         Naming<P>(xdrs, r) && Parts(xdrs, r);
}

template <typename R>
bool_t CreateResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->vuiId) && xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t DeleteRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->schema) && CodeUnsigned(xdrs, &r->vuiId);
}

template <int P, typename R>
bool_t ListRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && RequestName<P>(xdrs, &r->schema) && xdr_ZQTimestamp(xdrs, &r->changedSince);
}

template <typename R>
bool_t MultipleRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->schema, 255) &&
         xdr_ZQInternalIdList(xdrs, &r->vuiIds) && CodeUnsigned(xdrs, &r->wanted) &&
         xdr_ZQTimestamp(xdrs, &r->changedSince);
}

bool_t MultipleRequestV8(XDR *xdrs, ZQGetMultipleVUIsRequestV8 *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameList(xdrs, &r->names) && CodeUnsigned(xdrs, &r->wanted) &&
         xdr_ZQTimestamp(xdrs, &r->changedSince);
}

template <typename R>
bool_t MultipleResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) &&
         xdr_ZQInternalIdList(xdrs, &r->vuiIds) && xdr_ZQNameList(xdrs, &r->names) &&
         xdr_ZQLocaleList(xdrs, &r->locales) && xdr_ZQUnsignedIntList(xdrs, &r->types) &&
         xdr_ZQPropListList(xdrs, &r->props) && xdr_ZQCountedTextList(xdrs, &r->helpTexts) &&
         xdr_ZQTimestampList(xdrs, &r->timestamps) && xdr_ZQAccessNameList(xdrs, &r->owners) &&
         xdr_ZQAccessNameList(xdrs, &r->lastChanged) && xdr_ZQCountedTextList(xdrs, &r->changeDiaries) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_VUI_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_VUI_CODER(xdr_GetVUIRequest, ZQGetVUIRequest, (GetRequest<11, ZQGetVUIRequest>))
ZQ_VUI_CODER(xdr_GetVUIRequestV8, ZQGetVUIRequestV7, (GetRequest<8, ZQGetVUIRequestV7>))
ZQ_VUI_CODER(xdr_GetVUIRequestV7, ZQGetVUIRequestV7, (GetRequest<7, ZQGetVUIRequestV7>))
ZQ_VUI_CODER(xdr_GetVUIResult, ZQGetVUIResult, (GetResult<11, ZQGetVUIResult>))
ZQ_VUI_CODER(xdr_GetVUIResultV8, ZQGetVUIResultV7, (GetResult<8, ZQGetVUIResultV7>))
ZQ_VUI_CODER(xdr_GetVUIResultV7, ZQGetVUIResultV7, (GetResult<7, ZQGetVUIResultV7>))
ZQ_VUI_CODER(xdr_SetVUIRequest, ZQSetVUIRequest, (SetRequest<11, ZQSetVUIRequest>))
ZQ_VUI_CODER(xdr_SetVUIRequestV8, ZQSetVUIRequestV7, (SetRequest<8, ZQSetVUIRequestV7>))
ZQ_VUI_CODER(xdr_SetVUIRequestV7, ZQSetVUIRequestV7, (SetRequest<7, ZQSetVUIRequestV7>))
ZQ_VUI_CODER(xdr_CreateVUIRequest, ZQCreateVUIRequest, (CreateRequest<11, ZQCreateVUIRequest>))
ZQ_VUI_CODER(xdr_CreateVUIRequestV8, ZQCreateVUIRequestV7, (CreateRequest<8, ZQCreateVUIRequestV7>))
ZQ_VUI_CODER(xdr_CreateVUIRequestV7, ZQCreateVUIRequestV7, (CreateRequest<7, ZQCreateVUIRequestV7>))
ZQ_VUI_CODER(xdr_CreateVUIResult, ZQCreateVUIResult, CreateResult<ZQCreateVUIResult>)
ZQ_VUI_CODER(xdr_CreateVUIResultV7, ZQCreateVUIResultV7, CreateResult<ZQCreateVUIResultV7>)
ZQ_VUI_CODER(xdr_DeleteVUIRequest, ZQDeleteVUIRequest, (DeleteRequest<11, ZQDeleteVUIRequest>))
ZQ_VUI_CODER(xdr_DeleteVUIRequestV8, ZQDeleteVUIRequestV7, (DeleteRequest<8, ZQDeleteVUIRequestV7>))
ZQ_VUI_CODER(xdr_DeleteVUIRequestV7, ZQDeleteVUIRequestV7, (DeleteRequest<7, ZQDeleteVUIRequestV7>))
ZQ_VUI_CODER(xdr_GetListVUIRequest, ZQGetListVUIRequest, (ListRequest<11, ZQGetListVUIRequest>))
ZQ_VUI_CODER(xdr_GetListVUIRequestV8, ZQGetListVUIRequestV7, (ListRequest<8, ZQGetListVUIRequestV7>))
ZQ_VUI_CODER(xdr_GetListVUIRequestV7, ZQGetListVUIRequestV7, (ListRequest<7, ZQGetListVUIRequestV7>))
ZQ_VUI_CODER(xdr_GetMultipleVUIsRequest, ZQGetMultipleVUIsRequest, MultipleRequest<ZQGetMultipleVUIsRequest>)
ZQ_VUI_CODER(xdr_GetMultipleVUIsRequestV10, ZQGetMultipleVUIsRequestV10, MultipleRequest<ZQGetMultipleVUIsRequestV10>)
ZQ_VUI_CODER(xdr_GetMultipleVUIsRequestV8, ZQGetMultipleVUIsRequestV8, MultipleRequestV8)
ZQ_VUI_CODER(xdr_GetMultipleVUIsResult, ZQGetMultipleVUIsResult, MultipleResult<ZQGetMultipleVUIsResult>)
ZQ_VUI_CODER(xdr_GetMultipleVUIsResultV8, ZQGetMultipleVUIsResultV8, MultipleResult<ZQGetMultipleVUIsResultV8>)
