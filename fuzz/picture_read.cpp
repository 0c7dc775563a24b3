// The picture readers on outside bytes. The first byte picks the reader
// (bitmap file, packed DIB, Targa, PCX); the rest is the picture. A read
// that succeeds must give a grid of the size it claims, and the picture
// written back as a bitmap, Targa or PCX file must read back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "picture.h"

namespace {

void Check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "broken: %s\n", what);
    abort();
  }
}

void RoundTrip(const ZQPicture &pic, std::vector<uint8_t> (*write)(const ZQPicture &),
               ZQPictureStatus (*read)(const uint8_t *, size_t, ZQPicture &), const char *what) {
  const std::vector<uint8_t> bytes = write(pic);
  ZQPicture back;
  Check(read(bytes.data(), bytes.size(), back) == kPictureOk, what);
  Check(back.width == pic.width && back.height == pic.height && back.pixels == pic.pixels, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1) return 0;
  static ZQPictureStatus (*const kReaders[])(const uint8_t *, size_t, ZQPicture &) = {ZQReadBmp, ZQReadDib,
                                                                                       ZQReadTarga, ZQReadPcx};
  ZQPicture pic;
  if (kReaders[data[0] % 4](data + 1, size - 1, pic) != kPictureOk) return 0;
  Check(pic.width > 0 && pic.height > 0 && pic.pixels.size() == size_t(pic.width) * size_t(pic.height), "grid size");
  if (int64_t(pic.width) * pic.height > 4096) return 0;
  RoundTrip(pic, ZQWriteBmp, ZQReadBmp, "bitmap round trip");
  RoundTrip(pic, ZQWriteTarga, ZQReadTarga, "Targa round trip");
  RoundTrip(pic, ZQWritePcx, ZQReadPcx, "PCX round trip");
  return 0;
}
