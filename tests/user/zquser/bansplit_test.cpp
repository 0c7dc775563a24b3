// The banner splitter between two banner panes: a dragged row counts from
// the pane's window top (border and banner included), the plain splitter's
// row from its client top, dragging only while allowed (from construction
// on), and a row dragged under its minimum collapsing.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "bannertest.h"
#include "bansplit.h"

namespace bansplittest {

using bannertest::BannerHost;

class Splitters : public ::testing::Test {
 protected:
  // Two banner panes in `splitter`, the upper one `upper` pixels high.
  void Build(CSplitterWnd& splitter, int upper) {
    ASSERT_TRUE(top.CreateTop(400, 400, "Splitter"));
    ASSERT_TRUE(splitter.CreateStatic(&top, 2));
    splitter.MoveWindow(RECT{0, 0, 400, 400});
    for (int row = 0; row < 2; ++row) {
      panes[row] = std::make_unique<BannerHost>();
      ASSERT_TRUE(panes[row]->CreateHost(&splitter, RECT{0, 0, 10, 10}, UINT(splitter.IdFromRowCol(row, 0))));
      banners[row] = std::make_unique<CPaneButtonBanner>(panes[row].get());
      panes[row]->banner = banners[row].get();
      banners[row]->SetTitle(row ? "Details" : "Results", nullptr);
      panes[row]->Refresh();
    }
    splitter.SetRowInfo(0, upper, 20);
    splitter.RecalcLayout();
  }
  void TearDown() override {
    for (auto& p : panes)
      if (p) p->banner = nullptr;
    if (top.m_hWnd) top.DestroyWindow();
  }
  // Presses the bar below row 0 at its top and lets go at `y`.
  static void Drag(CSplitterWnd& splitter, int y) {
    int cur = 0, min = 0;
    splitter.GetRowInfo(0, cur, min);
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, cur));
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, y));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, y));
  }
  int PaneHeight(int row) {
    RECT r;
    panes[row]->GetWindowRect(&r);
    return r.bottom - r.top;
  }

  bannertest::TopWindow top;
  std::unique_ptr<BannerHost> panes[2];
  std::unique_ptr<CPaneButtonBanner> banners[2];
};

TEST_F(Splitters, ABannerRowCountsFromItsWindowTop) {
  CBanSplitterWnd splitter;
  EXPECT_TRUE(splitter.IsTrackingAllowed());
  Build(splitter, 150);
  EXPECT_EQ(150, PaneHeight(0));
  Drag(splitter, 220);
  int cur = 0, min = 0;
  splitter.GetRowInfo(0, cur, min);
  EXPECT_EQ(220, splitter.GetRowIdeal(0));
  EXPECT_EQ(220, cur);
  EXPECT_EQ(220, PaneHeight(0));
  EXPECT_EQ(400 - 220 - splitter.GetSplitterBarSize().cy, PaneHeight(1));
}

TEST_F(Splitters, ThePlainSplitterCountsFromTheClientTop) {
  CSplitterWnd splitter;
  Build(splitter, 150);
  Drag(splitter, 220);
  // The upper pane's border and banner come off the dragged position.
  EXPECT_EQ(220 - 1 - banners[0]->GetHeight(), splitter.GetRowIdeal(0));
}

TEST_F(Splitters, NoDragWhileNotAllowed) {
  CBanSplitterWnd splitter;
  Build(splitter, 150);
  splitter.SetTrackingAllowed(FALSE);
  Drag(splitter, 220);
  EXPECT_EQ(150, splitter.GetRowIdeal(0));
  EXPECT_EQ(nullptr, GetCapture());
  splitter.SetTrackingAllowed(TRUE);
  Drag(splitter, 200);
  EXPECT_EQ(200, splitter.GetRowIdeal(0));
}

TEST_F(Splitters, ARowUnderItsMinimumCollapses) {
  CBanSplitterWnd splitter;
  Build(splitter, 150);
  splitter.SetRowInfo(0, 150, 60);
  splitter.RecalcLayout();
  Drag(splitter, 30);
  EXPECT_EQ(0, splitter.GetRowIdeal(0));
  EXPECT_EQ(0, PaneHeight(0));
  EXPECT_EQ(2, splitter.GetRowCount()) << "a static splitter deletes no row";
  EXPECT_EQ(400, PaneHeight(1));
}

TEST_F(Splitters, DeletingARowGivesTheNextItsPlace) {
  CBanSplitterWnd splitter;
  Build(splitter, 150);
  const HWND lower = panes[1]->m_hWnd;
  splitter.DeleteRow(0);
  EXPECT_EQ(1, splitter.GetRowCount());
  EXPECT_EQ(lower, splitter.GetPane(0, 0)->m_hWnd);
  EXPECT_EQ(400, PaneHeight(1));
  splitter.DeleteRow(0);
  EXPECT_EQ(1, splitter.GetRowCount()) << "the last row stays";
}

}  // namespace bansplittest
