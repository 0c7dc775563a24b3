// The splash dialog and its thread.
#include "splash.h"

#include <atomic>

#include "mainframeres.h"

namespace {

constexpr UINT_PTR kSplashTimer = 0;
constexpr UINT kSplashTime = 3000;  // milliseconds

// The splash shown, and whether the start-up has asked it to end: each
// side sets its own before it reads the other's, so a splash made while
// the start-up closes it still ends at once.
std::atomic<HWND> g_splash{nullptr};
std::atomic<bool> g_closed{false};

}  // namespace

BEGIN_MESSAGE_MAP(CSplashDlg, CDialog)
  ON_WM_TIMER()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CSplashDlg::CSplashDlg(CPalette* pPalette, CWnd* pOwner) : CDialog(IDD_SPLASH, pOwner), m_pPalette(pPalette) {}

LRESULT CSplashDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
  if (CSplashThread::IsDismissal(msg) || msg == WM_CLOSE) {
    EndDialog(1);
    PostQuitMessage(0);
    return 0;
  }
  return CDialog::WindowProc(msg, wParam, lParam);
}

BOOL CSplashDlg::OnInitDialog()
{
  // A tool window has no taskbar button.
  SetWindowLongA(m_hWnd, GWL_EXSTYLE, GetWindowLongA(m_hWnd, GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
  SetTimer(kSplashTimer, kSplashTime);
  CBitmap picture;
  BITMAP info{};
  if (picture.LoadBitmap(IDB_SPLASH) && picture.GetBitmap(&info))
    SetWindowPos(HWND_TOPMOST, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOACTIVATE);
  RECT rc;
  GetWindowRect(&rc);
  int width = rc.right - rc.left, height = rc.bottom - rc.top;
  SetWindowPos(nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0,
               0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  g_splash = m_hWnd;
  if (g_closed)
    ::PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
  return CDialog::OnInitDialog();
}

void CSplashDlg::OnTimer(UINT_PTR id)
{
  CDialog::OnTimer(id);
  KillTimer(kSplashTimer);
  EndDialog(1);
  PostQuitMessage(0);
}

void CSplashDlg::OnPaint()
{
  CPaintDC dc(this);
  CBitmap picture;
  if (!picture.LoadBitmap(IDB_SPLASH))
    return;
  HDC memory = CreateCompatibleDC(dc.m_hDC);
  HPALETTE oldPaint = nullptr, oldMemory = nullptr;
  if (m_pPalette && m_pPalette->GetSafeHandle()) {
    oldPaint = SelectPalette(dc.m_hDC, *m_pPalette, FALSE);
    RealizePalette(dc.m_hDC);
    oldMemory = SelectPalette(memory, *m_pPalette, FALSE);
    RealizePalette(memory);
  }
  HGDIOBJ oldBitmap = SelectObject(memory, picture);
  RECT clip;
  GetClipBox(dc.m_hDC, &clip);
  BitBlt(dc.m_hDC, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top, memory, clip.left, clip.top,
         SRCCOPY);
  SelectObject(memory, oldBitmap);
  if (oldPaint) {
    SelectPalette(dc.m_hDC, oldPaint, FALSE);
    SelectPalette(memory, oldMemory, FALSE);
  }
  DeleteDC(memory);
}

CSplashThread::CSplashThread(CPalette* pPalette) : m_dialog(pPalette, &m_owner)
{
  g_closed = false;
}

BOOL CSplashThread::InitInstance()
{
  SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
  // A thread that starts late, once the start-up is over, shows nothing.
  if (g_closed)
    return FALSE;
  RECT none{0, 0, 0, 0};
  m_owner.CreateEx(WS_EX_TOOLWINDOW, "STATIC", nullptr, WS_POPUP, none, nullptr, 0);
  INT_PTR result = m_dialog.DoModal();
  g_splash = nullptr;
  m_owner.DestroyWindow();
  return result > 0;
}

bool CSplashThread::IsDismissal(UINT msg)
{
  return msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN || msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN ||
         msg == WM_MBUTTONDOWN;
}

void CSplashThread::Close()
{
  g_closed = true;
  if (HWND splash = g_splash)
    PostMessageA(splash, WM_CLOSE, 0, 0);
  // Gone before the caller goes on (a box of the caller's would lie under
  // it). The splash's end moves the activation to a window of this thread,
  // which the splash thread waits for: the messages it sends are handled
  // meanwhile.
  for (DWORD start = GetTickCount(); g_splash && GetTickCount() - start < 1000;) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}

void CSplashThread::Dismiss()
{
  if (m_dialog.m_hWnd)
    m_dialog.EndDialog(1);
  PostQuitMessage(0);
}

BOOL CSplashThread::PreTranslateMessage(MSG* pMsg)
{
  if (!IsDismissal(pMsg->message))
    return CWinThread::PreTranslateMessage(pMsg);
  Dismiss();
  return TRUE;
}
