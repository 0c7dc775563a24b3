// Symbols drawn on a real form window in the customize view: the design
// markers of a primary and of another selected symbol, the resize handles of
// the sole selection, the focus frame, the tab-stop and group marks, read
// back as pixels; and a windowed symbol captured by WM_PRINT while the root
// prints. Runs leave symdraw.bmp in the scratch folder (symdraw.png beside
// this file is such, converted).
#include <vector>

#include "afxwnd.h"
#include "symtest.h"
#include "zwutlshot.h"

namespace symdrawtest {

using symtest::DataBox;
using symtest::Text;

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

int CountColour(HDC dc, const RECT& r, COLORREF colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (GetPixel(dc, x, y) == colour) ++n;
  return n;
}

// The colour at (x, y) or next to it: pens two pixels wide straddle the line.
bool Near(HDC dc, int x, int y, COLORREF colour) { return CountColour(dc, RECT{x - 1, y - 1, x + 2, y + 2}, colour) > 0; }

class SymbolDrawing : public symtest::RootFixture {
 protected:
  void SetUp() override {
    root.designMode = 1;
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = HBRUSH(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "ZqSymDrawForm";
    RegisterClassA(&wc);
    form = CreateWindowExA(0, wc.lpszClassName, "Symbols", WS_POPUP, 0, 0, 380, 280, nullptr, nullptr, wc.hInstance,
                           nullptr);
    SetWindowLongPtrA(form, GWLP_USERDATA, LONG_PTR(this));
    root.form = form;
  }
  void TearDown() override { DestroyWindow(form); }

  // The root's painting in small: each symbol, its label, its marks and,
  // with the focus, its focus frame.
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<SymbolDrawing*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (m != WM_PAINT || !self) return DefWindowProcA(w, m, wp, lp);
    PAINTSTRUCT ps;
    CDC dc(BeginPaint(w, &ps));
    for (SymbolBase* s : self->symbols) {
      s->Draw(&dc);
      s->DrawLabelText(&dc, s->GetBoundsRect(), 0, s->GetNameBuffer(), nullptr, TRUE, FALSE);
      s->DrawTabStopMark(w, &dc);
      s->DrawGroupMark(w, &dc);
      if (s->HasFocus()) s->DrawFocusFrame(w, &dc, TRUE);
    }
    EndPaint(w, &ps);
    return 0;
  }

  void Show() {
    ShowWindow(form, SW_SHOWNOACTIVATE);
    InvalidateRect(form, nullptr, TRUE);
    UpdateWindow(form);
  }

  HWND form = nullptr;
  std::vector<SymbolBase*> symbols;
};

TEST_F(SymbolDrawing, MarkersHandlesFocusFrameAndMarks) {
  DataBox primary(&root, "Primary", RECT{40, 40, 140, 70});
  DataBox selected(&root, "Selected", RECT{220, 40, 320, 70});
  Text focused(&root, "Focus", RECT{40, 130, 140, 160});
  Text tabStop(&root, "Tab stop", RECT{220, 130, 320, 160});
  Text group(&root, "Group", RECT{40, 210, 140, 240});
  primary.SetHandleMask(0x1FF);
  selected.SetHandleMask(0x1FF);
  primary.Select(nullptr, TRUE, 1, FALSE);
  primary.SetSoleSelection(TRUE);
  selected.Select(nullptr, TRUE, 2, FALSE);
  focused.SetFocusFlag(TRUE);
  tabStop.SetTabStopMark(TRUE);
  group.SetGroupMark(TRUE);
  symbols = {&primary, &selected, &focused, &tabStop, &group};
  Show();

  int colours = 0;
  ASSERT_TRUE(zwutltest::SaveScreenshot(form, "symdraw.bmp", &colours));
  EXPECT_GT(colours, 4);

  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  HDC dc = GetDC(form);
  // Marker bands left of each symbol (above the middle-left handle): the
  // primary's pattern is the denser; inside the symbols the background is
  // cleared.
  int primaryBand = CountColour(dc, RECT{33, 40, 38, 50}, highlight);
  int selectedBand = CountColour(dc, RECT{213, 40, 218, 50}, highlight);
  EXPECT_GT(selectedBand, 0);
  EXPECT_GT(primaryBand, 2 * selectedBand);
  EXPECT_EQ(kWhite, GetPixel(dc, 137, 67));
  EXPECT_EQ(kWhite, GetPixel(dc, 317, 67));
  // Ticks left of the top edge, between the handles and the band: the
  // primary's only.
  EXPECT_GT(CountColour(dc, RECT{28, 39, 31, 42}, highlight), 0);
  EXPECT_EQ(0, CountColour(dc, RECT{208, 39, 211, 42}, highlight));
  // Handles of the sole selection: highlight borders, white inside; none
  // around the other selected symbol. The split handle lies inside the
  // symbol, where the label may cross its top.
  for (int bit = 1; bit <= kHandleSplit; bit <<= 1) {
    SCOPED_TRACE(bit);
    RECT h = primary.GetHandleRect(bit);
    EXPECT_EQ(highlight, GetPixel(dc, h.right - 1, h.bottom - 1));
    if (bit == kHandleSplit) continue;
    EXPECT_EQ(highlight, GetPixel(dc, h.left, h.top));
    EXPECT_EQ(49, CountColour(dc, RECT{h.left + 1, h.top + 1, h.right - 1, h.bottom - 1}, kWhite));
  }
  EXPECT_EQ(kWhite, GetPixel(dc, 211, 31));
  // The focus frame just around the bounds, on all four sides.
  const COLORREF infoBk = GetSysColor(COLOR_INFOBK);
  EXPECT_TRUE(Near(dc, 39, 145, infoBk));
  EXPECT_TRUE(Near(dc, 90, 129, infoBk));
  EXPECT_TRUE(Near(dc, 142, 145, infoBk));
  EXPECT_TRUE(Near(dc, 90, 162, infoBk));
  // The tab-stop mark: left, top and right sides, open at the bottom.
  const COLORREF green = RGB(0, 128, 0);
  EXPECT_TRUE(Near(dc, 218, 145, green));
  EXPECT_TRUE(Near(dc, 270, 128, green));
  EXPECT_TRUE(Near(dc, 322, 145, green));
  EXPECT_FALSE(Near(dc, 270, 162, green));
  // The group mark: the top edge only.
  const COLORREF navy = RGB(0, 0, 128);
  EXPECT_TRUE(Near(dc, 90, 208, navy));
  EXPECT_FALSE(Near(dc, 38, 225, navy));
  EXPECT_FALSE(Near(dc, 90, 242, navy));
  ReleaseDC(form, dc);

  // Outside the customize view the marks are not drawn.
  root.designMode = 0;
  Show();
  dc = GetDC(form);
  EXPECT_EQ(0, CountColour(dc, RECT{215, 125, 325, 165}, green));
  EXPECT_EQ(0, CountColour(dc, RECT{35, 205, 145, 215}, navy));
  ReleaseDC(form, dc);
}

// A window that paints itself red, on screen and when asked to print.
LRESULT CALLBACK RedProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_PRINTCLIENT || m == WM_PAINT) {
    PAINTSTRUCT ps{};
    HDC dc = m == WM_PAINT ? BeginPaint(w, &ps) : HDC(wp);
    RECT r;
    GetClientRect(w, &r);
    CDC(dc).FillSolidRect(r, kRed);
    if (m == WM_PAINT) EndPaint(w, &ps);
    return 0;
  }
  return DefWindowProcA(w, m, wp, lp);
}

TEST_F(SymbolDrawing, PrintingCapturesAWindowedSymbol) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = RedProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "ZqSymRedWindow";
  RegisterClassA(&wc);
  HWND own = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 100, 40, nullptr, nullptr, wc.hInstance, nullptr);
  DataBox windowed(&root, "W", RECT{30, 20, 130, 60});
  windowed.window = own;
  Text windowless(&root, "T", RECT{30, 70, 130, 90});

  // The page being printed: a white bitmap.
  HDC screen = GetDC(nullptr);
  HDC page = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 120);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(page, bitmap);
  CDC dc(page);
  dc.FillSolidRect(RECT{0, 0, 200, 120}, kWhite);
  root.printing = TRUE;
  windowed.Draw(&dc);
  windowless.Draw(&dc);
  EXPECT_EQ(100 * 40, CountColour(page, RECT{30, 20, 130, 60}, kRed));
  EXPECT_EQ(0, CountColour(page, RECT{0, 0, 200, 20}, kRed));
  EXPECT_EQ(0, CountColour(page, RECT{0, 60, 200, 120}, kRed));
  EXPECT_EQ(0, CountColour(page, RECT{130, 20, 200, 60}, kRed));

  // A hidden windowed symbol prints nothing.
  dc.FillSolidRect(RECT{0, 0, 200, 120}, kWhite);
  windowed.ShowSymbol(FALSE);
  windowed.Draw(&dc);
  EXPECT_EQ(0, CountColour(page, RECT{0, 0, 200, 120}, kRed));

  SelectObject(page, old);
  DeleteObject(bitmap);
  DeleteDC(page);
  windowed.window = nullptr;
  DestroyWindow(own);
}

}  // namespace symdrawtest
