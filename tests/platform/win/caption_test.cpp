// The caption of a plain top-level window as Wine draws it: the minimize,
// maximize and close buttons show their symbols (a bar, a window, a cross),
// which come from the symbol font of the prefix. Without that font Wine
// falls back to a text font and the buttons show the letters "0", "1" and
// "r". The run leaves caption.bmp in the scratch folder (caption.png beside
// this file is such, converted); the checks read that file.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testpaths.h"
#include "zwutlshot.h"

namespace {

// A 24-bit bottom-up BMP as zwutlshot.h writes it.
struct Shot {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

bool ReadShot(const std::string& path, Shot& shot) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) return false;
  BITMAPFILEHEADER fh;
  BITMAPINFOHEADER ih;
  memcpy(&fh, file.data(), sizeof fh);
  memcpy(&ih, file.data() + sizeof fh, sizeof ih);
  if (fh.bfType != 0x4D42 || ih.biBitCount != 24 || ih.biHeight <= 0) return false;
  const int stride = (ih.biWidth * 3 + 3) & ~3;
  if (file.size() < fh.bfOffBits + size_t(stride) * size_t(ih.biHeight)) return false;
  shot.width = ih.biWidth;
  shot.height = ih.biHeight;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const auto* p = reinterpret_cast<const BYTE*>(file.data() + fh.bfOffBits + (shot.height - 1 - y) * stride + x * 3);
      shot.pixels.push_back(RGB(p[2], p[1], p[0]));
    }
  return true;
}

// The ink of one button's symbol: the pixels of its face darker than
// half way to black (the symbols are drawn smoothed), cropped to their
// bounds.
struct Glyph {
  int width = 0, height = 0;
  std::vector<bool> ink;
  bool At(int x, int y) const { return ink[size_t(y) * size_t(width) + size_t(x)]; }
  // Any ink within `d` pixels of (x, y).
  bool Near(int x, int y, int d) const {
    for (int j = std::max(0, y - d); j <= std::min(height - 1, y + d); ++j)
      for (int i = std::max(0, x - d); i <= std::min(width - 1, x + d); ++i)
        if (At(i, j)) return true;
    return false;
  }
  std::string Picture() const {
    std::string s;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) s += At(x, y) ? '#' : '.';
      s += '\n';
    }
    return s;
  }
};

Glyph InkOf(const Shot& shot, RECT face) {
  auto inked = [&](int x, int y) {
    const COLORREF c = shot.At(x, y);
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0xC0;
  };
  RECT box{face.right, face.bottom, face.left, face.top};
  for (int y = face.top; y < face.bottom; ++y)
    for (int x = face.left; x < face.right; ++x)
      if (inked(x, y)) {
        box.left = std::min<LONG>(box.left, x), box.right = std::max<LONG>(box.right, x + 1);
        box.top = std::min<LONG>(box.top, y), box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  Glyph g;
  if (IsRectEmpty(&box)) return g;
  g.width = box.right - box.left;
  g.height = box.bottom - box.top;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x) g.ink.push_back(inked(x, y));
  return g;
}

// The faces of the buttons in the title bar `bar`, left to right: the
// columns and rows that hold the button face colour (the 3-D edges round
// each face do not).
std::vector<RECT> ButtonFaces(const Shot& shot, RECT bar) {
  // The caption's own rows: the title bar's rectangle reaches into the
  // frame below it, which has the face colour too.
  const int middle = (bar.top + bar.bottom) / 2;
  const COLORREF caption = shot.At(bar.left, middle);
  while (bar.top < middle && shot.At(bar.left, bar.top) != caption) ++bar.top;
  for (int y = middle; y < bar.bottom; ++y)
    if (shot.At(bar.left, y) != caption) bar.bottom = y;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  auto faceAt = [&](int x, int y) { return shot.At(x, y) == face; };
  auto column = [&](int x) {
    for (int y = bar.top; y < bar.bottom; ++y)
      if (faceAt(x, y)) return true;
    return false;
  };
  std::vector<RECT> out;
  for (int x = bar.left; x < bar.right;) {
    if (!column(x)) {
      ++x;
      continue;
    }
    RECT r{x, bar.bottom, x, bar.top};
    while (x < bar.right && column(x)) ++x;
    r.right = x;
    for (int y = bar.top; y < bar.bottom; ++y)
      for (int c = r.left; c < r.right; ++c)
        if (faceAt(c, y)) r.top = std::min<LONG>(r.top, y), r.bottom = std::max<LONG>(r.bottom, y + 1);
    out.push_back(r);
  }
  return out;
}

// A bar: wider than high.
bool IsBar(const Glyph& g) { return g.width >= 4 && g.width > 2 * g.height; }

// A window: its top edge drawn across, its sides on every row, its inside
// open.
bool IsWindowOutline(const Glyph& g) {
  if (g.width < 6 || g.height < 6) return false;
  int top = 0;
  for (int x = 0; x < g.width; ++x) top += g.At(x, 0);
  if (4 * top < 3 * g.width) return false;
  for (int y = 0; y < g.height; ++y)
    if (!g.Near(0, y, 1) || !g.Near(g.width - 1, y, 1)) return false;
  return !g.Near(g.width / 2, g.height / 2 + 1, 1);
}

// A cross: ink at the four corners and the middle, none half way along
// its top and its left side.
bool IsCross(const Glyph& g) {
  if (g.width < 5 || g.height < 5) return false;
  const int w = g.width - 1, h = g.height - 1;
  return g.Near(0, 0, 1) && g.Near(w, 0, 1) && g.Near(0, h, 1) && g.Near(w, h, 1) && g.Near(w / 2, h / 2, 1) &&
         !g.At(w / 2, 0) && !g.At(0, h / 2);
}

LRESULT CALLBACK PlainProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(h, msg, wp, lp); }

TEST(WindowCaption, ButtonsShowTheirSymbols) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
  wc.lpszClassName = "ZQCaptionTest";
  ASSERT_TRUE(RegisterClassA(&wc));
  // No title: nothing but the buttons is drawn dark in the caption.
  HWND wnd = CreateWindowA(wc.lpszClassName, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 240, 80, nullptr, nullptr,
                           wc.hInstance, nullptr);
  ASSERT_NE(nullptr, wnd);
  RedrawWindow(wnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const std::string path = zqtest::ScratchPath("caption.bmp");
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveScreenshot(wnd, path.c_str(), &colours));
  printf("screenshot %s\n", path.c_str());
  EXPECT_GT(colours, 2);
  TITLEBARINFO title{};
  title.cbSize = sizeof title;
  ASSERT_TRUE(GetTitleBarInfo(wnd, &title));
  RECT frame;
  GetWindowRect(wnd, &frame);
  DestroyWindow(wnd);
  UnregisterClassA(wc.lpszClassName, wc.hInstance);

  Shot shot;
  ASSERT_TRUE(ReadShot(path, shot));
  RECT bar = title.rcTitleBar;
  OffsetRect(&bar, -frame.left, -frame.top);
  std::vector<RECT> faces = ButtonFaces(shot, bar);
  ASSERT_GE(faces.size(), 3u);
  faces.erase(faces.begin(), faces.end() - 3);  // minimize, maximize, close
  static const struct {
    const char* button;
    bool (*is)(const Glyph&);
  } kCases[] = {{"minimize: a bar", IsBar}, {"maximize: a window", IsWindowOutline}, {"close: a cross", IsCross}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(kCases[i].button);
    const Glyph glyph = InkOf(shot, faces[i]);
    EXPECT_TRUE(kCases[i].is(glyph)) << glyph.Picture();
  }
}

}  // namespace
