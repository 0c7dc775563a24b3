// Message pumps: the message set, starting and stopping with the station,
// the per-call limit, and the station's timer calling a started pump.
#include <gtest/gtest.h>

#include "zpump.h"
#include "zwutltest.h"

namespace zpumptest {

// Counts the WM_PAINT messages that reach it.
class PaintCounter : public CWnd {
 public:
  int paints = 0;

 protected:
  void OnPaint() override {
    ++paints;
    ValidateRect(m_hWnd, nullptr);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintCounter, CWnd)
  ON_WM_PAINT()  // void OnPaint()
END_MESSAGE_MAP()

TEST(ZMessagePump, TheSetHasNoDuplicates) {
  ZMessagePump pump(WM_USER + 1);
  pump.AddMessage(WM_USER + 2);
  pump.AddMessage(WM_USER + 1);
  EXPECT_EQ(0, pump.GetMessageIndex(WM_USER + 1));
  EXPECT_EQ(1, pump.GetMessageIndex(WM_USER + 2));
  pump.RemoveMessage(WM_USER + 9);
  pump.RemoveMessage(WM_USER + 1);
  EXPECT_FALSE(pump.IsMessage(WM_USER + 1));
  EXPECT_EQ(0, pump.GetMessageIndex(WM_USER + 2));
  ZVisualPump visual;
  static const UINT kVisual[] = {WM_PAINT, WM_ERASEBKGND, WM_NCPAINT, WM_SETCURSOR, WM_NCHITTEST,
                                 WM_NCMOUSEMOVE, WM_MOUSEMOVE, WM_NCCALCSIZE, WM_SIZE, WM_MOVE};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(i, visual.GetMessageIndex(kVisual[i])) << kVisual[i];
}

TEST(ZMessagePump, StartNeedsMessagesAndStartsOnce) {
  ZMessagePump empty(0);
  EXPECT_EQ(0, empty.Start());
  EXPECT_EQ(0u, empty.GetID());
  ZMessagePump pump(WM_PAINT);
  EXPECT_EQ(1, pump.Start());
  UINT id = pump.GetID();
  EXPECT_NE(0u, id);
  EXPECT_EQ(0, pump.Start());
  EXPECT_EQ(id, pump.GetID());
  pump.Stop();
  EXPECT_EQ(0u, pump.GetID());
}

TEST(ZMessagePump, OneCallDispatchesAtMostTheLimit) {
  PaintCounter w;
  RECT rc{0, 0, 50, 50};
  ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "paint", WS_POPUP, rc, nullptr, 0));
  static const struct {
    int maximum, expected;
  } kCases[] = {{-1, 64}, {10, 10}, {200, 100}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.maximum);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    w.paints = 0;
    for (int i = 0; i < 100; ++i) w.PostMessage(WM_PAINT);
    ZMessagePump pump(WM_PAINT, c.maximum);
    pump.Pump();
    EXPECT_EQ(c.expected, w.paints);
  }
}

TEST(ZMessagePump, TheStationsTimerPumps) {
  PaintCounter w;
  RECT rc{0, 0, 50, 50};
  ASSERT_TRUE(w.CreateEx(0, AfxRegisterWndClass(0), "paint", WS_POPUP, rc, nullptr, 0));
  ZGlobalMessageStation().SetFrequency(20);
  ZMessagePump pump(WM_PAINT, 5, 1);
  ASSERT_NE(0u, pump.GetID());
  for (int i = 0; i < 20; ++i) w.PostMessage(WM_PAINT);
  // Only timer messages are taken here: the paints go through the pump.
  DWORD end = GetTickCount() + 5000;
  while (w.paints < 20 && GetTickCount() < end) {
    MSG m;
    if (PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) DispatchMessageA(&m);
    else Sleep(5);
  }
  EXPECT_EQ(20, w.paints);
  pump.Stop();
  ZGlobalMessageStation().SetFrequency(250);
}

}  // namespace zpumptest
