// The core list model of the foundation classes: CZQListItemStruct, the
// base of every element class (an owned deep copy of one API record),
// CZQListItem, the node, and CZQCoreList, the singly linked list of owned
// elements with a tail, a cursor that every lookup by index moves, and an
// export array built on demand as the contiguous API array of the elements.
// The export array is a view into the elements: it is valid until the list
// changes and is never released with the API's Free functions.
// No operation locks: a list belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <new>

class CGNString;

class CZQListItemStruct {
public:
  explicit CZQListItemStruct(int nSize) : m_nSize(nSize) {}
  virtual ~CZQListItemStruct() = default;

  // The base writes nothing and leaves the text as it is.
  virtual void ToText(CGNString& text) const;
  // A new element of the same class: a deep copy of pSource (an element of
  // that class), or a default element for null; null when memory runs out.
  virtual CZQListItemStruct* Clone(const CZQListItemStruct* pSource) const = 0;
  // Zeroes the caller's record of GetSize() bytes and fills it; texts and
  // sub-lists point into this element. False for null.
  virtual bool Export(void* pRecord) const = 0;
  // Content equality with an element of the same class. The base compares
  // the exported records byte for byte, which suits records without
  // pointers; elements that export pointers compare what they point to.
  virtual bool IsEqualTo(const CZQListItemStruct& other) const;

  int GetSize() const { return m_nSize; }
  // Same class size and same contents.
  bool operator==(const CZQListItemStruct& other) const;

protected:
  CZQListItemStruct(const CZQListItemStruct&) = default;
  CZQListItemStruct& operator=(const CZQListItemStruct&) = default;

  int m_nSize;
};

// The Clone of an element class T: a copy of pSource, or a default T.
template <class T>
CZQListItemStruct* CloneListItem(const CZQListItemStruct* pSource)
{
  if (!pSource)
    return new (std::nothrow) T();
  return new (std::nothrow) T(*static_cast<const T*>(pSource));
}

class CZQListItem {
public:
  CZQListItem() = default;
  // Deep copies of the other node's element or of pItem; the link is never
  // copied. GetItem() is null when the copy failed.
  CZQListItem(const CZQListItem& src);
  explicit CZQListItem(const CZQListItemStruct* pItem);
  virtual ~CZQListItem();

  // Replaces the element by a deep copy of the other's; null when the copy
  // failed.
  CZQListItem* operator=(const CZQListItem& src);

  CZQListItemStruct* GetItem() const { return m_pItem; }
  // Does not destroy the previous element.
  void SetItem(CZQListItemStruct* pItem) { m_pItem = pItem; }
  CZQListItem* GetNext() const { return m_pNext; }
  void SetNext(CZQListItem* pNext) { m_pNext = pNext; }
  bool Export(void* pRecord) const { return m_pItem && m_pItem->Export(pRecord); }
  int GetItemSize() const { return m_pItem ? m_pItem->GetSize() : 0; }

private:
  CZQListItemStruct* m_pItem = nullptr;
  CZQListItem* m_pNext = nullptr;
};

class CZQCoreList {
public:
  CZQCoreList() = default;
  CZQCoreList(const CZQCoreList& src);
  virtual ~CZQCoreList();

  // Null when an element of src could not be copied; the elements copied so
  // far stay.
  CZQCoreList* operator=(const CZQCoreList& src);

  virtual int GetCount() const { return m_nCount; }
  int CountItems() const { return GetCount(); }
  virtual int GetCurrentIndex() const { return m_nCurrent; }
  virtual CZQListItemStruct* GetCurrentItem() const;
  // The elements' texts joined with ","; returns the count.
  virtual int ToText(CGNString& text);

  // Lookups by index: null out of range (cursor unchanged); a hit moves the
  // cursor to i.
  CZQListItem* GetNodeAt(int i);
  CZQListItemStruct* GetItemAt(int i);
  CZQListItemStruct* GetItem(int i) { return GetItemAt(i); }
  // The same without the cursor, for a list several owners only read.
  const CZQListItemStruct* PeekItemAt(int i) const;
  void SetCurrent(int i);

  bool Add(const CZQListItemStruct* pItem);
  // The list takes pItem over; on false the caller still owns it.
  bool AddNoCopy(CZQListItemStruct* pItem);
  // -1 appends; positions 0 to count insert before.
  bool InsertAt(int nPosition, const CZQListItemStruct* pItem);
  // Hands node i with its element to the caller.
  bool DetachAt(int i, CZQListItem*& pNode);
  bool RemoveAt(int i);
  bool Swap(int i, int j);
  void RemoveAll(bool bFreeExportArray);
  // The rebuilt export array, or null for an empty list or a failed build.
  void* BuildExportArray();
  // Appends deep copies of the other list's elements (of itself: doubles).
  CZQCoreList* Append(CZQCoreList& other);
  // Clears every node's element without destroying it, for elements that
  // were added with AddNoCopy but belong to someone else.
  void DetachAllItems();
  // Same count and equal elements position by position.
  bool IsEqual(const CZQCoreList& other) const;

protected:
  // Fills an API list (count and item pointer) with the export array;
  // true when there is an array or nothing to export.
  template <class TList>
  bool ExportList(TList* pList)
  {
    if (!pList)
      return false;
    pList->numItems = uint32_t(m_nCount);
    pList->items = static_cast<decltype(pList->items)>(BuildExportArray());
    return pList->items || m_nCount == 0;
  }
  // Appends deep copies of src's elements; false when one is missing or
  // cannot be copied (the copies made so far stay).
  bool CopyElementsOf(const CZQCoreList& src);
  // The same after removing the list's own elements (of itself: nothing).
  bool ReplaceElementsBy(const CZQCoreList& src)
  {
    if (this == &src)
      return true;
    RemoveAll(true);
    return CopyElementsOf(src);
  }
  // Replaces the elements by TItem copies of an API list's entries; false
  // when one cannot be added (those added stay).
  template <class TItem, class TList>
  bool AssignEntries(const TList& list)
  {
    RemoveAll(true);
    bool bComplete = true;
    for (uint32_t i = 0; i < list.numItems; ++i) {
      TItem item(list.items[i]);
      bComplete = Add(&item) && bComplete;
    }
    return bComplete;
  }
  void LinkAtTail(CZQListItem* pNode);
  void FreeExportArray();

  CZQListItem* m_pHead = nullptr;
  CZQListItem* m_pTail = nullptr;
  int m_nCurrent = -1;
  CZQListItem* m_pCurrent = nullptr;
  unsigned char* m_pExport = nullptr;
  int m_nCount = 0;
};
