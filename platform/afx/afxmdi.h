// Multi-document frames. The main frame's client is the system MDI client;
// each child frame holds one view. The main frame shows its own menu while no
// child is active and the active child's template menu otherwise; commands
// go to the active child (its view and document) before the main frame.
#pragma once

#include "afxframe.h"

class CMDIChildWnd;

class AFX_API CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)
 public:
  HWND m_hWndMDIClient = nullptr;

  CMDIChildWnd* MDIGetActive() const;
  CFrameWnd* GetActiveFrame() override;
  // Shows `menu` (null: the frame's own) with its window list in the
  // next-to-last popup.
  void SetMenuForChild(HMENU menu);

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnUpdateFrameTitle(BOOL add_to_title) override;
  void OnIdleUpdateCmdUI() override;

 protected:
  BOOL OnCreateClient(LPCREATESTRUCTA cs, CCreateContext* context) override;
  LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  HWND GetClientPane() const override { return m_hWndMDIClient; }
  void OnSize(UINT type, int cx, int cy) override;
  void OnWindowCommand(UINT id);
  DECLARE_MESSAGE_MAP()
};

class AFX_API CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIChildWnd)
 public:
  // The menu shown while this child is active (its template's).
  HMENU m_hMenuShared = nullptr;

  CMDIFrameWnd* GetMDIFrame() const;
  void MDIActivate();
  void ActivateFrame(int cmd = -1) override;
  void OnUpdateFrameTitle(BOOL add_to_title) override;
  BOOL DestroyWindow() override;
  // The child's keys are translated by its MDI frame, so that commands the
  // child does not handle reach the frame.
  BOOL PreTranslateMessage(MSG*) override { return FALSE; }

 protected:
  BOOL CreateFrame(CREATESTRUCTA& cs, HMENU menu) override;
  LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  virtual void OnMDIActivate(BOOL activate, HWND activated, HWND deactivated);
  DECLARE_MESSAGE_MAP()
};
