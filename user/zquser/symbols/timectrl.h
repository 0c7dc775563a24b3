// TimeCtrl: the time entry control of the pickers. In the time popup it
// keeps the mouse capture, so that a click anywhere outside it accepts the
// time shown; Enter and losing the focus accept too, Escape and Ctrl+Break
// cancel. Accept and cancel are posted to the popup.
#pragma once

#include "afxcal.h"

enum : UINT {
  WM_TIME_ACCEPT = WM_USER + 514,
  WM_TIME_CANCEL = WM_USER + 515,
};

class TimeCtrl : public SECDateTimeCtrl {
 public:
  // The popup told of accept and cancel; none for the dialog's control.
  void SetOwner(CWnd* popup) { m_pOwner = popup; }

 protected:
  LRESULT OnKeyDown(WPARAM wp, LPARAM lp);
  LRESULT OnLButtonDown(WPARAM wp, LPARAM lp);
  LRESULT OnLButtonUp(WPARAM wp, LPARAM lp);
  LRESULT OnKillFocus(WPARAM wp, LPARAM lp);
  void Tell(UINT message);

  CWnd* m_pOwner = nullptr;
  DECLARE_MESSAGE_MAP()
};
