// The form document: one search of the form on one server. The server's
// list call runs on the search worker thread while this thread waits and
// keeps dispatching messages, so the windows paint and Stop works. The
// "Active Search" window shows once the search has run for a moment: a
// search that ends sooner is not slowed by making and painting it.
#include "formdoc.h"
#include "refreshqueue.h"

#include <memory>

#include "afxmdi.h"
#include "canceldlg.h"
#include "cappenv.h"
#include "childframe.h"
#include "csadapter.h"
#include "csalengine.h"
#include "csschema.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "formview.h"
#include "oskeepawake.h"
#include "searchworker.h"
#include "zfcserver.h"
#include "zfcsession.h"
#include "zquserres.h"

namespace {

constexpr int kMsgChunkNotice = 66;
constexpr int kMsgNoMatchOnServer = 106;
constexpr int kMsgNoMatch = IDS_MSG_NO_MATCH;
constexpr int32_t kNoLimit = 2147483647;
// How long a search runs before its "Active Search" window shows.
constexpr DWORD kDialogDelayMs = 300;

// What the worker reads and writes, owned by the block so that a stopped
// worker still in its call never reads freed memory: after a stop the
// worker frees the block.
struct CSearchBlock : CSearchRequest {
  CZQSortList sort;
  CZQEntryListFieldList fields;
  CZQQualifier qualifier;
  CZQEntryListList entries;
  CReceivedRows rows;
  CZQStatusList status;
  uint32_t matches = 0;
};

// Any item but 106 (nothing matched) makes the list a failure.
bool HasRealError(CZQStatusList& status)
{
  for (int i = 0; i < status.GetCount(); ++i)
    if (status.GetItem(i)->GetMessageNum() != kMsgNoMatchOnServer)
      return true;
  return false;
}

// The modeless window and the disabled main window, undone in that order
// whatever way the search ends. The main window's focus goes to the active
// form window's form view, which hands it to its field: a focus that never
// left a field of that view is where the main window would put it, and
// taking it round the frames again costs more than a short search.
class CSearchWait {
public:
  explicit CSearchWait(CWnd* pMain) : m_pMain(pMain), m_hFocus(::GetFocus())
  {
    if (m_pMain && m_pMain->m_hWnd)
      m_pMain->EnableWindow(FALSE);
  }
  ~CSearchWait()
  {
    if (m_pMain && m_pMain->m_hWnd) {
      m_pMain->EnableWindow(TRUE);
      if (!FocusStayedInForm())
        ::SetFocus(m_pMain->m_hWnd);
    }
    if (m_dialog.m_hWnd)
      m_dialog.DestroyWindow();
  }
  CCancelDlg& Dialog() { return m_dialog; }

private:
  bool FocusStayedInForm() const
  {
    if (m_dialog.m_hWnd || !m_hFocus || ::GetFocus() != m_hFocus)
      return false;
    auto* pMain = dynamic_cast<CMDIFrameWnd*>(m_pMain);
    auto* pFrame = pMain ? dynamic_cast<CUserChildFrame*>(pMain->MDIGetActive()) : nullptr;
    CView* pForm = pFrame ? pFrame->GetFormView() : nullptr;
    return pForm && pFrame->GetActiveView() == pForm && ::IsChild(pForm->m_hWnd, m_hFocus);
  }

  CWnd* m_pMain;
  HWND m_hFocus;
  CCancelDlg m_dialog;
};

struct CEventHandle {
  HANDLE h = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ~CEventHandle()
  {
    if (h)
      ::CloseHandle(h);
  }
};

}  // namespace

// A search runs at a time in the process; the refresh queue holds the mark,
// so the automatic refresh of other windows waits while it is set.
void CMDIFormDoc::SetSearchActive(bool bActive) { CRefreshQueue::Get().SetSearchActive(bActive); }

bool CMDIFormDoc::IsSearchActive() { return CRefreshQueue::Get().IsSearchActive(); }

CSearchResultsPane* CMDIFormDoc::GetResultsPane() const
{
  for (CView* pView : m_viewList)
    if (auto* p = dynamic_cast<CSearchResultsPane*>(pView))
      return p;
  return nullptr;
}

CZQServer* CMDIFormDoc::GetServer(int nIndex)
{
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (!pWorkspace)
    return nullptr;
  if (m_bMultiServer)
    return nIndex >= 0 && size_t(nIndex) < m_alertForms.size() ? pWorkspace->GetServer(m_alertForms[nIndex].server)
                                                                  : nullptr;
  return nIndex == 0 ? pWorkspace->GetServer(m_server.GetName()) : nullptr;
}

// The last search's worker runs the next one too: a thread's start costs as
// much as receiving thousands of rows. The thread handle outlives the thread
// object, which deletes itself.
bool CMDIFormDoc::StartSearchWorker()
{
  if (m_pIdleWorker)
    return true;
  auto* pWorker = static_cast<CWorkerThread*>(AfxBeginThread(RUNTIME_CLASS(CWorkerThread)));
  if (!pWorker)
    return false;
  m_pIdleWorker = pWorker;
  ::DuplicateHandle(::GetCurrentProcess(), pWorker->m_hThread, ::GetCurrentProcess(), &m_hIdleWorker, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
  return true;
}

bool CMDIFormDoc::RunSearchWorker(CZQServer& server, const CZQQualifier& qualifier, const CZQSortList& sort,
                                  const CZQEntryListFieldList& fields, int report, CZQStatusList& status)
{
  auto block = std::make_unique<CSearchBlock>();
  block->maxRetrieve = CAppEnv::GetIsLimitedQuery() ? CAppEnv::GetMaxInQuery() : kNoLimit;
  CSearchResultsPane* pPane = GetResultsPane();
  const bool bChunked = pPane && !pPane->IsAlertList() && pPane->GetChunkSize() > 0;
  block->firstRetrieve = -1;
  if (bChunked) {
    block->maxRetrieve = pPane->GetChunkSize();
    block->firstRetrieve = pPane->GetChunkStart();
  }
  if (pPane && !pPane->IsAlertList() && pPane->GetRowLimit() >= 0) {
    block->maxRetrieve = pPane->GetRowLimit();
    block->firstRetrieve = pPane->GetChunkStart();
  }

  CSearchWait wait(AfxGetMainWnd());
  CCancelDlg& dialog = wait.Dialog();
  const bool bCanStop = server.CanCancelQuery();
  CEventHandle stop, done;
  if (!stop.h || !done.h)
    return false;
  // A worker that did not start is a failed search; the window comes back.
  if (!StartSearchWorker())
    return false;
  CWorkerThread* pWorker = m_pIdleWorker;
  HANDLE hThread = m_hIdleWorker;
  m_pIdleWorker = nullptr;
  m_hIdleWorker = nullptr;
  block->sort = sort;
  block->fields = fields;
  block->qualifier = qualifier;
  block->pForm = m_pSchema.get();
  block->pServer = &server;
  block->pSort = &block->sort;
  block->pEntries = &block->entries;
  block->pRows = &block->rows;
  block->pColumns = &block->fields;
  block->pQualifier = &block->qualifier;
  block->pStatus = &block->status;
  block->pMatches = &block->matches;
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  block->pMainSession = pWorkspace ? &pWorkspace->GetSession() : nullptr;
  SetSearchActive(true);
  pWorker->PostThreadMessage(CWorkerThread::kSetRequest, WPARAM(block.get()), 0);
  pWorker->PostThreadMessage(CWorkerThread::kSetDoneEvent, WPARAM(done.h), 0);
  pWorker->PostThreadMessage(CWorkerThread::kRunSearch, 0, 0);

  bool bResult = true;
  const HANDLE events[2] = {stop.h, done.h};
  const DWORD started = ::GetTickCount();
  bool bDialogDue = false;
  for (;;) {
    // Wakes for the worker's end, the Stop button, any message, and the
    // moment the window is due.
    const DWORD elapsed = ::GetTickCount() - started;
    const DWORD timeout = bDialogDue ? INFINITE : (elapsed < kDialogDelayMs ? kDialogDelayMs - elapsed : 0);
    const DWORD rc = ::MsgWaitForMultipleObjectsEx(2, events, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (rc == WAIT_TIMEOUT) {
      bDialogDue = true;
      if (dialog.Create(IDD_CANCEL_SEARCH, AfxGetMainWnd())) {
        dialog.ShowStopButton(bCanStop ? 1 : 0);
        dialog.SetCancelEvent(stop.h);
        dialog.ShowWindow(SW_SHOW);
      }
      continue;
    }
    if (rc == WAIT_OBJECT_0 + 2) {
      MSG msg;
      while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (dialog.m_hWnd && ::IsDialogMessageA(dialog.m_hWnd, &msg))
          continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
      }
      continue;
    }
    if (rc == WAIT_OBJECT_0) {
      // Stop: the worker closes its private connections and writes
      // nothing more; it frees the block once its call returns.
      bResult = false;
      pWorker->CancelSearch();
      ::ResetEvent(stop.h);
      pWorker->PostThreadMessage(CWorkerThread::kReleaseRequest, WPARAM(block.release()), 0);
      pWorker->PostThreadMessage(CWorkerThread::kEndThread, 0, 0);
      if (hThread)
        m_stoppedWorkers.push_back(hThread);
      hThread = nullptr;
      break;
    }
    if (rc == WAIT_OBJECT_0 + 1) {
      if (dialog.m_hWnd)
        dialog.SetProcessing();
      status = block->status;
      if (block->success) {
        // The worker's rows are handed over, not copied.
        m_entries.Exchange(block->entries);
        DropWaitingRowTexts();
        m_received.Exchange(block->rows);
        m_values.Free();
        if (bChunked && pPane->GetTotalMatches())
          *pPane->GetTotalMatches() = block->matches;
      } else if (HasRealError(status)) {
        if (dialog.m_hWnd)
          dialog.ShowWindow(SW_HIDE);
        bResult = false;
        if (report)
          DisplayStatusList(status);
        UpdateAllViews(nullptr, kHintSearchFailed);
      } else {
        status.RemoveAll(true);
        m_entries.Exchange(block->entries);
        DropWaitingRowTexts();
        m_received.Exchange(block->rows);
        m_values.Free();
      }
      // The worker wrote its last and touches the block no more: it frees
      // the block, with the rows of the search before, while this thread
      // shows the new ones, and waits for the next search.
      if (hThread) {
        if (pWorker->PostThreadMessage(CWorkerThread::kReleaseRequest, WPARAM(block.get()), 0))
          block.release();
        m_pIdleWorker = pWorker;
        m_hIdleWorker = hThread;
        hThread = nullptr;
        break;
      }
    }
    // The wait failed (or the worker cannot be waited for): it may go.
    pWorker->PostThreadMessage(CWorkerThread::kEndThread, 0, 0);
    break;
  }
  if (hThread) {
    // The block is freed only after the worker let go of it.
    ::WaitForSingleObject(hThread, INFINITE);
    ::CloseHandle(hThread);
  }
  SetSearchActive(false);
  return bResult;
}

bool CMDIFormDoc::Search(CZQServer& server, const CZQNameType& form, const CFieldIdTextList& qbe,
                         const CGNString& text, const CZQEntryListList* pEntries, int report, int resultMode,
                         const CZQEntryListFieldValueList* pValues, CZQStatusList* pValuesStatus,
                         const CZQQualifier* pQualifier, const CZQSortList* pSort)
{
  // Every value the search takes in or lets go of takes a keep-awake
  // guard: held here, theirs are nested and cost no call to the system.
  OSKeepAwake awake(1);
  HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  struct RestoreCursor {
    HCURSOR h;
    ~RestoreCursor() { ::SetCursor(h); }
  } restore{hOld};
  if (!m_pSchema)
    return false;
  m_server.SetName(server.GetServerName());
  CZQStatusList status;
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;

  if (!m_bOpened) {
    if (!m_pSchema->Open(form.GetName(), nullptr, m_server.GetName(), status, true, false, true, false, 1, -1, false,
                         true, CGNString(""))) {
      if (report)
        DisplayStatusList(status);
      UpdateAllViews(nullptr, kHintSearchFailed);
      return false;
    }
    m_columns.Free();
    if (CZQEntryListFieldList* pFields = m_pSchema->GetResultListFields())
      m_columns = *pFields;
    ApplyColumnOrder();
    m_bOpened = true;
  }

  CZQSortList sort;
  if (pSort) {
    sort = *pSort;
  } else {
    int nKind = 1;
    LoadSortList(form.GetName(), m_server.GetName(), sort, nKind);
    if (nKind == 3)
      sort.RemoveAll(true);
  }
  CSearchResultsPane* pPane = GetResultsPane();
  if (pPane && pPane->IsChunked())
    ApplyHeaderSort(sort, pPane->IsHeaderSortDescending(), pPane->GetHeaderSortColumn());

  m_qbe = qbe;
  m_searchText = text;
  m_lastForm = form;

  CZQQualifier qualifier;
  if (pQualifier && pQualifier->GetOperation() != 0) {
    qualifier = *pQualifier;
  } else if (!pValues) {
    CFieldIdTextList pairs = m_qbe;
    CMDISchemaView* pView = GetView();
    CActiveLinkEngine* pEngine = GetActiveLinkEngine();
    if (pView && pView->GetWindowMode() == 2 && pEngine) {
      if (!RunEvent(FormEvent::kQuery) || pEngine->IsStopped())
        return false;
      // Values the active links set count too.
      pairs = CFieldIdTextList();
      pView->CollectQueryFields(pairs, false);
      m_qbe = pairs;
    }
    if (!m_pSchema->BuildQueryQualification(qualifier, pairs, m_searchText, status, report != 0))
      return false;
  }
  if (m_bKeepQualifier) {
    m_qualifier = qualifier;
    if (GetActiveLinkEngine() && !RunEvent(FormEvent::kQuery))
      return false;
  }

  CZQEntryListFieldList display;
  if (CZQEntryListFieldList* pFields = m_pSchema->GetResultListFields())
    display = *pFields;
  EnsureDefaultColumns(m_columns);
  if (display.GetCount() != m_columns.GetCount())
    display = m_columns;
  CZQEntryListFieldList query = display;
  AddColorField(query);

  bool bResult = true;
  if (pValues) {
    m_received.Free();
    m_values = *pValues;
    BuildResultRows(display);
    if (pValuesStatus && HasRealError(*pValuesStatus) && report) {
      if (pPane && pPane->IsChunked())
        pValuesStatus->RemoveMessage(kMsgChunkNotice);
      DisplayStatusList(*pValuesStatus);
    }
  } else if (pEntries) {
    m_received.Free();
    m_values.Free();
    m_entries = *pEntries;
    DropWaitingRowTexts();
  } else {
    if (!RunSearchWorker(server, qualifier, sort, query, report, status))
      return false;
    int nMajor = 0, nMinor = 0;
    server.GetVersion(nMajor, nMinor);
    // Servers up to 3.2 send their rows formatted.
    if (!(nMajor == 3 && nMinor <= 2))
      BuildResultRows(display);
    m_nSortKind = 1;
    if (GetEntryCount() == 0 && m_bReportNoMatch) {
      CZQStatusList noMatch;
      if (pWorkspace && pWorkspace->HasSavedStatus()) {
        noMatch.Add(&pWorkspace->GetSavedStatus());
        if (pWorkspace->GetSavedStatus().GetMessageType() >= 2)
          bResult = false;
      } else {
        noMatch.AddMessage(kMsgNoMatch, 1);
      }
      if (noMatch.GetCount() > 0 && noMatch.GetItem(0)->GetMessageNum() && report)
        DisplayStatusList(noMatch);
    }
  }
  if (!pValues && pEntries)
    m_nSortKind = 1;

  RealignColumns(display);
  if (report) {
    if (pPane && pPane->IsChunked())
      status.RemoveMessage(kMsgChunkNotice);
    if (status.GetCount() > 0)
      DisplayStatusList(status);
  }
  m_searchTime = CRefreshQueue::Get().Now();
  m_resultIds.Free();
  const int nEntries = GetEntryCount();
  m_resultIds.Reserve(nEntries);
  for (int i = 0; i < nEntries; ++i)
    m_resultIds.Add(RowIdOf(i), 0);
  if (resultMode == 5)
    UpdateAllViews(nullptr, kHintResultsKept);
  else if (resultMode != 2)
    UpdateAllViews(nullptr, kHintResults);
  return bResult;
}
