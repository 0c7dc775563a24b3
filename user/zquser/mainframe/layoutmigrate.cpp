// The conversion of the old window layout: the main frame's entry of
// "WIN-POSTIONS" (spelled so) and the open windows of "Open Query Windows"
// and "Open Submit Windows" become entries of "WIN-POSITION".
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "appsessions.h"
#include "frameinfo.h"
#include "osconfig.h"
#include "windowlayout.h"

namespace {

constexpr char kOldSection[] = "WIN-POSTIONS";

int ShowStateOfFlags(int nFlags) { return (nFlags & 1) ? kFrameMinimized : (nFlags & 2) ? kFrameMaximized : kFrameNormal; }

bool ParseNumber(const std::string& word, int& n)
{
  char* pEnd = nullptr;
  const long value = strtol(word.c_str(), &pEnd, 10);
  if (word.empty() || *pEnd)
    return false;
  n = int(value);
  return true;
}

// "form name server left top width height flags": the last six words
// (runs of blanks separate) after a form name that may hold blanks.
bool ParseOldWindow(const std::string& value, CUserChildFrameInfo& info)
{
  std::vector<std::string> words;
  size_t end = value.find_last_not_of(' ');
  while (words.size() < 6 && end != std::string::npos) {
    const size_t blank = value.find_last_of(' ', end);
    const size_t start = blank == std::string::npos ? 0 : blank + 1;
    words.insert(words.begin(), value.substr(start, end + 1 - start));
    end = blank == std::string::npos ? std::string::npos : value.find_last_not_of(' ', blank);
  }
  if (words.size() < 6 || end == std::string::npos)
    return false;
  int n[5];
  for (int i = 0; i < 5; ++i)
    if (!ParseNumber(words[size_t(i) + 1], n[i]))
      return false;
  info.m_form.SetName(value.substr(value.find_first_not_of(' '), end + 1 - value.find_first_not_of(' ')).c_str());
  info.m_server.SetName(words[0].c_str());
  const int height = n[3] <= 1 ? 30 : n[3];
  info.m_rect = CRect(n[0], n[1], n[0] + n[2], n[1] + height);
  info.m_nShowState = ShowStateOfFlags(n[4]);
  return true;
}

}  // namespace

void MigrateOldWindowLayout(const char* pszFile)
{
  CString value;
  ReadLayoutValue(kOldSection, "WIN_0", value, pszFile);
  int left, top, width, height, flags;
  if (sscanf(value, "%d %d %d %d %d", &left, &top, &width, &height, &flags) != 5)
    return;
  CFrameInfo main;
  main.m_nIndex = 0;
  main.m_nKind = kFrameMain;
  main.m_rect = CRect(left, top, left + width, top + height);
  main.m_nShowState = ShowStateOfFlags(flags);
  main.m_file = pszFile;
  OSDeleteKeyConfig(kLayoutSection, nullptr, pszFile);
  main.Write();
  // Clearing the old key is what makes the conversion run once.
  CAppSessions* pApp = GetAppSessions();
  if (IZQPreferenceSet* pSet = pApp ? pApp->GetPreferenceSet() : nullptr)
    pSet->SetPreferenceValue("WIN_0", CGNString(""), kOldSection, pszFile);
  else
    OSDeleteKeyConfig(kOldSection, "WIN_0", pszFile);

  static const struct {
    const char* section;
    int mode;
  } kOldWindows[] = {{"Open Query Windows", 2}, {"Open Submit Windows", 1}};
  int nIndex = 1;
  for (const auto& old : kOldWindows) {
    for (int i = 0;; ++i) {
      char key[32];
      snprintf(key, sizeof key, "Open%d", i);
      ReadLayoutValue(old.section, key, value, pszFile);
      if (value.IsEmpty())
        break;
      CUserChildFrameInfo info;
      if (!ParseOldWindow(static_cast<const char*>(value), info) || !info.HasSavableNames())
        continue;
      info.m_nIndex = nIndex++;
      info.m_nKind = kFrameForm;
      info.m_nWindowMode = old.mode;
      info.m_nPaneLayout = 2002;
      info.m_file = pszFile;
      info.Write();
    }
    OSDeleteKeyConfig(old.section, nullptr, pszFile);
  }
  WriteWindowCount(nIndex, pszFile);
}
