// Fixture of the banner, flat button and splitter tests: a bordered host
// view that carries a banner in its non-client area as the client's views
// do (space on WM_NCCALCSIZE, drawing on WM_NCPAINT, HTCLIENT over it, the
// mouse and colour changes forwarded) and records every WM_COMMAND it gets
// as "id host" or "id other"; and a top-level window to hold it.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "afxwnd.h"
#include "flatbtn.h"
#include "panebanner.h"

namespace bannertest {

// The transparent colour of the banners' button bitmaps.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

inline const char* LayerClass() {
  return AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)),
                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
}

class BannerHost : public CWnd {
 public:
  CPaneButtonBanner* banner = nullptr;
  std::vector<std::string> commands;

  BOOL CreateHost(CWnd* parent, const RECT& rc, UINT id = 100) {
    return CreateEx(0, LayerClass(), "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS, rc, parent, id);
  }
  // Makes the window take the banner's space and draw it.
  void Refresh() {
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
  }
  std::string Commands() {
    std::string out;
    for (const auto& c : commands) out += c + ";";
    commands.clear();
    return out;
  }
  // The banner's pixel at (x, y) of the window.
  COLORREF WindowPixel(int x, int y) {
    HDC dc = GetWindowDC(m_hWnd);
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(m_hWnd, dc);
    return c;
  }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_COMMAND) {
      commands.push_back(std::to_string(LOWORD(wp)) + (HWND(lp) == m_hWnd ? " host" : " other"));
      return 0;
    }
    if (!banner) return CWnd::WindowProc(msg, wp, lp);
    switch (msg) {
      case WM_NCCALCSIZE: {
        const RECT window = *reinterpret_cast<RECT*>(lp);
        LRESULT r = CWnd::WindowProc(msg, wp, lp);
        banner->ReserveSpace(BOOL(wp), reinterpret_cast<RECT*>(lp), window);
        return r;
      }
      case WM_NCPAINT: {
        LRESULT r = CWnd::WindowProc(msg, wp, lp);
        RECT window;
        GetWindowRect(&window);
        CWindowDC dc(m_hWnd);
        banner->Draw(&dc, CRect(window));
        return r;
      }
      case WM_NCHITTEST: {
        LRESULT r = CWnd::WindowProc(msg, wp, lp);
        CRect strip;
        banner->GetBannerScreenRect(&strip, TRUE);
        POINT pt{short(LOWORD(lp)), short(HIWORD(lp))};
        return PtInRect(&strip, pt) && r == HTNOWHERE ? HTCLIENT : r;
      }
      case WM_LBUTTONDOWN: banner->OnLButtonDown(short(LOWORD(lp)), short(HIWORD(lp))); break;
      case WM_LBUTTONUP: banner->OnLButtonUp(short(LOWORD(lp)), short(HIWORD(lp))); break;
      case WM_MOUSEMOVE: banner->OnMouseMove(UINT(wp), short(LOWORD(lp)), short(HIWORD(lp))); break;
      case WM_SYSCOLORCHANGE: banner->OnSysColorChange(); break;
      default: break;
    }
    return CWnd::WindowProc(msg, wp, lp);
  }
};

// A top-level window of `w` by `h` client pixels.
class TopWindow : public CWnd {
 public:
  BOOL CreateTop(int w, int h, const char* title = "Banners") {
    RECT rc{0, 0, w, h};
    AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW, FALSE);
    rc = RECT{40, 40, 40 + rc.right - rc.left, 40 + rc.bottom - rc.top};
    return CreateEx(0, LayerClass(), title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, rc, nullptr, 0);
  }
};

}  // namespace bannertest
