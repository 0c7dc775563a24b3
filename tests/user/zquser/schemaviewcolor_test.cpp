// The form's appearance from its view: the background colour from property
// 166, the user's stored value of the window name or the name's default
// (button face for a dialog form), accessible mode ignoring both; the
// background picture placed, tiled and stretched as read back from the
// window's pixels; and the window icon, the view's own at the small-icon
// size or the program's shared one. Runs leave formpicture.bmp in the
// scratch folder (formpicture.png beside this file is such, converted).
#include <gtest/gtest.h>

#include "csworkspace.h"
#include "ctltest.h"
#include "formtest.h"
#include "imagectl.h"
#include "picwin.h"
#include "zfcbytes.h"
#include "zfcprop.h"
#include "zfcvuilist.h"

namespace schemaviewcolortest {

// A picture of 10 by 8 whose pixel (x, y) is red x*25, green y*30, blue 99.
constexpr int kPicW = 10, kPicH = 8;
COLORREF PicturePixel(int x, int y) { return RGB(x * 25, y * 30, 99); }

std::vector<uint8_t> PictureFile()
{
  ZQPicture pic;
  pic.Allocate(kPicW, kPicH);
  for (int y = 0; y < kPicH; ++y)
    for (int x = 0; x < kPicW; ++x)
      pic.pixels[size_t(y * kPicW + x)] = uint32_t((x * 25) << 16 | (y * 30) << 8 | 99);
  return ZQWriteBmp(pic);
}

class FormColorTest : public formtest::HostedFormTest {
protected:
  CZQPropList& Props()
  {
    CZQVui* pVui = pDoc_->GetSchema()->GetCurrentVui();
    EXPECT_NE(nullptr, pVui);
    if (!pVui->m_pProps)
      pVui->m_pProps = std::make_unique<CZQPropList>();
    return *pVui->m_pProps;
  }
  // The view's properties start empty again.
  void ClearProps() { pDoc_->GetSchema()->GetCurrentVui()->m_pProps = std::make_unique<CZQPropList>(); }
  void Store(const char* pszWindow, const char* pszValue)
  {
    CUserWorkspace* ws = pDoc_->GetSession()->GetWorkspace();
    ws->GetPreferenceSet()->SetPreferenceValue(pszWindow, CGNString(pszValue), "BackgroundColor",
                                               ws->GetUserIniPath());
  }
  void SetPicture(uint32_t prop)
  {
    const std::vector<uint8_t> file = PictureFile();
    CZQByteList bytes;
    ASSERT_TRUE(bytes.Set(kImageBitmap, uint32_t(file.size()), file.data()));
    Props().SetPropBytes(prop, bytes);
  }
  COLORREF Pixel(int x, int y)
  {
    HDC hdc = GetDC(view_->m_hWnd);
    const COLORREF c = GetPixel(hdc, x, y);
    ReleaseDC(view_->m_hWnd, hdc);
    return c;
  }
  void Show()
  {
    ShowWindow(GetParent(view_->m_hWnd), SW_SHOWNOACTIVATE);
    RedrawWindow(view_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  void TearDown() override
  {
    if (view_ && view_->m_hWnd)
      ShowWindow(GetParent(view_->m_hWnd), SW_HIDE);
    formtest::HostedFormTest::TearDown();
  }
};

TEST(FormColors, NumbersAndStoredValues)
{
  static const struct {
    const char* text;
    int ok;
    COLORREF colour;
  } kNumbers[] = {
      {"0x00FF00", 1, RGB(0, 255, 0)}, {"255", 1, RGB(255, 0, 0)}, {"010", 1, 8},
      {"0", 0, 0},                     {"green", 0, 0},             {"", 0, 0},
  };
  for (const auto& c : kNumbers) {
    SCOPED_TRACE(c.text);
    COLORREF colour = 0;
    EXPECT_EQ(c.ok, ParseColorNumber(c.text, colour));
    EXPECT_EQ(c.colour, colour);
  }
  EXPECT_EQ(RGB(10, 20, 30), ParseStoredColor("10 20 30,1 2 3,4 5 6"));
  EXPECT_EQ(RGB(7, 0, 0), ParseStoredColor("7"));
  EXPECT_EQ(nullptr, FindWindowColorDefault("Dialog Window"));
}

TEST_F(FormColorTest, ViewColourThenStoredValueThenDefault)
{
  static const struct {
    const char* prop166;  // null: not set
    const char* stored;
    COLORREF colour;
  } kCases[] = {
      {"0x00FF00", "10 20 30", RGB(0, 255, 0)},
      {"0", "10 20 30,0 0 0,255 251 240", RGB(10, 20, 30)},
      {"not a number", "", RGB(192, 220, 192)},
      {nullptr, "", RGB(192, 220, 192)},
      {nullptr, "1 2 3", RGB(1, 2, 3)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.prop166 ? c.prop166 : "(none)");
    ClearProps();
    if (c.prop166)
      Props().SetPropText(166, c.prop166);
    Store("Submit Window", c.stored);
    EXPECT_EQ(c.colour, view_->GetBackgroundColor());
  }
  // The form's list takes it and the background is painted with it.
  Props().SetPropText(166, "0x00FF00");
  view_->ApplyFormAppearance();
  EXPECT_EQ(RGB(0, 255, 0), view_->GetSymbolList()->GetBackgroundColor());
  Show();
  EXPECT_EQ(RGB(0, 255, 0), Pixel(150, 100));
}

TEST_F(FormColorTest, EachWindowNameHasItsDefaultAndADialogFormTheButtonFace)
{
  static const struct {
    int mode;
    COLORREF colour;
  } kCases[] = {
      {1, RGB(192, 220, 192)}, {2, RGB(164, 200, 240)}, {3, RGB(192, 192, 192)},
      {4, RGB(192, 220, 192)}, {5, RGB(0, 128, 128)},   {8, GetSysColor(COLOR_BTNFACE)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.mode);
    view_->SetWindowMode(c.mode);
    EXPECT_EQ(c.colour, view_->GetBackgroundColor());
  }
  // A stored dialog colour is taken like any other.
  Store("Dialog Window", "5 6 7");
  EXPECT_EQ(RGB(5, 6, 7), view_->GetBackgroundColor());
  static const struct {
    const char* name;
    COLORREF colour;
  } kNames[] = {
      {"Customize View Window", RGB(192, 220, 192)},
      {"Customize Default Window", RGB(164, 200, 240)},
      {"Query List Window", RGB(255, 255, 255)},
  };
  for (const auto& n : kNames) {
    SCOPED_TRACE(n.name);
    const WindowColorDefault* d = FindWindowColorDefault(n.name);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(n.colour, d->colour);
  }
}

TEST_F(FormColorTest, AccessibleModeIgnoresViewAndStoredColoursAndThePicture)
{
  Props().SetPropText(166, "0x00FF00");
  Store("Submit Window", "10 20 30");
  SetPicture(167);
  session_.SetAccessibleMode(TRUE);
  EXPECT_EQ(GetSysColor(COLOR_WINDOW), view_->GetBackgroundColor());
  view_->ApplyFormAppearance();
  EXPECT_EQ(nullptr, view_->GetBackgroundPicture());
  session_.SetAccessibleMode(FALSE);
}

TEST_F(FormColorTest, PicturePlacementReadBackFromPixels)
{
  Props().SetPropText(166, "0xFFFFFF");
  SetPicture(167);
  RECT client{};
  GetClientRect(view_->m_hWnd, &client);
  const int w = client.right, h = client.bottom;
  const COLORREF back = RGB(255, 255, 255);
  // Each case: the modes (vertical, horizontal), points of the client area
  // and the picture pixel each must show ({-1, -1}: the background).
  struct Sample {
    int x, y, px, py;
  };
  const struct {
    uint32_t vert, horz;
    std::vector<Sample> samples;
  } kCases[] = {
      {1, 1, {{0, 0, 0, 0}, {9, 7, 9, 7}, {10, 0, -1, -1}, {0, 8, -1, -1}}},
      {4, 4, {{w - 1, h - 1, 9, 7}, {w - 10, h - 8, 0, 0}, {w - 11, h - 1, -1, -1}}},
      {0, 0, {{w / 2 - 5, h / 2 - 4, 0, 0}, {w / 2 + 4, h / 2 + 3, 9, 7}, {w / 2 - 6, h / 2, -1, -1}}},
      {5, 5, {{0, 0, 0, 0}, {3, 2, 3, 2}, {13, 10, 3, 2}, {w - 1, h - 1, (w - 1) % 10, (h - 1) % 8},
              {157, 123, 7, 3}}},
      {5, 1, {{3, 2, 3, 2}, {3, 82, 3, 2}, {13, 2, -1, -1}}},
      {3, 3, {{w / 20, h / 16, 0, 0}, {w - 1 - w / 20, h - 1 - h / 16, 9, 7}, {w / 2 + w / 20, h / 2 + h / 16, 5, 4}}},
  };
  Show();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.vert << "/" << c.horz);
    Props().SetPropUnsigned(168, c.vert);
    Props().SetPropUnsigned(169, c.horz);
    view_->ApplyFormAppearance();
    ASSERT_NE(nullptr, view_->GetBackgroundPicture());
    RedrawWindow(view_->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    for (const Sample& s : c.samples) {
      SCOPED_TRACE(testing::Message() << "at " << s.x << "," << s.y);
      EXPECT_EQ(s.px < 0 ? back : PicturePixel(s.px, s.py), Pixel(s.x, s.y));
    }
    if (c.vert == 5 && c.horz == 5) {
      EXPECT_TRUE(ctltest::Shot(GetParent(view_->m_hWnd), "formpicture.bmp"));
    }
  }
}

TEST_F(FormColorTest, IconFromTheViewAtSmallIconSizeElseTheSharedOne)
{
  // Without property 200 the program's icon, the same handle each time.
  view_->ApplyFormAppearance();
  HICON shared = view_->GetWindowIcon();
  ASSERT_NE(nullptr, shared);
  EXPECT_EQ(LRESULT(shared), SendMessageA(GetParent(view_->m_hWnd), WM_GETICON, ICON_BIG, 0));
  view_->ApplyFormAppearance();
  EXPECT_EQ(shared, view_->GetWindowIcon());
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(shared, &info)) << "a shared icon is never destroyed";
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  SetPicture(200);
  view_->ApplyFormAppearance();
  HICON own = view_->GetWindowIcon();
  ASSERT_NE(nullptr, own);
  EXPECT_NE(shared, own);
  EXPECT_EQ(LRESULT(own), SendMessageA(GetParent(view_->m_hWnd), WM_GETICON, ICON_BIG, 0));
  ASSERT_TRUE(GetIconInfo(own, &info));
  BITMAP bm{};
  GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bm, &bm);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), bm.bmWidth);
  EXPECT_EQ(GetSystemMetrics(SM_CYSMICON), info.hbmColor ? bm.bmHeight : bm.bmHeight / 2);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);

  // The view's own icon goes when the view changes; the shared one stays.
  ClearProps();
  view_->ApplyFormAppearance();
  EXPECT_EQ(shared, view_->GetWindowIcon());
  EXPECT_FALSE(GetIconInfo(own, &info)) << "the view's own icon was destroyed";
  EXPECT_TRUE(GetIconInfo(shared, &info));
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

}  // namespace schemaviewcolortest
