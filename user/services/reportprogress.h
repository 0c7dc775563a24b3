// CReportProgress: what a report run tells the person waiting for it (the
// text and bar of a progress dialog) and where it learns of a cancel. The
// services hold no window: this base does nothing and answers 0, and the
// program that shows a progress dialog attaches one by deriving from it.
#pragma once

class CReportProgress {
public:
  virtual ~CReportProgress() = default;

  virtual void SetText(const char* /*pszText*/) {}
  virtual void SetRange(int /*nLow*/, int /*nHigh*/) {}
  virtual void SetStep(int /*nStep*/) {}
  // The three moves let waiting window messages through first.
  virtual int SetPos(int /*nPos*/) { return 0; }
  virtual int OffsetPos(int /*nAmount*/) { return 0; }
  virtual int StepIt() { return 0; }
  // Lets waiting window messages through; answers and clears the cancel
  // request.
  virtual int CheckCancel() { return 0; }
};
