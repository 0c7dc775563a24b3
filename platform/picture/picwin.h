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

// Bitmap resource `name` of `module` as a device-dependent bitmap and, for
// a bitmap of 256 colours or fewer, a palette of its colour table (null
// otherwise). False when the resource is missing or does not decode.
BOOL ZQLoadDibResource(HINSTANCE module, LPCSTR name, HBITMAP* bitmap, HPALETTE* palette);
