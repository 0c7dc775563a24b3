// Settings of the windowed clients: through the host's preference set when
// its application object implements one, else through the application's
// profile; and the three values read from a home folder's zq.ini.
#include <windows.h>

#include <cstring>
#include <string>

#include "afxapp.h"
#include "cappenv.h"
#include "cappenvstore.h"
#include "osconfig.h"

namespace {

IZQPreferenceSet* PreferenceSet() { return dynamic_cast<IZQPreferenceSet*>(AfxGetApp()); }

CGNString GetText(const char* section, const char* key, const char* def) {
  CWinApp* app = AfxGetApp();
  CGNString value(def);
  if (IZQPreferenceSet* prefs = PreferenceSet()) prefs->GetPreferenceValue(key, value, def, section, app->m_strProfileName);
  else if (app) value = static_cast<const char*>(app->GetProfileString(section, key, def));
  return value;
}

long GetNumber(const char* section, const char* key, long def) {
  CWinApp* app = AfxGetApp();
  if (IZQPreferenceSet* prefs = PreferenceSet()) {
    CGNString defText, value;
    defText.sprintf("%ld", def);
    prefs->GetPreferenceValue(key, value, defText, section, app->m_strProfileName);
    return value.Number();
  }
  return app ? long(int(app->GetProfileInt(section, key, int(def)))) : def;
}

void SetNumber(const char* section, const char* key, long value) {
  CWinApp* app = AfxGetApp();
  if (IZQPreferenceSet* prefs = PreferenceSet()) {
    CGNString text;
    text.sprintf("%d", int(value));
    prefs->SetPreferenceValue(key, text, section, app->m_strProfileName);
  } else if (app) {
    app->WriteProfileInt(section, key, int(value));
  }
}

CGNString IniFile(const CGNString& home) {
  CGNString file(home);
  if (file.IsEmpty() || file.GetAt(int(file.GetNumChars()) - 1) != '\\') file += "\\";
  file += "zq.ini";
  return file;
}

// Copies at most 254 characters (the callers' buffers hold 255 bytes).
void CopyOut254(char* out, const char* text) {
  strncpy(out, text, 254);
  out[254] = 0;
}

unsigned char PathList(const CGNString& home, CGNStringList& folders) {
  folders.Free();
  folders.ParseFrom(GetText("User", "ZQPath", ""), ';');
  if (folders.GetCount() == 0) {
    CGNString path;
    path.MakeFilePath(home, CGNString("zqcmds"));
    folders.AddItem(path);
  }
  return 1;
}

}  // namespace

unsigned int CAppEnv::GetMenuDisplayMethod() {
  APPENV_TRACE("GetMenuDisplayMethod");
  return unsigned(GetNumber("Menus", "Style", 1));
}

void CAppEnv::SetMenuDisplayMethod(unsigned int style) {
  APPENV_TRACE("SetMenuDisplayMethod");
  SetNumber("Menus", "Style", long(style));
}

void CAppEnv::GetMenuThresholds(unsigned int& level, unsigned int& items) {
  APPENV_TRACE("GetMenuThresholds");
  items = unsigned(GetNumber("Menus", "ItemsThreshold", 200));
  level = unsigned(GetNumber("Menus", "LevelThreshold", 4));
}

void CAppEnv::SetMenuThresholds(unsigned int level, unsigned int items) {
  APPENV_TRACE("SetMenuThresholds");
  SetNumber("Menus", "ItemsThreshold", long(items));
  SetNumber("Menus", "LevelThreshold", long(level));
}

int CAppEnv::GetArrowKeyStepSize() {
  APPENV_TRACE("GetArrowKeyStepSize");
  return int(GetNumber("Move", "StepSize", 10));
}

void CAppEnv::SetArrowKeyStepSize(int step) {
  APPENV_TRACE("SetArrowKeyStepSize");
  SetNumber("Move", "StepSize", step);
}

unsigned char CAppEnv::ExpandMenuItemsAtStartup() {
  APPENV_TRACE("ExpandMenuItemsAtStartup");
  return (unsigned char)GetNumber("Menus", "OpenListAtStart", 0);
}

void CAppEnv::ExpandMenuItemsAtStartup(unsigned char flag) {
  APPENV_TRACE("ExpandMenuItemsAtStartup");
  SetNumber("Menus", "OpenListAtStart", flag ? 1 : 0);
}

unsigned char CAppEnv::GetShouldShowLangDLLNotFound() {
  APPENV_TRACE("GetShouldShowLangDLLNotFound");
  long value = 1;
  if (appenv::ReadNumber(appenv::kUsersKey, "ShowLangDLLNotFound", 1, value)) return value != 0;
  return (unsigned char)GetNumber("User", "ShowLangDLLNotFound", 1);
}

void CAppEnv::SetShouldShowLangDLLNotFound(unsigned char flag) {
  APPENV_TRACE("SetShouldShowLangDLLNotFound");
  if (!appenv::WriteNumber(appenv::kUsersKey, "ShowLangDLLNotFound", flag ? 1 : 0))
    SetNumber("User", "ShowLangDLLNotFound", flag ? 1 : 0);
}

int CAppEnv::GetMaxInQuery() {
  APPENV_TRACE("GetMaxInQuery");
  return int(GetNumber("Query", "MaxInQuery", 1000));
}

void CAppEnv::SetMaxInQuery(int count) {
  APPENV_TRACE("SetMaxInQuery");
  SetNumber("Query", "MaxInQuery", count);
}

unsigned char CAppEnv::GetIsLimitedQuery() {
  APPENV_TRACE("GetIsLimitedQuery");
  // Unset, searches are not limited: the user client's preference item of
  // the same key has that default, and both read the same store.
  return (unsigned char)GetNumber("Query", "LimitItemsReturn", 0);
}

void CAppEnv::SetIsLimitedQuery(unsigned char flag) {
  APPENV_TRACE("SetIsLimitedQuery");
  SetNumber("Query", "LimitItemsReturn", flag ? 1 : 0);
}

int CAppEnv::GetCloseAfterSubmitAction() {
  APPENV_TRACE("GetCloseAfterSubmitAction");
  return int(GetNumber("Submit", "CloseAfterSubmit", 0));
}

unsigned long CAppEnv::GetRPCTimeoutNormal() {
  APPENV_TRACE("GetRPCTimeoutNormal");
  return (unsigned long)GetNumber("Network", "RPCTimeout Normal", 0);
}

unsigned long CAppEnv::GetRPCTimeoutLong() {
  APPENV_TRACE("GetRPCTimeoutLong");
  return (unsigned long)GetNumber("Network", "RPCTimeout Long", 0);
}

unsigned long CAppEnv::GetRPCTimeoutXLong() {
  APPENV_TRACE("GetRPCTimeoutXLong");
  return (unsigned long)GetNumber("Network", "RPCTimeout Extra Long", 0);
}

unsigned char CAppEnv::GetMacroPathList(const CGNString& home, CGNStringList& folders) {
  APPENV_TRACE("GetMacroPathList");
  return PathList(home, folders);
}

unsigned char CAppEnv::GetReportPathList(const CGNString& home, CGNStringList& folders) {
  APPENV_TRACE("GetReportPathList");
  return PathList(home, folders);
}

unsigned char CAppEnv::GetWorkflowLogPath(CGNString& home, char* file) {
  CGNString ini = IniFile(home), value;
  if (IZQPreferenceSet* prefs = PreferenceSet()) prefs->GetPreferenceValue("ActiveLinkFile", value, "", "Debug", ini);
  else OSGetConfig(value, "", "Debug", "ActiveLinkFile", ini);
  CopyOut254(file, value);
  return file[0] != 0;
}

unsigned char CAppEnv::PromptForLogin(CGNString& home) {
  APPENV_TRACE("PromptForLogin");
  home = IniFile(home);
  long prompt = 0;
  OSGetConfig(prompt, 0, "Desktop", "PromptForLogin", home);
  return (unsigned char)prompt;
}

unsigned char CAppEnv::GetUserAndPassword(CGNString& home, char* user, char* password) {
  APPENV_TRACE("GetUserAndPassword");
  CGNString ini = IniFile(home), name, stored;
  OSGetConfig(name, "", "User", "User", ini);
  CopyOut254(user, name);
  if (!user[0]) return 0;
  OSGetConfig(stored, "", "User", "Password", ini);
  std::string text;
  appenv::RevealSecret(stored, text, [&](const char* sealed) { return OSSetConfig(CGNString(sealed), "User", "Password", ini) == 1; });
  CopyOut254(password, text.c_str());
  SecureZeroMemory(text.data(), text.size());
  return 1;
}
