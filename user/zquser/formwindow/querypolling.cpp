// The Auto Refresh dialog (see querypolling.h).
#include "querypolling.h"

#include <cstdio>
#include <cstdlib>

#include "zquserres.h"

namespace {

constexpr int kMaxDigits = 2;
constexpr char kDefaultMinutes[] = "10";

}  // namespace

LRESULT CPollIntervalEdit::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
  if (msg == WM_CHAR && !(wp >= '0' && wp <= '9') && wp != VK_BACK) {
    MessageBeep(MB_ICONEXCLAMATION);
    return 0;
  }
  return CEdit::WindowProc(msg, wp, lp);
}

BEGIN_MESSAGE_MAP(CQueryListPollingDlg, CZQUserWDialog)
  ON_BN_CLICKED(IDC_POLL_ON, &CQueryListPollingDlg::UpdateControls)   // void ()
  ON_BN_CLICKED(IDC_POLL_OFF, &CQueryListPollingDlg::UpdateControls)  // void ()
  ON_EN_CHANGE(IDC_POLL_MINUTES, &CQueryListPollingDlg::UpdateControls)  // void ()
END_MESSAGE_MAP()

CQueryListPollingDlg::CQueryListPollingDlg(CWnd* pParent) : CZQUserWDialog(IDD_QUERY_POLLING, pParent) {}

void CQueryListPollingDlg::DoDataExchange(CDataExchange* pDX) { DDX_Radio(pDX, IDC_POLL_ON, m_nRadio); }

bool CQueryListPollingDlg::IsAcceptable(bool bOn, const char* pszMinutes)
{
  return !bOn || atoi(pszMinutes ? pszMinutes : "") > 0;
}

BOOL CQueryListPollingDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  m_nRadio = m_bAutoRefresh ? 0 : 1;
  UpdateData(FALSE);
  m_edit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_POLL_MINUTES));
  m_edit.LimitText(kMaxDigits);
  char text[16];
  if (m_bAutoRefresh)
    snprintf(text, sizeof text, "%u", m_nMinutes);
  m_edit.SetWindowText(m_bAutoRefresh ? text : kDefaultMinutes);
  UpdateControls();
  // OK waits for a change.
  ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
  return TRUE;
}

void CQueryListPollingDlg::UpdateControls()
{
  if (!m_edit.m_hWnd)
    return;
  UpdateData(TRUE);
  const bool bOn = m_nRadio == 0;
  m_edit.EnableWindow(bOn);
  ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), IsAcceptable(bOn, m_edit.GetWindowText()));
}

void CQueryListPollingDlg::OnOK()
{
  UpdateData(TRUE);
  m_bAutoRefresh = m_nRadio == 0;
  m_nMinutes = unsigned(atoi(m_edit.GetWindowText()));
  CZQUserWDialog::OnOK();
}
