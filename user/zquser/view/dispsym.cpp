// DisplaySymbol: the parameter text, the post and the query text.
#include "dispsym.h"

#include <mshtml.h>

#include "afxstr.h"
#include "zutils.h"
#include "zwebpost.h"

IMPLEMENT_DYNAMIC(DisplaySymbol, ViewSymbol)

namespace {

// Stands for ",," while the text is split at its commas.
const char kCommaMarker[] = "[{DFAA569D-8103-4f36-8E42-466E81E41B9E}]";

LONG g_postCount = 0;

CGNString NameOf(const CGNString& entry) {
  CGNString name(entry);
  name.TruncateAt('=');
  return name;
}

CGNString Unquoted(const char* value) {
  const size_t n = strlen(value);
  CGNString out;
  if (n >= 2 && value[0] == '"' && value[n - 1] == '"')
    out.AppendNChars(value + 1, unsigned(n - 2));
  else
    out = value;
  return out;
}

// The items of a parameter text split at its commas, where ",," and commas
// inside double quotes are literal.
void SplitParameters(const char* text, CGNStringList& items) {
  CGNString escaped(text);
  escaped.Replace(",,", kCommaMarker);
  std::string s(static_cast<const char*>(escaped));
  for (size_t open = s.find('"'); open != std::string::npos;) {
    const size_t close = s.find('"', open + 1);
    if (close == std::string::npos) break;
    for (size_t i = open + 1; i < close; ++i)
      if (s[i] == ',') s[i] = '\x01';
    open = s.find('"', close + 1);
  }
  CGNString(s.c_str()).Split(items, ',');
  for (int i = 0; i < items.GetCount(); ++i) {
    items.GetItem(i)->Replace(kCommaMarker, ",");
    items.GetItem(i)->Replace('\x01', ',');
  }
}

// A parameter text as it may be shown: the password item left out.
CGNString WithoutPassword(const char* text) {
  CGNStringList items;
  SplitParameters(text, items);
  CGNString shown;
  for (int i = 0; i < items.GetCount(); ++i) {
    const CGNString& item = *items.GetItem(i);
    if (item.Find("=") > 0 && NameOf(item).IsEqualNoCase(CGNString("pwd"))) continue;
    if (!shown.IsEmpty()) shown += ",";
    shown += item;
  }
  return shown;
}

}  // namespace

CGNString DisplayServletURL(const char* location) {
  CGNString url;
  if (!location || !*location) return url;
  if (_strnicmp(location, "http:", 5) != 0 && _strnicmp(location, "https:", 6) != 0) url = "http://";
  url += location;
  if (url[url.GetLength() - 1] != '/') url += "/";
  url += "servlet/VTLImageServlet";
  return url;
}

LONG DisplaySymbol::GetPostCount() { return g_postCount; }

DisplaySymbol::DisplaySymbol(SymbolList* parent, const char* name, const RECT& bounds, const char* location,
                             int border, int scroll)
    : ViewSymbol(parent, name, bounds, border, scroll), m_servletURL(DisplayServletURL(location)) {}

DisplaySymbol::~DisplaySymbol() = default;

void DisplaySymbol::SetParameter(const CGNString& name, const CGNString& value) {
  for (int i = 0; i < m_parameters.GetCount(); ++i)
    if (NameOf(*m_parameters.GetItem(i)).IsEqualNoCase(name)) {
      m_parameters.DeleteItem(i);
      break;
    }
  CGNString entry(name);
  entry += "=";
  entry += value;
  m_parameters.AddItem(entry);
}

CGNString DisplaySymbol::BuildQuery() const {
  CGNString query;
  for (int i = 0; i < m_parameters.GetCount(); ++i) {
    const CGNString& entry = *m_parameters.GetItem(i);
    const int eq = entry.Find("=");
    if (eq < 0) continue;
    const CGNString name = NameOf(entry);
    // The password stays out of every text the form can read back.
    if (name.IsEqualNoCase(CGNString("pwd"))) continue;
    CString value(Unquoted(static_cast<const char*>(entry) + eq + 1));
    ZEncodeURL(&value, TRUE);
    if (!query.IsEmpty()) query += "&";
    query += name;
    query += "=";
    query += static_cast<const char*>(value);
  }
  return query;
}

BOOL DisplaySymbol::SetValueText(const char* text) {
  if (!text || !*text) return 1;
  if (m_servletURL.IsEmpty()) {
    // No dashboard server draws it: the field shows its text (without the
    // password) in the text pane instead of staying blank.
    if (GetDesignMode() != 1 && m_hWnd) ShowTextFallback(static_cast<const char*>(WithoutPassword(text)));
    return 1;
  }
  if (GetDesignMode() != 1) {
    const LONG count = ++g_postCount;
    CGNStringList items;
    SplitParameters(text, items);
    if (m_resetParameters) {
      m_parameters.Free();
      for (int i = 0; i < m_initialNames.GetCount(); ++i) {
        CGNString entry(*m_initialNames.GetItem(i));
        entry += "=";
        if (i < m_initialValues.GetCount()) entry += *m_initialValues.GetItem(i);
        m_parameters.AddItem(entry);
      }
      m_resetParameters = FALSE;
    }
    for (int i = 0; i < items.GetCount(); ++i) {
      const CGNString& item = *items.GetItem(i);
      const int eq = item.Find("=");
      if (eq <= 0) continue;
      CGNString name = NameOf(item);
      const CGNString value(strchr(item, '=') + 1);
      if (m_contentKind == kEmpty) {
        m_initialNames.AddItem(name);
        m_initialValues.AddItem(value);
      }
      SetParameter(name, value);
    }
    // Posted only into the field's own browser: without one the post would
    // open a browser of its own elsewhere, and the address shows as text.
    if (m_pBrowserApp) {
      CGNStringList copy(m_parameters);
      URLNavigateByPOST(m_servletURL, copy, m_pBrowserApp, DWORD(count));
    }
    CGNString url(m_servletURL);
    url += "?";
    url += BuildQuery();
    m_currentURL = url;
    m_valueText = url;
    m_contentKind = kURL;
    if (!m_pBrowserApp && m_hWnd) ShowTextFallback(static_cast<const char*>(url));
  }
  m_navCount = 0;
  m_firstURL.Empty();
  return 1;
}

void DisplaySymbol::OnDocumentComplete(const char* url) {
  IDispatch* dispatch = GetHtmlDocument();
  IHTMLDocument2* document = nullptr;
  IHTMLElement* body = nullptr;
  if (dispatch && SUCCEEDED(dispatch->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&document))) &&
      document && SUCCEEDED(document->get_body(&body)) && body) {
    IHTMLElement2* body2 = nullptr;
    if (SUCCEEDED(body->QueryInterface(IID_IHTMLElement2, reinterpret_cast<void**>(&body2))) && body2) {
      VARIANT handler;
      VariantInit(&handler);
      handler.vt = VT_DISPATCH;
      handler.pdispVal = new COnContextMenuKiller;  // the variant holds its one reference
      body2->put_oncontextmenu(handler);
      VariantClear(&handler);
      body2->Release();
    }
  }
  if (body) body->Release();
  if (document) document->Release();
  if (dispatch) dispatch->Release();
  ViewSymbol::OnDocumentComplete(url);
}

HRESULT DisplaySymbol::COnContextMenuKiller::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}

ULONG DisplaySymbol::COnContextMenuKiller::Release() {
  const LONG refs = InterlockedDecrement(&m_refs);
  if (refs == 0) delete this;
  return ULONG(refs);
}

HRESULT DisplaySymbol::COnContextMenuKiller::GetIDsOfNames(REFIID, LPOLESTR*, UINT count, LCID, DISPID* ids) {
  // It has no named members.
  if (ids)
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  return DISP_E_UNKNOWNNAME;
}

HRESULT DisplaySymbol::COnContextMenuKiller::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                                    EXCEPINFO*, UINT*) {
  if (id == DISPID_VALUE && result) {
    VariantInit(result);
    result->vt = VT_BOOL;
    result->boolVal = VARIANT_FALSE;
  }
  return S_OK;
}
