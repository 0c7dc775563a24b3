// The library's tree nodes, its messages and the code-page conversions of
// its texts: what the readers and writers use besides the DOM, kept apart
// from it so that they build without COM.
#include <windows.h>

#include <cstring>

#include "xmltree.h"
#include "zqxmlutil.h"

namespace {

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

}  // namespace

std::string Narrow(const wchar_t *text, UINT codePage) {
  if (!text) return {};
  int n = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(n - 1, '\0');
  WideCharToMultiByte(codePage, 0, text, -1, out.data(), n, nullptr, nullptr);
  return out;
}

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
