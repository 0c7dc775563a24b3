// CSXButton: an owner-drawn push button that shows an icon or a bitmap
// beside its text (the options' Keywords button). By default the image sits
// at the image margin from the left and the text is centred in the room
// right of it; positions can be fixed instead, and the image can go to the
// right edge. The button owns its images.
#pragma once

#include "afxctrl.h"
#include "ownerdrawn.h"
#include "winhandle.h"

class CSXButton : public COwnerDrawn<CButton> {
 public:
  CSXButton() = default;
  ~CSXButton() override;

  // False when the resource cannot be loaded at that size.
  BOOL SetIcon(UINT id, int width, int height);
  // Loads the bitmap twice: with `map`, the mask colour becomes the button
  // face (the normal image) and white (the disabled image); both scaled.
  BOOL SetBitmap(UINT id, int width, int height, COLORREF mask, BOOL map);
  // A small triangle in the top left corner, in that colour.
  void SetDropDownArrow(COLORREF colour);
  // Makes this the default button of its owner (or parent); the old flag.
  BOOL SetDefault(BOOL on);
  // Margins turn the automatic layout on, positions turn it off; each
  // answers the value it replaces.
  int SetImageMargin(int pixels);
  int SetTextMargin(int pixels);
  POINT SetImagePos(POINT at);
  POINT SetTextPos(POINT at);
  void SetImageOnRight(BOOL on);

  void DrawItem(DRAWITEMSTRUCT* dis) override;

 private:
  void Redraw();
  bool HasImage() const { return m_hIcon || m_hBitmap; }

  BOOL m_bAutoLayout = TRUE;
  POINT m_imagePos{};
  POINT m_textPos{};
  int m_nImageMargin = 4;
  int m_nTextGap = 8;
  HICON m_hIcon = nullptr;
  zq::UniqueGdiObject m_hBitmap;
  zq::UniqueGdiObject m_hDisabledBitmap;
  int m_nImageWidth = 0;
  int m_nImageHeight = 0;
  BOOL m_bCornerMark = FALSE;
  COLORREF m_cornerColour = 0;
  BOOL m_bDefaultFrame = FALSE;
  UINT m_nLastAction = 0;
  UINT m_nLastState = 0;
  BOOL m_bImageOnRight = FALSE;
};
