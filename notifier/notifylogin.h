// The alert client's login thread, one per server of a login: logs the
// user in through the session, checks that the server can serve alerts,
// loads the preferences when this server keeps them, makes the server
// record, has the listener made and registers the listen port. Every step
// that changes shared state is counted, so a failure or a cancel undoes
// exactly the steps done, each once, in reverse order.
#pragma once

#include <atomic>
#include <memory>

#include "notifyserverinfo.h"
#include "winhandle.h"
#include "zlogin.h"

class CZQSession;
class CZQServer;

class CNotifierLoginThread : public CLoginThread {
 public:
  // Steps of a registration, in the order done; Rollback undoes them back
  // to front.
  enum Step { kNone, kAddedToSession, kPreferences, kRecord, kRegistered };

  CNotifierLoginThread(CString& user, CString& password, CGNString& server, CZQStatusList* status,
                       CString* statusText, CZQSession* session, std::shared_ptr<CNotifierServerInfoList> records,
                       int* listenPort);
  ~CNotifierLoginThread() override;

  void DoThreadLogin(UINT, LONG releaseFlag) override;
  int IsConnected() override { return m_bConnected; }
  int IsComplete() override { return m_bComplete; }
  void CancelThread() override;
  void SignalCancelThread() override { m_bCancelRequested = 1; }

 private:
  void SetLoginStatus(const char* text);
  bool IsCancelled();
  void SignalComplete();
  void Rollback(bool signal);
  void Acquire() { WaitForSingleObject(m_hSemaphore.get(), INFINITE); }
  void Release() { ReleaseSemaphore(m_hSemaphore.get(), 1, nullptr); }
  // Appends the API status to the thread's list (unless the command no
  // longer waits for it); true when it holds an error.
  bool Report(const ZQStatusList& status);
  bool Failed();
  // A connection the session never kept is the thread's to delete.
  void DropServer();
  // The "Listen Port" setting, 0 for a negative one.
  int ReadListenPort();

  CZQSession* m_pSession;
  CZQServer* m_pServer = nullptr;
  // The list of the login that started the thread, kept alive as long as
  // the thread may add to it or roll its record back.
  std::shared_ptr<CNotifierServerInfoList> m_pRecords;
  CString m_user;
  CString m_password;
  CString* m_pStatusText;
  CGNString m_serverName;
  std::atomic<int> m_bConnected{0};
  std::atomic<int> m_bComplete{0};
  std::atomic<int> m_bCancelRequested{0};
  std::atomic<int> m_bRolledBack{0};
  CZQStatusList* m_pStatus;
  // Steps done in order; the rollback walks them back.
  Step m_steps[4] = {};
  std::atomic<int> m_nStepsDone{0};
  int* m_pListenPort;
  int m_nRegisteredPort = 0;
  zq::UniqueKernelHandle m_hCancelEvent;
  zq::UniqueKernelHandle m_hSemaphore;
};
