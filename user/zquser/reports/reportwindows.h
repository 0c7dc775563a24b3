// CReportWindows: the program's reports, which the application owns (one
// per program): the report windows opened on a results list or for a
// form's requests and search, the report runs of the sessions' macros and
// workflow, the screen report of a run, the hand-over of a run to another
// program, the report windows' say before the program ends and the report
// engine library.
//
// The main window's part (its toolbar while a report window is active) is
// the main frame's: it sets the switch when it is made.
#pragma once

#include <windows.h>

#include "appservice.h"

class CAppAdapter;
class CCSSchema;
class CFieldIdTextList;
class CGNString;
class CMDIQueryReportDoc;
class COpenWindowInfo;
class CQDKSession;
class CReportDefinition;
class CReportOutput;
class CZQEntryListList;
class CZQServer;

class CReportWindows : public CAppService<CReportWindows> {
public:
  ~CReportWindows();

  // A report window on the active form window's results: its form, server,
  // selected requests (final) and search; null when no form window is
  // active or the window cannot open.
  CMDIQueryReportDoc* OpenReportWindow();
  // A report window on the form of the session the record names (the
  // default session's when none) with the record's requests (final), search
  // values and text; null when it cannot open.
  CMDIQueryReportDoc* OpenReportWindow(CZQServer& server, const CGNString& form, COpenWindowInfo& info);
  // Before the program ends: each report window asks about its changed
  // style (their template is not the application's); false when one
  // refuses.
  bool CanCloseAll();

  // The report windows' toolbar in the main window while one is active;
  // when it goes (bShow false), the toolbar of the window activated next:
  // a form window's mode, else the standard one. Nothing happens until the
  // main frame sets the switch.
  using ToolbarSwitch = void (*)(bool bShow, HWND hNext);
  void SetToolbarSwitch(ToolbarSwitch pSwitch) { m_pToolbarSwitch = pSwitch; }
  void ShowReportToolbar(bool bShow, HWND hNext);

  // The report runs of a session's macros and workflow: to a file (an
  // empty name asks for one) and to the printer (with a copy of the
  // style).
  bool ReportToFile(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                    const CZQEntryListList& entries, const CFieldIdTextList& queryPairs, const CGNString& queryText,
                    CGNString& fileName, bool& bAppend, CAppAdapter* pSession);
  bool PrintReport(CZQServer& server, CCSSchema& form, const CReportDefinition& definition,
                   const CZQEntryListList& entries, const CFieldIdTextList& queryPairs, const CGNString& queryText,
                   CAppAdapter* pSession);

  // Shows a screen run's output (screenrepopen.cpp): in the external
  // viewer of the "Report" preferences when it is enabled, else, or when
  // the viewer cannot start (1975, and the viewer is switched off), in a
  // new screen report window registered with the session and the flag.
  // False when neither shows it.
  bool OpenScreenReport(CZQServer& server, const char* pszForm, const CReportOutput& output, CQDKSession* pSession,
                        int nFlag);
  // Hands a run's report file to a program of "dde.ini" over DDE; false
  // when it was not handed over.
  bool TransferToApplication(const CReportOutput& output, CAppAdapter* pSession, const CGNString& application);

  // The report engine library, loaded once from the program's folder or
  // the system folder and kept until the reports go; null when neither
  // holds it.
  HMODULE LoadCrystalEngine();

private:
  ToolbarSwitch m_pToolbarSwitch = nullptr;
  HMODULE m_hCrystal = nullptr;
};

// The application's reports (null when the process has no user client
// application).
inline CReportWindows* GetReportWindows() { return CReportWindows::GetInstance(); }
