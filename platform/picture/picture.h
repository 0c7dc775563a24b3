// The suite's one picture reader and writer: a decoded picture is a grid of
// 32-bit pixels (blue, green, red, 0 in memory: a top-down 32-bit DIB), read
// from or written to Windows bitmap, Targa and PCX bytes by the code of this
// layer, which builds natively too so that the readers can be fuzzed.
// JPEG and TIFF go through the Windows imaging codecs (picwin.h).
//
// Every reader checks its header and lengths before it decodes: a picture
// larger than kPictureMaxSide on a side or kPictureMaxPixels in all, or one
// whose stored rows lie past the end of the bytes, fails without allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum ZQPictureStatus {
  kPictureOk = 0,
  kPictureTruncated = 1,    // the bytes end before the header or the pixels do
  kPictureBadHeader = 2,    // a field of the header is impossible
  kPictureTooLarge = 3,     // past the size limits
  kPictureUnsupported = 4,  // a valid variant this reader does not decode
  kPictureNoMemory = 5,
};

constexpr int kPictureMaxSide = 16384;
constexpr int64_t kPictureMaxPixels = int64_t(1) << 24;

struct ZQPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  // Sizes the grid (black); false past the limits or without memory.
  bool Allocate(int w, int h);
  // Keeps the cx by cy pixels from (x, y), limited to the picture.
  void Crop(int x, int y, int cx, int cy);
};

// Windows bitmap: a whole file ("BM" header) or a packed DIB (the info
// header, the colour table and the bits, as a bitmap resource holds them).
// Uncompressed 1, 4, 8, 16, 24 and 32 bits and bit-field masks; run-length
// compressed bitmaps are refused as unsupported.
ZQPictureStatus ZQReadBmp(const uint8_t* data, size_t size, ZQPicture& out);
ZQPictureStatus ZQReadDib(const uint8_t* data, size_t size, ZQPicture& out);
// The colour table of a packed DIB of 8 bits or fewer (0x00RRGGBB each);
// empty for deeper pictures or a bad header.
std::vector<uint32_t> ZQReadDibColours(const uint8_t* data, size_t size);
// A 24-bit bottom-up bitmap file.
std::vector<uint8_t> ZQWriteBmp(const ZQPicture& pic);

// Targa: colour-mapped, true-colour and grey pictures, raw or run-length.
ZQPictureStatus ZQReadTarga(const uint8_t* data, size_t size, ZQPicture& out);
// An uncompressed 24-bit true-colour Targa, top row first.
std::vector<uint8_t> ZQWriteTarga(const ZQPicture& pic);

// PCX: 1-bit (one or four planes), 8-bit palette or grey, 24-bit (three
// planes), run-length encoded.
ZQPictureStatus ZQReadPcx(const uint8_t* data, size_t size, ZQPicture& out);
// A version-5 PCX of three 8-bit planes.
std::vector<uint8_t> ZQWritePcx(const ZQPicture& pic);
