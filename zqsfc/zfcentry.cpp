// Entry ids and entry id lists (see zfcentry.h).
#include "zfcentry.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "oskeepawake.h"
#include "zfcutil.h"

namespace zfcentry {
const char kSource[] = "zfcentry";
}

// ---- CZQEntryId ----

void CZQEntryId::FreeIds()
{
  if (m_ids.items && m_ids.items != &m_one) {
    OSKeepAwake awake(1);
    FreeZQEntryIdList(&m_ids, 0);
  }
  m_ids = ZQEntryIdList{0, nullptr};
}

ZQEntryIdType* CZQEntryId::MakeRoom(uint32_t n)
{
  if (n != 1)
    return static_cast<ZQEntryIdType*>(ZQCalloc(n, sizeof(ZQEntryIdType)));
  memset(m_one, 0, sizeof m_one);
  return &m_one;
}

CZQEntryId::CZQEntryId() : m_ids{0, nullptr}, m_one{} {}

CZQEntryId::CZQEntryId(const ZQEntryIdList& ids) : CZQEntryId()
{
  Assign(ids);
}

CZQEntryId::CZQEntryId(const CZQEntryId& src) : CZQEntryId()
{
  Assign(src.m_ids);
}

CZQEntryId::~CZQEntryId()
{
  FreeIds();
}

CZQEntryId& CZQEntryId::Assign(const ZQEntryIdList& ids)
{
  if (&ids == &m_ids)
    return *this;
  FreeIds();
  if (ids.numItems == 0 || !ids.items)
    return *this;
  m_ids.items = MakeRoom(ids.numItems);
  if (!m_ids.items) {
    ZFC_REPORT(zfcentry::kSource);
    return *this;
  }
  memcpy(m_ids.items, ids.items, ids.numItems * sizeof(ZQEntryIdType));
  m_ids.numItems = ids.numItems;
  return *this;
}

bool CZQEntryId::IsEqual(const ZQEntryIdList& ids) const
{
  if (ids.numItems != m_ids.numItems)
    return false;
  for (uint32_t i = 0; i < m_ids.numItems; ++i) {
    if (strcmp(m_ids.items[i], ids.items[i]) != 0)
      return false;
  }
  return true;
}

bool CZQEntryId::SetFromText(const CGNString& text)
{
  FreeIds();
  CGNStringList parts;
  text.Split(parts, "|");
  if (parts.GetCount() == 0)
    return true;
  for (int i = 0; i < parts.GetCount(); ++i) {
    if (parts.GetItem(i)->GetLength() > ZQ_MAX_ENTRYID_SIZE)
      return false;
  }
  m_ids.items = MakeRoom(uint32_t(parts.GetCount()));
  if (!m_ids.items)
    return false;
  m_ids.numItems = uint32_t(parts.GetCount());
  for (int i = 0; i < parts.GetCount(); ++i)
    memcpy(m_ids.items[i], *parts.GetItem(i), parts.GetItem(i)->GetLength());
  return true;
}

void CZQEntryId::ToText(CGNString& text) const
{
  text.Empty();
  for (uint32_t i = 0; i < m_ids.numItems; ++i) {
    if (i)
      text += "|";
    text += m_ids.items[i];
  }
}

// ---- CZQEntryIdList ----

CZQEntryIdList::CZQEntryIdList(const CZQEntryIdList& src) : CGNList(10, 10)
{
  *this = src;
}

CZQEntryIdList::~CZQEntryIdList()
{
  Free();
}

CZQEntryIdList& CZQEntryIdList::operator=(const CZQEntryIdList& src)
{
  if (this == &src)
    return *this;
  Free();
  Reserve(src.GetCount());
  for (int i = 0; i < src.GetCount(); ++i) {
    int nData = 0;
    CZQEntryId* p = src.GetItemAndData(i, nData);
    if (!p || !Add(p->GetIds(), nData))
      ZFC_REPORT(zfcentry::kSource);
  }
  return *this;
}

void CZQEntryIdList::Free()
{
  for (int i = 0; i < GetCount(); ++i)
    DeleteId(GetItem(i));
  CGNList::Free();
  m_data.Free();
  free(m_pBlock);
  m_pBlock = nullptr;
  m_nBlock = m_nBlockUsed = 0;
  free(m_export.items);
  m_export = ZQEntryIdListList{0, nullptr};
}

bool CZQEntryIdList::Reserve(int nCount)
{
  if (nCount <= GetCount())
    return true;
  if (!AllocateItemList(unsigned(nCount)) || !m_data.AllocateItemList(unsigned(nCount)))
    return false;
  // One block per list: items past it are made one by one.
  if (m_pBlock)
    return true;
  const int nRoom = nCount - GetCount();
  m_pBlock = static_cast<CZQEntryId*>(malloc(size_t(nRoom) * sizeof(CZQEntryId)));
  if (!m_pBlock)
    return false;
  m_nBlock = nRoom;
  m_nBlockUsed = 0;
  return true;
}

void CZQEntryIdList::DeleteId(CZQEntryId* p)
{
  if (!InBlock(p)) {
    delete p;
    return;
  }
  p->~CZQEntryId();
  // The last item made may be made again; other places stay unused.
  if (p == m_pBlock + m_nBlockUsed - 1)
    --m_nBlockUsed;
}

bool CZQEntryIdList::Add(const ZQEntryIdList& ids, int nData)
{
  return InsertAt(GetCount(), ids, nData);
}

bool CZQEntryIdList::InsertAt(int i, const ZQEntryIdList& ids, int nData)
{
  if (i < 0 || i > GetCount())
    return false;
  CZQEntryId* p = m_nBlockUsed < m_nBlock ? new (m_pBlock + m_nBlockUsed++) CZQEntryId(ids)
                                           : new (std::nothrow) CZQEntryId(ids);
  if (!p)
    return false;
  if (!InsertItem(i, reinterpret_cast<intptr_t>(p))) {
    DeleteId(p);
    return false;
  }
  if (!m_data.InsertItem(i, nData)) {
    DeleteItem(i);
    DeleteId(p);
    return false;
  }
  return true;
}

void CZQEntryIdList::RemoveAt(int i)
{
  if (i < 0 || i >= GetCount())
    return;
  DeleteId(GetItem(i));
  DeleteItem(i);
  m_data.DeleteItem(i);
}

CZQEntryId* CZQEntryIdList::GetItemAndData(int i, int& nData) const
{
  nData = int(m_data.GetItem(i));
  return GetItem(i);
}

ZQEntryIdListList* CZQEntryIdList::GetZQEntryIdListList()
{
  free(m_export.items);
  m_export = ZQEntryIdListList{0, nullptr};
  if (GetCount() == 0)
    return &m_export;
  m_export.items = static_cast<ZQEntryIdList*>(calloc(size_t(GetCount()), sizeof(ZQEntryIdList)));
  if (!m_export.items)
    return nullptr;
  m_export.numItems = uint32_t(GetCount());
  for (int i = 0; i < GetCount(); ++i)
    m_export.items[i] = GetItem(i)->GetIds();
  return &m_export;
}
