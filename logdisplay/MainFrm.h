// The main frame: multi-document, with the "Standard" toolbar and the status
// bar with the message pane and the caps, num and scroll lock indicators.
#pragma once

#include "afxwin.h"

class CMainFrame : public CMDIFrameWnd {
  DECLARE_DYNCREATE(CMainFrame)
 public:
  CToolBar m_wndToolBar;
  CStatusBar m_wndStatusBar;

 protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  DECLARE_MESSAGE_MAP()
};
