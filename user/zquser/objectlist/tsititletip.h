// CTSITitleTip: the object list's title tip, the server list's tip with the
// list's rules added: shown only while the application has the focus, and
// a key pressed over it hides it and goes to the list.
#pragma once

#include "zservertitletip.h"

class CTSITitleTip : public CServerListTitleTip {
  DECLARE_DYNCREATE(CTSITitleTip)
 public:
  CTSITitleTip() = default;

  BOOL Create(CWnd* parent) override;
  void Show(RECT cell, const char* text, int xOffset);
  BOOL PreTranslateMessage(MSG* msg) override;
};
