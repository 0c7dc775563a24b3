// The recent and saved search files (see csworkspace.h): text lines ending
// in CR LF, read back with CR LF taken as LF. The QBE data is written as it
// is (its value ends where the next key's line starts); a line break in
// any other value continues on a line that starts with a tab, which no
// line of the format does, so files without such lines read as ever.
#include "csworkspace.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cscachefile.h"
#include "csmsg.h"
#include "csrecentrun.h"

namespace {

constexpr char kContinued = '\t';

const char kNumSchemas[] = "Num Schemas=";
const char kSchemaStart[] = "Schema   {";
const char kSchemaName[] = "   Schema Name  =";
const char kServerName[] = "   Server Name  =";
const char kNumSearches[] = "   Num Searches =";
const char kSearchStart[] = "   Search   {";
const char kSearchName[] = "      Name=";
const char kQBEData[] = "      QBE Data=";
const char kQBEString[] = "      QBE String=";
const char kSearchText[] = "      String=";
const char kSearchEnd[] = "   }";
const char kSchemaEnd[] = "}";

// The file of the user in the home folder; false for a user name that
// could name a file elsewhere.
bool SearchFilePath(CGNString& path, const CGNString& home, const char* pszUser, const char* pszSuffix)
{
  const char* user = pszUser ? pszUser : "";
  if (strpbrk(user, "\\/:") || strstr(user, ".."))
    return false;
  path = home;
  path += "\\";
  path += user;
  path += pszSuffix;
  return true;
}

// Steps over the file's text (LF line ends).
class SearchFileCursor {
public:
  explicit SearchFileCursor(std::string text) : m_text(std::move(text)) {}

  // A line that begins with the expected text.
  bool Literal(const char* pszLine)
  {
    const std::string line = TakeUntil("\n");
    return line.compare(0, strlen(pszLine), pszLine) == 0;
  }
  bool Number(const char* pszKey, int& n)
  {
    std::string value;
    if (!Value(pszKey, value, "\n", false))
      return false;
    n = atoi(value.c_str());
    return true;
  }
  // The text after the key up to the terminator, whose line feed the
  // cursor passes; with bContinued, following lines that start with a tab
  // add a line break and their rest.
  bool Value(const char* pszKey, std::string& value, const char* pszTerminator, bool bContinued)
  {
    const std::string stretch = TakeUntil(pszTerminator);
    const size_t equals = stretch.find('=');
    const size_t keyLength = strlen(pszKey);
    if (equals == std::string::npos || equals + 1 != keyLength || stretch.compare(0, keyLength, pszKey) != 0)
      return false;
    value = stretch.substr(keyLength);
    while (bContinued && m_pos < m_text.size() && m_text[m_pos] == kContinued) {
      ++m_pos;
      value += '\n';
      value += TakeUntil("\n");
    }
    return true;
  }

private:
  std::string TakeUntil(const char* pszTerminator)
  {
    size_t end = m_text.find(pszTerminator, m_pos);
    if (end == std::string::npos)
      end = m_text.size();
    std::string out = m_text.substr(m_pos, end - m_pos);
    m_pos = end < m_text.size() ? end + 1 : end;
    return out;
  }

  std::string m_text;
  size_t m_pos = 0;
};

std::string WithoutCarriageReturns(const std::string& data)
{
  std::string text;
  text.reserve(data.size());
  for (size_t i = 0; i < data.size(); ++i)
    if (!(data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n'))
      text += data[i];
  return text;
}

// The line with CR LF ends; a line feed in the value becomes CR LF and,
// with bContinued, the tab of a continuation line.
std::string FileLine(const char* pszKey, const char* pszValue, bool bContinued)
{
  std::string line = pszKey;
  for (const char* p = pszValue; p && *p; ++p) {
    if (*p == '\n')
      line += bContinued ? "\r\n\t" : "\r\n";
    else
      line += *p;
  }
  return line + "\r\n";
}

std::string NumberLine(const char* pszKey, int n) { return FileLine(pszKey, std::to_string(n).c_str(), false); }

}  // namespace

namespace {

// Reads the forms of a search file into the container; readSearch reads
// one search's lines up to its end and then adds it to the form's list. False, with the message, at the
// first step that does not match; what was read before stays.
template <class List, class ReadSearch>
bool ReadSearchFile(CZQStatusList& status, const CGNString& home, const char* pszUser, const char* pszSuffix,
                    CSearchListList<List>& lists, int nMessage, bool& bNotFollowed, ReadSearch readSearch)
{
  bNotFollowed = false;
  CGNString path;
  std::string data;
  if (!SearchFilePath(path, home, pszUser, pszSuffix) || !ReadWholeFile(path, data) || data.empty())
    return false;
  SearchFileCursor cursor(WithoutCarriageReturns(data));
  int nForms = 0;
  bool ok = cursor.Number(kNumSchemas, nForms);
  for (int f = 0; ok && f < nForms; ++f) {
    std::string form, server;
    int nSearches = 0;
    ok = cursor.Literal(kSchemaStart) && cursor.Value(kSchemaName, form, "\n", true) &&
         cursor.Value(kServerName, server, "\n", true);
    List* pList = ok ? lists.GetList(lists.Append(new List(form.c_str(), server.c_str()))) : nullptr;
    ok = pList && cursor.Number(kNumSearches, nSearches);
    for (int s = 0; ok && s < nSearches; ++s)
      ok = cursor.Literal(kSearchStart) && readSearch(cursor, *pList);
    ok = ok && cursor.Literal(kSchemaEnd);
  }
  if (!ok)
    status.AddMessage(nMessage, 2);
  bNotFollowed = !ok;
  return ok;
}

// QBE data as the reader keeps it: pairs of blank text dropped.
CFieldIdTextList ParsedQBEData(const std::string& text)
{
  CFieldIdTextList pairs;
  pairs.Parse(text.c_str(), true);
  return pairs;
}

// The recent file into the lists, at most nLimit searches per form.
bool ReadRecentSearches(CZQStatusList& status, const CGNString& home, const char* pszUser,
                        CRecentSearchListList& lists, bool& bNotFollowed, int nLimit)
{
  return ReadSearchFile(status, home, pszUser, "_recent.srh", lists, IDS_CANNOT_READ_RECENT_SEARCHES, bNotFollowed,
                        [nLimit](SearchFileCursor& cursor, CRecentSearchList& list) {
                          std::string qbe, qbeString, text;
                          if (!cursor.Value(kQBEData, qbe, "\n      QBE String=", false) ||
                              !cursor.Value(kQBEString, qbeString, "\n", true) ||
                              !cursor.Value(kSearchText, text, "\n", true) || !cursor.Literal(kSearchEnd))
                            return false;
                          list.Add(new CRecentSearch(ParsedQBEData(qbe), CGNString(text.c_str()),
                                                     CGNString(qbeString.c_str())),
                                   nLimit, false);
                          return true;
                        });
}

}  // namespace

bool CUserWorkspace::ReadRecentSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home, int nLimit)
{
  ForgetRecentSearchesRun(*this);
  return ReadRecentSearches(status, home, pszUser, m_recentSearches, m_bRecentFileKept, nLimit);
}

bool CUserWorkspace::ReadSavedSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home)
{
  return ReadSearchFile(status, home, pszUser, "_saved.srh", m_savedSearches, IDS_CANNOT_READ_SAVED_SEARCHES,
                        m_bSavedFileKept,
                        [](SearchFileCursor& cursor, CSavedSearchList& list) {
                          std::string name, qbe, text;
                          if (!cursor.Value(kSearchName, name, "\n", true) ||
                              !cursor.Value(kQBEData, qbe, "\n      String=", false) ||
                              !cursor.Value(kSearchText, text, "\n", true) || !cursor.Literal(kSearchEnd))
                            return false;
                          const CGNString label(name.c_str());
                          list.Insert(list.GetCount(), new CSavedSearch(label, ParsedQBEData(qbe),
                                                                        CGNString(text.c_str())),
                                      label);
                          return true;
                        });
}

namespace {

// The per-form part of a search file, one text per line, for the forms
// with searches; their count.
template <class List, class Lines>
int SearchFileForms(const CSearchListList<List>& lists, std::vector<std::string>& out, Lines searchLines)
{
  int nForms = 0;
  for (int f = 0; f < lists.GetCount(); ++f) {
    const List* pList = lists.GetList(f);
    if (pList->GetCount() == 0)
      continue;
    ++nForms;
    out.push_back(FileLine(kSchemaStart, "", false));
    out.push_back(FileLine(kSchemaName, pList->GetFormName(), true));
    out.push_back(FileLine(kServerName, pList->GetServerName(), true));
    out.push_back(NumberLine(kNumSearches, pList->GetCount()));
    for (int s = 0; s < pList->GetCount(); ++s) {
      out.push_back(FileLine(kSearchStart, "", false));
      searchLines(*pList->GetEntry(s), out);
      out.push_back(FileLine(kSearchEnd, "", false));
    }
    out.push_back(FileLine(kSchemaEnd, "", false));
  }
  return nForms;
}

// Writes the head and the lines through a temporary file; a failure,
// a file that cannot be created too, adds the message and leaves the old
// file as it was.
bool WriteSearchFile(CZQStatusList& status, const CGNString& path, int nForms, const std::vector<std::string>& lines,
                     int nMessage)
{
  CCSCacheFile file(path);
  file.OmitEndRecord();
  bool ok = file.Open() && file.WriteText(NumberLine(kNumSchemas, nForms).c_str());
  for (size_t i = 0; ok && i < lines.size(); ++i)
    ok = file.WriteText(lines[i].c_str());
  if (!(ok && file.Commit())) {
    status.AddMessage(nMessage, 2);
    return false;
  }
  return true;
}

}  // namespace

bool CUserWorkspace::GetRecentSearchFilePath(CGNString& path) const
{
  return SearchFilePath(path, m_home, GetUserName(), "_recent.srh");
}

bool CUserWorkspace::GetSavedSearchFilePath(CGNString& path) const
{
  return SearchFilePath(path, m_home, GetUserName(), "_saved.srh");
}

bool CUserWorkspace::WriteRecentSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home)
{
  // Another program on the same profile may have written the file since
  // it was read: it is read again and only the searches run here are put
  // in front of each form's list, so neither program loses the other's.
  if (m_recentSearches.GetCount() == 0 || m_bRecentFileKept)
    return true;
  CGNString path;
  if (!SearchFilePath(path, home, pszUser, "_recent.srh")) {
    status.AddMessage(IDS_CANNOT_WRITE_RECENT_SEARCHES, 2);
    return false;
  }
  const int nLimit = RecentSearchLimit(m_pPreferences.get());
  CRecentSearchListList merged;
  CZQStatusList readStatus;
  bool bNotFollowed = false;
  ReadRecentSearches(readStatus, home, pszUser, merged, bNotFollowed, nLimit);
  if (bNotFollowed) {
    merged.DeleteLists();
    return true;
  }
  for (int f = 0; f < m_recentSearches.GetCount(); ++f) {
    const CRecentSearchList* pOwn = m_recentSearches.GetList(f);
    CRecentSearchList* pMerged = nullptr;
    for (int s = pOwn->GetCount() - 1; s >= 0; --s) {
      CRecentSearch* pEntry = pOwn->GetEntry(s);
      if (!IsRecentSearchRun(*this, pEntry))
        continue;
      if (!pMerged)
        pMerged = merged.GetList(merged.FindOrAdd(pOwn->GetFormName(), pOwn->GetServerName(), true));
      if (!pMerged)
        break;
      for (int m = pMerged->GetCount() - 1; m >= 0; --m)
        if (pMerged->GetEntry(m)->GetQBEString() == pEntry->GetQBEString() &&
            pMerged->GetEntry(m)->GetSearchText() == pEntry->GetSearchText())
          pMerged->Remove(m);
      pMerged->Add(new CRecentSearch(pEntry->GetQBEData(), pEntry->GetSearchText(), pEntry->GetQBEString()), nLimit,
                   true);
    }
  }
  std::vector<std::string> lines;
  const int nForms = SearchFileForms(merged, lines, [](CRecentSearch& entry, std::vector<std::string>& out) {
    out.push_back(FileLine(kQBEData, entry.GetQBEData().Format(), false));
    out.push_back(FileLine(kQBEString, entry.GetQBEString(), true));
    out.push_back(FileLine(kSearchText, entry.GetSearchText(), true));
  });
  merged.DeleteLists();
  if (!WriteSearchFile(status, path, nForms, lines, IDS_CANNOT_WRITE_RECENT_SEARCHES))
    return false;
  // Written: a later write (another user's login, the exit) adds them no more.
  ForgetRecentSearchesRun(*this);
  return true;
}

bool CUserWorkspace::WriteSavedSearchFile(CZQStatusList& status, const char* pszUser, const CGNString& home)
{
  if (m_savedSearches.GetCount() == 0 || m_bSavedFileKept)
    return true;
  CGNString path;
  if (!SearchFilePath(path, home, pszUser, "_saved.srh")) {
    status.AddMessage(IDS_CANNOT_WRITE_SAVED_SEARCHES, 2);
    return false;
  }
  std::vector<std::string> lines;
  const int nForms = SearchFileForms(m_savedSearches, lines, [](CSavedSearch& entry, std::vector<std::string>& out) {
    out.push_back(FileLine(kSearchName, entry.GetName(), true));
    out.push_back(FileLine(kQBEData, entry.GetQBEData().Format(), false));
    out.push_back(FileLine(kSearchText, entry.GetSearchText(), true));
  });
  return WriteSearchFile(status, path, nForms, lines, IDS_CANNOT_WRITE_SAVED_SEARCHES);
}
