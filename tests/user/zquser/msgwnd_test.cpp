// The field note: where the text is cut and trimmed, the popup moved onto
// the screen at its edges, and a note too tall for the screen shown in the
// "What's This?" dialog instead.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ctltest.h"
#include "msgwnd.h"
#include "zquserres.h"

namespace msgwndtest {

TEST(CMsgWnd, CutsAtTheLaterMarkerAndTrims) {
  static const struct {
    const char* name;
    const char* text;
    const char* shown;
  } kCases[] = {
      {"CRs, later LFs", "a\r\r\r\rb\n\n\n\nc", "a\r\r\r\rb"},
      {"LFs, later CRs", "x\n\n\n\ny\r\r\r\rz", "x\n\n\n\ny"},
      {"CR LF pairs", "p\r\n\r\n\r\n\r\nq", "p"},
      {"three breaks only", "m\n\n\nn", "m\n\n\nn"},
      {"trailing breaks and blanks", "note \r\n \n", "note"},
      {"the first character stays", "\n\n", "\n"},
      {"empty", "", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.shown, std::string(CMsgWnd::TrimNote(c.text)));
  }
}

RECT ShownAt(CMsgWnd& note, const char* text, int x, int y) {
  RECT rc{};
  EXPECT_EQ(1, note.Show(text, x, y, nullptr));
  GetWindowRect(note.m_hWnd, &rc);
  return rc;
}

TEST(CMsgWnd, StaysOnTheScreen) {
  ctltest::TestUserApp app;
  const int cx = GetSystemMetrics(SM_CXFULLSCREEN);
  const int cy = GetSystemMetrics(SM_CYFULLSCREEN);
  const char* text = "The priority decides the order in which requests are worked on.";
  {
    CMsgWnd note;
    RECT rc = ShownAt(note, text, 300, 100);
    // Centred on x, its top at y; margins and shadow around the text.
    EXPECT_EQ(300, (rc.left + rc.right) / 2);
    EXPECT_EQ(100, rc.top);
    EXPECT_GE(rc.right - rc.left, 2 * (CMsgWnd::kMargin + CMsgWnd::kShadow));
    // The note is the whole window: the text has the room it was measured in.
    RECT client;
    GetClientRect(note.m_hWnd, &client);
    EXPECT_EQ(rc.right - rc.left, client.right);
    EXPECT_EQ(rc.bottom - rc.top, client.bottom);
    ctltest::Pump(100);
    EXPECT_TRUE(ctltest::Shot(note.m_hWnd, "msgwnd.bmp"));
    // The body in the tooltip colour, the shadow darker than it.
    HDC dc = GetWindowDC(note.m_hWnd);
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), GetPixel(dc, 4, 4));
    note.DestroyWindow();
    ReleaseDC(nullptr, dc);
  }
  static const struct {
    const char* name;
    int x, y;
  } kEdges[] = {{"right edge", cx - 5, 100}, {"left edge", 5, 100}, {"bottom edge", 300, cy - 5}, {"top", 300, -50}};
  for (const auto& e : kEdges) {
    SCOPED_TRACE(e.name);
    CMsgWnd note;
    RECT rc = ShownAt(note, text, e.x, e.y);
    EXPECT_GE(rc.left, 0);
    EXPECT_GE(rc.top, 0);
    EXPECT_LE(rc.right, cx);
    EXPECT_LE(rc.bottom, cy);
    if (e.x > cx / 2) {
      EXPECT_EQ(cx, rc.right);
    }
    if (e.x < 50) {
      EXPECT_EQ(0, rc.left);
    }
    if (e.y > cy / 2) {
      EXPECT_EQ(cy, rc.bottom);
    }
    if (e.y < 0) {
      EXPECT_EQ(0, rc.top);
    }
    note.DestroyWindow();
  }
}

TEST(CMsgWnd, TallNoteShowsInTheDialog) {
  ctltest::TestUserApp app;
  std::string text;
  for (int i = 0; i < 200; ++i) text += "Line " + std::to_string(i) + "\r\n";
  std::string shown;
  ctltest::WhenWindowAppears("What's This?", [&](HWND h) {
    shown = ctltest::TextOf(GetDlgItem(h, IDC_NOTE_TEXT));
    EXPECT_TRUE(ctltest::Shot(h, "msgdialog.bmp"));
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  CMsgWnd note;
  EXPECT_EQ(0, note.Show(text.c_str(), 300, 10, nullptr));
  EXPECT_EQ(nullptr, note.m_hWnd);
  EXPECT_EQ(0u, shown.find("Line 0"));
  EXPECT_NE(std::string::npos, shown.find("Line 199"));
}

}  // namespace msgwndtest
