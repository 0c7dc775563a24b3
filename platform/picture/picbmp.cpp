// Windows bitmaps: the file header, the three info-header forms (core, 40
// bytes, and the longer ones whose masks sit inside), colour tables and
// uncompressed rows in either direction. Every offset and row is checked
// against the bytes before the grid is sized.
#include <cstring>

#include "picbytes.h"
#include "picture.h"

namespace {

using zqpic::Put16;
using zqpic::Put32;
using zqpic::U16;
using zqpic::U32;

constexpr uint32_t kRgb = 0, kBitFields = 3;

struct DibLayout {
  int width = 0, height = 0;  // height positive; topDown says the direction
  bool topDown = false;
  unsigned bpp = 0;
  uint32_t compression = kRgb;
  uint32_t masks[3] = {0, 0, 0};
  size_t colourOffset = 0, colourCount = 0, colourSize = 4;
  size_t bitsOffset = 0;  // from the info header's start
};

ZQPictureStatus ParseDib(const uint8_t* p, size_t n, DibLayout& d) {
  if (n < 4) return kPictureTruncated;
  const uint32_t hsize = U32(p);
  if (hsize != 12 && hsize < 40) return kPictureBadHeader;
  if (hsize > n) return kPictureTruncated;
  int64_t w, h;
  uint32_t used = 0;
  if (hsize == 12) {
    w = U16(p + 4);
    h = U16(p + 6);
    d.bpp = U16(p + 10);
    d.colourSize = 3;
  } else {
    w = int32_t(U32(p + 4));
    h = int32_t(U32(p + 8));
    d.bpp = U16(p + 14);
    d.compression = U32(p + 16);
    used = U32(p + 32);
  }
  if (w <= 0 || h == 0) return kPictureBadHeader;
  d.topDown = h < 0;
  if (h < 0) h = -h;
  if (w > kPictureMaxSide || h > kPictureMaxSide || w * h > kPictureMaxPixels) return kPictureTooLarge;
  d.width = int(w);
  d.height = int(h);
  size_t after = hsize;
  if (d.compression == kBitFields) {
    if (d.bpp != 16 && d.bpp != 32) return kPictureBadHeader;
    // The masks follow a 40-byte header and sit inside the longer ones.
    if (hsize == 40) {
      if (n < 52) return kPictureTruncated;
      after = 52;
    } else if (hsize < 52) {
      return kPictureBadHeader;
    }
    for (int i = 0; i < 3; ++i) d.masks[i] = U32(p + 40 + 4 * i);
  } else if (d.compression != kRgb) {
    return kPictureUnsupported;
  }
  switch (d.bpp) {
    case 1: case 4: case 8: {
      const uint32_t full = 1u << d.bpp;
      if (used > full) return kPictureBadHeader;
      d.colourCount = used ? used : full;
      break;
    }
    case 16: case 24: case 32:
      break;
    default:
      return kPictureBadHeader;
  }
  d.colourOffset = after;
  d.bitsOffset = after + d.colourCount * d.colourSize;
  return kPictureOk;
}

int MaskShift(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// A channel under `mask` scaled to 8 bits.
uint32_t Channel(uint32_t v, uint32_t mask) {
  if (!mask) return 0;
  const int shift = MaskShift(mask);
  const uint32_t m = mask >> shift;
  return uint32_t((uint64_t((v & mask) >> shift) * 255 + m / 2) / m);
}

ZQPictureStatus DecodeDib(const uint8_t* p, size_t n, size_t bitsOffset, const DibLayout& d, ZQPicture& out) {
  if (d.colourOffset + d.colourCount * d.colourSize > n) return kPictureTruncated;
  const uint64_t stride = ((uint64_t(d.width) * d.bpp + 31) / 32) * 4;
  if (bitsOffset > n || stride * uint64_t(d.height) > n - bitsOffset) return kPictureTruncated;
  uint32_t colours[256] = {};
  for (size_t i = 0; i < d.colourCount; ++i) {
    const uint8_t* c = p + d.colourOffset + i * d.colourSize;
    colours[i] = zqpic::Rgb(c[2], c[1], c[0]);
  }
  uint32_t masks[3] = {d.masks[0], d.masks[1], d.masks[2]};
  if (d.compression == kRgb && d.bpp == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
  }
  if (!out.Allocate(d.width, d.height)) return kPictureNoMemory;
  for (int y = 0; y < d.height; ++y) {
    const uint8_t* row = p + bitsOffset + size_t(stride) * size_t(d.topDown ? y : d.height - 1 - y);
    uint32_t* dst = &out.pixels[size_t(y) * size_t(d.width)];
    for (int x = 0; x < d.width; ++x) {
      uint32_t v;
      switch (d.bpp) {
        case 1: v = colours[(row[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: v = colours[(row[x >> 1] >> ((x & 1) ? 0 : 4)) & 15]; break;
        case 8: v = colours[row[x]]; break;
        case 24: v = zqpic::Rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
        default: {
          const uint32_t raw = d.bpp == 16 ? U16(row + 2 * x) : U32(row + 4 * x);
          if (d.bpp == 32 && d.compression == kRgb)
            v = raw & 0xFFFFFF;
          else
            v = zqpic::Rgb(Channel(raw, masks[0]), Channel(raw, masks[1]), Channel(raw, masks[2]));
        }
      }
      dst[x] = v;
    }
  }
  return kPictureOk;
}

}  // namespace

ZQPictureStatus ZQReadDib(const uint8_t* data, size_t size, ZQPicture& out) {
  DibLayout d;
  ZQPictureStatus s = ParseDib(data, size, d);
  return s != kPictureOk ? s : DecodeDib(data, size, d.bitsOffset, d, out);
}

ZQPictureStatus ZQReadBmp(const uint8_t* data, size_t size, ZQPicture& out) {
  if (size < 14) return kPictureTruncated;
  if (data[0] != 'B' || data[1] != 'M') return kPictureBadHeader;
  const uint32_t offBits = U32(data + 10);
  if (offBits < 14 || offBits > size) return kPictureTruncated;
  DibLayout d;
  ZQPictureStatus s = ParseDib(data + 14, size - 14, d);
  return s != kPictureOk ? s : DecodeDib(data + 14, size - 14, offBits - 14, d, out);
}

std::vector<uint32_t> ZQReadDibColours(const uint8_t* data, size_t size) {
  DibLayout d;
  std::vector<uint32_t> colours;
  if (ParseDib(data, size, d) != kPictureOk || d.colourOffset + d.colourCount * d.colourSize > size) return colours;
  for (size_t i = 0; i < d.colourCount; ++i) {
    const uint8_t* c = data + d.colourOffset + i * d.colourSize;
    colours.push_back(zqpic::Rgb(c[2], c[1], c[0]));
  }
  return colours;
}

std::vector<uint8_t> ZQWriteBmp(const ZQPicture& pic) {
  const size_t w = size_t(pic.width), h = size_t(pic.height);
  const size_t stride = ((24 * w + 31) / 32) * 4;
  std::vector<uint8_t> file(54 + stride * h, 0);
  uint8_t* p = file.data();
  p[0] = 'B';
  p[1] = 'M';
  Put32(p + 2, uint32_t(file.size()));
  Put32(p + 10, 54);
  Put32(p + 14, 40);
  Put32(p + 18, uint32_t(w));
  Put32(p + 22, uint32_t(h));
  Put16(p + 26, 1);
  Put16(p + 28, 24);
  for (size_t y = 0; y < h; ++y) {
    uint8_t* row = p + 54 + stride * (h - 1 - y);
    for (size_t x = 0; x < w; ++x) {
      const uint32_t v = pic.pixels[y * w + x];
      row[3 * x] = uint8_t(v);
      row[3 * x + 1] = uint8_t(v >> 8);
      row[3 * x + 2] = uint8_t(v >> 16);
    }
  }
  return file;
}
