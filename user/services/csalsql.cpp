// The Direct SQL action (type 10): a server runs an SQL command of the
// active link against its database; rows that come back are thrown away.
// Below server version 6 the client expands the field references into the
// command: values inside quoted literals have their quotes doubled, and a
// value outside quotes must read as a number (IDS_SQL_VALUE_NOT_NUMBER), so
// that no field value can change what the command does. From version 6 the
// server expands them from the keyword and field value lists sent along.
#include "csadapter.h"
#include "csalengine.h"
#include "csexpand.h"
#include "csmsg.h"
#include "cssetsource.h"
#include "cswfcommands.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcactn.h"
#include "zfclist.h"
#include "zfcserver.h"

bool CActiveLinkEngine::PerformDirectSQLAction(CZQActiveLink&, int, CZQActionStruct& action, CSchemaAdapter& window,
                                               CCSFieldInstanceList&, CZQStatusList& status, CZQCallGuideStruct*)
{
  if (!action.GetSQL())
    return false;
  CZQSQLStruct sql(*action.GetSQL());
  const bool bReference = action.GetExportVersion() >= 6;
  CGNString expanded;
  if (!bReference && !ExpandSQLCommand(sql.GetCommand(), window, expanded, status))
    return false;
  CZQServerNameType serverName;
  sql.GetServerName(serverName);
  CGNString server = serverName.GetName();
  if (server == "@")
    server = window.GetServerName();
  CAppAdapter* pApp = window.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(server) : nullptr;
  TraceMessage(IDS_SERVER_TRACE, 14, false, static_cast<const char*>(server));
  if (!pServer) {
    TraceMessage(IDS_INTERNAL_ACTION_ERROR, 17, false);
    return false;
  }
  CZQValueListList rows;
  CGNString ran;
  CZQStatusList call;
  bool ok;
  if (bReference) {
    CFilledValueList keywords(sql.GetKeywordList()), values(sql.GetFieldValueList());
    FillKeywordValues(keywords.Get(), window);
    FillFieldValues(values.Get(), window);
    ok = pServer->GetListSQLForActiveLink(sql.GetReferenceName(), uint32_t(sql.GetReferenceNumber1()),
                                          sql.GetReferenceNumber2(), ZQTimestamp(sql.GetReferenceNumber3()),
                                          &keywords.Get(), &values.Get(), rows, nullptr, ran, call, 0);
  } else {
    ok = pServer->GetListSQL(expanded, rows, nullptr, call, 0);
  }
  status.Append(call);
  // The trace shows the password fields as "***".
  CGNString shown = ran;
  if (shown.IsEmpty() && !bReference && window.GetSchema())
    ExpandFieldReferences(sql.GetCommand(), *window.GetSchema(), true, false, shown, true, true);
  TraceMessage(IDS_SQL_TRACE, 14, false, static_cast<const char*>(shown));
  if (!ok)
    TraceMessage(IDS_FAILED_TRACE, 17, false);
  return ok;
}
