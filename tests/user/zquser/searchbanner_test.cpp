// The search banner in a host view: its three buttons and their layout,
// clicks reaching the view as commands, the Advanced button disabled.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bannertest.h"
#include "flatbtn.h"
#include "searchbanner.h"
#include "zquserres.h"
#include "zwutlshot.h"

namespace searchbannertest {

using bannertest::BannerHost;
using bannertest::TopWindow;

class SearchBannerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(top.CreateTop(520, 160, "Search"));
    ASSERT_TRUE(host.CreateHost(&top, RECT{10, 10, 510, 150}));
    banner = std::make_unique<CSearchBanner>(&host);
    host.banner = banner.get();
    banner->SetTitle("Search Demo", "Demo");
    banner->SetIconButton(IDB_SEARCH_BANNER_ICON, bannertest::kMagenta);
    EXPECT_EQ(0, banner->CreateButtons());
    host.Refresh();
  }
  void TearDown() override
  {
    host.banner = nullptr;
    banner.reset();
    if (top.m_hWnd)
      top.DestroyWindow();
  }
  // Host client coordinates of the button's centre (over the banner: y < 0).
  POINT Centre(const CFlatButton* b)
  {
    RECT window;
    host.GetWindowRect(&window);
    POINT origin{0, 0};
    ::ClientToScreen(host.m_hWnd, &origin);
    const CRect& r = b->GetRect();
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2 - (origin.y - window.top)};
  }
  // The button as drawn, after the pending paints.
  std::vector<COLORREF> Pixels(const CFlatButton* b)
  {
    UpdateWindow(host.m_hWnd);
    std::vector<COLORREF> out;
    const CRect& r = b->GetRect();
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        out.push_back(host.WindowPixel(x, y));
    return out;
  }
  void Click(const CFlatButton* b)
  {
    const POINT at = Centre(b);
    host.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    host.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  }

  TopWindow top;
  BannerHost host;
  std::unique_ptr<CSearchBanner> banner;
};

TEST_F(SearchBannerTest, SearchJoinsTheArrowAndASeparatorPrecedesAdvanced)
{
  CFlatButton* search = banner->GetSearchButton();
  CFlatButton* arrow = banner->GetArrowButton();
  CFlatButton* advanced = banner->GetAdvancedButton();
  ASSERT_TRUE(search && arrow && advanced);
  static const struct {
    CFlatButton* button;
    UINT command;
    UINT style;
  } kButtons[] = {{search, 600, kFlatNoSeparator}, {arrow, 602, kFlatNoSeparator}, {advanced, 601, 0}};
  for (const auto& c : kButtons) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(c.command, c.button->GetCommandId());
    EXPECT_EQ(c.style, c.button->GetStyleFlags());
    EXPECT_EQ(&host, c.button->GetOwnerWnd());
    EXPECT_GT(c.button->GetRect().Width(), 0);
  }
  EXPECT_TRUE(search->GetNormalBitmap());
  EXPECT_TRUE(arrow->GetNormalBitmap());
  EXPECT_FALSE(advanced->GetNormalBitmap());
  // From left to right: Search and the arrow touching, a separator, Advanced.
  EXPECT_EQ(search->GetRect().right, arrow->GetRect().left);
  bool separated = false;
  for (int i = 0; i < banner->GetSeparatorCount(); ++i) {
    const int x = banner->GetSeparator(i);
    EXPECT_FALSE(x > search->GetRect().left && x < arrow->GetRect().right) << x;
    separated = separated || (x >= arrow->GetRect().right && x <= advanced->GetRect().left);
  }
  EXPECT_TRUE(separated);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(top.m_hWnd, "searchbanner.bmp", &colours));
  EXPECT_GT(colours, 4);
}

TEST_F(SearchBannerTest, ButtonsSendTheirCommandsToTheViewUnlessAdvancedIsOff)
{
  Click(banner->GetSearchButton());
  Click(banner->GetArrowButton());
  Click(banner->GetAdvancedButton());
  EXPECT_EQ("600 host;602 host;601 host;", host.Commands());
  const std::vector<COLORREF> enabled = Pixels(banner->GetAdvancedButton());
  banner->EnableAdvancedButton(0);
  EXPECT_FALSE(banner->GetAdvancedButton()->IsEnabled());
  EXPECT_NE(enabled, Pixels(banner->GetAdvancedButton()));
  Click(banner->GetAdvancedButton());
  EXPECT_EQ("", host.Commands());
  banner->EnableAdvancedButton(1);
  EXPECT_EQ(enabled, Pixels(banner->GetAdvancedButton()));
  Click(banner->GetAdvancedButton());
  EXPECT_EQ("601 host;", host.Commands());
}

TEST(SearchBanner, AdvancedFlagHoldsBeforeTheButtonsArePlaced)
{
  CSearchBanner banner(nullptr);
  banner.EnableAdvancedButton(0);
  EXPECT_FALSE(banner.GetAdvancedButton()->IsEnabled());
  EXPECT_EQ(0, banner.GetSeparatorCount());
}

}  // namespace searchbannertest
