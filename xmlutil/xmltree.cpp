// Reading documents through MSXML 6.0 into the library's tree (see
// xmltree.h), and the library's messages. The DOM is asked not to resolve
// externals and to refuse document types; the library also refuses a
// document type itself, from the prolog's bytes, so that a parser that
// ignores the setting still never sees one.
#include "xmltree.h"

#include <windows.h>

#include <msxml2.h>
#include <ole2.h>

#include <cstdio>
#include <cstring>

#include "zqxmlutil.h"

namespace {

// MSXML 6.0's DOM document.
const CLSID kDomDocument60 = {0x88d96a05, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
const IID kIXMLDOMDocument2 = {0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

const struct {
  int32_t number;
  const char *text;
} kMessages[] = {
    {ZQXMLERR_NOT_SUPPORTED, "The XML library does not support this call yet"},
    {ZQXMLERR_NOT_WELL_FORMED, "The XML document is not well formed"},
    {ZQXMLERR_DOCUMENT_TYPE, "The XML document declares a document type: refused"},
    {ZQXMLERR_NO_OBJECT, "The XML document does not hold the object asked for"},
    {ZQXMLERR_CANNOT_ACCESS, "The XML document cannot be read or written"},
    {ZQXMLERR_DATA_TYPE, "This data type cannot travel in an XML document"},
};

char *HeapCopy(const std::string &text) {
  char *copy = static_cast<char *>(ZQMalloc(text.size() + 1));
  if (copy) memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

std::string Narrow(const wchar_t *text, UINT codePage) {
  if (!text) return {};
  int n = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(n - 1, '\0');
  WideCharToMultiByte(codePage, 0, text, -1, out.data(), n, nullptr, nullptr);
  return out;
}

// True when the prolog (after the declaration, comments, processing
// instructions and blanks) goes on with a document type declaration.
bool DeclaresDocumentType(const std::string &bytes) {
  size_t at = 0;
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
  for (;;) {
    while (at < bytes.size() && strchr(" \t\r\n", bytes[at])) at++;
    if (bytes.compare(at, 4, "<!--") == 0) {
      size_t end = bytes.find("-->", at + 4);
      if (end == std::string::npos) return false;
      at = end + 3;
    } else if (bytes.compare(at, 2, "<?") == 0) {
      size_t end = bytes.find("?>", at + 2);
      if (end == std::string::npos) return false;
      at = end + 2;
    } else {
      return bytes.compare(at, 2, "<!") == 0;
    }
  }
}

template <typename T>
struct ComPtr {
  T *p = nullptr;
  ~ComPtr() {
    if (p) p->Release();
  }
  T **operator&() { return &p; }
  T *operator->() const { return p; }
};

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

const XmlNode *XmlNode::Child(const char *childName) const {
  for (const auto &c : children)
    if (c->name == childName) return c.get();
  return nullptr;
}

const std::string *XmlNode::Attribute(const char *attribute) const {
  auto it = attributes.find(attribute);
  return it == attributes.end() ? nullptr : &it->second;
}

int AddLibraryStatus(ZQStatusList *status, uint32_t type, int32_t number, const std::string &appended) {
  int result = AddStatus(status, type, number, appended.empty() ? nullptr : appended.c_str());
  // The new entry is the first of its type and number: give it our text.
  for (uint32_t i = 0; status && i < status->numItems; i++) {
    ZQStatusStruct &s = status->items[i];
    if (s.messageType != type || s.messageNum != number) continue;
    for (const auto &m : kMessages)
      if (m.number == number)
        if (char *text = HeapCopy(m.text)) {
          ZQFree(s.messageText);
          s.messageText = text;
        }
    break;
  }
  return result;
}

bool Fail(ZQStatusList *status, int32_t number, const std::string &appended) {
  AddLibraryStatus(status, ZQRETURN_ERROR, number, appended);
  return false;
}

bool NoMemory(ZQStatusList *status) {
  AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
  return false;
}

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
  if (DeclaresDocumentType(bytes)) {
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

  // The bytes go in as bytes, so that the parser reads the encoding the
  // declaration names.
  SAFEARRAY *array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  if (!array) {
    AddStatus(status, ZQRETURN_ERROR, ZQERR_NO_MEMORY, nullptr);
    return nullptr;
  }
  void *data = nullptr;
  SafeArrayAccessData(array, &data);
  memcpy(data, bytes.data(), bytes.size());
  SafeArrayUnaccessData(array);
  VARIANT source;
  VariantInit(&source);
  source.vt = VT_ARRAY | VT_UI1;
  source.parray = array;
  VARIANT_BOOL loaded = VARIANT_FALSE;
  HRESULT hr = dom->load(source, &loaded);
  VariantClear(&source);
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

bool AnsiToUtf8(const char *text, std::string *out) {
  out->clear();
  if (!text || !*text) return true;
  int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (n <= 0) return false;
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
  *out = Narrow(wide.c_str(), CP_UTF8);
  return true;
}

bool Utf8ToAnsi(const std::string &text, std::string *out) {
  out->clear();
  if (text.empty()) return true;
  int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.c_str(), -1, nullptr, 0);
  if (n <= 0) return false;
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), n);
  BOOL lost = FALSE;
  int m = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
  if (m <= 0 || lost) return false;
  out->assign(m - 1, '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, out->data(), m, nullptr, nullptr);
  return true;
}
