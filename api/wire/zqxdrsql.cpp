// The SQL, process and XML entry records: one body per record over both
// control-part forms.
#include "zqxdrsql.h"

#include "zqxdrcode.h"
#include "zqxdrtext.h"
#include "zqxdrvalue.h"

namespace {

bool_t Control(XDR *xdrs, ZQControlPart *c) { return xdr_ZQControlStruct(xdrs, c); }
bool_t Control(XDR *xdrs, ZQControlPartV7 *c) { return xdr_ZQControlStructV7(xdrs, c); }

bool_t Text(XDR *xdrs, char **text) { return xdr_StringPointer(xdrs, text, ZQ_XDR_UNBOUNDED); }

template <typename R>
bool_t GetListSQLRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Text(xdrs, &r->sqlCommand) &&
         CodeUnsigned(xdrs, &r->maxRetrieve) && CodeUnsigned(xdrs, &r->numMatchesWanted);
}

template <typename R>
bool_t GetListSQLResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQValueListList(xdrs, &r->rows) &&
         CodeUnsigned(xdrs, &r->numMatches) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t ExecuteProcessRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && Text(xdrs, &r->command) && CodeUnsigned(xdrs, &r->waitFlag);
}

template <typename R>
bool_t ExecuteProcessResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeInt(xdrs, &r->returnStatus) &&
         xdr_ZQCountedText(xdrs, &r->output) && xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t ActiveLinkValues(XDR *xdrs, R *r) {
  return xdr_ZQTimestamp(xdrs, &r->timestamp) && xdr_ZQFieldValueList(xdrs, &r->keywordValues) &&
         xdr_ZQFieldValueList(xdrs, &r->parameterValues);
}

template <typename R>
bool_t GetListSQLForActiveLinkRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->activeLink) &&
         CodeUnsigned(xdrs, &r->actionSelector1) && CodeInt(xdrs, &r->actionSelector2) &&
         ActiveLinkValues(xdrs, r) && CodeUnsigned(xdrs, &r->maxRetrieve) &&
         CodeUnsigned(xdrs, &r->outputsWanted);
}

template <typename R>
bool_t GetListSQLForActiveLinkResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQValueListList(xdrs, &r->rows) &&
         CodeUnsigned(xdrs, &r->numMatches) && xdr_ZQCountedText(xdrs, &r->returnedCommand) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t ExecuteProcessForActiveLinkRequest(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQNameType(xdrs, r->activeLink) &&
         CodeUnsigned(xdrs, &r->actionSelector1) && CodeInt(xdrs, &r->actionSelector2) &&
         CodeInt(xdrs, &r->actionSelector3) && ActiveLinkValues(xdrs, r) &&
         CodeUnsigned(xdrs, &r->outputsWanted);
}

template <typename R>
bool_t ExecuteProcessForActiveLinkResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && CodeInt(xdrs, &r->returnStatus) &&
         xdr_ZQCountedText(xdrs, &r->output) && xdr_ZQCountedText(xdrs, &r->returnedCommand) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

template <typename R>
bool_t XMLEntryRequest(XDR *xdrs, R *r) {
  if (!Control(xdrs, &r->control)) return FALSE;
  for (char *&text : r->texts)
    if (!Text(xdrs, &text)) return FALSE;
  return TRUE;
}

template <typename R>
bool_t XMLEntryResult(XDR *xdrs, R *r) {
  return Control(xdrs, &r->control) && xdr_ZQCountedText(xdrs, &r->output) &&
         xdr_ZQStatusList(xdrs, &r->status);
}

}  // namespace

#define ZQ_XDR_RECORD(name, type, body) \
  bool_t xdr_##name(XDR *xdrs, type *r) { return CodeWhole(xdrs, r, body<type>); }

ZQ_XDR_RECORD(GetListSQLRequest, ZQGetListSQLRequest, GetListSQLRequest)
ZQ_XDR_RECORD(GetListSQLRequestV7, ZQGetListSQLRequestV7, GetListSQLRequest)
ZQ_XDR_RECORD(GetListSQLResult, ZQGetListSQLResult, GetListSQLResult)
ZQ_XDR_RECORD(GetListSQLResultV7, ZQGetListSQLResultV7, GetListSQLResult)
ZQ_XDR_RECORD(ExecuteProcessRequest, ZQExecuteProcessRequest, ExecuteProcessRequest)
ZQ_XDR_RECORD(ExecuteProcessRequestV7, ZQExecuteProcessRequestV7, ExecuteProcessRequest)
ZQ_XDR_RECORD(ExecuteProcessResult, ZQExecuteProcessResult, ExecuteProcessResult)
ZQ_XDR_RECORD(ExecuteProcessResultV7, ZQExecuteProcessResultV7, ExecuteProcessResult)
ZQ_XDR_RECORD(GetListSQLForActiveLinkRequest, ZQGetListSQLForActiveLinkRequest, GetListSQLForActiveLinkRequest)
ZQ_XDR_RECORD(GetListSQLForActiveLinkRequestV8, ZQGetListSQLForActiveLinkRequestV8, GetListSQLForActiveLinkRequest)
ZQ_XDR_RECORD(GetListSQLForActiveLinkResult, ZQGetListSQLForActiveLinkResult, GetListSQLForActiveLinkResult)
ZQ_XDR_RECORD(GetListSQLForActiveLinkResultV8, ZQGetListSQLForActiveLinkResultV8, GetListSQLForActiveLinkResult)
ZQ_XDR_RECORD(ExecuteProcessForActiveLinkRequest, ZQExecuteProcessForActiveLinkRequest, ExecuteProcessForActiveLinkRequest)
ZQ_XDR_RECORD(ExecuteProcessForActiveLinkRequestV8, ZQExecuteProcessForActiveLinkRequestV8, ExecuteProcessForActiveLinkRequest)
ZQ_XDR_RECORD(ExecuteProcessForActiveLinkResult, ZQExecuteProcessForActiveLinkResult, ExecuteProcessForActiveLinkResult)
ZQ_XDR_RECORD(ExecuteProcessForActiveLinkResultV8, ZQExecuteProcessForActiveLinkResultV8, ExecuteProcessForActiveLinkResult)
ZQ_XDR_RECORD(XMLCreateEntryRequest, ZQXMLCreateEntryRequest, XMLEntryRequest)
ZQ_XDR_RECORD(XMLCreateEntryRequestV9, ZQXMLCreateEntryRequestV9, XMLEntryRequest)
ZQ_XDR_RECORD(XMLSetEntryRequest, ZQXMLSetEntryRequest, XMLEntryRequest)
ZQ_XDR_RECORD(XMLSetEntryRequestV9, ZQXMLSetEntryRequestV9, XMLEntryRequest)
ZQ_XDR_RECORD(XMLDeleteEntryRequest, ZQXMLDeleteEntryRequest, XMLEntryRequest)
ZQ_XDR_RECORD(XMLDeleteEntryRequestV9, ZQXMLDeleteEntryRequestV9, XMLEntryRequest)
ZQ_XDR_RECORD(XMLEntryResult, ZQXMLEntryResult, XMLEntryResult)
ZQ_XDR_RECORD(XMLEntryResultV9, ZQXMLEntryResultV9, XMLEntryResult)
