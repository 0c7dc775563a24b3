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

}  // namespace

bool CTSIDlg::LoadFavorites() {
  CString path;
  BuildUserFilePath(path, "fav");
  if (CCentralFiles* pCentral = GetCentralFiles()) pCentral->RefreshCentralFile(kCentralDataFiles, CGNString(path));
  m_favoritesRead.assign(m_items.size(), 0);
  std::vector<CString> lines;
  if (!ReadTextLines(path, lines)) return false;
  for (const CString& line : lines)
    for (size_t i = 0; i < m_items.size(); ++i)
      if (m_items[i].KindKey().CompareNoCase(line) == 0) {
        m_items[i].m_favorite = m_favoritesRead[i] = 1;
        break;
      }
  return true;
}

void CTSIDlg::SaveFavorites() {
  // Only the stars changed here since the file was read are written:
  // another program on the same profile may have changed other lines since.
  std::vector<const CObjectListItem*> starred, unstarred;
  for (size_t i = 0; i < m_items.size(); ++i) {
    const bool wasFavorite = i < m_favoritesRead.size() && m_favoritesRead[i];
    if (bool(m_items[i].m_favorite) != wasFavorite) (m_items[i].m_favorite ? starred : unstarred).push_back(&m_items[i]);
  }
  CString path;
  BuildUserFilePath(path, "fav");
  std::vector<CUserFileLine> lines;
  if (!ReadUserFileLines(path, lines)) return;
  // The lines stay in their order with their bytes: a line goes only when
  // its object was unstarred here, and the new favorites are added at the
  // end. Lines of another shape stay.
  std::vector<CString> kept;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<CString> fields = SplitFields(lines[i].text);
    bool unstarredHere = false;
    for (const CObjectListItem* item : unstarred)
      unstarredHere = unstarredHere || item->KindKey().CompareNoCase(lines[i].text) == 0 ||
                      (fields.size() >= 3 && item->m_kind == atoi(fields[0]) && item->m_name == fields[1] &&
                       item->m_server.CompareNoCase(fields.back()) == 0);
    if (unstarredHere)
      lines.erase(lines.begin() + i--);
    else
      kept.push_back(lines[i].text);
  }
  for (const CObjectListItem* item : starred) {
    if (HoldsSeparator(*item)) continue;
    CString line = item->KindKey();
    bool written = false;
    for (const CString& k : kept) written = written || k.CompareNoCase(line) == 0;
    if (!written) AppendUserFileLine(lines, line);
  }
  if (!WriteUserFileLines(path, lines)) return;
  m_bFavoritesChanged = false;
  m_favoritesRead.resize(m_items.size());
  for (size_t i = 0; i < m_items.size(); ++i) m_favoritesRead[i] = m_items[i].m_favorite ? 1 : 0;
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
