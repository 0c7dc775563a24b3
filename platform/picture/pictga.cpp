// Targa pictures: colour-mapped (types 1 and 9), true-colour (2 and 10) and
// grey (3 and 11), raw or run-length encoded, in either row order. A raw
// picture's pixels are checked against the bytes before the grid is sized;
// a run-length one may not claim more pixels than its packets can hold.
#include <algorithm>

#include "picbytes.h"
#include "picture.h"

namespace {

using zqpic::U16;

// A colour of `bits` bits (15/16 five per channel, 24/32 blue first).
uint32_t Colour(const uint8_t* p, unsigned bits) {
  if (bits >= 24) return zqpic::Rgb(p[2], p[1], p[0]);
  const uint32_t v = U16(p);
  auto five = [](uint32_t c) { return (c << 3) | (c >> 2); };
  return zqpic::Rgb(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
}

}  // namespace

ZQPictureStatus ZQReadTarga(const uint8_t* data, size_t size, ZQPicture& out) {
  if (size < 18) return kPictureTruncated;
  const unsigned idLength = data[0], mapType = data[1], type = data[2];
  const unsigned mapFirst = U16(data + 3), mapLength = U16(data + 5), mapBits = data[7];
  const int w = U16(data + 12), h = U16(data + 14);
  const unsigned bpp = data[16], descriptor = data[17];
  const bool rle = type >= 9;
  const unsigned kind = rle ? type - 8 : type;
  if (kind < 1 || kind > 3 || mapType > 1) return kPictureBadHeader;
  if (w == 0 || h == 0) return kPictureBadHeader;
  if (int64_t(w) * h > kPictureMaxPixels) return kPictureTooLarge;
  if (kind == 1 && (mapType != 1 || bpp != 8)) return kPictureBadHeader;
  if (kind == 2 && bpp != 15 && bpp != 16 && bpp != 24 && bpp != 32) return kPictureBadHeader;
  if (kind == 3 && bpp != 8) return kPictureBadHeader;
  unsigned mapEntry = 0;
  if (mapType == 1) {
    if (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32) return kPictureBadHeader;
    mapEntry = (mapBits + 7) / 8;
  }
  const size_t mapOffset = 18 + idLength;
  const size_t pixelOffset = mapOffset + size_t(mapLength) * mapEntry;
  if (pixelOffset > size) return kPictureTruncated;
  const size_t pixelBytes = (bpp + 7) / 8;
  const uint64_t count = uint64_t(w) * uint64_t(h);
  const size_t avail = size - pixelOffset;
  // A raw picture needs all its bytes; a packet (2 bytes at least) holds up to 128 pixels.
  if (!rle && count * pixelBytes > avail) return kPictureTruncated;
  if (rle && count > uint64_t(avail) * 64) return kPictureTruncated;
  if (!out.Allocate(w, h)) return kPictureNoMemory;

  auto pixel = [&](const uint8_t* p) -> uint32_t {
    if (kind == 3) return zqpic::Rgb(p[0], p[0], p[0]);
    if (kind == 2) return Colour(p, bpp);
    const unsigned index = p[0];
    if (index < mapFirst || index - mapFirst >= mapLength) return 0;
    return Colour(data + mapOffset + size_t(index - mapFirst) * mapEntry, mapBits);
  };
  const bool topDown = descriptor & 0x20, rightToLeft = descriptor & 0x10;
  auto place = [&](uint64_t i, uint32_t v) {
    int x = int(i % uint64_t(w)), y = int(i / uint64_t(w));
    if (!topDown) y = h - 1 - y;
    if (rightToLeft) x = w - 1 - x;
    out.pixels[size_t(y) * size_t(w) + size_t(x)] = v;
  };
  const uint8_t* p = data + pixelOffset;
  const uint8_t* end = data + size;
  uint64_t i = 0;
  if (!rle) {
    for (; i < count; ++i, p += pixelBytes) place(i, pixel(p));
    return kPictureOk;
  }
  while (i < count) {
    if (p >= end) return kPictureTruncated;
    const unsigned head = *p++;
    const uint64_t run = std::min<uint64_t>((head & 0x7F) + 1, count - i);
    if (head & 0x80) {
      if (size_t(end - p) < pixelBytes) return kPictureTruncated;
      const uint32_t v = pixel(p);
      p += pixelBytes;
      for (uint64_t k = 0; k < run; ++k) place(i++, v);
    } else {
      if (uint64_t(end - p) < run * pixelBytes) return kPictureTruncated;
      for (uint64_t k = 0; k < run; ++k, p += pixelBytes) place(i++, pixel(p));
    }
  }
  return kPictureOk;
}

std::vector<uint8_t> ZQWriteTarga(const ZQPicture& pic) {
  const size_t count = size_t(pic.width) * size_t(pic.height);
  std::vector<uint8_t> file(18 + 3 * count, 0);
  file[2] = 2;
  zqpic::Put16(&file[12], uint32_t(pic.width));
  zqpic::Put16(&file[14], uint32_t(pic.height));
  file[16] = 24;
  file[17] = 0x20;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t v = pic.pixels[i];
    file[18 + 3 * i] = uint8_t(v);
    file[19 + 3 * i] = uint8_t(v >> 8);
    file[20 + 3 * i] = uint8_t(v >> 16);
  }
  return file;
}
