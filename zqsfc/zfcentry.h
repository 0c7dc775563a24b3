// Entry ids: CZQEntryId, the id of one entry (one id per member form for an
// entry of a join form, joined with "|" in text), and CZQEntryIdList, entry
// ids with one caller-defined integer each, exported as the API's
// ZQEntryIdListList. An id longer than 15 bytes is refused, never cut.
// A single id is held in the object, several in an array from the API's
// heap; a list reserved for its count makes its ids in one block, so the
// ids of a search's thousands of results cost no allocation each.
// Not yet here: the result-list columns, entry lists and field-value lists.
#pragma once

#include "genlist.h"
#include "genstr.h"
#include "zqapi.h"

class CZQEntryId {
public:
  CZQEntryId();
  explicit CZQEntryId(const ZQEntryIdList& ids);
  CZQEntryId(const CZQEntryId& src);
  ~CZQEntryId();
  CZQEntryId& operator=(const ZQEntryIdList& ids) { return Assign(ids); }
  CZQEntryId& operator=(const CZQEntryId& src) { return Assign(src.m_ids); }

  // A copy of the ids; empty when memory runs out.
  CZQEntryId& Assign(const ZQEntryIdList& ids);
  // Same count and byte-equal ids in the same order.
  bool IsEqual(const ZQEntryIdList& ids) const;
  // The ids cut at every "|"; false, with no ids, for a part of more than
  // 15 bytes or when memory runs out.
  bool SetFromText(const CGNString& text);
  void ToText(CGNString& text) const;
  // The ids as the API record, to pass to API calls.
  const ZQEntryIdList& GetIds() const { return m_ids; }

private:
  void FreeIds();
  // Room for n ids, zeroed: the own slot for one, else a new array from
  // the API's heap; null when memory runs out.
  ZQEntryIdType* MakeRoom(uint32_t n);

  ZQEntryIdList m_ids;
  ZQEntryIdType m_one;
};

class CZQEntryIdList : public CGNList {
public:
  CZQEntryIdList() : CGNList(10, 10) {}
  CZQEntryIdList(const CZQEntryIdList& src);
  ~CZQEntryIdList() override;
  CZQEntryIdList& operator=(const CZQEntryIdList& src);

  void Free() override;
  // Room for nCount ids in all, made in one block with the item arrays;
  // false when memory runs out (the list is unchanged and still grows
  // item by item).
  bool Reserve(int nCount);
  // Appends copies of the ids with the caller's integer.
  bool Add(const ZQEntryIdList& ids, int nData);
  bool InsertAt(int i, const ZQEntryIdList& ids, int nData);
  void RemoveAt(int i);
  CZQEntryId* GetItem(int i) const { return reinterpret_cast<CZQEntryId*>(CGNList::GetItem(i)); }
  CZQEntryId* GetItemAndData(int i, int& nData) const;
  // The list as the API record; shares the items' id arrays and is valid
  // until the list changes. Null when the array cannot be allocated.
  ZQEntryIdListList* GetZQEntryIdListList();

private:
  bool InBlock(const CZQEntryId* p) const { return p >= m_pBlock && p < m_pBlock + m_nBlock; }
  void DeleteId(CZQEntryId* p);

  CGNList m_data{10, 10};
  ZQEntryIdListList m_export{0, nullptr};
  // The reserved items: made in place, unmade one by one, freed together.
  CZQEntryId* m_pBlock = nullptr;
  int m_nBlock = 0;
  int m_nBlockUsed = 0;
};
