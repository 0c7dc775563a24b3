// The session's report slots that reach the report window: the window the
// services ask for, and the file and printer runs of macro reports (the
// style's text over the working form, whose search the run takes).
#include "csworkspace.h"
#include "qdksession.h"
#include "reportdoc.h"
#include "userapp.h"

namespace {

// The style, the application and the form's connection of a macro report;
// false when one is missing or the style does not read.
bool PrepareMacroReport(CUserWorkspace* pWorkspace, CCSSchema& form, const CGNString& report,
                        CReportDefinition& definition, CZQServer*& pServer, CZQStatusList& status)
{
  pServer = pWorkspace ? pWorkspace->GetServer(form.GetServerName().GetName()) : nullptr;
  return pServer && GetUserApp() && definition.ParseReportDefinition(report, status);
}

}  // namespace

bool CQDKSession::OpenReportWindow(CZQServer& server, const CGNString& form, COpenWindowInfo& info)
{
  CUserApp* pApp = GetUserApp();
  if (!info.GetSession())
    info.SetSession(this);
  return pApp && pApp->OpenReportWindow(server, form, info);
}

bool CQDKSession::RunReportToFile(CCSSchema& form, const CGNString& report, const CGNString& path,
                                  CZQStatusList& status)
{
  CReportDefinition definition;
  CZQServer* pServer = nullptr;
  if (!PrepareMacroReport(GetWorkspace(), form, report, definition, pServer, status))
    return false;
  CGNString fileName(path);
  bool bAppend = false;
  return GetUserApp()->ReportToFile(*pServer, form, definition, CZQEntryListList(), CFieldIdTextList(), CGNString(),
                                    fileName, bAppend, this);
}

bool CQDKSession::RunReportToPrinter(CCSSchema& form, const CGNString& report, CZQStatusList& status)
{
  CReportDefinition definition;
  CZQServer* pServer = nullptr;
  if (!PrepareMacroReport(GetWorkspace(), form, report, definition, pServer, status))
    return false;
  return GetUserApp()->PrintReport(*pServer, form, definition, CZQEntryListList(), CFieldIdTextList(), CGNString(),
                                   this);
}
