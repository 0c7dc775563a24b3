// GDI forms of a decoded picture, and bitmap resources with their palette
// (read by the layer's DIB reader, so a resource is checked like a file).
#include "picwin.h"

BITMAPINFO ZQPictureInfo(const ZQPicture& pic) {
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  bi.bmiHeader.biWidth = pic.width;
  bi.bmiHeader.biHeight = -pic.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  return bi;
}

HBITMAP ZQPictureToBitmap(const ZQPicture& pic, HDC dc) {
  if (pic.IsEmpty()) return nullptr;
  HBITMAP bmp = CreateCompatibleBitmap(dc, pic.width, pic.height);
  if (!bmp) return nullptr;
  BITMAPINFO bi = ZQPictureInfo(pic);
  if (!SetDIBits(dc, bmp, 0, UINT(pic.height), pic.pixels.data(), &bi, DIB_RGB_COLORS)) {
    DeleteObject(bmp);
    return nullptr;
  }
  return bmp;
}

BOOL ZQLoadDibResource(HINSTANCE module, LPCSTR name, HBITMAP* bitmap, HPALETTE* palette) {
  *bitmap = nullptr;
  *palette = nullptr;
  HRSRC res = FindResourceA(module, name, MAKEINTRESOURCEA(2));
  HGLOBAL mem = res ? LoadResource(module, res) : nullptr;
  const auto* dib = mem ? static_cast<const uint8_t*>(LockResource(mem)) : nullptr;
  if (!dib) return FALSE;
  const size_t size = SizeofResource(module, res);
  ZQPicture pic;
  if (ZQReadDib(dib, size, pic) != kPictureOk) return FALSE;
  const std::vector<uint32_t> colours = ZQReadDibColours(dib, size);
  if (!colours.empty()) {
    std::vector<uint8_t> buf(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = WORD(colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
      lp->palPalEntry[i] = {BYTE(colours[i] >> 16), BYTE(colours[i] >> 8), BYTE(colours[i]), 0};
    *palette = CreatePalette(lp);
  }
  HDC screen = GetDC(nullptr);
  HPALETTE old = *palette ? SelectPalette(screen, *palette, FALSE) : nullptr;
  if (old) RealizePalette(screen);
  *bitmap = ZQPictureToBitmap(pic, screen);
  if (old) SelectPalette(screen, old, FALSE);
  ReleaseDC(nullptr, screen);
  if (!*bitmap && *palette) {
    DeleteObject(*palette);
    *palette = nullptr;
  }
  return *bitmap != nullptr;
}
