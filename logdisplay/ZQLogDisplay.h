// The log display application: finds a user's workflow log through the user
// client's registry user list and the user's zq.ini, opens it in a coloured
// log window or a real-time window, and keeps the colour of each kind of
// record in section "LogObjectColor" of zq.ini in the default home folder.
#pragma once

#include "ObjectKinds.h"
#include "afxwin.h"

class CZQLogDisplayDoc;
class CZQLogDisplayView;

// The command line plus the switch user=<name>.
class CLogCommandLineInfo : public CCommandLineInfo {
 public:
  CString m_strUserName;
  void ParseParam(const char* param, BOOL flag, BOOL last) override;
};

// The multi-document template of log windows; Real Time Logging swaps its
// classes and resource id for one open.
class CLogDocTemplate : public CMultiDocTemplate {
 public:
  using CMultiDocTemplate::CMultiDocTemplate;
  void SetDocClass(const CRuntimeClass* cls) { m_pDocClass = cls; }
  void SetViewClass(const CRuntimeClass* cls) { m_pViewClass = cls; }
  void SetResourceID(UINT id) { m_nIDResource = id; }
};

// The registry user list the user client keeps under HKEY_CURRENT_USER.
constexpr char kUsersRoot[] = "SOFTWARE\\Zorvic\\ZQUser\\Users";

// Reads value `name` of key `root`\`subkey` (root alone for an empty subkey)
// under HKEY_CURRENT_USER, whatever its type, as text of at most 1023 bytes.
BOOL ReadUsersValue(const char* subkey, const char* name, const char* root, CString& value);

class CZQLogDisplayApp : public CWinApp {
 public:
  CZQLogDisplayApp();
  BOOL InitInstance() override;
  int ExitInstance() override;

  // The log of the user named on the command line, else the log of the
  // user who logged in last; empty when none is found.
  CString FindLogFile();
  BOOL FindUserHome(const char* user, CString& home);
  CString GetDefaultHomePath();
  static CString ReadActiveLinkFile(const char* home);
  void LoadObjectColors();
  COLORREF GetObjectColor(int kind) const { return m_colors[kind]; }
  COLORREF GetObjectColor(const char* key) const;
  void SetObjectColor(int kind, COLORREF color) { m_colors[kind] = color; }
  BOOL IsDefaultColor(int kind) const;
  // The log window opened last through Open Log File (null once closed).
  CZQLogDisplayView* GetLogView() const { return m_pLogView; }
  void ForgetLogView(CZQLogDisplayView* view);

  CLogDocTemplate* m_pDocTemplate = nullptr;
  CLogCommandLineInfo m_cmdInfo;

 protected:
  void OnOpenLogFile();
  void OnRealTimeLogging();
  void OnColorObjects();
  void OnHelpLogDisplay();
  void OnAppAbout();

  CZQLogDisplayDoc* m_pLogDoc = nullptr;
  CZQLogDisplayView* m_pLogView = nullptr;
  COLORREF m_colors[kObjectKindCount] = {};
  DECLARE_MESSAGE_MAP()
};

inline CZQLogDisplayApp* LogDisplayApp() { return static_cast<CZQLogDisplayApp*>(AfxGetApp()); }
