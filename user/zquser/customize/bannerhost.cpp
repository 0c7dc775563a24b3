// Banner messages of the views that carry a pane banner.
#include "bannerhost.h"

#include "afxgdi.h"

LRESULT RouteBannerMessage(CPaneButtonBanner& banner, CWnd& host, UINT msg, WPARAM wp, LPARAM lp,
                           const std::function<LRESULT(UINT, WPARAM, LPARAM)>& base)
{
  const int x = short(LOWORD(lp)), y = short(HIWORD(lp));
  switch (msg) {
  case WM_NCCALCSIZE: {
    const RECT window = *reinterpret_cast<RECT*>(lp);
    const LRESULT r = base(msg, wp, lp);
    banner.ReserveSpace(BOOL(wp), reinterpret_cast<RECT*>(lp), window);
    return r;
  }
  case WM_NCPAINT: {
    const LRESULT r = base(msg, wp, lp);
    RECT window;
    ::GetWindowRect(host.m_hWnd, &window);
    CWindowDC dc(host.m_hWnd);
    banner.Draw(&dc, CRect(window));
    return r;
  }
  case WM_NCHITTEST: {
    const LRESULT r = base(msg, wp, lp);
    CRect strip;
    banner.GetBannerScreenRect(&strip, TRUE);
    const POINT pt{x, y};
    return PtInRect(&strip, pt) && r == HTNOWHERE ? HTCLIENT : r;
  }
  case WM_LBUTTONDOWN:
    if (y < 0)
      return banner.OnLButtonDown(x, y), 0;
    break;
  case WM_LBUTTONUP:
    if (y < 0 || ::GetCapture() == host.m_hWnd) {
      banner.OnLButtonUp(x, y);
      if (y < 0)
        return 0;
    }
    break;
  case WM_MOUSEMOVE:
    banner.OnMouseMove(UINT(wp), x, y);
    if (y < 0)
      return 0;
    break;
  case WM_SYSCOLORCHANGE: {
    const LRESULT r = base(msg, wp, lp);
    banner.OnSysColorChange();
    return r;
  }
  default:
    break;
  }
  return base(msg, wp, lp);
}
