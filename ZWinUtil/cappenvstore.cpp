// Registry and win.ini access of the client environment, through the common
// library's configuration functions.
#include "cappenvstore.h"

#include "osconfig.h"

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

}  // namespace appenv
