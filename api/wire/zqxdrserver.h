// zqxdrserver.h: the request and reply records of server administration:
// setting server information (44), full-text settings (53, 54), currency
// ratio sets (123) and application states (127 to 129), with the server
// information and full-text lists they carry. Reading server information
// (36) and statistics (57) share the records of the session layer's server
// information request (zqloginstubs.h).
//
// Suffixes name the oldest protocol of a form: V7, V9 and V10 records carry
// the control part of protocols 7 to 10, records without a suffix the
// protocol-11 one.
#pragma once

#include <rpc/rpc.h>

#include "zqadmin.h"
#include "zqtypes.h"
#include "zqxdrctrl.h"
#include "zqxdrnames.h"

constexpr uint32_t kProcSetServerInfo = 44;
constexpr uint32_t kProcSetFullTextInfo = 53;
constexpr uint32_t kProcGetFullTextInfo = 54;
constexpr uint32_t kProcGetServerStatistics = 57;
constexpr uint32_t kProcGetMultipleCurrencyRatioSets = 123;
constexpr uint32_t kProcGetListApplicationState = 127;
constexpr uint32_t kProcGetApplicationState = 128;
constexpr uint32_t kProcSetApplicationState = 129;

template <typename Control>
struct SetServerInfoRequestT {
  Control control;
  ZQServerInfoList info;
};
typedef SetServerInfoRequestT<ZQControlPart> ZQSetServerInfoRequest;
typedef SetServerInfoRequestT<ZQControlPartV7> ZQSetServerInfoRequestV7;

template <typename Control>
struct SetFullTextInfoRequestT {
  Control control;
  ZQFullTextInfoList info;
};
typedef SetFullTextInfoRequestT<ZQControlPart> ZQSetFullTextInfoRequest;
typedef SetFullTextInfoRequestT<ZQControlPartV7> ZQSetFullTextInfoRequestV7;

template <typename Control>
struct GetFullTextInfoRequestT {
  Control control;
  ZQFullTextInfoRequestList wanted;
};
typedef GetFullTextInfoRequestT<ZQControlPart> ZQGetFullTextInfoRequest;
typedef GetFullTextInfoRequestT<ZQControlPartV7> ZQGetFullTextInfoRequestV7;

template <typename Control>
struct GetFullTextInfoResultT {
  Control control;
  ZQFullTextInfoList info;
  ZQStatusList status;
};
typedef GetFullTextInfoResultT<ZQControlPart> ZQGetFullTextInfoResult;
typedef GetFullTextInfoResultT<ZQControlPartV7> ZQGetFullTextInfoResultV7;

// ---- currency ratio sets (123, protocols 9 to 11) ----

template <typename Control>
struct GetMultipleCurrencyRatioSetsRequestT {
  Control control;
  ZQTimestampList times;
};
typedef GetMultipleCurrencyRatioSetsRequestT<ZQControlPart> ZQGetMultipleCurrencyRatioSetsRequest;
typedef GetMultipleCurrencyRatioSetsRequestT<ZQControlPartV7> ZQGetMultipleCurrencyRatioSetsRequestV9;

template <typename Control>
struct GetMultipleCurrencyRatioSetsResultT {
  Control control;
  ZQCountedTextList ratioSets;
  ZQStatusList status;
};
typedef GetMultipleCurrencyRatioSetsResultT<ZQControlPart> ZQGetMultipleCurrencyRatioSetsResult;
typedef GetMultipleCurrencyRatioSetsResultT<ZQControlPartV7> ZQGetMultipleCurrencyRatioSetsResultV9;

// ---- application states (127 to 129, protocols 10 and 11) ----

template <typename Control>
struct GetListApplicationStateRequestT {
  Control control;
};
typedef GetListApplicationStateRequestT<ZQControlPart> ZQGetListApplicationStateRequest;
typedef GetListApplicationStateRequestT<ZQControlPartV7> ZQGetListApplicationStateRequestV10;

template <typename Control>
struct GetListApplicationStateResultT {
  Control control;
  ZQNameList states;
  ZQStatusList status;
};
typedef GetListApplicationStateResultT<ZQControlPart> ZQGetListApplicationStateResult;
typedef GetListApplicationStateResultT<ZQControlPartV7> ZQGetListApplicationStateResultV10;

template <typename Control>
struct GetApplicationStateRequestT {
  Control control;
  ZQNameType application;
};
typedef GetApplicationStateRequestT<ZQControlPart> ZQGetApplicationStateRequest;
typedef GetApplicationStateRequestT<ZQControlPartV7> ZQGetApplicationStateRequestV10;

template <typename Control>
struct GetApplicationStateResultT {
  Control control;
  ZQNameType state;
  ZQStatusList status;
};
typedef GetApplicationStateResultT<ZQControlPart> ZQGetApplicationStateResult;
typedef GetApplicationStateResultT<ZQControlPartV7> ZQGetApplicationStateResultV10;

template <typename Control>
struct SetApplicationStateRequestT {
  Control control;
  ZQNameType application;
  ZQNameType state;
};
typedef SetApplicationStateRequestT<ZQControlPart> ZQSetApplicationStateRequest;
typedef SetApplicationStateRequestT<ZQControlPartV7> ZQSetApplicationStateRequestV10;

bool_t xdr_ZQServerInfoList(XDR *xdrs, ZQServerInfoList *l);
// A full-text type outside 0 to 6 fails the coding.
bool_t xdr_ZQFullTextInfoStruct(XDR *xdrs, ZQFullTextInfoStruct *f);
bool_t xdr_ZQFullTextInfoList(XDR *xdrs, ZQFullTextInfoList *l);
bool_t xdr_ZQFullTextInfoRequestList(XDR *xdrs, ZQFullTextInfoRequestList *l);

bool_t xdr_SetServerInfoRequest(XDR *xdrs, ZQSetServerInfoRequest *r);
bool_t xdr_SetServerInfoRequestV7(XDR *xdrs, ZQSetServerInfoRequestV7 *r);
bool_t xdr_SetFullTextInfoRequest(XDR *xdrs, ZQSetFullTextInfoRequest *r);
bool_t xdr_SetFullTextInfoRequestV7(XDR *xdrs, ZQSetFullTextInfoRequestV7 *r);
bool_t xdr_GetFullTextInfoRequest(XDR *xdrs, ZQGetFullTextInfoRequest *r);
bool_t xdr_GetFullTextInfoRequestV7(XDR *xdrs, ZQGetFullTextInfoRequestV7 *r);
bool_t xdr_GetFullTextInfoResult(XDR *xdrs, ZQGetFullTextInfoResult *r);
bool_t xdr_GetFullTextInfoResultV7(XDR *xdrs, ZQGetFullTextInfoResultV7 *r);

bool_t xdr_GetMultipleCurrencyRatioSetsRequest(XDR *xdrs, ZQGetMultipleCurrencyRatioSetsRequest *r);
bool_t xdr_GetMultipleCurrencyRatioSetsRequestV9(XDR *xdrs, ZQGetMultipleCurrencyRatioSetsRequestV9 *r);
bool_t xdr_GetMultipleCurrencyRatioSetsResult(XDR *xdrs, ZQGetMultipleCurrencyRatioSetsResult *r);
bool_t xdr_GetMultipleCurrencyRatioSetsResultV9(XDR *xdrs, ZQGetMultipleCurrencyRatioSetsResultV9 *r);

bool_t xdr_GetListApplicationStateRequest(XDR *xdrs, ZQGetListApplicationStateRequest *r);
bool_t xdr_GetListApplicationStateRequestV10(XDR *xdrs, ZQGetListApplicationStateRequestV10 *r);
bool_t xdr_GetListApplicationStateResult(XDR *xdrs, ZQGetListApplicationStateResult *r);
bool_t xdr_GetListApplicationStateResultV10(XDR *xdrs, ZQGetListApplicationStateResultV10 *r);
bool_t xdr_GetApplicationStateRequest(XDR *xdrs, ZQGetApplicationStateRequest *r);
bool_t xdr_GetApplicationStateRequestV10(XDR *xdrs, ZQGetApplicationStateRequestV10 *r);
bool_t xdr_GetApplicationStateResult(XDR *xdrs, ZQGetApplicationStateResult *r);
bool_t xdr_GetApplicationStateResultV10(XDR *xdrs, ZQGetApplicationStateResultV10 *r);
bool_t xdr_SetApplicationStateRequest(XDR *xdrs, ZQSetApplicationStateRequest *r);
bool_t xdr_SetApplicationStateRequestV10(XDR *xdrs, ZQSetApplicationStateRequestV10 *r);
