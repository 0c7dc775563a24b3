// zqxdrcontainer.h: containers and entry points on the wire: owners,
// references, container list entries, and the request and reply records
// of the container procedures get (74), set (75), create (76), delete (77,
// the shared name request of zqxdrworkflow.h), list (78) and get several
// (85), and of the entry point procedure (125).
//
// Protocol 7 names are 31 bytes and its records carry one owner where later
// protocols carry a list: the V7 records hold a single ZQContainerOwnerObj
// (and the V7 list entry its owner inline, name then type), the others an
// owner list. Records are templates on their control part as in
// zqxdrworkflow.h; coders are named after the first protocol of each form
// (V7, V8, V10; unsuffixed for 11).
#pragma once

#include <rpc/rpc.h>

#include "zqdefs.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetContainer = 74;
constexpr uint32_t kProcSetContainer = 75;
constexpr uint32_t kProcCreateContainer = 76;
constexpr uint32_t kProcDeleteContainer = 77;
constexpr uint32_t kProcGetListContainer = 78;
constexpr uint32_t kProcGetMultipleContainers = 85;
constexpr uint32_t kProcGetMultipleEntryPoints = 125;

// A protocol-7 list entry.
typedef struct ZQContainerInfoV7 {
  ZQAccessNameType name;
  uint32_t type;
  ZQAccessNameType ownerName;
  int32_t ownerType;
} ZQContainerInfoV7;

typedef struct ZQContainerInfoListV7 {
  uint32_t numItems;
  ZQContainerInfoV7 *items;
} ZQContainerInfoListV7;

bool_t xdr_ZQContainerOwnerObj(XDR *xdrs, ZQContainerOwnerObj *o);
bool_t xdr_ZQContainerOwnerObjV7(XDR *xdrs, ZQContainerOwnerObj *o);
bool_t xdr_ZQContainerOwnerObjList(XDR *xdrs, ZQContainerOwnerObjList *l);
bool_t xdr_ZQContainerOwnerObjListList(XDR *xdrs, ZQContainerOwnerObjListList *l);
bool_t xdr_ZQExtReferenceStruct(XDR *xdrs, ZQExtReferenceStruct *e);
bool_t xdr_ZQReferenceStruct(XDR *xdrs, ZQReferenceStruct *r);
bool_t xdr_ZQReferenceStructV7(XDR *xdrs, ZQReferenceStruct *r);
bool_t xdr_ZQReferenceList(XDR *xdrs, ZQReferenceList *l);
bool_t xdr_ZQReferenceListV7(XDR *xdrs, ZQReferenceList *l);
bool_t xdr_ZQReferenceListList(XDR *xdrs, ZQReferenceListList *l);
bool_t xdr_ZQReferenceTypeList(XDR *xdrs, ZQReferenceTypeList *l);
bool_t xdr_ZQContainerTypeList(XDR *xdrs, ZQContainerTypeList *l);
bool_t xdr_ZQContainerInfo(XDR *xdrs, ZQContainerInfo *c);
bool_t xdr_ZQContainerInfoV7(XDR *xdrs, ZQContainerInfoV7 *c);
bool_t xdr_ZQContainerInfoList(XDR *xdrs, ZQContainerInfoList *l);
bool_t xdr_ZQContainerInfoListV7(XDR *xdrs, ZQContainerInfoListV7 *l);

template <typename Control>
struct ZQGetContainerRequestT {
  Control control;
  char *name;
  uint32_t wanted;
  ZQReferenceTypeList referenceTypes;
};

template <typename Control, typename Owners>
struct ZQGetContainerResultT {
  Control control;
  ZQPermissionList permissions;
  ZQInternalIdList subAdmins;
  Owners owners;
  ZQCountedText label;
  ZQCountedText description;
  uint32_t type;
  ZQReferenceList references;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQPropList objProps;
  ZQStatusList status;
};

// Set and create share their members after the names: create has no
// change mask nor new name, and a word after the name that is always 0.
template <typename Control, typename Owners>
struct ZQSetContainerRequestT {
  Control control;
  char *name;
  uint32_t changeMask;
  char *newName;
  uint32_t further;  // create only
  ZQPermissionList permissions;
  ZQInternalIdList subAdmins;
  Owners owners;
  char *label;
  char *description;
  uint32_t type;
  ZQReferenceList references;
  ZQBoolean flag;
  char *helpText;
  char *owner;
  char *changeDiary;
  ZQPropList objProps;
};

template <typename Control, typename Owners>
struct ZQGetListContainerRequestT {
  Control control;
  ZQTimestamp changedSince;
  ZQContainerTypeList containerTypes;
  uint32_t selector;
  Owners owners;
  ZQPropList objProps;  // from protocol 10
};

template <typename Control, typename Infos>
struct ZQGetListContainerResultT {
  Control control;
  Infos containers;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetMultipleContainersRequestT {
  Control control;
  ZQNameList names;
  uint32_t wanted;
  ZQTimestamp changedSince;
  ZQContainerTypeList containerTypes;
  uint32_t selector;
  ZQContainerOwnerObjList owners;
  ZQReferenceTypeList referenceTypes;
};

template <typename Control>
struct ZQGetMultipleContainersResultT {
  Control control;
  ZQBooleanList exists;
  ZQNameList names;
  ZQPermissionListList permissions;
  ZQInternalIdListList subAdmins;
  ZQContainerOwnerObjListList ownerObjs;
  ZQCountedTextList labels;
  ZQCountedTextList descriptions;
  ZQUnsignedIntList types;
  ZQReferenceListList references;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQPropListList objProps;
  ZQStatusList status;
};

// The name and the two words after it travel whatever the caller gives.
template <typename Control>
struct ZQGetMultipleEntryPointsRequestT {
  Control control;
  uint32_t wanted;
  ZQTimestamp changedSince;
  ZQNameList names;
  ZQReferenceTypeList referenceTypes;
  ZQNameType name;
  uint32_t byReference;
  uint32_t last;
};

template <typename Control>
struct ZQGetMultipleEntryPointsResultT {
  Control control;
  ZQNameList names;
  ZQUnsignedIntList types;
  ZQCountedTextList labels;
  ZQNameList applications;
  ZQCountedTextList applicationLabels;
  ZQPermissionListList permissions;
  ZQContainerOwnerObjListList owners;
  ZQCountedTextList descriptions;
  ZQReferenceListList references;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQPropListList objProps;
  ZQStatusList status;
};

typedef ZQGetContainerRequestT<ZQControlPart> ZQGetContainerRequest;
typedef ZQGetContainerRequestT<ZQControlPartV7> ZQGetContainerRequestV7;
typedef ZQGetContainerResultT<ZQControlPart, ZQContainerOwnerObjList> ZQGetContainerResult;
typedef ZQGetContainerResultT<ZQControlPartV7, ZQContainerOwnerObjList> ZQGetContainerResultV8;
typedef ZQGetContainerResultT<ZQControlPartV7, ZQContainerOwnerObj> ZQGetContainerResultV7;
typedef ZQSetContainerRequestT<ZQControlPart, ZQContainerOwnerObjList> ZQSetContainerRequest;
typedef ZQSetContainerRequestT<ZQControlPartV7, ZQContainerOwnerObjList> ZQSetContainerRequestV8;
typedef ZQSetContainerRequestT<ZQControlPartV7, ZQContainerOwnerObj> ZQSetContainerRequestV7;
typedef ZQSetContainerRequest ZQCreateContainerRequest;
typedef ZQSetContainerRequestV8 ZQCreateContainerRequestV8;
typedef ZQSetContainerRequestV7 ZQCreateContainerRequestV7;
typedef ZQGetListContainerRequestT<ZQControlPart, ZQContainerOwnerObjList> ZQGetListContainerRequest;
typedef ZQGetListContainerRequestT<ZQControlPartV7, ZQContainerOwnerObjList> ZQGetListContainerRequestV8;
typedef ZQGetListContainerRequestT<ZQControlPartV7, ZQContainerOwnerObj> ZQGetListContainerRequestV7;
typedef ZQGetListContainerResultT<ZQControlPart, ZQContainerInfoList> ZQGetListContainerResult;
typedef ZQGetListContainerResultT<ZQControlPartV7, ZQContainerInfoList> ZQGetListContainerResultV8;
typedef ZQGetListContainerResultT<ZQControlPartV7, ZQContainerInfoListV7> ZQGetListContainerResultV7;
typedef ZQGetMultipleContainersRequestT<ZQControlPart> ZQGetMultipleContainersRequest;
typedef ZQGetMultipleContainersRequestT<ZQControlPartV7> ZQGetMultipleContainersRequestV8;
typedef ZQGetMultipleContainersResultT<ZQControlPart> ZQGetMultipleContainersResult;
typedef ZQGetMultipleContainersResultT<ZQControlPartV7> ZQGetMultipleContainersResultV8;
typedef ZQGetMultipleEntryPointsRequestT<ZQControlPart> ZQGetMultipleEntryPointsRequest;
typedef ZQGetMultipleEntryPointsRequestT<ZQControlPartV7> ZQGetMultipleEntryPointsRequestV10;
typedef ZQGetMultipleEntryPointsResultT<ZQControlPart> ZQGetMultipleEntryPointsResult;
typedef ZQGetMultipleEntryPointsResultT<ZQControlPartV7> ZQGetMultipleEntryPointsResultV10;

bool_t xdr_GetContainerRequest(XDR *xdrs, ZQGetContainerRequest *r);
bool_t xdr_GetContainerRequestV8(XDR *xdrs, ZQGetContainerRequestV7 *r);
bool_t xdr_GetContainerRequestV7(XDR *xdrs, ZQGetContainerRequestV7 *r);
bool_t xdr_GetContainerResult(XDR *xdrs, ZQGetContainerResult *r);
bool_t xdr_GetContainerResultV8(XDR *xdrs, ZQGetContainerResultV8 *r);
bool_t xdr_GetContainerResultV7(XDR *xdrs, ZQGetContainerResultV7 *r);
bool_t xdr_SetContainerRequest(XDR *xdrs, ZQSetContainerRequest *r);
bool_t xdr_SetContainerRequestV8(XDR *xdrs, ZQSetContainerRequestV8 *r);
bool_t xdr_SetContainerRequestV7(XDR *xdrs, ZQSetContainerRequestV7 *r);
bool_t xdr_CreateContainerRequest(XDR *xdrs, ZQCreateContainerRequest *r);
bool_t xdr_CreateContainerRequestV8(XDR *xdrs, ZQCreateContainerRequestV8 *r);
bool_t xdr_CreateContainerRequestV7(XDR *xdrs, ZQCreateContainerRequestV7 *r);
bool_t xdr_GetListContainerRequest(XDR *xdrs, ZQGetListContainerRequest *r);
bool_t xdr_GetListContainerRequestV10(XDR *xdrs, ZQGetListContainerRequestV8 *r);
bool_t xdr_GetListContainerRequestV8(XDR *xdrs, ZQGetListContainerRequestV8 *r);
bool_t xdr_GetListContainerRequestV7(XDR *xdrs, ZQGetListContainerRequestV7 *r);
bool_t xdr_GetListContainerResult(XDR *xdrs, ZQGetListContainerResult *r);
bool_t xdr_GetListContainerResultV8(XDR *xdrs, ZQGetListContainerResultV8 *r);
bool_t xdr_GetListContainerResultV7(XDR *xdrs, ZQGetListContainerResultV7 *r);
bool_t xdr_GetMultipleContainersRequest(XDR *xdrs, ZQGetMultipleContainersRequest *r);
bool_t xdr_GetMultipleContainersRequestV8(XDR *xdrs, ZQGetMultipleContainersRequestV8 *r);
bool_t xdr_GetMultipleContainersResult(XDR *xdrs, ZQGetMultipleContainersResult *r);
bool_t xdr_GetMultipleContainersResultV8(XDR *xdrs, ZQGetMultipleContainersResultV8 *r);
bool_t xdr_GetMultipleEntryPointsRequest(XDR *xdrs, ZQGetMultipleEntryPointsRequest *r);
bool_t xdr_GetMultipleEntryPointsRequestV10(XDR *xdrs, ZQGetMultipleEntryPointsRequestV10 *r);
bool_t xdr_GetMultipleEntryPointsResult(XDR *xdrs, ZQGetMultipleEntryPointsResult *r);
bool_t xdr_GetMultipleEntryPointsResultV10(XDR *xdrs, ZQGetMultipleEntryPointsResultV10 *r);
