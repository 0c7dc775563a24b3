// Preference items, the "DispDateMode" item and the per-form sort criteria
// (see cspref.h).
#include "cspref.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "osconfig.h"
#include "zfcsort.h"

CPreferenceItem::CPreferenceItem(const char* pszSection, const char* pszKey, const char* pszDefault)
    : m_section(pszSection), m_key(pszKey), m_default(pszDefault)
{
}

CPreferenceItem::~CPreferenceItem() = default;

void CPreferenceItem::Load(const CGNString* pFile, IZQPreferenceSet* pSet)
{
  m_pFile = pFile;
  m_pSet = pSet;
  if (!pSet)
    return;
  // A server set answers 0, the text empty, for a preference it has no
  // definition of; the item's own default stands in then.
  if (!pSet->GetPreferenceValue(m_key, *this, m_default, m_section, pFile ? (const char*)*pFile : ""))
    *this = m_default;
}

void CPreferenceItem::Save()
{
  if (m_pSet)
    m_pSet->SetPreferenceValue(m_key, *this, m_section, m_pFile ? (const char*)*m_pFile : "");
}

void CDispDateModePreference::Load(const CGNString* pFile, IZQPreferenceSet* pSet)
{
  CPreferenceItem::Load(pFile, pSet);
  if (*this != "0" && *this != "1" && *this != "2")
    *this = "1";
}

void CDispDateModePreference::SetMode(int nMode)
{
  *this = nMode == 2 ? "2" : nMode == 1 ? "1" : "0";
  Save();
}

bool CDispDateModePreference::IsMode(int nMode) const
{
  if (*this == "2")
    return nMode == 2;
  return int(*this == "1") == nMode;
}

CUserPreferences::CUserPreferences(const CGNString* pFile, IZQPreferenceSet* pSet) : m_pFile(pFile), m_pSet(pSet)
{
  for (int i = 0; i < kCount; ++i)
    GetItem(i).Load(pFile, pSet);
}

CPreferenceItem& CUserPreferences::GetItem(int i)
{
#define ZQ_PREFERENCE_ADDRESS(member, section, key, def) &member,
  CPreferenceItem* const items[] = {ZQ_USER_PREFERENCES(ZQ_PREFERENCE_ADDRESS) & DispDateMode,
                                    ZQ_USER_PREFERENCES_2(ZQ_PREFERENCE_ADDRESS)};
#undef ZQ_PREFERENCE_ADDRESS
  static_assert(sizeof items / sizeof items[0] == kCount, "one item per preference");
  return *items[i];
}

namespace {

constexpr char kSortSection[] = "SortCriteria";

CGNString SortKey(const char* pszForm, const char* pszServer)
{
  return CGNString((std::string(pszServer ? pszServer : "") + "<" + (pszForm ? pszForm : "") + ">").c_str());
}

std::vector<std::string> SplitAtBars(const char* psz)
{
  std::vector<std::string> parts(1);
  for (; *psz; ++psz) {
    if (*psz == '|')
      parts.emplace_back();
    else
      parts.back() += *psz;
  }
  return parts;
}

}  // namespace

bool CUserPreferences::GetSortCriteria(const char* pszForm, const char* pszServer, CZQSortList& sort, int& nMode)
{
  if (!m_pSet)
    return false;
  CGNString value;
  m_pSet->GetPreferenceValue(SortKey(pszForm, pszServer), value, "", kSortSection, m_pFile ? (const char*)*m_pFile : "");
  if (value.IsEmpty())
    return false;
  const std::vector<std::string> parts = SplitAtBars(value);
  if (parts.size() < 2)
    return false;
  const long n = atol(parts[1].c_str());
  if (n < 0 || parts.size() < size_t(n) + 2)
    return false;
  nMode = atoi(parts[0].c_str());
  if (nMode < 1 || nMode > 3)
    nMode = 1;
  sort.RemoveAll(true);
  for (long i = 0; i < n; ++i) {
    const std::string& item = parts[size_t(i) + 2];
    const size_t slash = item.find('\\');
    const unsigned long id = strtoul(item.c_str(), nullptr, 10);
    const unsigned long dir = slash == std::string::npos ? 1 : strtoul(item.c_str() + slash + 1, nullptr, 10);
    CZQSortStruct entry{ZQInternalId(id), uint32_t(dir)};
    sort.Add(&entry);
  }
  return true;
}

void CUserPreferences::SetSortCriteria(const char* pszForm, const char* pszServer, CZQSortList& sort, int nMode)
{
  if (!m_pSet)
    return;
  char part[48];
  snprintf(part, sizeof part, "%u|%u", unsigned(nMode), unsigned(sort.GetCount()));
  std::string value = part;
  for (int i = 0; i < sort.GetCount(); ++i) {
    const CZQSortStruct* p = sort.GetSortAt(i);
    snprintf(part, sizeof part, "|%lu\\%u", (unsigned long)p->GetFieldId(), unsigned(p->GetSortOrder()));
    value += part;
  }
  m_pSet->SetPreferenceValue(SortKey(pszForm, pszServer), CGNString(value.c_str()), kSortSection,
                             m_pFile ? (const char*)*m_pFile : "");
}
