// The saved report styles of a workspace (see CSavedReportList in
// csrepdef.h): entry i is a definition copy with its folder and file name.
#include <algorithm>

#include "csrepdef.h"

bool CSavedReportList::AddEntry(const CReportDefinition& def, const CGNString& folder, const CGNString& fileName)
{
  m_entries.push_back(Entry{def, folder, fileName});
  return true;
}

bool CSavedReportList::InsertEntry(int nIndex, const CReportDefinition& def, const CGNString& folder,
                                   const CGNString& fileName)
{
  m_entries.insert(m_entries.begin() + std::clamp(nIndex, 0, GetCount()), Entry{def, folder, fileName});
  return true;
}

void CSavedReportList::RemoveAt(int nIndex)
{
  if (At(nIndex))
    m_entries.erase(m_entries.begin() + nIndex);
}

CReportDefinition* CSavedReportList::GetDefinition(int i) { return At(i) ? &m_entries[size_t(i)].def : nullptr; }

const char* CSavedReportList::GetName(int i) const { return At(i) ? static_cast<const char*>(At(i)->def.m_name) : nullptr; }

int CSavedReportList::GetKind(int i) const { return At(i) ? At(i)->def.m_nKind : -1; }

const char* CSavedReportList::GetComment(int i) const
{
  return At(i) ? static_cast<const char*>(At(i)->def.m_comment) : nullptr;
}

const char* CSavedReportList::GetFolder(int i) const
{
  return At(i) ? static_cast<const char*>(At(i)->folder) : nullptr;
}

const char* CSavedReportList::GetFileName(int i) const
{
  return At(i) ? static_cast<const char*>(At(i)->fileName) : nullptr;
}

int CSavedReportList::FindByName(const char* pszName) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (m_entries[size_t(i)].def.m_name == pszName)
      return i;
  return -1;
}
