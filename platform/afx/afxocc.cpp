// COleControlSite and COccManager: one in-place control per site.
#include "afxocc.h"

#include "afxwnd.h"

IMPLEMENT_DYNAMIC(COleControlSite, CCmdTarget)

namespace {

COccManager g_defaultOccManager;
COccManager* g_pOccManager = nullptr;

}  // namespace

void AfxEnableControlContainer(COccManager* manager) {
  g_pOccManager = manager ? manager : &g_defaultOccManager;
}

COccManager* AfxGetOccManager() { return g_pOccManager; }

COleControlSite* COccManager::CreateSite(CWnd* container) { return new COleControlSite(container); }

const AFX_INTERFACEMAP* COleControlSite::GetThisInterfaceMap() {
  static const AFX_INTERFACEMAP_ENTRY entries[] = {
      {&IID_IOleClientSite, [](COleControlSite* s) -> IUnknown* { return &s->m_xOleClientSite; }},
      {&IID_IOleWindow, [](COleControlSite* s) -> IUnknown* { return &s->m_xOleIPSite; }},
      {&IID_IOleInPlaceSite, [](COleControlSite* s) -> IUnknown* { return &s->m_xOleIPSite; }},
      {nullptr, nullptr}};
  static const AFX_INTERFACEMAP map{nullptr, entries};
  return &map;
}

COleControlSite::COleControlSite(CWnd* container) : m_pCtrlCont(container) {}

COleControlSite::~COleControlSite() { DestroyControl(); }

HRESULT COleControlSite::InternalQueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (IsEqualIID(iid, IID_IUnknown)) {
    *out = &m_xOleClientSite;
  } else {
    for (const AFX_INTERFACEMAP* map = GetInterfaceMap(); map && !*out;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
      for (const AFX_INTERFACEMAP_ENTRY* e = map->pEntries; e->piid && !*out; ++e)
        if (IsEqualIID(iid, *e->piid)) *out = e->pfnGet(this);
  }
  if (!*out) return E_NOINTERFACE;
  InternalAddRef();
  return S_OK;
}

HRESULT COleControlSite::CreateControl(REFCLSID clsid, const RECT& rect) {
  DestroyControl();
  IOleObject* object = nullptr;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, reinterpret_cast<void**>(&object));
  if (FAILED(hr)) return hr;
  m_pObject = object;
  m_rect = rect;
  hr = object->SetClientSite(&m_xOleClientSite);
  if (SUCCEEDED(hr))
    hr = object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &m_xOleClientSite, 0, m_pCtrlCont->m_hWnd, &m_rect);
  if (FAILED(hr)) DestroyControl();
  return hr;
}

void COleControlSite::DestroyControl() {
  IOleObject* object = m_pObject;
  if (!object) return;
  m_pObject = nullptr;
  IOleInPlaceObject* inplace = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inplace)))) {
    inplace->InPlaceDeactivate();
    inplace->Release();
  }
  object->Close(OLECLOSE_NOSAVE);
  object->SetClientSite(nullptr);
  object->Release();
}

void COleControlSite::MoveControl(const RECT& rect) {
  m_rect = rect;
  IOleInPlaceObject* inplace = nullptr;
  if (m_pObject && SUCCEEDED(m_pObject->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&inplace)))) {
    inplace->SetObjectRects(&m_rect, &m_rect);
    inplace->Release();
  }
}

HWND COleControlSite::GetControlWindow() const {
  HWND hwnd = nullptr;
  IOleWindow* window = nullptr;
  if (m_pObject && SUCCEEDED(m_pObject->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&window)))) {
    window->GetWindow(&hwnd);
    window->Release();
  }
  return hwnd;
}

HRESULT COleControlSite::XOleClientSite::GetMoniker(DWORD, DWORD, IMoniker** out) {
  if (out) *out = nullptr;
  return E_NOTIMPL;
}

HRESULT COleControlSite::XOleClientSite::GetContainer(IOleContainer** out) {
  if (out) *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT COleControlSite::XOleIPSite::GetWindow(HWND* out) {
  if (!out) return E_POINTER;
  *out = m_pSite->m_pCtrlCont ? m_pSite->m_pCtrlCont->m_hWnd : nullptr;
  return *out ? S_OK : E_FAIL;
}

HRESULT COleControlSite::XOleIPSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, RECT* pos,
                                                      RECT* clip, OLEINPLACEFRAMEINFO* info) {
  if (!frame || !doc || !pos || !clip) return E_POINTER;
  // No frame and no document window: the control keeps its user interface.
  *frame = nullptr;
  *doc = nullptr;
  *pos = m_pSite->m_rect;
  *clip = m_pSite->m_rect;
  if (info) {
    info->fMDIApp = FALSE;
    info->hwndFrame = m_pSite->m_pCtrlCont ? m_pSite->m_pCtrlCont->m_hWnd : nullptr;
    info->haccel = nullptr;
    info->cAccelEntries = 0;
  }
  return S_OK;
}

HRESULT COleControlSite::XOleIPSite::OnPosRectChange(const RECT* rect) {
  if (!rect) return E_POINTER;
  m_pSite->MoveControl(*rect);
  return S_OK;
}
