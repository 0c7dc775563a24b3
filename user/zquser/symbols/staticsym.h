// The trim symbols of a form: lines, boxes and pictures, windowless and
// never edited, on one base that holds what every trim carries (opaque
// flag, font class, 3-D style, line width). They draw with the colour
// scheme of the form's window kind, every colour greyed when the symbol is
// disabled or hidden. The trim text (statictext.h) shares the base.
//
// Picture bytes are read by the picture layer, which checks them before a
// bitmap is made; bytes it refuses draw the picture as a box.
#pragma once

#include <cstdint>
#include <vector>

#include "symbase.h"

class StaticSymbol : public SymbolBase {
 public:
  enum { kFlat = 0, kRaised = 1, kSunken = 2, kEtched = 4 };
  enum { kHorizontal = 0, kVertical = 1 };

  StaticSymbol(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect, const RECT& dataRect);

  void SetOpaque(int opaque) { m_opaque = opaque; }
  int GetOpaque() const { return m_opaque; }
  virtual BOOL IsOpaque() { return FALSE; }
  virtual void SetFontName(const char* name);
  virtual const char* GetFontName();
  int GetFontClass() const { return m_fontClass; }
  virtual void SetStyle3D(int style) { m_style3D = style; }
  virtual int GetStyle3D() { return m_style3D; }
  virtual void SetLineWidth(int width) { m_lineWidth = width; }
  virtual int GetLineWidth() { return m_lineWidth; }
  virtual void SetOrientation(int orientation) { m_orientation = orientation; }
  int GetOrientation() const { return m_orientation; }
  virtual int GetLength() { return 0; }
  // Design-mode same size: part 1 is the width; other parts keep the bounds.
  BOOL MatchSize(int part, int size, BOOL apply) override;
  int GetPartSize(int part) override { return part == 1 ? Width() : 0; }

  // SymbolBase.
  int GetMinLabelWidth() override { return 0; }
  int GetMinLabelHeight() override { return 0; }
  int GetMinDataWidth() override { return 0; }
  int GetMinDataHeight() override { return 0; }
  int GetMinWidth() override { return 0; }
  int GetMinHeight() override { return 0; }
  // A plain trim takes the focus (the tab order) only in design mode.
  BOOL CanTabTo(int, BOOL) override { return GetDesignMode() == 1; }
  void DrawDragFrame(CDC* dc, SymbolList* list) override;

 protected:
  // Whether Draw paints at all: visible, and the window shown or printing.
  BOOL CanDraw();
  BOOL IsGreyed() const { return m_accessMode == 0 || m_hidden; }
  // A colour of the scheme, the grey-text colour when greyed.
  COLORREF SchemeColor(int entry);
  // The outline of the bounds (and the selection marker when the options
  // ask for it on output), for boxes, pictures and texts.
  void DrawBoxOutline(CDC* dc, BOOL output);

  int m_opaque = 0;
  int m_fontClass = 0;
  int m_style3D = kFlat;
  int m_lineWidth = 3;
};

class StaticLine : public StaticSymbol {
 public:
  StaticLine(SymbolList* parent, const char* name, const RECT& bounds);

  // The thickness across the line: bottom (horizontal) or right (vertical).
  void SetThickness(int thickness);

  int GetKind() override { return 9; }
  void Draw(CDC* dc) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  // Near the line: 8 pixels beyond its ends, 4 - thickness across it.
  BOOL PtInSymbol(int x, int y) override;
  BOOL PtInBorderZone(int x, int y) override { return PtInSymbol(x, y); }
  void SetOrientation(int orientation) override;
  BOOL MatchSize(int part, int size, BOOL apply) override;
  int GetPartSize(int part) override;
  int GetLength() override;
  void SetLineWidth(int width) override;
  int GetLineWidth() override;
};

class StaticBox : public StaticSymbol {
 public:
  StaticBox(SymbolList* parent, const char* name, const RECT& bounds, const RECT& labelRect, const RECT& dataRect);

  void SetRects(const RECT& rect);

  BOOL IsOpaque() override { return m_opaque == 1; }
  int GetKind() override { return 10; }
  void Draw(CDC* dc) override;
  void DrawFrame(CDC* dc, BOOL output) override;
  // The frame band of the box: the inside of a large box (32 pixels in from
  // every edge) lets clicks through to what lies under it.
  BOOL PtInSymbol(int x, int y) override;
  BOOL PtInBorderZone(int x, int y) override;

 protected:
  // The box itself, after the selection marker and before the handles.
  void DrawBox(HDC dc);
};

class StaticImage : public StaticBox {
 public:
  // The bytes (a bitmap file) are copied; none when either argument is 0.
  StaticImage(SymbolList* parent, size_t size, const void* bytes, const RECT& bounds, const RECT& labelRect,
              const RECT& dataRect);
  ~StaticImage() override;
  StaticImage(const StaticImage&) = delete;
  StaticImage& operator=(const StaticImage&) = delete;

  HBITMAP GetBitmap() const { return m_bitmap; }
  BOOL HasImageBytes() const { return !m_bytes.empty(); }

  void Draw(CDC* dc) override;

 private:
  // Makes the bitmap from the bytes once they pass the picture layer's
  // checks; the bytes go then. Refused bytes are kept (the picture draws
  // as a box) and tried again at the next draw.
  void MakeBitmap(HDC dc);

  HBITMAP m_bitmap = nullptr;
  std::vector<uint8_t> m_bytes;
};
