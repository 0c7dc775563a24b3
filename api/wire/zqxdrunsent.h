// zqxdrunsent.h: the records of the procedures no operation of the client
// sends. Procedure 58: two words, a name, a third word and a text, answered
// with a text; the name is bound at 255 bytes in protocol 11 and at 31
// before. Procedures 26 to 29 and 31, which only protocols 7 to 9 have: a
// name of at most 30 characters and what follows it (30 shares the records
// of the character menu list, zqxdrmenu.h).
#pragma once

#include <rpc/rpc.h>

#include "zqtypes.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcUnsent26 = 26;
constexpr uint32_t kProcUnsent27 = 27;
constexpr uint32_t kProcUnsent28 = 28;
constexpr uint32_t kProcUnsent29 = 29;
constexpr uint32_t kProcUnsent30 = 30;
constexpr uint32_t kProcUnsent31 = 31;
constexpr uint32_t kProcUnsent58 = 58;

typedef struct ZQUnsent26RequestV7 {
  ZQControlPartV7 control;
  char *name;  // string(31)
  uint32_t word;
} ZQUnsent26RequestV7;

typedef struct ZQUnsent26ResultV7 {
  ZQControlPartV7 control;
  ZQInternalIdList ids;
  ZQCountedText first;  // text(256)
  ZQCountedText second;
  int32_t time;
  ZQAccessNameType name1;
  ZQAccessNameType name2;
  ZQCountedText third;
  ZQStatusList status;
} ZQUnsent26ResultV7;

// 27 sends all members, 28 leaves out the word and the short text.
typedef struct ZQUnsent27RequestV7 {
  ZQControlPartV7 control;
  char *name;  // string(31)
  uint32_t word;
  char *shortText;  // string(31)
  ZQInternalIdList ids;
  char *text256;
  char *text1;
  char *name2;  // string(31)
  char *text2;
} ZQUnsent27RequestV7;
typedef ZQUnsent27RequestV7 ZQUnsent28RequestV7;

// 29 and 31.
typedef struct ZQUnsentNameRequestV7 {
  ZQControlPartV7 control;
  char *name;  // string(31)
} ZQUnsentNameRequestV7;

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

bool_t xdr_Unsent26RequestV7(XDR *xdrs, ZQUnsent26RequestV7 *r);
bool_t xdr_Unsent26ResultV7(XDR *xdrs, ZQUnsent26ResultV7 *r);
bool_t xdr_Unsent27RequestV7(XDR *xdrs, ZQUnsent27RequestV7 *r);
bool_t xdr_Unsent28RequestV7(XDR *xdrs, ZQUnsent28RequestV7 *r);
bool_t xdr_UnsentNameRequestV7(XDR *xdrs, ZQUnsentNameRequestV7 *r);
bool_t xdr_Unsent58Request(XDR *xdrs, ZQUnsent58Request *r);
bool_t xdr_Unsent58RequestV7(XDR *xdrs, ZQUnsent58RequestV7 *r);
bool_t xdr_Unsent58Result(XDR *xdrs, ZQUnsent58Result *r);
bool_t xdr_Unsent58ResultV7(XDR *xdrs, ZQUnsent58ResultV7 *r);
