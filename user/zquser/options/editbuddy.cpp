// The edit box with a buddy list (see editbuddy.h).
#include "editbuddy.h"

LRESULT CEditBuddy::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_KEYDOWN && m_hBuddy &&
      ((wp == VK_UP && (m_keyMask & 1)) || (wp == VK_DOWN && (m_keyMask & 2))))
    return ::SendMessageA(m_hBuddy, msg, wp, lp);
  return CWnd::WindowProc(msg, wp, lp);
}
