// The printing progress window and the abort procedure of report printing.
#include "printingdlg.h"

#include "afxids.h"
#include "afxwin.h"

bool CPrintingDialog::s_bUserAbort = false;

CPrintingDialog::CPrintingDialog(CWnd* pParent) : CDialog(AFX_IDD_PRINTDLG, pParent)
{
  Create(AFX_IDD_PRINTDLG, pParent);
  s_bUserAbort = false;
}

BOOL CPrintingDialog::OnInitDialog()
{
  // The application's title: string AFX_IDS_APP_TITLE when the program
  // has one.
  if (CWinApp* pApp = AfxGetApp())
    SetWindowText(pApp->m_strAppName);
  CenterWindow();
  return CDialog::OnInitDialog();
}

void CPrintingDialog::OnCancel()
{
  s_bUserAbort = true;
  CDialog::OnCancel();
}

BOOL CALLBACK CPrintingDialog::AbortProc(HDC, int)
{
  MSG msg;
  while (!s_bUserAbort && ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
    if (!AfxGetThread() || !AfxGetThread()->PumpMessage())
      return FALSE;
  }
  return !s_bUserAbort;
}
