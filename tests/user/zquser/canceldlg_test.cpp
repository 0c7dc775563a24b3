// The search's "Active Search" window: the Stop Search button sets the
// cancel event and stays disabled, the processing state, the hidden button
// of a search that cannot be stopped, Escape leaving the window, and its
// popup help from the program's map.
#include <gtest/gtest.h>

#include <windows.h>

#include "canceldlg.h"
#include "ctltest.h"
#include "zquserres.h"

namespace canceldlgtest {

TEST(CCancelDlg, StopSetsTheEventAndKeepsTheWindow) {
  ctltest::TestUserApp app;
  ASSERT_NE(nullptr, ctltest::LoadHelpStub());
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  CCancelDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CANCEL_SEARCH));
  dlg.ShowStopButton(1);
  dlg.ShowWindow(SW_SHOW);
  dlg.SetCancelEvent(event);
  HWND stop = dlg.GetDlgItem(IDOK);
  HWND state = dlg.GetDlgItem(IDC_SEARCH_STATE);
  EXPECT_TRUE(IsWindowVisible(stop));
  EXPECT_EQ("Performing Search...", ctltest::TextOf(state));
  ctltest::Pump(50);
  EXPECT_TRUE(ctltest::Shot(dlg.m_hWnd, "canceldlg.bmp"));
  // Escape does not end it.
  dlg.SendMessage(WM_COMMAND, IDCANCEL);
  ASSERT_TRUE(IsWindow(dlg.m_hWnd));
  SendMessageA(stop, BM_CLICK, 0, 0);
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
  EXPECT_FALSE(IsWindowEnabled(stop));
  EXPECT_EQ("Cancelling Search...", ctltest::TextOf(state));
  EXPECT_TRUE(IsWindow(dlg.m_hWnd));
  // Help from the same map as the dialog base.
  HELPINFO info{sizeof info, HELPINFO_WINDOW, IDC_SEARCH_STATE, state, 0, {0, 0}};
  EXPECT_EQ(TRUE, dlg.SendMessage(WM_HELP, 0, LPARAM(&info)));
  EXPECT_EQ(17u, ctltest::LastHelpCall().command);
  EXPECT_EQ(2u * 749, ctltest::LastHelpCall().pairs.size());
  dlg.DestroyWindow();
  CloseHandle(event);
}

TEST(CCancelDlg, ProcessingAndAHiddenButton) {
  ctltest::TestUserApp app;
  CCancelDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CANCEL_SEARCH));
  dlg.ShowStopButton(0);
  dlg.ShowWindow(SW_SHOW);
  EXPECT_FALSE(IsWindowVisible(dlg.GetDlgItem(IDOK)));
  dlg.SetProcessing();
  EXPECT_EQ("Processing Search Results...", ctltest::TextOf(dlg.GetDlgItem(IDC_SEARCH_STATE)));
  EXPECT_FALSE(IsWindowEnabled(dlg.GetDlgItem(IDOK)));
  dlg.DestroyWindow();
}

}  // namespace canceldlgtest
