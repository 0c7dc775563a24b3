// zqxdrsql.h: the request and reply records of the SQL and process
// procedures, plain (59, 61) and on behalf of an active link (116, 117),
// and of the entry calls that take and give XML text (119 to 122).
//
// Each record has one form with the control part of protocols 7 to 10
// (suffix V7, V8 or V9 after the oldest protocol that has the procedure) and
// one with the protocol-11 control part (no suffix); the members after the
// control part are the same in both. Commands, statements and XML texts are
// unbounded text pointers (null goes out as the empty text). The words the
// active-link calls pass through are the caller's workflow values, sent in
// the caller's order. XML delete answers with the status-only result
// (zqxdrctrl.h). The requests of XML create, set and delete are also arms of
// a bulk call (zqxdrbulk.h).
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetListSQL = 59;
constexpr uint32_t kProcExecuteProcess = 61;
constexpr uint32_t kProcGetListSQLForActiveLink = 116;
constexpr uint32_t kProcExecuteProcessForActiveLink = 117;
constexpr uint32_t kProcXMLCreateEntry = 119;
constexpr uint32_t kProcXMLSetEntry = 120;
constexpr uint32_t kProcXMLGetEntry = 121;
constexpr uint32_t kProcXMLDeleteEntry = 122;

// Bits of the outputs-wanted word of the active-link calls.
constexpr uint32_t kWantMatchesOrOutput = 1;  // count (116), status or output (117)
constexpr uint32_t kWantReturnedCommand = 2;

// ---- SQL (59) ----

template <typename Control>
struct GetListSQLRequestT {
  Control control;
  char *sqlCommand;
  uint32_t maxRetrieve;
  uint32_t numMatchesWanted;  // 1 when the caller asked for the count
};
typedef GetListSQLRequestT<ZQControlPart> ZQGetListSQLRequest;
typedef GetListSQLRequestT<ZQControlPartV7> ZQGetListSQLRequestV7;

template <typename Control>
struct GetListSQLResultT {
  Control control;
  ZQValueListList rows;
  uint32_t numMatches;
  ZQStatusList status;
};
typedef GetListSQLResultT<ZQControlPart> ZQGetListSQLResult;
typedef GetListSQLResultT<ZQControlPartV7> ZQGetListSQLResultV7;

// ---- process (61) ----

template <typename Control>
struct ExecuteProcessRequestT {
  Control control;
  char *command;
  uint32_t waitFlag;  // 1 when the caller asked for the status or the output
};
typedef ExecuteProcessRequestT<ZQControlPart> ZQExecuteProcessRequest;
typedef ExecuteProcessRequestT<ZQControlPartV7> ZQExecuteProcessRequestV7;

template <typename Control>
struct ExecuteProcessResultT {
  Control control;
  int32_t returnStatus;
  ZQCountedText output;
  ZQStatusList status;
};
typedef ExecuteProcessResultT<ZQControlPart> ZQExecuteProcessResult;
typedef ExecuteProcessResultT<ZQControlPartV7> ZQExecuteProcessResultV7;

// ---- SQL for an active link (116) ----

template <typename Control>
struct GetListSQLForActiveLinkRequestT {
  Control control;
  ZQNameType activeLink;
  uint32_t actionSelector1;
  int32_t actionSelector2;
  ZQTimestamp timestamp;
  ZQFieldValueList keywordValues;    // empty when the caller gives none
  ZQFieldValueList parameterValues;  // the same
  uint32_t maxRetrieve;
  uint32_t outputsWanted;            // kWantMatchesOrOutput | kWantReturnedCommand
};
typedef GetListSQLForActiveLinkRequestT<ZQControlPart> ZQGetListSQLForActiveLinkRequest;
typedef GetListSQLForActiveLinkRequestT<ZQControlPartV7> ZQGetListSQLForActiveLinkRequestV8;

template <typename Control>
struct GetListSQLForActiveLinkResultT {
  Control control;
  ZQValueListList rows;
  uint32_t numMatches;
  ZQCountedText returnedCommand;
  ZQStatusList status;
};
typedef GetListSQLForActiveLinkResultT<ZQControlPart> ZQGetListSQLForActiveLinkResult;
typedef GetListSQLForActiveLinkResultT<ZQControlPartV7> ZQGetListSQLForActiveLinkResultV8;

// ---- process for an active link (117) ----

template <typename Control>
struct ExecuteProcessForActiveLinkRequestT {
  Control control;
  ZQNameType activeLink;
  uint32_t actionSelector1;
  int32_t actionSelector2;
  int32_t actionSelector3;
  ZQTimestamp timestamp;
  ZQFieldValueList keywordValues;
  ZQFieldValueList parameterValues;
  uint32_t outputsWanted;
};
typedef ExecuteProcessForActiveLinkRequestT<ZQControlPart> ZQExecuteProcessForActiveLinkRequest;
typedef ExecuteProcessForActiveLinkRequestT<ZQControlPartV7> ZQExecuteProcessForActiveLinkRequestV8;

template <typename Control>
struct ExecuteProcessForActiveLinkResultT {
  Control control;
  int32_t returnStatus;
  ZQCountedText output;
  ZQCountedText returnedCommand;
  ZQStatusList status;
};
typedef ExecuteProcessForActiveLinkResultT<ZQControlPart> ZQExecuteProcessForActiveLinkResult;
typedef ExecuteProcessForActiveLinkResultT<ZQControlPartV7> ZQExecuteProcessForActiveLinkResultV8;

// ---- XML entry calls (119 to 122) ----

// The call's texts, passed to the server unchanged and in order.
template <typename Control, int Texts>
struct XMLEntryRequestT {
  Control control;
  char *texts[Texts];
};
typedef XMLEntryRequestT<ZQControlPart, 4> ZQXMLCreateEntryRequest;
typedef XMLEntryRequestT<ZQControlPartV7, 4> ZQXMLCreateEntryRequestV9;
typedef XMLEntryRequestT<ZQControlPart, 6> ZQXMLSetEntryRequest;
typedef XMLEntryRequestT<ZQControlPartV7, 6> ZQXMLSetEntryRequestV9;
typedef XMLEntryRequestT<ZQControlPart, 4> ZQXMLGetEntryRequest;
typedef XMLEntryRequestT<ZQControlPartV7, 4> ZQXMLGetEntryRequestV9;
typedef XMLEntryRequestT<ZQControlPart, 5> ZQXMLDeleteEntryRequest;
typedef XMLEntryRequestT<ZQControlPartV7, 5> ZQXMLDeleteEntryRequestV9;

// The output document of create, set and get.
template <typename Control>
struct XMLEntryResultT {
  Control control;
  ZQCountedText output;
  ZQStatusList status;
};
typedef XMLEntryResultT<ZQControlPart> ZQXMLEntryResult;
typedef XMLEntryResultT<ZQControlPartV7> ZQXMLEntryResultV9;

bool_t xdr_GetListSQLRequest(XDR *xdrs, ZQGetListSQLRequest *r);
bool_t xdr_GetListSQLRequestV7(XDR *xdrs, ZQGetListSQLRequestV7 *r);
bool_t xdr_GetListSQLResult(XDR *xdrs, ZQGetListSQLResult *r);
bool_t xdr_GetListSQLResultV7(XDR *xdrs, ZQGetListSQLResultV7 *r);

bool_t xdr_ExecuteProcessRequest(XDR *xdrs, ZQExecuteProcessRequest *r);
bool_t xdr_ExecuteProcessRequestV7(XDR *xdrs, ZQExecuteProcessRequestV7 *r);
bool_t xdr_ExecuteProcessResult(XDR *xdrs, ZQExecuteProcessResult *r);
bool_t xdr_ExecuteProcessResultV7(XDR *xdrs, ZQExecuteProcessResultV7 *r);

bool_t xdr_GetListSQLForActiveLinkRequest(XDR *xdrs, ZQGetListSQLForActiveLinkRequest *r);
bool_t xdr_GetListSQLForActiveLinkRequestV8(XDR *xdrs, ZQGetListSQLForActiveLinkRequestV8 *r);
bool_t xdr_GetListSQLForActiveLinkResult(XDR *xdrs, ZQGetListSQLForActiveLinkResult *r);
bool_t xdr_GetListSQLForActiveLinkResultV8(XDR *xdrs, ZQGetListSQLForActiveLinkResultV8 *r);

bool_t xdr_ExecuteProcessForActiveLinkRequest(XDR *xdrs, ZQExecuteProcessForActiveLinkRequest *r);
bool_t xdr_ExecuteProcessForActiveLinkRequestV8(XDR *xdrs, ZQExecuteProcessForActiveLinkRequestV8 *r);
bool_t xdr_ExecuteProcessForActiveLinkResult(XDR *xdrs, ZQExecuteProcessForActiveLinkResult *r);
bool_t xdr_ExecuteProcessForActiveLinkResultV8(XDR *xdrs, ZQExecuteProcessForActiveLinkResultV8 *r);

// Create and get share their request layout, and so their routines.
bool_t xdr_XMLCreateEntryRequest(XDR *xdrs, ZQXMLCreateEntryRequest *r);
bool_t xdr_XMLCreateEntryRequestV9(XDR *xdrs, ZQXMLCreateEntryRequestV9 *r);
bool_t xdr_XMLSetEntryRequest(XDR *xdrs, ZQXMLSetEntryRequest *r);
bool_t xdr_XMLSetEntryRequestV9(XDR *xdrs, ZQXMLSetEntryRequestV9 *r);
bool_t xdr_XMLDeleteEntryRequest(XDR *xdrs, ZQXMLDeleteEntryRequest *r);
bool_t xdr_XMLDeleteEntryRequestV9(XDR *xdrs, ZQXMLDeleteEntryRequestV9 *r);
bool_t xdr_XMLEntryResult(XDR *xdrs, ZQXMLEntryResult *r);
bool_t xdr_XMLEntryResultV9(XDR *xdrs, ZQXMLEntryResultV9 *r);
