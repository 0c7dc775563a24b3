// CScrollBar: a scroll bar control, a child window of its own (SB_CTL), for
// windows that place their bars themselves rather than use the window's
// standard bars. Its position and range travel in a SCROLLINFO record.
#pragma once

#include "afxwnd.h"

class AFX_API CScrollBar : public CWnd {
 public:
  // SBS_HORZ or SBS_VERT in style, with an alignment flag the bar keeps
  // its system thickness at that edge of rc.
  BOOL Create(DWORD style, const RECT& rc, CWnd* parent, UINT id) {
    return CreateEx(0, "SCROLLBAR", "", style | WS_CHILD, rc, parent, id);
  }
  // The fields of info->fMask; the bar clamps the position to the range.
  int SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE) {
    info->cbSize = sizeof(SCROLLINFO);
    return ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw);
  }
  // The fields of mask (all by default) into info.
  BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL) const {
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
  }
  int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
  int SetScrollPos(int pos, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, pos, redraw); }
};
