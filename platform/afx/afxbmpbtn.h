// CBitmapButton: an owner-drawn push button drawn from bitmaps alone, one
// for each state: up, down (pressed), focused and disabled. A missing state
// bitmap falls back to the up bitmap. The button owns its bitmaps.
#pragma once

#include "afxctrl.h"

class AFX_API CBitmapButton : public CButton {
 public:
  CBitmapButton() = default;
  ~CBitmapButton() override;
  CBitmapButton(const CBitmapButton&) = delete;
  CBitmapButton& operator=(const CBitmapButton&) = delete;

  // Resources of the current resource chain; 0 leaves a state out. False
  // when the up bitmap cannot be loaded.
  BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
  // Makes the button the size of its up bitmap.
  void SizeToContent();

  virtual void DrawItem(DRAWITEMSTRUCT* dis);

 protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  void FreeBitmaps();

  HBITMAP m_up = nullptr;
  HBITMAP m_down = nullptr;
  HBITMAP m_focus = nullptr;
  HBITMAP m_disabled = nullptr;
};
