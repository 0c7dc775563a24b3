// The MDI child frames whose places the window layout saves: the form
// window's frame and the two customize windows' frames.
//
// Not yet here: the form window's panes, prompt bar and advanced search bar
// (the frame keeps the pane layout and pane records it was given, reports
// them, and has no bars), and the customize windows' content.
#pragma once

#include "afxbars.h"
#include "afxmdi.h"

class CMDIFormView;

class CUserChildFrame : public CMDIChildWnd {
  DECLARE_DYNCREATE(CUserChildFrame)
public:
  // The active view when it is a form view, else null.
  CMDIFormView* GetFormView() const;
  int GetPaneLayout() const { return m_nPaneLayout; }
  // Pane 0 or 1: shown flag and its two extents in the current layout.
  void GetPane(int i, int& shown, int& cx, int& cy) const;
  // Null while the frame has no such bar.
  CControlBar* GetPromptBar() const { return nullptr; }
  CControlBar* GetSearchBar() const { return nullptr; }

protected:
  // A frame created while a form window is restored takes the saved pane
  // layout and pane records.
  int OnCreate(LPCREATESTRUCTA cs) override;

  int m_nPaneLayout = 2002;
  int m_panes[2][3] = {{1, 0, 0}, {1, 0, 0}};
};
