// The image control: format choice, loading and saving through property
// values and files, the bitmap-file writer, drawing with borders.
#include "imagectl.h"

#include <algorithm>
#include <cstring>

#include "afxfile.h"
#include "afxmemfile.h"
#include "picwin.h"
#include "zfcbytes.h"
#include "zfcdispinst.h"
#include "zfcprop.h"

namespace {

// Files larger than this are not pictures the client shows.
constexpr ULONGLONG kMaxImageFile = 64u << 20;

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
  const ULONGLONG size = file.GetLength();
  if (size > kMaxImageFile) return false;
  bytes.resize(size_t(size));
  return size == 0 || file.Read(bytes.data(), UINT(size)) == UINT(size);
}

CZQPropList* CurrentProps(CZQDispInstList* list) {
  CZQDispInstStruct* inst = list ? list->GetCurrentInst() : nullptr;
  return inst ? inst->GetPropList() : nullptr;
}

}  // namespace

CImage::CImage(int width, int height, BOOL saveAsBitmap)
    : m_nWidth(width), m_nHeight(height), m_bSaveAsBitmap(saveAsBitmap) {
  Reset();
}

CImage::CImage(const CImage& src) : m_nWidth(src.m_nWidth), m_nHeight(src.m_nHeight), m_bSaveAsBitmap(src.m_bSaveAsBitmap) {
  m_picture = src.ClonePicture();
  m_format = src.m_format;
}

CImage& CImage::operator=(const CImage& src) {
  if (this != &src) {
    m_nWidth = src.m_nWidth;
    m_nHeight = src.m_nHeight;
    m_bSaveAsBitmap = src.m_bSaveAsBitmap;
    m_picture = src.ClonePicture();
    m_format = src.m_format;
  }
  return *this;
}

int CImage::Reset() {
  m_picture = std::make_unique<ZQPicture>();
  m_format = kImageBitmap;
  return kImageOk;
}

std::unique_ptr<ZQPicture> CImage::ClonePicture() const {
  if (!m_picture || m_format < kImageBitmap || m_format > kImagePcx) return nullptr;
  return std::make_unique<ZQPicture>(*m_picture);
}

int CImage::Decode(const uint8_t* bytes, size_t size, BYTE format) {
  m_picture = std::make_unique<ZQPicture>();
  m_format = format;
  ZQPictureStatus s;
  switch (format) {
    case kImageBitmap: s = ZQReadBmp(bytes, size, *m_picture); break;
    case kImageTarga: s = ZQReadTarga(bytes, size, *m_picture); break;
    case kImagePcx: s = ZQReadPcx(bytes, size, *m_picture); break;
    default: s = ZQReadWic(bytes, size, *m_picture); break;
  }
  if (s == kPictureOk) return kImageOk;
  *m_picture = ZQPicture();
  return kImageNotLoaded;
}

int CImage::LoadFromPropList(CZQPropList* list, uint32_t id) {
  if (!list) return kImageNothing;
  CZQByteList value;
  if (list->GetPropBytes(id, value) != 0 || value.GetCount() == 0) return kImageNothing;
  const uint32_t type = value.GetType();
  if (type < kImageBitmap || type > kImagePcx) {
    m_picture.reset();
    return kImageUnknownType;
  }
  CMemFile file(value.GetBytes(), value.GetCount());
  return Decode(file.GetData(), size_t(file.GetLength()), BYTE(type));
}

int CImage::LoadFromDispInst(CZQDispInstList* list, uint32_t id) { return LoadFromPropList(CurrentProps(list), id); }

int CImage::LoadFile(const char* path) {
  static const struct {
    const char* ext;
    BYTE format;
  } kExtensions[] = {{"bmp", kImageBitmap}, {"dib", kImageBitmap}, {"jpg", kImageJpeg}, {"jpeg", kImageJpeg},
                     {"tif", kImageTiff},   {"tga", kImageTarga},  {"pcx", kImagePcx}};
  const char* dot = path ? strrchr(path, '.') : nullptr;
  if (!dot) return kImageNotLoaded;
  for (const auto& e : kExtensions)
    if (lstrcmpiA(dot + 1, e.ext) == 0) return LoadFormatFile(path, e.format);
  return kImageNotLoaded;
}

int CImage::LoadFormatFile(const char* path, BYTE format) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) {
    m_picture = std::make_unique<ZQPicture>();
    m_format = format;
    return kImageNotLoaded;
  }
  return Decode(bytes.data(), bytes.size(), format);
}

std::vector<uint8_t> CImage::Encode() const {
  if (m_picture->IsEmpty()) return {};
  switch (m_format) {
    case kImageBitmap: return ZQWriteBmp(*m_picture);
    case kImageJpeg: return ZQWriteWic(*m_picture, ZQCodec::kJpeg);
    case kImageTiff: return ZQWriteWic(*m_picture, ZQCodec::kTiff);
    case kImageTarga: return ZQWriteTarga(*m_picture);
    default: return ZQWritePcx(*m_picture);
  }
}

int CImage::SaveToPropList(CZQPropList* list, uint32_t id) {
  if (m_bSaveAsBitmap) {
    const BYTE* file = nullptr;
    const long size = MakeBitmapFile(&file);
    if (!file) return int(size);
    CZQByteList value;
    value.Set(kImageBitmap, uint32_t(size), file);
    if (list) list->SetPropBytes(id, value);
    return kImageOk;
  }
  if (!m_picture || !list) return kImageNothing;
  CMemFile mem(1024);
  const std::vector<uint8_t> bytes = Encode();
  if (!mem.Write(bytes.data(), UINT(bytes.size()))) return kImageNotSaved;
  mem.SeekToBegin();
  std::vector<BYTE> back(size_t(mem.GetLength()));
  if (!back.empty()) mem.Read(back.data(), UINT(back.size()));
  CZQByteList value;
  value.Set(m_format, uint32_t(back.size()), back.empty() ? nullptr : back.data());
  list->SetPropBytes(id, value);
  return kImageOk;
}

int CImage::SaveToDispInst(CZQDispInstList* list, uint32_t id) { return SaveToPropList(CurrentProps(list), id); }

int CImage::SaveToFile(const char* path) {
  if (!m_picture) return kImageNothingToSave;
  const std::vector<uint8_t> bytes = Encode();
  CFile file;
  if (bytes.empty() || !file.Open(path, CFile::modeCreate | CFile::modeWrite) ||
      !file.Write(bytes.data(), UINT(bytes.size())))
    return kImageNotSaved;
  return kImageOk;
}

long CImage::MakeBitmapFile(const BYTE** out) {
  *out = nullptr;
  if (!m_picture) return kImageNothing;
  if (m_picture->IsEmpty()) return kImageNotLoaded;
  // Members outside the picture layer's limits would overflow the file's
  // size; they are held to them.
  const int w = m_nWidth > 0 ? std::min(m_nWidth, kPictureMaxSide) : m_picture->width;
  const int h = m_nHeight > 0 ? std::min(m_nHeight, kPictureMaxSide) : m_picture->height;
  ZQPicture sized;
  if (int64_t(w) * h > kPictureMaxPixels || !sized.Allocate(w, h)) return kImageNoMemory;
  // Pixels past the picture read as GetPixel reads outside a bitmap: white.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      sized.pixels[size_t(y) * size_t(w) + size_t(x)] =
          x < m_picture->width && y < m_picture->height ? m_picture->At(x, y) : 0xFFFFFF;
  try {
    m_bitmapFile = ZQWriteBmp(sized);
  } catch (const std::bad_alloc&) {
    m_bitmapFile.clear();
    return kImageNoMemory;
  }
  *out = m_bitmapFile.data();
  return long(m_bitmapFile.size());
}

BOOL CImage::MakeEmptyBitmapBytes(CZQByteList* bytes) {
  if (!bytes) return FALSE;
  CImage empty;
  const BYTE* file = nullptr;
  const long size = empty.MakeBitmapFile(&file);
  return file && bytes->Set(kImageBitmap, uint32_t(size), file);
}

HBITMAP CImage::CreateBitmapFromFile(const BYTE* file, size_t size) {
  ZQPicture pic;
  if (!file || size < 2 || file[0] != 'B' || file[1] != 'M' || ZQReadBmp(file, size, pic) != kPictureOk) return nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP bmp = ZQPictureToBitmap(pic, screen);
  ReleaseDC(nullptr, screen);
  return bmp;
}

BOOL CImage::Crop(int x, int y, int cx, int cy) {
  if (!m_picture) return FALSE;
  m_picture->Crop(x, y, std::min(cx, m_picture->width), std::min(cy, m_picture->height));
  return TRUE;
}

HBITMAP CImage::CreateBitmap(HDC dc) const { return m_picture ? ZQPictureToBitmap(*m_picture, dc) : nullptr; }

void CImage::Draw(HDC dc, int x, int y, int cx, int cy, int border, BOOL focus) const {
  if (!m_picture) {
    RECT rc{x, y, x + cx, y + cy};
    FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  const int w = cx ? cx : m_picture->width, h = cy ? cy : m_picture->height;
  RECT rc{x, y, x + w, y + h};
  FillRect(dc, &rc, GetSysColorBrush(COLOR_BTNFACE));
  int px = x, py = y, pw = w, ph = h;
  if (border) {
    px += 2, py += 2, pw -= 4, ph -= 4;
    if (border == 2) ++px, ++py;
  }
  // The picture is clipped to its place, never scaled.
  const int sw = std::min(pw, m_picture->width), sh = std::min(ph, m_picture->height);
  if (sw > 0 && sh > 0) {
    BITMAPINFO bi = ZQPictureInfo(*m_picture);
    StretchDIBits(dc, px, py, sw, sh, 0, 0, sw, sh, m_picture->pixels.data(), &bi, DIB_RGB_COLORS, SRCCOPY);
  }
  if (border) {
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    auto line = [dc](int x1, int y1, int x2, int y2) {
      MoveToEx(dc, x1, y1, nullptr);
      LineTo(dc, x2, y2);
    };
    line(x + 1, y, x + w, y);
    line(x + w, y + 1, x + w, y + h);
    line(x + w - 1, y + h, x, y + h);
    line(x, y + h - 1, x, y + 1);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    if (border == 1 || border == 3) {
      SelectObject(dc, white);
      line(x + 1, y + 1, x + w - 1, y + 1);
      line(x + 1, y + 1, x + 1, y + h - 1);
      SelectObject(dc, shadow);
      line(x + w - 1, y + 2, x + w - 1, y + h);
      line(x + w - 1, y + h - 1, x + 1, y + h - 1);
    } else if (border == 2) {
      SelectObject(dc, shadow);
      line(x + 1, y + 1, x + w - 1, y + 1);
      line(x + 1, y + 1, x + 1, y + h - 1);
    }
    SelectObject(dc, oldPen);
    DeleteObject(white);
    DeleteObject(shadow);
  }
  if (focus) DrawFocusRect(dc, &rc);
}

void CImage::Stretch(HDC dc, const RECT& rc) const {
  if (!m_picture || m_picture->IsEmpty()) return;
  BITMAPINFO bi = ZQPictureInfo(*m_picture);
  StretchDIBits(dc, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 0, 0, m_picture->width, m_picture->height,
                m_picture->pixels.data(), &bi, DIB_RGB_COLORS, SRCCOPY);
}
