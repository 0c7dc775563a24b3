// The core list model (see zfcclist.h). An element that cannot be copied is
// reported and left out: no node without an element ever enters a list.
#include "zfcclist.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "genstr.h"
#include "zfcutil.h"

namespace zfcclist {
const char kSource[] = "zfcclist";
}

// ---- CZQListItemStruct ----

void CZQListItemStruct::ToText(CGNString&) const {}

bool CZQListItemStruct::IsEqualTo(const CZQListItemStruct& other) const
{
  if (m_nSize != other.m_nSize || m_nSize <= 0)
    return false;
  std::vector<unsigned char> a(static_cast<size_t>(m_nSize)), b(static_cast<size_t>(m_nSize));
  if (!Export(a.data()) || !other.Export(b.data()))
    return false;
  return a == b;
}

bool CZQListItemStruct::operator==(const CZQListItemStruct& other) const
{
  return m_nSize == other.m_nSize && IsEqualTo(other);
}

// ---- CZQListItem ----

CZQListItem::CZQListItem(const CZQListItem& src) : CZQListItem(src.m_pItem) {}

CZQListItem::CZQListItem(const CZQListItemStruct* pItem)
{
  if (pItem) {
    m_pItem = pItem->Clone(pItem);
    if (!m_pItem)
      ZFC_REPORT(zfcclist::kSource);
  }
}

CZQListItem::~CZQListItem()
{
  delete m_pItem;
}

CZQListItem* CZQListItem::operator=(const CZQListItem& src)
{
  if (this == &src)
    return this;
  delete m_pItem;
  m_pItem = nullptr;
  if (!src.m_pItem)
    return this;
  m_pItem = src.m_pItem->Clone(src.m_pItem);
  if (!m_pItem) {
    ZFC_REPORT(zfcclist::kSource);
    return nullptr;
  }
  return this;
}

// ---- CZQCoreList ----

CZQCoreList::CZQCoreList(const CZQCoreList& src)
{
  CopyElementsOf(src);
  SetCurrent(src.m_nCurrent);
  if (src.m_pExport)
    BuildExportArray();
}

CZQCoreList::~CZQCoreList()
{
  RemoveAll(true);
}

CZQCoreList* CZQCoreList::operator=(const CZQCoreList& src)
{
  if (this == &src)
    return this;
  RemoveAll(true);
  bool bComplete = CopyElementsOf(src);
  SetCurrent(src.m_nCurrent);
  if (src.m_pExport)
    BuildExportArray();
  return bComplete ? this : nullptr;
}

bool CZQCoreList::CopyElementsOf(const CZQCoreList& src)
{
  for (CZQListItem* p = src.m_pHead; p; p = p->GetNext()) {
    if (!p->GetItem() || !Add(p->GetItem())) {
      ZFC_REPORT(zfcclist::kSource);
      return false;
    }
  }
  return true;
}

CZQListItemStruct* CZQCoreList::GetCurrentItem() const
{
  return m_pCurrent ? m_pCurrent->GetItem() : nullptr;
}

int CZQCoreList::ToText(CGNString& text)
{
  text.Empty();
  bool bFirst = true;
  for (CZQListItem* p = m_pHead; p; p = p->GetNext()) {
    if (!bFirst)
      text += ",";
    bFirst = false;
    if (p->GetItem()) {
      CGNString one;
      p->GetItem()->ToText(one);
      text += one;
    }
  }
  return m_nCount;
}

CZQListItem* CZQCoreList::GetNodeAt(int i)
{
  if (i < 0 || i >= m_nCount)
    return nullptr;
  if (i == m_nCurrent && m_pCurrent)
    return m_pCurrent;
  CZQListItem* pNode;
  if (i == m_nCount - 1) {
    pNode = m_pTail;
  } else {
    int nPos = 0;
    pNode = m_pHead;
    if (m_nCurrent >= 0 && m_nCurrent < i && m_pCurrent) {
      nPos = m_nCurrent;
      pNode = m_pCurrent;
    }
    for (; pNode && nPos < i; ++nPos)
      pNode = pNode->GetNext();
  }
  if (!pNode)
    return nullptr;
  m_nCurrent = i;
  m_pCurrent = pNode;
  return pNode;
}

CZQListItemStruct* CZQCoreList::GetItemAt(int i)
{
  CZQListItem* pNode = GetNodeAt(i);
  return pNode ? pNode->GetItem() : nullptr;
}

const CZQListItemStruct* CZQCoreList::PeekItemAt(int i) const
{
  if (i < 0 || i >= m_nCount)
    return nullptr;
  const CZQListItem* pNode = m_pTail;
  if (i < m_nCount - 1) {
    pNode = m_pHead;
    for (int nPos = 0; pNode && nPos < i; ++nPos)
      pNode = pNode->GetNext();
  }
  return pNode ? pNode->GetItem() : nullptr;
}

void CZQCoreList::SetCurrent(int i)
{
  m_nCurrent = -1;
  m_pCurrent = GetNodeAt(i);
  if (m_pCurrent)
    m_nCurrent = i;
}

void CZQCoreList::LinkAtTail(CZQListItem* pNode)
{
  if (m_pTail)
    m_pTail->SetNext(pNode);
  else
    m_pHead = pNode;
  m_pTail = pNode;
  m_pCurrent = pNode;
  m_nCurrent = m_nCount++;
}

// A node with a deep copy of pItem; null when either cannot be made.
static CZQListItem* NewNodeWithCopy(const CZQListItemStruct* pItem)
{
  CZQListItem* pNode = new (std::nothrow) CZQListItem(pItem);
  if (pNode && !pNode->GetItem()) {
    delete pNode;
    pNode = nullptr;
  }
  return pNode;
}

bool CZQCoreList::Add(const CZQListItemStruct* pItem)
{
  if (!pItem)
    return false;
  CZQListItem* pNode = NewNodeWithCopy(pItem);
  if (!pNode)
    return false;
  LinkAtTail(pNode);
  return true;
}

bool CZQCoreList::AddNoCopy(CZQListItemStruct* pItem)
{
  if (!pItem)
    return false;
  CZQListItem* pNode = new (std::nothrow) CZQListItem();
  if (!pNode)
    return false;
  pNode->SetItem(pItem);
  LinkAtTail(pNode);
  return true;
}

bool CZQCoreList::InsertAt(int nPosition, const CZQListItemStruct* pItem)
{
  if (nPosition < -1 || nPosition > m_nCount || !pItem)
    return false;
  if (nPosition == -1 || nPosition == m_nCount)
    return Add(pItem);
  CZQListItem* pNode = NewNodeWithCopy(pItem);
  if (!pNode)
    return false;
  if (nPosition == 0) {
    pNode->SetNext(m_pHead);
    m_pHead = pNode;
  } else {
    CZQListItem* pPrev = m_pHead;
    for (int k = 1; pPrev && k < nPosition; ++k)
      pPrev = pPrev->GetNext();
    if (!pPrev) {
      delete pNode;
      return false;
    }
    pNode->SetNext(pPrev->GetNext());
    pPrev->SetNext(pNode);
  }
  m_pCurrent = pNode;
  m_nCurrent = nPosition;
  ++m_nCount;
  return true;
}

bool CZQCoreList::DetachAt(int i, CZQListItem*& pNode)
{
  if (i < 0 || i >= m_nCount)
    return false;
  if (i == 0) {
    pNode = m_pHead;
    m_pHead = pNode->GetNext();
    if (m_pTail == pNode)
      m_pTail = nullptr;
  } else {
    CZQListItem* pPrev = GetNodeAt(i - 1);
    if (!pPrev || !pPrev->GetNext())
      return false;
    pNode = pPrev->GetNext();
    pPrev->SetNext(pNode->GetNext());
    if (m_pTail == pNode)
      m_pTail = pPrev;
  }
  m_nCurrent = -1;
  m_pCurrent = nullptr;
  --m_nCount;
  return true;
}

bool CZQCoreList::RemoveAt(int i)
{
  CZQListItem* pNode = nullptr;
  if (!DetachAt(i, pNode))
    return false;
  delete pNode;
  return true;
}

bool CZQCoreList::Swap(int i, int j)
{
  if (i < 0 || i >= m_nCount || j < 0 || j >= m_nCount)
    return false;
  if (i == j)
    return true;
  CZQListItem* pI = GetNodeAt(i);
  CZQListItem* pJ = GetNodeAt(j);
  if (!pI || !pJ)
    return false;
  CZQListItemStruct* pItem = pI->GetItem();
  pI->SetItem(pJ->GetItem());
  pJ->SetItem(pItem);
  return true;
}

void CZQCoreList::FreeExportArray()
{
  free(m_pExport);
  m_pExport = nullptr;
}

void CZQCoreList::RemoveAll(bool bFreeExportArray)
{
  CZQListItem* p = m_pHead;
  while (p) {
    CZQListItem* pNext = p->GetNext();
    delete p;
    p = pNext;
  }
  if (bFreeExportArray)
    FreeExportArray();
  m_pHead = m_pTail = nullptr;
  m_nCount = 0;
  m_nCurrent = -1;
  m_pCurrent = nullptr;
}

void* CZQCoreList::BuildExportArray()
{
  if (!m_pHead)
    return nullptr;
  FreeExportArray();
  size_t nSize = size_t(m_pHead->GetItemSize());
  if (!nSize)
    return nullptr;
  m_pExport = static_cast<unsigned char*>(calloc(size_t(m_nCount), nSize));
  if (!m_pExport)
    return nullptr;
  unsigned char* pSlot = m_pExport;
  for (CZQListItem* p = m_pHead; p; p = p->GetNext(), pSlot += nSize) {
    // A foreign element size would overrun its slot.
    if (size_t(p->GetItemSize()) != nSize || !p->Export(pSlot)) {
      FreeExportArray();
      return nullptr;
    }
  }
  return m_pExport;
}

CZQCoreList* CZQCoreList::Append(CZQCoreList& other)
{
  // Counted once, so appending a list to itself doubles it.
  int nCount = other.GetCount();
  for (int i = 0; i < nCount; ++i) {
    CZQListItemStruct* pItem = other.GetItemAt(i);
    if (!pItem || !Add(pItem))
      ZFC_REPORT(zfcclist::kSource);
  }
  return this;
}

void CZQCoreList::DetachAllItems()
{
  for (CZQListItem* p = m_pHead; p; p = p->GetNext())
    p->SetItem(nullptr);
}

bool CZQCoreList::IsEqual(const CZQCoreList& other) const
{
  if (m_nCount != other.m_nCount)
    return false;
  const CZQListItem* a = m_pHead;
  const CZQListItem* b = other.m_pHead;
  for (; a && b; a = a->GetNext(), b = b->GetNext()) {
    const CZQListItemStruct* x = a->GetItem();
    const CZQListItemStruct* y = b->GetItem();
    if (!x || !y) {
      if (x != y)
        return false;
      continue;
    }
    if (!(*x == *y))
      return false;
  }
  return true;
}
