// The MDI frame's client has no child to scroll when the frame first
// paints: that paint draws no scroll bars (the system hides them only in a
// look at the children it posts for later), and the later look leaves
// them hidden.
#include <gtest/gtest.h>

#include "afxwin.h"

namespace mdiframetest {

TEST(MdiFrameClient, NoScrollBarsAtTheFirstPaint) {
  CWinApp app;
  auto* main = new CMDIFrameWnd;
  ASSERT_TRUE(main->LoadFrame(1));
  app.m_pMainWnd = main;
  const HWND client = main->m_hWndMDIClient;
  ASSERT_NE(client, nullptr);
  const auto bars = [client] { return GetWindowLongA(client, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL); };
  main->ShowWindow(SW_SHOW);
  main->UpdateWindow();
  EXPECT_EQ(bars(), 0);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  EXPECT_EQ(bars(), 0);
  main->DestroyWindow();
}

}  // namespace mdiframetest
