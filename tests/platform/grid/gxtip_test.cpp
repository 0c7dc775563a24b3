// The grid's cell tooltip with the pointer held still: it shows the text of
// the cell under the pointer, goes when a key or a scroll puts another cell
// there, and the next move shows that cell's text.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

#include "afxapp.h"
#include "afxtypes.h"
#include "gxwnd.h"
#include "threadwindows.h"

namespace gxtiptest {

class TipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), "grid host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(40, 40, 400, 300), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 300, 200), &host, 1));
    grid.Initialize();
    grid.SetColCount(1);
    grid.SetColWidth(1, 200);
    grid.SetRowCount(60);
    for (ROWCOL r = 1; r <= 60; ++r) {
      const std::string text = "row " + std::to_string(r);
      grid.SetStyleRange(CGXRange::Cell(r, 1),
                         CGXStyle().SetValue(text.c_str()).SetUserAttribute(GRID_ATTR_TOOLTIP, text.c_str()));
    }
    grid.Redraw();
  }
  void TearDown() override { host.DestroyWindow(); }

  static void Pump(DWORD ms) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Sleep(10)) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    }
  }
  // The grid's tooltip window, once the pointer moved over it; the system
  // makes the grid's top-level window its owner.
  HWND Tip() const {
    return zqtest::ThreadWindow({.className = TOOLTIPS_CLASSA, .owner = GetAncestor(grid.m_hWnd, GA_ROOT)});
  }
  // Whether the tip shows within ms, and its text.
  bool TipShows(DWORD ms, std::string* text) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < ms; Pump(20)) {
      HWND tip = Tip();
      if (!tip || !IsWindowVisible(tip)) continue;
      char buffer[80] = "";
      TTTOOLINFOA tool{};
      tool.cbSize = sizeof tool;
      tool.hwnd = grid.m_hWnd;
      tool.uId = UINT_PTR(grid.m_hWnd);
      tool.lpszText = buffer;
      SendMessageA(tip, TTM_GETTEXTA, sizeof buffer, LPARAM(&tool));
      *text = buffer;
      return true;
    }
    return false;
  }
  // The pointer put over the point of the grid, as a person moves it: a
  // few moves on the way there.
  void MoveTo(POINT at) {
    for (int step = 2; step >= 0; --step) {
      POINT screen{at.x - step, at.y};
      ClientToScreen(grid.m_hWnd, &screen);
      SetCursorPos(screen.x, screen.y);
      grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x - step, at.y));
      Pump(20);
    }
  }

  CWinApp app;
  CWnd host;
  CGXGridWnd grid;
};

TEST_F(TipTest, AKeyThatScrollsTakesTheTipAwayAndTheNextMoveNamesTheNewCell) {
  RECT cell;
  ASSERT_TRUE(grid.CalcCellRect(2, 1, &cell));
  const POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  MoveTo(at);
  std::string text;
  ASSERT_TRUE(TipShows(3000, &text));
  EXPECT_EQ("row 2", text);

  static const struct {
    const char* name;
    UINT message;
    WPARAM code;
  } kCases[] = {{"Ctrl+End", WM_KEYDOWN, VK_END}, {"Ctrl+Home", WM_KEYDOWN, VK_HOME}, {"a page down", WM_VSCROLL, SB_PAGEDOWN}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const bool control = c.message == WM_KEYDOWN;
    if (control) keybd_event(VK_CONTROL, 0, 0, 0);
    grid.SendMessage(c.message, c.code, 0);
    if (control) keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    // The pointer did not move: the cell under it is another one now.
    ROWCOL row = 0, col = 0;
    ASSERT_EQ(GRID_HIT_CELL, grid.HitTest(at, &row, &col));
    std::string stale;
    EXPECT_FALSE(TipShows(400, &stale)) << "still shows \"" << stale << "\" over row " << row;
    MoveTo({at.x + 1, at.y});
    ASSERT_TRUE(TipShows(3000, &text));
    EXPECT_EQ("row " + std::to_string(row), text);
  }
}

}  // namespace gxtiptest
