// The title tip of the server list.
#include "zservertitletip.h"

#include "afxmod.h"

namespace {

const char kClassName[] = "ZTitleTip";

// Registered once per module; false when the class cannot be registered.
bool RegisterTipClass() {
  HINSTANCE inst = AfxGetInstanceHandle();
  WNDCLASSA wc{};
  if (GetClassInfoA(inst, kClassName, &wc)) return true;
  wc.style = CS_SAVEBITS | CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = inst;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1);
  wc.lpszClassName = kClassName;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CServerListTitleTip, CWnd)
  ON_WM_PAINT()                                                              // void ()
  ON_MESSAGE(WM_MOUSEMOVE, &CServerListTitleTip::OnMouseMove)                // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONDOWN, &CServerListTitleTip::OnButton<WM_LBUTTONDOWN>)      // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONDBLCLK, &CServerListTitleTip::OnButton<WM_LBUTTONDBLCLK>)    // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_RBUTTONDOWN, &CServerListTitleTip::OnButton<WM_RBUTTONDOWN>)      // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_CAPTURECHANGED, &CServerListTitleTip::OnCaptureChanged)      // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CServerListTitleTip::CServerListTitleTip()
    : backColour_(GetSysColor(COLOR_HIGHLIGHT)), textColour_(GetSysColor(COLOR_HIGHLIGHTTEXT)) {}

CServerListTitleTip::~CServerListTitleTip() = default;

BOOL CServerListTitleTip::Create(CWnd* parent) {
  if (!RegisterTipClass()) return FALSE;
  parent_ = parent;
  return CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_BORDER | WS_POPUP, RECT{0, 0, 0, 0},
                  parent, 0);
}

void CServerListTitleTip::Show(RECT cell, const char* text, int xOffset) {
  if (!m_hWnd || !parent_) return;
  int width = cell.right - cell.left, height = cell.bottom - cell.top;
  hover_ = {-xOffset, 0, width - xOffset, height};
  POINT origin{cell.left, cell.top};
  ClientToScreen(parent_->m_hWnd, &origin);
  OffsetRect(&cell, origin.x - cell.left, origin.y - cell.top);
  CClientDC dc(parent_->m_hWnd);
  HGDIOBJ old = dc.SelectObject(reinterpret_cast<HFONT>(parent_->SendMessage(WM_GETFONT)));
  SIZE extent = dc.GetTextExtent(text);
  dc.SelectObject(old);
  RECT shown{cell.left + xOffset - margin_, cell.top, 0, cell.bottom};
  shown.right = shown.left + extent.cx + 2 * margin_ + 2;
  if (shown.right <= cell.right - 4) return;
  text_ = text;
  SetWindowText(text);
  SetWindowPos(HWND_TOP, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top,
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  ::SetCapture(m_hWnd);
}

void CServerListTitleTip::Hide() {
  if (!m_hWnd || !IsWindowVisible()) return;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  ShowWindow(SW_HIDE);
}

void CServerListTitleTip::OnPaint() {
  CPaintDC dc(this);
  RECT rc;
  GetClientRect(&rc);
  if (brush_) {
    dc.FillSolidRect(rc, backColour_);
    dc.SetBkColor(backColour_);
  }
  dc.SetBkMode(brush_ ? OPAQUE : TRANSPARENT);
  dc.SetTextColor(textColour_);
  HGDIOBJ old = dc.SelectObject(reinterpret_cast<HFONT>(parent_->SendMessage(WM_GETFONT)));
  ::TextOutA(dc.m_hDC, margin_, 0, text_, text_.GetLength());
  dc.SelectObject(old);
}

HWND CServerListTitleTip::WindowUnder(POINT screen) const {
  HWND under = ::WindowFromPoint(screen);
  return under == m_hWnd ? parent_->m_hWnd : under;
}

LRESULT CServerListTitleTip::OnMouseMove(WPARAM wp, LPARAM lp) {
  POINT pt{short(LOWORD(lp)), short(HIWORD(lp))};
  if (PtInRect(&hover_, pt)) return 0;
  Hide();
  ClientToScreen(m_hWnd, &pt);
  HWND under = WindowUnder(pt);
  if (!under) return 0;
  LRESULT hit = ::SendMessageA(under, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
  if (hit != HTCLIENT) {
    ::PostMessageA(under, WM_NCMOUSEMOVE, WPARAM(hit), MAKELPARAM(pt.x, pt.y));
  } else {
    ScreenToClient(under, &pt);
    ::PostMessageA(under, WM_MOUSEMOVE, wp, MAKELPARAM(pt.x, pt.y));
  }
  return 0;
}

void CServerListTitleTip::Forward(UINT msg, WPARAM wp, LPARAM lp) {
  POINT pt{short(LOWORD(lp)), short(HIWORD(lp))};
  ClientToScreen(m_hWnd, &pt);
  Hide();
  HWND under = WindowUnder(pt);
  if (!under) return;
  ScreenToClient(under, &pt);
  ::PostMessageA(under, msg, wp, MAKELPARAM(pt.x, pt.y));
}

LRESULT CServerListTitleTip::OnCaptureChanged(WPARAM, LPARAM) {
  if (IsWindowVisible()) ShowWindow(SW_HIDE);
  return 0;
}
