// Helpers of the button and trim tests: a symbol's drawing recorded as
// enhanced-metafile records, drawn into a 32-bit memory bitmap whose
// pixels can be read, and bitmap images built from a colour function.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afxwnd.h"
#include "picture.h"
#include "picwin.h"
#include "symbase.h"

namespace trimtest {

struct Record {
  DWORD type;
  std::vector<BYTE> bytes;
  template <class T>
  const T& As() const {
    return *reinterpret_cast<const T*>(bytes.data());
  }
  // The text of an EMR_EXTTEXTOUTW record.
  std::string Text() const {
    const auto& t = As<EMREXTTEXTOUTW>();
    const auto* chars = reinterpret_cast<const wchar_t*>(bytes.data() + t.emrtext.offString);
    char buf[1024] = "";
    WideCharToMultiByte(CP_ACP, 0, chars, int(t.emrtext.nChars), buf, sizeof buf - 1, nullptr, nullptr);
    return buf;
  }
};

// The records of what `symbol` draws.
inline std::vector<Record> Recorded(SymbolBase* symbol) {
  HDC meta = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  {
    CDC dc(meta);
    symbol->Draw(&dc);
  }
  HENHMETAFILE file = CloseEnhMetaFile(meta);
  std::vector<Record> out;
  EnumEnhMetaFile(
      nullptr, file,
      [](HDC, HANDLETABLE*, const ENHMETARECORD* rec, int, LPARAM data) -> int {
        const BYTE* p = reinterpret_cast<const BYTE*>(rec);
        reinterpret_cast<std::vector<Record>*>(data)->push_back(Record{rec->iType, std::vector<BYTE>(p, p + rec->nSize)});
        return 1;
      },
      &out, nullptr);
  DeleteEnhMetaFile(file);
  return out;
}

inline std::vector<const Record*> OfType(const std::vector<Record>& records, DWORD type) {
  std::vector<const Record*> out;
  for (const Record& r : records)
    if (r.type == type) out.push_back(&r);
  return out;
}

// A white 32-bit memory bitmap the symbol draws into.
class Canvas {
 public:
  Canvas(int w, int h) : m_width(w) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    m_dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<uint32_t*>(bits);
    m_old = SelectObject(m_dc, m_bitmap);
    PatBlt(m_dc, 0, 0, w, h, WHITENESS);
  }
  ~Canvas() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  void Draw(SymbolBase* symbol) {
    CDC dc(m_dc);
    symbol->Draw(&dc);
    GdiFlush();
  }
  COLORREF At(int x, int y) const {
    const uint32_t v = m_bits[y * m_width + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  HDC dc() const { return m_dc; }

 private:
  int m_width;
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
  uint32_t* m_bits;
};

// A picture of w × h whose pixels `colour` (x, y) gives as a COLORREF.
inline ZQPicture Picture(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  ZQPicture pic;
  pic.Allocate(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const COLORREF c = colour(x, y);
      pic.pixels[size_t(y * w + x)] = uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }
  return pic;
}

inline std::unique_ptr<ZQDibImage> Image(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  const std::vector<uint8_t> file = ZQWriteBmp(Picture(w, h, colour));
  auto image = std::make_unique<ZQDibImage>();
  ZQReadDibImage(file.data(), file.size(), *image);
  return image;
}

}  // namespace trimtest
