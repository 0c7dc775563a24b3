// zqxdrschema.h: the request and reply records of the form procedures: get
// (7), set (8), create (9), delete (10), list (11) and get several (86), in
// their protocol forms.
//
// Each record is a template on its control part: the protocol-11 records
// (no suffix) carry the protocol-11 control part, the V7 records that of
// protocols 7 to 10. One record serves every coding of its control part;
// the coding leaves out the members a protocol lacks (related forms and
// archive settings before 10, the default view before 8) and takes the
// protocol's form of the nested records. Coders: ...V7 (protocol 7), ...V8
// (8 and 9, requests also 10 where equal), ...V10, and unsuffixed (11).
// Delete answers with the status-only result (zqxdrctrl.h).
#pragma once

#include <rpc/rpc.h>

#include "zqdefs.h"
#include "zqxdrentlist.h"
#include "zqxdrctrl.h"
#include "zqxdrdef.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetSchema = 7;
constexpr uint32_t kProcSetSchema = 8;
constexpr uint32_t kProcCreateSchema = 9;
constexpr uint32_t kProcDeleteSchema = 10;
constexpr uint32_t kProcGetListSchema = 11;
constexpr uint32_t kProcGetMultipleSchemas = 86;

template <typename Control>
struct ZQGetSchemaRequestT {
  Control control;
  char *schema;
  uint32_t wanted;
};

template <typename Control>
struct ZQGetSchemaResultT {
  Control control;
  ZQCompoundSchema schema;
  ZQRelatedSchemaList related;
  ZQPermissionList permissions;
  ZQInternalIdList subAdmins;
  ZQEntryListFieldList listFields;
  ZQSortList sortList;
  ZQIndexList indexes;
  ZQArchiveInfoWire archive;
  ZQNameType defaultVui;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQPropList objProps;
  ZQStatusList status;
};

// Set and create share their members; create has no change mask, new name
// nor trailing word.
template <typename Control>
struct ZQSetSchemaRequestT {
  Control control;
  char *schema;
  uint32_t changeMask;
  char *newName;
  ZQCompoundSchema compound;
  ZQRelatedSchemaList related;  // sent empty
  ZQPermissionList permissions;
  ZQInternalIdList subAdmins;
  ZQEntryListFieldList listFields;
  ZQSortList sortList;
  ZQIndexList indexes;
  ZQArchiveInfoWire archive;
  char *defaultVui;
  char *helpText;
  char *owner;
  char *changeDiary;
  ZQPropList objProps;
  uint32_t further;  // always 0 from this client
};

template <typename Control>
struct ZQDeleteSchemaRequestT {
  Control control;
  char *schema;
  uint32_t option;
};

template <typename Control>
struct ZQGetListSchemaRequestT {
  Control control;
  ZQTimestamp changedSince;
  char *schema;  // an empty text when the caller names none
  uint32_t schemaType;
  ZQInternalIdList fieldIds;
  ZQPropList objProps;
};

// Protocol 7 lists names of 31 bytes, later protocols counted texts.
template <typename Control, typename Names>
struct ZQGetListSchemaResultT {
  Control control;
  Names names;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetMultipleSchemasRequestT {
  Control control;
  ZQNameList names;
  uint32_t wanted;
  ZQTimestamp changedSince;
  ZQUnsignedIntList schemaTypes;
  ZQInternalIdList *fieldIds;  // absent when the caller gives none
};

template <typename Control>
struct ZQGetMultipleSchemasResultT {
  Control control;
  ZQBooleanList exists;
  ZQNameList names;
  ZQCompoundSchemaList compounds;
  ZQRelatedSchemaListList related;
  ZQPermissionListList permissions;
  ZQInternalIdListList subAdmins;
  ZQEntryListFieldListList listFields;
  ZQSortListList sortLists;
  ZQIndexListList indexes;
  ZQArchiveInfoWireList archives;
  ZQNameList defaultVuis;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQPropListList objProps;
  ZQStatusList status;
};

typedef ZQGetSchemaRequestT<ZQControlPart> ZQGetSchemaRequest;
typedef ZQGetSchemaRequestT<ZQControlPartV7> ZQGetSchemaRequestV7;
typedef ZQGetSchemaResultT<ZQControlPart> ZQGetSchemaResult;
typedef ZQGetSchemaResultT<ZQControlPartV7> ZQGetSchemaResultV7;
typedef ZQSetSchemaRequestT<ZQControlPart> ZQSetSchemaRequest;
typedef ZQSetSchemaRequestT<ZQControlPartV7> ZQSetSchemaRequestV7;
typedef ZQSetSchemaRequestT<ZQControlPart> ZQCreateSchemaRequest;
typedef ZQSetSchemaRequestT<ZQControlPartV7> ZQCreateSchemaRequestV7;
typedef ZQDeleteSchemaRequestT<ZQControlPart> ZQDeleteSchemaRequest;
typedef ZQDeleteSchemaRequestT<ZQControlPartV7> ZQDeleteSchemaRequestV7;
typedef ZQGetListSchemaRequestT<ZQControlPart> ZQGetListSchemaRequest;
typedef ZQGetListSchemaRequestT<ZQControlPartV7> ZQGetListSchemaRequestV7;
typedef ZQGetListSchemaResultT<ZQControlPart, ZQCountedTextList> ZQGetListSchemaResult;
typedef ZQGetListSchemaResultT<ZQControlPartV7, ZQCountedTextList> ZQGetListSchemaResultV8;
typedef ZQGetListSchemaResultT<ZQControlPartV7, ZQAccessNameList> ZQGetListSchemaResultV7;
typedef ZQGetMultipleSchemasRequestT<ZQControlPart> ZQGetMultipleSchemasRequest;
typedef ZQGetMultipleSchemasRequestT<ZQControlPartV7> ZQGetMultipleSchemasRequestV8;
typedef ZQGetMultipleSchemasResultT<ZQControlPart> ZQGetMultipleSchemasResult;
typedef ZQGetMultipleSchemasResultT<ZQControlPartV7> ZQGetMultipleSchemasResultV8;

bool_t xdr_GetSchemaRequest(XDR *xdrs, ZQGetSchemaRequest *r);
bool_t xdr_GetSchemaRequestV8(XDR *xdrs, ZQGetSchemaRequestV7 *r);
bool_t xdr_GetSchemaRequestV7(XDR *xdrs, ZQGetSchemaRequestV7 *r);
bool_t xdr_GetSchemaResult(XDR *xdrs, ZQGetSchemaResult *r);
bool_t xdr_GetSchemaResultV10(XDR *xdrs, ZQGetSchemaResultV7 *r);
bool_t xdr_GetSchemaResultV8(XDR *xdrs, ZQGetSchemaResultV7 *r);
bool_t xdr_GetSchemaResultV7(XDR *xdrs, ZQGetSchemaResultV7 *r);

bool_t xdr_SetSchemaRequest(XDR *xdrs, ZQSetSchemaRequest *r);
bool_t xdr_SetSchemaRequestV10(XDR *xdrs, ZQSetSchemaRequestV7 *r);
bool_t xdr_SetSchemaRequestV8(XDR *xdrs, ZQSetSchemaRequestV7 *r);
bool_t xdr_SetSchemaRequestV7(XDR *xdrs, ZQSetSchemaRequestV7 *r);

bool_t xdr_CreateSchemaRequest(XDR *xdrs, ZQCreateSchemaRequest *r);
bool_t xdr_CreateSchemaRequestV10(XDR *xdrs, ZQCreateSchemaRequestV7 *r);
bool_t xdr_CreateSchemaRequestV8(XDR *xdrs, ZQCreateSchemaRequestV7 *r);
bool_t xdr_CreateSchemaRequestV7(XDR *xdrs, ZQCreateSchemaRequestV7 *r);

bool_t xdr_DeleteSchemaRequest(XDR *xdrs, ZQDeleteSchemaRequest *r);
bool_t xdr_DeleteSchemaRequestV8(XDR *xdrs, ZQDeleteSchemaRequestV7 *r);
bool_t xdr_DeleteSchemaRequestV7(XDR *xdrs, ZQDeleteSchemaRequestV7 *r);

bool_t xdr_GetListSchemaRequest(XDR *xdrs, ZQGetListSchemaRequest *r);
bool_t xdr_GetListSchemaRequestV10(XDR *xdrs, ZQGetListSchemaRequestV7 *r);
bool_t xdr_GetListSchemaRequestV8(XDR *xdrs, ZQGetListSchemaRequestV7 *r);
bool_t xdr_GetListSchemaRequestV7(XDR *xdrs, ZQGetListSchemaRequestV7 *r);
bool_t xdr_GetListSchemaResult(XDR *xdrs, ZQGetListSchemaResult *r);
bool_t xdr_GetListSchemaResultV8(XDR *xdrs, ZQGetListSchemaResultV8 *r);
bool_t xdr_GetListSchemaResultV7(XDR *xdrs, ZQGetListSchemaResultV7 *r);

bool_t xdr_GetMultipleSchemasRequest(XDR *xdrs, ZQGetMultipleSchemasRequest *r);
bool_t xdr_GetMultipleSchemasRequestV8(XDR *xdrs, ZQGetMultipleSchemasRequestV8 *r);
bool_t xdr_GetMultipleSchemasResult(XDR *xdrs, ZQGetMultipleSchemasResult *r);
bool_t xdr_GetMultipleSchemasResultV10(XDR *xdrs, ZQGetMultipleSchemasResultV8 *r);
bool_t xdr_GetMultipleSchemasResultV8(XDR *xdrs, ZQGetMultipleSchemasResultV8 *r);
