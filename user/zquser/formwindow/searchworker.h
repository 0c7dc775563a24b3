// A form window's search on a thread of its own, so that the window keeps
// painting and the user can stop a long search. The starter fills a
// CSearchRequest, starts a CWorkerThread (or takes the one whose last search
// ended, which waits for the next) and posts it the request (WM_USER+12),
// its done event (WM_USER+13) and the run (WM_USER+10); WM_USER+11 ends the
// thread, which deletes itself. After it has set the done event, the
// worker touches the request no more.
//
// A server that allows cancelled queries (server information 121) is
// searched over a private API session of the worker's own: a stop closes
// its connections and the blocked call returns at once; it names the
// machine by the address the program's session found, and ends it once the
// rows are handed back. Otherwise the call
// goes through the form over the server's shared connection, and a stop
// only abandons the result.
//
// Once a stop has been asked, the worker writes nothing into the request or
// its targets and sets no event. A stopped worker may still be in its
// server call: the starter then hands it the request to free
// (WM_USER+14) before ending it, so that nothing the call reads goes away
// under it. The stop and the hand-back exclude each other. A worker whose
// search ended is handed its request to free as well, so that the starter
// does not wait for the release of the rows the new ones replaced.
#pragma once

#include <windows.h>

#include <cstdint>

#include "afxapp.h"
#include "zqapi.h"

class CCSSchema;
class CReceivedRows;
class CZQEntryListFieldList;
class CZQEntryListFieldValueList;
class CZQEntryListList;
class CZQQualifier;
class CZQServer;
class CZQSession;
class CZQSortList;
class CZQStatusList;

// Filled by the starter and freed by it, or after a stop by the worker;
// the worker reads it and writes the targets and the success word.
struct CSearchRequest {
  CSearchRequest() = default;
  CSearchRequest(const CSearchRequest&) = default;
  CSearchRequest& operator=(const CSearchRequest&) = default;
  virtual ~CSearchRequest() = default;

  CCSSchema* pForm = nullptr;
  CZQServer* pServer = nullptr;
  CZQSortList* pSort = nullptr;
  CZQEntryListList* pEntries = nullptr;                // hits without field values
  CZQEntryListFieldValueList* pFieldValues = nullptr;  // hits with their values
  // The same hits as the call returned them, handed over uncopied; with
  // it, pFieldValues is left alone.
  CReceivedRows* pRows = nullptr;
  CZQEntryListFieldList* pColumns = nullptr;
  CZQQualifier* pQualifier = nullptr;
  CZQStatusList* pStatus = nullptr;
  int32_t maxRetrieve = -1;
  // -1: from the start, and no match count asked.
  int32_t firstRetrieve = -1;
  uint32_t* pMatches = nullptr;
  CZQSession* pMainSession = nullptr;
  // 1 when the search call succeeded; not written after a stop.
  int32_t success = 0;
};

class CWorkerThread : public CWinThread {
  DECLARE_DYNCREATE(CWorkerThread)

public:
  enum : UINT {
    kRunSearch = WM_USER + 10,
    kEndThread = WM_USER + 11,
    kSetRequest = WM_USER + 12,
    kSetDoneEvent = WM_USER + 13,
    kReleaseRequest = WM_USER + 14,
  };

  CWorkerThread();
  ~CWorkerThread() override;
  BOOL InitInstance() override;
  int ExitInstance() override;

  // Any thread, while the search runs: marks it stopped and, on the private
  // path, closes the session's connections.
  void CancelSearch();

protected:
  void OnSetRequest(WPARAM wp, LPARAM lp);
  void OnSetDoneEvent(WPARAM wp, LPARAM lp);
  void OnRunSearch(WPARAM wp, LPARAM lp);
  void OnEndThread(WPARAM wp, LPARAM lp);
  // Frees the request (a CSearchRequest*) the starter let go of.
  void OnReleaseRequest(WPARAM wp, LPARAM lp);
  DECLARE_MESSAGE_MAP()

private:
  // The private session's set-up; false, with the start's statuses in
  // failure, when it could not start.
  bool OpenPrivateSession(CZQServer& server, CZQSession* pMainSession, CZQStatusList& failure);
  void ClosePrivateSession();
  void CopyLastCount(CZQSession* pMainSession);

  CSearchRequest* m_pRequest = nullptr;
  int32_t m_cancelled = 0;
  HANDLE m_hDone = nullptr;
  int32_t m_busy = 0;
  ZQControlStruct m_control{};
  // Guards busy, the private session's end and the hand-back.
  CRITICAL_SECTION m_lock;
};
