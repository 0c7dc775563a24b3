// CZQUserWDialog: the base of the program's modal dialogs. It adds the
// caption "?" button and answers a right-click and F1 with the popup help
// of the control (popuphelp.h); F1 reaches no command help.
#pragma once

#include "afxdlg.h"
#include "afxtypes.h"

class CZQUserWDialog : public CDialog {
 public:
  CZQUserWDialog() = default;
  // Templates are numbered resources (a name made by MAKEINTRESOURCE).
  CZQUserWDialog(const char* templateName, CWnd* parent);
  CZQUserWDialog(UINT templateId, CWnd* parent);

  // Derived dialogs call it first.
  BOOL OnInitDialog() override;

 protected:
  // The window right-clicked (this dialog or a child) and the screen point.
  HWND OnContextMenu(HWND wnd, CPoint point);
  BOOL OnHelpInfo(HELPINFO* info);
  LRESULT OnCommandHelp(WPARAM, LPARAM) { return TRUE; }

 private:
  LRESULT OnContextMenuMsg(WPARAM wp, LPARAM lp) {
    return reinterpret_cast<LRESULT>(OnContextMenu(reinterpret_cast<HWND>(wp), CPoint(lp)));
  }
  LRESULT OnHelpMsg(WPARAM, LPARAM lp) { return OnHelpInfo(reinterpret_cast<HELPINFO*>(lp)); }
  DECLARE_MESSAGE_MAP()
};

// Adds the caption "?" button to a window's extended style.
void AddContextHelpButton(HWND wnd);
