// Registry and win.ini access of the client environment, through the common
// library's configuration functions, and the protection of the passwords
// it stores.
#include "cappenvstore.h"

#include <windows.h>
#include <wincrypt.h>

#include <cstring>

#include "osconfig.h"
#include "zqcrypt.h"

namespace appenv {

const char kRoot[] = "SOFTWARE";
const char kUsersKey[] = "Zorvic\\ZQUser\\Users";
const char kAdminKey[] = "Zorvic\\ZQ System Administrator";
const char kWinIniSection[] = "ZQUser";

CGNString Numbered(const char* format, unsigned n) {
  CGNString s;
  s.sprintf(format, n);
  return s;
}

bool Read(const char* subKey, const char* name, CGNString& value) {
  return OSGetSystemConfigReg(value, CGNString(""), CGNString(subKey), CGNString(name), CGNString(kRoot)) == 1;
}

bool ReadNumber(const char* subKey, const char* name, long defaultValue, long& value) {
  return OSGetSystemConfigReg(value, defaultValue, CGNString(subKey), CGNString(name), CGNString(kRoot)) == 1;
}

bool Write(const char* subKey, const char* name, const char* value) {
  return OSSetSystemConfigReg(CGNString(value), CGNString(subKey), CGNString(name), CGNString(kRoot)) == 1;
}

bool WriteNumber(const char* subKey, const char* name, long value) {
  int v = int(value);
  return OSSetSystemConfigReg(v, CGNString(subKey), CGNString(name), CGNString(kRoot)) == 1;
}

bool Remove(const char* subKey, const char* name) {
  return OSDelSystemConfigReg(CGNString(subKey), CGNString(name), CGNString(kRoot)) == 1;
}

bool UserKey(const CGNString& user, CGNString& subKey) {
  // An empty name would be the users key itself, one with "\\" another
  // user's key or one below it.
  if (user.IsEmpty() || user.Find("\\") >= 0) return false;
  subKey = kUsersKey;
  subKey += "\\";
  subKey += user;
  return true;
}

CGNString ReadWinIni(const char* name) {
  CGNString value;
  OSGetSystemConfig(value, CGNString(""), CGNString(kWinIniSection), CGNString(name));
  return value;
}

// The stored form: the prefix, then the protected bytes in Base64.
constexpr char kProtectedPrefix[] = "{protected}";

namespace {

// Protection acquires a cryptographic provider and releases it after each
// call, which loads and unloads the provider's library every time (a few
// times a login): one provider held for the process keeps it loaded.
void HoldCryptoProvider() {
  static const HCRYPTPROV held = [] {
    HCRYPTPROV provider = 0;
    if (!CryptAcquireContextA(&provider, nullptr, MS_ENHANCED_PROV_A, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT))
      provider = 0;
    return provider;
  }();
  (void)held;
}

}  // namespace

bool ProtectText(const char* text, std::string& stored) {
  stored.clear();
  if (!*text) return true;
  DATA_BLOB in{DWORD(strlen(text)), reinterpret_cast<BYTE*>(const_cast<char*>(text))}, out{};
  HoldCryptoProvider();
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return false;
  std::string base64(4 * ((size_t(out.cbData) + 2) / 3) + 1, '\0');
  bool ok = Base64Encode(out.pbData, out.cbData, nullptr, base64.data()) == 0;
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  if (ok) stored = kProtectedPrefix + std::string(base64.c_str());
  return ok;
}

namespace {

bool UnprotectText(const char* base64, std::string& text) {
  const size_t length = strlen(base64);
  std::string bytes(length, '\0');
  uint32_t count = Base64DecodeInto(base64, length, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size());
  if (count > bytes.size()) return false;
  DATA_BLOB in{count, reinterpret_cast<BYTE*>(bytes.data())}, out{};
  HoldCryptoProvider();
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return false;
  text.assign(reinterpret_cast<const char*>(out.pbData), out.cbData);
  SecureZeroMemory(out.pbData, out.cbData);
  LocalFree(out.pbData);
  return true;
}

}  // namespace

bool RevealSecret(const CGNString& stored, std::string& text, const std::function<bool(const char*)>& store) {
  text.clear();
  const char* value = stored;
  if (strncmp(value, kProtectedPrefix, strlen(kProtectedPrefix)) == 0)
    return UnprotectText(value + strlen(kProtectedPrefix), text);
  text = value;
  std::string sealed;
  if (!text.empty() && ProtectText(text.c_str(), sealed)) store(sealed.c_str());
  return true;
}

}  // namespace appenv
