// The about box; its version line shows the version of the program's file.
#pragma once

#include "afxwin.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  BOOL OnInitDialog() override;
};
