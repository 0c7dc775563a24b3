// Registry values under the server key and a product's version key. The
// server key functions fail silently; the product functions report errors
// other than "not found" in a message box, as the tools that use them expect.
#include "utlreg.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kServerKey[] = "Software\\Zorvic\\ZQServer";

std::string ServerKey(const char* subKey) {
  std::string key = kServerKey;
  if (subKey && *subKey) key += std::string("\\") + subKey;
  return key;
}

std::string ProductKey(const char* product) {
  return std::string("SOFTWARE\\Zorvic\\") + (product ? product : "") + "\\CurrentVersion";
}

// The key or value could not be opened: "not found" is silent.
void ReportProductError(LONG result, const char* what, const char* name, int line) {
  if (result == ERROR_FILE_NOT_FOUND) return;
  char text[512];
  if (result == ERROR_ACCESS_DENIED)
    std::snprintf(text, sizeof text, "Error: unable to open %s: access denied.", what);
  else
    std::snprintf(text, sizeof text, "Error: Unable to open %s %s, RegOpenKey = %ld, Line = %d", what, name,
                  long(result), line);
  MessageBoxA(nullptr, text, "Error", MB_OK | MB_ICONERROR);
}

class Key {
 public:
  ~Key() {
    if (key_) RegCloseKey(key_);
  }
  LONG Open(const std::string& path, REGSAM access) {
    return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, access, &key_);
  }
  LONG Create(const std::string& path) {
    return RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &key_, nullptr);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

LONG SetString(HKEY key, const char* valueName, const char* text) {
  return RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), DWORD(std::strlen(text) + 1));
}

}  // namespace

extern "C" {

int UtlRegReadString(const char* subKey, const char* valueName, char* output) {
  if (!output) return 0;
  *output = 0;
  Key key;
  if (key.Open(ServerKey(subKey), KEY_READ) != ERROR_SUCCESS) return 0;
  char value[513] = {};
  DWORD type = 0, size = 512;
  if (RegQueryValueExA(key.get(), valueName, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return 0;
  value[size < 512 ? size : 512] = 0;
  std::strcpy(output, value);
  return 1;
}

int UtlRegReadMultiString(const char* subKey, const char* valueName, char* buffer, unsigned long* length) {
  if (!length) return 0;
  Key key;
  if (key.Open(ServerKey(subKey), KEY_READ) != ERROR_SUCCESS) return 0;
  DWORD type = 0, needed = 0;
  if (RegQueryValueExA(key.get(), valueName, nullptr, &type, nullptr, &needed) != ERROR_SUCCESS ||
      type != REG_MULTI_SZ)
    return 0;
  if (*length == 0 || *length < needed || !buffer) {
    *length = needed;
    return 0;
  }
  DWORD size = DWORD(*length);
  if (RegQueryValueExA(key.get(), valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
      type != REG_MULTI_SZ)
    return 0;
  *length = size;
  return 1;
}

int UtlRegWriteString(const char* subKey, const char* valueName, const char* text) {
  if (!text) return 0;
  Key key;
  if (key.Open(ServerKey(subKey), KEY_SET_VALUE) != ERROR_SUCCESS) return 0;
  return SetString(key.get(), valueName, text) == ERROR_SUCCESS ? 1 : 0;
}

int UtlRegCreateKey(const char* subKey) {
  Key key;
  return key.Create(ServerKey(subKey)) == ERROR_SUCCESS ? 1 : 0;
}

int UtlRegReadProductValue(const char* product, const char* valueName, char* buffer, unsigned long length) {
  const std::string path = ProductKey(product);
  Key key;
  LONG result = key.Open(path, KEY_READ);
  if (result != ERROR_SUCCESS) {
    ReportProductError(result, "key", path.c_str(), 369);
    return 0;
  }
  DWORD size = DWORD(length);
  result = RegQueryValueExA(key.get(), valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
  if (result != ERROR_SUCCESS) {
    ReportProductError(result, "value", valueName ? valueName : "", 414);
    return 0;
  }
  return 1;
}

int UtlRegWriteProductValue(const char* product, const char* valueName, const char* text) {
  if (!text) return 0;
  const std::string path = ProductKey(product);
  Key key;
  LONG result = key.Create(path);
  if (result != ERROR_SUCCESS) {
    ReportProductError(result, "key", path.c_str(), 369);
    return 0;
  }
  result = SetString(key.get(), valueName, text);
  if (result != ERROR_SUCCESS) {
    ReportProductError(result, "value", valueName ? valueName : "", 456);
    return 0;
  }
  return 1;
}

}  // extern "C"
