// The read-only text box: the colours and brush its parent's static colour
// request gets (and the pixels it paints with them), the stock font back
// after SetFont(null), and system brushes left alone through colour changes.
#include <gtest/gtest.h>

#include <windows.h>

#include "bannertest.h"
#include "zqstatic.h"

namespace zqstatictest {

class TextBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(top.CreateTop(300, 100, "Text box"));
    ASSERT_TRUE(box.CreateEx(0, "EDIT", "Help text", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY,
                             RECT{5, 5, 290, 90}, &top, 9408));
  }
  void TearDown() override {
    if (top.m_hWnd) top.DestroyWindow();
  }
  bannertest::TopWindow top;
  ZQStaticControl box;
};

TEST_F(TextBox, ParentColourRequestGetsTheBoxColours) {
  box.SetSysColors(COLOR_INFOTEXT, COLOR_INFOBK);
  EXPECT_EQ(GetSysColor(COLOR_INFOTEXT), box.GetTextColour());
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), box.GetBackColour());
  HDC dc = CreateCompatibleDC(nullptr);
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkColor(dc, RGB(4, 5, 6));
  const LRESULT brush = top.SendMessage(WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(box.m_hWnd));
  EXPECT_EQ(LRESULT(GetSysColorBrush(COLOR_INFOBK)), brush);
  EXPECT_EQ(GetSysColor(COLOR_INFOTEXT), GetTextColor(dc));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), GetBkColor(dc));
  // Other kinds get the brush and keep the DC's colours.
  SetTextColor(dc, RGB(1, 2, 3));
  EXPECT_EQ(LRESULT(GetSysColorBrush(COLOR_INFOBK)), top.SendMessage(WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(box.m_hWnd)));
  EXPECT_EQ(RGB(1, 2, 3), GetTextColor(dc));
  DeleteDC(dc);
  // The read-only edit paints its background with it.
  box.SetText("");
  RedrawWindow(box.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HDC wdc = GetDC(box.m_hWnd);
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), GetPixel(wdc, 100, 40));
  ReleaseDC(box.m_hWnd, wdc);
}

TEST_F(TextBox, SetFontNullGivesTheStockFontBack) {
  LOGFONTA lf{};
  lf.lfHeight = -20;
  lstrcpyA(lf.lfFaceName, "Tahoma");
  box.SetFont(&lf);
  const HFONT set = reinterpret_cast<HFONT>(box.SendMessage(WM_GETFONT));
  ASSERT_TRUE(set);
  LOGFONTA got{};
  GetObjectA(set, sizeof got, &got);
  EXPECT_EQ(-20, got.lfHeight);
  box.SetFont(nullptr);
  EXPECT_EQ(GetStockObject(ANSI_VAR_FONT), reinterpret_cast<HGDIOBJ>(box.SendMessage(WM_GETFONT)));
  EXPECT_EQ(0u, GetObjectType(set)) << "the box's own font is deleted";
}

TEST_F(TextBox, ColourChangesDeleteNoSystemBrush) {
  box.SetSysColors(COLOR_INFOTEXT, COLOR_INFOBK);
  box.SetSysColors(COLOR_WINDOWTEXT, COLOR_WINDOW);
  box.SetBkSysColor(COLOR_INFOBK);
  box.DestroyWindow();
  {
    ZQStaticControl gone;
    gone.SetSysColors(COLOR_INFOTEXT, COLOR_INFOBK);
  }
  for (int index : {COLOR_INFOBK, COLOR_WINDOW}) {
    SCOPED_TRACE(index);
    LOGBRUSH lb{};
    ASSERT_EQ(int(sizeof lb), GetObjectA(GetSysColorBrush(index), sizeof lb, &lb));
    EXPECT_EQ(GetSysColor(index), lb.lbColor);
  }
}

}  // namespace zqstatictest
