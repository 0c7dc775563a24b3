// zqxdradmin.h: the request and reply records of the user check (32), whose
// three flags travel as one byte each in a 4-byte unit (V7: the control
// part of protocols 7 to 10); and the wanted-items mask of the localized values, whose
// records are in zqxdrlocal.h.
#pragma once

#include <rpc/rpc.h>

#include "zqadmin.h"
#include "zqxdrctrl.h"
#include "zqxdrlocal.h"

constexpr uint32_t kProcVerifyUser = 32;

// Wanted-items mask of the localized-value requests.
constexpr uint32_t kLocalizedWantValue = 1;
constexpr uint32_t kLocalizedWantTime = 2;

typedef struct ZQVerifyUserRequest {
  ZQControlPart control;
} ZQVerifyUserRequest;

typedef struct ZQVerifyUserResult {
  ZQControlPart control;
  unsigned char adminFlag;
  unsigned char subAdminFlag;
  unsigned char customizeFlag;
  ZQStatusList status;
} ZQVerifyUserResult;

typedef struct ZQVerifyUserRequestV7 {
  ZQControlPartV7 control;
} ZQVerifyUserRequestV7;

typedef struct ZQVerifyUserResultV7 {
  ZQControlPartV7 control;
  unsigned char adminFlag;
  unsigned char subAdminFlag;
  unsigned char customizeFlag;
  ZQStatusList status;
} ZQVerifyUserResultV7;

bool_t xdr_VerifyUserRequestV7(XDR *xdrs, ZQVerifyUserRequestV7 *r);
bool_t xdr_VerifyUserResultV7(XDR *xdrs, ZQVerifyUserResultV7 *r);
bool_t xdr_VerifyUserRequest(XDR *xdrs, ZQVerifyUserRequest *r);
bool_t xdr_VerifyUserResult(XDR *xdrs, ZQVerifyUserResult *r);
