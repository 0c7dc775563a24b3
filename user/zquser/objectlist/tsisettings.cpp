// The object list's settings and text files.
#include "tsisettings.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "appsessions.h"
#include "csadapter.h"
#include "cscachefile.h"
#include "csworkspace.h"
#include "osconfig.h"

namespace {

const char kTSISection[] = "TSI";

// The user's ini file: the default session's, else the application's profile.
CGNString TSIUserIniFile(CAppSessions* app) {
  CAppAdapter* session = app->GetDefaultSession();
  if (session && session->GetWorkspace()) return session->GetWorkspace()->GetUserIniPath();
  return CGNString(static_cast<const char*>(app->GetProfileName()));
}

}  // namespace

CString TSIReadSetting(const char* key, const char* defaultValue, const char* section) {
  CAppSessions* app = GetAppSessions();
  if (!app) return defaultValue;
  CGNString value;
  app->GetPreferenceSet()->GetPreferenceValue(key, value, defaultValue, section ? section : kTSISection,
                                              TSIUserIniFile(app));
  return static_cast<const char*>(value);
}

void TSIWriteSetting(const char* key, const char* value, const char* section) {
  if (CAppSessions* app = GetAppSessions())
    app->GetPreferenceSet()->SetPreferenceValue(key, CGNString(value), section ? section : kTSISection,
                                                TSIUserIniFile(app));
}

int RecentLimit() {
  int limit = atoi(TSIReadSetting("SchemasToRemember", "5", "Desktop"));
  return limit > 9 ? 9 : limit;
}

bool ReadUserFileLines(const CString& path, std::vector<CUserFileLine>& lines) {
  lines.clear();
  std::string data;
  if (!ReadWholeFile(CGNString(path), data)) {
    // Only a missing file counts as empty: one that cannot be read must
    // not be rewritten from nothing.
    if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return false;
    FILE* f = fopen(path, "a");
    if (!f) return false;
    fclose(f);
    return true;
  }
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\n', start);
    size_t next = end == std::string::npos ? data.size() : end + 1;
    size_t textEnd = end == std::string::npos ? data.size() : end;
    if (textEnd > start && data[textEnd - 1] == '\r') --textEnd;
    lines.push_back({CString(data.substr(start, textEnd - start)), data.substr(textEnd, next - textEnd)});
    start = next;
  }
  return true;
}

bool ReadTextLines(const CString& path, std::vector<CString>& lines) {
  lines.clear();
  std::vector<CUserFileLine> read;
  if (!ReadUserFileLines(path, read)) return false;
  for (const CUserFileLine& line : read) lines.push_back(line.text);
  return true;
}

void AppendUserFileLine(std::vector<CUserFileLine>& lines, const CString& text) {
  std::string end = "\n";
  if (!lines.empty()) {
    if (lines.back().end.empty()) lines.back().end = "\n";
    end = lines.back().end;
  }
  lines.push_back({text, end});
}

bool WriteUserFileLines(const CString& path, const std::vector<CUserFileLine>& lines) {
  CCSCacheFile file{CGNString(path)};
  file.OmitEndRecord();
  bool ok = file.Open();
  for (size_t i = 0; ok && i < lines.size(); ++i) {
    const std::string& text = lines[i].text.str();
    ok = file.Write(text.data(), text.size()) && file.Write(lines[i].end.data(), lines[i].end.size());
  }
  return ok && file.Commit();
}

CString ObjListText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}
