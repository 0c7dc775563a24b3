// CErrorDlg: the message box of one status list, captioned and with a
// system icon by severity; DisplayStatusList, the one way the program's
// windows show a status list to the user.
#pragma once

#include "afxctrl.h"
#include "genstr.h"
#include "zquserwdlg.h"

class CZQStatusList;

class CErrorDlg : public CZQUserWDialog {
 public:
  explicit CErrorDlg(CWnd* parent = nullptr);

  // Severities: 0 note, 1 warning, 2 error, 3 fatal (shown as an error),
  // 5 prompt; any other is an error without an icon. An empty text shows
  // nothing and answers 1; otherwise the dialog's result.
  int Show(int severity, const char* text);
  // The dialog is shown only through Show: this answers 1 and shows nothing.
  INT_PTR DoModal() override { return 1; }

  BOOL OnInitDialog() override;

 private:
  CStatic m_icon;
  CEdit m_edit;
  CGNString m_text;
  int m_severity = 0;
};

// The severity a status list is shown with: that of its highest message
// type (a warning under an error shows as an error, fatal as an error);
// prompts and notes rank below warnings.
int StatusListSeverity(CZQStatusList& list);

// Lets the current session settle a connection held elsewhere (which it
// may take out of the list), then shows the list's texts, one line per
// item, with the list's severity; an empty list shows nothing.
void DisplayStatusList(CZQStatusList& list);
