// Settings in ini files, win.ini and the registry, and the local preference
// set. Ini values read back as they were written (one too long to do so is
// refused); registry values read are at most 1023 bytes; integers are "%d"
// text read back with atoi. Unlike the profile functions themselves, writes
// report whether the store took the value, so that a lost setting is never
// reported saved.
#include "osconfig.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mbutil.h"
#include "osfile.h"
#include "winhandle.h"

namespace {

constexpr DWORD kValueBuffer = 1024;
// The longest value line the profile functions keep whole is 32766 bytes
// (a longer one reads back as a byte or two): longer stored values are
// refused, and a read buffer never needs more than kMaxValue.
constexpr size_t kMaxStored = 32766;
constexpr size_t kMaxValue = 32768;
constexpr size_t kMaxKeyPath = 1023;

// "base\sub", or base alone when sub is empty; false when over 1023 bytes.
bool JoinKeyPath(const CGNString& base, const CGNString& sub, char (&path)[kMaxKeyPath + 1]) {
  int n = sub.IsEmpty() ? snprintf(path, sizeof path, "%s", static_cast<const char*>(base))
                        : snprintf(path, sizeof path, "%s\\%s", static_cast<const char*>(base),
                                   static_cast<const char*>(sub));
  return n >= 0 && static_cast<size_t>(n) <= kMaxKeyPath;
}

zq::UniqueHKey OpenUserKey(const CGNString& base, const CGNString& sub, REGSAM access) {
  char path[kMaxKeyPath + 1];
  zq::UniqueHKey key;
  if (JoinKeyPath(base, sub, path)) RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, access, key.put());
  return key;
}

// A key as the profile functions must be given it; a null key (which those
// functions read as "every key") stays null.
class ProfileKey {
 public:
  const char* c_str() const { return m_null ? nullptr : m_text.c_str(); }

  // The profile format ends a key at its first "=", reads a line starting
  // with "[" as a section and one starting with ";" as a note, and trims a
  // key's outer blanks: such a key is stored with "=" as "%3D" (and "%" as
  // "%25", so the form reads back one way), a leading "[" or ";" and outer
  // blanks as "%5B", "%3B" and "%20"; every other key as it stands.
  static ProfileKey Of(const char* key) {
    ProfileKey stored(key);
    const std::string& text = stored.m_text;
    if (text.empty() || (text.find('=') == std::string::npos && text[0] != '[' && text[0] != ';' &&
                         text[0] != ' ' && text.back() != ' '))
      return stored;
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    std::string escaped;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '=') escaped += "%3D";
      else if (c == '%') escaped += "%25";
      else if (c == ' ' && (i < first || i > last)) escaped += "%20";
      else if (i == 0 && c == '[') escaped += "%5B";
      else if (i == 0 && c == ';') escaped += "%3B";
      else escaped += c;
    }
    stored.m_text = escaped;
    return stored;
  }

 private:
  explicit ProfileKey(const char* text) : m_text(text ? text : ""), m_null(text == nullptr) {}
  std::string m_text;
  bool m_null;
};

// A line break would split a key or section into lines the file reads as
// other keys or sections: such a write is refused.
bool OneLine(const char* text) { return !text || !strpbrk(text, "\r\n"); }

// The profile functions trim a value's outer blanks and take one pair of
// outer quotes off, and a line break ends it. So a value is stored with CR
// and LF as "%0D" and "%0A" (and a "%" that would begin one of those or
// "%25" as "%25"), and inside double quotes when its first or last byte
// could be trimmed or it stands in a pair of quotes. Every other value is
// stored as it stands, so files written before read as they always have,
// but for a value holding one of the three escapes (a separator stored as
// "' '" still reads as one blank).
bool TrimmedByProfile(unsigned char c) { return c <= ' ' || c == 0x7f || c >= 0x80; }

bool EscapeAt(const char* text) {
  return strncmp(text, "%25", 3) == 0 || strncmp(text, "%0A", 3) == 0 || strncmp(text, "%0D", 3) == 0;
}

std::string StoredValue(const char* value) {
  std::string stored;
  for (const char* p = value; *p; ++p) {
    if (*p == '\r') stored += "%0D";
    else if (*p == '\n') stored += "%0A";
    else if (*p == '%' && EscapeAt(p)) stored += "%25";
    else stored += *p;
  }
  if (stored.empty()) return stored;
  const char first = stored.front(), last = stored.back();
  const bool quoted = stored.size() >= 2 && (first == '"' || first == '\'') && last == first;
  if (quoted || TrimmedByProfile(first) || TrimmedByProfile(last)) stored = '"' + stored + '"';
  return stored;
}

std::string ReadValue(const char* stored) {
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

// A value of an ini file, or of the system ini file when file is null. A
// missing key reads as a lone LF, which no stored value reads as (its line
// feeds are escaped): the caller's default is then handed back as given,
// where the profile functions would trim its trailing blanks.
CGNString ReadProfileValue(const char* defaultValue, const char* section, const char* key,
                           const char* file) {
  std::vector<char> buffer(kValueBuffer);
  for (;;) {
    const DWORD size = DWORD(buffer.size());
    const DWORD length =
        file ? GetPrivateProfileStringA(section, key, "\n", buffer.data(), size, file)
             : GetProfileStringA(section, key, "\n", buffer.data(), size);
    if (length + 1 < size || size >= kMaxValue) break;
    buffer.resize(std::min(buffer.size() * 4, kMaxValue));
  }
  if (strcmp(buffer.data(), "\n") == 0) return CGNString(defaultValue);
  return CGNString(ReadValue(buffer.data()).c_str());
}

int WriteProfileValue(const char* value, const char* section, const char* key, const char* file) {
  if (!OneLine(section) || !OneLine(key)) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  const std::string stored = StoredValue(value ? value : "");
  if (stored.size() > kMaxStored) {
    SetLastError(ERROR_INVALID_DATA);
    return 0;
  }
  const BOOL done = file ? WritePrivateProfileStringA(section, key, stored.c_str(), file)
                         : WriteProfileStringA(section, key, stored.c_str());
  return done ? 1 : 0;
}

CGNString IntText(long value) {
  char text[16];
  snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return CGNString(text);
}

}  // namespace

long OSGetConfig(CGNString& value, const CGNString& defaultValue, const CGNString& section,
                 const CGNString& key, const CGNString& file) {
  value = ReadProfileValue(defaultValue, section, ProfileKey::Of(key).c_str(), file);
  return 1;
}

long OSGetConfig(long& value, long defaultValue, const CGNString& section, const CGNString& key,
                 const CGNString& file) {
  CGNString text;
  OSGetConfig(text, IntText(defaultValue), section, key, file);
  value = atoi(text);
  return 1;
}

int OSSetConfig(const CGNString& value, const CGNString& section, const CGNString& key,
                const CGNString& file) {
  return WriteProfileValue(value, section, ProfileKey::Of(key).c_str(), file);
}

int OSSetConfig(const int& value, const CGNString& section, const CGNString& key,
                const CGNString& file) {
  return OSSetConfig(IntText(value), section, key, file);
}

long OSDeleteKeyConfig(const CGNString& section, const char* key, const CGNString& file) {
  return WritePrivateProfileStringA(section, ProfileKey::Of(key).c_str(), nullptr, file) ? 1 : 0;
}

int OSGetSystemConfig(CGNString& value, const CGNString& defaultValue, const CGNString& section,
                      const CGNString& key) {
  value = ReadProfileValue(defaultValue, section, key, nullptr);
  return 1;
}

int OSSetSystemConfig(const CGNString& value, const CGNString& section, const CGNString& key) {
  return WriteProfileValue(value, section, key, nullptr);
}

int OSGetSystemConfigReg(CGNString& value, const CGNString& defaultValue, const CGNString& subKey,
                         const CGNString& valueName, const CGNString& basePath) {
  value = defaultValue;
  zq::UniqueHKey key = OpenUserKey(basePath, subKey, KEY_READ);
  if (!key) return 0;
  // One byte beyond the buffer stays NUL, so data stored without its
  // terminator still reads as text.
  char data[kValueBuffer + 1] = {};
  DWORD size = kValueBuffer;
  if (RegQueryValueExA(key.get(), valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(data),
                       &size) != ERROR_SUCCESS)
    return 0;
  value = data;
  return 1;
}

int OSGetSystemConfigReg(long& value, long defaultValue, const CGNString& subKey,
                         const CGNString& valueName, const CGNString& basePath) {
  CGNString text;
  if (!OSGetSystemConfigReg(text, IntText(defaultValue), subKey, valueName, basePath)) {
    value = defaultValue;
    return 0;
  }
  value = atoi(text);
  return 1;
}

int OSGetSystemConfigReg(const CGNString& subKey, CGNStringList& names, CGNStringList& values,
                         const CGNString& basePath) {
  zq::UniqueHKey key = OpenUserKey(basePath, subKey, KEY_QUERY_VALUE);
  if (!key) return 0;
  LONG status = ERROR_SUCCESS;
  for (DWORD index = 0;; ++index) {
    char name[kValueBuffer] = {};
    char data[kValueBuffer + 1] = {};
    DWORD nameSize = kValueBuffer;
    DWORD dataSize = kValueBuffer;
    status = RegEnumValueA(key.get(), index, name, &nameSize, nullptr, nullptr,
                           reinterpret_cast<BYTE*>(data), &dataSize);
    if (status != ERROR_SUCCESS) break;
    // Values are appended only beside their name, so the lists stay parallel.
    if (names.AddItem(name)) values.AddItem(data);
  }
  return status == ERROR_NO_MORE_ITEMS ? 1 : 0;
}

int OSSetSystemConfigReg(const CGNString& value, const CGNString& subKey,
                         const CGNString& valueName, const CGNString& basePath) {
  char path[kMaxKeyPath + 1];
  if (!JoinKeyPath(basePath, subKey, path)) return 0;
  zq::UniqueHKey key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, key.put()) != ERROR_SUCCESS &&
      RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, const_cast<char*>("REG_SZ"),
                      REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, key.put(),
                      nullptr) != ERROR_SUCCESS)
    return 0;
  // The terminating NUL is stored with the text.
  return RegSetValueExA(key.get(), valueName, 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(static_cast<const char*>(value)),
                        value.GetLengthInBytes() + 1) == ERROR_SUCCESS
             ? 1
             : 0;
}

int OSSetSystemConfigReg(int& value, const CGNString& subKey, const CGNString& valueName,
                         const CGNString& basePath) {
  return OSSetSystemConfigReg(IntText(value), subKey, valueName, basePath);
}

int OSDelSystemConfigReg(const CGNString& subKey, const CGNString& valueName,
                         const CGNString& basePath) {
  zq::UniqueHKey key = OpenUserKey(basePath, subKey, KEY_ALL_ACCESS);
  if (!key) return 0;
  return RegDeleteValueA(key.get(), valueName) == ERROR_SUCCESS ? 1 : 0;
}

long OSGetLocaleInfo(unsigned long localeId, unsigned long infoType, char* buffer,
                     int bufferSize) {
  return GetLocaleInfoA(localeId, infoType, buffer, bufferSize);
}

IZQPreferenceSet::~IZQPreferenceSet() = default;

long IZQPreferenceSet::LoadPreferenceValues(void*, ZQStatusList&) { return 1; }
long IZQPreferenceSet::SavePreferenceValues(void*, ZQStatusList&) { return 1; }
long IZQPreferenceSet::Reload(void*, unsigned char, ZQStatusList&) { return 1; }
IZQPreferenceSet::PreferenceType IZQPreferenceSet::GetPreferenceType() const {
  return m_preferenceType;
}

OSLocalPreferenceSet::OSLocalPreferenceSet() { m_preferenceType = LocalPreferences; }
OSLocalPreferenceSet::~OSLocalPreferenceSet() = default;

long OSLocalPreferenceSet::GetPreferenceValue(const char* key, CGNString& value,
                                              const char* defaultValue, const char* section,
                                              const char* file) {
  if (key == nullptr || *key == '\0')
    return GetPreferenceSectionValueFromIni(section, value, file);
  return OSGetConfig(value, CGNString(defaultValue), CGNString(section), CGNString(key),
                     CGNString(file));
}

long OSLocalPreferenceSet::SetPreferenceValue(const char* key, const CGNString& value,
                                              const char* section, const char* file) {
  return OSSetConfig(value, CGNString(section), CGNString(key), CGNString(file));
}

long OSLocalPreferenceSet::Reload(void*, unsigned char, ZQStatusList&) { return 1; }

long OSLocalPreferenceSet::GetPreferenceSectionValueFromIni(const char* section,
                                                            CGNString& value, const char* file) {
  struct _stat st;
  char* contents = nullptr;
  if (OSFileStat(CGNString(file), st) != 0 || !OSGetFileContents(contents, CGNString(file))) {
    delete[] contents;
    return 0;
  }
  char header[kValueBuffer];
  snprintf(header, sizeof header, "[%s]", section ? section : "");
  const size_t headerLength = strlen(header);
  // Lines start at the buffer or behind an LF; the LF search is multibyte
  // aware, so a trail byte is never taken for a line end.
  for (const char* line = contents; line != nullptr && *line != '\0';) {
    const char* end = mbstrchr(line, '\n');
    if (strncmp(line, header, headerLength) == 0) {
      CGNString text;
      if (end != nullptr) {
        // Up to the first LF followed by '[': the next section's header.
        const char* start = end + 1;
        const char* stop = nullptr;
        for (const char* lf = end; lf != nullptr; lf = mbstrchr(lf + 1, '\n')) {
          if (lf[1] == '[') {
            stop = lf;
            break;
          }
        }
        if (stop == nullptr) stop = start + strlen(start);
        if (stop > start) text.CopyNBytes(start, static_cast<unsigned int>(stop - start));
      }
      value = text;
      break;
    }
    line = end ? end + 1 : nullptr;
  }
  delete[] contents;
  return 1;
}
