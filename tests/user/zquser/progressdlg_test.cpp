// The progress window: its percentage (clamped, and 0 for an empty range),
// ten steps of five, Enter ignored, Cancel read once, the owner disabled
// while it shows, and the handle report runs drive it through.
#include <gtest/gtest.h>

#include <windows.h>

#include "afxwnd.h"
#include "ctltest.h"
#include "progressdlg.h"
#include "zquserres.h"

namespace progressdlgtest {

TEST(CProgressDlg, PercentIsClampedAndSafeForAnEmptyRange) {
  static const struct {
    int pos, lower, upper, percent;
  } kCases[] = {
      {0, 0, 100, 0},   {50, 0, 100, 50},  {100, 0, 100, 100}, {150, 0, 100, 100},
      {-5, 0, 100, 0},  {30, 20, 40, 50},  {5, 5, 5, 0},       {99, 0, 100, 99},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.pos << " of " << c.lower << "-" << c.upper);
    EXPECT_EQ(c.percent, CProgressDlg::PercentFor(c.pos, c.lower, c.upper));
  }
}

TEST(CProgressDlg, StepsShowTheirPercentageAndCancelReadsOnce) {
  ctltest::TestUserApp app;
  CWnd owner;
  ASSERT_TRUE(ctltest::CreateTopWindow(owner, "Report"));
  {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    EXPECT_FALSE(IsWindowEnabled(owner.m_hWnd));
    HWND percent = dlg.GetDlgItem(IDC_PROGRESS_PERCENT);
    HWND bar = dlg.GetDlgItem(IDC_PROGRESS_BAR);
    EXPECT_EQ("Progress", ctltest::TextOf(dlg.m_hWnd));
    EXPECT_EQ(" 0 %", ctltest::TextOf(percent));
    CProgressHandle* handle = dlg.GetHandle();
    handle->SetRange(0, 100);
    handle->SetStep(5);
    handle->SetStatus("Printing request 7 of 20");
    for (int i = 0; i < 10; ++i) handle->StepIt();
    EXPECT_EQ("50%", ctltest::TextOf(percent));
    EXPECT_EQ(50, int(SendMessageA(bar, PBM_GETPOS, 0, 0)));
    EXPECT_EQ("Printing request 7 of 20", ctltest::TextOf(dlg.GetDlgItem(IDC_PROGRESS_STATUS)));
    ctltest::Pump(50);
    EXPECT_TRUE(ctltest::Shot(dlg.m_hWnd, "progressdlg.bmp"));
    EXPECT_EQ(50, handle->OffsetPos(10));
    EXPECT_EQ("60%", ctltest::TextOf(percent));
    handle->SetPos(100);
    EXPECT_EQ("100%", ctltest::TextOf(percent));
    handle->SetPos(150);
    EXPECT_EQ("100%", ctltest::TextOf(percent));
    dlg.SetRange(7, 7);
    dlg.SetPos(7);
    EXPECT_EQ("0%", ctltest::TextOf(percent));

    // Enter does nothing; Cancel is read once.
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_EQ(0, handle->CheckCancelButton());
    SendMessageA(dlg.GetDlgItem(IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_EQ(1, handle->CheckCancelButton());
    EXPECT_EQ(0, handle->CheckCancelButton());
    dlg.DestroyWindow();
    EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd));
  }
  CProgressHandle none(nullptr);
  EXPECT_EQ(0, none.StepIt());
  EXPECT_EQ(0, none.CheckCancelButton());
  owner.DestroyWindow();
}

TEST(CProgressDlg, DestructorGivesTheOwnerBack) {
  ctltest::TestUserApp app;
  CWnd owner;
  ASSERT_TRUE(ctltest::CreateTopWindow(owner, "Report"));
  {
    CProgressDlg dlg(IDS_CAPTION_NOTE);
    ASSERT_TRUE(dlg.Create(&owner));
    EXPECT_EQ("VU Zevavo Vida - Note", ctltest::TextOf(dlg.m_hWnd));
  }
  EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd));
  owner.DestroyWindow();
}

}  // namespace progressdlgtest
