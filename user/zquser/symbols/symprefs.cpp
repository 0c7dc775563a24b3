// User preferences of the symbols (see symprefs.h).
#include "symprefs.h"

#include <stdio.h>
#include <stdlib.h>

#include "afxapp.h"
#include "osconfig.h"

namespace {

CGNString ProfileFile() {
  CWinApp* app = AfxGetApp();
  return CGNString(app ? static_cast<const char*>(app->m_strProfileName) : "");
}

}  // namespace

IZQPreferenceSet* AppPreferences() { return dynamic_cast<IZQPreferenceSet*>(AfxGetApp()); }

long GetNumberPreference(const char* section, const char* key, long def) {
  if (IZQPreferenceSet* prefs = AppPreferences()) {
    char text[24];
    snprintf(text, sizeof text, "%ld", def);
    CGNString value;
    prefs->GetPreferenceValue(key, value, text, section, ProfileFile());
    return value.IsEmpty() ? def : atol(value);
  }
  long value = def;
  OSGetConfig(value, def, CGNString(section), CGNString(key), ProfileFile());
  return value;
}

void SetNumberPreference(const char* section, const char* key, long value) {
  char text[24];
  snprintf(text, sizeof text, "%ld", value);
  if (IZQPreferenceSet* prefs = AppPreferences())
    prefs->SetPreferenceValue(key, CGNString(text), section, ProfileFile());
  else
    OSSetConfig(CGNString(text), CGNString(section), CGNString(key), ProfileFile());
}
