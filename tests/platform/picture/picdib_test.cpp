// Bitmap resources with their palette, read through the layer's DIB
// reader: the bitmap's pixels and the palette's entries, and a missing
// resource.
#include <gtest/gtest.h>

#include "picwin.h"

namespace {

TEST(DibResource, BitmapAndPaletteFromTheColourTable) {
  HBITMAP bitmap = nullptr;
  HPALETTE palette = nullptr;
  ASSERT_TRUE(ZQLoadDibResource(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), &bitmap, &palette));
  ASSERT_TRUE(bitmap);
  ASSERT_TRUE(palette);
  BITMAP bm{};
  GetObjectA(bitmap, sizeof bm, &bm);
  EXPECT_EQ(5, bm.bmWidth);
  EXPECT_EQ(3, bm.bmHeight);
  static const COLORREF kColours[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255)};
  PALETTEENTRY entries[8] = {};
  ASSERT_EQ(4u, GetPaletteEntries(palette, 0, 8, entries));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kColours[i], RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue)) << i;
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, bitmap);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(kColours[(x + y) % 4], GetPixel(mem, x, y)) << x << "," << y;
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(bitmap);
  DeleteObject(palette);
}

TEST(DibResource, MissingResource) {
  HBITMAP bitmap = HBITMAP(1);
  HPALETTE palette = HPALETTE(1);
  EXPECT_FALSE(ZQLoadDibResource(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(77), &bitmap, &palette));
  EXPECT_EQ(nullptr, bitmap);
  EXPECT_EQ(nullptr, palette);
}

}  // namespace
