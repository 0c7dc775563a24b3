// Controls of the alert client that draw their own items: the parent's
// WM_DRAWITEM is handed to the control's DrawItem.
#pragma once

#include <windows.h>

template <class Control>
class COwnerDrawn : public Control {
 public:
  virtual void DrawItem(DRAWITEMSTRUCT* dis) = 0;

 protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override {
    if (msg != WM_DRAWITEM) return Control::OnChildNotify(msg, wp, lp, result);
    DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lp));
    *result = TRUE;
    return TRUE;
  }
};
