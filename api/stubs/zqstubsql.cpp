// The SQL, process and XML entry stubs (see zqstubsql.h): protocol 11
// sends the protocol-11 records, the older protocols the one older form.
// XML get sends the request layout of XML create.
#include "zqstubsql.h"

#include <cstddef>
#include <iterator>

#include "zqproctable.h"
#include "zqstubbase.h"

void *CallGetListSQLV7(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQL, 7, xdr_GetListSQLRequestV7, request, xdr_GetListSQLResultV7, client);
}

void *CallGetListSQLV8(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQL, 8, xdr_GetListSQLRequestV7, request, xdr_GetListSQLResultV7, client);
}

void *CallGetListSQLV9(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQL, 9, xdr_GetListSQLRequestV7, request, xdr_GetListSQLResultV7, client);
}

void *CallGetListSQLV10(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQL, 10, xdr_GetListSQLRequestV7, request, xdr_GetListSQLResultV7, client);
}

void *CallGetListSQLV11(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQL, 11, xdr_GetListSQLRequest, request, xdr_GetListSQLResult, client);
}

void *CallExecuteProcessV7(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcess, 7, xdr_ExecuteProcessRequestV7, request, xdr_ExecuteProcessResultV7, client);
}

void *CallExecuteProcessV8(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcess, 8, xdr_ExecuteProcessRequestV7, request, xdr_ExecuteProcessResultV7, client);
}

void *CallExecuteProcessV9(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcess, 9, xdr_ExecuteProcessRequestV7, request, xdr_ExecuteProcessResultV7, client);
}

void *CallExecuteProcessV10(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcess, 10, xdr_ExecuteProcessRequestV7, request, xdr_ExecuteProcessResultV7, client);
}

void *CallExecuteProcessV11(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcess, 11, xdr_ExecuteProcessRequest, request, xdr_ExecuteProcessResult, client);
}

void *CallGetListSQLForActiveLinkV8(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQLForActiveLink, 8, xdr_GetListSQLForActiveLinkRequestV8, request, xdr_GetListSQLForActiveLinkResultV8, client);
}

void *CallGetListSQLForActiveLinkV9(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQLForActiveLink, 9, xdr_GetListSQLForActiveLinkRequestV8, request, xdr_GetListSQLForActiveLinkResultV8, client);
}

void *CallGetListSQLForActiveLinkV10(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQLForActiveLink, 10, xdr_GetListSQLForActiveLinkRequestV8, request, xdr_GetListSQLForActiveLinkResultV8, client);
}

void *CallGetListSQLForActiveLinkV11(void *request, CLIENT *client) {
  return SendStub(kProcGetListSQLForActiveLink, 11, xdr_GetListSQLForActiveLinkRequest, request, xdr_GetListSQLForActiveLinkResult, client);
}

void *CallExecuteProcessForActiveLinkV8(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcessForActiveLink, 8, xdr_ExecuteProcessForActiveLinkRequestV8, request, xdr_ExecuteProcessForActiveLinkResultV8, client);
}

void *CallExecuteProcessForActiveLinkV9(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcessForActiveLink, 9, xdr_ExecuteProcessForActiveLinkRequestV8, request, xdr_ExecuteProcessForActiveLinkResultV8, client);
}

void *CallExecuteProcessForActiveLinkV10(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcessForActiveLink, 10, xdr_ExecuteProcessForActiveLinkRequestV8, request, xdr_ExecuteProcessForActiveLinkResultV8, client);
}

void *CallExecuteProcessForActiveLinkV11(void *request, CLIENT *client) {
  return SendStub(kProcExecuteProcessForActiveLink, 11, xdr_ExecuteProcessForActiveLinkRequest, request, xdr_ExecuteProcessForActiveLinkResult, client);
}

void *CallXMLCreateEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcXMLCreateEntry, 9, xdr_XMLCreateEntryRequestV9, request, xdr_XMLEntryResultV9, client);
}

void *CallXMLCreateEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcXMLCreateEntry, 10, xdr_XMLCreateEntryRequestV9, request, xdr_XMLEntryResultV9, client);
}

void *CallXMLCreateEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcXMLCreateEntry, 11, xdr_XMLCreateEntryRequest, request, xdr_XMLEntryResult, client);
}

void *CallXMLSetEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcXMLSetEntry, 9, xdr_XMLSetEntryRequestV9, request, xdr_XMLEntryResultV9, client);
}

void *CallXMLSetEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcXMLSetEntry, 10, xdr_XMLSetEntryRequestV9, request, xdr_XMLEntryResultV9, client);
}

void *CallXMLSetEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcXMLSetEntry, 11, xdr_XMLSetEntryRequest, request, xdr_XMLEntryResult, client);
}

void *CallXMLGetEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcXMLGetEntry, 9, xdr_XMLCreateEntryRequestV9, request, xdr_XMLEntryResultV9, client);
}

void *CallXMLGetEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcXMLGetEntry, 10, xdr_XMLCreateEntryRequestV9, request, xdr_XMLEntryResultV9, client);
}

void *CallXMLGetEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcXMLGetEntry, 11, xdr_XMLCreateEntryRequest, request, xdr_XMLEntryResult, client);
}

void *CallXMLDeleteEntryV9(void *request, CLIENT *client) {
  return SendStub(kProcXMLDeleteEntry, 9, xdr_XMLDeleteEntryRequestV9, request, xdr_StatusOnlyResultV7, client);
}

void *CallXMLDeleteEntryV10(void *request, CLIENT *client) {
  return SendStub(kProcXMLDeleteEntry, 10, xdr_XMLDeleteEntryRequestV9, request, xdr_StatusOnlyResultV7, client);
}

void *CallXMLDeleteEntryV11(void *request, CLIENT *client) {
  return SendStub(kProcXMLDeleteEntry, 11, xdr_XMLDeleteEntryRequest, request, xdr_StatusOnlyResult, client);
}

const ZQStubEntry kSQLStubEntries[] = {
    {kProcGetListSQL, 7, CallGetListSQLV7, offsetof(ZQGetListSQLResultV7, status)},
    {kProcGetListSQL, 8, CallGetListSQLV8, offsetof(ZQGetListSQLResultV7, status)},
    {kProcGetListSQL, 9, CallGetListSQLV9, offsetof(ZQGetListSQLResultV7, status)},
    {kProcGetListSQL, 10, CallGetListSQLV10, offsetof(ZQGetListSQLResultV7, status)},
    {kProcGetListSQL, 11, CallGetListSQLV11, offsetof(ZQGetListSQLResult, status)},
    {kProcExecuteProcess, 7, CallExecuteProcessV7, offsetof(ZQExecuteProcessResultV7, status)},
    {kProcExecuteProcess, 8, CallExecuteProcessV8, offsetof(ZQExecuteProcessResultV7, status)},
    {kProcExecuteProcess, 9, CallExecuteProcessV9, offsetof(ZQExecuteProcessResultV7, status)},
    {kProcExecuteProcess, 10, CallExecuteProcessV10, offsetof(ZQExecuteProcessResultV7, status)},
    {kProcExecuteProcess, 11, CallExecuteProcessV11, offsetof(ZQExecuteProcessResult, status)},
    {kProcGetListSQLForActiveLink, 8, CallGetListSQLForActiveLinkV8, offsetof(ZQGetListSQLForActiveLinkResultV8, status)},
    {kProcGetListSQLForActiveLink, 9, CallGetListSQLForActiveLinkV9, offsetof(ZQGetListSQLForActiveLinkResultV8, status)},
    {kProcGetListSQLForActiveLink, 10, CallGetListSQLForActiveLinkV10, offsetof(ZQGetListSQLForActiveLinkResultV8, status)},
    {kProcGetListSQLForActiveLink, 11, CallGetListSQLForActiveLinkV11, offsetof(ZQGetListSQLForActiveLinkResult, status)},
    {kProcExecuteProcessForActiveLink, 8, CallExecuteProcessForActiveLinkV8, offsetof(ZQExecuteProcessForActiveLinkResultV8, status)},
    {kProcExecuteProcessForActiveLink, 9, CallExecuteProcessForActiveLinkV9, offsetof(ZQExecuteProcessForActiveLinkResultV8, status)},
    {kProcExecuteProcessForActiveLink, 10, CallExecuteProcessForActiveLinkV10, offsetof(ZQExecuteProcessForActiveLinkResultV8, status)},
    {kProcExecuteProcessForActiveLink, 11, CallExecuteProcessForActiveLinkV11, offsetof(ZQExecuteProcessForActiveLinkResult, status)},
    {kProcXMLCreateEntry, 9, CallXMLCreateEntryV9, offsetof(ZQXMLEntryResultV9, status)},
    {kProcXMLCreateEntry, 10, CallXMLCreateEntryV10, offsetof(ZQXMLEntryResultV9, status)},
    {kProcXMLCreateEntry, 11, CallXMLCreateEntryV11, offsetof(ZQXMLEntryResult, status)},
    {kProcXMLSetEntry, 9, CallXMLSetEntryV9, offsetof(ZQXMLEntryResultV9, status)},
    {kProcXMLSetEntry, 10, CallXMLSetEntryV10, offsetof(ZQXMLEntryResultV9, status)},
    {kProcXMLSetEntry, 11, CallXMLSetEntryV11, offsetof(ZQXMLEntryResult, status)},
    {kProcXMLGetEntry, 9, CallXMLGetEntryV9, offsetof(ZQXMLEntryResultV9, status)},
    {kProcXMLGetEntry, 10, CallXMLGetEntryV10, offsetof(ZQXMLEntryResultV9, status)},
    {kProcXMLGetEntry, 11, CallXMLGetEntryV11, offsetof(ZQXMLEntryResult, status)},
    {kProcXMLDeleteEntry, 9, CallXMLDeleteEntryV9, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcXMLDeleteEntry, 10, CallXMLDeleteEntryV10, offsetof(ZQStatusOnlyResultV7, status)},
    {kProcXMLDeleteEntry, 11, CallXMLDeleteEntryV11, offsetof(ZQStatusOnlyResult, status)},
};
extern const ZQStubTable kSQLStubs{kSQLStubEntries, std::size(kSQLStubEntries)};
