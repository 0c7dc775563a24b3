// The Report To Application dialog (see reportddeappdlg.h).
#include "reportddeappdlg.h"

#include "ddetransfer.h"

BOOL CReportDDEAppDlg::OnInitDialog()
{
  CZQUserWDialog::OnInitDialog();
  CComboBox list;
  list.Attach(GetDlgItem(IDC_DDE_APP_LIST));
  for (int i = 0; m_pNames && i < m_pNames->GetCount(); ++i)
    list.AddString(*m_pNames->GetItem(i));
  list.SetCurSel(0);
  list.Detach();
  return TRUE;
}

void CReportDDEAppDlg::OnOK()
{
  CComboBox list;
  list.Attach(GetDlgItem(IDC_DDE_APP_LIST));
  const int nSelected = list.GetCurSel();
  // The names were kept within the dialog's limit when "dde.ini" was read.
  const CString name = nSelected >= 0 ? list.GetLBText(nSelected) : CString();
  list.Detach();
  m_application = name.GetLength() <= int(kMaxDdeApplicationName) ? (const char*)name : "";
  CZQUserWDialog::OnOK();
}
