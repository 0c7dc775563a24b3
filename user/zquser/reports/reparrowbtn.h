// CRepArrowButton: the Up and Down buttons of the report pages, owner-drawn
// push buttons of their templates that show an up or a down arrow.
#pragma once

#include "afxctrl.h"

class CRepArrowButton : public CButton {
public:
  explicit CRepArrowButton(bool bUp) : m_bUp(bUp) {}
  // Takes over the template's button.
  BOOL Attach(UINT id, CWnd* pPage) { return SubclassDlgItem(id, pPage); }

protected:
  BOOL OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;

private:
  bool m_bUp;
};
