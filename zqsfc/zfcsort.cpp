// Sort lists and named searches (see zfcsort.h).
#include "zfcsort.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "mbutil.h"
#include "zfclist.h"
#include "zfcprop.h"
#include "zfcutil.h"

// ---- CZQSortStruct, CZQSortList ----

CZQSortStruct& CZQSortStruct::operator=(const CZQSortStruct& src)
{
  if (this != &src) {
    m_fieldId = src.m_fieldId;
    m_sortOrder = src.m_sortOrder;
  }
  return *this;
}

void CZQSortStruct::ToText(CGNString& text) const
{
  char sz[32];
  snprintf(sz, sizeof sz, "%ud/%ud", unsigned(m_fieldId), unsigned(m_sortOrder));
  text = sz;
}

CZQListItemStruct* CZQSortStruct::Clone(const CZQListItemStruct* pSource) const
{
  if (!pSource)
    return new (std::nothrow) CZQSortStruct();
  return new (std::nothrow) CZQSortStruct(*static_cast<const CZQSortStruct*>(pSource));
}

bool CZQSortStruct::Export(void* pRecord) const
{
  if (!pRecord)
    return false;
  ZQSortStruct s = {m_fieldId, m_sortOrder};
  memcpy(pRecord, &s, sizeof s);
  return true;
}

void CZQSortList::Assign(const ZQSortList& list)
{
  RemoveAll(true);
  for (uint32_t i = 0; i < list.numItems && list.items; ++i) {
    CZQSortStruct item(list.items[i].fieldId,
                       list.items[i].sortOrder == ZQSORT_ASCENDING ? ZQSORT_ASCENDING : ZQSORT_DESCENDING);
    Add(&item);
  }
}

void CZQSortList::AssignList(const CZQSortList& other)
{
  if (this == &other)
    return;
  RemoveAll(true);
  CopyElementsOf(other);
}

// ---- CZQNamedSearch ----

namespace {

void AppendCounted(CGNString& out, const CGNString& text)
{
  char sz[16];
  snprintf(sz, sizeof sz, "%u\\", unsigned(MaxStringLengthOnWinAndUnix(text)));
  out += sz;
  out += text;
  out += "\\";
}

// A counted text and the "\" behind it; null when either is missing.
const char* ReadCounted(const char* p, CGNString& text)
{
  if (!zfc::ReadCountedText(p, text) || *p != '\\')
    return nullptr;
  return p + 1;
}

}  // namespace

bool CZQNamedSearch::ToText(CGNString& text)
{
  text.Empty();
  AppendCounted(text, m_name);
  AppendCounted(text, m_text);
  CGNString qualifier;
  bool bOk = m_qualifier.ToText(qualifier);
  text += qualifier;
  text += "\\";
  return bOk;
}

const char* CZQNamedSearch::ParseText(const char* pszCursor)
{
  if (!pszCursor || !(pszCursor = ReadCounted(pszCursor, m_name)) ||
      !(pszCursor = ReadCounted(pszCursor, m_text)))
    return nullptr;
  CZQStatusList status;
  if (!m_qualifier.ParseText(&pszCursor, &status))
    return nullptr;
  // A qualification that ends the text leaves no cursor; the search is
  // complete all the same.
  return pszCursor ? pszCursor : "";
}

// ---- CZQNamedSearchList ----

void CZQNamedSearchList::DestroyItems()
{
  for (int i = 0; i < GetCount(); ++i)
    delete GetItem(i);
}

void CZQNamedSearchList::Free()
{
  DestroyItems();
  CGNList::Free();
}

bool CZQNamedSearchList::AddCopy(const CZQNamedSearch& search)
{
  CZQNamedSearch* p = new (std::nothrow) CZQNamedSearch(search);
  if (p && AddItem(reinterpret_cast<intptr_t>(p)))
    return true;
  delete p;
  return false;
}

int CZQNamedSearchList::ToText(CGNString& text)
{
  char sz[16];
  snprintf(sz, sizeof sz, "%d\\", GetCount());
  text = sz;
  for (int i = 0; i < GetCount(); ++i) {
    CGNString one;
    GetItem(i)->ToText(one);
    text += one;
  }
  return GetCount();
}

bool CZQNamedSearchList::ParseText(const char* pszText)
{
  Free();
  if (!pszText)
    return true;
  unsigned long nCount = strtoul(pszText, nullptr, 10);
  const char* p = zfc::PastSeparator(pszText);
  for (unsigned long i = 0; i < nCount; ++i) {
    CZQNamedSearch search;
    p = p ? search.ParseText(p) : nullptr;
    // A search cut short is dropped: half a qualification is another one.
    if (!p)
      return false;
    if (!AddCopy(search))
      return false;
  }
  return true;
}

bool CZQNamedSearchList::ReadFromPropList(CZQPropList& props, uint32_t propId, CZQStatusList*)
{
  Free();
  char* pszText = nullptr;
  if (props.GetPropTextPtr(propId, &pszText) == CZQPropStruct::kOwn && pszText) {
    // A text cut inside a search keeps the complete searches before it.
    ParseText(pszText);
  }
  delete[] pszText;
  return true;
}

bool CZQNamedSearchList::WriteToPropList(CZQPropList& props, uint32_t propId, CZQStatusList*)
{
  CGNString text;
  ToText(text);
  props.SetPropText(propId, text);
  return true;
}
