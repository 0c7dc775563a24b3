// The search's "Active Search" window (see canceldlg.h).
#include "canceldlg.h"

#include "osres.h"
#include "popuphelp.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CCancelDlg, CDialog)
  ON_MESSAGE(WM_CONTEXTMENU, &CCancelDlg::OnContextMenuMsg)  // HWND (CWnd*, CPoint)
  ON_MESSAGE(WM_HELP, &CCancelDlg::OnHelpMsg)                // BOOL (HELPINFO*)
END_MESSAGE_MAP()

CCancelDlg::CCancelDlg(CWnd* parent) : CDialog(IDD_CANCEL_SEARCH, parent) {}

void CCancelDlg::ShowStopButton(int show) { ::ShowWindow(GetDlgItem(IDOK), show == 1 ? SW_SHOW : SW_HIDE); }

void CCancelDlg::SetState(long textId) {
  ::EnableWindow(GetDlgItem(IDOK), FALSE);
  CGNString text;
  OSLoadString(text, textId);
  SetDlgItemText(IDC_SEARCH_STATE, text);
}

void CCancelDlg::SetProcessing() { SetState(IDS_PROCESSING_SEARCH); }

void CCancelDlg::OnOK() {
  if (m_hCancelEvent) SetEvent(m_hCancelEvent);
  SetState(IDS_CANCELLING_SEARCH);
}

LRESULT CCancelDlg::OnContextMenuMsg(WPARAM wp, LPARAM lp) {
  return reinterpret_cast<LRESULT>(PopupHelpContextMenu(reinterpret_cast<HWND>(wp), CPoint(lp)));
}

LRESULT CCancelDlg::OnHelpMsg(WPARAM, LPARAM lp) { return PopupHelpInfo(reinterpret_cast<HELPINFO*>(lp)); }
