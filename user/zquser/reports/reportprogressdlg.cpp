// The progress window of report runs (see reportprogressdlg.h).
#include "reportprogressdlg.h"

#include "afxwin.h"

CReportProgressDialog::CReportProgressDialog() : m_handle(nullptr)
{
  if (CWnd* pMain = AfxGetMainWnd(); pMain && m_dialog.Create(pMain))
    m_handle = CProgressHandle(&m_dialog);
}

CReportProgressDialog::~CReportProgressDialog()
{
  if (m_dialog.m_hWnd)
    m_dialog.DestroyWindow();
}
