// zqxdrsession.h: the request and reply records of the session-level
// procedures in each protocol form: cancel (81), signal (100) and the
// form-cache check (94). Protocol 11 heads them with its control part,
// protocols 7 to 10 with the older one; protocols 7 and 8 send signal types
// alone, and protocol 7 has neither the third cache time nor the changed
// guides, and answers with access names where later protocols send counted
// texts.
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcValidateFormCache = 94;
constexpr uint32_t kProcCancel = 81;
constexpr uint32_t kProcSignal = 100;

typedef struct ZQCancelRequest {
  ZQControlPart control;
} ZQCancelRequest;

typedef struct ZQCancelRequestV7 {
  ZQControlPartV7 control;
} ZQCancelRequestV7;

// Protocols 9 to 11: type and argument of each signal.
typedef struct ZQSignalRequest {
  ZQControlPart control;
  ZQSignalList signals;
} ZQSignalRequest;

typedef struct ZQSignalRequestV9 {
  ZQControlPartV7 control;
  ZQSignalList signals;
} ZQSignalRequestV9;

// Protocols 7 and 8: the signal types alone.
typedef struct ZQSignalTypeList {
  uint32_t numItems;
  int32_t *items;
} ZQSignalTypeList;

typedef struct ZQSignalRequestV7 {
  ZQControlPartV7 control;
  ZQSignalTypeList signals;
} ZQSignalRequestV7;

typedef struct ZQValidateFormCacheRequest {
  ZQControlPart control;
  char *schema;  // string(255)
  int32_t time1;
  int32_t time2;
  int32_t time3;
} ZQValidateFormCacheRequest;

typedef struct ZQValidateFormCacheRequestV8 {
  ZQControlPartV7 control;
  char *schema;  // string(255)
  int32_t time1;
  int32_t time2;
  int32_t time3;
} ZQValidateFormCacheRequestV8;

typedef struct ZQValidateFormCacheRequestV7 {
  ZQControlPartV7 control;
  char *schema;  // string(31)
  int32_t time1;
  int32_t time2;
} ZQValidateFormCacheRequestV7;

typedef struct ZQValidateFormCacheResult {
  ZQControlPart control;
  ZQTimestamp formLastChanged;
  int32_t numActiveLinks;
  int32_t numChangedActiveLinks;
  ZQCountedTextList changedMenus;
  ZQTimestamp groupsLastChanged;
  ZQTimestamp userLastChanged;
  ZQCountedTextList changedGuides;
  ZQStatusList status;
} ZQValidateFormCacheResult;

typedef struct ZQValidateFormCacheResultV8 {
  ZQControlPartV7 control;
  ZQTimestamp formLastChanged;
  int32_t numActiveLinks;
  int32_t numChangedActiveLinks;
  ZQCountedTextList changedMenus;
  ZQTimestamp groupsLastChanged;
  ZQTimestamp userLastChanged;
  ZQCountedTextList changedGuides;
  ZQStatusList status;
} ZQValidateFormCacheResultV8;

typedef struct ZQValidateFormCacheResultV7 {
  ZQControlPartV7 control;
  ZQTimestamp formLastChanged;
  int32_t numActiveLinks;
  int32_t numChangedActiveLinks;
  ZQAccessNameList changedMenus;
  ZQTimestamp groupsLastChanged;
  ZQTimestamp userLastChanged;
  ZQStatusList status;
} ZQValidateFormCacheResultV7;

bool_t xdr_CancelRequest(XDR *xdrs, ZQCancelRequest *r);
bool_t xdr_CancelRequestV7(XDR *xdrs, ZQCancelRequestV7 *r);
bool_t xdr_ZQSignalStruct(XDR *xdrs, ZQSignalStruct *s);
bool_t xdr_ZQSignalList(XDR *xdrs, ZQSignalList *l);
bool_t xdr_ZQSignalTypeList(XDR *xdrs, ZQSignalTypeList *l);
bool_t xdr_SignalRequest(XDR *xdrs, ZQSignalRequest *r);
bool_t xdr_SignalRequestV9(XDR *xdrs, ZQSignalRequestV9 *r);
bool_t xdr_SignalRequestV7(XDR *xdrs, ZQSignalRequestV7 *r);
bool_t xdr_ValidateFormCacheRequest(XDR *xdrs, ZQValidateFormCacheRequest *r);
bool_t xdr_ValidateFormCacheRequestV8(XDR *xdrs, ZQValidateFormCacheRequestV8 *r);
bool_t xdr_ValidateFormCacheRequestV7(XDR *xdrs, ZQValidateFormCacheRequestV7 *r);
bool_t xdr_ValidateFormCacheResult(XDR *xdrs, ZQValidateFormCacheResult *r);
bool_t xdr_ValidateFormCacheResultV8(XDR *xdrs, ZQValidateFormCacheResultV8 *r);
bool_t xdr_ValidateFormCacheResultV7(XDR *xdrs, ZQValidateFormCacheResultV7 *r);
