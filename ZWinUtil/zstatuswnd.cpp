// The login status window and its thread.
#include "zstatuswnd.h"

#include <commctrl.h>

#include "afxmod.h"
#include "zlogin.h"
#include "zresource.h"
#include "zutils.h"
#include "zwutlmain.h"
#include "zwutlres.h"

namespace {

constexpr UINT_PTR kClockTimer = 1;
constexpr UINT_PTR kShowTimer = 2;
// A login that ends sooner never shows the window: a window that comes and
// goes within a blink is a flash, and taking the foreground from the host
// and handing it back costs the host's thread more than such a login.
constexpr UINT kShowDelay = 250;
// How long the end waits for the parent's thread to answer (it answers
// within one step of the command's wait, unless it hangs).
constexpr UINT kParentAnswerWait = 2000;

void SetNamedEvent(const char* name) {
  if (HANDLE h = CLoginThread::OpenLoginEvent(name)) {
    SetEvent(h);
    CloseHandle(h);
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CLoginStatusDlg, CWDialog)
  ON_BN_CLICKED(IDC_ZWUTL_SKIP, &CLoginStatusDlg::OnSkip)  // void ()
  ON_WM_TIMER()                                            // void (UINT_PTR)
END_MESSAGE_MAP()

CLoginStatusDlg::CLoginStatusDlg(CLoginOwner* owner, CWnd* parent)
    : CWDialog(IDD_ZWUTL_LOGINSTATUS, parent), m_pOwner(owner) {}

BOOL CLoginStatusDlg::OnInitDialog() {
  CWDialog::OnInitDialog();
  ZResource res(nullptr, FALSE);
  m_titleFormat = res.LoadString(IDS_ZWUTL_STATUSTITLE);
  m_animation.SubclassDlgItem(IDC_ZWUTL_ANIMATION, this);
  if (m_animation.Open(zwutl::ResourceModule(), IDR_ZWUTL_LOGINANIMATION)) m_animation.Play(0, UINT(-1), UINT(-1));
  if (m_pOwner) m_pOwner->OnInitDialog(this);
  m_caption = GetWindowText();
  SetTimer(kClockTimer, 1000);
  SetTimer(kShowTimer, kShowDelay);
  return TRUE;
}

void CLoginStatusDlg::NewServer(const char* name) {
  SetDlgItemText(IDC_ZWUTL_STATUSSERVER, name);
  m_nServerSeconds = 0;
}

void CLoginStatusDlg::ShowStatusLine(const char* line) {
  m_statusLine = line;
  SetDlgItemText(IDC_ZWUTL_STATUSLINE, line);
}

void CLoginStatusDlg::OnTimer(UINT_PTR id) {
  if (id == kShowTimer) {
    KillTimer(kShowTimer);
    ShowWindow(SW_SHOW);
    ZSetForegroundWindow(m_hWnd);
    return;
  }
  if (id != kClockTimer) return;
  CString title;
  title.Format(m_titleFormat, static_cast<const char*>(m_caption), m_nServerSeconds / 60, m_nServerSeconds % 60,
               m_nTotalSeconds / 60, m_nTotalSeconds % 60);
  SetWindowText(title);
  ++m_nServerSeconds;
  ++m_nTotalSeconds;
  // Dots grow for four seconds, then the line starts over.
  if (m_nServerSeconds % 5) SetDlgItemText(IDC_ZWUTL_STATUSLINE, GetDlgItemText(IDC_ZWUTL_STATUSLINE) + ".");
  else SetDlgItemText(IDC_ZWUTL_STATUSLINE, m_statusLine);
}

void CLoginStatusDlg::OnSkip() { SetNamedEvent("LoginSkip"); }

void CLoginStatusDlg::OnCancel() {
  SetNamedEvent("LoginCancelled");
  EndDialog(IDCANCEL);
}

IMPLEMENT_DYNCREATE(CLoginStatusThread, CWinThread)

BEGIN_MESSAGE_MAP(CLoginStatusThread, CWinThread)
  ON_THREAD_MESSAGE(WM_STATUS_DONE, &CLoginStatusThread::OnDone)      // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(WM_STATUS_SERVER, &CLoginStatusThread::OnServer)  // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(WM_STATUS_START, &CLoginStatusThread::OnStart)    // void (WPARAM, LPARAM)
  ON_THREAD_MESSAGE(WM_STATUS_COUNTS, &CLoginStatusThread::OnCounts)  // void (WPARAM, LPARAM)
END_MESSAGE_MAP()

CLoginStatusThread::CLoginStatusThread(CLoginOwner* owner, CWnd* parent)
    : m_pDialog(new CLoginStatusDlg(owner, nullptr)), m_hParent(parent ? parent->m_hWnd : nullptr) {}

CLoginStatusThread::~CLoginStatusThread() {
  // Unless the command took the parent back (a clean login, whose end it
  // does not wait for).
  if (m_hParent && IsWindow(m_hParent)) {
    ::EnableWindow(m_hParent, TRUE);
    ::BringWindowToTop(m_hParent);
  }
  if (m_pDialog->m_hWnd) m_pDialog->DestroyWindow();
  delete m_pDialog;
}

BOOL CLoginStatusThread::InitInstance() {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_ANIMATE_CLASS};
  InitCommonControlsEx(&icc);
  // The template is found through the resource chain: the process's
  // resource handle is the host thread's to switch, not this thread's.
  ZResource res(nullptr, FALSE);
  if (m_pDialog->Create(IDD_ZWUTL_LOGINSTATUS, nullptr)) {
    m_pMainWnd = m_pDialog;
    m_pDialog->CenterWindow();
  }
  m_countsFormat = res.LoadString(IDS_ZWUTL_STATUSCOUNTS);
  Acknowledge();
  return TRUE;
}

void CLoginStatusThread::Acknowledge() { SetNamedEvent("StatusGUIEvent"); }

void CLoginStatusThread::OnDone(WPARAM leaveParent, LPARAM) {
  m_bClosing = 1;
  // This window took the keyboard from the parent as it showed; the
  // parent's thread hears of it only when it next reads its input. Heard
  // after the parent is in front again (the command raises it once this
  // end is acknowledged, a quick login a few milliseconds after the window
  // showed), that old loss hands the foreground away (under Wine, to the
  // desktop), and the keys a user types next go nowhere. A message sent to
  // the parent is answered from the command's wait, which reads that input
  // on the way, while this window still holds the foreground. A window
  // that never showed took nothing.
  //
  // The parent is still disabled (the command enables it once the whole
  // login is over). Gone while it holds the foreground, this window would
  // hand it to the next enabled window in Z order: another program's, which
  // a person then sees active, in front of this program. The parent takes
  // it first.
  if (m_hParent && IsWindow(m_hParent) && m_pDialog->m_hWnd && ::IsWindowVisible(m_pDialog->m_hWnd)) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutA(m_hParent, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, kParentAnswerWait, &answer);
    if (::GetForegroundWindow() == m_pDialog->m_hWnd) ::SetForegroundWindow(m_hParent);
  }
  if (leaveParent) m_hParent = nullptr;
  PostQuitMessage(0);
  Acknowledge();
}

void CLoginStatusThread::OnServer(WPARAM wp, LPARAM) {
  m_pDialog->NewServer(*reinterpret_cast<CGNString*>(wp));
  Acknowledge();
}

void CLoginStatusThread::OnCounts(WPARAM wp, LPARAM lp) {
  CString counts;
  counts.Format(m_countsFormat, int(LOWORD(wp)), int(HIWORD(wp)), int(LOWORD(lp)), int(HIWORD(lp)));
  m_pDialog->SetDlgItemText(IDC_ZWUTL_STATUSCOUNTS, counts);
  Acknowledge();
}

// The status-line loop: the other status messages and the window's own
// are handled from within it until the command says it is done.
void CLoginStatusThread::OnStart(WPARAM, LPARAM) {
  HANDLE update = CLoginThread::OpenLoginEvent("LoginStatusUpdate");
  HANDLE lock = CLoginThread::OpenLoginSemaphore("StatusStringSemaphore");
  MSG msg;
  while (update && lock) {
    // A step ends early when a message comes: the command waits for the
    // answer to each of its own, which a whole step would hold back.
    if (MsgWaitForMultipleObjectsEx(1, &update, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0) {
      bool quit = false;
      while (!quit && PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (!PumpMessage()) {
          // WM_QUIT belongs to the thread's own loop.
          PostQuitMessage(0);
          quit = true;
        }
      }
      if (m_bClosing || quit) break;
      continue;
    }
    // Cleared under the lock, before the read: a line written after the
    // read sets the event again.
    WaitForSingleObject(lock, INFINITE);
    ResetEvent(update);
    if (m_pStatusText) m_pDialog->ShowStatusLine(*m_pStatusText);
    ReleaseSemaphore(lock, 1, nullptr);
  }
  if (update) CloseHandle(update);
  if (lock) CloseHandle(lock);
}
