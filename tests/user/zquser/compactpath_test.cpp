// Path shortening: the two steps of a pass, the paths that cannot be
// shortened, and a status line's width.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "afxwnd.h"
#include "compactpath.h"
#include "ctltest.h"

namespace compactpathtest {

TEST(CompactPath, StepsOfAPass) {
  static const struct {
    const char* path;
    const char* inserted;  // null: cannot
    const char* dropped;   // after the insertion; null: cannot
  } kCases[] = {
      {"C:\\a\\b\\c\\d.txt", "C:\\a\\...\\b\\c\\d.txt", "C:\\a\\...\\c\\d.txt"},
      {"\\\\srv\\share\\dir\\f", "\\\\srv\\share\\...\\dir\\f", "\\\\srv\\share\\...\\f"},
      {"C:\\a.txt", nullptr, nullptr},
      {"C:\\a\\b", "C:\\a\\...\\b", nullptr},
      {"x", nullptr, nullptr},
      {"", nullptr, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    std::string p = c.path;
    ASSERT_EQ(c.inserted != nullptr, InsertPathEllipsis(p));
    if (!c.inserted) {
      EXPECT_EQ(c.path, p);
      continue;
    }
    EXPECT_EQ(c.inserted, p);
    EXPECT_EQ(c.dropped != nullptr, DropComponentAfterEllipsis(p));
    EXPECT_EQ(c.dropped ? c.dropped : c.inserted, p);
  }
  std::string last = "C:\\a\\...\\c\\d.txt";
  EXPECT_TRUE(DropComponentAfterEllipsis(last));
  EXPECT_EQ("C:\\a\\...\\d.txt", last);
  EXPECT_FALSE(DropComponentAfterEllipsis(last));
}

TEST(CompactPath, FitsTheWindow) {
  ctltest::TestUserApp app;
  CWnd host;
  ASSERT_TRUE(ctltest::CreateTopWindow(host, "Host"));
  HWND status = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 20, host.m_hWnd, nullptr, nullptr, nullptr);
  HDC dc = GetDC(status);
  auto width = [&](const char* s) {
    SIZE size{};
    GetTextExtentPoint32A(dc, s, lstrlenA(s), &size);
    return int(size.cx);
  };
  static const struct {
    const char* fits;  // the widest text that must fit
    const char* path;
    const char* shown;
  } kCases[] = {
      {"C:\\alpha\\beta\\gamma\\d.txt", "C:\\alpha\\beta\\gamma\\d.txt", "C:\\alpha\\beta\\gamma\\d.txt"},
      {"C:\\alpha\\...\\gamma\\d.txt", "C:\\alpha\\beta\\gamma\\d.txt", "C:\\alpha\\...\\gamma\\d.txt"},
      {"C:\\alpha\\...\\d.txt", "C:\\alpha\\beta\\gamma\\d.txt", "C:\\alpha\\...\\d.txt"},
      {"C", "C:\\alpha\\beta\\gamma\\d.txt", "C:\\alpha\\...\\d.txt"},  // as far as it goes
      {"C", "C:\\a.txt", "C:\\a.txt"},
      {"C", "C:\\a\\b", "C:\\a\\b"},  // an ellipsis standing for nothing is not shown
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    SetWindowPos(status, nullptr, 0, 0, width(c.fits), 20, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(c.shown, std::string(CompactPath(status, c.path)));
  }
  EXPECT_EQ("C:\\a\\b", std::string(CompactPath(nullptr, "C:\\a\\b")));
  EXPECT_EQ("", std::string(CompactPath(status, "")));
  ReleaseDC(status, dc);
  host.DestroyWindow();
}

}  // namespace compactpathtest
