// The support-file and server-file records (see zqxdrsupport.h).
#include "zqxdrsupport.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

// The file type, the object's name and its id.
template <int P, typename R>
bool_t Address(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeUnsigned(xdrs, &r->fileType) &&
         xdr_StringPointer(xdrs, &r->name, P == 7 ? 31 : 255) && CodeUnsigned(xdrs, &r->objectId);
}

template <int P, typename R>
bool_t GetRequest(XDR *xdrs, R *r) {
  return Address<P>(xdrs, r) && CodeUnsigned(xdrs, &r->fileId) && CodeUnsigned(xdrs, &r->contentsWanted);
}

template <typename R>
bool_t GetResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQTimestamp(xdrs, &r->timestamp) && xdr_ZQCountedText(xdrs, &r->chunk) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <int P, typename R>
bool_t SetRequest(XDR *xdrs, R *r) {
  return Address<P>(xdrs, r) && CodeUnsigned(xdrs, &r->fileId) && xdr_ZQCountedText(xdrs, &r->chunk);
}

template <int P, typename R>
bool_t DeleteRequest(XDR *xdrs, R *r) {
  return Address<P>(xdrs, r) && CodeUnsigned(xdrs, &r->fileId);
}

template <int P, typename R>
bool_t ListRequest(XDR *xdrs, R *r) {
  return Address<P>(xdrs, r) && xdr_ZQTimestamp(xdrs, &r->changedSince);
}

template <typename R>
bool_t ServerFileRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_StringPointer(xdrs, &r->fileName, ZQ_XDR_UNBOUNDED);
}

template <typename R>
bool_t ServerFileResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCountedText(xdrs, &r->chunk) && xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_FILE_CODER(name, Record, body) \
  bool_t name(XDR *xdrs, Record *r) { return CodeWhole(xdrs, r, body); }

ZQ_FILE_CODER(xdr_GetSupportFileRequest, ZQGetSupportFileRequest, (GetRequest<11, ZQGetSupportFileRequest>))
ZQ_FILE_CODER(xdr_GetSupportFileRequestV8, ZQGetSupportFileRequestV7, (GetRequest<8, ZQGetSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_GetSupportFileRequestV7, ZQGetSupportFileRequestV7, (GetRequest<7, ZQGetSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_GetSupportFileResult, ZQGetSupportFileResult, GetResult<ZQGetSupportFileResult>)
ZQ_FILE_CODER(xdr_GetSupportFileResultV7, ZQGetSupportFileResultV7, GetResult<ZQGetSupportFileResultV7>)
ZQ_FILE_CODER(xdr_SetSupportFileRequest, ZQSetSupportFileRequest, (SetRequest<11, ZQSetSupportFileRequest>))
ZQ_FILE_CODER(xdr_SetSupportFileRequestV8, ZQSetSupportFileRequestV7, (SetRequest<8, ZQSetSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_SetSupportFileRequestV7, ZQSetSupportFileRequestV7, (SetRequest<7, ZQSetSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_DeleteSupportFileRequest, ZQDeleteSupportFileRequest,
              (DeleteRequest<11, ZQDeleteSupportFileRequest>))
ZQ_FILE_CODER(xdr_DeleteSupportFileRequestV8, ZQDeleteSupportFileRequestV7,
              (DeleteRequest<8, ZQDeleteSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_DeleteSupportFileRequestV7, ZQDeleteSupportFileRequestV7,
              (DeleteRequest<7, ZQDeleteSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_GetListSupportFileRequest, ZQGetListSupportFileRequest,
              (ListRequest<11, ZQGetListSupportFileRequest>))
ZQ_FILE_CODER(xdr_GetListSupportFileRequestV8, ZQGetListSupportFileRequestV7,
              (ListRequest<8, ZQGetListSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_GetListSupportFileRequestV7, ZQGetListSupportFileRequestV7,
              (ListRequest<7, ZQGetListSupportFileRequestV7>))
ZQ_FILE_CODER(xdr_GetServerFileRequest, ZQGetServerFileRequest, ServerFileRequest<ZQGetServerFileRequest>)
ZQ_FILE_CODER(xdr_GetServerFileRequestV7, ZQGetServerFileRequestV7, ServerFileRequest<ZQGetServerFileRequestV7>)
ZQ_FILE_CODER(xdr_GetServerFileResult, ZQGetServerFileResult, ServerFileResult<ZQGetServerFileResult>)
ZQ_FILE_CODER(xdr_GetServerFileResultV7, ZQGetServerFileResultV7, ServerFileResult<ZQGetServerFileResultV7>)
