// zqxdrquery.h: the records of the entry queries that read many entries at
// once, in every protocol form: the replies of get-list (short descriptions)
// and get-list with field values, statistics, get-multiple, entry blocks and
// the two id look-ups of procedures 132 and 133. The get-list request is in
// zqxdrgetlist.h. A record that differs between protocols 7 to 10 only in
// its members' forms keeps one memory layout (names ending in V7) with one
// coding routine per form.
#pragma once

#include <rpc/rpc.h>

#include "zqqual.h"
#include "zqxdrctrl.h"
#include "zqxdrgetlist.h"

// Get-list with short descriptions (procedure 5), protocol 11.
typedef struct ZQGetListEntryResult {
  ZQControlPart control;
  ZQEntryListList entries;
  uint32_t numMatches;
  ZQStatusList status;
} ZQGetListEntryResult;

// Protocols 7 to 10: the hits in the protocol-7 form (routine ...V7) or the
// protocol-8 form (routine ...V8).
typedef struct ZQGetListEntryResultV7 {
  ZQControlPartV7 control;
  ZQEntryListList entries;
  uint32_t numMatches;
  ZQStatusList status;
} ZQGetListEntryResultV7;

// Get-list with field values (procedure 73), protocols 10 and 11: one piece
// of the compressed entry-list text.
typedef struct ZQGetListEntryWithFieldsResult {
  ZQControlPart control;
  uint32_t partLength;
  char *part;
  ZQStatusList status;
} ZQGetListEntryWithFieldsResult;

typedef struct ZQGetListEntryWithFieldsResultV10 {
  ZQControlPartV7 control;
  uint32_t partLength;
  char *part;
  ZQStatusList status;
} ZQGetListEntryWithFieldsResultV10;

// Protocols 7 to 9: structured hits; the two joining words say how the
// part's first hit continues the previous part.
typedef struct ZQGetListEntryWithFieldsResultV7 {
  ZQControlPartV7 control;
  ZQEntryListFieldValueList entries;
  uint32_t numMatches;
  int32_t joining[2];
  ZQStatusList status;
} ZQGetListEntryWithFieldsResultV7;

// Statistics (procedure 6). Form names of requests are text pointers.
typedef struct ZQGetEntryStatisticsRequest {
  ZQControlPart control;
  char *schema;
  ZQQualifierStruct qualifier;
  ZQFieldValueOrArithStruct target;
  uint32_t statistic;
  ZQInternalIdList groupBy;
} ZQGetEntryStatisticsRequest;

// Protocols 7 to 10 (routine ...V7: the form name bound at 31 and the
// protocol-7 qualification and operand; ...V8: the later forms).
typedef struct ZQGetEntryStatisticsRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQQualifierStruct qualifier;
  ZQFieldValueOrArithStruct target;
  uint32_t statistic;
  ZQInternalIdList groupBy;
} ZQGetEntryStatisticsRequestV7;

typedef struct ZQGetEntryStatisticsResult {
  ZQControlPart control;
  ZQStatisticsResultList results;
  ZQStatusList status;
} ZQGetEntryStatisticsResult;

typedef struct ZQGetEntryStatisticsResultV7 {
  ZQControlPartV7 control;
  ZQStatisticsResultList results;
  ZQStatusList status;
} ZQGetEntryStatisticsResultV7;

// Get-multiple (procedure 67).
typedef struct ZQGetMultipleEntriesRequest {
  ZQControlPart control;
  char *schema;
  ZQEntryIdListList entryIds;
  ZQInternalIdList fieldIds;
  uint32_t valuesWanted;
} ZQGetMultipleEntriesRequest;

// Protocols 7 (form name bound at 31, routine ...V7) and 8 to 10 (...V8).
typedef struct ZQGetMultipleEntriesRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQEntryIdListList entryIds;
  ZQInternalIdList fieldIds;
  uint32_t valuesWanted;
} ZQGetMultipleEntriesRequestV7;

// The values of the requested entries, entry after entry; a value cut by
// the part's end continues in the next part.
typedef struct ZQGetMultipleEntriesResult {
  ZQControlPart control;
  ZQBooleanList exists;
  ZQFieldValueListList values;
  int32_t joining[2];
  ZQStatusList status;
} ZQGetMultipleEntriesResult;

typedef struct ZQGetMultipleEntriesResultV7 {
  ZQControlPartV7 control;
  ZQBooleanList exists;
  ZQFieldValueListList values;
  int32_t joining[2];
  ZQStatusList status;
} ZQGetMultipleEntriesResultV7;

// Entry blocks (procedure 135, protocol 11 only).
typedef struct ZQGetListEntryBlocksRequest {
  ZQControlPart control;
  char *schema;
  ZQQualifierStruct qualifier;
  ZQEntryListFieldList getListFields;
  ZQSortList sortList;
  uint32_t retrieval[3];
  ZQBoolean useLocale;
  uint32_t numMatchesWanted;
} ZQGetListEntryBlocksRequest;

typedef struct ZQGetListEntryBlocksResult {
  ZQControlPart control;
  ZQEntryBlockList blocks;
  uint32_t numEntries;
  uint32_t numMatches;
  ZQStatusList status;
} ZQGetListEntryBlocksResult;

// Procedures 132 and 133 (protocols 10 and 11): a name in, entry ids out.
typedef struct ZQEntryIdLookupRequest {
  ZQControlPart control;
  ZQNameType name;
} ZQEntryIdLookupRequest;

typedef struct ZQEntryIdLookupRequestV10 {
  ZQControlPartV7 control;
  ZQNameType name;
} ZQEntryIdLookupRequestV10;

typedef struct ZQEntryIdLookupResult {
  ZQControlPart control;
  ZQEntryIdList ids;
  ZQStatusList status;
} ZQEntryIdLookupResult;

typedef struct ZQEntryIdLookupResultV10 {
  ZQControlPartV7 control;
  ZQEntryIdList ids;
  ZQStatusList status;
} ZQEntryIdLookupResultV10;

// Entry blocks: one block is a counted text of compressed bytes.
bool_t xdr_ZQEntryBlockStruct(XDR *xdrs, ZQEntryBlockStruct *b);
bool_t xdr_ZQEntryBlockList(XDR *xdrs, ZQEntryBlockList *l);

bool_t xdr_GetListEntryResult(XDR *xdrs, ZQGetListEntryResult *r);
bool_t xdr_GetListEntryResultV8(XDR *xdrs, ZQGetListEntryResultV7 *r);
bool_t xdr_GetListEntryResultV7(XDR *xdrs, ZQGetListEntryResultV7 *r);

bool_t xdr_GetListEntryWithFieldsResult(XDR *xdrs, ZQGetListEntryWithFieldsResult *r);
bool_t xdr_GetListEntryWithFieldsResultV10(XDR *xdrs, ZQGetListEntryWithFieldsResultV10 *r);
bool_t xdr_GetListEntryWithFieldsResultV7(XDR *xdrs, ZQGetListEntryWithFieldsResultV7 *r);

bool_t xdr_GetEntryStatisticsRequest(XDR *xdrs, ZQGetEntryStatisticsRequest *r);
bool_t xdr_GetEntryStatisticsRequestV8(XDR *xdrs, ZQGetEntryStatisticsRequestV7 *r);
bool_t xdr_GetEntryStatisticsRequestV7(XDR *xdrs, ZQGetEntryStatisticsRequestV7 *r);
bool_t xdr_GetEntryStatisticsResult(XDR *xdrs, ZQGetEntryStatisticsResult *r);
bool_t xdr_GetEntryStatisticsResultV7(XDR *xdrs, ZQGetEntryStatisticsResultV7 *r);

bool_t xdr_GetMultipleEntriesRequest(XDR *xdrs, ZQGetMultipleEntriesRequest *r);
bool_t xdr_GetMultipleEntriesRequestV8(XDR *xdrs, ZQGetMultipleEntriesRequestV7 *r);
bool_t xdr_GetMultipleEntriesRequestV7(XDR *xdrs, ZQGetMultipleEntriesRequestV7 *r);
bool_t xdr_GetMultipleEntriesResult(XDR *xdrs, ZQGetMultipleEntriesResult *r);
bool_t xdr_GetMultipleEntriesResultV7(XDR *xdrs, ZQGetMultipleEntriesResultV7 *r);

bool_t xdr_GetListEntryBlocksRequest(XDR *xdrs, ZQGetListEntryBlocksRequest *r);
bool_t xdr_GetListEntryBlocksResult(XDR *xdrs, ZQGetListEntryBlocksResult *r);

bool_t xdr_EntryIdLookupRequest(XDR *xdrs, ZQEntryIdLookupRequest *r);
bool_t xdr_EntryIdLookupRequestV10(XDR *xdrs, ZQEntryIdLookupRequestV10 *r);
bool_t xdr_EntryIdLookupResult(XDR *xdrs, ZQEntryIdLookupResult *r);
bool_t xdr_EntryIdLookupResultV10(XDR *xdrs, ZQEntryIdLookupResultV10 *r);
