// The workflow consent dialog and the gate's prompt (see wfconsentdlg.h).
#include "wfconsentdlg.h"

#include <initializer_list>

#include "afxmod.h"
#include "osres.h"
#include "zfcmsg.h"
#include "zquserres.h"

BEGIN_MESSAGE_MAP(CWorkflowConsentDlg, CZQUserWDialog)
  ON_BN_CLICKED(IDC_CONSENT_ALWAYS, &CWorkflowConsentDlg::OnAlways)  // void ()
END_MESSAGE_MAP()

namespace {

CGNString Filled(long nString, std::initializer_list<const char*> args)
{
  CGNString format, text;
  OSLoadString(format, nString);
  FillMessageText(text, format, args.begin(), int(args.size()));
  return text;
}

// Whether a question can be seen: the process's window station must be
// the interactive one.
bool HasVisibleDesktop()
{
  USEROBJECTFLAGS flags{};
  HWINSTA station = GetProcessWindowStation();
  return station && GetUserObjectInformationA(station, UOI_FLAGS, &flags, sizeof flags, nullptr) &&
         (flags.dwFlags & WSF_VISIBLE) != 0;
}

class CConsentDialogPrompt : public CWorkflowConsentPrompt {
 public:
  ConsentAnswer AskWorkflowConsent(const WorkflowConsentRequest& request) override {
    if (!HasVisibleDesktop()) return ConsentAnswer::kRefuse;
    CWorkflowConsentDlg dlg(request, AfxGetMainWnd());
    dlg.DoModal();
    return dlg.m_answer;
  }
};

}  // namespace

CWorkflowConsentDlg::CWorkflowConsentDlg(const WorkflowConsentRequest& request, CWnd* parent)
    : CZQUserWDialog(IDD_WORKFLOW_CONSENT, parent), m_request(request) {}

CGNString CWorkflowConsentDlg::FormatRequest(const WorkflowConsentRequest& r) {
  const CGNString kind = WorkflowReachName(r.reach);
  const CGNString target = r.reach == WorkflowReach::kDDE
                               ? Filled(IDS_CONSENT_DDE_TARGET, {r.target, r.topic, r.program})
                               : r.target;
  return Filled(IDS_CONSENT_REQUEST, {r.server, r.activeLink, kind, target});
}

BOOL CWorkflowConsentDlg::OnInitDialog() {
  CZQUserWDialog::OnInitDialog();
  SetDlgItemText(IDC_CONSENT_TEXT, FormatRequest(m_request));
  ::SetFocus(GetDlgItem(IDCANCEL));
  return FALSE;
}

void CWorkflowConsentDlg::OnOK() {
  m_answer = ConsentAnswer::kAllowOnce;
  EndDialog(IDOK);
}

void CWorkflowConsentDlg::OnAlways() {
  m_answer = ConsentAnswer::kAlwaysForServer;
  EndDialog(IDC_CONSENT_ALWAYS);
}

void CWorkflowConsentDlg::OnCancel() {
  m_answer = ConsentAnswer::kRefuse;
  EndDialog(IDCANCEL);
}

CWorkflowConsentPrompt& WorkflowConsentDialog() {
  static CConsentDialogPrompt prompt;
  return prompt;
}
