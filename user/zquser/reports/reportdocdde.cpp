// The report window's run to another program (see ddetransfer.h): the
// program the user picks from "dde.ini", the style adapted to the form it
// reads, the run into a temporary file and the transfer.
#include "csmacrepstep.h"
#include "csworkspace.h"
#include "ddetransfer.h"
#include "osconfig.h"
#include "qdksession.h"
#include "reportddeappdlg.h"
#include "reportdoc.h"
#include "reportwindows.h"
#include "reportworkers.h"
#include "zquserres.h"

bool CMDIQueryReportDoc::ReadDdeApplications(const char* pszPath)
{
  return ReadDdeApplicationNames(pszPath ? CGNString(pszPath) : HomeFile(m_pSession, "dde.ini"), m_ddeApplications);
}

bool CMDIQueryReportDoc::ReportToApplication()
{
  if (!FindServer())
    return false;
  const CGNString ddeIni = HomeFile(m_pSession, "dde.ini");
  if (!ReadDdeApplications(ddeIni)) {
    ShowReportError(IDS_MSG_DDE_INI_INVALID);
    return false;
  }
  CReportDDEAppDlg dialog(AfxGetMainWnd());
  dialog.SetApplications(&m_ddeApplications);
  if (dialog.DoModal() != IDOK)
    return false;
  const CGNString application = dialog.GetApplication();
  CGNString format, charsPerLine;
  OSGetConfig(format, CGNString("TAB"), application, CGNString("Format"), ddeIni);
  OSGetConfig(charsPerLine, CGNString(""), application, CGNString("CharsPerLine"), ddeIni);
  CReportDefinition definition(m_definition);
  AdaptDefinitionForApplication(definition, format.IsEmpty() ? CGNString("TAB") : format, charsPerLine);
  ScreenReportWorker(&definition);
  if (m_nReportCount <= 0) {
    ShowReportWarning(IDS_MSG_NO_MATCH);
    return false;
  }
  CReportWindows* pReports = GetReportWindows();
  if (!pReports || !pReports->TransferToApplication(m_engine, m_pSession, application))
    return false;
  RecordDefinitionStep();
  RecordOutputStep(std::make_unique<CCSMacroReportToApplicationAction>(application));
  return true;
}
