// Web posting through the browser application object.
#include "zwebpost.h"

#include <cctype>
#include <string>

namespace {

std::string ToUtf8(const std::string& text) {
  if (text.empty()) return text;
  int n = MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), int(text.size()), wide.data(), n);
  int m = WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(size_t(m), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), n, out.data(), m, nullptr, nullptr);
  return out;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

std::string PercentEncode(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (isascii(c) && isalnum(c)) {
      out += char(c);
    } else {
      char hex[4];
      snprintf(hex, sizeof hex, "%%%02X", unsigned(c));
      out += hex;
    }
  }
  return out;
}

BSTR ToBstr(const char* text) {
  int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  BSTR b = SysAllocStringLen(nullptr, UINT(n > 0 ? n - 1 : 0));
  if (b && n > 0) MultiByteToWideChar(CP_ACP, 0, text, -1, b, n);
  return b;
}

}  // namespace

HRESULT URLNavigateByPOST(const char* url, const CGNStringList& parameters, IWebBrowserApp* browser, DWORD ch) {
  std::string post;
  for (int i = 0; i < parameters.GetCount(); ++i) {
    std::string item = parameters.GetItem(i)->operator const char*();
    size_t eq = item.find('=');
    if (eq == std::string::npos) continue;
    std::string value = item.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    ReplaceAll(value, "%3D", "=");
    ReplaceAll(value, "%2C", ",");
    post += item.substr(0, eq) + "=" + PercentEncode(ToUtf8(value));
    if (i + 1 < parameters.GetCount()) post += "&";
  }
  if (ch) post += "&CH=" + std::to_string(ch);
  return URLNavigateByPOST(url, post.c_str(), browser);
}

HRESULT URLNavigateByPOST(const char* url, const char* postData, IWebBrowserApp* browser) {
  HRESULT hr = S_OK;
  if (browser) {
    browser->AddRef();
  } else {
    hr = CoCreateInstance(CLSID_InternetExplorer, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                          IID_IWebBrowserApp, reinterpret_cast<void**>(&browser));
    if (FAILED(hr)) return hr;
  }
  std::string bytes = ToUtf8(std::string(postData ? postData : "") + "&enc=UTF-8");
  VARIANT post, empty, headers, flags;
  VariantInit(&post);
  VariantInit(&empty);
  VariantInit(&headers);
  VariantInit(&flags);
  BSTR target = ToBstr(url ? url : "");
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, ULONG(bytes.size()));
  headers.vt = VT_BSTR;
  headers.bstrVal = ToBstr("Content-Type: application/x-www-form-urlencoded; charset=UTF-8\r\npragma: no-cache\r\n");
  if (!target || !array || !headers.bstrVal) {
    hr = E_OUTOFMEMORY;
  } else {
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    memcpy(data, bytes.data(), bytes.size());
    SafeArrayUnaccessData(array);
    post.vt = VT_ARRAY | VT_UI1;
    post.parray = array;
    array = nullptr;
    hr = browser->Navigate(target, &flags, &empty, &post, &headers);
    browser->put_Visible(VARIANT_TRUE);
  }
  if (array) SafeArrayDestroy(array);
  VariantClear(&post);
  VariantClear(&headers);
  SysFreeString(target);
  browser->Release();
  return hr;
}
