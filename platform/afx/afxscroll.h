// CScrollView: a view whose drawing is larger than its window. It keeps the
// scroll position and the total size, and its paint DC has the viewport
// origin moved by minus the scroll position, so OnDraw works in logical
// coordinates (client coordinates plus the scroll position).
#pragma once

#include "afxview.h"

// Asked of a window in context-help mode: lParam holds the client point.
#ifndef WM_HELPHITTEST
#define WM_HELPHITTEST 0x0366
#endif

class AFX_API CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)
 public:
  void SetScrollSizes(int mapMode, SIZE total);
  SIZE GetTotalSize() const { return m_total; }
  POINT GetScrollPosition() const { return m_scroll; }
  // Scrolls the window's contents so that `pos` is at the top-left corner.
  void ScrollToPosition(POINT pos);
  virtual void OnPrepareDC(CDC* dc);

 protected:
  void OnPaint() override;

  SIZE m_total{};
  POINT m_scroll{};
};
