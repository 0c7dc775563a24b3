// Containers and entry points on the wire (see zqxdrcontainer.h). One
// template per record takes the protocol P; the owner member's type picks
// between the single owner of protocol 7 and the list of later protocols.
#include "zqxdrcontainer.h"

#include "zqxdrcode.h"
#include "zqxdrdef.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

bool_t Owners(XDR *xdrs, ZQContainerOwnerObj *o) { return xdr_ZQContainerOwnerObjV7(xdrs, o); }
bool_t Owners(XDR *xdrs, ZQContainerOwnerObjList *l) { return xdr_ZQContainerOwnerObjList(xdrs, l); }
bool_t Infos(XDR *xdrs, ZQContainerInfoListV7 *l) { return xdr_ZQContainerInfoListV7(xdrs, l); }
bool_t Infos(XDR *xdrs, ZQContainerInfoList *l) { return xdr_ZQContainerInfoList(xdrs, l); }

constexpr u_int RequestName(int p) { return p == 7 ? 31 : 255; }
bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }

template <int P>
bool_t ObjectName(XDR *xdrs, char *name) {
  return P == 7 ? xdr_ZQAccessNameType(xdrs, name) : xdr_ZQNameType(xdrs, name);
}
template <int P>
bool_t References(XDR *xdrs, ZQReferenceList *l) {
  return P == 7 ? xdr_ZQReferenceListV7(xdrs, l) : xdr_ZQReferenceList(xdrs, l);
}

// ---- owners, references, list entries ----

template <int P>
bool_t Owner(XDR *xdrs, ZQContainerOwnerObj *o) {
  return CodeUnsigned(xdrs, &o->type) && ObjectName<P>(xdrs, o->ownerName);
}
bool_t OwnerList(XDR *xdrs, ZQContainerOwnerObjList *l) { return CodeList(xdrs, l, xdr_ZQContainerOwnerObj); }
bool_t OwnerListList(XDR *xdrs, ZQContainerOwnerObjListList *l) {
  return CodeList(xdrs, l, xdr_ZQContainerOwnerObjList);
}

bool_t ExtReference(XDR *xdrs, ZQExtReferenceStruct *e) {
  return xdr_ZQInternalIdList(xdrs, &e->permittedGroups) && xdr_ZQValueStruct(xdrs, &e->value);
}

template <int P>
bool_t Reference(XDR *xdrs, ZQReferenceStruct *r) {
  if (!Text(xdrs, &r->label) || !Text(xdrs, &r->description) || !CodeUnsigned(xdrs, &r->type) ||
      !CodeUnsigned(xdrs, &r->dataType))
    return FALSE;
  switch (r->dataType) {
    case ZQREF_DATA_SERVER_OBJECT: return ObjectName<P>(xdrs, r->u.name);
    case ZQREF_DATA_EXTERNAL: return xdr_ZQExtReferenceStruct(xdrs, &r->u.extRef);
  }
  return FALSE;
}
bool_t ReferenceList(XDR *xdrs, ZQReferenceList *l) { return CodeList(xdrs, l, xdr_ZQReferenceStruct); }
bool_t ReferenceListV7(XDR *xdrs, ZQReferenceList *l) { return CodeList(xdrs, l, xdr_ZQReferenceStructV7); }
bool_t ReferenceListList(XDR *xdrs, ZQReferenceListList *l) { return CodeList(xdrs, l, xdr_ZQReferenceList); }

bool_t ReferenceTypes(XDR *xdrs, ZQReferenceTypeList *l) { return CodeList(xdrs, l, CodeInt); }
bool_t ContainerTypes(XDR *xdrs, ZQContainerTypeList *l) { return CodeList(xdrs, l, CodeInt); }

bool_t Info(XDR *xdrs, ZQContainerInfo *c) {
  return xdr_ZQNameType(xdrs, c->name) && CodeUnsigned(xdrs, &c->type) &&
         xdr_ZQContainerOwnerObjList(xdrs, &c->ownerList);
}
// The owner inline, its name before its type.
bool_t InfoV7(XDR *xdrs, ZQContainerInfoV7 *c) {
  return xdr_ZQAccessNameType(xdrs, c->name) && CodeUnsigned(xdrs, &c->type) &&
         xdr_ZQAccessNameType(xdrs, c->ownerName) && CodeInt(xdrs, &c->ownerType);
}
bool_t InfoList(XDR *xdrs, ZQContainerInfoList *l) { return CodeList(xdrs, l, xdr_ZQContainerInfo); }
bool_t InfoListV7(XDR *xdrs, ZQContainerInfoListV7 *l) { return CodeList(xdrs, l, xdr_ZQContainerInfoV7); }

// ---- procedure records ----

template <int P, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->name, RequestName(P)) &&
         CodeUnsigned(xdrs, &r->wanted) && xdr_ZQReferenceTypeList(xdrs, &r->referenceTypes);
}

template <int P, typename R>
bool_t GetResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQPermissionList(xdrs, &r->permissions) &&
         xdr_ZQInternalIdList(xdrs, &r->subAdmins) && Owners(xdrs, &r->owners) &&
         xdr_ZQCountedText(xdrs, &r->label) && xdr_ZQCountedText(xdrs, &r->description) &&
         CodeUnsigned(xdrs, &r->type) && References<P>(xdrs, &r->references) &&
         xdr_ZQCountedText(xdrs, &r->helpText) && xdr_ZQTimestamp(xdrs, &r->timestamp) &&
         xdr_ZQAccessNameType(xdrs, r->owner) && xdr_ZQAccessNameType(xdrs, r->lastChanged) &&
         xdr_ZQCountedText(xdrs, &r->changeDiary) && xdr_ZQPropList(xdrs, &r->objProps) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

// The members of set and create from the permissions on.
template <int P, typename R>
bool_t Definition(XDR *xdrs, R *r) {
  return xdr_ZQPermissionList(xdrs, &r->permissions) && xdr_ZQInternalIdList(xdrs, &r->subAdmins) &&
         Owners(xdrs, &r->owners) && Text(xdrs, &r->label) && Text(xdrs, &r->description) &&
         CodeUnsigned(xdrs, &r->type) && References<P>(xdrs, &r->references) && xdr_u_char(xdrs, &r->flag) &&
         Text(xdrs, &r->helpText) && xdr_StringPointer(xdrs, &r->owner, 31) && Text(xdrs, &r->changeDiary) &&
         xdr_ZQPropList(xdrs, &r->objProps);
}

template <int P, typename R>
bool_t SetRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->name, RequestName(P)) &&
         CodeUnsigned(xdrs, &r->changeMask) && xdr_StringPointer(xdrs, &r->newName, RequestName(P)) &&
         Definition<P>(xdrs, r);
}

template <int P, typename R>
bool_t CreateRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->name, RequestName(P)) &&
         CodeUnsigned(xdrs, &r->further) && Definition<P>(xdrs, r);
}

template <int P, typename R>
bool_t ListRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQTimestamp(xdrs, &r->changedSince) &&
         xdr_ZQContainerTypeList(xdrs, &r->containerTypes) && CodeUnsigned(xdrs, &r->selector) &&
         Owners(xdrs, &r->owners) && (P < 10 || xdr_ZQPropList(xdrs, &r->objProps));
}

template <typename R>
bool_t ListResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Infos(xdrs, &r->containers) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t MultipleRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameList(xdrs, &r->names) && CodeUnsigned(xdrs, &r->wanted) &&
         xdr_ZQTimestamp(xdrs, &r->changedSince) && xdr_ZQContainerTypeList(xdrs, &r->containerTypes) &&
         CodeUnsigned(xdrs, &r->selector) && xdr_ZQContainerOwnerObjList(xdrs, &r->owners) &&
         xdr_ZQReferenceTypeList(xdrs, &r->referenceTypes);
}

template <typename R>
bool_t MultipleResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQBooleanList(xdrs, &r->exists) && xdr_ZQNameList(xdrs, &r->names) &&
         xdr_ZQPermissionListList(xdrs, &r->permissions) && xdr_ZQInternalIdListList(xdrs, &r->subAdmins) &&
         xdr_ZQContainerOwnerObjListList(xdrs, &r->ownerObjs) && xdr_ZQCountedTextList(xdrs, &r->labels) &&
         xdr_ZQCountedTextList(xdrs, &r->descriptions) && xdr_ZQUnsignedIntList(xdrs, &r->types) &&
         xdr_ZQReferenceListList(xdrs, &r->references) && xdr_ZQCountedTextList(xdrs, &r->helpTexts) &&
         xdr_ZQTimestampList(xdrs, &r->timestamps) && xdr_ZQAccessNameList(xdrs, &r->owners) &&
         xdr_ZQAccessNameList(xdrs, &r->lastChanged) && xdr_ZQCountedTextList(xdrs, &r->changeDiaries) &&
         xdr_ZQPropListList(xdrs, &r->objProps) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t EntryPointRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->wanted) && xdr_ZQTimestamp(xdrs, &r->changedSince) &&
         xdr_ZQNameList(xdrs, &r->names) && xdr_ZQReferenceTypeList(xdrs, &r->referenceTypes) &&
         xdr_ZQNameType(xdrs, r->name) && CodeUnsigned(xdrs, &r->byReference) && CodeUnsigned(xdrs, &r->last);
}

template <typename R>
bool_t EntryPointResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameList(xdrs, &r->names) && xdr_ZQUnsignedIntList(xdrs, &r->types) &&
         xdr_ZQCountedTextList(xdrs, &r->labels) && xdr_ZQNameList(xdrs, &r->applications) &&
         xdr_ZQCountedTextList(xdrs, &r->applicationLabels) && xdr_ZQPermissionListList(xdrs, &r->permissions) &&
         xdr_ZQContainerOwnerObjListList(xdrs, &r->owners) && xdr_ZQCountedTextList(xdrs, &r->descriptions) &&
         xdr_ZQReferenceListList(xdrs, &r->references) && xdr_ZQCountedTextList(xdrs, &r->helpTexts) &&
         xdr_ZQTimestampList(xdrs, &r->timestamps) && xdr_ZQPropListList(xdrs, &r->objProps) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_CONTAINER_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_CONTAINER_CODER(xdr_ZQContainerOwnerObj, ZQContainerOwnerObj, Owner<8>)
ZQ_CONTAINER_CODER(xdr_ZQContainerOwnerObjV7, ZQContainerOwnerObj, Owner<7>)
ZQ_CONTAINER_CODER(xdr_ZQContainerOwnerObjList, ZQContainerOwnerObjList, OwnerList)
ZQ_CONTAINER_CODER(xdr_ZQContainerOwnerObjListList, ZQContainerOwnerObjListList, OwnerListList)
ZQ_CONTAINER_CODER(xdr_ZQExtReferenceStruct, ZQExtReferenceStruct, ExtReference)
ZQ_CONTAINER_CODER(xdr_ZQReferenceStruct, ZQReferenceStruct, Reference<8>)
ZQ_CONTAINER_CODER(xdr_ZQReferenceStructV7, ZQReferenceStruct, Reference<7>)
ZQ_CONTAINER_CODER(xdr_ZQReferenceList, ZQReferenceList, ReferenceList)
ZQ_CONTAINER_CODER(xdr_ZQReferenceListV7, ZQReferenceList, ReferenceListV7)
ZQ_CONTAINER_CODER(xdr_ZQReferenceListList, ZQReferenceListList, ReferenceListList)
ZQ_CONTAINER_CODER(xdr_ZQReferenceTypeList, ZQReferenceTypeList, ReferenceTypes)
ZQ_CONTAINER_CODER(xdr_ZQContainerTypeList, ZQContainerTypeList, ContainerTypes)
ZQ_CONTAINER_CODER(xdr_ZQContainerInfo, ZQContainerInfo, Info)
ZQ_CONTAINER_CODER(xdr_ZQContainerInfoV7, ZQContainerInfoV7, InfoV7)
ZQ_CONTAINER_CODER(xdr_ZQContainerInfoList, ZQContainerInfoList, InfoList)
ZQ_CONTAINER_CODER(xdr_ZQContainerInfoListV7, ZQContainerInfoListV7, InfoListV7)

ZQ_CONTAINER_CODER(xdr_GetContainerRequest, ZQGetContainerRequest, (GetRequest<11, ZQGetContainerRequest>))
ZQ_CONTAINER_CODER(xdr_GetContainerRequestV8, ZQGetContainerRequestV7, (GetRequest<8, ZQGetContainerRequestV7>))
ZQ_CONTAINER_CODER(xdr_GetContainerRequestV7, ZQGetContainerRequestV7, (GetRequest<7, ZQGetContainerRequestV7>))
ZQ_CONTAINER_CODER(xdr_GetContainerResult, ZQGetContainerResult, (GetResult<11, ZQGetContainerResult>))
ZQ_CONTAINER_CODER(xdr_GetContainerResultV8, ZQGetContainerResultV8, (GetResult<8, ZQGetContainerResultV8>))
ZQ_CONTAINER_CODER(xdr_GetContainerResultV7, ZQGetContainerResultV7, (GetResult<7, ZQGetContainerResultV7>))
ZQ_CONTAINER_CODER(xdr_SetContainerRequest, ZQSetContainerRequest, (SetRequest<11, ZQSetContainerRequest>))
ZQ_CONTAINER_CODER(xdr_SetContainerRequestV8, ZQSetContainerRequestV8, (SetRequest<8, ZQSetContainerRequestV8>))
ZQ_CONTAINER_CODER(xdr_SetContainerRequestV7, ZQSetContainerRequestV7, (SetRequest<7, ZQSetContainerRequestV7>))
ZQ_CONTAINER_CODER(xdr_CreateContainerRequest, ZQCreateContainerRequest,
                   (CreateRequest<11, ZQCreateContainerRequest>))
ZQ_CONTAINER_CODER(xdr_CreateContainerRequestV8, ZQCreateContainerRequestV8,
                   (CreateRequest<8, ZQCreateContainerRequestV8>))
ZQ_CONTAINER_CODER(xdr_CreateContainerRequestV7, ZQCreateContainerRequestV7,
                   (CreateRequest<7, ZQCreateContainerRequestV7>))
ZQ_CONTAINER_CODER(xdr_GetListContainerRequest, ZQGetListContainerRequest,
                   (ListRequest<11, ZQGetListContainerRequest>))
ZQ_CONTAINER_CODER(xdr_GetListContainerRequestV10, ZQGetListContainerRequestV8,
                   (ListRequest<10, ZQGetListContainerRequestV8>))
ZQ_CONTAINER_CODER(xdr_GetListContainerRequestV8, ZQGetListContainerRequestV8,
                   (ListRequest<8, ZQGetListContainerRequestV8>))
ZQ_CONTAINER_CODER(xdr_GetListContainerRequestV7, ZQGetListContainerRequestV7,
                   (ListRequest<7, ZQGetListContainerRequestV7>))
ZQ_CONTAINER_CODER(xdr_GetListContainerResult, ZQGetListContainerResult, ListResult<ZQGetListContainerResult>)
ZQ_CONTAINER_CODER(xdr_GetListContainerResultV8, ZQGetListContainerResultV8, ListResult<ZQGetListContainerResultV8>)
ZQ_CONTAINER_CODER(xdr_GetListContainerResultV7, ZQGetListContainerResultV7, ListResult<ZQGetListContainerResultV7>)
ZQ_CONTAINER_CODER(xdr_GetMultipleContainersRequest, ZQGetMultipleContainersRequest,
                   MultipleRequest<ZQGetMultipleContainersRequest>)
ZQ_CONTAINER_CODER(xdr_GetMultipleContainersRequestV8, ZQGetMultipleContainersRequestV8,
                   MultipleRequest<ZQGetMultipleContainersRequestV8>)
ZQ_CONTAINER_CODER(xdr_GetMultipleContainersResult, ZQGetMultipleContainersResult,
                   MultipleResult<ZQGetMultipleContainersResult>)
ZQ_CONTAINER_CODER(xdr_GetMultipleContainersResultV8, ZQGetMultipleContainersResultV8,
                   MultipleResult<ZQGetMultipleContainersResultV8>)
ZQ_CONTAINER_CODER(xdr_GetMultipleEntryPointsRequest, ZQGetMultipleEntryPointsRequest,
                   EntryPointRequest<ZQGetMultipleEntryPointsRequest>)
ZQ_CONTAINER_CODER(xdr_GetMultipleEntryPointsRequestV10, ZQGetMultipleEntryPointsRequestV10,
                   EntryPointRequest<ZQGetMultipleEntryPointsRequestV10>)
ZQ_CONTAINER_CODER(xdr_GetMultipleEntryPointsResult, ZQGetMultipleEntryPointsResult,
                   EntryPointResult<ZQGetMultipleEntryPointsResult>)
ZQ_CONTAINER_CODER(xdr_GetMultipleEntryPointsResultV10, ZQGetMultipleEntryPointsResultV10,
                   EntryPointResult<ZQGetMultipleEntryPointsResultV10>)
