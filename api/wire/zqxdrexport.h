// zqxdrexport.h: the request and reply records of definition export (34),
// import (35) and un-import (124), with the item lists they name.
//
// An item's name travels as name(31) in protocol 7 and as name(255) with
// its selected elements as counted texts from protocol 8; the selected
// elements are the calls' own copies turned into counted texts in place
// (ConvertStructItemListToWire). Suffixes name the oldest protocol of a
// form: V7, V8 and V10 records carry the control part of protocols 7 to 10,
// records without a suffix the protocol-11 one.
#pragma once

#include <rpc/rpc.h>

#include "zqdefs.h"
#include "zqtypes.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcExport = 34;
constexpr uint32_t kProcImport = 35;
constexpr uint32_t kProcUnImport = 124;

// The display tag's bound: 31 bytes in protocol 7, 255 later.
constexpr u_int kExportTagBytesV7 = 31;
constexpr u_int kExportTagBytes = 255;

// The lock travels from protocol 10: its type, 0 without one, and its key
// as name(31).
template <typename Control>
struct ExportRequestT {
  Control control;
  ZQStructItemList items;
  char *displayTag;
  uint32_t vuiType;  // from protocol 8
  ZQWorkflowLockStruct lock;
};
typedef ExportRequestT<ZQControlPart> ZQExportRequest;
typedef ExportRequestT<ZQControlPartV7> ZQExportRequestV7;
typedef ZQExportRequestV7 ZQExportRequestV8;
typedef ZQExportRequestV7 ZQExportRequestV10;

// One part of the export data, sent unconverted.
template <typename Control>
struct ExportResultT {
  Control control;
  ZQCountedText part;
  ZQStatusList status;
};
typedef ExportResultT<ZQControlPart> ZQExportResult;
typedef ExportResultT<ZQControlPartV7> ZQExportResultV7;

// Import and un-import: one part of the (compressed) text per request.
template <typename Control>
struct ImportRequestT {
  Control control;
  ZQStructItemList items;
  ZQCountedText part;
  uint32_t option;
};
typedef ImportRequestT<ZQControlPart> ZQImportRequest;
typedef ImportRequestT<ZQControlPartV7> ZQImportRequestV7;
typedef ZQImportRequestV7 ZQImportRequestV8;

bool_t xdr_ZQStructItemList(XDR *xdrs, ZQStructItemList *l);
bool_t xdr_ZQStructItemListV7(XDR *xdrs, ZQStructItemList *l);
bool_t xdr_ZQWorkflowLockStruct(XDR *xdrs, ZQWorkflowLockStruct *lock);

bool_t xdr_ExportRequest(XDR *xdrs, ZQExportRequest *r);
bool_t xdr_ExportRequestV10(XDR *xdrs, ZQExportRequestV10 *r);
bool_t xdr_ExportRequestV8(XDR *xdrs, ZQExportRequestV8 *r);
bool_t xdr_ExportRequestV7(XDR *xdrs, ZQExportRequestV7 *r);
bool_t xdr_ExportResult(XDR *xdrs, ZQExportResult *r);
bool_t xdr_ExportResultV7(XDR *xdrs, ZQExportResultV7 *r);
bool_t xdr_ImportRequest(XDR *xdrs, ZQImportRequest *r);
bool_t xdr_ImportRequestV8(XDR *xdrs, ZQImportRequestV8 *r);
bool_t xdr_ImportRequestV7(XDR *xdrs, ZQImportRequestV7 *r);
