#include "usrcharmenu.h"

#include "csadapter.h"
#include "cscharmenu.h"
#include "csfldinst.h"
#include "csschema.h"
#include "csworkspace.h"
#include "formdoc.h"
#include "schemaview.h"
#include "zfclist.h"

CZQServer* FormServer(CCSFieldInstance& field)
{
  CCSSchema* pForm = field.GetOwnerForm();
  CAppAdapter* pSession = pForm ? pForm->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(pForm->GetServerName().GetName()) : nullptr;
}

void* CUsrCharMenu::Expand(CMDISchemaView& view, CCSFieldInstance& field)
{
  m_places.clear();
  m_expanded.Release();
  CCSSchema* pForm = field.GetOwnerForm();
  CZQServer* pServer = FormServer(field);
  CZQStatusList status;
  CZQMenu* pMenu = pForm ? pForm->GetMenuTable().GetMenu(field.GetFieldId(), status) : nullptr;
  if (pMenu && pServer && pMenu->Expand(*pServer, m_expanded, status)) {
    const ZQCharMenuStruct* pRoot = m_expanded.GetMenu();
    if (pRoot && pRoot->menuType == ZQCHAR_MENU_LIST && pRoot->u.menuList.numItems > 0)
      return Index(pRoot->u.menuList);
  }
  CMDIFormDoc* pDoc = view.GetDocument();
  if (CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr)
    if (status.GetCount() > 0)
      pSession->ShowStatusList(status, nullptr);
  return nullptr;
}

void* CUsrCharMenu::Index(const ZQCharMenuList& list)
{
  for (uint32_t i = 0; i < list.numItems; ++i)
    m_places[&list.items[i]] = {&list, i};
  return list.numItems ? &list.items[0] : nullptr;
}

BOOL CUsrCharMenu::GetLabel(void* item, CGNString& text)
{
  if (!item)
    return FALSE;
  text = static_cast<ZQCharMenuItemStruct*>(item)->menuLabel;
  return TRUE;
}

void* CUsrCharMenu::GetChild(void* item)
{
  auto* pItem = static_cast<ZQCharMenuItemStruct*>(item);
  if (!pItem || pItem->menuType != ZQMENU_TYPE_MENU || !pItem->u.childMenu ||
      pItem->u.childMenu->menuType != ZQCHAR_MENU_LIST)
    return nullptr;
  return Index(pItem->u.childMenu->u.menuList);
}

void* CUsrCharMenu::GetNext(void* item)
{
  auto it = m_places.find(item);
  if (it == m_places.end())
    return nullptr;
  const uint32_t next = it->second.second + 1;
  return next < it->second.first->numItems ? &it->second.first->items[next] : nullptr;
}

BOOL CUsrCharMenu::GetValue(void* item, CGNString& text)
{
  auto* pItem = static_cast<ZQCharMenuItemStruct*>(item);
  if (!pItem || pItem->menuType != ZQMENU_TYPE_VALUE)
    return FALSE;
  text = pItem->u.menuValue ? pItem->u.menuValue : "";
  return TRUE;
}
