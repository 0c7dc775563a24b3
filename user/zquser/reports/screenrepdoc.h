// CMDIScreenReportDoc: the document of a screen report window, which shows
// a report run's output file read-only (CMDIScreenReportView). It has no
// contents of its own: it keeps the session the window belongs to, in whose
// document list it stays while it is open, and gives the window its title.
#pragma once

#include "afxdoc.h"

class CQDKSession;
class CReportOutput;

class CMDIScreenReportDoc : public CDocument {
  DECLARE_DYNCREATE(CMDIScreenReportDoc)

public:
  // Keeps the session and the opener's flag (1 for the application's
  // screen reports) and joins the session's document list.
  void AttachSession(CQDKSession* pSession, int nFlag);
  // The title "Report Preview -- " with the title name (the form name when
  // it is empty) and, unless the program was started for one application
  // and server, the server in parentheses; then the first view shows the
  // run's output file.
  void ShowScreenReport(const char* pszServer, const char* pszForm, const char* pszTitleName,
                        const CReportOutput& output);

  CQDKSession* GetSession() const { return m_pSession; }
  int GetFlag() const { return m_nFlag; }

  // Leaves the session's list, then closes.
  void OnCloseDocument() override;
  // Nothing is stored or loaded.
  void Serialize(CArchive&) override {}

private:
  CQDKSession* m_pSession = nullptr;
  int m_nFlag = 0;
};
