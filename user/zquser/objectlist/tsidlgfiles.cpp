// The sheet's per-user files: the favorites file and the recent
// applications and guides.
#include <cstdlib>
#include <ctime>
#include <string>

#include "centralfiles.h"
#include "objlistfiles.h"
#include "tsidlg.h"
#include "tsisettings.h"

namespace {

bool HoldsSeparator(const CObjectListItem& item) { return item.m_name.Find(';') >= 0 || item.m_server.Find(';') >= 0; }

// Whether the sheet answers for favorites of this kind.
bool KindShownBySheet(int kind, int types) {
  switch (kind) {
    case kObjNewForm:
      return (types & kTSITypeNew) != 0;
    case kObjSearchForm:
      return (types & kTSITypeSearch) != 0;
    case kObjApplication:
      return (types & kTSITypeApplication) != 0;
    case kObjGuide:
      return (types & kTSITypeGuide) != 0;
    case kObjForm:
    case kObjJoinForm:
    case kObjRecentEntryPoint:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool CTSIDlg::LoadFavorites() {
  CString path;
  BuildUserFilePath(path, "fav");
  if (CCentralFiles* pCentral = GetCentralFiles()) pCentral->RefreshCentralFile(kCentralDataFiles, CGNString(path));
  std::vector<CString> lines;
  if (!ReadTextLines(path, lines)) return false;
  for (const CString& line : lines)
    for (CObjectListItem& item : m_items)
      if (item.KindKey().CompareNoCase(line) == 0) {
        item.m_favorite = 1;
        break;
      }
  return true;
}

void CTSIDlg::SaveFavorites() {
  CString path;
  BuildUserFilePath(path, "fav");
  std::vector<CUserFileLine> lines;
  if (!ReadUserFileLines(path, lines)) return;
  // The lines stay in their order with their bytes: a line this sheet
  // answers for goes only when its object is no longer a favorite, and the
  // new favorites are added at the end. Lines of another shape stay.
  std::vector<CString> kept;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<CString> fields = SplitFields(lines[i].text);
    if (fields.size() < 3) continue;
    int kind = atoi(fields[0]);
    const CString& name = fields[1];
    const CString& server = fields.back();
    bool answered = KindShownBySheet(kind, m_nTypes) && m_servers.Find(server, false) >= 0;
    bool starred = false, unstarred = false;
    for (const CObjectListItem& item : m_items) {
      if (item.m_favorite && item.KindKey().CompareNoCase(lines[i].text) == 0) starred = true;
      if (!item.m_favorite && item.m_kind == kind && item.m_name == name && item.m_server.CompareNoCase(server) == 0)
        unstarred = true;
    }
    if ((answered && !starred) || unstarred)
      lines.erase(lines.begin() + i--);
    else
      kept.push_back(lines[i].text);
  }
  for (const CObjectListItem& item : m_items) {
    if (!item.m_favorite || HoldsSeparator(item)) continue;
    CString line = item.KindKey();
    bool written = false;
    for (const CString& k : kept) written = written || k.CompareNoCase(line) == 0;
    if (!written) AppendUserFileLine(lines, line);
  }
  if (!WriteUserFileLines(path, lines)) return;
  m_bFavoritesChanged = false;
  CCentralFiles* pCentral = GetCentralFiles();
  if (pCentral && pCentral->GetCentralFileServer()) {
    pCentral->MarkLocalModified("User Data Files", CGNString(path));
    pCentral->StoreCentralFile(kCentralDataFiles, CGNString(path));
  }
}

void CTSIDlg::AddRecent(const CObjectListItem& item) {
  const char* word = item.m_kind == kObjApplication ? "Application" : item.m_kind == kObjGuide ? "Guide" : nullptr;
  if (!word || HoldsSeparator(item)) return;
  int limit = RecentLimit();
  CString object = item.m_name + ";" + item.m_server, value;
  value.Format("%ld;%s", long(time(nullptr)), object.str().c_str());
  CString oldestKey;
  long oldest = 0;
  for (int i = 0; i < 2 * limit; ++i) {
    CString key;
    key.Format("%s%i", word, i);
    CString entry = TSIReadSetting(key, "", "Recent");
    if (entry.IsEmpty()) {
      TSIWriteSetting(i < limit || oldestKey.IsEmpty() ? key : oldestKey, value, "Recent");
      return;
    }
    int at = entry.Find(';');
    long stamp = atol(entry.Left(at < 0 ? entry.GetLength() : at));
    if (oldestKey.IsEmpty() || stamp < oldest) {
      oldest = stamp;
      oldestKey = key;
    }
    if (at >= 0 && entry.Mid(at + 1) == object) {
      TSIWriteSetting(key, value, "Recent");
      return;
    }
  }
  // Every key holds another object: nothing is recorded.
}
