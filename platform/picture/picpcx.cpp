// PCX pictures: the 128-byte header, run-length encoded scan lines (runs
// may cross from one line into the next) and the colour forms 1 bit in one
// or four planes, 8 bits with the 256-colour table at the end (grey without
// it) and 8 bits in three or four planes. The claimed size is checked
// against what the bytes can expand to before the grid is sized.
#include <algorithm>

#include "picbytes.h"
#include "picture.h"

namespace {

using zqpic::U16;

constexpr size_t kHeader = 128;

}  // namespace

ZQPictureStatus ZQReadPcx(const uint8_t* data, size_t size, ZQPicture& out) {
  if (size < kHeader) return kPictureTruncated;
  if (data[0] != 10 || data[2] != 1) return kPictureBadHeader;
  const unsigned bpp = data[3], planes = data[65];
  const int xmin = U16(data + 4), ymin = U16(data + 6), xmax = U16(data + 8), ymax = U16(data + 10);
  const size_t lineBytes = U16(data + 66);
  if (xmax < xmin || ymax < ymin) return kPictureBadHeader;
  const int w = xmax - xmin + 1, h = ymax - ymin + 1;
  if (!((bpp == 1 && (planes == 1 || planes == 4)) || (bpp == 8 && (planes == 1 || planes == 3 || planes == 4))))
    return kPictureUnsupported;
  if (lineBytes * 8 < size_t(w) * bpp) return kPictureBadHeader;
  if (int64_t(w) * h > kPictureMaxPixels) return kPictureTooLarge;
  const size_t scan = lineBytes * planes;
  // One run of two bytes gives at most 63 bytes of a line.
  if (uint64_t(scan) * uint64_t(h) > uint64_t(size - kHeader) * 32) return kPictureTruncated;

  uint32_t colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = zqpic::Rgb(unsigned(i), unsigned(i), unsigned(i));
  const uint8_t* end = data + size;
  if (bpp == 1) {
    for (int i = 0; i < 16; ++i) colours[i] = zqpic::Rgb(data[16 + 3 * i], data[17 + 3 * i], data[18 + 3 * i]);
    if (planes == 1) {
      colours[0] = 0;
      colours[1] = 0xFFFFFF;
    }
  } else if (planes == 1 && size >= kHeader + 769 && end[-769] == 12) {
    for (int i = 0; i < 256; ++i) colours[i] = zqpic::Rgb(end[-768 + 3 * i], end[-767 + 3 * i], end[-766 + 3 * i]);
    end -= 769;
  }
  if (!out.Allocate(w, h)) return kPictureNoMemory;
  std::vector<uint8_t> line(scan);
  const uint8_t* p = data + kHeader;
  unsigned pending = 0;
  uint8_t value = 0;
  for (int y = 0; y < h; ++y) {
    for (size_t k = 0; k < scan; ++k) {
      if (!pending) {
        if (p >= end) return kPictureTruncated;
        uint8_t c = *p++;
        if ((c & 0xC0) == 0xC0) {
          if (p >= end) return kPictureTruncated;
          pending = c & 0x3F;
          value = *p++;
          if (!pending) {
            --k;  // an empty run adds nothing
            continue;
          }
        } else {
          pending = 1;
          value = c;
        }
      }
      line[k] = value;
      --pending;
    }
    uint32_t* dst = &out.pixels[size_t(y) * size_t(w)];
    for (int x = 0; x < w; ++x) {
      if (bpp == 8 && planes == 1) {
        dst[x] = colours[line[size_t(x)]];
      } else if (bpp == 8) {
        dst[x] = zqpic::Rgb(line[size_t(x)], line[lineBytes + size_t(x)], line[2 * lineBytes + size_t(x)]);
      } else {
        unsigned index = 0;
        for (unsigned pl = 0; pl < planes; ++pl)
          index |= ((line[pl * lineBytes + size_t(x >> 3)] >> (7 - (x & 7))) & 1u) << pl;
        dst[x] = colours[index];
      }
    }
  }
  return kPictureOk;
}

std::vector<uint8_t> ZQWritePcx(const ZQPicture& pic) {
  const size_t w = size_t(pic.width), lineBytes = (w + 1) & ~size_t(1);
  std::vector<uint8_t> file(kHeader, 0);
  file[0] = 10;
  file[1] = 5;
  file[2] = 1;
  file[3] = 8;
  zqpic::Put16(&file[8], uint32_t(w - 1));
  zqpic::Put16(&file[10], uint32_t(pic.height - 1));
  zqpic::Put16(&file[12], 96);
  zqpic::Put16(&file[14], 96);
  file[65] = 3;
  zqpic::Put16(&file[66], uint32_t(lineBytes));
  file[68] = 1;
  std::vector<uint8_t> plane(lineBytes);
  for (int y = 0; y < pic.height; ++y)
    for (int shift = 16; shift >= 0; shift -= 8) {
      for (size_t x = 0; x < w; ++x) plane[x] = uint8_t(pic.pixels[size_t(y) * w + x] >> shift);
      for (size_t x = 0; x < lineBytes;) {
        size_t run = 1;
        while (x + run < lineBytes && run < 63 && plane[x + run] == plane[x]) ++run;
        if (run > 1 || (plane[x] & 0xC0) == 0xC0) file.push_back(uint8_t(0xC0 | run));
        file.push_back(plane[x]);
        x += run;
      }
    }
  return file;
}
