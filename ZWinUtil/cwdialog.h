// CWDialog: the dialog base of the library and of host dialogs. It adds the
// title-bar help button and answers "What's This?" help for its controls
// from the library's compiled help file through HTML Help; a host binds its
// own dialogs to its own help file and table by overriding the three
// help hooks.
#pragma once

#include "afxdlg.h"
#include "afxtypes.h"
#include "zwutlapi.h"

class ZWUTL_API CWDialog : public CDialog {
  DECLARE_DYNAMIC(CWDialog)
 public:
  CWDialog() = default;
  // Templates are numbered resources (a name made by MAKEINTRESOURCE).
  CWDialog(const char* templateName, CWnd* parent);
  CWDialog(UINT templateId, CWnd* parent);

  BOOL OnInitDialog() override;
  virtual BOOL OnInitAboutDialog();

 protected:
  // Runs the dialog modally with the library's resource module current
  // (its template and texts load from there); `saved` receives the module
  // that was current, which is current again afterwards.
  INT_PTR DoModalWithLibraryResources(HINSTANCE& saved);

 public:

 protected:
  // The help file (with its what's-this topic file) and the (control,
  // topic) pairs ending in two zeros; the library's own by default.
  virtual const char* WhatsThisPath() const;
  virtual const DWORD* WhatsThisIds() const;
  // The children a right click passes over to find its control.
  virtual UINT ContextHelpSkip() const { return CWP_SKIPINVISIBLE; }

  void OnContextMenu(CWnd* wnd, CPoint point);
  BOOL OnHelpInfo(HELPINFO* info);
  LRESULT OnCommandHelp(WPARAM, LPARAM);

 private:
  LRESULT OnContextMenuMsg(WPARAM wp, LPARAM lp);
  LRESULT OnHelpMsg(WPARAM wp, LPARAM lp);
  DECLARE_MESSAGE_MAP()
};

// The HTML Help API, loaded when first needed so that a machine without
// it only loses the help: the window the call answers, or null when HTML
// Help is missing or showed nothing.
ZWUTL_API HWND ZHtmlHelp(HWND caller, const char* file, UINT command, DWORD_PTR data);
