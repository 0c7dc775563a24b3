// The results pane's banner: the auto-refresh indicator comes and goes as
// the banner's last button, carries its text, draws, and takes no clicks.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "bannertest.h"
#include "flatbtn.h"
#include "resultsbanner.h"
#include "zwutlshot.h"
#include "zquserres.h"

namespace resultsbannertest {

using bannertest::BannerHost;
using bannertest::TopWindow;

class ResultsBannerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(top.CreateTop(420, 160, "Results"));
    ASSERT_TRUE(host.CreateHost(&top, RECT{10, 10, 410, 150}));
    banner = std::make_unique<CResultsBanner>(&host);
    host.banner = banner.get();
    banner->SetTitle("Showing 1 - 3 of 3", "3");
    host.Refresh();
  }
  void TearDown() override
  {
    host.banner = nullptr;
    banner.reset();
    if (top.m_hWnd)
      top.DestroyWindow();
  }
  TopWindow top;
  BannerHost host;
  std::unique_ptr<CResultsBanner> banner;
};

TEST_F(ResultsBannerTest, TheIndicatorComesAndGoes)
{
  CString text = "sentinel";
  banner->GetIndicatorText(text);
  EXPECT_EQ(CString(), text);
  // Without an indicator these change nothing.
  banner->SetIndicatorText("0:05");
  banner->SetIndicatorBitmap(IDB_AUTO_REFRESH);

  banner->ShowIndicator(true);
  CFlatButton* p = banner->GetIndicator();
  ASSERT_TRUE(p);
  banner->ShowIndicator(true);
  EXPECT_EQ(p, banner->GetIndicator());
  EXPECT_TRUE(p->GetStyleFlags() & kFlatPassive);
  EXPECT_TRUE(p->GetNormalBitmap());
  EXPECT_EQ(0u, p->GetCommandId());
  banner->SetIndicatorText("0:05");
  banner->GetIndicatorText(text);
  EXPECT_EQ(CString("0:05"), text);
  host.Refresh();
  EXPECT_GT(p->GetRect().Width(), 0);
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(top.m_hWnd, "resultsbanner.bmp", &colours));
  EXPECT_GT(colours, 4);

  // A press on it starts no tracking and sends nothing.
  RECT window;
  host.GetWindowRect(&window);
  POINT origin{0, 0};
  ::ClientToScreen(host.m_hWnd, &origin);
  const CRect& r = p->GetRect();
  const POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2 - (origin.y - window.top)};
  host.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(nullptr, GetCapture());
  host.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_EQ("", host.Commands());

  banner->ShowIndicator(false);
  EXPECT_EQ(nullptr, banner->GetIndicator());
  banner->GetIndicatorText(text);
  EXPECT_EQ(CString(), text);
}

}  // namespace resultsbannertest
