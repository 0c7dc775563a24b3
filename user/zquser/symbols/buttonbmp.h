// CBmpButton: the face of an image button. It lays out the image and the
// caption inside the button's bounds (caption right, left, below or above
// the image, or none), places the image in its area at its own size or
// stretched, with or without its proportions, and draws it, embossed as
// disabled when its button is. Rectangles are form coordinates, the image
// destinations relative to the image area.
#pragma once

#include <windows.h>

#include <memory>

#include "genstr.h"

class Button;
struct ZQDibImage;

class CBmpButton {
 public:
  enum { kCaptionRight = 0, kCaptionLeft = 1, kCaptionBelow = 2, kCaptionAbove = 3, kNoCaption = 4 };

  CBmpButton();
  virtual ~CBmpButton();
  CBmpButton(const CBmpButton&) = delete;
  CBmpButton& operator=(const CBmpButton&) = delete;

  void SetOwner(Button* owner) { m_pOwner = owner; }
  BOOL Create(const char* caption, int kind, std::unique_ptr<ZQDibImage> image, const RECT& bounds, BOOL flat,
              BOOL stretch, BOOL keepAspect);
  void SetBounds(const RECT& bounds);
  void SetCaption(const char* caption);
  // Draws at the offset (2, 2 while the button is pushed).
  void Draw(HDC dc, POINT offset);

  int GetKind() const { return m_kind; }
  const RECT& GetImageArea() const { return m_imageArea; }
  const RECT& GetSourceRect(BOOL flat) const { return flat ? m_flatSource : m_source; }
  const RECT& GetDestRect(BOOL flat) const { return flat ? m_flatDest : m_dest; }
  const RECT& GetCaptionRect(BOOL flat) const { return flat ? m_flatCaptionRect : m_captionRect; }

 private:
  void Layout();
  void PlaceImage(int width, int height);
  void DrawImage(HDC dc, int x, int y, int cx, int cy, const RECT& source);

  CGNString m_caption;
  Button* m_pOwner = nullptr;
  std::unique_ptr<ZQDibImage> m_image;
  int m_kind = kNoCaption;
  BOOL m_flat = FALSE;
  BOOL m_stretch = FALSE;
  BOOL m_keepAspect = FALSE;
  RECT m_bounds{};
  RECT m_imageArea{};
  RECT m_source{};
  RECT m_dest{};
  RECT m_flatSource{};
  RECT m_flatDest{};
  RECT m_captionRect{};
  RECT m_flatCaptionRect{};
};
