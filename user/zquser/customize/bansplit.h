// CBanSplitterWnd: the splitter between a form window's results list and
// its form, whose panes carry banners in their non-client area. A dragged
// row size counts the pane's border and banner as part of the row, and the
// split bar moves only while the owner allows it (from construction on,
// until the owner says otherwise).
#pragma once

#include "afxsplit.h"

class CBanSplitterWnd : public CSplitterWnd {
  DECLARE_DYNCREATE(CBanSplitterWnd)
 public:
  ~CBanSplitterWnd() override = default;
  void SetTrackingAllowed(BOOL allowed) { m_bTrackingAllowed = allowed; }
  BOOL IsTrackingAllowed() const { return m_bTrackingAllowed; }
  CSize GetSplitterBarSize() const { return CSize(m_cxSplitter, m_cySplitter); }
  void TrackRowSize(int y, int row) override;

 protected:
  void OnLButtonDown(UINT flags, CPoint pt);
  void OnMouseMove(UINT flags, CPoint pt);

  BOOL m_bTrackingAllowed = TRUE;
  DECLARE_MESSAGE_MAP()
};
