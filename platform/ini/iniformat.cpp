// Ini keys and values (see iniformat.h). The profile functions end a key at
// its first "=", read a line starting with "[" as a section and one starting
// with ";" as a note, trim outer blanks of keys and values, take one pair of
// outer quotes off a value and end it at a line break; a value line keeps
// at most 32766 bytes whole. So keys and values that would meet one of
// these are stored escaped or quoted, and every other one as it stands.
#include "iniformat.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace zqini {
namespace {

constexpr size_t kMaxStored = 32766;
constexpr size_t kMaxValue = 32768;
constexpr DWORD kFirstBuffer = 1024;

// A key as the profile functions must be given it; a null key (which those
// functions read as "every key") stays null.
class StoredKey {
 public:
  explicit StoredKey(const char* key) : m_text(key ? Escaped(key) : std::string()), m_null(key == nullptr) {}
  const char* c_str() const { return m_null ? nullptr : m_text.c_str(); }

 private:
  // A key holding "=" is stored with it as "%3D", a leading "[" or ";" as
  // "%5B" or "%3B", and an outer byte the profile functions trim (control
  // bytes, blanks, the no-break space 0xA0) as "%" and its hex code; every
  // "%" of such a key becomes "%25". A key holding a literal "%" and two hex
  // digits is stored the same way, so that it never reads as the stored form
  // of another key ("a%3Db" against "a=b"). Every other key stands as it is,
  // as files written before have it.
  static std::string Escaped(const std::string& text) {
    if (text.empty() || !NeedsEscapes(text)) return text;
    const size_t first = FirstKept(text), last = LastKept(text);
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (c == '=' || c == '%' || i < first || i > last || (i == 0 && (c == '[' || c == ';'))) {
        static const char kHex[] = "0123456789ABCDEF";
        escaped += '%';
        escaped += kHex[c >> 4];
        escaped += kHex[c & 15];
      } else {
        escaped += char(c);
      }
    }
    return escaped;
  }

  static bool Trimmed(unsigned char c) { return c <= ' ' || c == 0xa0; }
  static size_t FirstKept(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && Trimmed(static_cast<unsigned char>(text[i]))) ++i;
    return i;
  }
  static size_t LastKept(const std::string& text) {
    size_t i = text.size();
    while (i > 0 && Trimmed(static_cast<unsigned char>(text[i - 1]))) --i;
    return i == 0 ? 0 : i - 1;
  }
  static bool NeedsEscapes(const std::string& text) {
    if (text.find('=') != std::string::npos || text[0] == '[' || text[0] == ';') return true;
    if (Trimmed(static_cast<unsigned char>(text[0])) || Trimmed(static_cast<unsigned char>(text.back()))) return true;
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
      if (at + 2 < text.size() && isxdigit(static_cast<unsigned char>(text[at + 1])) &&
          isxdigit(static_cast<unsigned char>(text[at + 2])))
        return true;
    return false;
  }

  std::string m_text;
  bool m_null;
};

// A line break would split a key or section into lines the file reads as
// other keys or sections.
bool OneLine(const char* text) { return !text || !strpbrk(text, "\r\n"); }

// A value is stored with CR and LF as "%0D" and "%0A" (and a "%" that would
// begin one of those or "%25" as "%25"), and inside double quotes when its
// first or last byte could be trimmed (bytes above 127 among them: whether
// one is a blank depends on the code page) or it stands in a pair of
// quotes. A value holding one of the three escapes literally is the one
// that an older file reads differently now.
bool MaybeTrimmed(unsigned char c) { return c <= ' ' || c == 0x7f || c >= 0x80; }

bool EscapeAt(const char* text) {
  return strncmp(text, "%25", 3) == 0 || strncmp(text, "%0A", 3) == 0 || strncmp(text, "%0D", 3) == 0;
}

bool QuotePair(const std::string& text) {
  return text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
}

std::string Stored(const char* value) {
  std::string stored;
  for (const char* p = value; *p; ++p) {
    if (*p == '\r') stored += "%0D";
    else if (*p == '\n') stored += "%0A";
    else if (*p == '%' && EscapeAt(p)) stored += "%25";
    else stored += *p;
  }
  if (!stored.empty() && (QuotePair(stored) || MaybeTrimmed(stored.front()) || MaybeTrimmed(stored.back())))
    stored = '"' + stored + '"';
  return stored;
}

// A value as the profile functions hand it over, escapes undone.
std::string Unescaped(const char* stored) {
  std::string value;
  for (const char* p = stored; *p; ++p) {
    if (*p == '%' && EscapeAt(p)) {
      value += p[1] == '2' ? '%' : p[2] == 'A' ? '\n' : '\r';
      p += 2;
    } else {
      value += *p;
    }
  }
  return value;
}

// The blanks the profile functions trim off a value read from the file
// (of the ASCII bytes; see MaybeTrimmed for the others).
bool ProfileBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == 0x1a; }

}  // namespace

// A missing key reads as a lone LF, which no stored value reads as (line
// feeds are escaped).
bool ReadValue(const char* file, const char* section, const char* key, std::string& value) {
  const StoredKey stored(key);
  std::vector<char> buffer(kFirstBuffer);
  for (;;) {
    const DWORD size = DWORD(buffer.size());
    const DWORD length = file ? GetPrivateProfileStringA(section, stored.c_str(), "\n", buffer.data(), size, file)
                              : GetProfileStringA(section, stored.c_str(), "\n", buffer.data(), size);
    if (length + 1 < size || size >= kMaxValue) break;
    buffer.resize(std::min(buffer.size() * 4, kMaxValue));
  }
  if (strcmp(buffer.data(), "\n") == 0) return false;
  value = Unescaped(buffer.data());
  return true;
}

bool WriteValue(const char* file, const char* section, const char* key, const char* value) {
  const std::string stored = Stored(value ? value : "");
  if (!OneLine(section) || !OneLine(key) || stored.size() > kMaxStored) {
    SetLastError(ERROR_INVALID_DATA);
    return false;
  }
  const StoredKey storedKey(key);
  return (file ? WritePrivateProfileStringA(section, storedKey.c_str(), stored.c_str(), file)
               : WriteProfileStringA(section, storedKey.c_str(), stored.c_str())) != FALSE;
}

bool Remove(const char* file, const char* section, const char* key) {
  return WritePrivateProfileStringA(section, StoredKey(key).c_str(), nullptr, file) != FALSE;
}

std::string LineValue(const std::string& stored) {
  size_t first = 0, end = stored.size();
  while (first < end && ProfileBlank(stored[first])) ++first;
  while (end > first && ProfileBlank(stored[end - 1])) --end;
  std::string value = stored.substr(first, end - first);
  if (QuotePair(value)) value = value.substr(1, value.size() - 2);
  return Unescaped(value.c_str());
}

}  // namespace zqini
