// The status list message box: caption and icon by severity, the scroll
// bar past three lines or 256 bytes, nothing shown for an empty text or
// through DoModal, and a status list shown with its highest severity.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "ctltest.h"
#include "errordlg.h"
#include "zfclist.h"
#include "zquserres.h"

namespace errordlgtest {

struct Seen {
  bool shown = false;
  std::string caption, text;
  HICON icon = nullptr;
  bool scroll = false;
};

// Shows the text and reads the dialog back before closing it.
Seen ShowAndRead(int severity, const std::string& text, const char* shot = nullptr) {
  Seen seen;
  // The timer looks for the caption the severity gives.
  static const char* const kCaptions[] = {"VU Zevavo Vida - Note", "VU Zevavo Vida - Warning",
                                          "VU Zevavo Vida - Error", "VU Zevavo Vida - Error", "",
                                          "VU Zevavo Vida - Prompt"};
  const char* expected = severity >= 0 && severity <= 5 && *kCaptions[severity] ? kCaptions[severity]
                                                                                 : "VU Zevavo Vida - Error";
  ctltest::WhenWindowAppears(expected, [&](HWND h) {
    seen.shown = true;
    seen.caption = ctltest::TextOf(h);
    HWND edit = GetDlgItem(h, IDC_ERROR_TEXT);
    seen.text = ctltest::TextOf(edit);
    seen.icon = reinterpret_cast<HICON>(SendDlgItemMessageA(h, IDC_ERROR_ICON, STM_GETICON, 0, 0));
    seen.scroll = (GetWindowLongPtrA(edit, GWL_STYLE) & WS_VSCROLL) != 0;
    if (shot) {
      EXPECT_TRUE(ctltest::Shot(h, shot));
    }
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  CErrorDlg dlg;
  EXPECT_EQ(IDOK, dlg.Show(severity, text.c_str()));
  return seen;
}

TEST(CErrorDlg, CaptionAndIconFollowTheSeverity) {
  ctltest::TestUserApp app;
  static const struct {
    int severity;
    const char* caption;
    LPCSTR icon;
  } kCases[] = {
      {0, "VU Zevavo Vida - Note", IDI_ASTERISK},   {1, "VU Zevavo Vida - Warning", IDI_EXCLAMATION},
      {2, "VU Zevavo Vida - Error", IDI_HAND},      {5, "VU Zevavo Vida - Prompt", IDI_ASTERISK},
      {3, "VU Zevavo Vida - Error", IDI_HAND},  // fatal: the error icon
      {7, "VU Zevavo Vida - Error", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.severity);
    Seen seen = ShowAndRead(c.severity, "Request 12 was not saved.", c.severity == 1 ? "errordlg.bmp" : nullptr);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(c.caption, seen.caption);
    EXPECT_EQ("Request 12 was not saved.", seen.text);
    EXPECT_EQ(c.icon ? LoadIcon(nullptr, c.icon) : nullptr, seen.icon);
  }
}

TEST(CErrorDlg, ScrollsPastThreeLinesOr256Bytes) {
  ctltest::TestUserApp app;
  const std::string line(84, 'i');
  const std::string three = line + "\r\n" + line + "\r\n" + line;  // 256 bytes
  ASSERT_EQ(256u, three.size());
  static const struct {
    const char* name;
    int extra;  // 0: as is, 1: a 257th byte, 2: a fourth line
    bool scroll;
  } kCases[] = {{"three lines of 256 bytes", 0, false}, {"a 257th byte", 1, true}, {"a fourth line", 2, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string text = c.extra == 0 ? three : c.extra == 1 ? three + "i" : "a\r\nb\r\nc\r\nd";
    Seen seen = ShowAndRead(0, text);
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(c.scroll, seen.scroll);
  }
}

TEST(CErrorDlg, ShowsNothingForAnEmptyTextOrThroughDoModal) {
  ctltest::TestUserApp app;
  bool shown = false;
  ctltest::WhenWindowAppears("VU Zevavo Vida - Note", [&](HWND h) {
    shown = true;
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  CErrorDlg dlg;
  EXPECT_EQ(1, dlg.DoModal());
  EXPECT_EQ(1, dlg.Show(0, ""));
  ctltest::Pump(150);
  EXPECT_FALSE(shown);
  ctltest::CancelAppear();
}

TEST(DisplayStatusList, ShowsTheHighestSeverity) {
  ctltest::TestUserApp app;
  static const struct {
    const char* name;
    int types[3];
    int severity;
  } kCases[] = {
      {"a warning, then an error", {1, 2, -1}, 2},
      {"an error, then a warning", {2, 1, -1}, 2},
      {"a note and a warning", {0, 1, -1}, 1},
      {"fatal", {3, -1, -1}, 3},
      {"a prompt and a note", {0, 5, -1}, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CZQStatusList list;
    for (int t : c.types)
      if (t >= 0) list.AddMessage(9000 + t, t);
    EXPECT_EQ(c.severity, StatusListSeverity(list));
  }
  // The first item a warning, a later one an error: shown as an error.
  CZQStatusList list;
  list.AddMessage(9001, 1);
  list.AddMessage(9002, 2);
  std::string caption, text;
  ctltest::WhenWindowAppears("VU Zevavo Vida - Error", [&](HWND h) {
    caption = ctltest::TextOf(h);
    text = ctltest::TextOf(GetDlgItem(h, IDC_ERROR_TEXT));
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  DisplayStatusList(list);
  EXPECT_EQ("VU Zevavo Vida - Error", caption);
  CGNString expected;
  list.ToText(expected);
  EXPECT_EQ(std::string(expected), text);
  EXPECT_NE(std::string::npos, text.find("\r\n"));  // one line per item
}

TEST(DisplayStatusList, ShowsNothingForAnEmptyList) {
  ctltest::TestUserApp app;
  bool shown = false;
  ctltest::WhenWindowAppears("VU Zevavo Vida - Note", [&](HWND h) {
    shown = true;
    PostMessageA(h, WM_COMMAND, IDOK, 0);
  });
  CZQStatusList empty;
  DisplayStatusList(empty);
  ctltest::Pump(150);
  EXPECT_FALSE(shown);
  ctltest::CancelAppear();
}

}  // namespace errordlgtest
