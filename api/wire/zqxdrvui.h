// zqxdrvui.h: the request and reply records of the view (VUI) procedures:
// get (62), set (63), create (64), delete (65), list (66) and get several
// (88), in their protocol forms.
//
// Records are templates on their control part, as the form records are
// (zqxdrschema.h). Protocol 7 names views in 31 bytes and has neither
// locale nor view type. Procedure 88 asks by form name and view ids in
// protocols 10 and 11; protocols 8 and 9 know only the plain multiple-get
// request (names, mask, time), which has a record of its own, so that the
// newer record never reaches their coding. View id lists come in the
// field list's reply (zqxdrfield.h).
#pragma once

#include <rpc/rpc.h>

#include "zqdefs.h"
#include "zqxdrctrl.h"
#include "zqxdrdef.h"
#include "zqxdrfield.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcGetVUI = 62;
constexpr uint32_t kProcSetVUI = 63;
constexpr uint32_t kProcCreateVUI = 64;
constexpr uint32_t kProcDeleteVUI = 65;
constexpr uint32_t kProcGetListVUI = 66;
constexpr uint32_t kProcGetMultipleVUIs = 88;

template <typename Control>
struct ZQGetVUIRequestT {
  Control control;
  char *schema;
  uint32_t vuiId;
  uint32_t wanted;
};

template <typename Control>
struct ZQGetVUIResultT {
  Control control;
  ZQNameType vuiName;
  ZQLocaleType locale;  // from protocol 8, as is the type
  uint32_t vuiType;
  ZQPropList props;
  ZQCountedText helpText;
  ZQTimestamp timestamp;
  ZQAccessNameType owner;
  ZQAccessNameType lastChanged;
  ZQCountedText changeDiary;
  ZQStatusList status;
};

template <typename Control>
struct ZQSetVUIRequestT {
  Control control;
  char *schema;
  uint32_t vuiId;
  char *vuiName;
  char *locale;  // from protocol 8, as is the type
  uint32_t vuiType;
  uint32_t changeMask;
  ZQPropList props;
  char *helpText;
  char *owner;
  char *changeDiary;
};

// Create sends the set request's members but the change mask, in the
// same order.
template <typename Control>
struct ZQCreateVUIRequestT {
  Control control;
  char *schema;
  uint32_t vuiId;
  char *vuiName;
  char *locale;
  uint32_t vuiType;
  ZQPropList props;
  char *helpText;
  char *owner;
  char *changeDiary;
};

template <typename Control>
struct ZQCreateVUIResultT {
  Control control;
  uint32_t vuiId;
  ZQStatusList status;
};

template <typename Control>
struct ZQDeleteVUIRequestT {
  Control control;
  char *schema;
  uint32_t vuiId;
};

template <typename Control>
struct ZQGetListVUIRequestT {
  Control control;
  char *schema;
  ZQTimestamp changedSince;
};

template <typename Control>
struct ZQGetMultipleVUIsRequestT {
  Control control;
  char *schema;
  ZQInternalIdList vuiIds;
  uint32_t wanted;
  ZQTimestamp changedSince;
};

// The multiple-get request of protocols 8 and 9.
typedef struct ZQGetMultipleVUIsRequestV8 {
  ZQControlPartV7 control;
  ZQNameList names;
  uint32_t wanted;
  ZQTimestamp changedSince;
} ZQGetMultipleVUIsRequestV8;

template <typename Control>
struct ZQGetMultipleVUIsResultT {
  Control control;
  ZQBooleanList exists;
  ZQInternalIdList vuiIds;
  ZQNameList names;
  ZQLocaleList locales;
  ZQUnsignedIntList types;
  ZQPropListList props;
  ZQCountedTextList helpTexts;
  ZQTimestampList timestamps;
  ZQAccessNameList owners;
  ZQAccessNameList lastChanged;
  ZQCountedTextList changeDiaries;
  ZQStatusList status;
};

typedef ZQGetVUIRequestT<ZQControlPart> ZQGetVUIRequest;
typedef ZQGetVUIRequestT<ZQControlPartV7> ZQGetVUIRequestV7;
typedef ZQGetVUIResultT<ZQControlPart> ZQGetVUIResult;
typedef ZQGetVUIResultT<ZQControlPartV7> ZQGetVUIResultV7;
typedef ZQSetVUIRequestT<ZQControlPart> ZQSetVUIRequest;
typedef ZQSetVUIRequestT<ZQControlPartV7> ZQSetVUIRequestV7;
typedef ZQCreateVUIRequestT<ZQControlPart> ZQCreateVUIRequest;
typedef ZQCreateVUIRequestT<ZQControlPartV7> ZQCreateVUIRequestV7;
typedef ZQCreateVUIResultT<ZQControlPart> ZQCreateVUIResult;
typedef ZQCreateVUIResultT<ZQControlPartV7> ZQCreateVUIResultV7;
typedef ZQDeleteVUIRequestT<ZQControlPart> ZQDeleteVUIRequest;
typedef ZQDeleteVUIRequestT<ZQControlPartV7> ZQDeleteVUIRequestV7;
typedef ZQGetListVUIRequestT<ZQControlPart> ZQGetListVUIRequest;
typedef ZQGetListVUIRequestT<ZQControlPartV7> ZQGetListVUIRequestV7;
typedef ZQGetMultipleVUIsRequestT<ZQControlPart> ZQGetMultipleVUIsRequest;
typedef ZQGetMultipleVUIsRequestT<ZQControlPartV7> ZQGetMultipleVUIsRequestV10;
typedef ZQGetMultipleVUIsResultT<ZQControlPart> ZQGetMultipleVUIsResult;
typedef ZQGetMultipleVUIsResultT<ZQControlPartV7> ZQGetMultipleVUIsResultV8;

bool_t xdr_GetVUIRequest(XDR *xdrs, ZQGetVUIRequest *r);
bool_t xdr_GetVUIRequestV8(XDR *xdrs, ZQGetVUIRequestV7 *r);
bool_t xdr_GetVUIRequestV7(XDR *xdrs, ZQGetVUIRequestV7 *r);
bool_t xdr_GetVUIResult(XDR *xdrs, ZQGetVUIResult *r);
bool_t xdr_GetVUIResultV8(XDR *xdrs, ZQGetVUIResultV7 *r);
bool_t xdr_GetVUIResultV7(XDR *xdrs, ZQGetVUIResultV7 *r);
bool_t xdr_SetVUIRequest(XDR *xdrs, ZQSetVUIRequest *r);
bool_t xdr_SetVUIRequestV8(XDR *xdrs, ZQSetVUIRequestV7 *r);
bool_t xdr_SetVUIRequestV7(XDR *xdrs, ZQSetVUIRequestV7 *r);
bool_t xdr_CreateVUIRequest(XDR *xdrs, ZQCreateVUIRequest *r);
bool_t xdr_CreateVUIRequestV8(XDR *xdrs, ZQCreateVUIRequestV7 *r);
bool_t xdr_CreateVUIRequestV7(XDR *xdrs, ZQCreateVUIRequestV7 *r);
bool_t xdr_CreateVUIResult(XDR *xdrs, ZQCreateVUIResult *r);
bool_t xdr_CreateVUIResultV7(XDR *xdrs, ZQCreateVUIResultV7 *r);
bool_t xdr_DeleteVUIRequest(XDR *xdrs, ZQDeleteVUIRequest *r);
bool_t xdr_DeleteVUIRequestV8(XDR *xdrs, ZQDeleteVUIRequestV7 *r);
bool_t xdr_DeleteVUIRequestV7(XDR *xdrs, ZQDeleteVUIRequestV7 *r);
bool_t xdr_GetListVUIRequest(XDR *xdrs, ZQGetListVUIRequest *r);
bool_t xdr_GetListVUIRequestV8(XDR *xdrs, ZQGetListVUIRequestV7 *r);
bool_t xdr_GetListVUIRequestV7(XDR *xdrs, ZQGetListVUIRequestV7 *r);
bool_t xdr_GetMultipleVUIsRequest(XDR *xdrs, ZQGetMultipleVUIsRequest *r);
bool_t xdr_GetMultipleVUIsRequestV10(XDR *xdrs, ZQGetMultipleVUIsRequestV10 *r);
bool_t xdr_GetMultipleVUIsRequestV8(XDR *xdrs, ZQGetMultipleVUIsRequestV8 *r);
bool_t xdr_GetMultipleVUIsResult(XDR *xdrs, ZQGetMultipleVUIsResult *r);
bool_t xdr_GetMultipleVUIsResultV8(XDR *xdrs, ZQGetMultipleVUIsResultV8 *r);
