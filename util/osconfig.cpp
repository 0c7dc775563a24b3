// Settings in ini files, win.ini and the registry, and the local preference
// set. Ini values read back as they were written (one too long to do so is
// refused); registry values read are at most 1023 bytes; integers are "%d"
// text read back with atoi. Unlike the profile functions themselves, writes
// report whether the store took the value, so that a lost setting is never
// reported saved.
#include "osconfig.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "iniformat.h"
#include "mbutil.h"
#include "osfile.h"
#include "winhandle.h"

namespace {

constexpr DWORD kValueBuffer = 1024;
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

// A value of an ini file, or of the system ini file when file is null; the
// caller's default, as given, when the key is missing.
CGNString ReadProfileValue(const char* defaultValue, const char* section, const char* key,
                           const char* file) {
  std::string value;
  return zqini::ReadValue(file, section, key, value) ? CGNString(value.c_str()) : CGNString(defaultValue);
}

// The lines of a section with each value as a read of its key gives it; a
// value holding a line break keeps its stored form, so that every key stays
// one line. Notes, keys and lines without "=" stay as they are.
std::string SectionLinesAsRead(const std::string& lines) {
  std::string text;
  for (size_t start = 0; start < lines.size();) {
    const size_t lf = lines.find('\n', start);
    const size_t end = lf == std::string::npos ? lines.size() : lf;
    std::string line = lines.substr(start, end - start);
    const char* equals = mbstrchr(line.c_str(), '=');
    if (equals && line[0] != ';') {
      const size_t key = size_t(equals - line.c_str()) + 1;
      const std::string value = zqini::LineValue(line.substr(key));
      if (value.find_first_of("\r\n") == std::string::npos) line = line.substr(0, key) + value;
    }
    text += line;
    if (lf != std::string::npos) text += '\n';
    start = end + 1;
  }
  return text;
}

CGNString IntText(long value) {
  char text[16];
  snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return CGNString(text);
}

}  // namespace

long OSGetConfig(CGNString& value, const CGNString& defaultValue, const CGNString& section,
                 const CGNString& key, const CGNString& file) {
  value = ReadProfileValue(defaultValue, section, key, file);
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
  return zqini::WriteValue(file, section, key, value) ? 1 : 0;
}

int OSSetConfig(const int& value, const CGNString& section, const CGNString& key,
                const CGNString& file) {
  return OSSetConfig(IntText(value), section, key, file);
}

long OSDeleteKeyConfig(const CGNString& section, const char* key, const CGNString& file) {
  return zqini::Remove(file, section, key) ? 1 : 0;
}

int OSGetSystemConfig(CGNString& value, const CGNString& defaultValue, const CGNString& section,
                      const CGNString& key) {
  value = ReadProfileValue(defaultValue, section, key, nullptr);
  return 1;
}

int OSSetSystemConfig(const CGNString& value, const CGNString& section, const CGNString& key) {
  return zqini::WriteValue(nullptr, section, key, value) ? 1 : 0;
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
        if (stop > start) text = SectionLinesAsRead(std::string(start, stop)).c_str();
      }
      value = text;
      break;
    }
    line = end ? end + 1 : nullptr;
  }
  delete[] contents;
  return 1;
}
