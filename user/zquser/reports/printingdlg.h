// CPrintingDialog: the modeless window shown while report lines print,
// naming the document and the printer, whose Cancel stops the job after
// the page being printed. Its abort flag is the process's one: the abort
// procedure given to the printer reads it while it lets waiting messages
// through.
#pragma once

#include "afxdlg.h"

class CPrintingDialog : public CDialog {
public:
  // Creates the window over the parent (on the layer's printing template)
  // and clears the abort flag.
  explicit CPrintingDialog(CWnd* pParent);

  // The caption is the application's title.
  BOOL OnInitDialog() override;
  // Cancel: the abort flag is set and the window goes.
  void OnCancel() override;

  static bool IsUserAborted() { return s_bUserAbort; }
  // The printer's abort procedure: while the flag is clear, one waiting
  // message at a time is handled (a quit message ends the job); true while
  // the flag stays clear.
  static BOOL CALLBACK AbortProc(HDC hdc, int nCode);

private:
  static bool s_bUserAbort;
};
