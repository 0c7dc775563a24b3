// CWorkflowConsentDlg: the question the consent gate puts to the user
// before workflow reaches beyond the program: it names the server, the
// active link, the kind and exactly what would be reached, and answers
// Allow once, Always for this server or Refuse (also Escape and the
// close box). Refuse is the default button, so that Enter allows nothing.
//
// WorkflowConsentDialog() is the gate's prompt that the program registers
// at start-up; it refuses without asking when the process has no visible
// desktop to show the question on.
#pragma once

#include "cswfconsent.h"
#include "zquserwdlg.h"

class CWorkflowConsentDlg : public CZQUserWDialog {
 public:
  explicit CWorkflowConsentDlg(const WorkflowConsentRequest& request, CWnd* parent = nullptr);

  // The answer, read after DoModal.
  ConsentAnswer m_answer = ConsentAnswer::kRefuse;

  BOOL OnInitDialog() override;
  // The text the dialog shows for the request.
  static CGNString FormatRequest(const WorkflowConsentRequest& request);

 protected:
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnAlways();

  WorkflowConsentRequest m_request;
  DECLARE_MESSAGE_MAP()
};

CWorkflowConsentPrompt& WorkflowConsentDialog();
