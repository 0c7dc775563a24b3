// The search worker thread (see searchworker.h).
#include "searchworker.h"

#include <cstddef>
#include <cstring>

#include "csschema.h"
#include "mbutil.h"
#include "receivedrows.h"
#include "zfcentlst.h"
#include "zfclist.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcsession.h"
#include "zfcsort.h"
#include "zqfree.h"
#include "zqquery.h"
#include "zqsessn.h"

namespace {

constexpr int kConfigOverrideOtherLogin = 9;
constexpr int kConfigClientType = 7;
constexpr int kClientTypeSearchWorker = 3;
constexpr int kVariableLastCount = 1956;
// Left by the private session's end; not the user's concern.
constexpr int kMessageSessionEnded = 59;

// The target is zeroed first: a cut text never splits a character and
// always ends.
template <size_t N>
void CopyText(char (&target)[N], const char* pszText)
{
  memset(target, 0, N);
  mbstrncpy(target, pszText, N - 1);
}

ZQValueStruct Integer(int32_t n)
{
  ZQValueStruct value{};
  value.dataType = ZQDATA_TYPE_INTEGER;
  value.u.intVal = n;
  return value;
}

// Frees a status list of the API whose messages nobody reads.
void Discard(ZQStatusList& status) { FreeZQStatusList(&status, FALSE); }

}  // namespace

IMPLEMENT_DYNCREATE(CWorkerThread, CWinThread)

BEGIN_MESSAGE_MAP(CWorkerThread, CWinThread)
  ON_THREAD_MESSAGE(CWorkerThread::kSetRequest, &CWorkerThread::OnSetRequest)      // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(CWorkerThread::kSetDoneEvent, &CWorkerThread::OnSetDoneEvent)  // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(CWorkerThread::kRunSearch, &CWorkerThread::OnRunSearch)        // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(CWorkerThread::kEndThread, &CWorkerThread::OnEndThread)        // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(CWorkerThread::kReleaseRequest, &CWorkerThread::OnReleaseRequest)  // void (WPARAM, LPARAM)
END_MESSAGE_MAP()

CWorkerThread::CWorkerThread() { InitializeCriticalSection(&m_lock); }

CWorkerThread::~CWorkerThread() { DeleteCriticalSection(&m_lock); }

BOOL CWorkerThread::InitInstance() { return TRUE; }

int CWorkerThread::ExitInstance() { return CWinThread::ExitInstance(); }

void CWorkerThread::OnSetRequest(WPARAM wp, LPARAM) { m_pRequest = reinterpret_cast<CSearchRequest*>(wp); }

void CWorkerThread::OnSetDoneEvent(WPARAM wp, LPARAM) { m_hDone = reinterpret_cast<HANDLE>(wp); }

void CWorkerThread::OnEndThread(WPARAM, LPARAM) { AfxEndThread(1, TRUE); }

void CWorkerThread::OnReleaseRequest(WPARAM wp, LPARAM)
{
  m_pRequest = nullptr;
  delete reinterpret_cast<CSearchRequest*>(wp);
}

void CWorkerThread::CancelSearch()
{
  EnterCriticalSection(&m_lock);
  m_cancelled = 1;
  if (m_busy) {
    ZQStatusList status{};
    ZQCloseNetworkConnections(&m_control, &status);
    Discard(status);
  }
  LeaveCriticalSection(&m_lock);
}

bool CWorkerThread::OpenPrivateSession(CZQServer& server, CZQSession* pMainSession, CZQStatusList& failure)
{
  const ZQControlStruct& own = *server.GetControl();
  m_control = ZQControlStruct{};
  CopyText(m_control.user, own.user);
  CopyText(m_control.password, own.password);
  CopyText(m_control.server, own.server);
  // Of the localization block only its first text.
  CopyText(m_control.locale, own.locale);
  CopyText(m_control.authString, own.authString);
  m_control.sessionId = own.sessionId;

  const char* pszCommandLog = pMainSession ? static_cast<const char*>(pMainSession->GetCommandRecordingFile()) : nullptr;
  const char* pszResultLog = pMainSession ? static_cast<const char*>(pMainSession->GetResultRecordingFile()) : nullptr;
  ZQStatusList status{};
  const int rc = ZQInitializationWithLogs(&m_control, pszCommandLog, pszResultLog, 0, &status);
  // A record that did not start still holds the server's own session:
  // nothing may run on it, nor stop or end it. Its statuses fail the search.
  if (rc >= ZQRETURN_ERROR)
    failure.Assign(status);
  Discard(status);
  if (rc >= ZQRETURN_ERROR)
    return false;
  EnterCriticalSection(&m_lock);
  m_busy = 1;
  LeaveCriticalSection(&m_lock);

  ZQValueStruct value{};
  if (ZQGetSessionConfiguration(const_cast<ZQControlStruct*>(&own), kConfigOverrideOtherLogin, &value, &status) <
          ZQRETURN_ERROR &&
      value.dataType == ZQDATA_TYPE_INTEGER && value.u.intVal == 1) {
    const ZQValueStruct one = Integer(1);
    ZQSetSessionConfiguration(&m_control, kConfigOverrideOtherLogin, &one, &status);
  }
  FreeZQValueStruct(&value, FALSE);
  // The program's session has named this machine already: the private
  // session would look its name up again at its login, which costs more
  // than the list call itself under some resolvers.
  ZQValueStruct address{};
  if (ZQGetSessionConfiguration(const_cast<ZQControlStruct*>(&own), ZQSESSION_CLIENT_ADDRESS, &address, &status) <
          ZQRETURN_ERROR &&
      address.dataType == ZQDATA_TYPE_CHAR && address.u.charVal && *address.u.charVal)
    ZQSetSessionConfiguration(&m_control, ZQSESSION_CLIENT_ADDRESS, &address, &status);
  FreeZQValueStruct(&address, FALSE);
  const ZQValueStruct clientType = Integer(kClientTypeSearchWorker);
  ZQSetSessionConfiguration(&m_control, kConfigClientType, &clientType, &status);
  const int nPort = server.GetTcpPort() ? server.GetTcpPort() : server.GetPort();
  ZQSetServerPort(&m_control, m_control.server, nPort, server.GetRpcProgram(), &status);
  Discard(status);
  return true;
}

void CWorkerThread::ClosePrivateSession()
{
  ZQStatusList status{};
  EnterCriticalSection(&m_lock);
  m_busy = 0;
  ZQTermination(&m_control, &status);
  LeaveCriticalSection(&m_lock);
  Discard(status);
}

void CWorkerThread::CopyLastCount(CZQSession* pMainSession)
{
  if (!pMainSession)
    return;
  ZQValueStruct value{};
  ZQStatusList status{};
  const int rc = ZQGetSessionVariable(&m_control, kVariableLastCount, &value, &status);
  Discard(status);
  const int nCount = rc < ZQRETURN_WARNING && value.dataType == ZQDATA_TYPE_INTEGER ? value.u.intVal : 0;
  FreeZQValueStruct(&value, FALSE);
  pMainSession->SetLastCount(nCount);
}

void CWorkerThread::OnRunSearch(WPARAM, LPARAM)
{
  if (!m_pRequest)
    return;
  const CSearchRequest request = *m_pRequest;
  CZQServer& server = *request.pServer;
  CZQEntryListList entries;
  CZQStatusList status;
  CReceivedRows rows;
  ZQEntryListFieldValueList& fieldValues = *rows.Receive();
  uint32_t matches = 0;

  const bool bPrivate = server.CanCancelQuery();
  const bool bStarted = !bPrivate || OpenPrivateSession(server, request.pMainSession, status);

  CZQSortList noSort;
  CZQSortList& sort = request.pSort ? *request.pSort : noSort;
  ZQSortList apiSort{};
  sort.Export(&apiSort);
  char form[256];
  CopyText(form, request.pForm->GetSchemaName().GetName());
  ZQEntryListFieldList* pColumns = request.pColumns ? request.pColumns->GetZQEntryListFieldList() : nullptr;
  CZQQualifier& qualifier = *request.pQualifier;
  int nMajor = 0, nMinor = 0;
  server.GetVersion(nMajor, nMinor);
  const bool bListOnly = nMajor == 3 && nMinor <= 2;
  const bool bCounted = !bListOnly && request.firstRetrieve != -1;
  const uint32_t first = bCounted ? uint32_t(request.firstRetrieve) : 0;
  const uint32_t maximum = uint32_t(request.maxRetrieve);

  bool bOk = false;
  if (!bStarted) {
    // The start's statuses are the answer.
  } else if (bPrivate) {
    ZQStatusList apiStatus{};
    int rc;
    if (bListOnly) {
      ZQEntryListList apiEntries{};
      rc = ZQGetListEntry(&m_control, form, qualifier.GetZQQualifierStruct(), pColumns, &apiSort, 0, maximum, 0,
                          &apiEntries, nullptr, &apiStatus);
      entries.Assign(apiEntries);
      FreeZQEntryListList(&apiEntries, FALSE);
    } else {
      rc = ZQGetListEntryWithFields(&m_control, form, qualifier.GetZQQualifierStruct(), pColumns, &apiSort, first,
                                    maximum, 0, &fieldValues, bCounted ? &matches : nullptr, &apiStatus);
    }
    status.Assign(apiStatus);
    Discard(apiStatus);
    bOk = rc < ZQRETURN_ERROR;
    CopyLastCount(request.pMainSession);
    while (status.RemoveMessage(kMessageSessionEnded)) {
    }
  } else if (bListOnly) {
    bOk = request.pForm->GetListEntry(server, qualifier, entries, status, &apiSort, maximum, request.pColumns, nullptr,
                                      0, 0);
  } else if (!bCounted) {
    bOk = request.pForm->GetListEntryWithFields(server, qualifier, matches, fieldValues, sort, status,
                                                request.pColumns, maximum, 0);
  } else {
    bOk = request.pForm->GetListEntryChunk(server, qualifier, matches, fieldValues, sort, status, first,
                                           request.pColumns, maximum);
  }

  // The hand-back and a stop exclude each other: after a stop the starter
  // may free the request at any moment.
  EnterCriticalSection(&m_lock);
  if (!m_cancelled) {
    m_pRequest->success = bOk ? 1 : 0;
    if (request.pEntries)
      *request.pEntries = entries;
    if (request.pRows)
      request.pRows->Exchange(rows);
    else if (request.pFieldValues)
      request.pFieldValues->Assign(fieldValues);
    if (request.pStatus)
      *request.pStatus = status;
    if (bCounted && request.pMatches)
      *request.pMatches = matches;
    if (m_hDone)
      SetEvent(m_hDone);
  }
  LeaveCriticalSection(&m_lock);
  // The logout is no part of the user's wait: the session ends after the
  // hand-back, before the worker takes its next message.
  if (bPrivate && bStarted)
    ClosePrivateSession();
  rows.Free();
}
