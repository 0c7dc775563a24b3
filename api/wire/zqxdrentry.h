// zqxdrentry.h: the request and reply records of the single-entry
// procedures: get (1), set (2), create (3), delete (4), merge (37) and the
// chunked attachment read (80), each in its protocol forms.
//
// Forms: the protocol-11 records (no suffix) carry the protocol-11 control
// part; the V7 records carry the control part of protocols 7 to 10 and serve
// two codings that differ only in the form name's bound: ...V8 (protocols 8
// to 10, at most 255 bytes) and ...V7 (protocol 7, at most 31 bytes). The
// replies have one coding for protocols 7 to 10 (...V7) and one for 11. Set
// and delete answer with the status-only result (zqxdrctrl.h); merge answers
// with the create reply.
//
// Form names are text pointers: a request points them at the caller's text.
// The attachment chunk is a counted text that the caller codes with the
// session's text conversion switched off, so its bytes arrive as sent.
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"
#include "zqxdrctrl.h"

constexpr uint32_t kProcGetEntry = 1;
constexpr uint32_t kProcSetEntry = 2;
constexpr uint32_t kProcCreateEntry = 3;
constexpr uint32_t kProcDeleteEntry = 4;
constexpr uint32_t kProcMergeEntry = 37;
constexpr uint32_t kProcGetEntryBLOB = 80;

// Longest form name of a protocol-7 request, and of later ones.
#define ZQ_XDR_FORM_NAME_V7 31
#define ZQ_XDR_FORM_NAME 255

// ---- get ----

typedef struct ZQGetEntryRequest {
  ZQControlPart control;
  char *schema;
  ZQEntryIdList entryId;
  ZQInternalIdList fieldIds;      // the fields to return; empty for all
  uint32_t fieldValuesWanted;     // 1 when the caller asked for the values
} ZQGetEntryRequest;

typedef struct ZQGetEntryRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQEntryIdList entryId;
  ZQInternalIdList fieldIds;
  uint32_t fieldValuesWanted;
} ZQGetEntryRequestV7;

typedef struct ZQGetEntryResult {
  ZQControlPart control;
  ZQFieldValueList fieldValues;
  ZQStatusList status;
} ZQGetEntryResult;

typedef struct ZQGetEntryResultV7 {
  ZQControlPartV7 control;
  ZQFieldValueList fieldValues;
  ZQStatusList status;
} ZQGetEntryResultV7;

// ---- set ----

typedef struct ZQSetEntryRequest {
  ZQControlPart control;
  char *schema;
  ZQEntryIdList entryId;
  ZQFieldValueList fieldValues;
  ZQTimestamp timestamp;          // passed through from the caller
  uint32_t option;                // passed through from the caller
} ZQSetEntryRequest;

typedef struct ZQSetEntryRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQEntryIdList entryId;
  ZQFieldValueList fieldValues;
  ZQTimestamp timestamp;
  uint32_t option;
} ZQSetEntryRequestV7;

// ---- create ----

typedef struct ZQCreateEntryRequest {
  ZQControlPart control;
  char *schema;
  ZQFieldValueList fieldValues;
} ZQCreateEntryRequest;

typedef struct ZQCreateEntryRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQFieldValueList fieldValues;
} ZQCreateEntryRequestV7;

// The new (or merged) entry's id travels as one name(16), also for a join
// form.
typedef struct ZQCreateEntryResult {
  ZQControlPart control;
  ZQEntryIdType entryId;
  ZQStatusList status;
} ZQCreateEntryResult;

typedef struct ZQCreateEntryResultV7 {
  ZQControlPartV7 control;
  ZQEntryIdType entryId;
  ZQStatusList status;
} ZQCreateEntryResultV7;

// ---- delete ----

typedef struct ZQDeleteEntryRequest {
  ZQControlPart control;
  char *schema;
  ZQEntryIdList entryId;
  uint32_t option;                // passed through from the caller
} ZQDeleteEntryRequest;

typedef struct ZQDeleteEntryRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQEntryIdList entryId;
  uint32_t option;
} ZQDeleteEntryRequestV7;

// ---- merge ----

typedef struct ZQMergeEntryRequest {
  ZQControlPart control;
  char *schema;
  ZQFieldValueList fieldValues;
  uint32_t mergeType;             // passed through from the caller
} ZQMergeEntryRequest;

typedef struct ZQMergeEntryRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQFieldValueList fieldValues;
  uint32_t mergeType;
} ZQMergeEntryRequestV7;

// ---- attachment read in chunks ----

typedef struct ZQGetEntryBLOBRequest {
  ZQControlPart control;
  char *schema;
  ZQEntryIdList entryId;
  ZQInternalId fieldId;
} ZQGetEntryBLOBRequest;

typedef struct ZQGetEntryBLOBRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQEntryIdList entryId;
  ZQInternalId fieldId;
} ZQGetEntryBLOBRequestV7;

// One chunk: the first of a transfer starts with the 8-byte header (a
// compressed flag and the data's total length, both big-endian).
typedef struct ZQGetEntryBLOBResult {
  ZQControlPart control;
  uint32_t chunkLength;
  char *chunk;
  ZQStatusList status;
} ZQGetEntryBLOBResult;

typedef struct ZQGetEntryBLOBResultV7 {
  ZQControlPartV7 control;
  uint32_t chunkLength;
  char *chunk;
  ZQStatusList status;
} ZQGetEntryBLOBResultV7;

bool_t xdr_GetEntryRequest(XDR *xdrs, ZQGetEntryRequest *r);
bool_t xdr_GetEntryRequestV8(XDR *xdrs, ZQGetEntryRequestV7 *r);
bool_t xdr_GetEntryRequestV7(XDR *xdrs, ZQGetEntryRequestV7 *r);
bool_t xdr_GetEntryResult(XDR *xdrs, ZQGetEntryResult *r);
bool_t xdr_GetEntryResultV7(XDR *xdrs, ZQGetEntryResultV7 *r);

bool_t xdr_SetEntryRequest(XDR *xdrs, ZQSetEntryRequest *r);
bool_t xdr_SetEntryRequestV8(XDR *xdrs, ZQSetEntryRequestV7 *r);
bool_t xdr_SetEntryRequestV7(XDR *xdrs, ZQSetEntryRequestV7 *r);

bool_t xdr_CreateEntryRequest(XDR *xdrs, ZQCreateEntryRequest *r);
bool_t xdr_CreateEntryRequestV8(XDR *xdrs, ZQCreateEntryRequestV7 *r);
bool_t xdr_CreateEntryRequestV7(XDR *xdrs, ZQCreateEntryRequestV7 *r);
bool_t xdr_CreateEntryResult(XDR *xdrs, ZQCreateEntryResult *r);
bool_t xdr_CreateEntryResultV7(XDR *xdrs, ZQCreateEntryResultV7 *r);

bool_t xdr_DeleteEntryRequest(XDR *xdrs, ZQDeleteEntryRequest *r);
bool_t xdr_DeleteEntryRequestV8(XDR *xdrs, ZQDeleteEntryRequestV7 *r);
bool_t xdr_DeleteEntryRequestV7(XDR *xdrs, ZQDeleteEntryRequestV7 *r);

bool_t xdr_MergeEntryRequest(XDR *xdrs, ZQMergeEntryRequest *r);
bool_t xdr_MergeEntryRequestV8(XDR *xdrs, ZQMergeEntryRequestV7 *r);
bool_t xdr_MergeEntryRequestV7(XDR *xdrs, ZQMergeEntryRequestV7 *r);

bool_t xdr_GetEntryBLOBRequest(XDR *xdrs, ZQGetEntryBLOBRequest *r);
bool_t xdr_GetEntryBLOBRequestV8(XDR *xdrs, ZQGetEntryBLOBRequestV7 *r);
bool_t xdr_GetEntryBLOBRequestV7(XDR *xdrs, ZQGetEntryBLOBRequestV7 *r);
bool_t xdr_GetEntryBLOBResult(XDR *xdrs, ZQGetEntryBLOBResult *r);
bool_t xdr_GetEntryBLOBResultV7(XDR *xdrs, ZQGetEntryBLOBResultV7 *r);
