// The object list's user files: names and the alias file.
#include "objlistfiles.h"

#include <shlobj.h>

#include <cstdio>
#include <string>

#include "afxres.h"
#include "appsessions.h"
#include "centralfiles.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "objlistres.h"
#include "tsisettings.h"

namespace {

CUserWorkspace* DefaultWorkspace() {
  CAppSessions* app = GetAppSessions();
  CAppAdapter* session = app ? app->GetDefaultSession() : nullptr;
  return session ? session->GetWorkspace() : nullptr;
}

}  // namespace

std::vector<CString> SplitFields(const CString& line) {
  std::vector<CString> fields;
  const std::string& s = line.str();
  size_t start = 0;
  for (;;) {
    size_t end = s.find(';', start);
    fields.emplace_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return fields;
}

void MakeFileNameSafe(CString& text) {
  CString from = ObjListText(IDS_UNSAFE_FILE_CHARS), to = ObjListText(IDS_SAFE_FILE_CHARS);
  if (from.GetLength() != to.GetLength()) return;
  std::string s = text.str();
  for (char& c : s) {
    size_t at = from.str().find(c);
    if (c && at != std::string::npos) c = to.str()[at];
  }
  size_t first = s.find_first_not_of(' '), last = s.find_last_not_of(' ');
  text = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

void BuildUserFilePath(CString& path, const char* suffix, const char* extension) {
  CUserWorkspace* workspace = DefaultWorkspace();
  CString home = workspace ? static_cast<const char*>(workspace->GetHomeDirectory()) : "";
  CString user = workspace ? workspace->GetUserName() : "";
  MakeFileNameSafe(user);
  path = home;
  if (path.IsEmpty() || path.GetAt(path.GetLength() - 1) != '\\') path += "\\";
  path += user + "_" + suffix + (extension ? extension : ".dat");
}

bool GetDesktopFolder(CString& path) {
  path.Empty();
  char buf[MAX_PATH] = "";
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, buf))) return false;
  path = buf;
  return !path.IsEmpty();
}

bool UpdateObjectAlias(const CObjectListItem& item, const char* newTitle, const char* searchTitle) {
  CString titleNew = newTitle ? newTitle : "", titleSearch = searchTitle ? searchTitle : "";
  if (titleNew.IsEmpty() && titleSearch.IsEmpty() && item.m_label == item.m_name) return false;
  bool remove = titleNew.IsEmpty() && titleSearch.IsEmpty();
  if (titleNew.IsEmpty()) titleNew = item.m_name;
  if (titleSearch.IsEmpty()) titleSearch = item.m_name;
  CString path;
  BuildUserFilePath(path, "alias");
  std::vector<CUserFileLine> lines;
  if (!ReadUserFileLines(path, lines)) return false;
  CString key = item.m_name + ";" + item.m_server;
  CString newLine = key + ";" + titleNew + ";" + titleSearch;
  // A name or title holding ";" would make a line of another shape.
  bool writable = SplitFields(newLine).size() == 4;
  // Only the form's own line changes; lines of other shapes stay as they
  // were read (a later version or the user may have written them).
  bool found = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<CString> fields = SplitFields(lines[i].text);
    if (fields.size() != 4 || !(fields[0] + ";" + fields[1] == key)) continue;
    found = true;
    if (remove || !writable)
      lines.erase(lines.begin() + i--);
    else
      lines[i].text = newLine;
  }
  if (!found && writable) AppendUserFileLine(lines, newLine);
  if (!WriteUserFileLines(path, lines)) return false;
  CAppSessions* app = GetAppSessions();
  CCentralFiles* pCentral = GetCentralFiles();
  if (!app || !pCentral || !app->HasServerPreferences() || !pCentral->HasCentralFiles()) return true;
  // Recorded where the central-file list reads data files back.
  pCentral->MarkLocalModified("User Data Files", CGNString(path));
  // The alias is recorded here; false tells that the server has no copy.
  return pCentral->StoreCentralFile(kCentralDataFiles, CGNString(path));
}

void ApplyObjectAliases(CObjectListItem* items, int count) {
  CString path;
  BuildUserFilePath(path, "alias");
  if (CCentralFiles* pCentral = GetCentralFiles()) pCentral->RefreshCentralFile(kCentralDataFiles, CGNString(path));
  std::vector<CString> lines;
  if (!ReadTextLines(path, lines)) return;
  CString format = ObjListText(IDS_OPEN_FORMAT);
  for (const CString& line : lines) {
    std::vector<CString> fields = SplitFields(line);
    if (fields.size() != 4) continue;
    CString key = fields[0] + ";" + fields[1];
    for (int i = 0; i < count; ++i) {
      CObjectListItem& item = items[i];
      int kind = item.m_kind;
      if (kind == kObjApplication || kind == kObjGuide || (kind >= kObjEntryPoint3 && kind <= kObjEntryPoint1)) continue;
      if (item.m_name + ";" + item.m_server != key) continue;
      const CString& alias = kind == kObjNewForm ? fields[2] : fields[3];
      item.m_label = alias;
      item.m_searchStrings.insert(item.m_searchStrings.begin(), alias);
      CString both, description;
      both.Format("%s (%s)", alias.str().c_str(), item.m_name.str().c_str());
      description.Format(format, both.str().c_str());
      item.m_description = description;
    }
  }
}
