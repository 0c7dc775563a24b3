// The application's form windows, reached through the interface their
// layer registers at start-up.
#include "appformwindows.h"
#include "userapp.h"

CMDIFormDoc* CUserApp::OpenSubmitWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                        CZQStatusList* pStatus)
{
  return m_pFormWindows ? m_pFormWindows->OpenSubmitWindow(pszForm, pszServer, info, pStatus) : nullptr;
}

CMDIFormDoc* CUserApp::OpenSearchWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                        CZQStatusList* pStatus)
{
  return m_pFormWindows ? m_pFormWindows->OpenSearchWindow(pszForm, pszServer, info, pStatus) : nullptr;
}

bool CUserApp::CloseAllFormWindows() { return !m_pFormWindows || m_pFormWindows->CloseAllWindows(); }

void CUserApp::SetCloseErrorsIgnored()
{
  if (m_pFormWindows)
    m_pFormWindows->SetCloseErrorsIgnored();
}

void CUserApp::ShareGlobalFieldValue(CCSFieldInstance& field, CMDISchemaView* pOrigin, bool bKeep)
{
  if (m_pFormWindows)
    m_pFormWindows->ShareGlobalFieldValue(field, pOrigin, bKeep);
}
