// CResultsBanner: the caption band of a form window's results pane. Besides
// the pane's buttons it can carry the auto-refresh indicator, a passive flat
// button (a clock bitmap and the time to the next refresh) that the mouse
// handling leaves alone. The pane owns the banner; the banner owns the
// indicator.
#pragma once

#include "panebanner.h"

class CFlatButton;

class CResultsBanner : public CPaneButtonBanner {
public:
  using CPaneButtonBanner::CPaneButtonBanner;
  ~CResultsBanner() override;
  CResultsBanner(const CResultsBanner&) = delete;
  CResultsBanner& operator=(const CResultsBanner&) = delete;

  void Draw(CDC* dc, const CRect& windowRect) override;
  void OnMouseMove(UINT flags, int x, int y) override;
  void OnLButtonUp(int x, int y) override;
  BOOL OnButtonDown(int x, int y) override;

  // true: creates the indicator (once) as the banner's last button; false:
  // removes and deletes it. Either way the banner is laid out and redrawn.
  void ShowIndicator(bool bShow);
  // Without an indicator these do nothing (the text reads empty).
  void SetIndicatorText(const char* pszText);
  void GetIndicatorText(CString& text) const;
  void SetIndicatorBitmap(UINT nBitmapId);
  CFlatButton* GetIndicator() const { return m_pIndicator; }

private:
  CFlatButton* m_pIndicator = nullptr;
};
