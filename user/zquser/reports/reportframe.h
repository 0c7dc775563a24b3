// CMDIQueryReportWnd: the MDI child frame of the report window. Its client
// is a splitter of two rows, the report list pane above and the preview
// pane below; commands go to the list pane first, the main menu's edit
// commands stay disabled while it is active, and it opens at least 640 by
// 410. Closing it lets the list ask about a changed style first. While it
// is active the main window shows the report toolbar and translates the
// window's own keys in place of its own; its activation and deactivation
// repaint the panes' banners.
#pragma once

#include "afxmdi.h"
#include "afxview.h"
#include "bansplit.h"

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
  void OnClose() override;
  // The main menu's New Window, Erase, Copy, Cut and Paste.
  void OnHeldCommand() {}
  void OnUpdateHeldCommand(CCmdUI* pCmdUI);

private:
  // Both panes draw their banners again.
  void RepaintBanners();

  CBanSplitterWnd m_splitter;
  CWnd* m_pCommandTarget = nullptr;
  DECLARE_MESSAGE_MAP()
};
