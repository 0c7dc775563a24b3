// CProgressDlg: the modeless progress window of long report runs, with a
// bar, its percentage, a status line and a Cancel button. The working code
// drives it step by step; each step pumps the thread's waiting messages so
// the windows stay responsive, and the work polls CheckCancelButton.
#pragma once

#include "afxctrl.h"
#include "afxdlg.h"

class CProgressDlg;

// What report runs hold of the dialog: each call is forwarded to it, and
// answers 0 without one.
class CProgressHandle {
 public:
  explicit CProgressHandle(CProgressDlg* dlg) : m_pDlg(dlg) {}
  void SetStatus(const char* text);
  void SetRange(int lower, int upper);
  void SetStep(int step);
  int SetPos(int pos);
  int OffsetPos(int delta);
  int StepIt();
  int CheckCancelButton();

 private:
  CProgressDlg* m_pDlg;
};

class CProgressDlg : public CDialog {
 public:
  // `captionId` 0: "Progress".
  explicit CProgressDlg(UINT captionId = 0);
  ~CProgressDlg() override;

  // Disables the owner while the window shows; false (the owner enabled
  // again) when the window could not be made.
  BOOL Create(CWnd* parent = nullptr);
  void SetStatus(const char* text);
  void SetRange(int lower, int upper);
  void SetStep(int step);
  // Each pumps the waiting messages first and answers the bar's previous
  // position.
  int SetPos(int pos);
  int OffsetPos(int delta);
  int StepIt();
  // Pumps the waiting messages (at most every kCancelPumpMs: a long run
  // asks for each of thousands of items, and a pass of the message loop
  // costs more than many of them); answers whether Cancel was pressed
  // since the last call.
  int CheckCancelButton();
  // Gives the owner its input back.
  BOOL DestroyWindow() override;

  CProgressHandle* GetHandle() { return &m_handle; }
  // The percentage shown for a position: clamped to 0..100, 0 for an empty
  // range.
  static int PercentFor(int pos, int lower, int upper);

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // Enter does not end the window; Cancel only raises the flag.
  void OnOK() override {}
  void OnCancel() override { m_bCancel = TRUE; }

 private:
  void PumpMessages();
  void UpdatePercent(int pos);

  CProgressCtrl m_progress;
  UINT m_nCaptionID;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nStep = 5;
  int m_bCancel = FALSE;
  static constexpr DWORD kCancelPumpMs = 50;
  DWORD m_nLastPump = 0;  // tick of the last pump
  int m_bParentDisabled = FALSE;
  HWND m_hOwner = nullptr;
  CProgressHandle m_handle;
};
