// The browser host of view fields: a container manager bound to one view
// field makes sites that answer IDocHostUIHandler for it. The browser keeps
// its own menus, keys, drop target and settings; the host only says it has
// shown its user interface and gives pages their window.external (a new
// scripting object each time, for pages the field allows).
#pragma once

#include <mshtmhst.h>

#include "afxocc.h"

class ViewSymbol;

class CCustomOccManager : public COccManager {
 public:
  explicit CCustomOccManager(ViewSymbol* view) : m_pView(view) {}
  ~CCustomOccManager() override;
  COleControlSite* CreateSite(CWnd* container) override;

 private:
  ViewSymbol* m_pView;
};

class CCustomControlSite : public COleControlSite {
 public:
  CCustomControlSite(CWnd* container, ViewSymbol* view) : COleControlSite(container), m_pView(view) {}
  ~CCustomControlSite() override = default;

  class XDocHostUIHandler : public XPart<IDocHostUIHandler> {
   public:
    using XPart::XPart;
    HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                                     IOleInPlaceUIWindow*) override {
      return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HideUI() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UpdateUI() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, const GUID*, DWORD) override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR*, DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget*, IDropTarget**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** out) override;
    HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD, OLECHAR*, OLECHAR**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject*, IDataObject**) override { return E_NOTIMPL; }
  } m_xDocHostUIHandler{this};

  ViewSymbol* GetView() const { return m_pView; }

  DECLARE_INTERFACE_MAP()

 private:
  ViewSymbol* m_pView;
};
