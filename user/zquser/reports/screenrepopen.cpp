// The showing of a screen run's output (see reportwindows.h): the external
// viewer the user configured, else a screen report window (a new MDI child
// of the main frame through the screen report template).
#include <string.h>

#include "afxmdi.h"
#include "appsessions.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "cspref.h"
#include "formdoc.h"
#include "formviews.h"
#include "osprocess.h"
#include "qdksession.h"
#include "reportwindows.h"
#include "schemaview.h"
#include "screenrepdoc.h"
#include "screenrepframe.h"
#include "screenrepview.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

// The template is no application's: it loads its menu itself, which each
// screen report puts on the main window's bar while it is active.
CDocTemplate& ScreenReportTemplate()
{
  static CMultiDocTemplate tmpl(IDR_SCREEN_REPORT, RUNTIME_CLASS(CMDIScreenReportDoc),
                                RUNTIME_CLASS(CMDIScreenReportWnd), RUNTIME_CLASS(CMDIScreenReportView));
  static const bool s_bLoaded = (tmpl.LoadTemplate(), true);
  (void)s_bLoaded;
  return tmpl;
}

// Starts the viewer on the file; on failure 1975 with the system's text,
// and the viewer is switched off.
bool StartExternalViewer(CUserPreferences& prefs, const CGNString& path)
{
  CGNString commandLine = prefs.ExternalViewer;
  commandLine += " \"";
  commandLine += path;
  commandLine += "\"";
  CGNString errorText;
  if (OSRunAsyncProcess(commandLine, errorText))
    return true;
  CZQStatusList status;
  status.AddMessageWithDetails(IDS_REPORT_VIEWER_FAILED, errorText, ZQRETURN_ERROR);
  CAppSessions* pSessions = GetAppSessions();
  if (CAppAdapter* pDefault = pSessions ? pSessions->GetDefaultSession() : nullptr)
    CCSStatusError(pDefault, 0, status).Report();
  prefs.ExternalViewerEnabled = "0";
  prefs.ExternalViewerEnabled.Save();
  return false;
}

// The title of the first open form window of the session on the form and
// server, for a request; empty when none has one.
CGNString FormWindowTitle(CQDKSession* pSession, const char* pszForm, const char* pszServer)
{
  std::vector<CMDISchemaView*> views;
  if (CFormViews* pViews = GetFormViews())
    pViews->GetViewsOfSession(views, pSession);
  CGNString title;
  for (CMDISchemaView* pView : views) {
    CMDIFormDoc* pDoc = pView->GetDocument();
    if (!pDoc || _stricmp(pDoc->GetFormName(), pszForm) != 0 ||
        _stricmp(pDoc->GetServerName().GetName(), pszServer) != 0)
      continue;
    pDoc->GetViewLabel(206, title);
    if (!title.IsEmpty())
      break;
  }
  return title;
}

}  // namespace

bool CReportWindows::OpenScreenReport(CZQServer& server, const char* pszForm, const CReportOutput& output,
                                      CQDKSession* pSession, int nFlag)
{
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  if (pPrefs && strcmp(pPrefs->ExternalViewerEnabled, "1") == 0 &&
      StartExternalViewer(*pPrefs, output.m_outputPath))
    return true;

  const char* pszServer = server.GetServerName();
  const CGNString title = FormWindowTitle(pSession, pszForm, pszServer);
  auto* pDoc = static_cast<CMDIScreenReportDoc*>(ScreenReportTemplate().OpenDocumentFile(nullptr));
  if (!pDoc)
    return false;
  pDoc->AttachSession(pSession, nFlag);
  pDoc->ShowScreenReport(pszServer, pszForm, title, output);
  return true;
}
