// The stores of the Options pages (see optstore.h).
#include "optstore.h"

#include <windows.h>

#include "afxapp.h"
#include "appsessions.h"
#include "csadapter.h"
#include "cspref.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "zfcserver.h"

CUserWorkspace* OptionsWorkspace() {
  CAppSessions* app = GetAppSessions();
  CAppAdapter* session = app ? app->GetDefaultSession() : nullptr;
  return session ? session->GetWorkspace() : nullptr;
}

CUserPreferences* OptionsPreferences() {
  CUserWorkspace* workspace = OptionsWorkspace();
  return workspace ? workspace->GetPreferences() : nullptr;
}

void StorePreference(CPreferenceItem& item, const char* value) {
  // A value the user left as the page showed it (the item's) is written as
  // the file holds it now: another program on the same profile may have
  // changed it while the sheet showed. The item keeps what the page shows,
  // so that a second save of the page (Apply, then OK) tells the same.
  CAppSessions* app = GetAppSessions();
  if (item == value && app) {
    CGNString now;
    IZQPreferenceSet* set = app->GetPreferenceSet();
    const CGNString file = OptionsIniPath();
    if (set->GetPreferenceValue(item.GetKey(), now, item.GetDefault(), item.GetSection(), file))
      set->SetPreferenceValue(item.GetKey(), now, item.GetSection(), file);
    return;
  }
  item = value;
  item.Save();
}

void StoreFlag(CPreferenceItem& item, bool on) { StorePreference(item, on ? "1" : "0"); }

bool IsOn(const CPreferenceItem& item) { return item == "1"; }

CGNString OptionsIniPath() {
  if (CUserWorkspace* workspace = OptionsWorkspace())
    if (!workspace->GetUserIniPath().IsEmpty()) return workspace->GetUserIniPath();
  CWinApp* app = AfxGetApp();
  return CGNString(app ? static_cast<const char*>(app->m_strProfileName) : "");
}

CGNString ReadAppSetting(const char* section, const char* key, const char* defaultValue) {
  CGNString value(defaultValue);
  if (CAppSessions* app = GetAppSessions())
    app->GetPreferenceSet()->GetPreferenceValue(key, value, defaultValue, section, OptionsIniPath());
  return value;
}

bool WriteAppSetting(const char* section, const char* key, const char* value) {
  CAppSessions* app = GetAppSessions();
  return app && app->GetPreferenceSet()->SetPreferenceValue(key, CGNString(value), section, OptionsIniPath()) != 0;
}

bool HasAppSetting(const char* section, const char* key) {
  // What a missing key reads as: no user types it.
  static const char kMissing[] = "<<zq-missing>>";
  return !(ReadAppSetting(section, key, kMissing) == kMissing);
}

namespace {

std::string ShownKey(const char* section, const char* key) { return std::string(section) + '\n' + key; }

}  // namespace

CGNString CShownSettings::Read(const char* section, const char* key, const char* defaultValue) {
  CGNString value = ReadAppSetting(section, key, defaultValue);
  Show(section, key, value);
  return value;
}

void CShownSettings::Show(const char* section, const char* key, const char* text) { m_shown[ShownKey(section, key)] = text; }

bool CShownSettings::Changed(const char* section, const char* key, const char* text) const {
  auto shown = m_shown.find(ShownKey(section, key));
  return shown == m_shown.end() || shown->second != text;
}

bool CShownSettings::Store(const char* section, const char* key, const char* text) {
  if (!Changed(section, key, text) && HasAppSetting(section, key)) return false;
  if (!WriteAppSetting(section, key, text)) return false;
  m_shown[ShownKey(section, key)] = text;
  return true;
}

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

CString FormatText(UINT id, const char* arg) {
  CString text = LoadText(id);
  int at = text.Find("%1");
  if (at < 0) return text;
  return text.Left(at) + arg + text.Mid(at + 2);
}

int LoginPromptPolicy() {
  CUserWorkspace* workspace = OptionsWorkspace();
  if (!workspace) return 0;
  int policy = 0;
  CZQServerList& servers = workspace->GetServerList();
  for (int i = 0; i < servers.GetCount(); ++i) {
    int v = servers.GetItem(i)->GetSaveLoginMode();
    if (v == 2 || (v == 1 && policy < 1)) policy = v;
  }
  return policy;
}
