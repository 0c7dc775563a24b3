// The application's form windows, reached through the interface their
// layer registers when it is made.
#include "appformwindows.h"
#include "userapp.h"

CAppFormWindows* CUserApp::GetFormWindows() const { return CAppFormWindows::GetInstance(); }

CMDIFormDoc* CUserApp::OpenSubmitWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                        CZQStatusList* pStatus)
{
  CAppFormWindows* pWindows = GetFormWindows();
  return pWindows ? pWindows->OpenSubmitWindow(pszForm, pszServer, info, pStatus) : nullptr;
}

CMDIFormDoc* CUserApp::OpenSearchWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                        CZQStatusList* pStatus)
{
  CAppFormWindows* pWindows = GetFormWindows();
  return pWindows ? pWindows->OpenSearchWindow(pszForm, pszServer, info, pStatus) : nullptr;
}

bool CUserApp::CloseAllFormWindows()
{
  CAppFormWindows* pWindows = GetFormWindows();
  return !pWindows || pWindows->CloseAllWindows();
}

void CUserApp::SetCloseErrorsIgnored()
{
  if (CAppFormWindows* pWindows = GetFormWindows())
    pWindows->SetCloseErrorsIgnored();
}

void CUserApp::ShareGlobalFieldValue(CCSFieldInstance& field, CMDISchemaView* pOrigin, bool bKeep)
{
  if (CAppFormWindows* pWindows = GetFormWindows())
    pWindows->ShareGlobalFieldValue(field, pOrigin, bKeep);
}
