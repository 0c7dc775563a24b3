// The application's opening of form and customize windows.
#include "formdoc.h"
#include "formwindows.h"
#include "frameinfo.h"
#include "schemaview.h"
#include "userapp.h"
#include "windowlayout.h"
#include "zfcopenwnd.h"

namespace {

bool PlaceOpenedWindow(CMDIFormDoc* pDoc)
{
  if (!pDoc)
    return false;
  CFrameInfo* pInfo = GetRestoringFrameInfo();
  CMDISchemaView* pView = pDoc->GetView();
  if (pInfo && pView && pView->m_hWnd)
    if (CFrameWnd* pFrame = pView->GetParentFrame())
      ApplyFrameShowState(pFrame, *pInfo, nullptr);
  return true;
}

}  // namespace

bool CUserApp::OpenSubmitWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                CZQStatusList* pStatus)
{
  CFormWindows* pWindows = CFormWindows::GetInstance();
  return pWindows && PlaceOpenedWindow(pWindows->OpenSubmitWindow(pszForm, pszServer, info, pStatus));
}

bool CUserApp::OpenSearchWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                CZQStatusList* pStatus)
{
  CFormWindows* pWindows = CFormWindows::GetInstance();
  return pWindows && PlaceOpenedWindow(pWindows->OpenSearchWindow(pszForm, pszServer, info, pStatus));
}

bool CUserApp::OpenCustomizeView(const char*, const char*) { return false; }

bool CUserApp::OpenCustomizeDefaults(const char*, const char*) { return false; }
