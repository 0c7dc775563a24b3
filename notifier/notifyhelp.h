// What's-this help of the alert client's windows: the library's dialog base
// bound to the alert client's help file and its one table of help ids, and
// the option pages' base answering from the same file and table. Right
// clicks pass over disabled controls, so a disabled control gets the help
// of the window it lies on.
#pragma once

#include <windows.h>

#include "afxsheet.h"
#include "cwdialog.h"

// (control or resource id, help context id) pairs, ending in two zeros.
extern const DWORD kAlertHelpIds[];

class CNotifierDialog : public CWDialog {
 public:
  CNotifierDialog(UINT templateId, CWnd* parent) : CWDialog(templateId, parent) {}

 protected:
  const char* WhatsThisPath() const override;
  const DWORD* WhatsThisIds() const override { return kAlertHelpIds; }
  UINT ContextHelpSkip() const override { return CWP_SKIPDISABLED; }
};

// An option page: no Help button; WM_HELP of a control and right clicks
// open the help popups. Help for a menu item is the framework's.
class CWPropertyPage : public CPropertyPage {
 public:
  CWPropertyPage(const char* templateName, UINT captionId);
  CWPropertyPage(UINT templateId, UINT captionId);

 protected:
  // The window under the right click (this page or a control), the screen
  // point; answers the help system's answer.
  HWND OnContextMenu(HWND wnd, CPoint point);
  BOOL OnHelpInfo(HELPINFO* info);

 private:
  LRESULT OnContextMenuMsg(WPARAM wp, LPARAM lp) {
    return reinterpret_cast<LRESULT>(OnContextMenu(reinterpret_cast<HWND>(wp), CPoint(lp)));
  }
  LRESULT OnHelpMsg(WPARAM, LPARAM lp) { return OnHelpInfo(reinterpret_cast<HELPINFO*>(lp)); }
  DECLARE_MESSAGE_MAP()
};
