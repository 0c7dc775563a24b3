// Roles of applications: CZQRoleList, the per-connection cache of each
// application's role records, and the name and id conversions the
// connection answers from an application's records. A role id is shown as
// its "%ld" text; an unknown name made of "-" and digits stands for itself.
// The connection fetches and keeps the roles (zfcserver.h).
#pragma once

#include "genlist.h"
#include "genstr.h"
#include "zfcstrct.h"
#include "zqapi.h"

class CZQRoleListItem : public CZQNameType {
public:
  explicit CZQRoleListItem(const char* pszApplication) : CZQNameType(pszApplication) {}
  CZQRoleListItem(const CZQRoleListItem&) = delete;
  CZQRoleListItem& operator=(const CZQRoleListItem&) = delete;

  // The role records, owned; freed with FreeZQRoleInfoList by the list.
  ZQRoleInfoList& GetRoles() { return m_roles; }

private:
  ZQRoleInfoList m_roles{0, nullptr};
};

class CZQRoleList : public CGNList {
public:
  CZQRoleList() : CGNList(10, 10) {}
  CZQRoleList(const CZQRoleList&) = delete;
  CZQRoleList& operator=(const CZQRoleList&) = delete;
  ~CZQRoleList() override { DeleteItems(); }

  // Frees every item's records, deletes the items and empties the list.
  void Free() override
  {
    DeleteItems();
    CGNList::Free();
  }
  bool AddItem(CZQRoleListItem* pItem) { return CGNList::AddItem(reinterpret_cast<intptr_t>(pItem)); }
  bool InsertItem(int i, CZQRoleListItem* pItem)
  {
    return CGNList::InsertItem(i, reinterpret_cast<intptr_t>(pItem));
  }
  CZQRoleListItem* GetItem(int i) const
  {
    return reinterpret_cast<CZQRoleListItem*>(CGNList::GetItem(i));
  }
  // Frees and deletes item i; an index out of range changes nothing.
  void RemoveAt(int i);
  // The item of exactly that application name; null for an empty name.
  CZQRoleListItem* Find(const char* pszApplication) const;

private:
  void DeleteItems();
};

namespace zfcroles {

// The "%ld" text of a role id.
void FormatId(ZQInternalId id, CGNString& text);
// "-" followed by a digit.
bool LooksLikeRoleId(const char* pszText);
// The "%ld" text of the first role of exactly that name; false when none.
bool FindIdText(const ZQRoleInfoList& roles, const char* pszName, CGNString& idText);
// The name of the first role whose id text is exactly that text.
bool FindName(const ZQRoleInfoList& roles, const char* pszIdText, CGNString& name);

}  // namespace zfcroles
