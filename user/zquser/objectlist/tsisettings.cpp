// The object list's settings and text files.
#include "tsisettings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "csadapter.h"
#include "cscachefile.h"
#include "csworkspace.h"
#include "userapp.h"

namespace {

const char kTSISection[] = "TSI";

// The user's ini file: the default session's, else the application's profile.
CGNString TSIUserIniFile(CUserApp* app) {
  CAppAdapter* session = app->GetDefaultSession();
  if (session && session->GetWorkspace()) return session->GetWorkspace()->GetUserIniPath();
  return CGNString(static_cast<const char*>(app->m_strProfileName));
}

}  // namespace

CString TSIReadSetting(const char* key, const char* defaultValue, const char* section) {
  CUserApp* app = GetUserApp();
  if (!app) return defaultValue;
  CGNString value;
  app->GetPreferenceSet()->GetPreferenceValue(key, value, defaultValue, section ? section : kTSISection,
                                              TSIUserIniFile(app));
  return static_cast<const char*>(value);
}

void TSIWriteSetting(const char* key, const char* value, const char* section) {
  if (CUserApp* app = GetUserApp())
    app->GetPreferenceSet()->SetPreferenceValue(key, CGNString(value), section ? section : kTSISection,
                                                TSIUserIniFile(app));
}

int RecentLimit() {
  int limit = atoi(TSIReadSetting("SchemasToRemember", "5", "Desktop"));
  return limit > 9 ? 9 : limit;
}

bool ReadTextLines(const CString& path, std::vector<CString>& lines) {
  lines.clear();
  std::string data;
  if (!ReadWholeFile(CGNString(path), data)) {
    FILE* f = fopen(path, "a");
    if (!f) return false;
    fclose(f);
    return true;
  }
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.emplace_back(line);
    start = end + 1;
  }
  return true;
}

CString ObjListText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}
