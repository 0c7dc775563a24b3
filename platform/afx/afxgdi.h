// GDI objects the windows draw with: a font, a brush, a pen, a bitmap and a region,
// each owning its handle and deleting it once; the drawing calls live on CDC
// (afxwnd.h). FromHandle answers a temporary object that views a handle the
// caller keeps owning: one per handle and thread, kept until the thread ends.
#pragma once

#include <windows.h>

#include "afxapi.h"

class AFX_API CGdiObject {
 public:
  HGDIOBJ m_hObject = nullptr;
  CGdiObject() = default;
  ~CGdiObject() { DeleteObject(); }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  BOOL DeleteObject() {
    if (!m_hObject) return FALSE;
    BOOL ok = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return ok;
  }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  HGDIOBJ Detach() {
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
  }
};


class AFX_API CFont : public CGdiObject {
 public:
  static CFont* FromHandle(HFONT h);
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  BOOL CreateFontIndirect(const LOGFONTA* lf) {
    DeleteObject();
    m_hObject = ::CreateFontIndirectA(lf);
    return m_hObject != nullptr;
  }
  // A font of lf->lfHeight tenths of a point on the screen.
  BOOL CreatePointFontIndirect(const LOGFONTA* lf);
  BOOL CreatePointFont(int tenths, const char* face);
};

class AFX_API CBrush : public CGdiObject {
 public:
  static CBrush* FromHandle(HBRUSH h);
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
  BOOL CreateSolidBrush(COLORREF colour) {
    DeleteObject();
    m_hObject = ::CreateSolidBrush(colour);
    return m_hObject != nullptr;
  }
};

class AFX_API CPen : public CGdiObject {
 public:
  static CPen* FromHandle(HPEN h);
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
  BOOL CreatePen(int style, int width, COLORREF colour) {
    DeleteObject();
    m_hObject = ::CreatePen(style, width, colour);
    return m_hObject != nullptr;
  }
  // A geometric pen drawn with a brush (a pattern brush for hatched bands).
  BOOL CreatePen(int style, int width, const LOGBRUSH* brush) {
    DeleteObject();
    m_hObject = ::ExtCreatePen(style | PS_GEOMETRIC, DWORD(width), brush, 0, nullptr);
    return m_hObject != nullptr;
  }
};

class AFX_API CPalette : public CGdiObject {
 public:
  operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
  BOOL CreatePalette(const LOGPALETTE* palette) {
    DeleteObject();
    m_hObject = ::CreatePalette(palette);
    return m_hObject != nullptr;
  }
  int GetEntryCount() const {
    WORD count = 0;
    return m_hObject && ::GetObjectA(m_hObject, sizeof count, &count) ? count : 0;
  }
};

class AFX_API CBitmap : public CGdiObject {
 public:
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  // Bitmap resource `id` from the resource chain; with `palette`, also the
  // palette of its colour table (none for a bitmap without one).
  BOOL LoadBitmap(UINT id, CPalette* palette = nullptr);
  BOOL Attach(HBITMAP h) {
    DeleteObject();
    m_hObject = h;
    return h != nullptr;
  }
  BOOL GetBitmap(BITMAP* info) const { return m_hObject && ::GetObjectA(m_hObject, sizeof *info, info) != 0; }
};

class AFX_API CRgn : public CGdiObject {
 public:
  static CRgn* FromHandle(HRGN h);
  operator HRGN() const { return static_cast<HRGN>(m_hObject); }
  BOOL CreateRectRgnIndirect(const RECT& rc) {
    DeleteObject();
    m_hObject = ::CreateRectRgnIndirect(&rc);
    return m_hObject != nullptr;
  }
  int CombineRgn(HRGN a, HRGN b, int mode) { return ::CombineRgn(static_cast<HRGN>(m_hObject), a, b, mode); }
};
