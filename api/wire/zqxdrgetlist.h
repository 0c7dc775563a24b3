// zqxdrgetlist.h: the request record of the entry queries (get-list with
// short descriptions and get-list with field values share it) in each
// protocol form. The forms differ in the control part (protocol 11 against
// 7 to 10), the form name's bound and qualification form (protocol 7) and
// the retrieval words after the sort list. Form names are text pointers:
// a request points them at the caller's text. The replies are in
// zqxdrquery.h.
#pragma once

#include <rpc/rpc.h>

#include "zqqual.h"
#include "zqxdrctrl.h"

// Longest form name of a protocol-7 request, and of later ones.
#define ZQ_XDR_FORM_NAME_V7 31
#define ZQ_XDR_FORM_NAME 255

// Protocol 11: first, maximum, locale flag, matches wanted.
typedef struct ZQGetListEntryRequest {
  ZQControlPart control;
  char *schema;
  ZQQualifierStruct qualifier;
  ZQEntryListFieldList getListFields;
  ZQSortList sortList;
  uint32_t firstRetrieve;
  uint32_t maxRetrieve;
  ZQBoolean useLocale;
  uint32_t numMatchesWanted;
} ZQGetListEntryRequest;

// Protocol 10: the words of protocol 11 behind the older control part.
typedef struct ZQGetListEntryRequestV10 {
  ZQControlPartV7 control;
  char *schema;
  ZQQualifierStruct qualifier;
  ZQEntryListFieldList getListFields;
  ZQSortList sortList;
  uint32_t firstRetrieve;
  uint32_t maxRetrieve;
  ZQBoolean useLocale;
  uint32_t numMatchesWanted;
} ZQGetListEntryRequestV10;

// Protocols 8 and 9: no locale flag.
typedef struct ZQGetListEntryRequestV8 {
  ZQControlPartV7 control;
  char *schema;
  ZQQualifierStruct qualifier;
  ZQEntryListFieldList getListFields;
  ZQSortList sortList;
  uint32_t firstRetrieve;
  uint32_t maxRetrieve;
  uint32_t numMatchesWanted;
} ZQGetListEntryRequestV8;

// Protocol 7: no first entry either; the qualification in its own form.
typedef struct ZQGetListEntryRequestV7 {
  ZQControlPartV7 control;
  char *schema;
  ZQQualifierStruct qualifier;
  ZQEntryListFieldList getListFields;
  ZQSortList sortList;
  uint32_t maxRetrieve;
  uint32_t numMatchesWanted;
} ZQGetListEntryRequestV7;

bool_t xdr_GetListEntryRequest(XDR *xdrs, ZQGetListEntryRequest *r);
bool_t xdr_GetListEntryRequestV10(XDR *xdrs, ZQGetListEntryRequestV10 *r);
bool_t xdr_GetListEntryRequestV8(XDR *xdrs, ZQGetListEntryRequestV8 *r);
bool_t xdr_GetListEntryRequestV7(XDR *xdrs, ZQGetListEntryRequestV7 *r);
