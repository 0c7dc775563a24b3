// Decoding a document's bytes (see xmltext.h). The library reads UTF-8,
// UTF-16 in either byte order and the code pages of the table below; a
// declaration naming anything else refuses the document rather than
// leaving the choice to the parser.
#include "xmltext.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

#include "xmltree.h"
#include "zqxmlutil.h"

namespace {

constexpr UINT kUtf16 = 1200;  // the mark's code page; decoded here, not by Windows

// The encodings a declaration may name (case does not matter) and the
// code pages that decode them.
const struct {
  const char *name;
  UINT codePage;
} kEncodings[] = {
    {"UTF-8", CP_UTF8},          {"UTF8", CP_UTF8},           {"UTF-16", kUtf16},
    {"UTF16", kUtf16},           {"ISO-10646-UCS-2", kUtf16}, {"US-ASCII", 20127},
    {"ASCII", 20127},            {"ISO-8859-1", 28591},       {"ISO_8859-1", 28591},
    {"LATIN1", 28591},           {"ISO-8859-2", 28592},       {"ISO-8859-3", 28593},
    {"ISO-8859-4", 28594},       {"ISO-8859-5", 28595},       {"ISO-8859-6", 28596},
    {"ISO-8859-7", 28597},       {"ISO-8859-8", 28598},       {"ISO-8859-9", 28599},
    {"ISO-8859-13", 28603},      {"ISO-8859-15", 28605},      {"WINDOWS-1250", 1250},
    {"WINDOWS-1251", 1251},      {"WINDOWS-1252", 1252},      {"WINDOWS-1253", 1253},
    {"WINDOWS-1254", 1254},      {"WINDOWS-1255", 1255},      {"WINDOWS-1256", 1256},
    {"WINDOWS-1257", 1257},      {"WINDOWS-1258", 1258},      {"KOI8-R", 20866},
    {"SHIFT_JIS", 932},          {"EUC-JP", 20932},           {"GB2312", 936},
    {"GBK", 936},                {"EUC-KR", 949},             {"BIG5", 950},
};

bool Refuse(ZQStatusList *status, const std::string &why) { return Fail(status, ZQXMLERR_NOT_WELL_FORMED, why); }

// The encoding an XML declaration at the start of ASCII-compatible bytes
// names; empty when there is no declaration or it names none. Only the
// name is read here: the parser checks the declaration itself.
std::string DeclaredEncoding(const std::string &bytes, size_t at) {
  if (bytes.compare(at, 5, "<?xml") != 0 || at + 5 >= bytes.size() || !strchr(" \t\r\n", bytes[at + 5]))
    return "";
  size_t end = bytes.find("?>", at);
  size_t name = bytes.find("encoding", at);
  if (end == std::string::npos || name == std::string::npos || name > end) return "";
  size_t p = name + 8;
  while (p < end && strchr(" \t\r\n", bytes[p])) p++;
  if (p >= end || bytes[p] != '=') return "";
  p++;
  while (p < end && strchr(" \t\r\n", bytes[p])) p++;
  if (p >= end || (bytes[p] != '"' && bytes[p] != '\'')) return "";
  size_t close = bytes.find(bytes[p], p + 1);
  return close == std::string::npos || close > end ? "" : bytes.substr(p + 1, close - p - 1);
}

bool CodePageOf(const std::string &name, UINT *codePage) {
  for (const auto &e : kEncodings)
    if (_stricmp(e.name, name.c_str()) == 0) {
      *codePage = e.codePage;
      return true;
    }
  return false;
}

void DecodeUtf16(const std::string &bytes, size_t at, bool bigEndian, std::wstring *text) {
  text->clear();
  text->reserve((bytes.size() - at) / 2);
  for (size_t i = at; i + 1 < bytes.size(); i += 2) {
    auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    text->push_back(static_cast<wchar_t>(hi << 8 | lo));
  }
}

bool DecodeCodePage(const std::string &bytes, size_t at, UINT codePage, std::wstring *text) {
  text->clear();
  if (at == bytes.size()) return true;
  const char *from = bytes.data() + at;
  int length = static_cast<int>(bytes.size() - at);
  int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, from, length, nullptr, 0);
  if (n <= 0) return false;
  text->resize(n);
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, from, length, text->data(), n) == n;
}

// Takes the encoding out of a declaration at the start of the decoded text:
// the text is characters now, and a parser handed it must not switch to the
// bytes' encoding again (one that it cannot read refuses the document).
void DropDeclaredEncoding(std::wstring *text) {
  if (text->compare(0, 5, L"<?xml") != 0 || text->size() <= 5 || !wcschr(L" \t\r\n", (*text)[5])) return;
  const size_t end = text->find(L"?>");
  const size_t name = text->find(L"encoding");
  if (end == std::wstring::npos || name == std::wstring::npos || name > end) return;
  size_t p = name + 8;
  while (p < end && wcschr(L" \t\r\n", (*text)[p])) p++;
  if (p >= end || (*text)[p] != L'=') return;
  p++;
  while (p < end && wcschr(L" \t\r\n", (*text)[p])) p++;
  if (p >= end || ((*text)[p] != L'"' && (*text)[p] != L'\'')) return;
  const size_t close = text->find((*text)[p], p + 1);
  if (close == std::wstring::npos || close > end) return;
  size_t from = name;
  while (from > 5 && wcschr(L" \t\r\n", (*text)[from - 1])) from--;
  text->erase(from, close + 1 - from);
}

}  // namespace

bool DecodeDocument(const std::string &bytes, std::wstring *text, ZQStatusList *status) {
  auto byte = [&](size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100u; };
  // A mark, or a zero byte beside the first character's: UTF-16.
  bool marked = (byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF);
  bool wide = marked || (bytes.size() >= 2 && (byte(0) == 0) != (byte(1) == 0));
  if (wide) {
    if (bytes.size() % 2) return Refuse(status, "the bytes are not UTF-16");
    DecodeUtf16(bytes, marked ? 2 : 0, byte(0) == 0xFE || byte(0) == 0, text);
  } else {
    size_t at = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    std::string name = at ? "UTF-8" : DeclaredEncoding(bytes, 0);
    UINT codePage = CP_UTF8;
    if (!name.empty() && !CodePageOf(name, &codePage)) return Refuse(status, "encoding " + name + " is not read");
    // A declaration of UTF-16 over bytes of one byte per character.
    if (codePage == kUtf16) return Refuse(status, "the bytes are not UTF-16");
    if (!DecodeCodePage(bytes, at, codePage, text))
      return Refuse(status, "the bytes are not " + (name.empty() ? std::string("UTF-8") : name));
  }
  if (text->find(L'\0') != std::wstring::npos) return Refuse(status, "a zero character");
  DropDeclaredEncoding(text);
  return true;
}
