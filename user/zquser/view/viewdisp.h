// CViewImplDispatch: the window.external object of a view field's pages.
// Its four methods send one message each to the form window that holds the
// field and answer the window's number (0 once that window is gone):
//   zqInvokeEntryPoint (server, name)        WM_VIEW_INVOKE_ENTRY_POINT
//   zqInvokeGuide (server, name)             WM_VIEW_INVOKE_GUIDE
//   zqInvokeForm (server, form, mode)        WM_VIEW_INVOKE_FORM
//   vtlDrillDown (six texts)                 WM_VIEW_DRILL_DOWN
// Every argument is a string; a call with another count answers
// DISP_E_BADPARAMCOUNT and one with a non-string DISP_E_TYPEMISMATCH, and
// nothing is sent. The object frees itself at its last release. It keeps
// the form window and the field id it was made for, not the field, so a
// page that outlives its field reaches nothing.
#pragma once

#include <oaidl.h>
#include <windows.h>

#include "genstr.h"
#include "pagerequests.h"

class ViewSymbol;

enum : UINT {
  WM_VIEW_INVOKE_ENTRY_POINT = WM_USER + 1048,  // wParam server, lParam name (texts)
  WM_VIEW_INVOKE_GUIDE = WM_USER + 1049,        // wParam server, lParam name (texts)
  WM_VIEW_INVOKE_FORM = WM_USER + 1050,         // wParam a ViewInvokeFormRecord*
  WM_VIEW_DRILL_DOWN = WM_USER + 1066,          // wParam a ViewDrillDownRecord*
};

enum : DISPID {
  kDispInvokeEntryPoint = 12345,
  kDispInvokeGuide = 12346,
  kDispInvokeForm = 12347,
  kDispDrillDown = 12348,
};

// The application-list field: forms it opens are remembered as recent.
constexpr int kAppListFieldId = 1575;

class CViewImplDispatch : public IDispatch {
 public:
  explicit CViewImplDispatch(ViewSymbol* view);
  virtual ~CViewImplDispatch() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_refs)); }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) override;

 private:
  LONG m_refs = 0;
  HWND m_formWindow;
  int m_fieldId;
};
