// CUserLoginThread: the user client's login to one server, on a thread of
// the login command. It connects the server into the default session's
// shared API session, verifies the user, loads the server-side preferences
// when the server keeps them, and undoes the steps it counted when it fails
// or is cancelled. Every call into the shared API session is made holding
// "LoginThreadSemaphore".
#pragma once

#include <atomic>

#include "winhandle.h"
#include "zlogin.h"

class CUserWorkspace;
class CZQServer;
class CZQSession;

class CUserLoginThread : public CLoginThread {
public:
  CUserLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* pStatus,
                   CString* pStatusText);
  ~CUserLoginThread() override;

  // The API session the connection joins and the workspace it belongs to.
  void SetSession(CZQSession* pSession, CUserWorkspace* pWorkspace)
  {
    m_pSession = pSession;
    m_pWorkspace = pWorkspace;
  }

  void DoThreadLogin(UINT, LONG) override;
  int IsConnected() override { return m_bConnected; }
  int IsComplete() override { return m_bComplete; }
  // Breaks a call the login is blocked in (closes the network
  // connections) and waits a bounded time for the work to stop, then undoes
  // what it did; a work still blocked after the bound undoes it itself as
  // its call returns.
  void CancelThread() override;
  void SignalCancelThread() override { m_bCancelRequested = 1; }

  // The longest user name and password a connection keeps.
  static constexpr int kMaxAccessName = 30;

protected:
  // Shows the string's text in the status window for this server.
  virtual void PublishStatus(UINT id);

private:
  enum class Outcome { kFailed, kCancelled };
  // The cancel check between steps: true (and the cancel event set) when a
  // cancel was asked for.
  bool IsCancelled();
  void Finish();
  void RollBack(Outcome outcome, bool bPublish = true);
  void Acquire() { WaitForSingleObject(m_hSemaphore.get(), INFINITE); }
  void Release() { ReleaseSemaphore(m_hSemaphore.get(), 1, nullptr); }
  // Step 3 on: the verified connection joins the session and the user's
  // preferences are loaded; false when the login ended in a roll-back.
  bool CompleteLogin();
  // True when the list holds an error or a fatal message.
  bool StatusFailed();

  CString m_user;
  CString m_password;
  CString* m_pStatusText;
  std::atomic<int> m_bConnected{0};
  std::atomic<int> m_bComplete{0};
  std::atomic<int> m_bCancelRequested{0};
  std::atomic<int> m_bFinished{0};
  std::atomic<int> m_bConnectionMade{0};
  std::atomic<int> m_bRollBackOnStop{0};
  CGNString m_server;
  CZQStatusList* m_pStatus;
  CZQSession* m_pSession = nullptr;
  CUserWorkspace* m_pWorkspace = nullptr;
  std::atomic<int> m_nUndoSteps{0};
  zq::UniqueKernelHandle m_hCancelEvent;
  zq::UniqueKernelHandle m_hSemaphore;
  CZQServer* m_pServer = nullptr;
  bool m_bVerified = false;
};
