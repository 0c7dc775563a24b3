// CColorPreviewCtrl: the Color page's preview, a static control filled
// with the chosen colour (as near as the display shows it), with an
// optional sample field of 100 by 18 pixels in its middle: sunken and
// white, or filled with the colour too.
#pragma once

#include "afxctrl.h"

class CColorPreviewCtrl : public CStatic {
 public:
  // Stores and repaints.
  void SetColor(COLORREF color, bool sampleField, bool fillSample);
  COLORREF GetColor() const { return m_color; }
  bool HasSampleField() const { return m_bSampleField; }
  bool FillsSampleField() const { return m_bFillSample; }

 protected:
  void OnPaint() override;

 private:
  COLORREF m_color = GetSysColor(COLOR_MENU);
  bool m_bSampleField = true, m_bFillSample = false;
  DECLARE_MESSAGE_MAP()
};
