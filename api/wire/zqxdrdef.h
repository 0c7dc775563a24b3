// zqxdrdef.h: the records that describe a form and its fields on the wire:
// permissions, property lists and display instances, indexes, archive
// settings, the kind of a form, related forms, field mappings and the field
// limits of every data type.
//
// Forms: a routine without suffix codes the newest form; V8 the form of
// protocols 8 and 9 (mappings and limits) or 8 to 11 (form kinds), V7 that
// of protocol 7. Indexes have two forms, V7 for protocols 7 to 9 and the
// unsuffixed one for 10 and 11. The routines code the API records
// (zqdefs.h) except the archive settings, whose wire record keeps the
// options apart from the archive type; the calls split and join them.
#pragma once

#include <rpc/rpc.h>

#include "zqdefs.h"

// Archive settings as they travel (protocols 10 and 11): the options are a
// member of their own and the archive type is the destination's
// discriminant alone.
typedef struct ZQArchiveInfoWire {
  uint32_t enable;
  uint32_t options;
  uint32_t archiveType;
  union {
    ZQNameType formName;  // types 1 and 3
    char *dirPath;        // types 4 and 8
  } u;
  ZQDayStruct archiveTime;
  ZQQualifierStruct query;
  ZQNameType archiveFrom;
} ZQArchiveInfoWire;

typedef struct ZQArchiveInfoWireList {
  uint32_t numItems;
  ZQArchiveInfoWire *items;
} ZQArchiveInfoWireList;

// The related forms of protocols 10 and 11 are the API's link lists.
typedef ZQSchemaLinkStruct ZQRelatedSchemaStruct;
typedef ZQSchemaLinkList ZQRelatedSchemaList;
typedef ZQSchemaLinkListList ZQRelatedSchemaListList;

bool_t xdr_ZQPermissionStruct(XDR *xdrs, ZQPermissionStruct *p);
bool_t xdr_ZQPermissionList(XDR *xdrs, ZQPermissionList *l);
bool_t xdr_ZQPermissionListList(XDR *xdrs, ZQPermissionListList *l);
bool_t xdr_ZQPropStruct(XDR *xdrs, ZQPropStruct *p);
bool_t xdr_ZQPropList(XDR *xdrs, ZQPropList *l);
bool_t xdr_ZQPropListList(XDR *xdrs, ZQPropListList *l);
bool_t xdr_ZQDisplayInstanceStruct(XDR *xdrs, ZQDisplayInstanceStruct *d);
bool_t xdr_ZQDisplayInstanceList(XDR *xdrs, ZQDisplayInstanceList *l);
bool_t xdr_ZQDisplayInstanceListList(XDR *xdrs, ZQDisplayInstanceListList *l);

// An index names at most 16 fields; more fail the coding both ways.
bool_t xdr_ZQIndexStruct(XDR *xdrs, ZQIndexStruct *i);
bool_t xdr_ZQIndexStructV7(XDR *xdrs, ZQIndexStruct *i);
bool_t xdr_ZQIndexList(XDR *xdrs, ZQIndexList *l);
bool_t xdr_ZQIndexListV7(XDR *xdrs, ZQIndexList *l);
bool_t xdr_ZQIndexListList(XDR *xdrs, ZQIndexListList *l);
bool_t xdr_ZQIndexListListV7(XDR *xdrs, ZQIndexListList *l);

bool_t xdr_ZQDayStruct(XDR *xdrs, ZQDayStruct *d);
bool_t xdr_ZQArchiveInfoStruct(XDR *xdrs, ZQArchiveInfoWire *a);
bool_t xdr_ZQArchiveInfoList(XDR *xdrs, ZQArchiveInfoWireList *l);

bool_t xdr_ZQCompoundSchema(XDR *xdrs, ZQCompoundSchema *c);
bool_t xdr_ZQCompoundSchemaV7(XDR *xdrs, ZQCompoundSchema *c);
bool_t xdr_ZQCompoundSchemaList(XDR *xdrs, ZQCompoundSchemaList *l);

bool_t xdr_ZQRelatedObjectStruct(XDR *xdrs, ZQRelatedObjectStruct *o);
bool_t xdr_ZQRelatedObjectList(XDR *xdrs, ZQRelatedObjectList *l);
bool_t xdr_ZQRelatedSchemaStruct(XDR *xdrs, ZQRelatedSchemaStruct *r);
bool_t xdr_ZQRelatedSchemaList(XDR *xdrs, ZQRelatedSchemaList *l);
bool_t xdr_ZQRelatedSchemaListList(XDR *xdrs, ZQRelatedSchemaListList *l);

bool_t xdr_ZQFieldMappingStruct(XDR *xdrs, ZQFieldMappingStruct *m);
bool_t xdr_ZQFieldMappingStructV8(XDR *xdrs, ZQFieldMappingStruct *m);
bool_t xdr_ZQFieldMappingStructV7(XDR *xdrs, ZQFieldMappingStruct *m);
bool_t xdr_ZQFieldMappingList(XDR *xdrs, ZQFieldMappingList *l);
bool_t xdr_ZQFieldMappingListV8(XDR *xdrs, ZQFieldMappingList *l);
bool_t xdr_ZQFieldMappingListV7(XDR *xdrs, ZQFieldMappingList *l);

bool_t xdr_ZQFieldLimitStruct(XDR *xdrs, ZQFieldLimitStruct *f);
bool_t xdr_ZQFieldLimitStructV8(XDR *xdrs, ZQFieldLimitStruct *f);
bool_t xdr_ZQFieldLimitStructV7(XDR *xdrs, ZQFieldLimitStruct *f);
bool_t xdr_ZQFieldLimitList(XDR *xdrs, ZQFieldLimitList *l);
bool_t xdr_ZQFieldLimitListV8(XDR *xdrs, ZQFieldLimitList *l);
bool_t xdr_ZQFieldLimitListV7(XDR *xdrs, ZQFieldLimitList *l);

// Names of 31 bytes on the wire kept in names of 255 in memory (protocol-7
// name lists).
bool_t xdr_ZQNameListV7(XDR *xdrs, ZQNameList *l);
