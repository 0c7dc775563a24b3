// A test scroll view hosting a root symbol list: it records the messages
// the symbols send to their form window, answers them from a table, routes
// the mouse to the root and paints it directly or buffered; and a field
// stand-in with its label on the left 40 pixels.
#pragma once

#include <windows.h>

#include <map>
#include <vector>

#include "afxscroll.h"
#include "symmain.h"

namespace symviewtest {

struct Recorded {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

class TestView : public CScrollView {
 public:
  SymbolMainList* root = nullptr;
  std::vector<Recorded> got;
  std::map<UINT, LRESULT> answers;
  BOOL bufferedPaint = FALSE;

  void OnDraw(CDC* dc) override {
    if (!root) return;
    // The visible rectangle bounds the run-mode redraw of nested lists.
    if (GetClipBox(dc->m_hDC, &root->m_visibleRect) == ERROR) SetRectEmpty(&root->m_visibleRect);
    root->ResetZOrderCursor();
    if (bufferedPaint) root->Paint(m_hWnd, dc->m_hDC, nullptr, FALSE, FALSE);
    else root->Paint(m_hWnd, dc->m_hDC, nullptr, TRUE, TRUE);
  }
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg >= WM_USER + 1005 && msg <= WM_USER + 1071) {
      got.push_back({msg, wp, lp});
      auto it = answers.find(msg);
      return it == answers.end() ? 0 : it->second;
    }
    POINT p{GET_X_LPARAM_(lp), GET_Y_LPARAM_(lp)};
    POINT s = GetScrollPosition();
    if (root && msg == WM_LBUTTONDOWN) return root->OnLButtonDownReflect(m_hWnd, UINT(wp), p.x + s.x, p.y + s.y), 0;
    if (root && msg == WM_LBUTTONUP) return root->OnLButtonUpReflect(m_hWnd, UINT(wp), p.x + s.x, p.y + s.y), 0;
    if (root && msg == WM_MOUSEMOVE) return root->OnMouseMoveReflect(m_hWnd, UINT(wp), p.x + s.x, p.y + s.y), 0;
    if (root && msg == WM_HELPHITTEST) {
      int old = root->m_mode;
      root->m_mode = 2;
      ::SendMessageA(m_hWnd, WM_LBUTTONDOWN, 0, lp);
      root->m_mode = old;
      return 99999;
    }
    if (msg == WM_ERASEBKGND && root) {
      RECT r;
      GetClipBox(HDC(wp), &r);
      FillRect(HDC(wp), &r, root->GetBackgroundBrush());
      return 1;
    }
    return CScrollView::WindowProc(msg, wp, lp);
  }
  static int GET_X_LPARAM_(LPARAM lp) { return short(LOWORD(lp)); }
  static int GET_Y_LPARAM_(LPARAM lp) { return short(HIWORD(lp)); }
  int Count(UINT msg) const {
    int n = 0;
    for (const Recorded& r : got) n += r.msg == msg;
    return n;
  }
};

// Dispatches what is queued: the paints that the windows of nested lists
// still owe after a redraw of the form.
inline void Pump() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// A field: label on the left 40 pixels, the value after it, filled.
class Field : public SymbolBase {
 public:
  Field(SymbolList* parent, const char* label, RECT b, int index = -1)
      : SymbolBase(parent, label, b, RECT{0, 0, 40, b.bottom - b.top}, RECT{41, 0, b.right - b.left, b.bottom - b.top},
                   RECT{}, RECT{}) {
    SetIndex(index);
  }
  int GetKind() override { return kind; }
  HWND GetWindow() override { return window; }
  BOOL HitTestLabel(int x, int y) override { return x < m_bounds.left + 40 && PtInSymbol(x, y); }
  BOOL HitTestValue(int x, int y) override { return x >= m_bounds.left + 41 && PtInSymbol(x, y); }
  BOOL HitTestData(int x, int y) override { return HitTestValue(x, y) && m_accessMode != 0; }
  void Draw(CDC* dc) override {
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 200));
    dc->FillRect(m_bounds, b);
    DeleteObject(b);
  }
  BOOL OnLButtonDown(HWND, UINT, int, int) override { return ++downs, TRUE; }
  int kind = 12;
  int downs = 0;
  HWND window = nullptr;
};

// A box that answers hits on its frame only (a transparent frame).
class Box : public Field {
 public:
  using Field::Field;
  SymbolBase* HitTest(int, int, int&, BOOL) override { return nullptr; }
};

}  // namespace symviewtest
