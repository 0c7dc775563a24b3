// The Confirmation page (see optconfirm.h).
#include "optconfirm.h"

#include "cspref.h"
#include "csworkspace.h"
#include "optionsres.h"
#include "optstore.h"

CDlgOptionsConfirmation::CDlgOptionsConfirmation() : CWPropertyPage(IDD_OPTIONS_CONFIRMATION) {}

BOOL CDlgOptionsConfirmation::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  if (CUserPreferences* prefs = OptionsPreferences()) {
    SetChecked(m_hWnd, IDC_CNF_AFTER_SEND, IsOn(prefs->AfterEachSend));
    SetChecked(m_hWnd, IDC_CNF_DELETE_MACRO, IsOn(prefs->DeleteMacro));
    SetChecked(m_hWnd, IDC_CNF_DELETE_REPORT, IsOn(prefs->DeleteReport));
    SetChecked(m_hWnd, IDC_CNF_DELETE_SEARCH, IsOn(prefs->DeleteSearch));
  }
  return TRUE;
}

void CDlgOptionsConfirmation::SaveSettings() {
  CUserPreferences* prefs = OptionsPreferences();
  if (!prefs) return;
  StoreFlag(prefs->AfterEachSend, IsChecked(m_hWnd, IDC_CNF_AFTER_SEND));
  StoreFlag(prefs->DeleteMacro, IsChecked(m_hWnd, IDC_CNF_DELETE_MACRO));
  StoreFlag(prefs->DeleteReport, IsChecked(m_hWnd, IDC_CNF_DELETE_REPORT));
  StoreFlag(prefs->DeleteSearch, IsChecked(m_hWnd, IDC_CNF_DELETE_SEARCH));
  // A log file that cannot be opened is the Logging and Advanced pages'
  // concern; this page accepts either way.
  OptionsWorkspace()->ApplyLoggingSettings();
}

BOOL CDlgOptionsConfirmation::OnApply() {
  SaveSettings();
  return CWPropertyPage::OnApply();
}

void CDlgOptionsConfirmation::OnOK() { SaveSettings(); }
