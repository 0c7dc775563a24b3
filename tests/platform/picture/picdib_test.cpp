// Bitmap resources with their palette, read through the layer's DIB
// reader: the bitmap's pixels and the palette's entries, and a missing
// resource.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "picwin.h"

namespace picdibtest {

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

}  // namespace picdibtest

namespace picdibtest {

// A 3 × 2 bitmap file whose pixel (x, y) is 0x00RRGGBB of x * 80 red and
// y * 100 green.
std::vector<uint8_t> SmallBmp() {
  ZQPicture pic;
  EXPECT_TRUE(pic.Allocate(3, 2));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) pic.pixels[size_t(y * 3 + x)] = uint32_t((x * 80) << 16 | (y * 100) << 8);
  return ZQWriteBmp(pic);
}

TEST(DibImage, FileAndPackedBytesGiveSizeRowsAndHeader) {
  const std::vector<uint8_t> file = SmallBmp();
  const std::vector<uint8_t> packed(file.begin() + 14, file.end());
  for (const std::vector<uint8_t>* bytes : {&file, &packed}) {
    SCOPED_TRACE(bytes == &file ? "file" : "packed");
    ZQDibImage image;
    ASSERT_EQ(kPictureOk, ZQReadDibImage(bytes->data(), bytes->size(), image));
    EXPECT_EQ(3, image.width);
    EXPECT_EQ(2, image.height);
    EXPECT_EQ(3, image.info.bmiHeader.biWidth);
    EXPECT_EQ(-2, image.info.bmiHeader.biHeight);  // top row first
    EXPECT_EQ(32, image.info.bmiHeader.biBitCount);
    ASSERT_EQ(6u, image.bits.size());
    EXPECT_EQ(0xA06400u, image.bits[5]);
  }
}

TEST(DibImage, RefusedBytesLeaveTheImageEmpty) {
  const std::vector<uint8_t> good = SmallBmp();
  static const struct {
    const char* what;
    size_t keep;       // bytes kept from the start
    size_t at;         // a 32-bit field to spoil (0: none)
    uint32_t value;
    ZQPictureStatus expected;
  } kCases[] = {
      {"signature only", 2, 0, 0, kPictureTruncated},
      {"file header cut", 13, 0, 0, kPictureTruncated},
      {"rows cut", 60, 0, 0, kPictureTruncated},
      {"bits offset past the end", 0, 10, 0x7FFFFFFF, kPictureTruncated},
      {"info header size absurd", 0, 14, 0xFFFFFFF0, kPictureTruncated},
      {"info header size too small", 0, 14, 20, kPictureBadHeader},
      {"width beyond the limits", 0, 18, 0x00FFFFFF, kPictureTooLarge},
      {"odd depth", 0, 28, 7, kPictureBadHeader},
      {"run-length", 0, 30, 1, kPictureUnsupported},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> b = good;
    if (c.keep) b.resize(c.keep);
    if (c.at) b[c.at] = uint8_t(c.value), b[c.at + 1] = uint8_t(c.value >> 8), b[c.at + 2] = uint8_t(c.value >> 16), b[c.at + 3] = uint8_t(c.value >> 24);
    // An exact-size copy, so that a read past it is a heap fault.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[b.size()]);
    memcpy(copy.get(), b.data(), b.size());
    ZQDibImage image;
    image.width = 7;
    EXPECT_EQ(c.expected, ZQReadDibImage(copy.get(), b.size(), image));
    EXPECT_EQ(0, image.width);
    EXPECT_TRUE(image.bits.empty());
  }
}

}  // namespace picdibtest
