// Reading documents through MSXML 6.0 into the library's tree (see
// xmltree.h). The library decodes the bytes itself (xmltext.h), refuses a
// document type from the characters, and hands MSXML that same text, so
// that no encoding can hide a declaration from the check. The DOM is also
// asked not to resolve externals and to refuse document types.
#include "xmltree.h"

#include <windows.h>

#include <msxml2.h>
#include <ole2.h>

#include <cstdio>
#include <cstring>

#include "comptr.h"
#include "xmltext.h"
#include "zqxmlutil.h"

namespace {

// MSXML 6.0's DOM document.
const CLSID kDomDocument60 = {0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
const IID kIXMLDOMDocument2 = {0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// True when the prolog (after the declaration, comments, processing
// instructions and blanks) goes on with a document type declaration.
bool DeclaresDocumentType(const std::wstring &text) {
  size_t at = 0;
  for (;;) {
    while (at < text.size() && wcschr(L" \t\r\n", text[at])) at++;
    if (text.compare(at, 4, L"<!--") == 0) {
      size_t end = text.find(L"-->", at + 4);
      if (end == std::wstring::npos) return false;
      at = end + 3;
    } else if (text.compare(at, 2, L"<?") == 0) {
      size_t end = text.find(L"?>", at + 2);
      if (end == std::wstring::npos) return false;
      at = end + 2;
    } else {
      return text.compare(at, 2, L"<!") == 0;
    }
  }
}

using zq::ComPtr;

std::unique_ptr<XmlNode> ToTree(IXMLDOMNode *element) {
  auto node = std::make_unique<XmlNode>();
  BSTR name = nullptr;
  if (element->get_nodeName(&name) == S_OK) node->name = Narrow(name, CP_UTF8);
  SysFreeString(name);
  ComPtr<IXMLDOMNamedNodeMap> attributes;
  long count = 0;
  if (element->get_attributes(&attributes) == S_OK && attributes.p &&
      attributes->get_length(&count) == S_OK)
    for (long i = 0; i < count; i++) {
      ComPtr<IXMLDOMNode> a;
      if (attributes->get_item(i, &a) != S_OK) continue;
      BSTR an = nullptr;
      VARIANT value;
      VariantInit(&value);
      if (a->get_nodeName(&an) == S_OK && a->get_nodeValue(&value) == S_OK && value.vt == VT_BSTR)
        node->attributes[Narrow(an, CP_UTF8)] = Narrow(value.bstrVal, CP_UTF8);
      SysFreeString(an);
      VariantClear(&value);
    }
  ComPtr<IXMLDOMNodeList> children;
  if (element->get_childNodes(&children) != S_OK || !children.p) return node;
  children->get_length(&count);
  for (long i = 0; i < count; i++) {
    ComPtr<IXMLDOMNode> child;
    DOMNodeType type;
    if (children->get_item(i, &child) != S_OK || child->get_nodeType(&type) != S_OK) continue;
    if (type == NODE_ELEMENT) {
      node->children.push_back(ToTree(child.p));
    } else if (type == NODE_TEXT || type == NODE_CDATA_SECTION) {
      BSTR text = nullptr;
      if (child->get_text(&text) == S_OK) node->text += Narrow(text, CP_UTF8);
      SysFreeString(text);
    }
  }
  return node;
}

}  // namespace

bool StartCom(ZQStatusList *status) {
  HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  // A thread already in an apartment of another kind works as it is.
  if (SUCCEEDED(hr) || hr == RPC_E_CHANGED_MODE) return true;
  AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NOT_WELL_FORMED, "COM cannot start");
  return false;
}

bool ReadInput(const ZQXMLInputDoc *doc, std::string *bytes, ZQStatusList *status) {
  if (doc && doc->docType == ZQXML_DOC_CHAR_STRING && doc->u.charBuffer) {
    *bytes = doc->u.charBuffer;
    return true;
  }
  if (doc && doc->docType == ZQXML_DOC_FILE_NAME && doc->u.fileName) {
    FILE *file = fopen(doc->u.fileName, "rb");
    if (file) {
      char buffer[8192];
      size_t got;
      bytes->clear();
      while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes->append(buffer, got);
      bool ok = !ferror(file);
      fclose(file);
      if (ok) return true;
    }
  }
  AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_CANNOT_ACCESS,
                   doc && doc->docType == ZQXML_DOC_FILE_NAME && doc->u.fileName ? doc->u.fileName : "");
  return false;
}

std::unique_ptr<XmlNode> ParseDocument(const std::string &bytes, ZQStatusList *status) {
  std::wstring text;
  if (!DecodeDocument(bytes, &text, status)) return nullptr;
  if (DeclaresDocumentType(text)) {
    AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_DOCUMENT_TYPE);
    return nullptr;
  }
  if (!StartCom(status)) return nullptr;
  ComPtr<IXMLDOMDocument2> dom;
  if (FAILED(CoCreateInstance(kDomDocument60, nullptr, CLSCTX_INPROC_SERVER, kIXMLDOMDocument2,
                              reinterpret_cast<void **>(&dom)))) {
    AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NOT_WELL_FORMED, "MSXML 6.0 is not installed");
    return nullptr;
  }
  dom->put_async(VARIANT_FALSE);
  dom->put_validateOnParse(VARIANT_FALSE);
  dom->put_resolveExternals(VARIANT_FALSE);
  // Texts of blanks only are values too (a separator of one blank).
  dom->put_preserveWhiteSpace(VARIANT_TRUE);
  VARIANT yes;
  VariantInit(&yes);
  yes.vt = VT_BOOL;
  yes.boolVal = VARIANT_TRUE;
  BSTR prohibit = SysAllocString(L"ProhibitDTD");
  dom->setProperty(prohibit, yes);
  SysFreeString(prohibit);
  // The tree below is built and released recursively: bound the nesting.
  VARIANT depth;
  VariantInit(&depth);
  depth.vt = VT_I4;
  depth.lVal = 256;
  BSTR maxDepth = SysAllocString(L"MaxElementDepth");
  dom->setProperty(maxDepth, depth);
  SysFreeString(maxDepth);

  // The checked characters go in as a text: MSXML does not decode again.
  BSTR source = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (!source) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return nullptr;
  }
  VARIANT_BOOL loaded = VARIANT_FALSE;
  HRESULT hr = dom->loadXML(source, &loaded);
  SysFreeString(source);
  ComPtr<IXMLDOMElement> root;
  if (FAILED(hr) || loaded != VARIANT_TRUE || dom->get_documentElement(&root) != S_OK || !root.p) {
    std::string reason;
    ComPtr<IXMLDOMParseError> error;
    BSTR text = nullptr;
    if (dom->get_parseError(&error) == S_OK && error.p && error->get_reason(&text) == S_OK)
      reason = Narrow(text, CP_ACP);
    SysFreeString(text);
    AddLibraryStatus(status, ZQRETURN_ERROR, ZQXMLERR_NOT_WELL_FORMED, reason);
    return nullptr;
  }
  return ToTree(root.p);
}
