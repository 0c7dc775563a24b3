// Toolbar items from a button field's display properties, and their list.
#include "toolbaritem.h"

#include "csfldinst.h"
#include "zfcpropid.h"
#include "zfcschma.h"

CToolbarItem::CToolbarItem(CCSFieldInstance* pField) : m_pField(pField)
{
  CZQBaseField* pDef = pField ? pField->GetField() : nullptr;
  if (!pDef)
    return;
  const uint32_t vui = pField->GetVui();
  uint32_t flags = 0, kind = 0;
  if (pDef->GetDisplayPropInt(vui, ZQProp::kDisplayFlags, flags) == 0 && (flags & 0x4))
    m_nPlacement = pDef->GetDisplayPropInt(vui, ZQProp::kToolbarKind, kind) == 0 && kind == 2 ? kSeparator
                                                                                              : kImageButton;
  if (pDef->GetDisplayPropInt(vui, ZQProp::kToolbarOrder, m_nOrder) != 0)
    m_nOrder = 0;
  char text[256] = "";
  if (pDef->GetDisplayPropString(vui, ZQProp::kToolbarText, text, sizeof text) == 0) {
    text[sizeof text - 1] = '\0';
    m_strText = text;
  }
}

CToolbarItemList::CToolbarItemList(const CToolbarItemList& src) : CGNList(10, 10) { CopyItemsFrom(src); }

CToolbarItemList& CToolbarItemList::operator=(const CToolbarItemList& src)
{
  if (this != &src) {
    Free();
    CopyItemsFrom(src);
  }
  return *this;
}

CToolbarItemList::~CToolbarItemList() { Free(); }

void CToolbarItemList::CopyItemsFrom(const CToolbarItemList& src)
{
  for (int i = 0; i < src.GetCount(); ++i)
    AddItem(*src.GetItem(i));
}

void CToolbarItemList::Free()
{
  for (int i = 0; i < GetCount(); ++i)
    delete GetItem(i);
  CGNList::Free();
}

CToolbarItem* CToolbarItemList::GetItem(int nIndex) const
{
  return reinterpret_cast<CToolbarItem*>(CGNList::GetItem(nIndex));
}

bool CToolbarItemList::AddItem(const CToolbarItem& item) { return InsertItem(GetCount(), item); }

bool CToolbarItemList::InsertItem(int nIndex, const CToolbarItem& item)
{
  auto* pCopy = new CToolbarItem(item);
  const bool bKept = CGNList::InsertItem(nIndex, reinterpret_cast<intptr_t>(pCopy));
  if (!bKept)
    delete pCopy;
  return bKept;
}

void CToolbarItemList::DeleteItem(int nIndex)
{
  if (nIndex < 0 || nIndex >= GetCount())
    return;
  delete GetItem(nIndex);
  CGNList::DeleteItem(nIndex);
}

void CToolbarItemList::Sort()
{
  auto after = [](const CToolbarItem& a, const CToolbarItem& b) {
    if (a.m_nOrder != b.m_nOrder)
      return a.m_nOrder > b.m_nOrder;
    return a.m_pField && b.m_pField && a.m_pField->GetFieldId() < b.m_pField->GetFieldId();
  };
  for (bool bSwapped = true; bSwapped;) {
    bSwapped = false;
    for (int i = 0; i + 1 < GetCount(); ++i) {
      if (after(*GetItem(i), *GetItem(i + 1))) {
        SwapItems(i, i + 1);
        bSwapped = true;
      }
    }
  }
}
