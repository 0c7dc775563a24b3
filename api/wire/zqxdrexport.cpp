// The records of definition export and import on the wire (see
// zqxdrexport.h).
#include "zqxdrexport.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

bool_t ItemV7(XDR *xdrs, ZQStructItemStruct *item) {
  return CodeUnsigned(xdrs, &item->type) && xdr_ZQAccessNameType(xdrs, item->name);
}

bool_t Item(XDR *xdrs, ZQStructItemStruct *item) {
  return CodeUnsigned(xdrs, &item->type) && xdr_ZQNameType(xdrs, item->name) &&
         xdr_ZQCountedTextList(xdrs, reinterpret_cast<ZQCountedTextList *>(&item->selectedElements));
}

template <int P, typename R>
bool_t ExportRequest(XDR *xdrs, R *r) {
  if (!Control(xdrs, &r->control)) return FALSE;
  if (P == 7)
    return xdr_ZQStructItemListV7(xdrs, &r->items) && xdr_StringPointer(xdrs, &r->displayTag, kExportTagBytesV7);
  return xdr_ZQStructItemList(xdrs, &r->items) && xdr_StringPointer(xdrs, &r->displayTag, kExportTagBytes) &&
         CodeUnsigned(xdrs, &r->vuiType) && (P < 10 || xdr_ZQWorkflowLockStruct(xdrs, &r->lock));
}

template <typename R>
bool_t ExportResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCountedText(xdrs, &r->part) && xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t ImportRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) &&
         (P == 7 ? xdr_ZQStructItemListV7(xdrs, &r->items) : xdr_ZQStructItemList(xdrs, &r->items)) &&
         xdr_ZQCountedText(xdrs, &r->part) && CodeUnsigned(xdrs, &r->option);
}

}  // namespace

// A record whose decoding fails releases what it took.
#define ZQ_WHOLE(name, Type, body)                                   \
  static bool_t name##Body(XDR *xdrs, Type *r) { return body; } \
  bool_t name(XDR *xdrs, Type *r) { return CodeWhole(xdrs, r, name##Body); }

bool_t xdr_ZQStructItemList(XDR *xdrs, ZQStructItemList *l) { return CodeList(xdrs, l, Item); }
bool_t xdr_ZQStructItemListV7(XDR *xdrs, ZQStructItemList *l) { return CodeList(xdrs, l, ItemV7); }

bool_t xdr_ZQWorkflowLockStruct(XDR *xdrs, ZQWorkflowLockStruct *lock) {
  return CodeInt(xdrs, &lock->lockType) && xdr_ZQAccessNameType(xdrs, lock->lockKey);
}

ZQ_WHOLE(xdr_ExportRequest, ZQExportRequest, ExportRequest<11>(xdrs, r))
ZQ_WHOLE(xdr_ExportRequestV10, ZQExportRequestV10, ExportRequest<10>(xdrs, r))
ZQ_WHOLE(xdr_ExportRequestV8, ZQExportRequestV8, ExportRequest<8>(xdrs, r))
ZQ_WHOLE(xdr_ExportRequestV7, ZQExportRequestV7, ExportRequest<7>(xdrs, r))
ZQ_WHOLE(xdr_ExportResult, ZQExportResult, ExportResult(xdrs, r))
ZQ_WHOLE(xdr_ExportResultV7, ZQExportResultV7, ExportResult(xdrs, r))
ZQ_WHOLE(xdr_ImportRequest, ZQImportRequest, ImportRequest<11>(xdrs, r))
ZQ_WHOLE(xdr_ImportRequestV8, ZQImportRequestV8, ImportRequest<8>(xdrs, r))
ZQ_WHOLE(xdr_ImportRequestV7, ZQImportRequestV7, ImportRequest<7>(xdrs, r))
