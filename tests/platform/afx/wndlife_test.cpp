// A window object's life around its handlers: an object that owns itself
// (deleted as its window goes, as frames and views are) may destroy its
// window from inside one of its own handlers, and nothing is written into
// it once it is deleted, nor is it found from its old handle; a handler that sends its own window a message in
// between still passes its own message on with Default.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "afxwin.h"
#include "freedwatch.h"

namespace wndlifetest {

constexpr UINT kGoMessage = WM_APP + 1, kGoCommand = 200, kInner = WM_APP + 2;

// Destroys its own window on WM_CLOSE, on a command and on a message of
// its own; its memory is watched once deleted.
class SelfOwned : public CWnd {
 public:
  static void* operator new(size_t n) { return malloc(n); }
  static void operator delete(void* p, size_t n) {
    if (!freedwatch::Keep(p, n)) free(p);
  }
  static inline int deleted = 0;

  void OnClose() override { DestroyWindow(); }
  void OnGoCommand() { DestroyWindow(); }
  LRESULT OnGoMessage(WPARAM, LPARAM) {
    DestroyWindow();
    return 0;
  }

 protected:
  ~SelfOwned() override { ++deleted; }
  void PostNcDestroy() override { delete this; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(SelfOwned, CWnd)
  ON_WM_CLOSE()  // void ()
  ON_COMMAND(kGoCommand, &SelfOwned::OnGoCommand)  // void ()
  ON_MESSAGE(kGoMessage, &SelfOwned::OnGoMessage)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

TEST(WindowLife, AnObjectDeletedUnderItsOwnHandlerIsNotWrittenTo) {
  static const struct {
    const char* what;
    UINT msg;
    WPARAM wp;
  } kCases[] = {
      {"WM_CLOSE to the close handler", WM_CLOSE, 0},
      {"a command", WM_COMMAND, kGoCommand},
      {"a message of its own", kGoMessage, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto* w = new SelfOwned;
    ASSERT_TRUE(w->CreateEx(0, nullptr, "self-owned", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
    HWND hwnd = w->m_hWnd;
    SelfOwned::deleted = 0;
    freedwatch::Start();
    SendMessageA(hwnd, c.msg, c.wp, 0);
    EXPECT_EQ(freedwatch::Stop(), 0) << "written into after it was deleted";
    EXPECT_EQ(SelfOwned::deleted, 1);
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

// The object of a window is found from any thread while the object holds
// the window, and never after: a handle the system hands out again must not
// lead to a deleted object.
TEST(WindowLife, AWindowLeadsToItsObjectFromAnyThreadWhileTheObjectHoldsIt) {
  const auto fromOtherThread = [](HWND hwnd) {
    CWnd* found = nullptr;
    std::thread([&] { found = CWnd::FromHandlePermanent(hwnd); }).join();
    return found;
  };
  auto* owned = new SelfOwned;
  ASSERT_TRUE(owned->CreateEx(0, nullptr, "self-owned", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
  HWND hwnd = owned->m_hWnd;
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), owned);
  EXPECT_EQ(fromOtherThread(hwnd), owned);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
  EXPECT_EQ(fromOtherThread(hwnd), nullptr);

  HWND plain = CreateWindowExA(0, "STATIC", "plain", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(plain);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  CWnd subclassed;
  ASSERT_TRUE(subclassed.SubclassWindow(plain));
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), &subclassed);
  CWnd second;
  EXPECT_FALSE(second.SubclassWindow(plain)) << "one object a window";
  EXPECT_EQ(subclassed.UnsubclassWindow(), plain);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  EXPECT_TRUE(second.SubclassWindow(plain));
  EXPECT_TRUE(second.DestroyWindow());
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  EXPECT_EQ(second.m_hWnd, nullptr);
}

// Sets its text through Default after sending itself another message.
class NestedDefault : public CWnd {
 public:
  LRESULT OnSetText(WPARAM, LPARAM) {
    SendMessage(kInner, 1, 2);
    return Default();
  }
  LRESULT OnInner(WPARAM, LPARAM) { return 0; }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(NestedDefault, CWnd)
  ON_MESSAGE(WM_SETTEXT, &NestedDefault::OnSetText)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(kInner, &NestedDefault::OnInner)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

TEST(WindowLife, DefaultAfterANestedMessagePassesOnTheOuterOne) {
  NestedDefault w;
  ASSERT_TRUE(w.CreateEx(0, nullptr, "before", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 100}, nullptr, 0));
  w.SetWindowText("after");
  char text[32] = "";
  GetWindowTextA(w.m_hWnd, text, sizeof text);
  EXPECT_STREQ(text, "after");
  EXPECT_TRUE(w.DestroyWindow());
}

}  // namespace wndlifetest
