// The resizable layout engine on its dialog host: placement modes, the
// smallest size, the stretch limit, the grip, the opening growth and the
// saved placement that a half-finished save leaves unusable.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "afxtypes.h"
#include "ctltest.h"
#include "tsisizing.h"
#include "zquserres.h"

namespace tsisizingtest {

using ctltest::ClientRectIn;

struct SizingFixture : ::testing::Test {
  void Open(int directions, BOOL grip, int grow = 0) {
    dlg = std::make_unique<CTSISizingDialog>(IDD_SELECTION_LABELS, nullptr, directions, grip);
    dlg->m_nGrowPercent = grow;
    ASSERT_TRUE(dlg->Create(IDD_SELECTION_LABELS));
    dlg->ShowWindow(SW_SHOW);
  }
  // Widens (and heightens) the window by the given pixels.
  void GrowBy(int dx, int dy) {
    RECT rc;
    dlg->GetWindowRect(&rc);
    dlg->SetWindowPos(nullptr, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy, SWP_NOMOVE | SWP_NOZORDER);
  }
  void TearDown() override {
    if (dlg) dlg->DestroyWindow();
  }
  ctltest::TestUserApp app;
  std::unique_ptr<CTSISizingDialog> dlg;
};

TEST_F(SizingFixture, ModesMoveStretchOrCentre) {
  Open(3, FALSE);
  static const struct {
    int id, hMode, vMode;
    int dLeft, dRight, dTop, dBottom;  // for a growth of 100 by 40
  } kCases[] = {
      {IDC_LABEL_MODIFY, 3, 0, 50, 50, 0, 0},       {IDC_LABEL_REVERT, 2, 2, 100, 100, 40, 40},
      {IDOK, 1, 2, 0, 100, 40, 40},  {IDC_SELECTION_LABEL, 1, 1, 0, 100, 0, 40},
      {IDCANCEL, 0, 3, 0, 0, 20, 20},
  };
  RECT before[5];
  for (int i = 0; i < 5; ++i) {
    HWND ctrl = dlg->GetDlgItem(kCases[i].id);
    before[i] = ClientRectIn(ctrl, dlg->m_hWnd);
    ASSERT_NE(nullptr, dlg->m_header.AddControl(ctrl, kCases[i].hMode, kCases[i].vMode));
  }
  // Mode 0 both ways registers nothing.
  EXPECT_EQ(nullptr, dlg->m_header.AddControl(dlg->GetDlgItem(IDC_SELECTION_VALUES), 0, 0));
  GrowBy(100, 40);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kCases[i].id);
    RECT now = ClientRectIn(dlg->GetDlgItem(kCases[i].id), dlg->m_hWnd);
    EXPECT_EQ(before[i].left + kCases[i].dLeft, now.left);
    EXPECT_EQ(before[i].right + kCases[i].dRight, now.right);
    EXPECT_EQ(before[i].top + kCases[i].dTop, now.top);
    EXPECT_EQ(before[i].bottom + kCases[i].dBottom, now.bottom);
  }
  // Back below the first size: the reference layout, and Resize says so.
  GrowBy(-150, -60);
  EXPECT_EQ(before[0].left, ClientRectIn(dlg->GetDlgItem(IDC_LABEL_MODIFY), dlg->m_hWnd).left);
  RECT client;
  dlg->GetClientRect(&client);
  EXPECT_FALSE(dlg->m_header.Resize(client.right, client.bottom));
  EXPECT_TRUE(dlg->m_header.Resize(client.right + 200, client.bottom + 200));
}

TEST_F(SizingFixture, NeverSmallerThanTheFirstSizeAndOneDirectionOnly) {
  Open(1, FALSE);
  RECT rc;
  dlg->GetWindowRect(&rc);
  MINMAXINFO info{};
  info.ptMaxTrackSize = POINT{5000, 5000};
  dlg->SendMessage(WM_GETMINMAXINFO, 0, LPARAM(&info));
  EXPECT_EQ(rc.right - rc.left, info.ptMinTrackSize.x);
  EXPECT_EQ(rc.bottom - rc.top, info.ptMinTrackSize.y);
  EXPECT_EQ(rc.bottom - rc.top, info.ptMaxTrackSize.y);  // no taller than at first
  EXPECT_EQ(5000, info.ptMaxTrackSize.x);
}

TEST_F(SizingFixture, StretchedControlStaysInsideTheClient) {
  Open(3, FALSE);
  HWND list = dlg->GetDlgItem(IDC_SELECTION_VALUES);
  RECT client;
  dlg->GetClientRect(&client);
  SetWindowPos(list, nullptr, 10, 10, client.right + 50, 40, SWP_NOZORDER);
  ASSERT_NE(nullptr, dlg->m_header.AddControl(list, 1, 0));
  GrowBy(20, 0);
  dlg->GetClientRect(&client);
  EXPECT_EQ(client.right - 10, ClientRectIn(list, dlg->m_hWnd).right);
}

TEST_F(SizingFixture, GripAndOpeningGrowth) {
  Open(3, TRUE);
  HWND grip = dlg->m_header.GetGrip();
  ASSERT_NE(nullptr, grip);
  RECT client;
  dlg->GetClientRect(&client);
  RECT g = ClientRectIn(grip, dlg->m_hWnd);
  EXPECT_EQ(client.right, g.right);
  EXPECT_EQ(client.bottom, g.bottom);
  GrowBy(30, 30);
  dlg->GetClientRect(&client);
  g = ClientRectIn(grip, dlg->m_hWnd);
  EXPECT_EQ(client.right, g.right);
  EXPECT_EQ(client.bottom, g.bottom);
  ctltest::Pump(50);
  EXPECT_TRUE(ctltest::Shot(dlg->m_hWnd, "tsisizingdlg.bmp"));
  RECT first;
  dlg->GetWindowRect(&first);
  dlg->DestroyWindow();

  // 10 percent: each edge moves out by a fifth of the size.
  Open(1, FALSE, 10);
  RECT grown;
  dlg->GetWindowRect(&grown);
  int w = first.right - first.left - 30;
  EXPECT_EQ(w + 2 * (w * 10 / 50), grown.right - grown.left);
  EXPECT_EQ(first.bottom - first.top - 30, grown.bottom - grown.top);
}

TEST_F(SizingFixture, PlacementSavedWholeOrNotAtAll) {
  Open(3, FALSE);
  dlg->SetWindowPos(nullptr, 40, 50, 500, 320, SWP_NOZORDER);
  ASSERT_TRUE(dlg->m_header.SavePlacement("Sizing"));
  EXPECT_EQ(32639u, app.GetProfileInt("Sizing", "(check)", 0));
  dlg->SetWindowPos(nullptr, 10, 10, 450, 300, SWP_NOZORDER);
  ASSERT_TRUE(dlg->m_header.RestorePlacement("Sizing", true));
  RECT rc;
  dlg->GetWindowRect(&rc);
  EXPECT_EQ(CRect(40, 50, 540, 370), CRect(rc));
  EXPECT_TRUE(IsWindowVisible(dlg->m_hWnd));

  // A save that stopped after its first write restores nothing.
  app.WriteProfileInt("Sizing", "(check)", -32640);
  app.WriteProfileInt("Sizing", "Left", 0);
  dlg->SetWindowPos(nullptr, 10, 10, 450, 300, SWP_NOZORDER);
  EXPECT_FALSE(dlg->m_header.RestorePlacement("Sizing", true));
  dlg->GetWindowRect(&rc);
  EXPECT_EQ(CRect(10, 10, 460, 310), CRect(rc));
}

}  // namespace tsisizingtest
