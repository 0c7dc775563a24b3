// The options' General page (see prefgeneral.h).
#include "prefgeneral.h"

#include <cstdlib>
#include <cstring>

#include "afxcomdlg.h"
#include "notifyapp.h"
#include "notifyres.h"
#include "prefsheet.h"

namespace {

const char kRunValue[] = "ZQ System Alert";
// Ports a listener can take.
constexpr int kHighestPort = 65535;

// The system's text for an error code.
CString SystemErrorText(LONG code) {
  char text[512] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, DWORD(code), 0, text,
                 sizeof text, nullptr);
  return CString(text);
}

}  // namespace

BEGIN_MESSAGE_MAP(CPrefOneDlg, CWPropertyPage)
  ON_BN_CLICKED(IDC_ALERT_AUTOSTART, &CPrefOneDlg::OnAutoStart)                    // void ()
  ON_BN_CLICKED(IDC_ALERT_LOG, &CPrefOneDlg::OnEnableLogging)                      // void ()
  ON_BN_CLICKED(IDC_ALERT_LOG_BROWSE, &CPrefOneDlg::OnBrowseLogFile)               // void ()
  ON_CONTROL(EN_KILLFOCUS, IDC_ALERT_LOG_FILE, &CPrefOneDlg::OnLogFileKillFocus)  // void ()
END_MESSAGE_MAP()

CPrefOneDlg::CPrefOneDlg(CPrefSheet* sheet) : CWPropertyPage(IDD_ALERT_GENERAL, 0), m_pSheet(sheet) {}

void CPrefOneDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Check(dx, IDC_ALERT_AUTOSTART, m_bStartWithWindows);
  DDX_Check(dx, IDC_ALERT_PROMPT_LOGIN, m_bPromptForLogin);
  DDX_Check(dx, IDC_ALERT_DISPLAY_SUMMARY, m_bDisplaySummary);
  DDX_Text(dx, IDC_ALERT_LISTEN_PORT, m_nListenPort);
  DDV_MinMaxInt(dx, m_nListenPort, 0, kHighestPort);
  DDX_Check(dx, IDC_ALERT_LOG, m_bLog);
  DDX_Text(dx, IDC_ALERT_LOG_FILE, m_logFile);
}

BOOL CPrefOneDlg::OnInitDialog() {
  CWPropertyPage::OnInitDialog();
  ::EnableWindow(GetDlgItem(IDC_ALERT_PROMPT_LOGIN), !NotifierApp()->m_bForbidSave);
  UpdateData(FALSE);
  return TRUE;
}

void CPrefOneDlg::EnableLogFile(BOOL on) {
  ::EnableWindow(GetDlgItem(IDC_ALERT_LOG_FILE), on);
  ::EnableWindow(GetDlgItem(IDC_ALERT_LOG_BROWSE), on);
}

LONG CPrefOneDlg::WriteRunValue(bool on) {
  HKEY key = nullptr;
  LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, m_runKey, 0, KEY_SET_VALUE, &key);
  if (rc != ERROR_SUCCESS) return rc;
  if (on) {
    // Quoted, so that a path with blanks names the program and no more.
    CString command = CString("\"") + NotifierApp()->m_programPath + "\"";
    rc = RegSetValueExA(key, kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(static_cast<const char*>(command)),
                        DWORD(command.GetLength() + 1));
  } else {
    rc = RegDeleteValueA(key, kRunValue);
    if (rc == ERROR_FILE_NOT_FOUND) rc = ERROR_SUCCESS;
  }
  RegCloseKey(key);
  return rc;
}

void CPrefOneDlg::OnAutoStart() {
  UpdateData(TRUE);
  LONG rc = WriteRunValue(m_bStartWithWindows != 0);
  if (rc == ERROR_SUCCESS) return;
  CString text;
  text.Format(LoadText(IDS_ALERT_RUN_KEY_FAILED), static_cast<const char*>(SystemErrorText(rc)));
  AfxMessageBox(text, MB_OK | MB_ICONERROR);
  m_bStartWithWindows = !m_bStartWithWindows;
  UpdateData(FALSE);
}

void CPrefOneDlg::OnEnableLogging() {
  UpdateData(TRUE);
  EnableLogFile(m_bLog);
  ::SetFocus(GetDlgItem(IDC_ALERT_LOG_FILE));
}

void CPrefOneDlg::OnBrowseLogFile() {
  UpdateData(TRUE);
  char drive[_MAX_DRIVE] = "", dir[_MAX_DIR] = "";
  _splitpath(m_logFile, drive, dir, nullptr, nullptr);
  CString folder = CString(drive) + dir;
  CString filter = LoadText(IDS_ALERT_LOG_FILTER);
  CString title = LoadText(IDS_ALERT_LOG_TITLE);
  CFileDialog dialog(TRUE, "LOG", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter, this);
  dialog.m_ofn.lpstrTitle = title;
  dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return;
  m_logFile = dialog.GetPathName();
  UpdateData(FALSE);
  OnLogFileKillFocus();
}

void CPrefOneDlg::OnLogFileKillFocus() {
  UpdateData(TRUE);
  if (!m_logFile.IsEmpty() && !strchr(m_logFile, '.')) m_logFile += ".log";
  UpdateData(FALSE);
}

BOOL CPrefOneDlg::OnKillActive() {
  UpdateData(TRUE);
  return CWPropertyPage::OnKillActive();
}

BOOL CPrefOneDlg::OnApply() {
  UpdateData(TRUE);
  if (!m_logFile.IsEmpty() || !m_bLog) {
    m_pSheet->SetApplied();
    return CWPropertyPage::OnApply();
  }
  m_pSheet->SetActivePage(0);
  AfxMessageBox(LoadText(IDS_ALERT_LOG_FILE_MISSING), MB_OK);
  ::SetFocus(GetDlgItem(IDC_ALERT_LOG_FILE));
  return FALSE;
}
