// The screen report's document: its session registration and title.
#include "screenrepdoc.h"

#include "qdksession.h"
#include "screenrepview.h"
#include "startedfor.h"
#include "zquserres.h"

IMPLEMENT_DYNCREATE(CMDIScreenReportDoc, CDocument)

void CMDIScreenReportDoc::AttachSession(CQDKSession* pSession, int nFlag)
{
  m_pSession = pSession;
  m_nFlag = nFlag;
  if (m_pSession)
    m_pSession->AddDocument(this);
}

void CMDIScreenReportDoc::ShowScreenReport(const char* pszServer, const char* pszForm, const char* pszTitleName,
                                           const CReportOutput& output)
{
  CString format;
  format.LoadString(IDS_REPORT_PREVIEW_TITLE);
  CString title;
  title.Format(format, pszTitleName && *pszTitleName ? pszTitleName : pszForm);
  CStartedFor* pStarted = GetStartedFor();
  if (!pStarted || !pStarted->HasCommandLineApplication()) {
    title += " (";
    title += pszServer;
    title += ")";
  }
  SetTitle(title);
  POSITION pos = GetFirstViewPosition();
  if (auto* pView = dynamic_cast<CMDIScreenReportView*>(GetNextView(pos)))
    pView->OpenReportFile(output);
}

void CMDIScreenReportDoc::OnCloseDocument()
{
  if (m_pSession)
    m_pSession->RemoveDocument(this);
  m_pSession = nullptr;
  CDocument::OnCloseDocument();
}
