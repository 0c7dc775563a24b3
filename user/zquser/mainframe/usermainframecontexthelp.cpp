// What's This? (Shift+F1, the Help menu and the toolbar's last button):
// the cursor becomes the help cursor until the next click or chosen menu
// item, whose help opens instead of the item running; Esc, a right click
// or the capture taken by another window (a menu's aside) leave the mode.
// Topics: a window's WM_HELPHITTEST answer (the toolbar's 0x10000 + the
// button's command), a menu command's 0x10000 + id (or the special item's
// string, as its status text tells), a control's topic of the popup help
// table, else the main window's.
#include "afxscroll.h"
#include "cwdialog.h"
#include "popuphelp.h"
#include "usermainframe.h"
#include "zquserres.h"
#include "zwutlmain.h"

namespace {

constexpr UINT kHelpContext = 0x0F;  // HTML Help's HH_HELP_CONTEXT
constexpr DWORD kCommandTopicBase = 0x10000;

// The topic of the window at a screen point: the first answer to
// WM_HELPHITTEST from it up to the frame, else its control's topic.
DWORD TopicAt(HWND frame, POINT screen)
{
  HWND target = ::WindowFromPoint(screen);
  for (HWND w = target; w && (w == frame || ::IsChild(frame, w)); w = ::GetParent(w)) {
    POINT client = screen;
    ::ScreenToClient(w, &client);
    if (LRESULT topic = ::SendMessageA(w, WM_HELPHITTEST, 0, MAKELPARAM(client.x, client.y)))
      return DWORD(topic);
    if (w == frame)
      break;
  }
  if (target && target != frame && ::IsChild(frame, target))
    if (DWORD topic = PopupHelpContextId(DWORD(::GetDlgCtrlID(target))))
      return topic;
  return PopupHelpContextId(IDR_USER_MAINFRAME);
}

}  // namespace

void CUserMainFrame::OnContextHelp()
{
  if (m_bContextHelpMode)
    return;
  m_bContextHelpMode = true;
  m_nContextHelpTopic = 0;
  const HCURSOR help = ::LoadCursor(nullptr, IDC_HELP);
  DWORD topic = 0;
  bool bDone = false;
  // A menu opened from the mode takes the capture while it is tracked; it
  // comes back here afterwards. Lost any other way, it ends the mode.
  bool bMenuOpened = true;
  MSG msg;
  while (!bDone) {
    if (::GetCapture() != m_hWnd) {
      if (!bMenuOpened)
        break;
      ::SetCapture(m_hWnd);
    }
    bMenuOpened = false;
    ::SetCursor(help);
    if (::GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      // WM_QUIT ends the program: it goes back to the main loop.
      if (msg.message == WM_QUIT)
        ::PostQuitMessage(int(msg.wParam));
      break;
    }
    switch (msg.message) {
    case WM_KEYDOWN:
      if (msg.wParam == VK_ESCAPE)
        bDone = true;
      else
        ::DispatchMessageA(&msg);
      break;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN: {
      POINT screen{short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))};
      if (msg.message == WM_LBUTTONDOWN)
        ::ClientToScreen(msg.hwnd, &screen);
      // The menu bar opens as usual: the item chosen there is asked about.
      if (::SendMessageA(m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTMENU) {
        ::ReleaseCapture();
        bMenuOpened = true;
        ::SendMessageA(m_hWnd, WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(screen.x, screen.y));
        break;
      }
      topic = TopicAt(m_hWnd, screen);
      bDone = true;
      break;
    }
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_MBUTTONDOWN:
      bDone = true;
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      break;
    case WM_COMMAND:
      // A menu item chosen (never a control's notice): its help, not the
      // item's action.
      if (msg.hwnd == m_hWnd && HIWORD(msg.wParam) == 0 && msg.lParam == 0) {
        topic = m_nHelpIdOverride != -1 ? DWORD(m_nHelpIdOverride) : kCommandTopicBase + LOWORD(msg.wParam);
        bDone = true;
        break;
      }
      ::DispatchMessageA(&msg);
      break;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      // Alt and a letter open the menu bar.
      bMenuOpened = true;
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
      break;
    default:
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
      break;
    }
  }
  if (::GetCapture() == m_hWnd)
    ::ReleaseCapture();
  m_bContextHelpMode = false;
  m_nContextHelpTopic = long(topic);
  if (topic)
    ShowContextHelp(topic);
}

void CUserMainFrame::ShowContextHelp(DWORD topic)
{
  const char* pszFile = zwutl::HelpFilePath();
  if (pszFile && *pszFile && ZHtmlHelp(m_hWnd, pszFile, kHelpContext, topic))
    return;
  AfxMessageBox(IDS_FORM_NO_HELP, MB_OK | MB_ICONINFORMATION);
}

void CUserMainFrame::OnUpdateContextHelp(CCmdUI* pUI) { pUI->Enable(!m_bContextHelpMode); }
