// zqstubsql.h: the client stubs of the SQL, process and XML entry
// procedures for every protocol version that has them. Each returns its
// reply record (zqxdrsql.h), the session's until the stub's next call, or
// null when the call failed.
#pragma once

#include <rpc/rpc.h>

#include "../wire/zqxdrsql.h"


void *CallGetListSQLV7(void *request, CLIENT *client);
void *CallGetListSQLV8(void *request, CLIENT *client);
void *CallGetListSQLV9(void *request, CLIENT *client);
void *CallGetListSQLV10(void *request, CLIENT *client);
void *CallGetListSQLV11(void *request, CLIENT *client);

void *CallExecuteProcessV7(void *request, CLIENT *client);
void *CallExecuteProcessV8(void *request, CLIENT *client);
void *CallExecuteProcessV9(void *request, CLIENT *client);
void *CallExecuteProcessV10(void *request, CLIENT *client);
void *CallExecuteProcessV11(void *request, CLIENT *client);

void *CallGetListSQLForActiveLinkV8(void *request, CLIENT *client);
void *CallGetListSQLForActiveLinkV9(void *request, CLIENT *client);
void *CallGetListSQLForActiveLinkV10(void *request, CLIENT *client);
void *CallGetListSQLForActiveLinkV11(void *request, CLIENT *client);

void *CallExecuteProcessForActiveLinkV8(void *request, CLIENT *client);
void *CallExecuteProcessForActiveLinkV9(void *request, CLIENT *client);
void *CallExecuteProcessForActiveLinkV10(void *request, CLIENT *client);
void *CallExecuteProcessForActiveLinkV11(void *request, CLIENT *client);

void *CallXMLCreateEntryV9(void *request, CLIENT *client);
void *CallXMLCreateEntryV10(void *request, CLIENT *client);
void *CallXMLCreateEntryV11(void *request, CLIENT *client);

void *CallXMLSetEntryV9(void *request, CLIENT *client);
void *CallXMLSetEntryV10(void *request, CLIENT *client);
void *CallXMLSetEntryV11(void *request, CLIENT *client);

void *CallXMLGetEntryV9(void *request, CLIENT *client);
void *CallXMLGetEntryV10(void *request, CLIENT *client);
void *CallXMLGetEntryV11(void *request, CLIENT *client);

void *CallXMLDeleteEntryV9(void *request, CLIENT *client);
void *CallXMLDeleteEntryV10(void *request, CLIENT *client);
void *CallXMLDeleteEntryV11(void *request, CLIENT *client);
