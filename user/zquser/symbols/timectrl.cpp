// The pickers' time entry control.
#include "timectrl.h"

#include "afxmsg.h"

BEGIN_MESSAGE_MAP(TimeCtrl, SECDateTimeCtrl)
  ON_MESSAGE(WM_KEYDOWN, &TimeCtrl::OnKeyDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONDOWN, &TimeCtrl::OnLButtonDown)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_LBUTTONUP, &TimeCtrl::OnLButtonUp)  // LRESULT (WPARAM, LPARAM)
  ON_MESSAGE(WM_KILLFOCUS, &TimeCtrl::OnKillFocus)  // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

void TimeCtrl::Tell(UINT message) {
  if (m_pOwner && m_pOwner->m_hWnd) m_pOwner->PostMessage(message);
}

LRESULT TimeCtrl::OnKeyDown(WPARAM wp, LPARAM lp) {
  if (m_pOwner && !GetCapture()) SetCapture(m_hWnd);
  if (wp == VK_RETURN) Tell(WM_TIME_ACCEPT);
  if (wp == VK_ESCAPE || wp == VK_CANCEL) Tell(WM_TIME_CANCEL);
  return SECDateTimeCtrl::OnKeyDown(wp, lp);
}

LRESULT TimeCtrl::OnLButtonDown(WPARAM wp, LPARAM lp) {
  RECT client;
  GetClientRect(&client);
  if (m_pOwner && !PtInRect(&client, POINT{short(LOWORD(lp)), short(HIWORD(lp))})) {
    Tell(WM_TIME_ACCEPT);
    return 0;
  }
  return DefWindowProc(WM_LBUTTONDOWN, wp, lp);
}

LRESULT TimeCtrl::OnLButtonUp(WPARAM wp, LPARAM lp) {
  LRESULT result = DefWindowProc(WM_LBUTTONUP, wp, lp);
  if (m_pOwner && !GetCapture()) SetCapture(m_hWnd);
  return result;
}

LRESULT TimeCtrl::OnKillFocus(WPARAM wp, LPARAM lp) {
  Tell(WM_TIME_ACCEPT);
  return DefWindowProc(WM_KILLFOCUS, wp, lp);
}
