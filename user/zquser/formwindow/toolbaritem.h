// The candidates for a form window's toolbar: one item per button field
// that the view flags for the toolbar (display property 2, bit 0x4), with
// its place (separator or image button), its order and its tooltip text,
// and the list that holds copies of them in toolbar order.
#pragma once

#include <cstdint>

#include "genlist.h"
#include "genstr.h"

class CCSFieldInstance;

class CToolbarItem {
public:
  enum Placement : int32_t { kNotOnToolbar = 0, kSeparator = 1, kImageButton = 2 };

  CToolbarItem() = default;
  // Reads the field's toolbar properties in the field instance's view:
  // placement from properties 2 and 132, order 131, text 130 (at most 255
  // bytes).
  explicit CToolbarItem(CCSFieldInstance* pField);

  CCSFieldInstance* m_pField = nullptr;  // not owned
  int32_t m_nPlacement = kNotOnToolbar;
  uint32_t m_nOrder = 0;
  CGNString m_strText;
};

// Owns copies of its items.
class CToolbarItemList : public CGNList {
public:
  CToolbarItemList() : CGNList(10, 10) {}
  CToolbarItemList(const CToolbarItemList& src);
  CToolbarItemList& operator=(const CToolbarItemList& src);
  ~CToolbarItemList() override;

  void Free() override;
  CToolbarItem* GetItem(int nIndex) const;
  // A copy of the item is kept; false, and nothing kept, when the list
  // cannot grow.
  bool AddItem(const CToolbarItem& item);
  bool InsertItem(int nIndex, const CToolbarItem& item);
  // Deletes the item; an index outside the list does nothing.
  void DeleteItem(int nIndex);
  // Order ascending (unsigned); of equal orders the higher field id first.
  void Sort();

private:
  void CopyItemsFrom(const CToolbarItemList& src);
};
