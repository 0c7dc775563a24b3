// CHtmlView: a view that hosts the system's web browser control through
// the installed control container manager (afxocc.h) and passes the
// control's document-complete, navigation-error and status-text events on
// as virtual calls.
//
// Where the control cannot show a page (no control, a navigation error, or
// no document complete within three seconds of a navigation) the view shows
// the page as plain text instead (afxhtmltext.h) and then reports the
// document complete itself; GetHtmlDocument answers null for such a page.
#pragma once

#include <exdisp.h>
#include <ocidl.h>

#include <string>

#include "afxhtmltext.h"
#include "afxview.h"

class COleControlSite;

class AFX_API CHtmlView : public CView {
  DECLARE_DYNAMIC(CHtmlView)
 public:
  enum { kFallbackDelay = 3000 };

  CHtmlView();
  ~CHtmlView() override;
  // The window and, from the installed manager's site, the browser control.
  BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, void* context = nullptr) override;
  void OnDraw(CDC*) override {}

  // Navigates the browser (no target frame, no post data, no headers).
  void Navigate2(const char* url, DWORD flags = 0);
  // The document of the browser (a reference the caller releases), null
  // when there is none or the text fallback shows the page.
  IDispatch* GetHtmlDocument() const;
  IWebBrowser2* GetBrowser() const { return m_pBrowserApp; }
  COleControlSite* GetControlSite() const { return m_pSite; }

  // The text fallback, when shown (null otherwise).
  CHtmlTextPane* GetTextPane() const { return m_textPane.m_hWnd ? const_cast<CHtmlTextPane*>(&m_textPane) : nullptr; }

  virtual void OnDocumentComplete(const char* url);
  // The browser's status text changed (nothing here).
  virtual void OnStatusTextChange(const char*) {}
  // Shows the text fallback for `url` unless the control rendered meanwhile.
  virtual void OnNavigateError(const char* url);

 protected:
  int OnCreate(LPCREATESTRUCTA cs) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  DECLARE_MESSAGE_MAP()

  // Shows `url` as text, then reports its document complete.
  void ShowTextFallback(const std::string& url);
  // The window.external of the site's IDocHostUIHandler (a reference),
  // null when the site gives none.
  IDispatch* GetSiteExternal() const;

  IWebBrowser2* m_pBrowserApp = nullptr;
  COleControlSite* m_pSite = nullptr;

 private:
  class XEventSink : public IDispatch {
   public:
    explicit XEventSink(CHtmlView* view) : m_pView(view) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }  // lives with the view
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                     UINT*) override;

   private:
    CHtmlView* m_pView;
  } m_xEventSink{this};

  void CreateBrowser();
  void ReleaseBrowser();

  CHtmlTextPane m_textPane;
  std::string m_pendingURL;  // navigated, not yet complete
  IConnectionPoint* m_pEventPoint = nullptr;
  DWORD m_dwCookie = 0;
};
