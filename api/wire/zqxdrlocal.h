// zqxdrlocal.h: the request and reply records of the remaining definition
// reads of protocols 8 to 11: localized values, one (99) and several
// (114); the form list with aliases (101); the candidates for external
// forms (106) and their fields (107). Protocols 10 and 11 differ only in
// the control part, but 101, which adds the properties from 10.
#pragma once

#include <rpc/rpc.h>

#include "zqadmin.h"
#include "zqdefs.h"
#include "zqxdrctrl.h"
#include "zqxdrdef.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetLocalizedValue = 99;
constexpr uint32_t kProcGetListSchemaWithAlias = 101;
constexpr uint32_t kProcGetListExtSchemaCandidates = 106;
constexpr uint32_t kProcGetMultipleExtFieldCandidates = 107;
constexpr uint32_t kProcGetMultipleLocalizedValues = 114;

// A localized request: the message name and type; the two numbers only
// when the type is not 0.
bool_t xdr_ZQLocalizedRequestStruct(XDR *xdrs, ZQLocalizedRequestStruct *r);
bool_t xdr_ZQLocalizedRequestList(XDR *xdrs, ZQLocalizedRequestList *l);

template <typename Control>
struct ZQGetLocalizedValueRequestT {
  Control control;
  ZQLocalizedRequestStruct request;
  uint32_t wanted;  // 1 value, 2 time
};

template <typename Control>
struct ZQGetLocalizedValueResultT {
  Control control;
  ZQValueStruct value;
  ZQTimestamp timestamp;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetMultipleLocalizedValuesRequestT {
  Control control;
  ZQLocalizedRequestList requests;
  uint32_t wanted;  // 1 values, 2 times
};

template <typename Control>
struct ZQGetMultipleLocalizedValuesResultT {
  Control control;
  ZQValueList values;
  ZQTimestampList timestamps;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetListSchemaWithAliasRequestT {
  Control control;
  ZQTimestamp changedSince;
  char *schema;  // empty when the caller names none, as is the label
  uint32_t schemaType;
  ZQInternalIdList fieldIds;
  char *label;
  ZQPropList objProps;  // from protocol 10
};

template <typename Control>
struct ZQGetListSchemaWithAliasResultT {
  Control control;
  ZQCountedTextList names;
  ZQCountedTextList aliases;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetListExtSchemaCandidatesRequestT {
  Control control;
  uint32_t schemaType;
};

template <typename Control>
struct ZQGetListExtSchemaCandidatesResultT {
  Control control;
  ZQCompoundSchemaList schemas;
  ZQStatusList status;
};

template <typename Control>
struct ZQGetMultipleExtFieldCandidatesRequestT {
  Control control;
  ZQCompoundSchema schema;
};

template <typename Control>
struct ZQGetMultipleExtFieldCandidatesResultT {
  Control control;
  ZQFieldMappingList mappings;
  ZQFieldLimitList limits;
  ZQUnsignedIntList dataTypes;
  ZQStatusList status;
};

typedef ZQGetLocalizedValueRequestT<ZQControlPart> ZQGetLocalizedValueRequest;
typedef ZQGetLocalizedValueRequestT<ZQControlPartV7> ZQGetLocalizedValueRequestV8;
typedef ZQGetLocalizedValueResultT<ZQControlPart> ZQGetLocalizedValueResult;
typedef ZQGetLocalizedValueResultT<ZQControlPartV7> ZQGetLocalizedValueResultV8;
typedef ZQGetMultipleLocalizedValuesRequestT<ZQControlPart> ZQGetMultipleLocalizedValuesRequest;
typedef ZQGetMultipleLocalizedValuesRequestT<ZQControlPartV7> ZQGetMultipleLocalizedValuesRequestV8;
typedef ZQGetMultipleLocalizedValuesResultT<ZQControlPart> ZQGetMultipleLocalizedValuesResult;
typedef ZQGetMultipleLocalizedValuesResultT<ZQControlPartV7> ZQGetMultipleLocalizedValuesResultV8;
typedef ZQGetListSchemaWithAliasRequestT<ZQControlPart> ZQGetListSchemaWithAliasRequest;
typedef ZQGetListSchemaWithAliasRequestT<ZQControlPartV7> ZQGetListSchemaWithAliasRequestV8;
typedef ZQGetListSchemaWithAliasResultT<ZQControlPart> ZQGetListSchemaWithAliasResult;
typedef ZQGetListSchemaWithAliasResultT<ZQControlPartV7> ZQGetListSchemaWithAliasResultV8;
typedef ZQGetListExtSchemaCandidatesRequestT<ZQControlPart> ZQGetListExtSchemaCandidatesRequest;
typedef ZQGetListExtSchemaCandidatesRequestT<ZQControlPartV7> ZQGetListExtSchemaCandidatesRequestV8;
typedef ZQGetListExtSchemaCandidatesResultT<ZQControlPart> ZQGetListExtSchemaCandidatesResult;
typedef ZQGetListExtSchemaCandidatesResultT<ZQControlPartV7> ZQGetListExtSchemaCandidatesResultV8;
typedef ZQGetMultipleExtFieldCandidatesRequestT<ZQControlPart> ZQGetMultipleExtFieldCandidatesRequest;
typedef ZQGetMultipleExtFieldCandidatesRequestT<ZQControlPartV7> ZQGetMultipleExtFieldCandidatesRequestV8;
typedef ZQGetMultipleExtFieldCandidatesResultT<ZQControlPart> ZQGetMultipleExtFieldCandidatesResult;
typedef ZQGetMultipleExtFieldCandidatesResultT<ZQControlPartV7> ZQGetMultipleExtFieldCandidatesResultV8;

bool_t xdr_GetLocalizedValueRequest(XDR *xdrs, ZQGetLocalizedValueRequest *r);
bool_t xdr_GetLocalizedValueRequestV8(XDR *xdrs, ZQGetLocalizedValueRequestV8 *r);
bool_t xdr_GetLocalizedValueResult(XDR *xdrs, ZQGetLocalizedValueResult *r);
bool_t xdr_GetLocalizedValueResultV8(XDR *xdrs, ZQGetLocalizedValueResultV8 *r);
bool_t xdr_GetMultipleLocalizedValuesRequest(XDR *xdrs, ZQGetMultipleLocalizedValuesRequest *r);
bool_t xdr_GetMultipleLocalizedValuesRequestV8(XDR *xdrs, ZQGetMultipleLocalizedValuesRequestV8 *r);
bool_t xdr_GetMultipleLocalizedValuesResult(XDR *xdrs, ZQGetMultipleLocalizedValuesResult *r);
bool_t xdr_GetMultipleLocalizedValuesResultV8(XDR *xdrs, ZQGetMultipleLocalizedValuesResultV8 *r);
bool_t xdr_GetListSchemaWithAliasRequest(XDR *xdrs, ZQGetListSchemaWithAliasRequest *r);
bool_t xdr_GetListSchemaWithAliasRequestV10(XDR *xdrs, ZQGetListSchemaWithAliasRequestV8 *r);
bool_t xdr_GetListSchemaWithAliasRequestV8(XDR *xdrs, ZQGetListSchemaWithAliasRequestV8 *r);
bool_t xdr_GetListSchemaWithAliasResult(XDR *xdrs, ZQGetListSchemaWithAliasResult *r);
bool_t xdr_GetListSchemaWithAliasResultV8(XDR *xdrs, ZQGetListSchemaWithAliasResultV8 *r);
bool_t xdr_GetListExtSchemaCandidatesRequest(XDR *xdrs, ZQGetListExtSchemaCandidatesRequest *r);
bool_t xdr_GetListExtSchemaCandidatesRequestV8(XDR *xdrs, ZQGetListExtSchemaCandidatesRequestV8 *r);
bool_t xdr_GetListExtSchemaCandidatesResult(XDR *xdrs, ZQGetListExtSchemaCandidatesResult *r);
bool_t xdr_GetListExtSchemaCandidatesResultV8(XDR *xdrs, ZQGetListExtSchemaCandidatesResultV8 *r);
bool_t xdr_GetMultipleExtFieldCandidatesRequest(XDR *xdrs, ZQGetMultipleExtFieldCandidatesRequest *r);
bool_t xdr_GetMultipleExtFieldCandidatesRequestV8(XDR *xdrs, ZQGetMultipleExtFieldCandidatesRequestV8 *r);
bool_t xdr_GetMultipleExtFieldCandidatesResult(XDR *xdrs, ZQGetMultipleExtFieldCandidatesResult *r);
bool_t xdr_GetMultipleExtFieldCandidatesResultV10(XDR *xdrs, ZQGetMultipleExtFieldCandidatesResultV8 *r);
bool_t xdr_GetMultipleExtFieldCandidatesResultV8(XDR *xdrs, ZQGetMultipleExtFieldCandidatesResultV8 *r);
