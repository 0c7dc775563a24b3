// The answers of CAppAdapter for a host with nothing to add (see
// csadapter.h).
#include "csadapter.h"

#include "csalmacro.h"

bool CAppAdapter::ReloadResults(CQDKSchemaAdapter*, int) { return true; }

bool CAppAdapter::SetDefaultView(const CGNString&) { return false; }

const char* CAppAdapter::GetViewForForm(CZQServer*, const char*, int) { return nullptr; }

void CAppAdapter::BeforeActionList(CSchemaAdapter*, CZQActionList&) {}

void CAppAdapter::ShowErrorWithDetails(const CGNString& title, const CGNString& problem, const CGNString&,
                                       const CGNString& details, int nSeverity)
{
  CGNString text(title);
  text += "\r\n\r\n";
  text += problem;
  text += details;
  ShowMessage(text, nSeverity);
}

void CAppAdapter::SetOpenWindowFlag(bool) {}

bool CAppAdapter::GetOpenWindowFlag() { return true; }

bool CAppAdapter::OpenEntriesWindow(const CGNString&, const CGNString&, CZQEntryListFieldValueList&, int, bool,
                                    CZQSortList&, COpenWindowInfo&)
{
  return false;
}

bool CAppAdapter::ReadReportSteps(const CGNString&, std::vector<COpenWindowReportStep>&) { return false; }

bool CAppAdapter::GetReportText(const CGNString&, CGNString&) { return false; }

bool CAppAdapter::RunReportToDestination(int, const CReportDefinition&, CZQServer&, const CGNString&,
                                         const CZQEntryListList&, const CFieldIdTextList&, const CGNString&,
                                         const CGNString&, bool)
{
  return false;
}

bool CAppAdapter::RunExternalReport(CZQServer&, const CGNString&, const COpenWindowReportStep&, CZQQualifier&,
                                    const CZQEntryListList&, CZQSortList&)
{
  return false;
}

std::unique_ptr<CWorkflowMacroPlayer> CAppAdapter::CreateWorkflowMacroPlayer(bool, const CGNString&, const CGNString&)
{
  return nullptr;
}
