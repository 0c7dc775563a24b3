#include <windows.h>

#include <gtest/gtest.h>

namespace windowtest {

constexpr UINT kAsk = WM_APP + 1;

LRESULT CALLBACK EchoProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kAsk) return static_cast<LRESULT>(wp * 2 + lp);
  return DefWindowProcA(hwnd, msg, wp, lp);
}

// A real top-level window on the virtual display answers a sent message and
// reports its client size.
TEST(Window, AnswersSentMessageUnderDisplay) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = EchoProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "ZQFoundationEcho";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND hwnd = CreateWindowA("ZQFoundationEcho", "echo", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                            nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr) << GetLastError();
  ShowWindow(hwnd, SW_SHOW);
  EXPECT_EQ(SendMessageA(hwnd, kAsk, 20, 2), 42);
  RECT rc{};
  ASSERT_TRUE(GetClientRect(hwnd, &rc));
  EXPECT_GT(rc.right, 0);
  EXPECT_GT(rc.bottom, 0);
  EXPECT_TRUE(DestroyWindow(hwnd));
  EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace windowtest
