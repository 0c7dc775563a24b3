// zqxdrsupport.h: the request and reply records of the support-file
// procedures, read (68), write (69, and 70 with the same records), delete
// (71) and list (72), and of the server-file read (45). A file travels in
// chunks as one counted text per request or reply; the chunk size,
// continuation and last-chunk byte are the control part's. Object names are
// string(31) in protocol 7 and string(255) later; nothing else differs
// between the protocols but the control part. File id lists come in the
// field list's reply (zqxdrfield.h).
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"
#include "zqxdrctrl.h"
#include "zqxdrfield.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetServerFile = 45;
constexpr uint32_t kProcGetSupportFile = 68;
constexpr uint32_t kProcSetSupportFile = 69;
constexpr uint32_t kProcCreateSupportFile = 70;
constexpr uint32_t kProcDeleteSupportFile = 71;
constexpr uint32_t kProcGetListSupportFile = 72;

// The address of a support file; the last word is the contents-wanted flag
// of a read and absent elsewhere.
template <typename Control>
struct ZQGetSupportFileRequestT {
  Control control;
  uint32_t fileType;
  char *name;
  uint32_t objectId;
  uint32_t fileId;
  uint32_t contentsWanted;
};

template <typename Control>
struct ZQGetSupportFileResultT {
  Control control;
  ZQTimestamp timestamp;
  ZQCountedText chunk;
  ZQStatusList status;
};

template <typename Control>
struct ZQSetSupportFileRequestT {
  Control control;
  uint32_t fileType;
  char *name;
  uint32_t objectId;
  uint32_t fileId;
  ZQCountedText chunk;
};

template <typename Control>
struct ZQDeleteSupportFileRequestT {
  Control control;
  uint32_t fileType;
  char *name;
  uint32_t objectId;
  uint32_t fileId;
};

template <typename Control>
struct ZQGetListSupportFileRequestT {
  Control control;
  uint32_t fileType;
  char *name;
  uint32_t objectId;
  ZQTimestamp changedSince;
};

template <typename Control>
struct ZQGetServerFileRequestT {
  Control control;
  char *fileName;
};

template <typename Control>
struct ZQGetServerFileResultT {
  Control control;
  ZQCountedText chunk;
  ZQStatusList status;
};

typedef ZQGetSupportFileRequestT<ZQControlPart> ZQGetSupportFileRequest;
typedef ZQGetSupportFileRequestT<ZQControlPartV7> ZQGetSupportFileRequestV7;
typedef ZQGetSupportFileResultT<ZQControlPart> ZQGetSupportFileResult;
typedef ZQGetSupportFileResultT<ZQControlPartV7> ZQGetSupportFileResultV7;
typedef ZQSetSupportFileRequestT<ZQControlPart> ZQSetSupportFileRequest;
typedef ZQSetSupportFileRequestT<ZQControlPartV7> ZQSetSupportFileRequestV7;
typedef ZQDeleteSupportFileRequestT<ZQControlPart> ZQDeleteSupportFileRequest;
typedef ZQDeleteSupportFileRequestT<ZQControlPartV7> ZQDeleteSupportFileRequestV7;
typedef ZQGetListSupportFileRequestT<ZQControlPart> ZQGetListSupportFileRequest;
typedef ZQGetListSupportFileRequestT<ZQControlPartV7> ZQGetListSupportFileRequestV7;
typedef ZQGetServerFileRequestT<ZQControlPart> ZQGetServerFileRequest;
typedef ZQGetServerFileRequestT<ZQControlPartV7> ZQGetServerFileRequestV7;
typedef ZQGetServerFileResultT<ZQControlPart> ZQGetServerFileResult;
typedef ZQGetServerFileResultT<ZQControlPartV7> ZQGetServerFileResultV7;

bool_t xdr_GetSupportFileRequest(XDR *xdrs, ZQGetSupportFileRequest *r);
bool_t xdr_GetSupportFileRequestV8(XDR *xdrs, ZQGetSupportFileRequestV7 *r);
bool_t xdr_GetSupportFileRequestV7(XDR *xdrs, ZQGetSupportFileRequestV7 *r);
bool_t xdr_GetSupportFileResult(XDR *xdrs, ZQGetSupportFileResult *r);
bool_t xdr_GetSupportFileResultV7(XDR *xdrs, ZQGetSupportFileResultV7 *r);
bool_t xdr_SetSupportFileRequest(XDR *xdrs, ZQSetSupportFileRequest *r);
bool_t xdr_SetSupportFileRequestV8(XDR *xdrs, ZQSetSupportFileRequestV7 *r);
bool_t xdr_SetSupportFileRequestV7(XDR *xdrs, ZQSetSupportFileRequestV7 *r);
bool_t xdr_DeleteSupportFileRequest(XDR *xdrs, ZQDeleteSupportFileRequest *r);
bool_t xdr_DeleteSupportFileRequestV8(XDR *xdrs, ZQDeleteSupportFileRequestV7 *r);
bool_t xdr_DeleteSupportFileRequestV7(XDR *xdrs, ZQDeleteSupportFileRequestV7 *r);
bool_t xdr_GetListSupportFileRequest(XDR *xdrs, ZQGetListSupportFileRequest *r);
bool_t xdr_GetListSupportFileRequestV8(XDR *xdrs, ZQGetListSupportFileRequestV7 *r);
bool_t xdr_GetListSupportFileRequestV7(XDR *xdrs, ZQGetListSupportFileRequestV7 *r);
bool_t xdr_GetServerFileRequest(XDR *xdrs, ZQGetServerFileRequest *r);
bool_t xdr_GetServerFileRequestV7(XDR *xdrs, ZQGetServerFileRequestV7 *r);
bool_t xdr_GetServerFileResult(XDR *xdrs, ZQGetServerFileResult *r);
bool_t xdr_GetServerFileResultV7(XDR *xdrs, ZQGetServerFileResultV7 *r);
