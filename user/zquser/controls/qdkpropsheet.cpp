// The sheet and page bases (see qdkpropsheet.h).
#include "qdkpropsheet.h"

#include "cwdialog.h"
#include "osres.h"
#include "popuphelp.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CWPropertyPage, CPropertyPage)
  ON_MESSAGE(WM_HELP, &CWPropertyPage::OnHelpMsg)                // BOOL OnHelpInfo(HELPINFO*)
  ON_MESSAGE(WM_CONTEXTMENU, &CWPropertyPage::OnContextMenuMsg)  // HWND OnContextMenu(HWND, CPoint)
  ON_MESSAGE(WM_COMMANDHELP, &CWPropertyPage::OnCommandHelp)     // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CQDKPropertySheet, CPropertySheet)
  ON_MESSAGE(WM_HELP, &CQDKPropertySheet::OnHelpMsg)                // the active page's help
  ON_MESSAGE(WM_CONTEXTMENU, &CQDKPropertySheet::OnContextMenuMsg)  // the active page's help
  ON_MESSAGE(WM_COMMANDHELP, &CQDKPropertySheet::OnCommandHelp)     // LRESULT (WPARAM, LPARAM)
END_MESSAGE_MAP()

CWPropertyPage::CWPropertyPage(UINT templateId, UINT captionId) : CPropertyPage(templateId, captionId) {
  m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

CWPropertyPage::CWPropertyPage(const char* templateName, UINT captionId)
    : CPropertyPage(IS_INTRESOURCE(templateName) ? UINT(UINT_PTR(templateName)) : 0, captionId) {
  m_psp.dwFlags &= ~DWORD(PSP_HASHELP);
}

BOOL CWPropertyPage::OnHelpInfo(HELPINFO* info) { return PopupHelpInfo(info); }

HWND CWPropertyPage::OnContextMenu(HWND wnd, CPoint point) { return PopupHelpContextMenu(wnd ? wnd : m_hWnd, point); }

BOOL CQDKPropertySheet::OnInitDialog() {
  BOOL result = CPropertySheet::OnInitDialog();
  CGNString text;
  OSLoadString(text, IDS_SHEET_OK);
  SetDlgItemText(IDOK, text);
  OSLoadString(text, IDS_SHEET_CANCEL);
  SetDlgItemText(IDCANCEL, text);
  SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, WS_EX_CONTEXTHELP);
  return result;
}

LRESULT CQDKPropertySheet::OnCommandHelp(WPARAM wp, LPARAM lp) {
  if (CPropertyPage* page = GetActivePage()) page->SendMessage(WM_COMMANDHELP, wp, lp);
  return TRUE;
}

LRESULT CQDKPropertySheet::OnHelpMsg(WPARAM, LPARAM lp) {
  CWPropertyPage* page = ActivePage();
  return page ? page->OnHelpInfo(reinterpret_cast<HELPINFO*>(lp)) : Default();
}

LRESULT CQDKPropertySheet::OnContextMenuMsg(WPARAM wp, LPARAM lp) {
  CWPropertyPage* page = ActivePage();
  return page ? reinterpret_cast<LRESULT>(page->OnContextMenu(reinterpret_cast<HWND>(wp), CPoint(lp))) : Default();
}
