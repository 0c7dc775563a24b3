// CMenuBtn: an owner-drawn push button with a drop-down arrow that opens a
// popup menu under itself when it is pressed (by the mouse, the space bar
// or Enter). The menu's commands go to the button's parent.
#pragma once

#include "afxctrl.h"
#include "afxmenu.h"

class CMenuBtn : public CButton {
 public:
  void SetMenu(CMenu* menu) { m_pMenu = menu; }
  virtual void DrawItem(DRAWITEMSTRUCT* dis);
  virtual void ShowMenu();

 protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
  LRESULT OnKeyUp(WPARAM wp, LPARAM lp);

  CMenu* m_pMenu = nullptr;
  DECLARE_MESSAGE_MAP()
};
