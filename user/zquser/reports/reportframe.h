// CMDIQueryReportWnd: the MDI child frame of the report window. Its client
// is a splitter of two rows, the report list pane above and the preview
// pane below; commands go to the list pane first, the main menu's edit
// commands stay disabled while it is active, and it opens at least 640 by
// 410.
//
// Not yet here: the report list and the preview panes, and with them the
// list's say on closing (whether to save a changed style). Both rows hold
// a stand-in view (CReportPaneView) that draws nothing, so the window
// already has its layout, titles and routing.
#pragma once

#include "afxmdi.h"
#include "afxview.h"
#include "bansplit.h"

// The stand-in of a report window pane.
class CReportPaneView : public CView {
  DECLARE_DYNCREATE(CReportPaneView)

protected:
  void OnDraw(CDC*) override {}
};

class CMDIQueryReportWnd : public CMDIChildWnd {
  DECLARE_DYNCREATE(CMDIQueryReportWnd)

public:
  // Posted to itself after creation: wParam and lParam the least client
  // width and height.
  static constexpr UINT kMsgMinimumSize = WM_USER + 150;
  static constexpr int kMinimumWidth = 640;
  static constexpr int kMinimumHeight = 410;

  ~CMDIQueryReportWnd() override;
  // The view of pane 0, which sees every command first; null before the
  // panes are made.
  CWnd* GetCommandTarget() const { return m_pCommandTarget; }

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

protected:
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
  void OnMDIActivate(BOOL bActivate, HWND hActivated, HWND hDeactivated) override;
  // The main menu's New Window, Erase, Copy, Cut and Paste.
  void OnHeldCommand() {}
  void OnUpdateHeldCommand(CCmdUI* pCmdUI);

private:
  CBanSplitterWnd m_splitter;
  CWnd* m_pCommandTarget = nullptr;
  DECLARE_MESSAGE_MAP()
};
