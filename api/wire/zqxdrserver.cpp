// The records of server administration on the wire (see zqxdrserver.h).
// A server information item has the layout of a field value and is coded by
// its routine.
#include "zqxdrserver.h"

#include "zqxdrcode.h"
#include "zqxdrvalue.h"

static_assert(sizeof(ZQServerInfoStruct) == sizeof(ZQFieldValueStruct), "same layout");

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

template <typename R>
bool_t SetServerInfo(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQServerInfoList(xdrs, &r->info);
}

template <typename R>
bool_t SetFullText(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQFullTextInfoList(xdrs, &r->info);
}

template <typename R>
bool_t GetFullText(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQFullTextInfoRequestList(xdrs, &r->wanted);
}

template <typename R>
bool_t FullTextResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQFullTextInfoList(xdrs, &r->info) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t RatioSetsRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQTimestampList(xdrs, &r->times);
}

template <typename R>
bool_t RatioSetsResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCountedTextList(xdrs, &r->ratioSets) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t StatesResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameList(xdrs, &r->states) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t StateRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->application);
}

template <typename R>
bool_t StateResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->state) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t SetStateRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->application) && xdr_ZQNameType(xdrs, r->state);
}

}  // namespace

// A record whose decoding fails releases what it took.
#define ZQ_WHOLE(name, Type, body)                                   \
  static bool_t name##Body(XDR *xdrs, Type *r) { return body; } \
  bool_t name(XDR *xdrs, Type *r) { return CodeWhole(xdrs, r, name##Body); }

bool_t xdr_ZQServerInfoList(XDR *xdrs, ZQServerInfoList *l) {
  return xdr_ZQFieldValueList(xdrs, reinterpret_cast<ZQFieldValueList *>(l));
}

bool_t xdr_ZQFullTextInfoStruct(XDR *xdrs, ZQFullTextInfoStruct *f) {
  if (!CodeUnsigned(xdrs, &f->infoType)) return FALSE;
  switch (f->infoType) {
    case 0: return TRUE;
    case ZQFULLTEXT_INFO_STOPWORD: return xdr_ZQValueList(xdrs, &f->u.valueList);
    case ZQFULLTEXT_INFO_COLLECTION_DIR:
    case ZQFULLTEXT_INFO_REINDEX:
    case ZQFULLTEXT_INFO_CASE_SENSITIVE_SRCH:
    case ZQFULLTEXT_INFO_STATE:
    case ZQFULLTEXT_INFO_FTS_MATCH_OP: return xdr_ZQValueStruct(xdrs, &f->u.value);
  }
  return FALSE;
}

bool_t xdr_ZQFullTextInfoList(XDR *xdrs, ZQFullTextInfoList *l) { return CodeList(xdrs, l, xdr_ZQFullTextInfoStruct); }
bool_t xdr_ZQFullTextInfoRequestList(XDR *xdrs, ZQFullTextInfoRequestList *l) {
  return xdr_ZQUnsignedIntList(xdrs, reinterpret_cast<ZQUnsignedIntList *>(l));
}

ZQ_WHOLE(xdr_SetServerInfoRequest, ZQSetServerInfoRequest, SetServerInfo(xdrs, r))
ZQ_WHOLE(xdr_SetServerInfoRequestV7, ZQSetServerInfoRequestV7, SetServerInfo(xdrs, r))
ZQ_WHOLE(xdr_SetFullTextInfoRequest, ZQSetFullTextInfoRequest, SetFullText(xdrs, r))
ZQ_WHOLE(xdr_SetFullTextInfoRequestV7, ZQSetFullTextInfoRequestV7, SetFullText(xdrs, r))
ZQ_WHOLE(xdr_GetFullTextInfoRequest, ZQGetFullTextInfoRequest, GetFullText(xdrs, r))
ZQ_WHOLE(xdr_GetFullTextInfoRequestV7, ZQGetFullTextInfoRequestV7, GetFullText(xdrs, r))
ZQ_WHOLE(xdr_GetFullTextInfoResult, ZQGetFullTextInfoResult, FullTextResult(xdrs, r))
ZQ_WHOLE(xdr_GetFullTextInfoResultV7, ZQGetFullTextInfoResultV7, FullTextResult(xdrs, r))

ZQ_WHOLE(xdr_GetMultipleCurrencyRatioSetsRequest, ZQGetMultipleCurrencyRatioSetsRequest, RatioSetsRequest(xdrs, r))
ZQ_WHOLE(xdr_GetMultipleCurrencyRatioSetsRequestV9, ZQGetMultipleCurrencyRatioSetsRequestV9, RatioSetsRequest(xdrs, r))
ZQ_WHOLE(xdr_GetMultipleCurrencyRatioSetsResult, ZQGetMultipleCurrencyRatioSetsResult, RatioSetsResult(xdrs, r))
ZQ_WHOLE(xdr_GetMultipleCurrencyRatioSetsResultV9, ZQGetMultipleCurrencyRatioSetsResultV9, RatioSetsResult(xdrs, r))

ZQ_WHOLE(xdr_GetListApplicationStateRequest, ZQGetListApplicationStateRequest, Control(xdrs, &r->control))
ZQ_WHOLE(xdr_GetListApplicationStateRequestV10, ZQGetListApplicationStateRequestV10, Control(xdrs, &r->control))
ZQ_WHOLE(xdr_GetListApplicationStateResult, ZQGetListApplicationStateResult, StatesResult(xdrs, r))
ZQ_WHOLE(xdr_GetListApplicationStateResultV10, ZQGetListApplicationStateResultV10, StatesResult(xdrs, r))
ZQ_WHOLE(xdr_GetApplicationStateRequest, ZQGetApplicationStateRequest, StateRequest(xdrs, r))
ZQ_WHOLE(xdr_GetApplicationStateRequestV10, ZQGetApplicationStateRequestV10, StateRequest(xdrs, r))
ZQ_WHOLE(xdr_GetApplicationStateResult, ZQGetApplicationStateResult, StateResult(xdrs, r))
ZQ_WHOLE(xdr_GetApplicationStateResultV10, ZQGetApplicationStateResultV10, StateResult(xdrs, r))
ZQ_WHOLE(xdr_SetApplicationStateRequest, ZQSetApplicationStateRequest, SetStateRequest(xdrs, r))
ZQ_WHOLE(xdr_SetApplicationStateRequestV10, ZQSetApplicationStateRequestV10, SetStateRequest(xdrs, r))
