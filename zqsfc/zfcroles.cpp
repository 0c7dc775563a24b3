// The role cache list and the role text conversions.
#include "zfcroles.h"

#include <cstdio>
#include <cstring>

void CZQRoleList::DeleteItems()
{
  for (int i = 0; i < GetCount(); ++i) {
    CZQRoleListItem* p = GetItem(i);
    if (p)
      FreeZQRoleInfoList(&p->GetRoles(), 0);
    delete p;
  }
}

void CZQRoleList::RemoveAt(int i)
{
  if (i < 0 || i >= GetCount())
    return;
  CZQRoleListItem* p = GetItem(i);
  if (p)
    FreeZQRoleInfoList(&p->GetRoles(), 0);
  delete p;
  DeleteItem(i);
}

CZQRoleListItem* CZQRoleList::Find(const char* pszApplication) const
{
  if (!pszApplication || !*pszApplication)
    return nullptr;
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i) && strcmp(GetItem(i)->GetName(), pszApplication) == 0)
      return GetItem(i);
  return nullptr;
}

namespace zfcroles {

namespace {

void IdText(ZQInternalId id, CGNString& text)
{
  // Role ids are signed; the records carry them as 32-bit words.
  char buf[16];
  snprintf(buf, sizeof buf, "%ld", long(int32_t(id)));
  text = buf;
}

}  // namespace

bool LooksLikeRoleId(const char* pszText)
{
  return pszText && pszText[0] == '-' && pszText[1] >= '0' && pszText[1] <= '9';
}

bool FindIdText(const ZQRoleInfoList& roles, const char* pszName, CGNString& idText)
{
  for (uint32_t i = 0; pszName && roles.items && i < roles.numItems; ++i) {
    if (strcmp(roles.items[i].roleName, pszName) == 0) {
      IdText(roles.items[i].roleId, idText);
      return true;
    }
  }
  return false;
}

bool FindName(const ZQRoleInfoList& roles, const char* pszIdText, CGNString& name)
{
  CGNString text;
  for (uint32_t i = 0; pszIdText && roles.items && i < roles.numItems; ++i) {
    IdText(roles.items[i].roleId, text);
    if (strcmp(text, pszIdText) == 0) {
      name = roles.items[i].roleName;
      return true;
    }
  }
  return false;
}

}  // namespace zfcroles
