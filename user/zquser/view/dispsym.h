// DisplaySymbol: a display field: a view field whose value is a list of
// parameters ("name=value,name=value"; ",," and commas inside double
// quotes are literal) that it posts to the dashboard server's image
// servlet, showing the answer. Parameters accumulate across values: a later
// value replaces (and moves to the end) only the parameters it names. The
// pages it shows get no context menu.
//
// The field's text and URL are the servlet URL and the query of the
// parameters without the "pwd" parameter: the password goes in the posted
// body only.
#pragma once

#include <oaidl.h>

#include "genlist.h"
#include "viewsym.h"

class DisplaySymbol : public ViewSymbol {
  DECLARE_DYNAMIC(DisplaySymbol)
 public:
  DisplaySymbol(SymbolList* parent, const char* name, const RECT& bounds, const char* location, int border,
                int scroll);
  ~DisplaySymbol() override;

  // Posts the parameters of `text`; 1 in every case.
  BOOL SetValueText(const char* text) override;
  int GetKind() override { return 14; }
  void OnDocumentComplete(const char* url) override;

  // The form window asks for the first value's parameters again with the
  // next value (a value with its reload mark).
  void SetResetFlag(BOOL on) { m_resetParameters = on; }
  const CGNString& GetServletURL() const { return m_servletURL; }
  const CGNStringList& GetParameters() const { return m_parameters; }
  const CGNStringList& GetInitialNames() const { return m_initialNames; }
  const CGNStringList& GetInitialValues() const { return m_initialValues; }
  // Posts made by all display fields of the process.
  static LONG GetPostCount();

  // The page body's oncontextmenu handler: it answers false, so no menu.
  class COnContextMenuKiller : public IDispatch {
   public:
    COnContextMenuKiller() = default;
    virtual ~COnContextMenuKiller() = default;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_refs)); }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                     UINT*) override;

   private:
    LONG m_refs = 1;
  };

 private:
  // The parameter `name=value` replaces the entry of that name (any case)
  // and goes to the end.
  void SetParameter(const CGNString& name, const CGNString& value);
  CGNString BuildQuery() const;

  CGNStringList m_initialNames;
  CGNStringList m_initialValues;
  CGNStringList m_parameters;
  CGNString m_servletURL;
  BOOL m_resetParameters = FALSE;
};

// The servlet URL of a dashboard location ("" for none).
CGNString DisplayServletURL(const char* location);
