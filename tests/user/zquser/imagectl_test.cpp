// The image control: the bitmap file it writes (header bytes, bottom-up
// rows and their padding, members held to the limits), cropping, property
// values of every format code surviving a save and a load, unknown and
// undecodable values, the file extensions, and the four borders drawn
// (imagectl.bmp in the scratch folder; imagectl.png beside this file is
// such, converted).
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include "imagectl.h"
#include "picwin.h"
#include "zfcbytes.h"
#include "zfcprop.h"
#include "zwutlshot.h"

namespace imagectltest {

constexpr uint32_t kProp = 100;

uint32_t Le32(const BYTE* p) { return uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24); }

// A picture of w by h whose pixel (x, y) is red x*20, green y*20 (modulo 256), blue 7.
ZQPicture Ramp(int w, int h) {
  ZQPicture pic;
  pic.Allocate(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.pixels[size_t(y * w + x)] = uint32_t((x * 20 & 0xFF) << 16 | (y * 20 & 0xFF) << 8 | 7);
  return pic;
}

// `image` loaded with `pic` through a type-1 property value.
void Load(CImage& image, const ZQPicture& pic) {
  const std::vector<uint8_t> file = ZQWriteBmp(pic);
  CZQByteList bytes;
  ASSERT_TRUE(bytes.Set(kImageBitmap, uint32_t(file.size()), file.data()));
  CZQPropList props;
  props.SetPropBytes(kProp, bytes);
  ASSERT_EQ(kImageOk, image.LoadFromPropList(&props, kProp));
}

TEST(ImageControl, BitmapFileHasTheHeaderAndBottomUpPaddedRows) {
  static const struct {
    int w, h, stride;
  } kCases[] = {{1, 3, 4}, {4, 2, 12}, {5, 1, 16}, {2, 2, 8}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    CImage image;
    Load(image, Ramp(c.w, c.h));
    const BYTE* file = nullptr;
    const long size = image.MakeBitmapFile(&file);
    ASSERT_TRUE(file);
    ASSERT_EQ(54 + c.stride * c.h, size);
    static const BYTE kFixed[] = {'B', 'M'};
    EXPECT_EQ(0, memcmp(file, kFixed, 2));
    EXPECT_EQ(uint32_t(size), Le32(file + 2));
    EXPECT_EQ(0u, Le32(file + 6));
    EXPECT_EQ(54u, Le32(file + 10));
    EXPECT_EQ(40u, Le32(file + 14));
    EXPECT_EQ(uint32_t(c.w), Le32(file + 18));
    EXPECT_EQ(uint32_t(c.h), Le32(file + 22));
    EXPECT_EQ(0x00180001u, Le32(file + 26));  // 1 plane, 24 bits
    for (int at = 30; at < 54; at += 4) EXPECT_EQ(0u, Le32(file + at)) << at;
    for (int y = 0; y < c.h; ++y) {
      const BYTE* row = file + 54 + c.stride * (c.h - 1 - y);
      for (int x = 0; x < c.w; ++x) {
        EXPECT_EQ(7, row[3 * x]);
        EXPECT_EQ(y * 20, row[3 * x + 1]);
        EXPECT_EQ(x * 20, row[3 * x + 2]);
      }
      for (int pad = 3 * c.w; pad < c.stride; ++pad) EXPECT_EQ(0, row[pad]);
    }
  }
}

TEST(ImageControl, BitmapFileMembersAreHeldToTheLimits) {
  CImage image(-5, 0x7FFFFFFF);
  Load(image, Ramp(2, 2));
  const BYTE* file = nullptr;
  const long size = image.MakeBitmapFile(&file);
  ASSERT_TRUE(file);
  EXPECT_EQ(2u, Le32(file + 18)) << "a negative width takes the picture's";
  EXPECT_EQ(uint32_t(kPictureMaxSide), Le32(file + 22));
  EXPECT_EQ(54 + 8 * kPictureMaxSide, size);
  CImage none;
  none.Reset();
  EXPECT_EQ(kImageNotLoaded, none.MakeBitmapFile(&file));
  EXPECT_EQ(nullptr, file);
}

TEST(ImageControl, CropKeepsWhatFits) {
  CImage image;
  Load(image, Ramp(8, 8));
  EXPECT_TRUE(image.Crop(0, 0, 16, 16));
  EXPECT_EQ(8, image.GetWidth());
  EXPECT_EQ(8, image.GetHeight());
  EXPECT_TRUE(image.Crop(0, 0, 3, 5));
  EXPECT_EQ(3, image.GetWidth());
  EXPECT_EQ(5, image.GetHeight());
}

TEST(ImageControl, PropertyValuesByType) {
  CZQPropList props;
  CImage image;
  Load(image, Ramp(3, 2));
  // An unknown type: 2 and no picture.
  CZQByteList odd;
  static const unsigned char kJunk[] = {1, 2, 3, 4};
  odd.Set(7, sizeof kJunk, kJunk);
  props.SetPropBytes(kProp, odd);
  EXPECT_EQ(kImageUnknownType, image.LoadFromPropList(&props, kProp));
  EXPECT_FALSE(image.HasPicture());
  EXPECT_EQ(0, image.GetWidth());
  // Bytes that do not decode: 6 and an empty picture of that format.
  for (uint32_t type = kImageBitmap; type <= kImagePcx; ++type) {
    SCOPED_TRACE(type);
    odd.Set(type, sizeof kJunk, kJunk);
    props.SetPropBytes(kProp, odd);
    EXPECT_EQ(kImageNotLoaded, image.LoadFromPropList(&props, kProp));
    EXPECT_EQ(type, image.GetFormat());
    EXPECT_EQ(0, image.GetWidth());
  }
  // Nothing to load: 8, the picture kept.
  Load(image, Ramp(3, 2));
  EXPECT_EQ(kImageNothing, image.LoadFromPropList(nullptr, kProp));
  EXPECT_EQ(kImageNothing, image.LoadFromPropList(&props, kProp + 1));
  EXPECT_EQ(3, image.GetWidth());
}

TEST(ImageControl, EveryFormatSurvivesASaveAndALoad) {
  for (BYTE format = kImageBitmap; format <= kImagePcx; ++format) {
    SCOPED_TRACE(int(format));
    // The picture in `format`, loaded from a file of that extension, saved
    // as a property value and loaded back from it.
    CZQPropList props;
    CZQByteList bytes;
    static const char* const kExt[] = {"", "bmp", "jpg", "tif", "tga", "pcx"};
    char path[MAX_PATH];
    snprintf(path, sizeof path, "imagectl_roundtrip.%s", kExt[format]);
    {
      std::vector<uint8_t> encoded;
      switch (format) {
        case kImageBitmap: encoded = ZQWriteBmp(Ramp(6, 4)); break;
        case kImageTarga: encoded = ZQWriteTarga(Ramp(6, 4)); break;
        case kImagePcx: encoded = ZQWritePcx(Ramp(6, 4)); break;
        default: encoded = ZQWriteWic(Ramp(6, 4), format == kImageJpeg ? ZQCodec::kJpeg : ZQCodec::kTiff);
      }
      FILE* f = fopen(path, "wb");
      ASSERT_TRUE(f);
      fwrite(encoded.data(), 1, encoded.size(), f);
      fclose(f);
    }
    CImage image;
    ASSERT_EQ(kImageOk, image.LoadFile(path));
    ASSERT_EQ(format, image.GetFormat());
    ASSERT_EQ(kImageOk, image.SaveToPropList(&props, kProp));
    ASSERT_EQ(0, props.GetPropBytes(kProp, bytes));
    EXPECT_EQ(uint32_t(format), bytes.GetType());
    CImage back;
    ASSERT_EQ(kImageOk, back.LoadFromPropList(&props, kProp));
    EXPECT_EQ(format, back.GetFormat());
    EXPECT_EQ(6, back.GetWidth());
    EXPECT_EQ(4, back.GetHeight());
    remove(path);
  }
}

TEST(ImageControl, FileExtensionsPickTheFormat) {
  CImage image;
  EXPECT_EQ(kImageNotLoaded, image.LoadFile("picture.png"));
  EXPECT_EQ(kImageNotLoaded, image.LoadFile("no-extension"));
  // A missing file of a known extension: 6 with an empty picture of it.
  EXPECT_EQ(kImageNotLoaded, image.LoadFile("missing.JPEG"));
  EXPECT_EQ(kImageJpeg, image.GetFormat());
  EXPECT_EQ(kImageNotLoaded, image.LoadFile("missing.Tga"));
  EXPECT_EQ(kImageTarga, image.GetFormat());
}

TEST(ImageControl, SaveAsBitmapStoresABitmapFile) {
  CImage image(0, 0, TRUE);
  Load(image, Ramp(2, 3));
  CZQPropList props;
  ASSERT_EQ(kImageOk, image.SaveToPropList(&props, kProp));
  CZQByteList bytes;
  ASSERT_EQ(0, props.GetPropBytes(kProp, bytes));
  EXPECT_EQ(uint32_t(kImageBitmap), bytes.GetType());
  EXPECT_EQ(54u + 8 * 3, bytes.GetCount());
  CImage empty(0, 0, TRUE);
  EXPECT_EQ(kImageNotLoaded, empty.SaveToPropList(&props, kProp));
}

TEST(ImageControl, BitmapFromABitmapFile) {
  const std::vector<uint8_t> file = ZQWriteBmp(Ramp(3, 2));
  HBITMAP bmp = CImage::CreateBitmapFromFile(file.data(), file.size());
  ASSERT_TRUE(bmp);
  BITMAP bm{};
  GetObjectA(bmp, sizeof bm, &bm);
  EXPECT_EQ(3, bm.bmWidth);
  EXPECT_EQ(2, bm.bmHeight);
  DeleteObject(bmp);
  static const BYTE kNotBm[] = {'X', 'M', 0, 0};
  EXPECT_EQ(nullptr, CImage::CreateBitmapFromFile(kNotBm, sizeof kNotBm));
  EXPECT_EQ(nullptr, CImage::CreateBitmapFromFile(file.data(), 20)) << "a cut file";
  CZQByteList bytes;
  EXPECT_FALSE(CImage::MakeEmptyBitmapBytes(nullptr));
  EXPECT_FALSE(CImage::MakeEmptyBitmapBytes(&bytes)) << "an empty picture makes no bitmap file";
}

TEST(ImageControl, BordersAreDrawnAroundTheClippedPicture) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, 4 * 40, 40);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, canvas);
  RECT all{0, 0, 160, 40};
  FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  CImage image;
  Load(image, Ramp(40, 40));
  for (int border = 0; border < 4; ++border) image.Draw(dc, border * 40 + 4, 4, 30, 30, border, FALSE);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  // No border: the picture from (4, 4), clipped at 30 by 30.
  EXPECT_EQ(RGB(0, 0, 7), GetPixel(dc, 4, 4));
  EXPECT_EQ(RGB(29 * 20 & 0xFF, 29 * 20 & 0xFF, 7), GetPixel(dc, 33, 33));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 34, 34));
  // Raised: outline, white inner top-left, shadow inner bottom-right, picture at +2.
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 44 + 5, 4));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 44 + 1, 4 + 5));
  EXPECT_EQ(shadow, GetPixel(dc, 44 + 29, 4 + 10));
  EXPECT_EQ(RGB(0, 0, 7), GetPixel(dc, 44 + 2, 4 + 2));
  // Sunken: shadow inner top-left, picture one more pixel in.
  EXPECT_EQ(shadow, GetPixel(dc, 84 + 1, 4 + 5));
  EXPECT_EQ(RGB(0, 0, 7), GetPixel(dc, 84 + 3, 4 + 3));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 84 + 2, 4 + 2));
  // Border 3 draws as raised.
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 124 + 1, 4 + 5));
  int colours = 0;
  EXPECT_TRUE(zwutltest::SaveArea(dc, 0, 0, 160, 40, "imagectl.bmp", &colours));
  EXPECT_GT(colours, 8);
  // A size of 0 by 0 is the picture's own, and no picture fills with the face colour.
  FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
  CImage small;
  Load(small, Ramp(6, 5));
  small.Draw(dc, 0, 0, 0, 0, 0, FALSE);
  EXPECT_EQ(RGB(100, 80, 7), GetPixel(dc, 5, 4));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 6, 4));
  EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 5, 5));
  CZQPropList props;
  CZQByteList odd;
  odd.Set(7, 1, reinterpret_cast<const unsigned char*>("x"));
  props.SetPropBytes(kProp, odd);
  small.LoadFromPropList(&props, kProp);
  small.Draw(dc, 20, 0, 10, 10, 1, FALSE);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 20, 0));
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
}

}  // namespace imagectltest
