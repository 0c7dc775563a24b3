// The page body of a view field after each completed document: its own
// HTML takes the form's background unless it set one; the border and the
// scroll bars follow the field's options. Each step is skipped when the
// browser, the document or the body is not there. For printing, the body
// renders itself into the form's device context.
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

IHTMLElement* ViewSymbol::GetPageBody() const {
  IDispatch* dispatch = GetHtmlDocument();
  if (!dispatch) return nullptr;
  IHTMLDocument2* document = nullptr;
  IHTMLElement* body = nullptr;
  if (SUCCEEDED(dispatch->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&document))) && document &&
      FAILED(document->get_body(&body)))
    body = nullptr;
  dispatch->Release();
  if (document) document->Release();
  return body;
}

BOOL ViewSymbol::RenderBody(CDC* dc) {
  IHTMLElement* body = GetPageBody();
  if (!body) return FALSE;
  IHTMLElementRender* render = nullptr;
  if (FAILED(body->QueryInterface(__uuidof(IHTMLElementRender), reinterpret_cast<void**>(&render))) || !render) {
    body->Release();
    return FALSE;
  }
  const int cx = Width(), cy = Height();
  HDC mem = CreateCompatibleDC(dc->m_hDC);
  HBITMAP bitmap = CreateCompatibleBitmap(dc->m_hDC, cx, cy);
  HGDIOBJ old = SelectObject(mem, bitmap);
  // A page that fails to render leaves the area as it was.
  if (SUCCEEDED(render->DrawToDC(mem))) BitBlt(dc->m_hDC, m_bounds.left, m_bounds.top, cx, cy, mem, 0, 0, SRCCOPY);
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
  render->Release();
  body->Release();
  return TRUE;
}

void ViewSymbol::StyleBody() {
  IHTMLElement* body = GetPageBody();
  if (!body) return;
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
