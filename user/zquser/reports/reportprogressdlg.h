// CReportProgressDialog: the progress a report run reports, shown in the
// program's progress window over the main window while the run lasts; its
// Cancel reaches the run.
#pragma once

#include "progressdlg.h"
#include "reportprogress.h"

class CReportProgressDialog : public CReportProgress {
public:
  // Shows the window (without a main window, or when it cannot be made,
  // the run goes on without one).
  CReportProgressDialog();
  ~CReportProgressDialog() override;
  CReportProgressDialog(const CReportProgressDialog&) = delete;
  CReportProgressDialog& operator=(const CReportProgressDialog&) = delete;

  void SetText(const char* pszText) override { m_handle.SetStatus(pszText); }
  void SetRange(int nLow, int nHigh) override { m_handle.SetRange(nLow, nHigh); }
  void SetStep(int nStep) override { m_handle.SetStep(nStep); }
  int SetPos(int nPos) override { return m_handle.SetPos(nPos); }
  int OffsetPos(int nAmount) override { return m_handle.OffsetPos(nAmount); }
  int StepIt() override { return m_handle.StepIt(); }
  int CheckCancel() override { return m_handle.CheckCancelButton(); }

private:
  CProgressDlg m_dialog;
  CProgressHandle m_handle;
};
