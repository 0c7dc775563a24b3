// Temporary GDI objects: a wrapper per handle and thread that views the
// handle without owning it, so that code written against the object types can
// use handles others own. The wrappers stay until the thread ends. Also
// the bitmap's load through the resource chain, and fonts made by point
// size.
#include "afxgdi.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "afxmod.h"

namespace {

template <class T>
struct TempGdiMap {
  std::map<HGDIOBJ, std::unique_ptr<T>> objects;
  ~TempGdiMap() {
    for (auto& entry : objects) entry.second->Detach();
  }
};

template <class T>
T* TempGdiObject(HGDIOBJ h) {
  if (!h) return nullptr;
  thread_local TempGdiMap<T> temps;
  std::unique_ptr<T>& slot = temps.objects[h];
  if (!slot) {
    slot.reset(new T);
    slot->m_hObject = h;
  }
  return slot.get();
}

}  // namespace

CFont* CFont::FromHandle(HFONT h) { return TempGdiObject<CFont>(h); }
CBrush* CBrush::FromHandle(HBRUSH h) { return TempGdiObject<CBrush>(h); }
CPen* CPen::FromHandle(HPEN h) { return TempGdiObject<CPen>(h); }
CRgn* CRgn::FromHandle(HRGN h) { return TempGdiObject<CRgn>(h); }

BOOL CBitmap::LoadBitmap(UINT id, CPalette* palette) {
  DeleteObject();
  LPCSTR name = MAKEINTRESOURCEA(id);
  HINSTANCE inst = AfxFindResourceHandle(name, RT_BITMAP);
  if (!inst) return FALSE;
  // A section keeps the picture's own colours on any display.
  m_hObject = ::LoadImageA(inst, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  if (!m_hObject || !palette) return m_hObject != nullptr;
  palette->DeleteObject();
  // The colour table as the resource stores it: after the header, as many
  // entries as it uses (all that its depth allows when it does not say).
  HRSRC res = ::FindResourceA(inst, name, RT_BITMAP);
  auto* header = res ? static_cast<const BITMAPINFOHEADER*>(::LockResource(::LoadResource(inst, res))) : nullptr;
  if (!header || header->biBitCount > 8) return TRUE;
  UINT count = header->biClrUsed ? header->biClrUsed : 1u << header->biBitCount;
  if (count > 256) count = 256;
  const auto* colours = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
  struct {
    WORD version;
    WORD count;
    PALETTEENTRY entries[256];
  } logical{0x300, WORD(count), {}};
  for (UINT i = 0; i < count; ++i)
    logical.entries[i] = {colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, 0};
  return palette->CreatePalette(reinterpret_cast<const LOGPALETTE*>(&logical));
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* lf) {
  LOGFONTA font = *lf;
  HDC screen = ::GetDC(nullptr);
  POINT pt{0, MulDiv(::GetDeviceCaps(screen, LOGPIXELSY), lf->lfHeight, 720)};
  POINT origin{0, 0};
  ::DPtoLP(screen, &pt, 1);
  ::DPtoLP(screen, &origin, 1);
  ::ReleaseDC(nullptr, screen);
  font.lfHeight = -abs(pt.y - origin.y);
  return CreateFontIndirect(&font);
}

BOOL CFont::CreatePointFont(int tenths, const char* face) {
  LOGFONTA lf{};
  lf.lfHeight = tenths;
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  return CreatePointFontIndirect(&lf);
}
