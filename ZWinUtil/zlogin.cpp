// The owner interface's default behaviour and the login thread's base: its
// two thread messages, the close counter and the process's login objects.
#include "zlogin.h"

#include "afxids.h"
#include "afxmod.h"
#include "zfcsession.h"
#include "zqapi.h"
#include "zresource.h"

CLoginOwner::~CLoginOwner() = default;

int CLoginOwner::OnInitDialog(CWnd* dialog) {
  CString title;
  if (title.LoadString(AFX_IDS_APP_TITLE) && !title.IsEmpty()) {
    CString caption = dialog->GetWindowText();
    if (!caption.IsEmpty()) caption += " - ";
    dialog->SetWindowText(caption + title);
  }
  dialog->CenterWindow();
  return 1;
}

int CLoginOwner::DoLogin(CGNString&, CGNString&) { return 0; }
int CLoginOwner::DoThreadSignalLogin(int) { return 1; }
void CLoginOwner::SetClientPreferences(IZQPreferenceSet*, int) {}
IZQPreferenceSet* CLoginOwner::GetClientPreferences(CString&) { return nullptr; }
int CLoginOwner::GetLoggedInServerArray(CStringArray&) { return 0; }
int CLoginOwner::GetLoggedInUser(CString&) { return 0; }
ZQControlStruct* CLoginOwner::GetControlStruct(CString) { return nullptr; }
CZQServer* CLoginOwner::GetServer(CString) { return nullptr; }
int CLoginOwner::ShowZQPortsByDefault() { return 1; }
void CLoginOwner::SetHomePathChecked(int) {}

CZQSession& CLoginOwner::GetSession() {
  // No session: callers test the address before they use it (read through
  // a volatile, so that the test is not optimised away).
  CZQSession* volatile none = nullptr;
  return *none;
}

IMPLEMENT_DYNCREATE(CLoginThread, CWinThread)

BEGIN_MESSAGE_MAP(CLoginThread, CWinThread)
  ON_THREAD_MESSAGE(WM_LOGIN_START, &CLoginThread::DoLoginMessage)  // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(WM_LOGIN_EXIT, &CLoginThread::DoExitMessage)    // void (WPARAM, LPARAM)
END_MESSAGE_MAP()

CLoginThread::CLoginThread() = default;

CLoginThread::CLoginThread(CString&, CString&, CGNString&, CZQStatusList*, int, int) {}

BOOL CLoginThread::InitInstance() {
  m_bExiting = 0;
  m_bCounted = 0;
  return TRUE;
}

void CLoginThread::DoThreadLogin(UINT, LONG) {}
int CLoginThread::IsConnected() { return 0; }
int CLoginThread::IsComplete() { return 0; }
void CLoginThread::CancelThread() {}
void CLoginThread::SignalCancelThread() {}

CString CLoginThread::LoginObjectName(const char* name) {
  // Scoped to the process: another program logging in at the same moment
  // has objects of its own.
  CString scoped;
  scoped.Format("%s:%lu", name, GetCurrentProcessId());
  return scoped;
}

void CLoginThread::PublishStatusText(CString* statusText, const char* text) {
  HANDLE lock = OpenLoginSemaphore("StatusStringSemaphore");
  HANDLE update = OpenLoginEvent("LoginStatusUpdate");
  if (lock) {
    WaitForSingleObject(lock, INFINITE);
    *statusText = text;
    if (update) SetEvent(update);
    ReleaseSemaphore(lock, 1, nullptr);
    CloseHandle(lock);
  }
  if (update) CloseHandle(update);
}

void CLoginThread::CloseServerConnections(CZQSession& session, const char* server, const char* user,
                                          const char* password) {
  ZQControlStruct control;
  session.FillControl(control);
  lstrcpynA(control.user, user, sizeof control.user);
  lstrcpynA(control.password, password, sizeof control.password);
  lstrcpynA(control.server, server, sizeof control.server);
  ZQStatusList status{};
  ZQCloseNetworkConnections(&control, &status);
  FreeZQStatusList(&status, FALSE);
}

HANDLE CLoginThread::OpenLoginEvent(const char* name) {
  return OpenEventA(EVENT_ALL_ACCESS, FALSE, LoginObjectName(name));
}

HANDLE CLoginThread::OpenLoginSemaphore(const char* name) {
  return OpenSemaphoreA(SEMAPHORE_ALL_ACCESS, FALSE, LoginObjectName(name));
}

void CLoginThread::IncrementCounter() {
  HANDLE lock = OpenLoginSemaphore("LoginCloseSemaphore");
  if (!lock) return;
  WaitForSingleObject(lock, INFINITE);
  if (m_pCloseCounter) ++*m_pCloseCounter;
  ReleaseSemaphore(lock, 1, nullptr);
  CloseHandle(lock);
}

void CLoginThread::Abandon() {
  m_bCounted = 1;
  IncrementCounter();
}

void CLoginThread::PostExit(int abandoned) {
  // A queue that refuses the message for long belongs to a thread that is gone.
  for (int i = 0; i < 500 && !PostThreadMessage(WM_LOGIN_EXIT, WPARAM(m_nID), abandoned); ++i) Sleep(10);
}

void CLoginThread::DoLoginMessage(WPARAM wp, LPARAM lp) { DoThreadLogin(UINT(wp), LONG(lp)); }

void CLoginThread::DoExitMessage(WPARAM, LPARAM lp) {
  if (m_bExiting) return;
  m_bExiting = 1;
  if (lp) CancelThread();
  if (!m_bCounted) IncrementCounter();
  AfxEndThread(UINT(lp), TRUE);
}

CString zwutl::LoginText(UINT id) { return ZResource(nullptr, FALSE).LoadString(id); }

void zwutl::PumpWaitingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Not ours to take: the host's own loop ends on it.
      PostQuitMessage(int(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}
