// The page body of a view field after each completed document: its own
// HTML takes the form's background unless it set one; the border and the
// scroll bars follow the field's options. Each step is skipped when the
// browser, the document or the body is not there.
#include <mshtml.h>

#include "viewsym.h"

namespace {

BSTR Wide(const char* text) {
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  BSTR b = SysAllocStringLen(nullptr, UINT(n > 0 ? n - 1 : 0));
  if (b && n > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, b, n);
  return b;
}

const char* OverflowOf(int scroll) {
  switch (scroll) {
    case 0: return "auto";
    case 1: return "scroll";
    case 2: return "hidden";
    default: return nullptr;
  }
}

}  // namespace

void ViewSymbol::StyleBody() {
  IDispatch* dispatch = GetHtmlDocument();
  if (!dispatch) return;
  IHTMLDocument2* document = nullptr;
  IHTMLElement* body = nullptr;
  const bool ok = SUCCEEDED(dispatch->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&document))) &&
                  document && SUCCEEDED(document->get_body(&body)) && body;
  dispatch->Release();
  if (document) document->Release();
  if (!ok) return;
  if (m_contentKind == kHtml) {
    BSTR name = Wide("BGCOLOR");
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(body->getAttribute(name, 0, &value)) &&
        (value.vt == VT_EMPTY || value.vt == VT_NULL || (value.vt == VT_BSTR && (!value.bstrVal || !*value.bstrVal)))) {
      const COLORREF c = FormBackground();
      char text[8];
      snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
      VARIANT colour;
      colour.vt = VT_BSTR;
      colour.bstrVal = Wide(text);
      body->setAttribute(name, colour, 0);
      VariantClear(&colour);
    }
    VariantClear(&value);
    SysFreeString(name);
  }
  IHTMLStyle* style = nullptr;
  if (SUCCEEDED(body->get_style(&style)) && style) {
    if (m_borderOption == 1) {
      BSTR none = Wide("0");
      style->put_border(none);
      SysFreeString(none);
    }
    if (const char* overflow = OverflowOf(m_scrollOption)) {
      BSTR value = Wide(overflow);
      style->put_overflow(value);
      SysFreeString(value);
    }
    style->Release();
  }
  body->Release();
}
