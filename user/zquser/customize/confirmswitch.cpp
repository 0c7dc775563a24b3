// The save question before a form window changes over.
#include "confirmswitch.h"

BEGIN_MESSAGE_MAP(CConfirmSwitchViewDlg, CZQUserWDialog)
  ON_BN_CLICKED(IDC_CONFIRM_SWITCH_YES, &ThisClass::OnYes)  // void ()
  ON_BN_CLICKED(IDC_CONFIRM_SWITCH_NO, &ThisClass::OnNo)
END_MESSAGE_MAP()

CConfirmSwitchViewDlg::CConfirmSwitchViewDlg(CWnd* pOwnerView, int& saveFirst)
    : CZQUserWDialog(IDD_CONFIRM_SWITCH_VIEW, pOwnerView), m_saveFirst(saveFirst)
{
}

BOOL CConfirmSwitchViewDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  ::SendDlgItemMessageA(m_hWnd, IDC_CONFIRM_SWITCH_ICON, STM_SETICON, WPARAM(LoadIcon(nullptr, IDI_EXCLAMATION)), 0);
  MessageBeep(MB_ICONEXCLAMATION);
  return TRUE;
}

void CConfirmSwitchViewDlg::Answer(int saveFirst)
{
  m_saveFirst = saveFirst;
  EndDialog(1);
}
