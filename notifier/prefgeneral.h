// CPrefOneDlg: the options' General page: start with Windows (written to
// the machine's Run key at the click), prompt for login, show the summary,
// the listen port and the alert log.
#pragma once

#include "notifyhelp.h"

class CPrefSheet;

class CPrefOneDlg : public CWPropertyPage {
 public:
  explicit CPrefOneDlg(CPrefSheet* sheet);

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  BOOL OnKillActive() override;
  // The log file's edit and browse button follow the log box.
  void EnableLogFile(BOOL on);

  int m_bStartWithWindows = 0;
  int m_bPromptForLogin = 0;
  int m_bDisplaySummary = 0;
  int m_nListenPort = 0;
  int m_bLog = 0;
  CString m_logFile;
  // The key under HKEY_LOCAL_MACHINE that holds the start-up value.
  CString m_runKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnAutoStart();
  void OnEnableLogging();
  void OnBrowseLogFile();
  void OnLogFileKillFocus();
  // Writes or deletes the start-up value; the system's error code.
  LONG WriteRunValue(bool on);

  CPrefSheet* m_pSheet;
  DECLARE_MESSAGE_MAP()
};
