// The field-help pop-up of the view base: a click outside it closes it, and
// the click goes on to the program's window under the pointer.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "ctltest.h"
#include "formtest.h"

namespace schemaviewhelptest {

// A window of the program below the pop-up: records the presses it gets.
class PressTarget : public CWnd {
public:
  std::vector<POINT> presses;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
  {
    if (msg == WM_LBUTTONDOWN)
      presses.push_back(POINT{short(LOWORD(lp)), short(HIWORD(lp))});
    return CWnd::WindowProc(msg, wp, lp);
  }
};

int VisibleTopWindows()
{
  return int(ctltest::ThreadWindows({.visible = true}).size());
}

using FieldHelpPopupTest = formtest::HostedFormTest;

TEST_F(FieldHelpPopupTest, AClickOutsideClosesItAndReachesTheWindowBelow)
{
  ctltest::TestUserApp app;
  CWnd* pFrame = view_->GetParent();
  app.m_pMainWnd = pFrame;
  PressTarget below;
  ASSERT_TRUE(below.CreateEx(0, AfxRegisterWndClass(0), "below", WS_CHILD | WS_VISIBLE, CRect(0, 200, 300, 225),
                             pFrame, 2));
  auto* field = AddFor(8, RECT{10, 10, 150, 30});
  pFrame->ShowWindow(SW_SHOW);
  SetForegroundWindow(pFrame->m_hWnd);
  SetFocus(view_->m_hWnd);
  symviewtest::Pump();
  const int before = VisibleTopWindows();
  // The pointer over the window below; the press waits in the queue while
  // the pop-up opens.
  POINT at{150, 10};
  ClientToScreen(below.m_hWnd, &at);
  SetCursorPos(at.x, at.y);
  PostMessageA(view_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageA(view_->m_hWnd, WM_USER + 1011, 0, LPARAM(field));
  symviewtest::Pump();
  EXPECT_EQ(before, VisibleTopWindows());
  ASSERT_EQ(1u, below.presses.size());
  EXPECT_EQ(150, below.presses[0].x);
  EXPECT_EQ(10, below.presses[0].y);
  Field(pDoc_, 8).SetWindowLink(nullptr);
  app.m_pMainWnd = nullptr;
  below.DestroyWindow();
}

}  // namespace schemaviewhelptest
