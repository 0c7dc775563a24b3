// CEditBuddy: an edit box with a buddy list box. The Up and Down arrows
// pressed in the box (as the key mask allows: bit 1 Up, bit 2 Down) go to
// the buddy instead, so that they move through its entries.
#pragma once

#include "afxwnd.h"

class CEditBuddy : public CWnd {
 public:
  void SetBuddy(HWND buddy, unsigned keyMask) {
    m_hBuddy = buddy;
    m_keyMask = keyMask;
  }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  HWND m_hBuddy = nullptr;
  unsigned m_keyMask = 0;
};
