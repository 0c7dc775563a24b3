// The "Something Occurred" dialog (see errorhandlerdlg.h).
#include "errorhandlerdlg.h"

#include "osres.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CErrorHandlerDlg, CZQUserWDialog)
  ON_BN_CLICKED(IDC_HANDLER_TOGGLE_DETAILS, &CErrorHandlerDlg::OnToggleDetails)  // void ()
  ON_BN_CLICKED(IDC_HANDLER_CANCEL, &CErrorHandlerDlg::OnCancelButton)           // void ()
END_MESSAGE_MAP()

namespace {

// Space left under the last visible part.
constexpr int kBottomGap = 5;

}  // namespace

CErrorHandlerDlg::CErrorHandlerDlg(const CGNString* caption, const char* problem, const char* hint,
                                   const char* details, CWnd* parent, int cancelTextId)
    : CZQUserWDialog(IDD_ERROR_HANDLER, parent), m_problemText(problem), m_hintText(hint), m_pCaption(caption),
      m_nCancelTextId(cancelTextId) {
  CGNString text(details ? details : "");
  text.ClientFormat();
  m_detailsText = static_cast<const char*>(text);
}

void CErrorHandlerDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_HANDLER_PROBLEM, m_problemText);
  DDX_Text(dx, IDC_HANDLER_HINT, m_hintText);
  DDX_Text(dx, IDC_HANDLER_DETAILS, m_detailsText);
}

BOOL CErrorHandlerDlg::OnInitDialog() {
  CZQUserWDialog::OnInitDialog();
  m_details.Attach(GetDlgItem(IDC_HANDLER_DETAILS));
  m_hintLabel.Attach(GetDlgItem(IDC_HANDLER_HINT_LABEL));
  m_hint.Attach(GetDlgItem(IDC_HANDLER_HINT));
  if (m_pCaption) SetWindowText(*m_pCaption);
  m_hintLabel.EnableWindow(!m_hintText.IsEmpty());
  ::EnableWindow(GetDlgItem(IDC_HANDLER_TOGGLE_DETAILS), !m_detailsText.IsEmpty());
  if (m_nCancelTextId > 0) {
    CGNString text;
    OSLoadString(text, m_nCancelTextId);
    HWND cancel = GetDlgItem(IDC_HANDLER_CANCEL);
    ::SetWindowTextA(cancel, text);
    SetWindowLongPtrA(cancel, GWL_STYLE, GetWindowLongPtrA(cancel, GWL_STYLE) | WS_VISIBLE);
  }
  LayOut();
  ApplyForeground();
  return TRUE;
}

void CErrorHandlerDlg::SetForeground(BOOL on) {
  m_bForeground = on;
  if (m_hWnd) ApplyForeground();
}

void CErrorHandlerDlg::ApplyForeground() {
  if (m_bForeground) {
    SetForegroundWindow(m_hWnd);
    SetWindowPos(HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  } else {
    SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, GetWindowLongPtrA(m_hWnd, GWL_EXSTYLE) & ~WS_EX_TOPMOST);
  }
}

void CErrorHandlerDlg::OnToggleDetails() {
  m_bDetailsShown = !m_bDetailsShown;
  LayOut();
}

void CErrorHandlerDlg::LayOut() {
  CGNString label;
  OSLoadString(label, m_bDetailsShown ? IDS_HIDE_DETAILS : IDS_SHOW_DETAILS);
  SetDlgItemText(IDC_HANDLER_TOGGLE_DETAILS, label);
  RECT window, last;
  GetWindowRect(&window);
  ::GetWindowRect(m_bDetailsShown ? m_details.m_hWnd : m_hint.m_hWnd, &last);
  MoveWindow(RECT{window.left, window.top, window.right, last.bottom + kBottomGap});
}
