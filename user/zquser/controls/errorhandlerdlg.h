// CErrorHandlerDlg: "Something Occurred", a problem with a hint, details
// that open below on request and an optional Cancel button.
#pragma once

#include "afxctrl.h"
#include "genstr.h"
#include "zquserwdlg.h"

class CErrorHandlerDlg : public CZQUserWDialog {
 public:
  // The caption is the caller's and is not copied: it lives while the
  // dialog runs. `cancelTextId` 0 or less: no Cancel button.
  CErrorHandlerDlg(const CGNString* caption, const char* problem, const char* hint, const char* details,
                   CWnd* parent, int cancelTextId);

  // Foreground: the dialog comes to the front and above the other windows
  // that are not topmost; otherwise it stops being topmost. Applied at once
  // when the dialog is showing.
  void SetForeground(BOOL on);
  BOOL AreDetailsShown() const { return m_bDetailsShown; }

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnToggleDetails();
  void OnCancelButton() { EndDialog(IDCANCEL); }
  // The window ends 5 pixels below the details (shown) or the hint.
  void LayOut();
  void ApplyForeground();

  CEdit m_details;
  CStatic m_hintLabel;
  CStatic m_hint;
  CString m_problemText;
  CString m_hintText;
  CString m_detailsText;
  BOOL m_bDetailsShown = FALSE;
  const CGNString* m_pCaption;
  int m_nCancelTextId;
  BOOL m_bForeground = FALSE;
  DECLARE_MESSAGE_MAP()
};
