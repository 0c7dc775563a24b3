// SQL statements and processes run on the server. The connection's own
// commands go signed with the user's password (SignCommand); an active
// link's commands are named by the link and go unsigned, the name whole.
#include "zfcserver.h"
#include "zfcsrvimpl.h"
#include "zfcvalue.h"

using zfcserver::HandOver;

namespace {

// Takes the API's text into out (emptied without one) and frees it.
void TakeText(char*& psz, CGNString& out)
{
  out = psz ? psz : "";
  ZQFree(psz);
  psz = nullptr;
}

}  // namespace

bool CZQServer::GetListSQL(const CGNString& command, CZQValueListList& rows, uint32_t* pMatches,
                           CZQStatusList& status, uint32_t maximum)
{
  OSKeepAwake awake(1);
  rows.Free();
  CGNString signedCommand;
  SignCommand(signedCommand, command);
  ZQValueListList api{};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListSQL(&m_control, signedCommand, maximum, &api, pMatches, &apiStatus);
  }
  HandOver(apiStatus, status);
  if (rc <= ZQRETURN_WARNING)
    rows.Assign(api);
  FreeZQValueListList(&api, FALSE);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetListSQLForActiveLink(const char* pszActiveLink, uint32_t selector1,
                                        int32_t selector2, ZQTimestamp time,
                                        ZQFieldValueList* pKeywords,
                                        ZQFieldValueList* pParameters, CZQValueListList& rows,
                                        uint32_t* pMatches, CGNString& text,
                                        CZQStatusList& status, uint32_t maximum)
{
  OSKeepAwake awake(1);
  rows.Free();
  ZQValueListList api{};
  char* pszText = nullptr;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListSQLForActiveLink(&m_control, pszActiveLink, selector1, selector2, time,
                                   pKeywords, pParameters, maximum, &api, pMatches, &pszText,
                                   &apiStatus);
  }
  HandOver(apiStatus, status);
  if (pszText)
    TakeText(pszText, text);
  if (rc <= ZQRETURN_WARNING)
    rows.Assign(api);
  FreeZQValueListList(&api, FALSE);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::ExecuteProcess(const CGNString& command, int& returnStatus, CGNString& output,
                               CZQStatusList& status, bool bWait)
{
  OSKeepAwake awake(1);
  output.Empty();
  CGNString trimmed, signedCommand;
  command.LeftTrim(trimmed);
  SignCommand(signedCommand, trimmed);
  uint32_t apiReturn = uint32_t(returnStatus);
  char* pszOutput = nullptr;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQExecuteProcess(&m_control, signedCommand, bWait ? &apiReturn : nullptr,
                          bWait ? &pszOutput : nullptr, &apiStatus);
  }
  if (bWait)
    returnStatus = int(apiReturn);
  TakeText(pszOutput, output);
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::ExecuteProcessAndWait(const CGNString& command, int& returnStatus,
                                      CGNString& output, CZQStatusList& status)
{
  return ExecuteProcess(command, returnStatus, output, status, true);
}

bool CZQServer::ExecuteProcessNoWait(const CGNString& command, CZQStatusList& status)
{
  int returnStatus = 0;
  CGNString output;
  return ExecuteProcess(command, returnStatus, output, status, false);
}

bool CZQServer::ExecuteProcessForActiveLink(const char* pszActiveLink, uint32_t selector1,
                                            int32_t selector2, int32_t selector3,
                                            ZQTimestamp time, ZQFieldValueList* pKeywords,
                                            ZQFieldValueList* pParameters, int& returnStatus,
                                            CGNString& output, CGNString& command,
                                            CZQStatusList& status, bool bWait)
{
  OSKeepAwake awake(1);
  int32_t apiReturn = returnStatus;
  char* pszOutput = nullptr;
  char* pszCommand = nullptr;
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQExecuteProcessForActiveLink(&m_control, pszActiveLink, selector1, selector2, selector3,
                                       time, pKeywords, pParameters,
                                       bWait ? &apiReturn : nullptr,
                                       bWait ? &pszOutput : nullptr, &pszCommand, &apiStatus);
  }
  if (bWait)
    returnStatus = apiReturn;
  if (pszOutput)
    TakeText(pszOutput, output);
  if (pszCommand)
    TakeText(pszCommand, command);
  HandOver(apiStatus, status);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::ExecuteProcessForActiveLinkAndWait(
    const char* pszActiveLink, uint32_t selector1, int32_t selector2, int32_t selector3,
    ZQTimestamp time, ZQFieldValueList* pKeywords, ZQFieldValueList* pParameters,
    int& returnStatus, CGNString& output, CGNString& command, CZQStatusList& status)
{
  return ExecuteProcessForActiveLink(pszActiveLink, selector1, selector2, selector3, time,
                                     pKeywords, pParameters, returnStatus, output, command,
                                     status, true);
}

bool CZQServer::ExecuteProcessForActiveLinkNoWait(const char* pszActiveLink, uint32_t selector1,
                                                  int32_t selector2, int32_t selector3,
                                                  ZQTimestamp time, ZQFieldValueList* pKeywords,
                                                  ZQFieldValueList* pParameters,
                                                  CGNString& command, CZQStatusList& status)
{
  int returnStatus = 0;
  CGNString output;
  return ExecuteProcessForActiveLink(pszActiveLink, selector1, selector2, selector3, time,
                                     pKeywords, pParameters, returnStatus, output, command,
                                     status, false);
}
