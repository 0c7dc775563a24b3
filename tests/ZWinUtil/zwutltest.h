// Fixtures of the utility library's tests: an application object whose
// profile is a scratch ini file and whose message boxes are recorded and
// answered, one that also is a preference set kept in memory, and the
// registry keys the client environment uses.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "afxapp.h"
#include "osconfig.h"
#include "testpaths.h"

namespace zwutltest {

class TestApp : public CWinApp {
 public:
  explicit TestApp(const char* ini = "profile.ini") {
    m_strProfileName = zqtest::ScratchPath(ini).c_str();
    DeleteFileA(m_strProfileName);
  }
  int DoMessageBox(const char* prompt, UINT type, UINT) override {
    boxes.push_back(prompt);
    types.push_back(type);
    if (onBox) onBox();
    return answer;
  }
  std::vector<std::string> boxes;
  std::vector<UINT> types;
  int answer = IDYES;
  std::function<void()> onBox;  // a look at the screen as each box shows
};

// Keys are "section/key"; every call is logged with its file.
class PrefApp : public TestApp, public IZQPreferenceSet {
 public:
  long GetPreferenceValue(const char* key, CGNString& value, const char* def, const char* section,
                          const char* file) override {
    files.push_back(file ? file : "");
    auto it = values.find(std::string(section) + "/" + key);
    value = it == values.end() ? def : it->second.c_str();
    return 1;
  }
  long SetPreferenceValue(const char* key, const CGNString& value, const char* section, const char* file) override {
    files.push_back(file ? file : "");
    values[std::string(section) + "/" + key] = static_cast<const char*>(value);
    return 1;
  }
  std::map<std::string, std::string> values;
  std::vector<std::string> files;
};

// The client environment's keys start empty and are removed afterwards.
inline void ClearEnvironment() {
  RegDeleteTreeA(HKEY_CURRENT_USER, "SOFTWARE\\Zorvic");
  WriteProfileStringA("ZQUser", nullptr, nullptr);
}

}  // namespace zwutltest
