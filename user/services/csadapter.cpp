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

std::unique_ptr<CWorkflowMacroPlayer> CAppAdapter::CreateWorkflowMacroPlayer(bool, const CGNString&, const CGNString&)
{
  return nullptr;
}
