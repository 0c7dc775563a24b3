// zqxdrctrl.h: the control part that heads every request and reply, in its
// protocol-11 form and in the form of protocols 7 to 10, the status records
// and the status-only result. The API fills the protocol-11 form for every
// request; the version conversions turn it into the older one.
#pragma once

#include <rpc/rpc.h>

#include "zqactns.h"
#include "zqtypes.h"

#define ZQ_LOCALIZATION_TEXTS 6
// Byte-list type of the client identity.
#define ZQ_CLIENT_IDENTITY_TYPE 7

// Control part of protocol 11.
typedef struct ZQControlPart {
  int32_t cacheId;
  ZQTimestamp operationTime;
  ZQAccessNameType user;
  ZQAccessNameType password;        // scrambled with the operation time as seed
  ZQByteList clientIdentity;        // "%u:%s:%s" and its terminator
  ZQAccessNameType reservedName;
  char *localization[ZQ_LOCALIZATION_TEXTS];  // the locale first; null when empty
  uint32_t logMask;
  uint32_t variable8;
  uint32_t clientType;
  uint32_t timeout;                 // seconds
  ZQFieldValueList reservedList;
  ZQTimestamp reservedTime;
  uint32_t reserved1;
  uint32_t reserved2;
  uint32_t options;                 // bit 0: session variable 9
  uint32_t partSize;
  int32_t continuation;
  ZQBoolean lastPart;
} ZQControlPart;

// Control part of protocols 7 to 10.
typedef struct ZQControlPartV7 {
  int32_t cacheId;
  ZQTimestamp operationTime;
  ZQAccessNameType user;
  ZQAccessNameType password;
  ZQLocaleType locale;
  ZQByteList clientIdentity;
  uint32_t logMask;
  uint32_t variable8;
  uint32_t clientType;
  uint32_t timeout;
  ZQTimestamp reservedTime;
  uint32_t reserved1;
  uint32_t reserved2;
  uint32_t options;
  uint32_t partSize;
  int32_t continuation;
  ZQBoolean lastPart;
} ZQControlPartV7;

// The reply of every procedure that answers with its status alone.
typedef struct ZQStatusOnlyResult {
  ZQControlPart control;
  ZQStatusList status;
} ZQStatusOnlyResult;

typedef struct ZQStatusOnlyResultV7 {
  ZQControlPartV7 control;
  ZQStatusList status;
} ZQStatusOnlyResultV7;

bool_t xdr_ZQControlStruct(XDR *xdrs, ZQControlPart *c);
bool_t xdr_ZQControlStructV7(XDR *xdrs, ZQControlPartV7 *c);
bool_t xdr_ZQStatusStruct(XDR *xdrs, ZQStatusStruct *s);
bool_t xdr_ZQStatusList(XDR *xdrs, ZQStatusList *l);
bool_t xdr_StatusOnlyResult(XDR *xdrs, ZQStatusOnlyResult *r);
bool_t xdr_StatusOnlyResultV7(XDR *xdrs, ZQStatusOnlyResultV7 *r);
bool_t xdr_ZQFilterStatusStruct(XDR *xdrs, ZQFilterStatusStruct *s);
bool_t xdr_ZQMessageStruct(XDR *xdrs, ZQMessageStruct *m);
