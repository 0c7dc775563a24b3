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
  OSKeepAwake awake(1);
  FreeZQEntryIdList(&m_ids, 0);
  m_ids = ZQEntryIdList{0, nullptr};
}

CZQEntryId::CZQEntryId() : m_ids{0, nullptr} {}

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
  m_ids.items = static_cast<ZQEntryIdType*>(ZQCalloc(ids.numItems, sizeof(ZQEntryIdType)));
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
  m_ids.items =
      static_cast<ZQEntryIdType*>(ZQCalloc(size_t(parts.GetCount()), sizeof(ZQEntryIdType)));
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
  AllocateItemList(unsigned(src.GetCount()));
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
    delete GetItem(i);
  CGNList::Free();
  m_data.Free();
  free(m_export.items);
  m_export = ZQEntryIdListList{0, nullptr};
}

bool CZQEntryIdList::Add(const ZQEntryIdList& ids, int nData)
{
  return InsertAt(GetCount(), ids, nData);
}

bool CZQEntryIdList::InsertAt(int i, const ZQEntryIdList& ids, int nData)
{
  if (i < 0 || i > GetCount())
    return false;
  CZQEntryId* p = new (std::nothrow) CZQEntryId(ids);
  if (!p)
    return false;
  if (!InsertItem(i, reinterpret_cast<intptr_t>(p))) {
    delete p;
    return false;
  }
  if (!m_data.InsertItem(i, nData)) {
    DeleteItem(i);
    delete p;
    return false;
  }
  return true;
}

void CZQEntryIdList::RemoveAt(int i)
{
  if (i < 0 || i >= GetCount())
    return;
  delete GetItem(i);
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
