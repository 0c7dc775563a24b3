// ZQStaticControl: a read-only text box (an edit control) in colours and a
// font its owner chooses, painting its background with a brush of its own.
// It answers its parent's colour request itself; a system colour brush is
// only viewed, never deleted.
#pragma once

#include "afxctrl.h"
#include "afxgdi.h"

class ZQStaticControl : public CEdit {
  DECLARE_DYNCREATE(ZQStaticControl)
 public:
  ZQStaticControl();
  ~ZQStaticControl() override;

  // Text and background from the system colours of the two indexes.
  void SetSysColors(int textIndex, int backIndex);
  void SetBkSysColor(int index);
  // Null returns the control to the stock font ANSI_VAR_FONT.
  void SetFont(const LOGFONTA* lf);
  void SetText(const char* text);
  COLORREF GetTextColour() const { return m_crText; }
  COLORREF GetBackColour() const { return m_crBack; }
  HBRUSH GetBrush() const { return m_brush; }

 protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
  void Redraw() {
    if (m_hWnd) Invalidate(TRUE);
  }

  COLORREF m_crText;
  COLORREF m_crBack;
  bool m_bSysBrush = true;
  CBrush m_brush;
  CFont m_font;
};
