// zqxdrunsent.h: the records of procedure 58, which no operation of the
// client sends: two words, a name, a third word and a text, answered with
// a text. The name is bound at 255 bytes in protocol 11 and at 31 before.
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"
#include "zqxdrctrl.h"

constexpr uint32_t kProcUnsent58 = 58;

typedef struct ZQUnsent58Request {
  ZQControlPart control;
  uint32_t first;
  uint32_t second;
  char *name;  // string(255)
  uint32_t id;
  char *text;
} ZQUnsent58Request;

typedef struct ZQUnsent58RequestV7 {
  ZQControlPartV7 control;
  uint32_t first;
  uint32_t second;
  char *name;  // string(31)
  uint32_t id;
  char *text;
} ZQUnsent58RequestV7;

typedef struct ZQUnsent58Result {
  ZQControlPart control;
  char *text;
  ZQStatusList status;
} ZQUnsent58Result;

typedef struct ZQUnsent58ResultV7 {
  ZQControlPartV7 control;
  char *text;
  ZQStatusList status;
} ZQUnsent58ResultV7;

bool_t xdr_Unsent58Request(XDR *xdrs, ZQUnsent58Request *r);
bool_t xdr_Unsent58RequestV7(XDR *xdrs, ZQUnsent58RequestV7 *r);
bool_t xdr_Unsent58Result(XDR *xdrs, ZQUnsent58Result *r);
bool_t xdr_Unsent58ResultV7(XDR *xdrs, ZQUnsent58ResultV7 *r);
