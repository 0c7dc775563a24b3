// zqxdrbulk.h: the bulk entry transaction on the wire (procedure 134): the
// request is a list of queued calls, each its call type (ZQBULK_* of
// zqtypes.h) and the call's whole request record, control part included;
// the reply has the transaction's status list and then one result per call,
// each the whole reply record of its call type. Protocol 11 carries the
// protocol-11 records, protocol 10 the records of protocols 8 to 10. A call
// type above 7 fails the coding of the whole list.
#pragma once

#include <rpc/rpc.h>
#include <stdint.h>

#include "zqtypes.h"
#include "zqxdrctrl.h"
#include "zqxdrentry.h"
#include "zqxdrsql.h"

constexpr uint32_t kProcEndBulkEntryTransaction = 134;
constexpr uint32_t kLastBulkCallType = ZQBULK_XML_DELETE;

// One queued call. Its request record travels as the bytes that the
// record's routine coded when the call was queued (a whole number of XDR
// units), so the queue needs no deep copy of the caller's record. Decoding
// checks the arm with the routine of its call type and keeps it coded.
typedef struct ZQBulkEntryCallStruct {
  uint32_t callType;
  uint32_t armLength;
  char *arm;
} ZQBulkEntryCallStruct;

typedef struct ZQBulkEntryCallList {
  uint32_t numItems;
  ZQBulkEntryCallStruct *items;
} ZQBulkEntryCallList;

template <typename Control>
struct EndBulkEntryTransactionRequestT {
  Control control;
  ZQBulkEntryCallList calls;
};
typedef EndBulkEntryTransactionRequestT<ZQControlPart> ZQEndBulkEntryTransactionRequest;
typedef EndBulkEntryTransactionRequestT<ZQControlPartV7> ZQEndBulkEntryTransactionRequestV10;

// One call's result as the server sends it: the reply record of the call.
template <typename CreateResult, typename StatusResult, typename XMLResult>
struct BulkEntryReturnRecordT {
  uint32_t callType;
  union {
    CreateResult create;  // 1 and 4
    StatusResult status;  // 2, 3 and 7
    XMLResult xml;        // 5 and 6
  } u;
};
typedef BulkEntryReturnRecordT<ZQCreateEntryResult, ZQStatusOnlyResult, ZQXMLEntryResult>
    ZQBulkEntryReturnRecord;
typedef BulkEntryReturnRecordT<ZQCreateEntryResultV7, ZQStatusOnlyResultV7, ZQXMLEntryResultV9>
    ZQBulkEntryReturnRecordV10;

typedef struct ZQBulkEntryReturnRecordList {
  uint32_t numItems;
  ZQBulkEntryReturnRecord *items;
} ZQBulkEntryReturnRecordList;

typedef struct ZQBulkEntryReturnRecordListV10 {
  uint32_t numItems;
  ZQBulkEntryReturnRecordV10 *items;
} ZQBulkEntryReturnRecordListV10;

// The status list comes before the results.
typedef struct ZQEndBulkEntryTransactionResult {
  ZQControlPart control;
  ZQStatusList status;
  ZQBulkEntryReturnRecordList results;
} ZQEndBulkEntryTransactionResult;

typedef struct ZQEndBulkEntryTransactionResultV10 {
  ZQControlPartV7 control;
  ZQStatusList status;
  ZQBulkEntryReturnRecordListV10 results;
} ZQEndBulkEntryTransactionResultV10;

bool_t xdr_ZQBulkEntryCallStruct(XDR *xdrs, ZQBulkEntryCallStruct *c);
bool_t xdr_ZQBulkEntryCallStructV10(XDR *xdrs, ZQBulkEntryCallStruct *c);
bool_t xdr_ZQBulkEntryCallList(XDR *xdrs, ZQBulkEntryCallList *l);
bool_t xdr_ZQBulkEntryCallListV10(XDR *xdrs, ZQBulkEntryCallList *l);
bool_t xdr_ZQBulkEntryReturn(XDR *xdrs, ZQBulkEntryReturnRecord *r);
bool_t xdr_ZQBulkEntryReturnV10(XDR *xdrs, ZQBulkEntryReturnRecordV10 *r);
bool_t xdr_ZQBulkEntryReturnList(XDR *xdrs, ZQBulkEntryReturnRecordList *l);
bool_t xdr_ZQBulkEntryReturnListV10(XDR *xdrs, ZQBulkEntryReturnRecordListV10 *l);
bool_t xdr_EndBulkEntryTransactionRequest(XDR *xdrs, ZQEndBulkEntryTransactionRequest *r);
bool_t xdr_EndBulkEntryTransactionRequestV10(XDR *xdrs, ZQEndBulkEntryTransactionRequestV10 *r);
bool_t xdr_EndBulkEntryTransactionResult(XDR *xdrs, ZQEndBulkEntryTransactionResult *r);
bool_t xdr_EndBulkEntryTransactionResultV10(XDR *xdrs, ZQEndBulkEntryTransactionResultV10 *r);
