// SECColorBtn: the toolkit's colour button. An owner-drawn push button that
// shows a colour in a sunken well; a click lets the user pick another with
// the colour dialog, after which the button shows it and tells its parent
// with kColorPicked (WM_USER+101: the button's id in wParam, the colour in
// lParam). A cancelled dialog changes nothing and sends nothing.
#pragma once

#include "afxctrl.h"

class AFX_API SECColorBtn : public CButton {
 public:
  enum { kColorPicked = WM_USER + 101 };

  // Routes the parent's control `id` (a push button) here and makes it
  // owner-drawn; false when there is no such control.
  BOOL AttachButton(UINT id, CWnd* parent);
  // Shows the colour (repaints).
  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_color; }

 protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;

 private:
  void Draw(const DRAWITEMSTRUCT& dis) const;
  void PickColor();

  COLORREF m_color = RGB(0, 0, 0);
};
