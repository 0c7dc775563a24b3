// CGNList: the growable array of items on which the library's and the
// clients' lists are built, and its owning subclasses: CGNStringList
// (CGNString items), CGNStringListList (CGNStringList items) and
// CGNCleanupList (callback records). An item is pointer-sized, a plain value
// or a pointer; the base list owns only its array, a subclass also what its
// items point to. Capacity grows a whole grow step at a time and never
// shrinks.
#pragma once

#include "zcmnapi.h"

#include <cstdint>

class CGNString;

class ZCMN_API CGNList {
public:
  CGNList(int nInitialSize = 10, unsigned int nGrowStep = 10);
  CGNList(const CGNList& src);
  CGNList& operator=(const CGNList& src);
  virtual ~CGNList();

  int GetCount() const { return m_nCount; }
  unsigned int GetCapacity() const { return m_nCapacity; }
  unsigned int GetGrowStep() const { return m_nGrowStep; }
  intptr_t GetItem(int nIndex) const;
  bool AddItem(intptr_t item);
  bool InsertItem(int nIndex, intptr_t item);
  bool SetItem(int nIndex, intptr_t item);
  void DeleteItem(int nIndex);
  bool AllocateItemList(unsigned int nItems);

  virtual void Free();
  virtual bool SwapItems(int i, int j);
  virtual intptr_t* GetItemListPtr() const;

protected:
  void CopyFrom(const CGNList& src);

  intptr_t* m_pItems;
  int m_nCount;
  unsigned int m_nCapacity;
  unsigned int m_nGrowStep;
};

class ZCMN_API CGNStringList : public CGNList {
public:
  CGNStringList(int nInitialSize = 10, unsigned int nGrowStep = 10);
  CGNStringList(const CGNStringList& src);
  CGNStringList& operator=(const CGNStringList& src);
  CGNStringList& operator+=(const CGNStringList& src);
  ~CGNStringList() override;

  bool AddItem(const CGNString& str);
  bool AddItem(const char* pszText);
  bool InsertItem(int nIndex, const CGNString& str);
  bool AddUnique(const CGNString& str);
  bool InsertUnique(int nIndex, const CGNString& str);
  void DeleteItem(int nIndex);
  CGNString* GetItem(int nIndex);
  const CGNString* GetItem(int nIndex) const;
  void FreeListItems();
  void Free() override;

  // Appends the pieces of pszText cut at every cDelimiter byte; returns the
  // new count. Cuts by bytes, so cDelimiter is a single-byte character.
  int ParseFrom(const char* pszText, char cDelimiter);
  void Sort();
};

class ZCMN_API CGNStringListList : public CGNList {
public:
  CGNStringListList();
  CGNStringListList(const CGNStringListList& src);
  CGNStringListList& operator=(const CGNStringListList& src);
  ~CGNStringListList() override;

  bool AddItem(const CGNStringList& list);
  bool InsertItem(int nIndex, const CGNStringList& list);
  void DeleteItem(int nIndex);
  CGNStringList* GetItem(int nIndex);
  const CGNStringList* GetItem(int nIndex) const;
  void FreeListItems();
  void Free() override;
};

typedef void (*CGNCleanupFunc)(void* pArg);

struct CGNCleanupItem {
  CGNCleanupFunc pfnCallback;
  void* pArg;
};

class ZCMN_API CGNCleanupList : public CGNList {
public:
  CGNCleanupList();
  ~CGNCleanupList() override;

  bool AddItem(CGNCleanupFunc pfnCallback, void* pArg);
  // The list takes ownership of pItem (allocated with new).
  bool AddItem(CGNCleanupItem* pItem);
  void Execute() const;
  CGNCleanupItem* GetItem(int nIndex);
  const CGNCleanupItem* GetItem(int nIndex) const;
  void FreeListItems();
  void Free() override;

private:
  CGNCleanupList(const CGNCleanupList&) = delete;
  CGNCleanupList& operator=(const CGNCleanupList&) = delete;
};
