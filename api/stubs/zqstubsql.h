// zqstubsql.h: the client stubs of the SQL, process and XML entry
// procedures for every protocol version that has them. Each returns its
// reply record (zqxdrsql.h), the session's until the stub's next call, or
// null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "zqstub.h"

#include "../wire/zqxdrsql.h"

#define ZQ_SQL_STUBS(X) \
  X(CallGetListSQLV7, kProcGetListSQL, 7, GetListSQLRequestV7, GetListSQLResultV7) \
  X(CallGetListSQLV8, kProcGetListSQL, 8, GetListSQLRequestV7, GetListSQLResultV7) \
  X(CallGetListSQLV9, kProcGetListSQL, 9, GetListSQLRequestV7, GetListSQLResultV7) \
  X(CallGetListSQLV10, kProcGetListSQL, 10, GetListSQLRequestV7, GetListSQLResultV7) \
  X(CallGetListSQLV11, kProcGetListSQL, 11, GetListSQLRequest, GetListSQLResult) \
  X(CallExecuteProcessV7, kProcExecuteProcess, 7, ExecuteProcessRequestV7, ExecuteProcessResultV7) \
  X(CallExecuteProcessV8, kProcExecuteProcess, 8, ExecuteProcessRequestV7, ExecuteProcessResultV7) \
  X(CallExecuteProcessV9, kProcExecuteProcess, 9, ExecuteProcessRequestV7, ExecuteProcessResultV7) \
  X(CallExecuteProcessV10, kProcExecuteProcess, 10, ExecuteProcessRequestV7, ExecuteProcessResultV7) \
  X(CallExecuteProcessV11, kProcExecuteProcess, 11, ExecuteProcessRequest, ExecuteProcessResult) \
  X(CallGetListSQLForActiveLinkV8, kProcGetListSQLForActiveLink, 8, GetListSQLForActiveLinkRequestV8, GetListSQLForActiveLinkResultV8) \
  X(CallGetListSQLForActiveLinkV9, kProcGetListSQLForActiveLink, 9, GetListSQLForActiveLinkRequestV8, GetListSQLForActiveLinkResultV8) \
  X(CallGetListSQLForActiveLinkV10, kProcGetListSQLForActiveLink, 10, GetListSQLForActiveLinkRequestV8, GetListSQLForActiveLinkResultV8) \
  X(CallGetListSQLForActiveLinkV11, kProcGetListSQLForActiveLink, 11, GetListSQLForActiveLinkRequest, GetListSQLForActiveLinkResult) \
  X(CallExecuteProcessForActiveLinkV8, kProcExecuteProcessForActiveLink, 8, ExecuteProcessForActiveLinkRequestV8, ExecuteProcessForActiveLinkResultV8) \
  X(CallExecuteProcessForActiveLinkV9, kProcExecuteProcessForActiveLink, 9, ExecuteProcessForActiveLinkRequestV8, ExecuteProcessForActiveLinkResultV8) \
  X(CallExecuteProcessForActiveLinkV10, kProcExecuteProcessForActiveLink, 10, ExecuteProcessForActiveLinkRequestV8, ExecuteProcessForActiveLinkResultV8) \
  X(CallExecuteProcessForActiveLinkV11, kProcExecuteProcessForActiveLink, 11, ExecuteProcessForActiveLinkRequest, ExecuteProcessForActiveLinkResult) \
  X(CallXMLCreateEntryV9, kProcXMLCreateEntry, 9, XMLCreateEntryRequestV9, XMLEntryResultV9) \
  X(CallXMLCreateEntryV10, kProcXMLCreateEntry, 10, XMLCreateEntryRequestV9, XMLEntryResultV9) \
  X(CallXMLCreateEntryV11, kProcXMLCreateEntry, 11, XMLCreateEntryRequest, XMLEntryResult) \
  X(CallXMLSetEntryV9, kProcXMLSetEntry, 9, XMLSetEntryRequestV9, XMLEntryResultV9) \
  X(CallXMLSetEntryV10, kProcXMLSetEntry, 10, XMLSetEntryRequestV9, XMLEntryResultV9) \
  X(CallXMLSetEntryV11, kProcXMLSetEntry, 11, XMLSetEntryRequest, XMLEntryResult) \
  X(CallXMLGetEntryV9, kProcXMLGetEntry, 9, XMLCreateEntryRequestV9, XMLEntryResultV9) \
  X(CallXMLGetEntryV10, kProcXMLGetEntry, 10, XMLCreateEntryRequestV9, XMLEntryResultV9) \
  X(CallXMLGetEntryV11, kProcXMLGetEntry, 11, XMLCreateEntryRequest, XMLEntryResult) \
  X(CallXMLDeleteEntryV9, kProcXMLDeleteEntry, 9, XMLDeleteEntryRequestV9, StatusOnlyResultV7) \
  X(CallXMLDeleteEntryV10, kProcXMLDeleteEntry, 10, XMLDeleteEntryRequestV9, StatusOnlyResultV7) \
  X(CallXMLDeleteEntryV11, kProcXMLDeleteEntry, 11, XMLDeleteEntryRequest, StatusOnlyResult)

ZQ_SQL_STUBS(ZQ_DECLARE_STUB)
