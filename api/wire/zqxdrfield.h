// zqxdrfield.h: the request and reply records of the field procedures: get
// (12), set (13), create (14), list ids (15), delete (43), delete several
// (56), get several (79), and the name list of procedure 60, in their
// protocol forms.
//
// As in zqxdrschema.h, each record is a template on its control part and
// serves every coding of that control part: ...V7 (protocol 7), ...V8 (8
// and 9, or 8 to 10 where the records are equal), ...V10 and unsuffixed
// (11). Protocol 7 has no mapping in a set request and no time word in a
// get-several request; its name lists are names of 31 bytes. Delete and
// delete several answer with the status-only result (zqxdrctrl.h).
#pragma once

#include <rpc/rpc.h>

#include "zqdefs.h"
#include "zqxdrctrl.h"
#include "zqxdrdef.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetField = 12;
constexpr uint32_t kProcSetField = 13;
constexpr uint32_t kProcCreateField = 14;
constexpr uint32_t kProcGetListField = 15;
constexpr uint32_t kProcDeleteField = 43;
constexpr uint32_t kProcDeleteMultipleFields = 56;
constexpr uint32_t kProcGetNameListForName = 60;
constexpr uint32_t kProcGetMultipleFields = 79;

template <typename Control>
struct ZQGetFieldRequestT {
  Control control;
  char *schema;
  ZQInternalId fieldId;
  uint32_t wanted;
};

template <typename Control>
struct ZQGetFieldResultT {
  Control control;
  ZQNameType fieldName;
  ZQFieldMappingStruct fieldMap;
  uint32_t dataType;
  uint32_t option;
  uint32_t createMode;
  ZQValueStruct defaultVal;
  ZQPermissionList permissions;
  ZQFieldLimitStruct limit;
  ZQDisplayInstanceList dInstanceList;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQStatusList status;
};

// Set and create share their members; set has the change mask and the new
// name, create the proposed id's flag and the data type.
template <typename Control>
struct ZQSetFieldRequestT {
  Control control;
  char *schema;
  ZQInternalId fieldId;
  ZQBoolean reservedFlag;  // create only, passed as the caller gave it
  char *fieldName;
  uint32_t changeMask;
  ZQFieldMappingStruct fieldMap;
  uint32_t dataType;
  uint32_t option;
  uint32_t createMode;
  ZQValueStruct defaultVal;
  ZQPermissionList permissions;
  ZQFieldLimitStruct limit;
  ZQDisplayInstanceList dInstanceList;
  char *helpText;
  char *owner;
  char *changeDiary;
};

template <typename Control>
struct ZQCreateFieldResultT {
  Control control;
  ZQInternalId fieldId;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetListFieldRequestT {
  Control control;
  char *schema;
  uint32_t fieldType;
  ZQTimestamp changedSince;
};

template <typename Control>
struct ZQIdListResultT {
  Control control;
  ZQInternalIdList ids;
  ZQStatusList status;
};

template <typename Control>
struct ZQDeleteFieldRequestT {
  Control control;
  char *schema;
  ZQInternalId fieldId;       // delete one (43)
  ZQInternalIdList fieldIds;  // delete several (56)
  uint32_t option;
};

template <typename Control>
struct ZQGetMultipleFieldsRequestT {
  Control control;
  char *schema;
  ZQInternalIdList fieldIds;
  uint32_t wanted;
  ZQTimestamp changedSince;  // always 0 from this client
};

template <typename Control>
struct ZQGetMultipleFieldsResultT {
  Control control;
  ZQBooleanList exists;
  ZQInternalIdList fieldIds;
  ZQNameList fieldNames;
  ZQFieldMappingList fieldMaps;
  ZQUnsignedIntList dataTypes;
  ZQUnsignedIntList options;
  ZQUnsignedIntList createModes;
  ZQValueList defaultVals;
  ZQPermissionListList permissions;
  ZQFieldLimitList limits;
  ZQDisplayInstanceListList dInstanceLists;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQStatusList status;
};

template <typename Control>
struct ZQNameListForNameRequestT {
  Control control;
  char *name;
};

template <typename Control>
struct ZQNameListResultT {
  Control control;
  ZQNameList names;
  ZQStatusList status;
};

typedef ZQGetFieldRequestT<ZQControlPart> ZQGetFieldRequest;
typedef ZQGetFieldRequestT<ZQControlPartV7> ZQGetFieldRequestV7;
typedef ZQGetFieldResultT<ZQControlPart> ZQGetFieldResult;
typedef ZQGetFieldResultT<ZQControlPartV7> ZQGetFieldResultV7;
typedef ZQSetFieldRequestT<ZQControlPart> ZQSetFieldRequest;
typedef ZQSetFieldRequestT<ZQControlPartV7> ZQSetFieldRequestV7;
typedef ZQSetFieldRequestT<ZQControlPart> ZQCreateFieldRequest;
typedef ZQSetFieldRequestT<ZQControlPartV7> ZQCreateFieldRequestV7;
typedef ZQCreateFieldResultT<ZQControlPart> ZQCreateFieldResult;
typedef ZQCreateFieldResultT<ZQControlPartV7> ZQCreateFieldResultV7;
typedef ZQGetListFieldRequestT<ZQControlPart> ZQGetListFieldRequest;
typedef ZQGetListFieldRequestT<ZQControlPartV7> ZQGetListFieldRequestV7;
typedef ZQIdListResultT<ZQControlPart> ZQGetListFieldResult;
typedef ZQIdListResultT<ZQControlPartV7> ZQGetListFieldResultV7;
typedef ZQDeleteFieldRequestT<ZQControlPart> ZQDeleteFieldRequest;
typedef ZQDeleteFieldRequestT<ZQControlPartV7> ZQDeleteFieldRequestV7;
typedef ZQGetMultipleFieldsRequestT<ZQControlPart> ZQGetMultipleFieldsRequest;
typedef ZQGetMultipleFieldsRequestT<ZQControlPartV7> ZQGetMultipleFieldsRequestV7;
typedef ZQGetMultipleFieldsResultT<ZQControlPart> ZQGetMultipleFieldsResult;
typedef ZQGetMultipleFieldsResultT<ZQControlPartV7> ZQGetMultipleFieldsResultV7;
typedef ZQNameListForNameRequestT<ZQControlPart> ZQGetNameListForNameRequest;
typedef ZQNameListForNameRequestT<ZQControlPartV7> ZQGetNameListForNameRequestV7;
typedef ZQNameListResultT<ZQControlPart> ZQGetNameListForNameResult;
typedef ZQNameListResultT<ZQControlPartV7> ZQGetNameListForNameResultV7;

bool_t xdr_GetFieldRequest(XDR *xdrs, ZQGetFieldRequest *r);
bool_t xdr_GetFieldRequestV8(XDR *xdrs, ZQGetFieldRequestV7 *r);
bool_t xdr_GetFieldRequestV7(XDR *xdrs, ZQGetFieldRequestV7 *r);
bool_t xdr_GetFieldResult(XDR *xdrs, ZQGetFieldResult *r);
bool_t xdr_GetFieldResultV10(XDR *xdrs, ZQGetFieldResultV7 *r);
bool_t xdr_GetFieldResultV8(XDR *xdrs, ZQGetFieldResultV7 *r);
bool_t xdr_GetFieldResultV7(XDR *xdrs, ZQGetFieldResultV7 *r);

bool_t xdr_SetFieldRequest(XDR *xdrs, ZQSetFieldRequest *r);
bool_t xdr_SetFieldRequestV10(XDR *xdrs, ZQSetFieldRequestV7 *r);
bool_t xdr_SetFieldRequestV8(XDR *xdrs, ZQSetFieldRequestV7 *r);
bool_t xdr_SetFieldRequestV7(XDR *xdrs, ZQSetFieldRequestV7 *r);

bool_t xdr_CreateFieldRequest(XDR *xdrs, ZQCreateFieldRequest *r);
bool_t xdr_CreateFieldRequestV10(XDR *xdrs, ZQCreateFieldRequestV7 *r);
bool_t xdr_CreateFieldRequestV8(XDR *xdrs, ZQCreateFieldRequestV7 *r);
bool_t xdr_CreateFieldRequestV7(XDR *xdrs, ZQCreateFieldRequestV7 *r);
bool_t xdr_CreateFieldResult(XDR *xdrs, ZQCreateFieldResult *r);
bool_t xdr_CreateFieldResultV7(XDR *xdrs, ZQCreateFieldResultV7 *r);

bool_t xdr_GetListFieldRequest(XDR *xdrs, ZQGetListFieldRequest *r);
bool_t xdr_GetListFieldRequestV8(XDR *xdrs, ZQGetListFieldRequestV7 *r);
bool_t xdr_GetListFieldRequestV7(XDR *xdrs, ZQGetListFieldRequestV7 *r);
bool_t xdr_GetListFieldResult(XDR *xdrs, ZQGetListFieldResult *r);
bool_t xdr_GetListFieldResultV7(XDR *xdrs, ZQGetListFieldResultV7 *r);

// One field id (procedure 43) or a list of them (56).
bool_t xdr_DeleteFieldRequest(XDR *xdrs, ZQDeleteFieldRequest *r);
bool_t xdr_DeleteFieldRequestV8(XDR *xdrs, ZQDeleteFieldRequestV7 *r);
bool_t xdr_DeleteFieldRequestV7(XDR *xdrs, ZQDeleteFieldRequestV7 *r);
bool_t xdr_DeleteMultipleFieldsRequest(XDR *xdrs, ZQDeleteFieldRequest *r);
bool_t xdr_DeleteMultipleFieldsRequestV8(XDR *xdrs, ZQDeleteFieldRequestV7 *r);
bool_t xdr_DeleteMultipleFieldsRequestV7(XDR *xdrs, ZQDeleteFieldRequestV7 *r);

bool_t xdr_GetMultipleFieldsRequest(XDR *xdrs, ZQGetMultipleFieldsRequest *r);
bool_t xdr_GetMultipleFieldsRequestV8(XDR *xdrs, ZQGetMultipleFieldsRequestV7 *r);
bool_t xdr_GetMultipleFieldsRequestV7(XDR *xdrs, ZQGetMultipleFieldsRequestV7 *r);
bool_t xdr_GetMultipleFieldsResult(XDR *xdrs, ZQGetMultipleFieldsResult *r);
bool_t xdr_GetMultipleFieldsResultV10(XDR *xdrs, ZQGetMultipleFieldsResultV7 *r);
bool_t xdr_GetMultipleFieldsResultV8(XDR *xdrs, ZQGetMultipleFieldsResultV7 *r);
bool_t xdr_GetMultipleFieldsResultV7(XDR *xdrs, ZQGetMultipleFieldsResultV7 *r);

bool_t xdr_GetNameListForNameRequest(XDR *xdrs, ZQGetNameListForNameRequest *r);
bool_t xdr_GetNameListForNameRequestV8(XDR *xdrs, ZQGetNameListForNameRequestV7 *r);
bool_t xdr_GetNameListForNameRequestV7(XDR *xdrs, ZQGetNameListForNameRequestV7 *r);
bool_t xdr_GetNameListForNameResult(XDR *xdrs, ZQGetNameListForNameResult *r);
bool_t xdr_GetNameListForNameResultV8(XDR *xdrs, ZQGetNameListForNameResultV7 *r);
bool_t xdr_GetNameListForNameResultV7(XDR *xdrs, ZQGetNameListForNameResultV7 *r);
