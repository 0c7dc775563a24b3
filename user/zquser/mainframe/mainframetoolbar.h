// The main frame's bars: CMainFrameToolBar, the standard toolbar whose
// buttons follow the active window's kind, and CMacroToolBar, the bar of
// the macro commands with its list of macros.
#pragma once

#include "afxapp.h"
#include "afxbars.h"
#include "afxctrl.h"
#include "afxframe.h"

class CMainFrameToolBar : public CToolBar {
public:
  // With the active form window minimized, the buttons whose commands are
  // items of the Edit, View or Actions menu are disabled and nothing else
  // is updated; otherwise the usual update.
  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
  // The toolbar resource of a window mode (1 and 3: 5000, 2: 5410, 4 and
  // 5: 5412, 6 and 7: 5418), 0 for the other modes.
  static UINT ToolbarForMode(int nMode);

protected:
  // The help id (0x10000 + command) of the button under the point, 0 for none.
  LRESULT OnHelpHitTest(WPARAM, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

class CMacroToolBar : public CToolBar {
public:
  // The list of macros, in the place of button 7318; no window until the
  // bar has shown.
  CComboBox& GetMacroList() { return m_macros; }
  // Turns button 7319 into a thin separator and button 7318 into a gap of
  // 155 pixels for the drop-down list 9416 (100 pixels tall open); the
  // bar is titled "Macro". The list itself is made as the bar shows, at
  // once when it shows already: most starts never show the bar, and the
  // list's window costs the start a few milliseconds.
  BOOL CreateMacroList();

protected:
  // The list fills with every macro's name as it drops down; a chosen
  // macro plays on the active form window (usermainframemacros.cpp).
  void OnMacroListDropDown();
  void OnMacroChosen();
  // The list's window as the bar first shows: LRESULT (WPARAM bShow, LPARAM).
  LRESULT OnShowBar(WPARAM bShow, LPARAM);

private:
  BOOL MakeMacroList();

  CComboBox m_macros;
  bool m_bListWanted = false;
  DECLARE_MESSAGE_MAP()
};

// The wait cursor for the lifetime of the object, the previous one back
// after it.
using CBusyCursor = CWaitCursor;

// The menu-bar titles whose items the minimized-child rule greys: "&Edit",
// "&View" and "&Actions" (strings 7437 to 7439).
bool IsMinimizedGreyTitle(const CString& title);
// The items that end the greying down a popup: the bars and recent lists.
bool EndsMinimizedGrey(UINT id);
