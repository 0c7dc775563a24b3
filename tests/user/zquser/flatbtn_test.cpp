// Flat buttons and their neighbours: both forms of a button bitmap pixel
// by pixel, bitmaps kept or reloaded by SetBitmap, the disabled text
// colour, the navigator's halves, Enter on a menu button opening its menu,
// and the numeric edit refusing anything but digits, typed or pasted.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bannerres.h"
#include "bannertest.h"
#include "menubtn.h"
#include "numedit.h"

namespace flatbtntest {

using bannertest::BannerHost;
using bannertest::TopWindow;

using bannertest::kMagenta;

class FlatButtons : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.CreateTop(300, 120, "Flat buttons"));
    ASSERT_TRUE(host.CreateHost(&top, RECT{10, 10, 290, 110}));
    banner = std::make_unique<CPaneButtonBanner>(&host);
  }
  void TearDown() override {
    banner.reset();
    if (top.m_hWnd) top.DestroyWindow();
  }
  TopWindow top;
  BannerHost host;
  std::unique_ptr<CPaneButtonBanner> banner;
};

// Pixels of a bitmap, row by row.
std::vector<COLORREF> Pixels(HBITMAP bmp) {
  BITMAP bm{};
  GetObjectA(bmp, sizeof bm, &bm);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, bmp);
  std::vector<COLORREF> out;
  for (int y = 0; y < bm.bmHeight; ++y)
    for (int x = 0; x < bm.bmWidth; ++x) out.push_back(GetPixel(mem, x, y));
  SelectObject(mem, old);
  DeleteDC(mem);
  return out;
}

TEST_F(FlatButtons, BothBitmapFormsRecolouredForTheBanner) {
  CFlatButton button(&host, banner.get());
  // The search bitmap has black, light blue and magenta pixels.
  button.SetBitmap(IDB_ACTION_SEARCH, kMagenta);
  HBITMAP original = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_ACTION_SEARCH));
  ASSERT_TRUE(original);
  const std::vector<COLORREF> source = Pixels(original), normal = Pixels(button.GetNormalBitmap()),
                              disabled = Pixels(button.GetDisabledBitmap());
  DeleteObject(original);
  ASSERT_EQ(source.size(), normal.size());
  ASSERT_EQ(source.size(), disabled.size());
  const COLORREF back = banner->GetBannerColor(), face = GetSysColor(COLOR_BTNFACE);
  int black = 0, other = 0, magenta = 0;
  for (size_t i = 0; i < source.size(); ++i) {
    SCOPED_TRACE(i);
    if (source[i] == kMagenta) {
      ++magenta;
      EXPECT_EQ(back, normal[i]);
      EXPECT_EQ(back, disabled[i]);
    } else if (source[i] == RGB(0, 0, 0)) {
      ++black;
      EXPECT_EQ(RGB(0, 0, 0), normal[i]);
      EXPECT_EQ(RGB(255, 255, 255), disabled[i]);
    } else {
      ++other;
      EXPECT_EQ(source[i], normal[i]);
      EXPECT_EQ(face, disabled[i]);
    }
  }
  EXPECT_GT(black, 0);
  EXPECT_GT(other, 0);
  EXPECT_GT(magenta, 0);
  EXPECT_EQ(16, button.CalcSize().Width() - 8);
}

TEST_F(FlatButtons, SetBitmapKeepsOrReloads) {
  CFlatButton button(&host, banner.get());
  button.SetBitmap(IDB_NAV_NEXT, kMagenta);
  const HBITMAP normal = button.GetNormalBitmap(), disabled = button.GetDisabledBitmap();
  button.SetBitmap(IDB_NAV_NEXT, kMagenta);
  EXPECT_EQ(normal, button.GetNormalBitmap());
  EXPECT_EQ(disabled, button.GetDisabledBitmap());
  button.SetBitmap(0, kMagenta);
  EXPECT_EQ(normal, button.GetNormalBitmap());
  // A changed transparent colour reloads both: magenta now stays.
  button.SetBitmap(IDB_NAV_NEXT, RGB(0, 0, 0));
  EXPECT_EQ(kMagenta, Pixels(button.GetNormalBitmap())[0]);
  EXPECT_EQ(banner->GetBannerColor(), Pixels(button.GetNormalBitmap())[8 * 16 + 8]);
}

// How many pixels of `colour` painting `button` leaves in its rectangle.
int PaintedPixels(CFlatButton& button, COLORREF colour) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, 200, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(mem, canvas);
  CDC dc(mem);
  button.Paint(&dc);
  int n = 0;
  const CRect& r = button.GetRect();
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += GetPixel(mem, x, y) == colour;
  SelectObject(mem, old);
  DeleteObject(canvas);
  DeleteDC(mem);
  return n;
}

TEST_F(FlatButtons, DisabledTextIsLightGrey) {
  CFlatButton button(&host, banner.get());
  button.SetText("Previous Chunk");
  button.Create(nullptr, 0, CRect(0, 0, 120, 30), &host, 608);
  const COLORREF grey = RGB(0xC0, 0xC0, 0xC0), text = GetSysColor(COLOR_BTNTEXT);
  EXPECT_GT(PaintedPixels(button, text), 10);
  EXPECT_EQ(0, PaintedPixels(button, grey));
  button.SetEnabled(FALSE);
  EXPECT_GT(PaintedPixels(button, grey), 10);
  EXPECT_EQ(0, PaintedPixels(button, text));
  // A disabled button is not drawn pressed.
  button.SetPressed(TRUE);
  EXPECT_EQ(0, PaintedPixels(button, GetSysColor(COLOR_3DDKSHADOW)));
  button.SetEnabled(TRUE);
  EXPECT_GT(PaintedPixels(button, GetSysColor(COLOR_3DDKSHADOW)), 10);
}

TEST_F(FlatButtons, DropDownPutsItsImageAtTheRight) {
  CFlatDropDown drop(&host, banner.get());
  drop.SetText("Advanced");
  drop.SetBitmap(IDB_NAV_NEXT, kMagenta);
  drop.Create(nullptr, 0, CRect(0, 0, 150, 30), &host, 0);
  EXPECT_EQ(banner->GetTitleFont(), drop.GetFont());
  const COLORREF caption = GetSysColor(COLOR_CAPTIONTEXT);
  // The arrow bitmap's black pixels sit within 4 + 16 pixels of the right edge.
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, 150, 30);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(mem, canvas);
  CDC dc(mem);
  drop.Paint(&dc);
  int blackLeft = 150, textRight = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 150; ++x) {
      const COLORREF c = GetPixel(mem, x, y);
      if (c == RGB(0, 0, 0) && x > 100) blackLeft = std::min(blackLeft, x);
      if (c == caption && x < 100) textRight = std::max(textRight, x);
    }
  SelectObject(mem, old);
  DeleteObject(canvas);
  DeleteDC(mem);
  EXPECT_GE(blackLeft, 150 - 4 - 16);
  EXPECT_GT(textRight, 4) << "the text starts at the left";
}

TEST_F(FlatButtons, StatesReportChanges) {
  CFlatButton button(&host, banner.get());
  EXPECT_TRUE(button.SetHot(TRUE));
  EXPECT_FALSE(button.SetHot(TRUE));
  EXPECT_TRUE(button.SetPressed(TRUE));
  EXPECT_FALSE(button.SetPressed(TRUE));
  g_pHotFlatButton = &button;
  {
    CFlatButton gone(&host, banner.get());
    g_pHotFlatButton = &gone;
  }
  EXPECT_EQ(nullptr, g_pHotFlatButton) << "a destroyed hot button clears the pointer";
}

TEST_F(FlatButtons, NavigatorSendsByHalf) {
  CNavigatorButton nav(&host, banner.get());
  nav.Create(nullptr, 0, CRect(10, 0, 42, 32), &host, 0);
  EXPECT_EQ(32, nav.CalcSize().Width());
  static const struct {
    int x;
    const char* sent;
  } kCases[] = {{10, "606 host;"}, {25, "606 host;"}, {26, "607 host;"}, {41, "607 host;"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.x);
    nav.OnClick(c.x, 5);
    EXPECT_EQ(c.sent, host.Commands());
  }
}

TEST_F(FlatButtons, NavigatorDrawsItsIcon) {
  CNavigatorButton nav(&host, banner.get());
  nav.Create(nullptr, 0, CRect(0, 0, 32, 32), &host, 0);
  for (int state : {0, 1, 2, 7}) {
    SCOPED_TRACE(state);
    nav.m_nState = state;
    // The icons are round: the corners keep the background, the centre does not.
    EXPECT_GT(PaintedPixels(nav, nav.GetBackColor()), 100);
    EXPECT_LT(PaintedPixels(nav, nav.GetBackColor()), 32 * 32 - 200);
  }
}

// A window holding a menu button: records whether its menu opened and
// closes it at once.
class MenuOwner : public CWnd {
 public:
  int opened = 0;

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_INITMENUPOPUP) {
      ++opened;
      EndMenu();
    }
    return CWnd::WindowProc(msg, wp, lp);
  }
};

TEST(MenuButton, EnterOpensItsMenu) {
  MenuOwner owner;
  RECT rc{60, 60, 300, 160};
  ASSERT_TRUE(owner.CreateEx(0, bannertest::LayerClass(), "Menu button", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rc, nullptr, 0));
  CMenuBtn button;
  ASSERT_TRUE(button.CreateEx(0, "BUTTON", "Fields", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 10, 110, 36}, &owner,
                              9547));
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 1, "Status");
  button.SetMenu(&menu);
  SetForegroundWindow(owner.m_hWnd);
  button.SetFocus();
  ASSERT_EQ(button.m_hWnd, GetFocus());
  button.SendMessage(WM_KEYUP, VK_RETURN, 0xC01C0001);
  EXPECT_EQ(1, owner.opened);
  // Without a menu it draws as usual and opens nothing.
  button.SetMenu(nullptr);
  button.SendMessage(WM_KEYUP, VK_RETURN, 0xC01C0001);
  EXPECT_EQ(1, owner.opened);
  owner.DestroyWindow();
}

void PutOnClipboard(HWND owner, const char* text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
  memcpy(GlobalLock(mem), text, strlen(text) + 1);
  GlobalUnlock(mem);
  SetClipboardData(CF_TEXT, mem);
  CloseClipboard();
}

TEST(NumericEdit, OnlyDigitsTypedOrPasted) {
  TopWindow top;
  ASSERT_TRUE(top.CreateTop(200, 60, "Numeric edit"));
  CNumericEdit edit;
  ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE, RECT{5, 5, 150, 30}, &top, 1));
  for (char c : std::string("1-.a2Z 3"))
    edit.SendMessage(WM_CHAR, WPARAM(static_cast<unsigned char>(c)), 1);
  EXPECT_STREQ("123", edit.GetWindowText());
  edit.SendMessage(WM_CHAR, VK_BACK, 1);
  EXPECT_STREQ("12", edit.GetWindowText());
  static const struct {
    const char* pasted;
    const char* after;
  } kPastes[] = {{"3x", "12"}, {"-5", "12"}, {"4.5", "12"}, {"45", "1245"}, {"", "1245"}};
  for (const auto& p : kPastes) {
    SCOPED_TRACE(p.pasted);
    PutOnClipboard(top.m_hWnd, p.pasted);
    edit.SendMessage(EM_SETSEL, 100, 100);
    edit.SendMessage(WM_PASTE);
    EXPECT_STREQ(p.after, edit.GetWindowText());
  }
  EXPECT_TRUE(IsDigitsOnly("0123456789"));
  EXPECT_FALSE(IsDigitsOnly("12 3"));
  top.DestroyWindow();
}

}  // namespace flatbtntest
