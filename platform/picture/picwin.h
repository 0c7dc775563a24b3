// The picture layer's Windows side: JPEG and TIFF through the Windows
// imaging codecs, GDI bitmaps and DIB descriptions of a decoded picture,
// and bitmap resources loaded with their palette.
#pragma once

#include <windows.h>

#include <vector>

#include "picture.h"

enum class ZQCodec { kJpeg, kTiff };

// The first frame of JPEG or TIFF bytes (any format the codecs know),
// checked against the size limits before its pixels are copied.
ZQPictureStatus ZQReadWic(const uint8_t* data, size_t size, ZQPicture& out);
// The picture encoded as `codec`; empty when the codecs fail.
std::vector<uint8_t> ZQWriteWic(const ZQPicture& pic, ZQCodec codec);

// The header of the picture as a top-down 32-bit DIB over `pic.pixels`.
BITMAPINFO ZQPictureInfo(const ZQPicture& pic);
// A device-dependent bitmap of the picture for `dc` (the caller deletes it),
// or null.
HBITMAP ZQPictureToBitmap(const ZQPicture& pic, HDC dc);

// A device-independent image ready for StretchDIBits and CreateDIBitmap:
// its size, its rows (top-down, 32 bits a pixel, as ZQPicture keeps them)
// and the header that describes them.
struct ZQDibImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> bits;
  BITMAPINFO info{};
};
// The image of Windows bitmap bytes: a whole file when they begin with "BM",
// else a packed DIB. The layer's reader checks them first (signature,
// sizes, header size, colour count, the rows within the bytes); on any
// failure `out` is left empty and the reader's status returned.
ZQPictureStatus ZQReadDibImage(const uint8_t* data, size_t size, ZQDibImage& out);

// Bitmap resource `name` of `module` as a device-dependent bitmap and, for
// a bitmap of 256 colours or fewer, a palette of its colour table (null
// otherwise). False when the resource is missing or does not decode.
BOOL ZQLoadDibResource(HINSTANCE module, LPCSTR name, HBITMAP* bitmap, HPALETTE* palette);
