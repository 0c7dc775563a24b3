// Automatic search refresh of form windows against the test server, with
// the clock injected: switching on stamps the search time, a window falls
// due after its interval and never while its document is modified, two
// windows due together refresh one after the other (the server's log of
// their slow searches), a window closed while queued is never refreshed,
// and a tick that comes inside a refresh starts no second run.
//
// The refresh step here does what a document's refresh does to the queue:
// it marks a search active, searches on a worker thread while this thread
// pumps messages (the frames' timers fire meanwhile), clears the mark and
// stamps the search time.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "childframe.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "formframetest.h"
#include "formview.h"
#include "refreshqueue.h"
#include "searchworker.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcsession.h"

namespace refreshqueuetest {

using formframetest::FormFrameTest;

class RefreshQueueTest : public FormFrameTest {
protected:
  // Every search takes a while on the server.
  std::string Script() const override { return "73 delay=600 state\n"; }
  void SetUp() override
  {
    FormFrameTest::SetUp();
    CRefreshQueue& queue = CRefreshQueue::Get();
    queue.SetClock([this] { return now_; });
    queue.SetRefreshStep([this](CMDIFormDoc& doc) { return Refresh(doc); });
  }
  void TearDown() override
  {
    CRefreshQueue::Get().SetClock(nullptr);
    CRefreshQueue::Get().SetRefreshStep(nullptr);
    FormFrameTest::TearDown();
  }

  bool Refresh(CMDIFormDoc& doc)
  {
    ++depth_;
    maxDepth_ = std::max(maxDepth_, depth_);
    refreshed_.push_back(doc.GetSchema()->GetSchemaName().GetName());
    if (during_)
      during_(doc);
    CRefreshQueue& queue = CRefreshQueue::Get();
    queue.SetSearchActive(true);
    const bool bDone = Search(doc);
    queue.SetSearchActive(false);
    doc.SetSearchTime(now_);
    --depth_;
    return bDone;
  }
  // One search of the document's form on a worker thread; this thread
  // pumps messages until it is done.
  bool Search(CMDIFormDoc& doc)
  {
    CZQServer* pServer = qdk_->GetWorkspace()->GetServer("localhost");
    if (!pServer)
      return false;
    pServer->SetTcpPort(server_.port());
    CZQEntryListList entries;
    CZQEntryListFieldValueList values;
    CZQQualifier qualifier;
    CZQStatusList status;
    uint32_t matches = 0;
    CSearchRequest request;
    request.pForm = doc.GetSchema();
    request.pServer = pServer;
    request.pEntries = &entries;
    request.pFieldValues = &values;
    request.pQualifier = &qualifier;
    request.pStatus = &status;
    request.pMatches = &matches;
    request.pMainSession = &qdk_->GetWorkspace()->GetSession();
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    auto* pThread = static_cast<CWorkerThread*>(AfxBeginThread(RUNTIME_CLASS(CWorkerThread)));
    HANDLE thread = nullptr;
    DuplicateHandle(GetCurrentProcess(), pThread->m_hThread, GetCurrentProcess(), &thread, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    pThread->PostThreadMessage(CWorkerThread::kSetRequest, WPARAM(&request), 0);
    pThread->PostThreadMessage(CWorkerThread::kSetDoneEvent, WPARAM(done), 0);
    pThread->PostThreadMessage(CWorkerThread::kRunSearch, 0, 0);
    const bool bDone =
        mainframetest::PumpUntil([&] { return WaitForSingleObject(done, 0) == WAIT_OBJECT_0; }, 10000);
    pThread->PostThreadMessage(CWorkerThread::kEndThread, 0, 0);
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    CloseHandle(done);
    return bDone;
  }
  // A search window of the form refreshing every `minutes`, switched on now.
  CUserChildFrame* OpenRefreshing(const char* pszForm, int minutes)
  {
    CUserChildFrame* pFrame = OpenWindow(pszForm, 2);
    if (pFrame)
      pFrame->SetAutoRefresh(true, minutes);
    return pFrame;
  }
  static void Tick(CUserChildFrame* pFrame) { pFrame->SendMessage(WM_TIMER, CUserChildFrame::kTimerId); }
  std::vector<std::string> Queried() const { return server_.OutputLines("73 "); }

  time_t now_ = 100000;
  std::vector<std::string> refreshed_;
  std::function<void(CMDIFormDoc&)> during_;
  int depth_ = 0, maxDepth_ = 0;
};

TEST_F(RefreshQueueTest, SwitchingOnStampsNowAndTheIntervalRuns)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  CMDIFormDoc* pDoc = pFrame->GetFormDocument();
  pDoc->SetSearchTime(5);
  pFrame->SetAutoRefresh(true, 2);
  EXPECT_TRUE(pFrame->IsAutoRefreshOn());
  EXPECT_EQ(2, pFrame->GetRefreshInterval());
  EXPECT_EQ(now_, pDoc->GetSearchTime());

  // The first refresh comes a full interval after switching on.
  now_ += 119;
  Tick(pFrame);
  EXPECT_TRUE(refreshed_.empty());
  now_ += 1;
  Tick(pFrame);
  EXPECT_EQ(std::vector<std::string>{"Requests1"}, refreshed_);
  EXPECT_EQ(now_, pDoc->GetSearchTime());
  EXPECT_EQ(std::vector<std::string>{"Requests1"}, Queried());

  pFrame->SetAutoRefresh(false, 2);
  EXPECT_EQ(0, pFrame->GetRefreshInterval());
  now_ += 1000;
  Tick(pFrame);
  EXPECT_EQ(1u, refreshed_.size());
}

// Two windows fall due; the second's tick comes while the first one's
// search runs, and waits for it. A modified window is never refreshed.
TEST_F(RefreshQueueTest, WindowsDueTogetherRefreshInTurn)
{
  CUserChildFrame* pModified = OpenRefreshing("Requests1", 1);
  CUserChildFrame* pB = OpenRefreshing("Requests2", 1);
  CUserChildFrame* pA = OpenRefreshing("Requests1", 1);
  ASSERT_TRUE(pModified && pA && pB) << StatusText();
  pModified->GetFormDocument()->SetModifiedFlag(TRUE);
  now_ += 60;
  during_ = [&](CMDIFormDoc& doc) {
    if (&doc != pA->GetFormDocument())
      return;
    Tick(pB);
    Tick(pModified);
    EXPECT_TRUE(CRefreshQueue::Get().Contains(pB->GetFormDocument()));
  };
  Tick(pA);
  EXPECT_EQ((std::vector<std::string>{"Requests1", "Requests2"}), refreshed_);
  EXPECT_EQ((std::vector<std::string>{"Requests1", "Requests2"}), Queried());
  EXPECT_EQ(1, maxDepth_);
  EXPECT_TRUE(CRefreshQueue::Get().IsEmpty());
  EXPECT_FALSE(CRefreshQueue::Get().IsRunning());
  EXPECT_FALSE(CRefreshQueue::Get().IsSearchActive());
  // Both searched now: nothing is due any more.
  Tick(pA);
  Tick(pB);
  Tick(pModified);
  EXPECT_EQ(2u, refreshed_.size());
}

// A window closed while it waits in the queue is forgotten there.
TEST_F(RefreshQueueTest, AWindowClosedWhileQueuedIsNotRefreshed)
{
  CUserChildFrame* pB = OpenRefreshing("Requests2", 1);
  CUserChildFrame* pA = OpenRefreshing("Requests1", 1);
  ASSERT_TRUE(pA && pB) << StatusText();
  CMDIFormDoc* pDocB = pB->GetFormDocument();
  now_ += 60;
  during_ = [&](CMDIFormDoc& doc) {
    if (&doc != pA->GetFormDocument())
      return;
    Tick(pB);
    ASSERT_TRUE(CRefreshQueue::Get().Contains(pDocB));
    pB->DestroyWindow();
    EXPECT_FALSE(CRefreshQueue::Get().Contains(pDocB));
  };
  Tick(pA);
  EXPECT_EQ(std::vector<std::string>{"Requests1"}, refreshed_);
  EXPECT_EQ(std::vector<std::string>{"Requests1"}, Queried());
  EXPECT_TRUE(CRefreshQueue::Get().IsEmpty());
}

// The second window's refresh shows a box (its "On Un-Display" links)
// after the first one's search cleared the search mark: the ticks of that
// box's message loop start no second run of the queue.
TEST_F(RefreshQueueTest, ATickInsideARefreshStartsNoSecondRun)
{
  CUserChildFrame* pB = OpenRefreshing("Requests2", 1);
  CUserChildFrame* pA = OpenRefreshing("Requests1", 1);
  ASSERT_TRUE(pA && pB) << StatusText();
  now_ += 60;
  during_ = [&](CMDIFormDoc& doc) {
    if (&doc == pA->GetFormDocument()) {
      Tick(pB);
      return;
    }
    EXPECT_FALSE(CRefreshQueue::Get().IsSearchActive());
    EXPECT_TRUE(CRefreshQueue::Get().IsRunning());
    Tick(pA);
    Tick(pB);
  };
  Tick(pA);
  EXPECT_EQ((std::vector<std::string>{"Requests1", "Requests2"}), refreshed_);
  EXPECT_EQ(1, maxDepth_);
  EXPECT_TRUE(CRefreshQueue::Get().IsEmpty());
}

// Without a step of its own the queue runs the document's refresh: its
// last search goes to the server again and stamps the search time, and
// the search mark is clear afterwards.
TEST_F(RefreshQueueTest, TheDocumentsOwnRefreshSearchesAgain)
{
  CUserChildFrame* pFrame = OpenWindow("Requests1", 2);
  ASSERT_NE(pFrame, nullptr) << StatusText();
  CZQServer* pServer = qdk_->GetWorkspace()->GetServer("localhost");
  ASSERT_TRUE(pServer);
  pServer->SetTcpPort(server_.port());
  CMDIFormDoc* pDoc = pFrame->GetFormDocument();
  CFieldIdTextList qbe;
  ASSERT_TRUE(pDoc->Search(*pServer, CZQNameType("Requests1"), qbe, CGNString(""), nullptr, 0, 2, nullptr, nullptr,
                           nullptr));
  ASSERT_EQ(1u, Queried().size());
  CRefreshQueue::Get().SetRefreshStep(nullptr);
  // A display window: an empty result is no news there.
  pFrame->GetFormView()->SetWindowMode(3);
  pFrame->SetAutoRefresh(true, 1);
  now_ += 60;
  Tick(pFrame);
  EXPECT_EQ(2u, Queried().size());
  EXPECT_EQ(now_, pDoc->GetSearchTime());
  EXPECT_FALSE(CRefreshQueue::Get().IsSearchActive());
  EXPECT_FALSE(CMDIFormDoc::IsSearchActive());
  EXPECT_TRUE(CRefreshQueue::Get().IsEmpty());
}

}  // namespace refreshqueuetest
