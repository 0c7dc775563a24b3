// The dialog base of the program (see zquserwdlg.h).
#include "zquserwdlg.h"

#include "cwdialog.h"
#include "popuphelp.h"

BEGIN_MESSAGE_MAP(CZQUserWDialog, CDialog)
  ON_MESSAGE(WM_CONTEXTMENU, &CZQUserWDialog::OnContextMenuMsg)  // HWND OnContextMenu(HWND, CPoint)
  ON_MESSAGE(WM_HELP, &CZQUserWDialog::OnHelpMsg)                // BOOL OnHelpInfo(HELPINFO*)
  ON_MESSAGE(WM_COMMANDHELP, &CZQUserWDialog::OnCommandHelp)     // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

void AddContextHelpButton(HWND wnd) {
  SetWindowLongPtrA(wnd, GWL_EXSTYLE, GetWindowLongPtrA(wnd, GWL_EXSTYLE) | WS_EX_CONTEXTHELP);
}

CZQUserWDialog::CZQUserWDialog(const char* templateName, CWnd* parent)
    : CDialog(IS_INTRESOURCE(templateName) ? UINT(UINT_PTR(templateName)) : 0, parent) {}

CZQUserWDialog::CZQUserWDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CZQUserWDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  AddContextHelpButton(m_hWnd);
  return TRUE;
}

HWND CZQUserWDialog::OnContextMenu(HWND wnd, CPoint point) { return PopupHelpContextMenu(wnd ? wnd : m_hWnd, point); }

BOOL CZQUserWDialog::OnHelpInfo(HELPINFO* info) { return PopupHelpInfo(info); }
