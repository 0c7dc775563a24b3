// The registry of open form windows (see schemawndlist.h).
#include "schemawndlist.h"

#include <algorithm>

CSchemaWnd* CSchemaWndList::Add(const char* pszName, const char* pszParent, long number)
{
  if (!pszName || !*pszName || Find(pszName))
    return nullptr;
  m_entries.push_back(std::make_unique<CSchemaWnd>(pszName, pszParent ? pszParent : "", number));
  CSchemaWnd* p = m_entries.back().get();
  if (CSchemaWnd* pParent = pszParent ? Find(pszParent) : nullptr)
    pParent->m_children.push_back(p);
  return p;
}

CSchemaWnd* CSchemaWndList::Find(const char* pszName) const
{
  for (const auto& p : m_entries)
    if (p->m_name == pszName)
      return p.get();
  return nullptr;
}

bool CSchemaWndList::RemoveChild(const char* pszParent, const char* pszChild)
{
  CSchemaWnd* pParent = Find(pszParent);
  CSchemaWnd* pChild = Find(pszChild);
  if (!pParent || !pChild)
    return false;
  auto& kids = pParent->m_children;
  auto it = std::find(kids.begin(), kids.end(), pChild);
  if (it == kids.end())
    return false;
  kids.erase(it);
  return true;
}

bool CSchemaWndList::Remove(const char* pszName)
{
  auto it = std::find_if(m_entries.begin(), m_entries.end(),
                         [&](const std::unique_ptr<CSchemaWnd>& p) { return p->m_name == pszName; });
  if (it == m_entries.end())
    return false;
  CSchemaWnd* pGone = it->get();
  for (const auto& p : m_entries) {
    auto& kids = p->m_children;
    kids.erase(std::remove(kids.begin(), kids.end(), pGone), kids.end());
  }
  m_entries.erase(it);
  return true;
}
