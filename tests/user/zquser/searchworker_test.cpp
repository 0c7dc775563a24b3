// The search worker thread against the stateful test server: the shared
// and the private path, the calls each server version and retrieve window
// takes, what a stop leaves behind, and the stop racing the hand-back.
#include "searchworker.h"

#include "../services/csfixture.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcsession.h"
#include "zfcsort.h"

namespace searchworkertest {

constexpr unsigned kProcGetListEntry = 5, kProcGetListEntryWithFields = 73;
constexpr const char* kPrivate = "info 121 integer 1\n";

// The form Search with three entries; queries cannot be stopped unless the
// extra statements say so.
std::string Entries(const std::string& extra)
{
  return "info 121 integer 0\n" + extra +
         "form Search\nfield 1 char Request ID\nfield 8 char Short Description\n"
         "vui 536870912 Main\nvuilabel 536870912 Main\ndefaultvui Main\n"
         "entry\n8 first\nentry\n8 second\nentry\n8 third\n";
}

class SearchWorkerTest : public OpenFormTest {
protected:
  void SetUp() override { done_ = CreateEventA(nullptr, TRUE, FALSE, nullptr); }
  void TearDown() override
  {
    CloseHandle(done_);
    OpenFormTest::TearDown();
  }
  void Open(const std::string& extra, const std::string& script = "")
  {
    ASSERT_NO_FATAL_FAILURE(OpenForm(Entries(extra), "Search", script));
    pConnection_ = qdk_->GetWorkspace()->GetServer("localhost");
    ASSERT_NE(pConnection_, nullptr);
    pConnection_->SetTcpPort(server_.port());
    request_.pForm = form_.get();
    request_.pServer = pConnection_;
    request_.pEntries = &entries_;
    request_.pFieldValues = &fieldValues_;
    request_.pQualifier = &qualifier_;
    request_.pStatus = &result_;
    request_.pMatches = &matches_;
    request_.pMainSession = &qdk_->GetWorkspace()->GetSession();
  }
  // Starts the thread and posts it the request, the event and the run, in
  // that order; keeps a handle of the thread, which deletes itself.
  CWorkerThread* Start()
  {
    auto* p = static_cast<CWorkerThread*>(AfxBeginThread(RUNTIME_CLASS(CWorkerThread)));
    EXPECT_NE(p, nullptr);
    DuplicateHandle(GetCurrentProcess(), p->m_hThread, GetCurrentProcess(), &thread_, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    p->PostThreadMessage(CWorkerThread::kSetRequest, WPARAM(&request_), 0);
    p->PostThreadMessage(CWorkerThread::kSetDoneEvent, WPARAM(done_), 0);
    p->PostThreadMessage(CWorkerThread::kRunSearch, 0, 0);
    return p;
  }
  // Ends the thread; true when it ended, with exit code 1, within the time.
  bool End(CWorkerThread* p, DWORD ms = 5000)
  {
    p->PostThreadMessage(CWorkerThread::kEndThread, 0, 0);
    const bool bEnded = WaitForSingleObject(thread_, ms) == WAIT_OBJECT_0;
    DWORD code = 0;
    GetExitCodeThread(thread_, &code);
    CloseHandle(thread_);
    return bEnded && code == 1;
  }
  // Runs one search to its end; true when the done event came.
  bool Run()
  {
    CWorkerThread* p = Start();
    const bool bDone = WaitForSingleObject(done_, 10000) == WAIT_OBJECT_0;
    EXPECT_TRUE(End(p));
    return bDone;
  }
  std::vector<int> Numbers()
  {
    std::vector<int> out;
    for (int i = 0; i < result_.GetCount(); ++i)
      out.push_back(result_.GetItem(i)->GetMessageNum());
    return out;
  }

  CZQServer* pConnection_ = nullptr;
  HANDLE done_ = nullptr, thread_ = nullptr;
  CSearchRequest request_;
  CZQEntryListList entries_;
  CZQEntryListFieldValueList fieldValues_;
  CZQQualifier qualifier_;
  CZQStatusList result_;
  uint32_t matches_ = 77;
};

struct CallCase {
  const char* what;
  const char* extra;
  int32_t first;
  unsigned listCalls, fieldCalls;
  int entries, fieldValues;
  uint32_t matches;
};

class SearchWorkerCallTest : public SearchWorkerTest, public ::testing::WithParamInterface<CallCase> {};

// Servers up to 3.2 list entries whatever the columns; a window from the
// start asks no match count.
TEST_P(SearchWorkerCallTest, CallByVersionAndWindow)
{
  const CallCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open(c.extra));
  request_.firstRetrieve = c.first;
  ASSERT_TRUE(Run());
  EXPECT_EQ(request_.success, 1);
  EXPECT_EQ(server_.CallCount(kProcGetListEntry), c.listCalls);
  EXPECT_EQ(server_.CallCount(kProcGetListEntryWithFields), c.fieldCalls);
  EXPECT_EQ(entries_.GetCount(), c.entries);
  EXPECT_EQ(fieldValues_.GetCount(), c.fieldValues);
  EXPECT_EQ(matches_, c.matches);
}

const CallCase kCallCases[] = {
    {"SharedFromTheStart", "", -1, 0, 1, 0, 3, 77},
    {"SharedCounted", "", 1, 0, 1, 0, 2, 3},
    {"SharedVersion31", "info 4 char 3.1.0\n", 1, 1, 0, 3, 0, 77},
    {"PrivateFromTheStart", kPrivate, -1, 0, 1, 0, 3, 77},
    {"PrivateCounted", kPrivate, 0, 0, 1, 0, 3, 3},
    {"PrivateVersion32", "info 121 integer 1\ninfo 4 char 3.2.0\n", 0, 1, 0, 3, 0, 77},
};
INSTANTIATE_TEST_SUITE_P(Searches, SearchWorkerCallTest, ::testing::ValuesIn(kCallCases),
                         [](const ::testing::TestParamInfo<CallCase>& info) { return info.param.what; });

// Message 59 is the private session's own: dropped there, passed on over the
// shared connection. The private session's match count reaches the main one.
TEST_F(SearchWorkerTest, PrivatePathDrops59AndCopiesTheCount)
{
  ASSERT_NO_FATAL_FAILURE(Open("fail 73 59\n"));
  ASSERT_TRUE(Run());
  EXPECT_EQ(request_.success, 0);
  EXPECT_EQ(Numbers(), std::vector<int>{59});

  TearDown();
  SetUp();
  result_.RemoveAll(true);
  ASSERT_NO_FATAL_FAILURE(Open(std::string(kPrivate) + "fail 73 59 1 1\n"));
  ASSERT_TRUE(Run());
  EXPECT_EQ(request_.success, 0);
  EXPECT_TRUE(Numbers().empty());
  request_.firstRetrieve = 0;
  ASSERT_TRUE(Run());
  EXPECT_EQ(request_.success, 1);
  int nCount = 0;
  ASSERT_TRUE(request_.pMainSession->GetLastCount(nCount));
  EXPECT_EQ(nCount, 3);
}

// Without a TCP port from the login the private session takes the fast
// port (item 62: 2020, where nothing listens): the search fails.
TEST_F(SearchWorkerTest, PrivatePortFromTheLoginElseTheFastPort)
{
  ASSERT_NO_FATAL_FAILURE(Open(kPrivate));
  pConnection_->SetTcpPort(0);
  ASSERT_TRUE(Run());
  EXPECT_EQ(request_.success, 0);
  EXPECT_FALSE(Numbers().empty());
  EXPECT_EQ(server_.CallCount(kProcGetListEntryWithFields), 0u);
}

// The private session's logout comes after the hand-back: a server slow to
// answer it holds back neither the rows nor the done event, and the session
// still ends before the worker does.
TEST_F(SearchWorkerTest, PrivateRowsComeBeforeTheLogout)
{
  constexpr unsigned kProcLogout = 47;
  ASSERT_NO_FATAL_FAILURE(Open(kPrivate, "47 delay=1500 state\n"));
  const unsigned logouts = server_.CallCount(kProcLogout);
  const DWORD before = GetTickCount();
  CWorkerThread* p = Start();
  ASSERT_EQ(WaitForSingleObject(done_, 10000), DWORD(WAIT_OBJECT_0));
  // The client gives up on a logout after about a second.
  EXPECT_LT(GetTickCount() - before, 500u);
  EXPECT_EQ(request_.success, 1);
  EXPECT_EQ(fieldValues_.GetCount(), 3);
  EXPECT_TRUE(End(p));
  EXPECT_EQ(server_.CallCount(kProcLogout), logouts + 1);
}

// A stop on the private path frees a call the server never answers within
// a second; nothing is handed back and the done event stays unset.
TEST_F(SearchWorkerTest, StopFreesABlockedPrivateCall)
{
  ASSERT_NO_FATAL_FAILURE(Open(kPrivate, "73 silence\n"));
  request_.success = 5;
  CWorkerThread* p = Start();
  for (int i = 0; i < 200 && server_.CallCount(kProcGetListEntryWithFields) == 0; ++i)
    Sleep(25);
  ASSERT_EQ(server_.CallCount(kProcGetListEntryWithFields), 1u);
  const DWORD before = GetTickCount();
  p->CancelSearch();
  EXPECT_TRUE(End(p, 1000));
  EXPECT_LT(GetTickCount() - before, 1000u);
  EXPECT_EQ(WaitForSingleObject(done_, 0), DWORD(WAIT_TIMEOUT));
  EXPECT_EQ(request_.success, 5);
  EXPECT_EQ(matches_, 77u);
  EXPECT_TRUE(Numbers().empty());
  // The program's own connection still works.
  CZQEntryListList entries;
  CZQStatusList status;
  EXPECT_TRUE(form_->GetListEntry(*pConnection_, qualifier_, entries, status, nullptr, 0, nullptr, nullptr, 0, 0));
}

// Over the shared connection a stop only abandons the result. Raced against
// the hand-back at many moments: once the stop has returned, nothing is
// written any more.
TEST_F(SearchWorkerTest, StopRacingTheHandBackWritesNothingAfter)
{
  ASSERT_NO_FATAL_FAILURE(Open(""));
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    ResetEvent(done_);
    request_.success = 5;
    CWorkerThread* p = Start();
    Sleep(DWORD(round % 8));
    p->CancelSearch();
    const bool bDoneBefore = WaitForSingleObject(done_, 0) == WAIT_OBJECT_0;
    request_.success = 9;
    result_.AddMessage(9999, 0);
    ASSERT_TRUE(End(p));
    EXPECT_EQ(request_.success, 9);
    EXPECT_EQ(Numbers().back(), 9999);
    EXPECT_EQ(WaitForSingleObject(done_, 0) == WAIT_OBJECT_0, bDoneBefore);
    result_.RemoveAll(true);
  }
}

}  // namespace searchworkertest
