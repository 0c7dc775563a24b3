// The summary window and the notification icon as a person uses them: the
// icon's mouse events arrive as WM_COMMAND 40001 with the mouse message,
// the flashing icon's frames tick by, Escape hides the window, the end of
// the Windows session ends the program. Runs leave alertsummary.bmp and
// alerttraymenu.bmp in the scratch folder (the .png files beside this file
// are such, converted).
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alerttest.h"
#include "mainfrm.h"
#include "notifyapp.h"
#include "notifyres.h"
#include "testpaths.h"
#include "threadwindows.h"
#include "zwutlshot.h"

namespace mainframetests {

using alerttest::Pump;

class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = new CMainFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(IDD_ALERT_SUMMARY));
    app_.m_user = "joe";
    app_.ApplyRestingIcon();
  }
  void TearDown() override {
    if (app_.m_pMainWnd) frame_->DestroyWindow();
    MSG msg;
    PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  void Icon(UINT mouseMessage) { frame_->SendMessage(WM_COMMAND, ID_ALERT_TRAYICON, mouseMessage); }

  CNotifierApp app_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(MainFrameTest, TheFlashingIconRunsItsFramesAndALeftClickStopsIt) {
  frame_->m_bReady = TRUE;
  frame_->SetFlashing(TRUE);
  app_.m_nAlertCount = 3;
  std::vector<UINT> seen;
  for (int i = 0; i < 16; ++i) {
    frame_->SendMessage(WM_TIMER, CMainFrame::kFlashTimer);
    seen.push_back(app_.GetTrayIconId());
  }
  std::vector<UINT> expected;
  for (UINT id = 2104; id <= 2115; ++id) expected.push_back(id);
  expected.insert(expected.end(), {2104, 2104, 2105, 2106});
  EXPECT_EQ(expected, seen);
  Icon(WM_LBUTTONUP);
  EXPECT_FALSE(frame_->IsFlashing());
  EXPECT_EQ(0, app_.m_nAlertCount);
  EXPECT_EQ(UINT(IDI_ALERT_ACTIVE), app_.GetTrayIconId());
  EXPECT_STREQ("Zorvic Alert - joe", app_.GetTrayTip());
  // Without flashing a tick leaves the icon alone.
  frame_->SendMessage(WM_TIMER, CMainFrame::kFlashTimer);
  EXPECT_EQ(UINT(IDI_ALERT_ACTIVE), app_.GetTrayIconId());
}

TEST_F(MainFrameTest, BeforeTheFirstLoginOnlyTheForegroundSwitchAnswers) {
  frame_->SetFlashing(TRUE);
  app_.m_nAlertCount = 2;
  for (UINT m : {UINT(WM_LBUTTONUP), UINT(WM_LBUTTONDBLCLK), UINT(WM_RBUTTONUP)}) Icon(m);
  EXPECT_FALSE(frame_->IsWindowVisible());
  EXPECT_TRUE(frame_->IsFlashing());
  EXPECT_EQ(2, app_.m_nAlertCount);
}

TEST_F(MainFrameTest, ADoubleClickShowsTheSummaryAndEscapeHidesIt) {
  frame_->m_bReady = TRUE;
  Icon(WM_LBUTTONDBLCLK);
  Pump(200);
  EXPECT_TRUE(frame_->IsWindowVisible());
  HWND list = frame_->GetDlgItem(IDC_ALERT_SUMMARYLIST);
  char heading[32] = "";
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT;
  column.pszText = heading;
  column.cchTextMax = sizeof heading;
  static const char* const kHeadings[] = {"Server", "New", "Total"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(SendMessageA(list, LVM_GETCOLUMNA, WPARAM(i), LPARAM(&column)));
    EXPECT_STREQ(kHeadings[i], heading);
  }
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(frame_->m_hWnd, zqtest::ScratchPath("alertsummary.bmp").c_str(), &colours));
  EXPECT_GT(colours, 2);
  frame_->SendMessage(WM_COMMAND, IDCANCEL);
  EXPECT_FALSE(frame_->IsWindowVisible());
  EXPECT_NE(nullptr, app_.m_pMainWnd);
}

TEST_F(MainFrameTest, TheTrayMenuSendsItsCommandsToTheWindow) {
  frame_->m_bReady = TRUE;
  // While the menu tracks: a picture of it, then "Alert Summary" by its
  // mnemonic, posted to the menu itself: a key typed into the desktop
  // would reach whichever window another test has in the foreground, and
  // the menu would wait for good.
  SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    HWND menu = zqtest::ThreadWindow({.className = "#32768", .visible = true});
    int colours = 0;
    if (!menu) {
      EndMenu();
      return;
    }
    zwutltest::SaveScreenshot(menu, zqtest::ScratchPath("alerttraymenu.bmp").c_str(), &colours);
    PostMessageA(menu, WM_CHAR, 's', 0);
  });
  Icon(WM_RBUTTONUP);
  Pump(300);
  EXPECT_TRUE(frame_->IsWindowVisible());
}

TEST_F(MainFrameTest, StatusBarTextsAndTheEndOfTheSession) {
  frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_ALERT_SUMMARY, 0), 0);
  EXPECT_EQ("Shows the alert summary", std::string(frame_->GetStatusText(0)));
  frame_->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ("Ready", std::string(frame_->GetStatusText(0)));
  frame_->SetStatusUser("joe");
  EXPECT_EQ("joe", std::string(frame_->GetStatusText(1)));
  EXPECT_TRUE(frame_->SendMessage(WM_QUERYENDSESSION));
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST(AlertTip, TipsAreCutWithinTheirField) {
  char tip[kTipBytes + 8];
  memset(tip, 'x', sizeof tip);
  static const struct {
    std::string text;
    size_t kept;
  } kCases[] = {
      {"Zorvic Alert - joe", 18},
      {std::string(63, 'a'), 63},
      {"Zorvic Alert - " + std::string(80, 'u'), 63},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    CopyTipText(tip, c.text.c_str());
    EXPECT_EQ(c.text.substr(0, c.kept), tip);
    EXPECT_EQ('x', tip[kTipBytes]) << "written past the field";
  }
}

}  // namespace mainframetests
