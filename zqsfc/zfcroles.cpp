// The role cache list, the role text conversions, and the connection's
// fetching and keeping of an application's roles and of the user's roles.
#include "zfcroles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zfcserver.h"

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

void FormatId(ZQInternalId id, CGNString& text)
{
  // Role ids are signed; the records carry them as 32-bit words.
  char buf[16];
  snprintf(buf, sizeof buf, "%ld", long(int32_t(id)));
  text = buf;
}

bool LooksLikeRoleId(const char* pszText)
{
  return pszText && pszText[0] == '-' && pszText[1] >= '0' && pszText[1] <= '9';
}

bool FindIdText(const ZQRoleInfoList& roles, const char* pszName, CGNString& idText)
{
  for (uint32_t i = 0; pszName && roles.items && i < roles.numItems; ++i) {
    if (strcmp(roles.items[i].roleName, pszName) == 0) {
      FormatId(roles.items[i].roleId, idText);
      return true;
    }
  }
  return false;
}

bool FindName(const ZQRoleInfoList& roles, const char* pszIdText, CGNString& name)
{
  CGNString text;
  for (uint32_t i = 0; pszIdText && roles.items && i < roles.numItems; ++i) {
    FormatId(roles.items[i].roleId, text);
    if (strcmp(text, pszIdText) == 0) {
      name = roles.items[i].roleName;
      return true;
    }
  }
  return false;
}

}  // namespace zfcroles

// ---- the connection's roles ----

bool CZQServer::GetRoleInfoList(ZQRoleInfoList*& pRoles, const char* pszApplication,
                                bool bRefresh)
{
  if (!pszApplication || !*pszApplication)
    return false;
  OSKeepAwake awake(1);
  if (!HasLogin())
    return false;
  CZQRoleListItem* pItem = m_roles.Find(pszApplication);
  if (pItem) {
    pRoles = &pItem->GetRoles();
    if (!bRefresh)
      return true;
  } else {
    pItem = new CZQRoleListItem(pszApplication);
    if (!m_roles.AddItem(pItem)) {
      delete pItem;
      return false;
    }
    pRoles = &pItem->GetRoles();
  }
  // A failed fetch leaves the item, empty; a refresh asks again.
  FreeZQRoleInfoList(pRoles, FALSE);
  *pRoles = ZQRoleInfoList{0, nullptr};
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListRole(&m_control, pszApplication, nullptr, nullptr, pRoles, &apiStatus);
  }
  AddStatus(&apiStatus);
  return rc <= ZQRETURN_WARNING;
}

bool CZQServer::GetRoleNames(CGNStringList& names, const char* pszApplication, bool bRefresh)
{
  ZQRoleInfoList* pRoles = nullptr;
  bool bOk = GetRoleInfoList(pRoles, pszApplication, bRefresh);
  names.Free();
  for (uint32_t i = 0; pRoles && pRoles->items && i < pRoles->numItems; ++i)
    names.AddItem(pRoles->items[i].roleName);
  return bOk;
}

bool CZQServer::UserRoles(const char* pszApplication, CZQRoleListItem*& pItem)
{
  pItem = m_userRoles.Find(pszApplication);
  if (pItem)
    return true;
  OSKeepAwake awake(1);
  auto* pNew = new CZQRoleListItem(pszApplication);
  ZQStatusList apiStatus{};
  int rc;
  {
    CZQCallTimer timer;
    rc = ZQGetListRole(&m_control, pszApplication, m_control.user, m_control.password,
                       &pNew->GetRoles(), &apiStatus);
  }
  AddStatus(&apiStatus);
  // Only a fetched answer is kept, so that a failed fetch is asked again.
  if (rc > ZQRETURN_WARNING || !m_userRoles.AddItem(pNew)) {
    FreeZQRoleInfoList(&pNew->GetRoles(), FALSE);
    delete pNew;
    return false;
  }
  pItem = pNew;
  return true;
}

bool CZQServer::UserRoleTexts(CGNStringList& texts, const char* pszApplication, bool bIds)
{
  if (!pszApplication || !*pszApplication || !HasLogin())
    return false;
  CZQRoleListItem* pItem = nullptr;
  bool bOk = UserRoles(pszApplication, pItem);
  texts.Free();
  CGNString text;
  for (uint32_t i = 0; pItem && pItem->GetRoles().items && i < pItem->GetRoles().numItems; ++i) {
    const ZQRoleInfoStruct& role = pItem->GetRoles().items[i];
    if (bIds)
      zfcroles::FormatId(role.roleId, text);
    else
      text = role.roleName;
    texts.AddItem(text);
  }
  return bOk;
}

bool CZQServer::GetUserRoleNames(CGNStringList& names, const char* pszApplication)
{
  return UserRoleTexts(names, pszApplication, false);
}

bool CZQServer::GetUserRoleIdTexts(CGNStringList& texts, const char* pszApplication)
{
  return UserRoleTexts(texts, pszApplication, true);
}

bool CZQServer::GetUserRoleIds(CZQInternalIdList& ids, const char* pszApplication)
{
  CGNStringList texts(10, 10);
  bool bOk = GetUserRoleIdTexts(texts, pszApplication);
  ids.RemoveAll(true);
  for (int i = 0; i < texts.GetCount(); ++i) {
    CZQInternalId id(ZQInternalId(strtol(*texts.GetItem(i), nullptr, 10)));
    ids.Add(&id);
  }
  return bOk;
}

int CZQServer::GetListRole(ZQRoleInfoList& roles, const char* pszApplication,
                           ZQStatusList& status)
{
  OSKeepAwake awake(1);
  CZQCallTimer timer;
  return ZQGetListRole(&m_control, pszApplication, m_control.user, m_control.password, &roles,
                       &status);
}

bool CZQServer::IsApplicationRole(const char* pszRole, const char* pszApplication, bool bById)
{
  ZQRoleInfoList* pRoles = nullptr;
  GetRoleInfoList(pRoles, pszApplication, false);
  if (!pRoles || !pszRole)
    return false;
  CGNString found;
  if (bById)
    return zfcroles::FindName(*pRoles, pszRole, found);
  if (zfcroles::FindIdText(*pRoles, pszRole, found))
    return true;
  return zfcroles::LooksLikeRoleId(pszRole) && zfcroles::FindName(*pRoles, pszRole, found);
}

bool CZQServer::RoleNameToId(const char* pszName, CGNString& idText, const char* pszApplication,
                             bool bRefresh)
{
  idText.Empty();
  if (!pszName || !*pszName || !pszApplication || !*pszApplication)
    return false;
  ZQRoleInfoList* pRoles = nullptr;
  GetRoleInfoList(pRoles, pszApplication, bRefresh);
  if (pRoles && zfcroles::FindIdText(*pRoles, pszName, idText))
    return true;
  // Only "-" and one digit stands for itself here.
  if (zfcroles::LooksLikeRoleId(pszName) && pszName[2] == '\0') {
    idText = pszName;
    return true;
  }
  return false;
}

CGNString CZQServer::GetRoleIdText(const char* pszName, const char* pszApplication)
{
  CGNString idText;
  ZQRoleInfoList* pRoles = nullptr;
  if (!pszApplication || !*pszApplication)
    return idText;
  GetRoleInfoList(pRoles, pszApplication, false);
  if (!pRoles || zfcroles::FindIdText(*pRoles, pszName, idText))
    return idText;
  if (zfcroles::LooksLikeRoleId(pszName))
    idText = pszName;
  return idText;
}

void CZQServer::RoleIdToName(const char* pszIdText, CGNString& name, const char* pszApplication)
{
  name = pszIdText ? pszIdText : "";
  ZQRoleInfoList* pRoles = nullptr;
  if (pszApplication && *pszApplication)
    GetRoleInfoList(pRoles, pszApplication, false);
  if (pRoles)
    zfcroles::FindName(*pRoles, pszIdText, name);
}
