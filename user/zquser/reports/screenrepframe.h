// CMDIScreenReportWnd: the MDI child frame of a screen report. While it is
// active the main window shows the report toolbar, whose Print button
// prints the report's lines.
#pragma once

#include "afxmdi.h"

class CMDIScreenReportWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CMDIScreenReportWnd)

protected:
  void OnMDIActivate(BOOL bActivate, HWND hActivated, HWND hDeactivated) override;

private:
  DECLARE_MESSAGE_MAP()
};
