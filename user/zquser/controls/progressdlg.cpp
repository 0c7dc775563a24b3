// The progress window (see progressdlg.h).
#include "progressdlg.h"

#include <algorithm>
#include <cstdio>

#include "afxapp.h"
#include "osres.h"
#include "zquserres.h"

void CProgressHandle::SetStatus(const char* text) {
  if (m_pDlg) m_pDlg->SetStatus(text);
}
void CProgressHandle::SetRange(int lower, int upper) {
  if (m_pDlg) m_pDlg->SetRange(lower, upper);
}
void CProgressHandle::SetStep(int step) {
  if (m_pDlg) m_pDlg->SetStep(step);
}
int CProgressHandle::SetPos(int pos) { return m_pDlg ? m_pDlg->SetPos(pos) : 0; }
int CProgressHandle::OffsetPos(int delta) { return m_pDlg ? m_pDlg->OffsetPos(delta) : 0; }
int CProgressHandle::StepIt() { return m_pDlg ? m_pDlg->StepIt() : 0; }
int CProgressHandle::CheckCancelButton() { return m_pDlg ? m_pDlg->CheckCancelButton() : 0; }

CProgressDlg::CProgressDlg(UINT captionId)
    : CDialog(IDD_PROGRESS), m_nCaptionID(captionId ? captionId : IDS_PROGRESS), m_handle(this) {}

CProgressDlg::~CProgressDlg() {
  if (m_hWnd) DestroyWindow();
}

BOOL CProgressDlg::Create(CWnd* parent) {
  HWND start = parent ? parent->m_hWnd : (AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr);
  m_hOwner = start ? GetAncestor(start, GA_ROOT) : nullptr;
  if (m_hOwner && IsWindowEnabled(m_hOwner)) {
    ::EnableWindow(m_hOwner, FALSE);
    m_bParentDisabled = TRUE;
  }
  if (CDialog::Create(IDD_PROGRESS, parent)) return TRUE;
  if (m_bParentDisabled) ::EnableWindow(m_hOwner, TRUE);
  m_bParentDisabled = FALSE;
  return FALSE;
}

BOOL CProgressDlg::DestroyWindow() {
  if (m_bParentDisabled && m_hOwner) ::EnableWindow(m_hOwner, TRUE);
  m_bParentDisabled = FALSE;
  return CDialog::DestroyWindow();
}

void CProgressDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_PROGRESS_BAR, m_progress); }

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_progress.SetRange(short(m_nLower), short(m_nUpper));
  m_progress.SetStep(m_nStep);
  m_progress.SetPos(m_nLower);
  CGNString caption;
  OSLoadString(caption, long(m_nCaptionID));
  SetWindowText(caption);
  return TRUE;
}

void CProgressDlg::SetStatus(const char* text) { SetDlgItemText(IDC_PROGRESS_STATUS, text); }

void CProgressDlg::SetRange(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  m_progress.SetRange(short(lower), short(upper));
}

void CProgressDlg::SetStep(int step) {
  m_nStep = step;
  m_progress.SetStep(step);
}

int CProgressDlg::SetPos(int pos) {
  PumpMessages();
  int previous = m_progress.SetPos(pos);
  UpdatePercent(pos);
  return previous;
}

int CProgressDlg::OffsetPos(int delta) {
  PumpMessages();
  int previous = m_progress.OffsetPos(delta);
  UpdatePercent(previous + delta);
  return previous;
}

int CProgressDlg::StepIt() {
  PumpMessages();
  int previous = m_progress.StepIt();
  UpdatePercent(previous + m_nStep);
  return previous;
}

int CProgressDlg::CheckCancelButton() {
  if (GetTickCount() - m_nLastPump >= kCancelPumpMs) PumpMessages();
  int cancel = m_bCancel;
  m_bCancel = FALSE;
  return cancel;
}

void CProgressDlg::PumpMessages() {
  m_nLastPump = GetTickCount();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (m_hWnd && IsDialogMessageA(m_hWnd, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

int CProgressDlg::PercentFor(int pos, int lower, int upper) {
  if (upper == lower) return 0;
  long long percent = (static_cast<long long>(pos) - lower) * 100 / (static_cast<long long>(upper) - lower);
  return int(std::clamp(percent, 0LL, 100LL));
}

void CProgressDlg::UpdatePercent(int pos) {
  char text[16];
  snprintf(text, sizeof text, "%d%c", PercentFor(pos, m_nLower, m_nUpper), '%');
  if (GetDlgItemText(IDC_PROGRESS_PERCENT) != text) SetDlgItemText(IDC_PROGRESS_PERCENT, text);
}
