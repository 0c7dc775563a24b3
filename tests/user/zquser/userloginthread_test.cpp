// The user client's login thread against the stateful test server, run as
// the login command runs it (its named objects made here): the status texts
// in order, the connection kept or rolled back, the version rule, the
// preference server's set, the cancel of a blocked preference load, and a
// name too long for a connection.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../../zqsfc/zfcpreffixture.h"
#include "../../zqsfc/zfcserverfixture.h"
#include "mainframeres.h"
#include "userloginthread.h"
#include "zfcsession.h"

namespace userloginthreadtest {

// Records the status texts it publishes, by string id.
class RecordingLoginThread : public CUserLoginThread {
public:
  using CUserLoginThread::CUserLoginThread;
  std::vector<UINT> Published()
  {
    std::lock_guard<std::mutex> lock(mutex_);
    return published_;
  }

protected:
  void PublishStatus(UINT id) override
  {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      published_.push_back(id);
    }
    CUserLoginThread::PublishStatus(id);
  }

private:
  std::mutex mutex_;
  std::vector<UINT> published_;
};

class UserLoginThreadTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The objects the login command makes for its threads.
    for (const char* name : {"LoginThreadSemaphore", "StatusStringSemaphore"})
      handles_.push_back(CreateSemaphoreA(nullptr, 1, 1, CLoginThread::LoginObjectName(name)));
    for (const char* name : {"LoginStatusUpdate", "LoginComplete", "LoginCancelled"})
      handles_.push_back(CreateEventA(nullptr, FALSE, FALSE, CLoginThread::LoginObjectName(name)));
    CZQStatusList status;
    ASSERT_EQ(session_.Initialize(status, 3, 1), 0);
  }
  void TearDown() override
  {
    CZQStatusList status;
    session_.Terminate(status);
    for (HANDLE h : handles_)
      CloseHandle(h);
  }
  void StartServer(const std::string& lines)
  {
    ASSERT_TRUE(server_.StartWithState(11, LoginFixture() + "password joe pw\n" + lines)) << server_.error();
  }
  std::unique_ptr<RecordingLoginThread> NewThread(const char* user, const char* password)
  {
    CString u(user), p(password);
    CGNString server("localhost");
    auto thread = std::make_unique<RecordingLoginThread>(u, p, server, &status_, &statusText_);
    thread->SetSession(&session_, nullptr);
    thread->SetID(7);
    thread->SetTCPPort(server_.port());
    return thread;
  }

  TestServer server_;
  CZQSession session_;
  CZQStatusList status_;
  CString statusText_;
  std::vector<HANDLE> handles_;
};

bool HasMessage(CZQStatusList& list, int number)
{
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetItem(i)->GetMessageNum() == number)
      return true;
  return false;
}

TEST_F(UserLoginThreadTest, LogsInWithTheStatusTextsInOrderAndKeepsTheConnection)
{
  StartServer("info 4 char 7.1.0\n");
  auto thread = NewThread("joe", "pw");
  thread->DoThreadLogin(0, 0);
  // The server's check (the long step) runs under "Connecting...", not
  // under the port setting before it.
  EXPECT_EQ(thread->Published(),
            (std::vector<UINT>{IDS_LOGIN_CONNECTING, IDS_LOGIN_SETTING_PORT, IDS_LOGIN_CONNECTING,
                               IDS_LOGIN_SETTING_PORT, IDS_LOGIN_VERIFYING, IDS_LOGIN_PASSED}));
  EXPECT_EQ(std::string(statusText_), "User passed authentication.");
  EXPECT_EQ(thread->IsConnected(), 1);
  EXPECT_EQ(thread->IsComplete(), 1);
  ASSERT_EQ(session_.GetServerList().GetCount(), 1);
  EXPECT_TRUE(session_.GetServerList().GetItem(0)->IsConnected());
  EXPECT_EQ(server_.OutputLines("32 user").size(), 1u);
  // Not the preference server: no set.
  EXPECT_EQ(thread->GetPreferenceSet(), nullptr);
}

TEST_F(UserLoginThreadTest, FailedAuthenticationRollsBackWithItsTexts)
{
  StartServer("loginerror 623 Authentication failed\n");
  auto thread = NewThread("joe", "wrong");
  thread->DoThreadLogin(0, 0);
  std::vector<UINT> published = thread->Published();
  ASSERT_GE(published.size(), 2u);
  EXPECT_EQ(published[published.size() - 2], UINT(IDS_LOGIN_FAILED_AUTH));
  EXPECT_EQ(published.back(), UINT(IDS_LOGIN_CONNECTION_FAILED));
  EXPECT_EQ(std::string(statusText_), "Connection failed...");
  EXPECT_EQ(thread->IsConnected(), 0);
  EXPECT_EQ(thread->IsComplete(), 1);
  EXPECT_EQ(session_.GetServerList().GetCount(), 0);
  EXPECT_TRUE(HasMessage(status_, 623));
}

TEST_F(UserLoginThreadTest, ServerOfMajorVersionTwoEndsWith1650AndNoConnection)
{
  StartServer("info 4 char 2.1.0\n");
  auto thread = NewThread("joe", "pw");
  thread->DoThreadLogin(0, 0);
  EXPECT_TRUE(HasMessage(status_, 1650));
  EXPECT_EQ(thread->Published().back(), UINT(IDS_LOGIN_CONNECTION_FAILED));
  EXPECT_EQ(thread->IsConnected(), 0);
  EXPECT_EQ(thread->IsComplete(), 1);
  EXPECT_EQ(session_.GetServerList().GetCount(), 0);
}

TEST_F(UserLoginThreadTest, PreferenceServerAboveVersionFourHandsOverALoadedSet)
{
  static const struct {
    const char* version;
    bool loads;
  } kCases[] = {{"7.1.0", true}, {"4.6.1", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    server_.Stop();
    StartServer(std::string("info 4 char ") + c.version + "\n" + PreferenceForm() + "entry\n2 joe\n");
    auto thread = NewThread("joe", "pw");
    thread->SetIsPrefServer(1);
    thread->DoThreadLogin(0, 0);
    EXPECT_EQ(thread->IsConnected(), 1);
    EXPECT_EQ(thread->GetPreferenceSet() != nullptr, c.loads);
    delete thread->GetPreferenceSet();
    CZQStatusList status;
    session_.Terminate(status);
    session_.Initialize(status, 3, 1);
  }
}

TEST_F(UserLoginThreadTest, CancelDuringThePreferenceLoadClosesTheConnectionWithinABound)
{
  // The form list the load begins with is held back longer than the
  // cancel waits.
  StartServer(std::string("info 4 char 7.1.0\nhold 11 6000\n") + PreferenceForm());
  auto thread = NewThread("joe", "pw");
  thread->SetIsPrefServer(1);
  std::thread worker([&] { thread->DoThreadLogin(0, 0); });
  DWORD deadline = GetTickCount() + 15000;
  while (server_.OutputLines("hold 11").empty() && int(deadline - GetTickCount()) > 0)
    Sleep(20);
  ASSERT_FALSE(server_.OutputLines("hold 11").empty()) << server_.ServerOutput();
  DWORD start = GetTickCount();
  thread->SignalCancelThread();
  thread->CancelThread();
  DWORD took = GetTickCount() - start;
  EXPECT_LT(took, 5000u);
  EXPECT_EQ(thread->Published().back(), UINT(IDS_LOGIN_CANCELLED));
  EXPECT_EQ(std::string(statusText_), "Connection cancelled by user...");
  worker.join();
  EXPECT_EQ(thread->Published().back(), UINT(IDS_LOGIN_CANCELLED));
  EXPECT_EQ(thread->IsConnected(), 0);
  EXPECT_EQ(thread->GetPreferenceSet(), nullptr);
  EXPECT_EQ(session_.GetServerList().GetCount(), 0);
}

TEST_F(UserLoginThreadTest, CancelBeforeTheConnectionStopsAtTheNextCheckWithoutRollBack)
{
  StartServer("");
  auto thread = NewThread("joe", "pw");
  thread->SignalCancelThread();
  thread->CancelThread();
  thread->DoThreadLogin(0, 0);
  EXPECT_EQ(thread->Published(), std::vector<UINT>{IDS_LOGIN_CONNECTING});
  EXPECT_EQ(thread->IsComplete(), 0);
  EXPECT_EQ(session_.GetServerList().GetCount(), 0);
  EXPECT_TRUE(server_.OutputLines("32 user").empty());
}

TEST_F(UserLoginThreadTest, NameOrPasswordOverThirtyCharactersIsRefusedNotCut)
{
  StartServer("");
  const std::string longName(31, 'j');
  static const struct {
    const char* user;
    const char* password;
  } kCases[] = {{longName.c_str(), "pw"}, {"joe", longName.c_str()}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.user);
    status_.RemoveAll(true);
    auto thread = NewThread(c.user, c.password);
    thread->DoThreadLogin(0, 0);
    EXPECT_TRUE(HasMessage(status_, 103));
    EXPECT_EQ(thread->Published().back(), UINT(IDS_LOGIN_CONNECTION_FAILED));
    EXPECT_EQ(thread->IsComplete(), 1);
  }
  EXPECT_TRUE(server_.OutputLines("32 user").empty());
  EXPECT_EQ(session_.GetServerList().GetCount(), 0);
}

}  // namespace userloginthreadtest
