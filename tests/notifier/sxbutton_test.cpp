// The icon button as the options' Keywords button uses it: bitmap 2128 at
// 11 x 17 with white mapped to the button face, image on the right. Drawn
// into a bitmap of its own size, the text starts 4 pixels from the left
// edge and the arrow ends 4 pixels from the right; pressed, both move one
// pixel down and none sideways.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "notifyres.h"
#include "sxbutton.h"

namespace sxbuttontest {

constexpr int kWidth = 90, kHeight = 24;

// The box of the dark pixels in the columns [from, to), inside the frame.
RECT DarkBox(HDC dc, int from, int to) {
  RECT box{kWidth, kHeight, -1, -1};
  for (int y = 3; y < kHeight - 3; ++y)
    for (int x = from; x < to; ++x)
      if (COLORREF c = GetPixel(dc, x, y); GetRValue(c) < 96 && GetGValue(c) < 96 && GetBValue(c) < 96) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x);
        box.bottom = std::max<LONG>(box.bottom, y);
      }
  return box;
}

TEST(SXButton, TheKeywordsButtonsTextAndArrowKeepTheirPlacesWhenPressed) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "STATIC", "", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0));
  CSXButton button;
  ASSERT_TRUE(button.CreateEx(0, "BUTTON", "Keywords", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                              RECT{0, 0, kWidth, kHeight}, &host, 2445));
  ASSERT_TRUE(button.SetBitmap(IDB_ALERT_KEYWORDS, 11, 17, RGB(255, 255, 255), TRUE));
  button.SetImageOnRight(TRUE);
  EXPECT_FALSE(button.SetBitmap(1, 11, 17, RGB(255, 255, 255), TRUE)) << "no such bitmap";

  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, kWidth, kHeight);
  HGDIOBJ old = SelectObject(dc, canvas);
  SelectObject(dc, HGDIOBJ(host.SendMessage(WM_GETFONT)) ? HGDIOBJ(host.SendMessage(WM_GETFONT))
                                                         : GetStockObject(DEFAULT_GUI_FONT));
  std::vector<RECT> text, arrow;
  for (UINT state : {0u, UINT(ODS_SELECTED)}) {
    DRAWITEMSTRUCT dis{ODT_BUTTON, 2445, 0, ODA_DRAWENTIRE, state, button.m_hWnd, dc, {0, 0, kWidth, kHeight}, 0};
    button.DrawItem(&dis);
    text.push_back(DarkBox(dc, 2, 60));
    arrow.push_back(DarkBox(dc, 60, kWidth - 2));
  }
  // The arrow's widest row spans the bitmap: its right edge is 4 pixels in.
  EXPECT_EQ(kWidth - 4 - 11, arrow[0].left);
  EXPECT_EQ(kWidth - 4 - 1, arrow[0].right);
  EXPECT_LE(4, text[0].left);
  EXPECT_GE(5, text[0].left) << "the text starts at 4 (and its first glyph's bearing)";
  for (auto* boxes : {&text, &arrow}) {
    EXPECT_EQ((*boxes)[0].left, (*boxes)[1].left) << "no move sideways";
    EXPECT_EQ((*boxes)[0].right, (*boxes)[1].right);
    EXPECT_EQ((*boxes)[0].top + 1, (*boxes)[1].top) << "one pixel down";
  }
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  button.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace sxbuttontest
