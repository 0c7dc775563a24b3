// The about box.
#include "AboutDlg.h"

#include "ZcmnStandIn.h"
#include "resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  SetDlgItemText(IDC_VERSION, FileVersionString(path));
  return TRUE;
}
