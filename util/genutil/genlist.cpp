// CGNList and its owning subclasses; see genlist.h.
#include "genlist.h"

#include "genstr.h"
#include "mbutil.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

// ---- CGNList ---------------------------------------------------------------

CGNList::CGNList(int nInitialSize, unsigned int nGrowStep)
    : m_pItems(nullptr), m_nCount(0), m_nCapacity(0), m_nGrowStep(nGrowStep ? nGrowStep : 10)
{
  if (nInitialSize > 0) {
    unsigned int nCap = (unsigned(nInitialSize) + m_nGrowStep - 1) / m_nGrowStep * m_nGrowStep;
    m_pItems = static_cast<intptr_t*>(malloc(nCap * sizeof(intptr_t)));
    if (m_pItems)
      m_nCapacity = nCap;
  }
}

CGNList::CGNList(const CGNList& src) : m_pItems(nullptr), m_nCount(0), m_nCapacity(0), m_nGrowStep(10)
{
  CopyFrom(src);
}

CGNList& CGNList::operator=(const CGNList& src)
{
  if (this != &src) {
    Free();
    CopyFrom(src);
  }
  return *this;
}

void CGNList::CopyFrom(const CGNList& src)
{
  m_nGrowStep = src.m_nGrowStep;
  if (!src.m_nCapacity)
    return;
  m_pItems = static_cast<intptr_t*>(malloc(src.m_nCapacity * sizeof(intptr_t)));
  if (!m_pItems)
    return;
  m_nCapacity = src.m_nCapacity;
  if (src.m_nCount > 0)
    memcpy(m_pItems, src.m_pItems, size_t(src.m_nCount) * sizeof(intptr_t));
  m_nCount = src.m_nCount;
}

CGNList::~CGNList()
{
  CGNList::Free();
}

intptr_t CGNList::GetItem(int nIndex) const
{
  if (!m_pItems || nIndex < 0 || nIndex >= m_nCount)
    return 0;
  return m_pItems[nIndex];
}

bool CGNList::AddItem(intptr_t item)
{
  if (!AllocateItemList(unsigned(m_nCount) + 1))
    return false;
  m_pItems[m_nCount++] = item;
  return true;
}

bool CGNList::InsertItem(int nIndex, intptr_t item)
{
  if (nIndex < 0 || nIndex > m_nCount || !AllocateItemList(unsigned(m_nCount) + 1))
    return false;
  memmove(m_pItems + nIndex + 1, m_pItems + nIndex, size_t(m_nCount - nIndex) * sizeof(intptr_t));
  m_pItems[nIndex] = item;
  ++m_nCount;
  return true;
}

bool CGNList::SetItem(int nIndex, intptr_t item)
{
  if (nIndex < 0 || nIndex >= m_nCount)
    return false;
  m_pItems[nIndex] = item;
  return true;
}

void CGNList::DeleteItem(int nIndex)
{
  if (nIndex < 0 || nIndex >= m_nCount)
    return;
  memmove(m_pItems + nIndex, m_pItems + nIndex + 1, size_t(m_nCount - nIndex - 1) * sizeof(intptr_t));
  --m_nCount;
}

bool CGNList::AllocateItemList(unsigned int nItems)
{
  if (m_nCapacity >= nItems)
    return true;
  unsigned int nCap = (nItems + m_nGrowStep) / m_nGrowStep * m_nGrowStep;
  // The capacity advances a step at a time, but the array behind it grows
  // at least twofold, so a list filled item by item is copied O(log n)
  // times; a growth that still fits the array moves nothing.
  size_t nBlock = m_pItems ? _msize(m_pItems) / sizeof(intptr_t) : 0;
  if (nCap <= nBlock) {
    m_nCapacity = nCap;
    return true;
  }
  size_t nNew = nCap;
  if (m_pItems && nNew < 2 * nBlock)
    nNew = 2 * nBlock;
  // Not realloc: under Wine the heap copies a moved block a byte at a time,
  // the run time's memcpy by the dozen.
  auto* p = static_cast<intptr_t*>(malloc(nNew * sizeof(intptr_t)));
  if (!p)
    return false;
  if (m_nCount > 0)
    memcpy(p, m_pItems, size_t(m_nCount) * sizeof(intptr_t));
  free(m_pItems);
  m_pItems = p;
  m_nCapacity = nCap;
  return true;
}

void CGNList::Free()
{
  m_nCount = 0;
  free(m_pItems);
  m_pItems = nullptr;
  m_nCapacity = 0;
}

bool CGNList::SwapItems(int i, int j)
{
  if (i < 0 || j < 0 || i >= m_nCount || j >= m_nCount)
    return false;
  if (i != j) {
    intptr_t t = m_pItems[i];
    m_pItems[i] = m_pItems[j];
    m_pItems[j] = t;
  }
  return true;
}

intptr_t* CGNList::GetItemListPtr() const
{
  return m_nCount > 0 ? m_pItems : nullptr;
}

// ---- CGNStringList ---------------------------------------------------------

CGNStringList::CGNStringList(int nInitialSize, unsigned int nGrowStep) : CGNList(nInitialSize, nGrowStep) {}

CGNStringList::CGNStringList(const CGNStringList& src) : CGNList(10, 10)
{
  *this = src;
}

CGNStringList& CGNStringList::operator=(const CGNStringList& src)
{
  if (this != &src) {
    Free();
    *this += src;
  }
  return *this;
}

CGNStringList& CGNStringList::operator+=(const CGNStringList& src)
{
  if (this != &src) {
    for (int i = 0; i < src.GetCount(); ++i)
      AddItem(*src.GetItem(i));
  }
  return *this;
}

CGNStringList::~CGNStringList()
{
  FreeListItems();
}

bool CGNStringList::AddItem(const CGNString& str)
{
  return InsertItem(m_nCount, str);
}

bool CGNStringList::AddItem(const char* pszText)
{
  return InsertItem(m_nCount, CGNString(pszText));
}

bool CGNStringList::InsertItem(int nIndex, const CGNString& str)
{
  auto* p = new CGNString(str);
  if (CGNList::InsertItem(nIndex, reinterpret_cast<intptr_t>(p)))
    return true;
  delete p;
  return false;
}

bool CGNStringList::AddUnique(const CGNString& str)
{
  for (int i = 0; i < m_nCount; ++i) {
    if (*GetItem(i) == str)
      return false;
  }
  return AddItem(str);
}

bool CGNStringList::InsertUnique(int nIndex, const CGNString& str)
{
  for (int i = 0; i < m_nCount; ++i) {
    if (*GetItem(i) == str) {
      DeleteItem(i);
      break;
    }
  }
  return InsertItem(nIndex, str);
}

void CGNStringList::DeleteItem(int nIndex)
{
  if (nIndex < 0 || nIndex >= m_nCount)
    return;
  delete GetItem(nIndex);
  CGNList::DeleteItem(nIndex);
}

CGNString* CGNStringList::GetItem(int nIndex)
{
  return reinterpret_cast<CGNString*>(CGNList::GetItem(nIndex));
}

const CGNString* CGNStringList::GetItem(int nIndex) const
{
  return reinterpret_cast<const CGNString*>(CGNList::GetItem(nIndex));
}

void CGNStringList::FreeListItems()
{
  for (int i = 0; i < m_nCount; ++i)
    delete GetItem(i);
  m_nCount = 0;
}

void CGNStringList::Free()
{
  FreeListItems();
  CGNList::Free();
}

int CGNStringList::ParseFrom(const char* pszText, char cDelimiter)
{
  if (!pszText || !cDelimiter) {
    if (pszText && *pszText)
      AddItem(pszText);
    return m_nCount;
  }
  // A delimiter byte can be the trail byte of a double-byte character
  // (0x5C in Shift-JIS): the search steps over whole characters.
  const char* p = pszText;
  for (const char* pHit; (pHit = mbstrchr(p, static_cast<unsigned char>(cDelimiter))) != nullptr; p = pHit + 1) {
    auto* pPiece = new CGNString;
    pPiece->CopyNBytes(p, unsigned(pHit - p));
    if (!CGNList::AddItem(reinterpret_cast<intptr_t>(pPiece)))
      delete pPiece;
  }
  if (*p)
    AddItem(p);
  return m_nCount;
}

namespace {

int CompareStrings(const void* a, const void* b)
{
  const auto* s1 = *static_cast<CGNString* const*>(a);
  const auto* s2 = *static_cast<CGNString* const*>(b);
  return mbstrcoll(*s1, *s2);
}

}  // namespace

void CGNStringList::Sort()
{
  if (m_nCount > 1)
    qsort(m_pItems, size_t(m_nCount), sizeof(intptr_t), CompareStrings);
}

// ---- CGNStringListList -----------------------------------------------------

CGNStringListList::CGNStringListList() : CGNList(10, 10) {}

CGNStringListList::CGNStringListList(const CGNStringListList& src) : CGNList(10, 10)
{
  *this = src;
}

CGNStringListList& CGNStringListList::operator=(const CGNStringListList& src)
{
  if (this != &src) {
    Free();
    for (int i = 0; i < src.GetCount(); ++i)
      AddItem(*src.GetItem(i));
  }
  return *this;
}

CGNStringListList::~CGNStringListList()
{
  FreeListItems();
}

bool CGNStringListList::AddItem(const CGNStringList& list)
{
  return InsertItem(m_nCount, list);
}

bool CGNStringListList::InsertItem(int nIndex, const CGNStringList& list)
{
  auto* p = new CGNStringList(list);
  if (CGNList::InsertItem(nIndex, reinterpret_cast<intptr_t>(p)))
    return true;
  delete p;
  return false;
}

void CGNStringListList::DeleteItem(int nIndex)
{
  if (nIndex < 0 || nIndex >= m_nCount)
    return;
  delete GetItem(nIndex);
  CGNList::DeleteItem(nIndex);
}

CGNStringList* CGNStringListList::GetItem(int nIndex)
{
  return reinterpret_cast<CGNStringList*>(CGNList::GetItem(nIndex));
}

const CGNStringList* CGNStringListList::GetItem(int nIndex) const
{
  return reinterpret_cast<const CGNStringList*>(CGNList::GetItem(nIndex));
}

void CGNStringListList::FreeListItems()
{
  for (int i = 0; i < m_nCount; ++i)
    delete GetItem(i);
  m_nCount = 0;
}

void CGNStringListList::Free()
{
  FreeListItems();
  CGNList::Free();
}

// ---- CGNCleanupList --------------------------------------------------------

CGNCleanupList::CGNCleanupList() : CGNList(10, 10) {}

CGNCleanupList::~CGNCleanupList()
{
  FreeListItems();
}

bool CGNCleanupList::AddItem(CGNCleanupFunc pfnCallback, void* pArg)
{
  auto* p = new CGNCleanupItem{pfnCallback, pArg};
  if (CGNList::AddItem(reinterpret_cast<intptr_t>(p)))
    return true;
  delete p;
  return false;
}

bool CGNCleanupList::AddItem(CGNCleanupItem* pItem)
{
  return CGNList::AddItem(reinterpret_cast<intptr_t>(pItem));
}

void CGNCleanupList::Execute() const
{
  for (int i = 0; i < m_nCount; ++i) {
    const CGNCleanupItem* p = GetItem(i);
    if (p && p->pfnCallback)
      p->pfnCallback(p->pArg);
  }
}

CGNCleanupItem* CGNCleanupList::GetItem(int nIndex)
{
  return reinterpret_cast<CGNCleanupItem*>(CGNList::GetItem(nIndex));
}

const CGNCleanupItem* CGNCleanupList::GetItem(int nIndex) const
{
  return reinterpret_cast<const CGNCleanupItem*>(CGNList::GetItem(nIndex));
}

void CGNCleanupList::FreeListItems()
{
  for (int i = 0; i < m_nCount; ++i)
    delete GetItem(i);
  m_nCount = 0;
}

void CGNCleanupList::Free()
{
  FreeListItems();
  CGNList::Free();
}
