// The application list as an XML document and as the HTML page of the
// application-list field, both through the MSXML DOM: the document is
// built node by node, then loaded with the built-in XSL style sheet
// (resource 5589) into two documents and transformed.
//
// The document: the declaration (version and the locale's charset), then
// "appFieldContent" with "applications" (an "application" per item, its
// entry points as "entryPointCommand" or "formCommand"), "emptyContent"
// when there is none, and "stylesheet" naming "<home>\appfield.css".
// Names and servers that the page puts into script calls are also given
// escaped for a quoted script string ("nameEncoded", "serverEncoded").
// Entry points of other kinds than guides and forms are left out.
#include <msxml2.h>
#include <ole2.h>

#include "appsessions.h"
#include "comptr.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "mbutil.h"
#include "usrapplist.h"
#include "viewres.h"
#include "zquserres.h"

namespace {

// MSXML's DOM document, by class id and by program id.
constexpr wchar_t kDomDocumentClassId[] = L"{F6D90F11-9C73-11D3-B32E-00C04F990BB4}";
constexpr wchar_t kDomDocumentProgId[] = L"MSXML2.DOMDocument";
constexpr DWORD kClassContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;

std::wstring ToWide(const char* text)
{
  const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  std::wstring out(size_t(n > 0 ? n : 1), L'\0');
  if (n > 0)
    MultiByteToWideChar(CP_ACP, 0, text, -1, out.data(), n);
  out.resize(wcslen(out.c_str()));
  return out;
}

// A BSTR owned for one call.
struct Bstr {
  explicit Bstr(const std::wstring& text) : b(SysAllocStringLen(text.data(), UINT(text.size()))) {}
  explicit Bstr(const char* text) : Bstr(ToWide(text)) {}
  Bstr() = default;
  ~Bstr() { SysFreeString(b); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR b = nullptr;
};

CGNString LocaleCharset()
{
  char charset[64] = "";
  SetCharset(charset, mbGetLocaleCodeSet());
  return CGNString(charset);
}

CGNString ScriptQuoted(const char* text)
{
  CGNString out(text);
  out.EncodeJavaScriptQuotedString(false);
  return out;
}

// Element building over one document; the first failure sticks.
class DocumentBuilder {
public:
  explicit DocumentBuilder(IXMLDOMDocument* document) : m_pDocument(document) {}
  bool ok = true;

  IXMLDOMElement* Element(const char* name)
  {
    IXMLDOMElement* element = nullptr;
    Bstr tag(name);
    if (ok && (FAILED(m_pDocument->createElement(tag.b, &element)) || !element))
      ok = false;
    return ok ? element : nullptr;
  }
  void Set(IXMLDOMElement* element, const char* name, const char* value)
  {
    if (!ok)
      return;
    Bstr attribute(name);
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(ToWide(value).c_str());
    ok = v.bstrVal && SUCCEEDED(element->setAttribute(attribute.b, v));
    VariantClear(&v);
  }
  // Appends the child and releases it.
  void Append(IXMLDOMNode* parent, IXMLDOMNode* child)
  {
    if (ok && child)
      ok = SUCCEEDED(parent->appendChild(child, nullptr));
    if (child)
      child->Release();
  }

private:
  IXMLDOMDocument* m_pDocument;
};

// Creates a DOM document of the class, synchronous for loading.
bool CreateDocument(const CLSID& classId, zq::ComPtr<IXMLDOMDocument>& document)
{
  return SUCCEEDED(CoCreateInstance(classId, nullptr, kClassContext, IID_IXMLDOMDocument,
                                    reinterpret_cast<void**>(&document))) &&
         document.p;
}

bool LoadText(IXMLDOMDocument* document, const std::wstring& text)
{
  Bstr source(text);
  VARIANT_BOOL loaded = VARIANT_FALSE;
  return SUCCEEDED(document->put_async(VARIANT_FALSE)) && SUCCEEDED(document->loadXML(source.b, &loaded)) &&
         loaded == VARIANT_TRUE;
}

// The style sheet link's address as the page's script reads it: the
// transform writes it URL-encoded in UTF-8; it goes back decoded in the
// current code page and escaped for the attribute.
void DecodeStyleSheetLink(CGNString& page)
{
  const int href = page.Find("href=");
  const int open = href < 0 ? -1 : page.StrChr(href, '"');
  const int close = open < 0 ? -1 : page.StrChr(open + 1, '"');
  if (close < 0)
    return;
  CGNString link;
  page.SubStr(link, open + 1, unsigned(close - open - 1));
  CGNString decoded = link;
  decoded.UrlDecode();
  decoded.ConvertFromUTF8();
  // An address that is no UTF-8 stays as it was written.
  if (decoded.IsEmpty())
    decoded = link;
  decoded.Replace("&amp;", "&");
  decoded.EncodeHtmlQuotedString();
  page.RemoveAt(open + 1, close - open - 1);
  page.InsertAt(open + 1, decoded);
}

}  // namespace

CGNString UsrAppListSymbol::FormatAccessibleLabel(const CGNString& appLabel, const char* server,
                                                  const CGNString& entryLabel, const char* entryName)
{
  CGNString format;
  format.LoadStringResource(IDS_APPLIST_ACCESSIBLE_LABEL);
  if (appLabel.IsEmpty())
    format.Replace("%1 ", "");
  // One pass over the format, so that a name holding "%2" stays as it is.
  const char* parts[] = {appLabel, server, entryLabel.IsEmpty() ? entryName : static_cast<const char*>(entryLabel)};
  CGNString out;
  for (const char* p = format; *p; ++p) {
    if (p[0] == '%' && p[1] >= '1' && p[1] <= '3') {
      out += parts[p[1] - '1'];
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

bool UsrAppListSymbol::BuildXmlDocument(std::wstring& xml)
{
  if (!BuildApplicationList())
    return false;
  CLSID classId;
  zq::ComPtr<IXMLDOMDocument> document;
  if (FAILED(CLSIDFromString(kDomDocumentClassId, &classId)) || !CreateDocument(classId, document))
    return false;
  DocumentBuilder build(document.p);

  CGNString declaration("version='1.0' ");
  declaration += "encoding='";
  declaration += LocaleCharset();
  declaration += "'";
  IXMLDOMProcessingInstruction* instruction = nullptr;
  Bstr target("xml"), data(static_cast<const char*>(declaration));
  if (FAILED(document->createProcessingInstruction(target.b, data.b, &instruction)) || !instruction)
    return false;
  build.Append(document.p, instruction);

  CAppSessions* app = GetAppSessions();
  CAppAdapter* session = app ? app->GetDefaultSession() : nullptr;
  CUserWorkspace* workspace = session ? session->GetWorkspace() : nullptr;
  CUserPreferences* prefs = workspace ? workspace->GetPreferences() : nullptr;
  const bool bAccessible = m_pView && prefs && prefs->AccessibleMode == "2";

  IXMLDOMElement* root = build.Element("appFieldContent");
  IXMLDOMElement* applications = build.Element("applications");
  for (int i = 0; build.ok && i < m_applications.GetCount(); ++i) {
    const CApplicationItem& item = *m_applications.GetItem(i);
    const CGNString appLabel(item.GetLabel().IsEmpty() ? CGNString(item.GetName().GetName()) : item.GetLabel());
    const char* server = item.GetServer().GetName();
    IXMLDOMElement* application = build.Element("application");
    build.Set(application, "label", appLabel);
    build.Set(application, "name", item.GetName().GetName());
    build.Set(application, "server", server);
    build.Set(application, "serverEncoded", ScriptQuoted(server));
    const CEntryPointList entries(item.GetEntryPoints());
    for (int e = 0; build.ok && e < entries.GetCount(); ++e) {
      const CEntryPointItem& entry = *entries.GetItem(e);
      const uint32_t type = entry.GetType();
      if (type != kEntryGuide && type != kEntryFormSearch && type != kEntryFormNew)
        continue;
      IXMLDOMElement* command = build.Element(type == kEntryGuide ? "entryPointCommand" : "formCommand");
      const char* name = entry.GetName().GetName();
      build.Set(command, "label",
                bAccessible ? FormatAccessibleLabel(appLabel, server, entry.GetLabel(), name) : entry.GetLabel());
      build.Set(command, "name", name);
      build.Set(command, "nameEncoded", ScriptQuoted(name));
      if (type != kEntryGuide)
        build.Set(command, "mode", type == kEntryFormSearch ? "search" : "new");
      build.Append(application, command);
    }
    build.Append(applications, application);
  }
  build.Append(root, applications);
  if (build.ok && m_applications.GetCount() == 0) {
    IXMLDOMElement* empty = build.Element("emptyContent");
    CGNString message;
    message.LoadStringResource(IDS_APPLIST_EMPTY);
    build.Set(empty, "message", message);
    build.Append(root, empty);
  }
  IXMLDOMElement* stylesheet = build.Element("stylesheet");
  build.Set(stylesheet, "name", AppFieldStyleSheetPath(session));
  build.Append(root, stylesheet);
  build.Append(document.p, root);
  if (!build.ok)
    return false;
  BSTR text = nullptr;
  if (FAILED(document->get_xml(&text)) || !text)
    return false;
  xml.assign(text, SysStringLen(text));
  SysFreeString(text);
  return true;
}

bool UsrAppListSymbol::TransformToHtml(CGNString& page)
{
  m_xmlText.clear();
  if (!BuildXmlDocument(m_xmlText))
    return false;
  const CGNString styleSheet = LoadTextResource(IDR_APPFIELD_XSL);
  CLSID classId;
  zq::ComPtr<IXMLDOMDocument> content, transform;
  if (styleSheet.IsEmpty() || FAILED(CLSIDFromProgID(kDomDocumentProgId, &classId)) ||
      !CreateDocument(classId, content) || !CreateDocument(classId, transform) || !LoadText(content.p, m_xmlText) ||
      !LoadText(transform.p, ToWide(styleSheet)))
    return false;
  BSTR html = nullptr;
  if (FAILED(content->transformNode(transform.p, &html)) || !html)
    return false;
  page = CGNString(html, 0);
  SysFreeString(html);
  page.Replace("UTF-16", LocaleCharset());
  DecodeStyleSheetLink(page);
  return true;
}
