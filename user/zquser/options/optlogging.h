// CDlgOptionsLogging: the Options page of the workflow log: the client's
// own records (active links, macros), the servers' logs (API, database,
// filters; usable only for a user the servers allow and no server older
// than 4.5) and the log file. Saving hands the switches to the
// application, which opens or moves the log and tells the servers.
#pragma once

#include "afxstr.h"
#include "qdkpropsheet.h"

class CDlgOptionsLogging : public CWPropertyPage {
 public:
  CDlgOptionsLogging();

  BOOL OnInitDialog() override;
  BOOL OnApply() override;
  // The application's answer; false without preferences.
  bool SaveSettings();
  // A file that exists and is no folder, or a new file in an existing
  // folder (a name without a folder counts as in the current one).
  static bool IsValidLogPath(const CString& path);

  int m_bActiveLinks = 0, m_bMacro = 0, m_bApi = 0, m_bDatabase = 0, m_bFilter = 0;
  CString m_file;
  bool m_bServerLogsUsable = false;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnBrowseLogFile();
  // The servers' logs may be switched here: the user may, and no server is
  // older than 4.5.
  static bool ServerLogsUsable();
  DECLARE_MESSAGE_MAP()
};
