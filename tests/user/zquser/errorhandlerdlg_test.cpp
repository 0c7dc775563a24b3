// The "Something Occurred" dialog: the details open and close below the
// hint, a dialog without details keeps its short layout with the toggle
// greyed, and the Cancel button shows only with a text id.
#include <gtest/gtest.h>

#include <windows.h>

#include "ctltest.h"
#include "errorhandlerdlg.h"
#include "zquserres.h"

namespace errorhandlerdlgtest {

int BottomOf(HWND wnd) {
  RECT rc;
  GetWindowRect(wnd, &rc);
  return rc.bottom;
}

TEST(CErrorHandlerDlg, DetailsOpenAndCloseBelowTheHint) {
  ctltest::TestUserApp app;
  CGNString caption("Something Occurred");
  CErrorHandlerDlg dlg(&caption, "The report could not be printed.", "Check the printer.",
                       "Line 1\nLine 2", nullptr, IDS_SHEET_CANCEL);
  ASSERT_TRUE(dlg.Create(IDD_ERROR_HANDLER));
  dlg.ShowWindow(SW_SHOW);
  HWND toggle = dlg.GetDlgItem(IDC_HANDLER_TOGGLE_DETAILS);
  HWND hint = dlg.GetDlgItem(IDC_HANDLER_HINT);
  HWND details = dlg.GetDlgItem(IDC_HANDLER_DETAILS);
  EXPECT_EQ("Show &Details", ctltest::TextOf(toggle));
  EXPECT_TRUE(IsWindowEnabled(toggle));
  EXPECT_TRUE(IsWindowEnabled(dlg.GetDlgItem(IDC_HANDLER_HINT_LABEL)));
  EXPECT_EQ(BottomOf(hint) + 5, BottomOf(dlg.m_hWnd));
  // The details in the client's line-break form.
  EXPECT_EQ("Line 1\r\nLine 2", ctltest::TextOf(details));
  // Cancel with its text.
  HWND cancel = dlg.GetDlgItem(IDC_HANDLER_CANCEL);
  EXPECT_TRUE(IsWindowVisible(cancel));
  EXPECT_EQ("Cancel", ctltest::TextOf(cancel));

  SendMessageA(toggle, BM_CLICK, 0, 0);
  EXPECT_TRUE(dlg.AreDetailsShown());
  EXPECT_EQ("Hide &Details", ctltest::TextOf(toggle));
  EXPECT_EQ(BottomOf(details) + 5, BottomOf(dlg.m_hWnd));
  ctltest::Pump(50);
  EXPECT_TRUE(ctltest::Shot(dlg.m_hWnd, "errorhandlerdlg.bmp"));
  SendMessageA(toggle, BM_CLICK, 0, 0);
  EXPECT_EQ("Show &Details", ctltest::TextOf(toggle));
  EXPECT_EQ(BottomOf(hint) + 5, BottomOf(dlg.m_hWnd));
  dlg.DestroyWindow();
}

TEST(CErrorHandlerDlg, WithoutDetailsOrCancelText) {
  ctltest::TestUserApp app;
  CGNString caption("Something Occurred");
  CErrorHandlerDlg dlg(&caption, "Nothing to print.", "", "", nullptr, 0);
  bool toggleEnabled = true, hintLabelEnabled = true, cancelVisible = true;
  int bottom = 0, hintBottom = 0;
  ctltest::WhenWindowAppears("Something Occurred", [&](HWND h) {
    toggleEnabled = IsWindowEnabled(GetDlgItem(h, IDC_HANDLER_TOGGLE_DETAILS));
    hintLabelEnabled = IsWindowEnabled(GetDlgItem(h, IDC_HANDLER_HINT_LABEL));
    cancelVisible = IsWindowVisible(GetDlgItem(h, IDC_HANDLER_CANCEL));
    bottom = BottomOf(h);
    hintBottom = BottomOf(GetDlgItem(h, IDC_HANDLER_HINT));
    PostMessageA(h, WM_COMMAND, IDCANCEL, 0);  // Escape
  });
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
  EXPECT_FALSE(toggleEnabled);
  EXPECT_FALSE(hintLabelEnabled);
  EXPECT_FALSE(cancelVisible);
  EXPECT_EQ(hintBottom + 5, bottom);
}

TEST(CErrorHandlerDlg, CancelButtonEndsAsCancel) {
  ctltest::TestUserApp app;
  CGNString caption("Something Occurred");
  CErrorHandlerDlg dlg(&caption, "Problem", "Hint", "Details", nullptr, IDS_SHEET_CANCEL);
  dlg.SetForeground(TRUE);
  ctltest::WhenWindowAppears("Something Occurred", [&](HWND h) {
    SendMessageA(GetDlgItem(h, IDC_HANDLER_CANCEL), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(IDCANCEL, dlg.DoModal());
}

}  // namespace errorhandlerdlgtest
