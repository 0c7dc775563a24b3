// The view field's container manager and control site.
#include "viewhost.h"

#include "viewdisp.h"
#include "viewsym.h"

CCustomOccManager::~CCustomOccManager() {
  // A manager freed with its field must not stay installed.
  if (AfxGetOccManager() == this) AfxEnableControlContainer(nullptr);
}

COleControlSite* CCustomOccManager::CreateSite(CWnd* container) { return new CCustomControlSite(container, m_pView); }

BEGIN_INTERFACE_MAP(CCustomControlSite, COleControlSite)
  INTERFACE_PART(IID_IDocHostUIHandler, m_xDocHostUIHandler)
END_INTERFACE_MAP()

HRESULT CCustomControlSite::XDocHostUIHandler::GetExternal(IDispatch** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  ViewSymbol* view = static_cast<CCustomControlSite*>(m_pSite)->GetView();
  if (!view || !view->AllowsExternal(view->GetCurrentURL())) return S_FALSE;
  auto* external = new CViewImplDispatch(view);
  external->AddRef();
  *out = external;
  return S_OK;
}
