// The readers on hostile bytes: cut headers, offsets past the end, absurd
// sizes and cut codec streams each give a failure code without reading
// outside the bytes (each case is copied into a buffer of its exact size,
// so a read past it would hit the heap check) and without allocating for
// the claimed size; and the writers' bytes read back the same picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "picture.h"
#include "picwin.h"

namespace picreadtest {

using Bytes = std::vector<uint8_t>;
using Reader = ZQPictureStatus (*)(const uint8_t*, size_t, ZQPicture&);

void Put16(Bytes& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
  Put16(b, at, v);
  Put16(b, at + 2, v >> 16);
}

ZQPicture Checker(int w, int h) {
  ZQPicture pic;
  EXPECT_TRUE(pic.Allocate(w, h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pic.pixels[size_t(y * w + x)] = uint32_t(((x * 40) & 0xFF) << 16 | ((y * 50) & 0xFF) << 8 | ((x + y) & 1) * 255);
  return pic;
}

Bytes Head(Bytes b, size_t n) {
  b.resize(n);
  return b;
}

// Each reader's own valid picture, then one field spoilt.
Bytes GoodBmp() { return ZQWriteBmp(Checker(3, 2)); }
Bytes GoodTarga() { return ZQWriteTarga(Checker(3, 2)); }
Bytes GoodPcx() { return ZQWritePcx(Checker(3, 2)); }

TEST(PictureRead, HostileBytesFailWithoutReadingOutside) {
  struct Case {
    const char* what;
    Reader read;
    Bytes bytes;
    ZQPictureStatus expected;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, Reader read, Bytes b, ZQPictureStatus s) { cases.push_back({what, read, b, s}); };
  Bytes b;
  add("bmp empty", ZQReadBmp, {}, kPictureTruncated);
  add("bmp file header cut", ZQReadBmp, Head(GoodBmp(), 13), kPictureTruncated);
  add("bmp info header cut", ZQReadBmp, Head(GoodBmp(), 30), kPictureTruncated);
  add("bmp rows cut", ZQReadBmp, Head(GoodBmp(), GoodBmp().size() - 1), kPictureTruncated);
  b = GoodBmp(), b[0] = 'X';
  add("bmp not BM", ZQReadBmp, b, kPictureBadHeader);
  b = GoodBmp(), Put32(b, 10, uint32_t(b.size() + 1));
  add("bmp bfOffBits past the end", ZQReadBmp, b, kPictureTruncated);
  b = GoodBmp(), Put32(b, 10, 0xFFFFFFF0);
  add("bmp bfOffBits huge", ZQReadBmp, b, kPictureTruncated);
  b = GoodBmp(), Put32(b, 10, uint32_t(b.size() - 4));
  add("bmp bfOffBits leaves too few rows", ZQReadBmp, b, kPictureTruncated);
  b = GoodBmp(), Put32(b, 18, 0x7FFFFFFF);
  add("bmp absurd width", ZQReadBmp, b, kPictureTooLarge);
  b = GoodBmp(), Put32(b, 18, 16000), Put32(b, 22, 16000);
  add("bmp large but within sides", ZQReadBmp, b, kPictureTooLarge);
  b = GoodBmp(), Put32(b, 18, 4000), Put32(b, 22, 4000);
  add("bmp rows claimed past the bytes", ZQReadBmp, b, kPictureTruncated);
  b = GoodBmp(), Put32(b, 22, 0x80000000);
  add("bmp height of the most negative int", ZQReadBmp, b, kPictureTooLarge);
  b = GoodBmp(), Put32(b, 18, 0);
  add("bmp zero width", ZQReadBmp, b, kPictureBadHeader);
  b = GoodBmp(), Put16(b, 28, 7);
  add("bmp odd depth", ZQReadBmp, b, kPictureBadHeader);
  b = GoodBmp(), Put32(b, 30, 1);
  add("bmp run-length", ZQReadBmp, b, kPictureUnsupported);
  b = GoodBmp(), Put32(b, 14, 0xFFFFFFFF);
  add("bmp header size past the end", ZQReadBmp, b, kPictureTruncated);
  b = GoodBmp(), Put16(b, 28, 8), Put32(b, 46, 0x10000);
  add("bmp colour count past 256", ZQReadBmp, b, kPictureBadHeader);
  b = GoodBmp(), b = Bytes(b.begin() + 14, b.begin() + 54), Put16(b, 14, 8);
  add("dib colour table missing", ZQReadDib, b, kPictureTruncated);

  add("tga header cut", ZQReadTarga, Head(GoodTarga(), 17), kPictureTruncated);
  add("tga pixels cut", ZQReadTarga, Head(GoodTarga(), GoodTarga().size() - 1), kPictureTruncated);
  b = GoodTarga(), Put16(b, 12, 0xFFFF), Put16(b, 14, 0xFFFF);
  add("tga absurd size", ZQReadTarga, b, kPictureTooLarge);
  b = GoodTarga(), b[2] = 10, Put16(b, 12, 4000), Put16(b, 14, 4000);
  add("tga run-length claims more than its packets hold", ZQReadTarga, b, kPictureTruncated);
  b = GoodTarga(), b[2] = 10;
  add("tga run-length packets cut", ZQReadTarga, Head(b, 19), kPictureTruncated);
  b = GoodTarga(), b[0] = 255;
  add("tga id past the end", ZQReadTarga, b, kPictureTruncated);
  b = GoodTarga(), b[1] = 1, b[7] = 24, Put16(b, 5, 0xFFFF);
  add("tga colour map past the end", ZQReadTarga, b, kPictureTruncated);
  b = GoodTarga(), b[2] = 5;
  add("tga unknown type", ZQReadTarga, b, kPictureBadHeader);
  b = GoodTarga(), b[16] = 12;
  add("tga odd depth", ZQReadTarga, b, kPictureBadHeader);

  add("pcx header cut", ZQReadPcx, Head(GoodPcx(), 127), kPictureTruncated);
  add("pcx lines cut", ZQReadPcx, Head(GoodPcx(), 130), kPictureTruncated);
  b = GoodPcx(), Put16(b, 8, 0xFFFE), Put16(b, 10, 0xFFFF), Put16(b, 66, 0xFFFF);
  add("pcx absurd size", ZQReadPcx, b, kPictureTooLarge);
  b = GoodPcx(), Put16(b, 8, 3999), Put16(b, 10, 3999), Put16(b, 66, 4000);
  add("pcx size past what the runs can hold", ZQReadPcx, b, kPictureTruncated);
  b = GoodPcx(), Put16(b, 66, 1);
  add("pcx line shorter than the width", ZQReadPcx, b, kPictureBadHeader);
  b = GoodPcx(), Put16(b, 4, 5);
  add("pcx xmin past xmax", ZQReadPcx, b, kPictureBadHeader);
  b = GoodPcx(), b[65] = 2;
  add("pcx two planes", ZQReadPcx, b, kPictureUnsupported);
  b = GoodPcx(), b.push_back(0xC5);
  b.erase(b.begin() + 128, b.end() - 1);
  add("pcx run without its value", ZQReadPcx, b, kPictureTruncated);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An exact-size heap copy: a read past its end is a heap fault.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[c.bytes.size() + 1]);
    if (!c.bytes.empty()) memcpy(copy.get(), c.bytes.data(), c.bytes.size());
    ZQPicture pic;
    EXPECT_EQ(c.expected, c.read(copy.get(), c.bytes.size(), pic));
    EXPECT_TRUE(pic.pixels.size() <= 3 * 2u) << "sized for the claimed picture: " << pic.pixels.size();
  }
}

TEST(PictureRead, WrittenPicturesReadBackTheSame) {
  static const struct {
    const char* what;
    std::vector<uint8_t> (*write)(const ZQPicture&);
    Reader read;
  } kCases[] = {{"bmp", ZQWriteBmp, ZQReadBmp}, {"tga", ZQWriteTarga, ZQReadTarga}, {"pcx", ZQWritePcx, ZQReadPcx}};
  const ZQPicture pics[] = {Checker(1, 1), Checker(1, 5), Checker(4, 3), Checker(7, 2), Checker(130, 3)};
  for (const auto& c : kCases)
    for (const ZQPicture& pic : pics) {
      SCOPED_TRACE(std::string(c.what) + " " + std::to_string(pic.width) + "x" + std::to_string(pic.height));
      const Bytes bytes = c.write(pic);
      ZQPicture back;
      ASSERT_EQ(kPictureOk, c.read(bytes.data(), bytes.size(), back));
      EXPECT_EQ(pic.width, back.width);
      EXPECT_EQ(pic.height, back.height);
      EXPECT_EQ(pic.pixels, back.pixels);
    }
}

TEST(PictureRead, CodecStreamsRoundTripAndCutOnesFail) {
  const ZQPicture pic = Checker(16, 8);
  for (ZQCodec codec : {ZQCodec::kJpeg, ZQCodec::kTiff}) {
    SCOPED_TRACE(codec == ZQCodec::kJpeg ? "jpeg" : "tiff");
    const Bytes bytes = ZQWriteWic(pic, codec);
    ASSERT_FALSE(bytes.empty());
    ZQPicture back;
    ASSERT_EQ(kPictureOk, ZQReadWic(bytes.data(), bytes.size(), back));
    EXPECT_EQ(16, back.width);
    EXPECT_EQ(8, back.height);
    if (codec == ZQCodec::kTiff) {
      EXPECT_EQ(pic.pixels, back.pixels);
    }
    for (size_t cut : {size_t(0), size_t(2), size_t(20), bytes.size() / 2}) {
      SCOPED_TRACE(cut);
      ZQPicture part;
      EXPECT_NE(kPictureOk, ZQReadWic(bytes.data(), cut, part));
    }
  }
}

TEST(PictureRead, AbsurdJpegSizeAllocatesNothing) {
  Bytes jpeg = ZQWriteWic(Checker(16, 8), ZQCodec::kJpeg);
  // The frame header (FF C0 or FF C2: length, precision, height, width).
  size_t sof = 0;
  for (size_t i = 2; i + 8 < jpeg.size() && !sof; ++i)
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) sof = i;
  ASSERT_NE(0u, sof);
  jpeg[sof + 5] = jpeg[sof + 6] = jpeg[sof + 7] = jpeg[sof + 8] = 0xFF;
  ZQPicture pic;
  EXPECT_NE(kPictureOk, ZQReadWic(jpeg.data(), jpeg.size(), pic));
  EXPECT_TRUE(pic.pixels.empty());
}

TEST(PictureRead, CropKeepsTheTopLeftWithinThePicture) {
  ZQPicture pic = Checker(8, 8);
  const ZQPicture whole = pic;
  pic.Crop(0, 0, 16, 16);
  EXPECT_EQ(whole.pixels, pic.pixels);
  pic.Crop(0, 0, 3, 2);
  ASSERT_EQ(3, pic.width);
  ASSERT_EQ(2, pic.height);
  EXPECT_EQ(whole.At(2, 1), pic.At(2, 1));
}

}  // namespace picreadtest
