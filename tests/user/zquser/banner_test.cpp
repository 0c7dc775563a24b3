// Pane banners on a bordered host view: the height by the system font, the
// banner colour by the colour scheme (drawn, and the buttons' bitmaps
// following it), the right-hand buttons and their separators, the short
// title when cramped, clicks turned into commands, and the hot state
// dropped once the cursor has left. Runs leave banner_scheme.bmp and
// banner_light.bmp in the scratch folder (the .png files beside this file
// are such, converted).
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "bannerres.h"
#include "bannertest.h"
#include "zwutlshot.h"

namespace bannertests {

using bannertest::BannerHost;
using bannertest::TopWindow;

using bannertest::kMagenta;

// A banner of the system font height `height`, its fonts made for it.
std::unique_ptr<CPaneButtonBanner> BannerForFont(int height) {
  CPaneBanner::FreeFonts();
  CPaneBanner::s_nSystemFontHeight = height;
  return std::make_unique<CPaneButtonBanner>(nullptr);
}

TEST(PaneBanner, HeightFollowsTheSystemFont) {
  static const struct {
    int systemFont, height, margin;
  } kCases[] = {{16, 34, 3}, {20, 36, 4}, {24, 34, 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.systemFont);
    auto banner = BannerForFont(c.systemFont);
    EXPECT_EQ(c.height, banner->GetHeight());
    EXPECT_EQ(c.margin, banner->GetMargin());
  }
  CPaneBanner::FreeFonts();
  CPaneBanner::s_nSystemFontHeight = 0;
}

TEST(PaneBanner, ColourByScheme) {
  const COLORREF face = RGB(0xC0, 0xC0, 0xC0);
  static const struct {
    const char* what;
    COLORREF workspace, inactive, highlight, expected;
  } kCases[] = {
      {"a workspace of its own", RGB(0x30, 0x60, 0x90), RGB(1, 2, 3), RGB(9, 9, 9), RGB(0x30, 0x60, 0x90)},
      {"white workspace: the inactive caption", RGB(255, 255, 255), RGB(0x40, 0x80, 0xA0), RGB(9, 9, 9),
       RGB(0x40, 0x80, 0xA0)},
      {"dark workspace: the inactive caption", RGB(10, 20, 30), RGB(0x40, 0x80, 0xA0), RGB(9, 9, 9), RGB(0x40, 0x80, 0xA0)},
      {"grey workspace: the inactive caption", RGB(0x80, 0x80, 0x80), RGB(0x40, 0x80, 0xA0), RGB(9, 9, 9),
       RGB(0x40, 0x80, 0xA0)},
      {"white workspace and caption: the highlight", RGB(255, 255, 255), RGB(250, 250, 250), RGB(0, 0x40, 0xC0),
       RGB(0, 0x40, 0xC0)},
      {"a caption like the frame: the highlight", RGB(255, 255, 255), face, RGB(0x20, 0x60, 0xE0), RGB(0x20, 0x60, 0xE0)},
      {"a grey caption: the highlight", RGB(255, 255, 255), RGB(0x80, 0x80, 0x80), RGB(0x20, 0x60, 0xE0),
       RGB(0x20, 0x60, 0xE0)},
      {"a too dark highlight: mid grey", RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0x60), RGB(0x80, 0x80, 0x80)},
      {"a light highlight stays", RGB(255, 255, 255), RGB(255, 255, 255), RGB(230, 230, 230), RGB(230, 230, 230)},
      {"all three channels below 100", RGB(99, 99, 99), RGB(255, 255, 255), RGB(90, 90, 99), RGB(0x80, 0x80, 0x80)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, CPaneBanner::ChooseBannerColor(c.workspace, c.inactive, c.highlight, face));
  }
}

class BannerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.CreateTop(620, 200));
    ASSERT_TRUE(host.CreateHost(&top, RECT{10, 10, 610, 190}));
    banner = std::make_unique<CDetailsBanner>(&host);
    host.banner = banner.get();
    banner->SetTitle("Details of the Request", "Details");
    banner->SetIconButton(IDB_CUSTOMIZE_VIEW, kMagenta);
    banner->SetMode(1);
    banner->CreateActionButton();
    banner->CreateChunkButtons(TRUE, TRUE);
    banner->ShowNavigation(TRUE);
    host.Refresh();
  }
  void TearDown() override {
    host.banner = nullptr;
    banner.reset();
    if (top.m_hWnd) top.DestroyWindow();
  }
  // Client coordinates of the centre of `b` (negative y over the banner).
  POINT ClientCentre(const CFlatButton* b) {
    const CRect& r = b->GetRect();
    RECT window, client;
    host.GetWindowRect(&window);
    POINT origin{0, 0};
    ::ClientToScreen(host.m_hWnd, &origin);
    (void)client;
    const int clientTop = origin.y - window.top;
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2 - clientTop};
  }

  TopWindow top;
  BannerHost host;
  std::unique_ptr<CDetailsBanner> banner;
};

TEST_F(BannerWindow, TakesItsHeightFromTheClientArea) {
  RECT window, client;
  host.GetWindowRect(&window);
  host.GetClientRect(&client);
  EXPECT_EQ(window.bottom - window.top - 2 - banner->GetHeight(), client.bottom);
  EXPECT_TRUE(banner->HitTest(5, -3));
  EXPECT_FALSE(banner->HitTest(5, 3));
  // Over the strip the host answers client area, so the mouse reaches it.
  CRect strip;
  banner->GetBannerScreenRect(&strip, TRUE);
  EXPECT_EQ(HTCLIENT, host.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(strip.left + 60, strip.top + 5)));
}

TEST_F(BannerWindow, RightHandButtonsAndSeparators) {
  // Slots: previous, next, previous chunk, next chunk, action; all right-hand.
  const CFlatButton* action = banner->GetSlot(CDetailsBanner::kAction);
  const CFlatButton* nextChunk = banner->GetSlot(CDetailsBanner::kNextChunk);
  const CFlatButton* prev = banner->GetSlot(CDetailsBanner::kPrev);
  ASSERT_TRUE(action && nextChunk && prev);
  RECT window;
  host.GetWindowRect(&window);
  EXPECT_EQ(window.right - window.left - banner->GetMargin() - 6, action->GetRect().right);
  EXPECT_EQ(action->GetRect().left - 6, nextChunk->GetRect().right);
  EXPECT_EQ(6, banner->GetSeparatorCount());
  EXPECT_EQ(action->GetRect().right + 3, banner->GetSeparator(0));
  EXPECT_EQ(prev->GetRect().left - 3, banner->GetSeparator(5));
  // Drawn as 1-pixel lines of 0xC0C0C0.
  EXPECT_EQ(RGB(0xC0, 0xC0, 0xC0), host.WindowPixel(banner->GetSeparator(0), 1 + banner->GetHeight() / 2));
}

TEST_F(BannerWindow, NoSeparatorBetweenTwoFlagOneButtons) {
  CPaneButtonBanner plain(&host);
  host.banner = &plain;
  CFlatButton a(&host, &plain), b(&host, &plain), c(&host, &plain);
  a.SetText("First");
  b.SetText("Second");
  c.SetText("Third");
  b.SetStyleFlags(kFlatNoSeparator);
  c.SetStyleFlags(kFlatNoSeparator);
  CFlatButton* buttons[] = {&a, &b, &c};
  plain.SetButtons(buttons, 3);
  plain.SetTitle("Title", nullptr);
  // From the right: c (flag 1 after the edge), b (flag 1 after c), a, then the closing one.
  ASSERT_EQ(2, plain.GetSeparatorCount());
  EXPECT_EQ(b.GetRect().right, c.GetRect().left);
  EXPECT_EQ(a.GetRect().right + 3, plain.GetSeparator(0));
  EXPECT_EQ(a.GetRect().left - 3, plain.GetSeparator(1));
  host.banner = banner.get();
}

TEST_F(BannerWindow, ShortTitleWhenCramped) {
  EXPECT_FALSE(banner->IsShortTitle());
  EXPECT_STREQ("Details of the Request", banner->GetShownTitle());
  host.SetWindowPos(nullptr, 0, 0, 240, 180, SWP_NOMOVE | SWP_NOZORDER);
  host.Refresh();
  EXPECT_TRUE(banner->IsShortTitle());
  EXPECT_STREQ("Details", banner->GetShownTitle());
  host.SetWindowPos(nullptr, 0, 0, 600, 180, SWP_NOMOVE | SWP_NOZORDER);
  host.Refresh();
  EXPECT_STREQ("Details of the Request", banner->GetShownTitle());
}

TEST_F(BannerWindow, ClicksBecomeCommandsToTheHost) {
  CFlatButton* action = banner->GetSlot(CDetailsBanner::kAction);
  const POINT at = ClientCentre(action);
  ASSERT_LT(at.y, 0);
  // Down on the button, up off it: released, nothing sent.
  host.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  EXPECT_TRUE(action->IsPressed());
  EXPECT_EQ(host.m_hWnd, GetCapture());
  host.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, 60));
  EXPECT_FALSE(action->IsPressed());
  EXPECT_EQ(nullptr, GetCapture());
  EXPECT_EQ("", host.Commands());
  // Up over a button the press did not go down on: nothing either.
  host.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_EQ("", host.Commands());
  // A click.
  host.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  host.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_EQ("604 host;", host.Commands());
  EXPECT_EQ(action->GetRect().left, banner->GetClickAnchor().x);
  // A disabled button takes no press.
  banner->SetButtonEnabled(604, FALSE);
  host.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  host.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_EQ("", host.Commands());
}

TEST_F(BannerWindow, HotStateDroppedOnceTheCursorLeaves) {
  CFlatButton* next = banner->GetSlot(CDetailsBanner::kNext);
  const POINT at = ClientCentre(next);
  host.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  EXPECT_TRUE(next->IsHot());
  EXPECT_EQ(next, g_pHotFlatButton);
  // Still over the host: the check keeps it.
  POINT screen = at;
  ::ClientToScreen(host.m_hWnd, &screen);
  SetCursorPos(screen.x, screen.y);
  CPaneBanner::CheckHotButton();
  EXPECT_TRUE(next->IsHot());
  // Gone from the host's window rectangle: the next check drops it.
  RECT window;
  host.GetWindowRect(&window);
  SetCursorPos(window.right + 30, window.bottom + 30);
  CPaneBanner::CheckHotButton();
  EXPECT_FALSE(next->IsHot());
  EXPECT_EQ(nullptr, g_pHotFlatButton);
  // Moving on inside the banner moves the hot state with the mouse.
  host.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  const POINT other = ClientCentre(banner->GetSlot(CDetailsBanner::kAction));
  host.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(other.x, other.y));
  EXPECT_FALSE(next->IsHot());
  EXPECT_EQ(banner->GetSlot(CDetailsBanner::kAction), g_pHotFlatButton);
}

// The colour of the magenta pixels of `b`'s normal bitmap.
COLORREF BitmapBackground(const CFlatButton* b) {
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, b->GetNormalBitmap());
  const COLORREF c = GetPixel(mem, 0, 0);  // the corner is transparent in every button bitmap
  SelectObject(mem, old);
  DeleteDC(mem);
  return c;
}

TEST_F(BannerWindow, ColourSchemesDrawnAndFollowedByTheBitmaps) {
  static const int kElements[] = {COLOR_APPWORKSPACE, COLOR_INACTIVECAPTION, COLOR_HIGHLIGHT};
  COLORREF saved[3];
  for (int i = 0; i < 3; ++i) saved[i] = GetSysColor(kElements[i]);
  const int inner = banner->GetMargin() + 2;
  int colours = 0;
  EXPECT_EQ(banner->GetBannerColor(), host.WindowPixel(inner, 1 + inner));
  EXPECT_EQ(banner->GetBannerColor(), BitmapBackground(banner->GetSlot(CDetailsBanner::kNext)));
  EXPECT_TRUE(zwutltest::SaveScreenshot(host.m_hWnd, "banner_scheme.bmp", &colours));
  EXPECT_GT(colours, 4);
  // A light scheme: white workspace and inactive caption give the highlight.
  const COLORREF light[] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0x20, 0x60, 0xC0)};
  SetSysColors(3, kElements, light);
  host.SendMessage(WM_SYSCOLORCHANGE);
  host.Refresh();
  EXPECT_EQ(RGB(0x20, 0x60, 0xC0), banner->GetBannerColor());
  EXPECT_EQ(RGB(0x20, 0x60, 0xC0), host.WindowPixel(inner, 1 + inner));
  EXPECT_EQ(RGB(0x20, 0x60, 0xC0), BitmapBackground(banner->GetSlot(CDetailsBanner::kNext)));
  EXPECT_TRUE(zwutltest::SaveScreenshot(host.m_hWnd, "banner_light.bmp", &colours));
  // A too dark highlight as well: mid grey.
  const COLORREF dark[] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0x50)};
  SetSysColors(3, kElements, dark);
  host.SendMessage(WM_SYSCOLORCHANGE);
  EXPECT_EQ(RGB(0x80, 0x80, 0x80), banner->GetBannerColor());
  SetSysColors(3, kElements, saved);
  host.SendMessage(WM_SYSCOLORCHANGE);
}

TEST_F(BannerWindow, ModesGiveTheActionButtonItsLook) {
  CFlatButton* action = banner->GetSlot(CDetailsBanner::kAction);
  const HBITMAP save = action->GetNormalBitmap();
  banner->SetMode(2);
  EXPECT_NE(save, action->GetNormalBitmap());
  banner->SetMode(6);
  banner->SetMode(0);
  // Mode 0 has no bitmap: the last one stays.
  EXPECT_TRUE(action->GetNormalBitmap());
  banner->ShowNavigation(FALSE);
  EXPECT_EQ(nullptr, banner->GetSlot(CDetailsBanner::kPrev));
  EXPECT_EQ(nullptr, banner->GetSlot(CDetailsBanner::kNext));
  banner->ShowPreviousChunk(FALSE);
  EXPECT_EQ(nullptr, banner->GetSlot(CDetailsBanner::kPrevChunk));
  banner->ShowPreviousChunk(TRUE);
  EXPECT_TRUE(banner->GetSlot(CDetailsBanner::kPrevChunk));
  EXPECT_EQ(608u, banner->GetSlot(CDetailsBanner::kPrevChunk)->GetCommandId());
}

}  // namespace bannertests
