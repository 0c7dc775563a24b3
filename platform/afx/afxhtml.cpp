// CHtmlView: the browser control in a view, its events, and the text
// fallback where it cannot show a page.
#include "afxhtml.h"

#include <exdispid.h>
#include <mshtml.h>
#include <mshtmhst.h>
#include <ocidl.h>

#include "afxids.h"
#include "afxocc.h"
#include "afxstr.h"

IMPLEMENT_DYNAMIC(CHtmlView, CView)

namespace {

constexpr UINT_PTR kFallbackTimer = 0x7E11;

std::string Narrow(const wchar_t* text) {
  if (!text) return std::string();
  const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(size_t(n > 0 ? n - 1 : 0), '\0');
  if (n > 1) WideCharToMultiByte(CP_ACP, 0, text, -1, out.data(), n, nullptr, nullptr);
  return out;
}

// The text of an event argument (a string, or a reference to one).
std::string ArgText(const VARIANT& v) {
  const VARIANT* p = &v;
  if (p->vt == (VT_BYREF | VT_VARIANT) && p->pvarVal) p = p->pvarVal;
  if (p->vt == VT_BSTR) return Narrow(p->bstrVal);
  if (p->vt == (VT_BYREF | VT_BSTR) && p->pbstrVal) return Narrow(*p->pbstrVal);
  return std::string();
}

// Whether the system can make an HTML document. A browser control without
// one shows no page and hands each web address it is sent to the system's
// own browser instead; views then show the text fallback.
bool CanShowHtml() {
  // CLSID_HTMLDocument, which the import libraries lack.
  static const CLSID kHtmlDocument = {0x25336920, 0x03f9, 0x11cf, {0x8f, 0xd0, 0x00, 0xaa, 0x00, 0x68, 0x6f, 0x13}};
  static const bool can = [] {
    IUnknown* document = nullptr;
    if (FAILED(CoCreateInstance(kHtmlDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                reinterpret_cast<void**>(&document))))
      return false;
    document->Release();
    return true;
  }();
  return can;
}

}  // namespace

BEGIN_MESSAGE_MAP(CHtmlView, CView)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CHtmlView::CHtmlView() = default;

CHtmlView::~CHtmlView() { ReleaseBrowser(); }

BOOL CHtmlView::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id, void* context) {
  return CView::Create(class_name, window_name, style | WS_CLIPCHILDREN, rect, parent, id, context);
}

int CHtmlView::OnCreate(LPCREATESTRUCTA cs) {
  if (CView::OnCreate(cs) == -1) return -1;
  CreateBrowser();
  return 0;
}

void CHtmlView::CreateBrowser() {
  COccManager* manager = AfxGetOccManager();
  if (!manager) return;
  // The site is made either way: it also serves window.external to the
  // text fallback's links.
  m_pSite = manager->CreateSite(this);
  RECT client;
  GetClientRect(&client);
  if (!m_pSite || !CanShowHtml() || FAILED(m_pSite->CreateControl(CLSID_WebBrowser, client))) return;
  IOleObject* object = m_pSite->GetObject();
  if (FAILED(object->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&m_pBrowserApp)))) {
    m_pBrowserApp = nullptr;
    m_pSite->DestroyControl();
    return;
  }
  IConnectionPointContainer* points = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)))) {
    IConnectionPoint* point = nullptr;
    if (SUCCEEDED(points->FindConnectionPoint(DIID_DWebBrowserEvents2, &point))) {
      if (SUCCEEDED(point->Advise(&m_xEventSink, &m_dwCookie)))
        m_pEventPoint = point;
      else
        point->Release();
    }
    points->Release();
  }
}

void CHtmlView::ReleaseBrowser() {
  // The events stop before the control goes.
  if (m_pEventPoint) {
    m_pEventPoint->Unadvise(m_dwCookie);
    m_pEventPoint->Release();
    m_pEventPoint = nullptr;
  }
  if (m_pBrowserApp) {
    m_pBrowserApp->Release();
    m_pBrowserApp = nullptr;
  }
  delete m_pSite;
  m_pSite = nullptr;
}

void CHtmlView::OnDestroy() {
  KillTimer(kFallbackTimer);
  if (m_textPane.m_hWnd) m_textPane.DestroyWindow();
  ReleaseBrowser();
  CView::OnDestroy();
}

void CHtmlView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  RECT r{0, 0, cx, cy};
  if (m_pSite) m_pSite->MoveControl(r);
  if (m_textPane.m_hWnd) m_textPane.MoveWindow(r, TRUE);
}

void CHtmlView::Navigate2(const char* url, DWORD flags) {
  m_pendingURL = url ? url : "";
  KillTimer(kFallbackTimer);
  if (!m_pBrowserApp) {
    if (m_hWnd) ShowTextFallback(m_pendingURL);
    return;
  }
  if (m_textPane.m_hWnd) m_textPane.ShowWindow(SW_HIDE);
  const int n = MultiByteToWideChar(CP_ACP, 0, m_pendingURL.c_str(), -1, nullptr, 0);
  VARIANT target, vflags, empty;
  VariantInit(&target);
  VariantInit(&vflags);
  VariantInit(&empty);
  target.vt = VT_BSTR;
  target.bstrVal = SysAllocStringLen(nullptr, UINT(n > 0 ? n - 1 : 0));
  if (target.bstrVal && n > 0) MultiByteToWideChar(CP_ACP, 0, m_pendingURL.c_str(), -1, target.bstrVal, n);
  vflags.vt = VT_I4;
  vflags.lVal = LONG(flags);
  SetTimer(kFallbackTimer, kFallbackDelay);
  if (FAILED(m_pBrowserApp->Navigate2(&target, &vflags, &empty, &empty, &empty))) OnNavigateError(m_pendingURL.c_str());
  VariantClear(&target);
}

IDispatch* CHtmlView::GetHtmlDocument() const {
  if (!m_pBrowserApp || (m_textPane.m_hWnd && m_textPane.IsWindowVisible())) return nullptr;
  IDispatch* document = nullptr;
  if (FAILED(m_pBrowserApp->get_Document(&document))) return nullptr;
  return document;
}

void CHtmlView::OnTimer(UINT_PTR id) {
  if (id != kFallbackTimer) return CView::OnTimer(id);
  KillTimer(kFallbackTimer);
  ShowTextFallback(m_pendingURL);
}

void CHtmlView::OnDocumentComplete(const char*) { KillTimer(kFallbackTimer); }

void CHtmlView::OnNavigateError(const char* url) {
  KillTimer(kFallbackTimer);
  ShowTextFallback(url ? url : m_pendingURL);
}

IDispatch* CHtmlView::GetSiteExternal() const {
  IDocHostUIHandler* handler = nullptr;
  if (!m_pSite ||
      FAILED(m_pSite->InternalQueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&handler))))
    return nullptr;
  IDispatch* external = nullptr;
  if (FAILED(handler->GetExternal(&external))) external = nullptr;
  handler->Release();
  return external;
}

void CHtmlView::ShowTextFallback(const std::string& url) {
  KillTimer(kFallbackTimer);
  RECT client;
  GetClientRect(&client);
  if (!m_textPane.m_hWnd &&
      !m_textPane.CreateEx(0, AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW)), "", WS_CHILD, client, this, 1))
    return;
  CString notice;
  notice.LoadString(AFX_IDS_HTML_NOT_SHOWN);
  m_textPane.SetPage(url, notice);
  IDispatch* external = GetSiteExternal();
  m_textPane.SetExternal(external);
  if (external) external->Release();
  m_textPane.MoveWindow(client, FALSE);
  m_textPane.ShowWindow(SW_SHOW);
  m_textPane.Invalidate(TRUE);
  const std::string completed = url;
  OnDocumentComplete(completed.c_str());
}

HRESULT CHtmlView::XEventSink::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, DIID_DWebBrowserEvents2)) {
    *out = this;
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

HRESULT CHtmlView::XEventSink::GetTypeInfoCount(UINT* count) {
  if (count) *count = 0;
  return S_OK;
}

HRESULT CHtmlView::XEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                      UINT*) {
  if (!params) return S_OK;
  // Arguments arrive last first: (pDisp, URL), (pDisp, URL, Frame,
  // StatusCode, Cancel) and (Text).
  if (id == DISPID_DOCUMENTCOMPLETE && params->cArgs == 2) {
    m_pView->KillTimer(kFallbackTimer);
    if (m_pView->m_textPane.m_hWnd) m_pView->m_textPane.ShowWindow(SW_HIDE);
    const std::string url = ArgText(params->rgvarg[0]);
    m_pView->OnDocumentComplete(url.c_str());
  } else if (id == DISPID_NAVIGATEERROR && params->cArgs == 5) {
    const std::string url = ArgText(params->rgvarg[3]);
    m_pView->OnNavigateError(url.c_str());
  } else if (id == DISPID_STATUSTEXTCHANGE && params->cArgs == 1) {
    const std::string text = ArgText(params->rgvarg[0]);
    m_pView->OnStatusTextChange(text.c_str());
  }
  return S_OK;
}
