// The about box.
#include "AboutDlg.h"

#include "osversion.h"
#include "resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  COSBuildVersion version(path);
  version.Init();
  SetDlgItemText(IDC_VERSION, version.GetVersionString());
  return TRUE;
}
