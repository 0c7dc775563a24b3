// Menus that definition files carry, kept per session (see csmenufactry.h).
#include "csmenufactry.h"

#include <cstring>
#include <memory>

#include "osinfo.h"

CCSMenuDef::CCSMenuDef(CCSFactory* pFactory, const char* pszServer, std::unique_ptr<CZQMenu> pMenu)
    : CCSDefinition(pFactory), m_server(pszServer), m_pMenu(std::move(pMenu))
{
  SetName(m_pMenu->GetName());
}

void CCSMenuFactory::AddMenu(const char* pszServer, std::unique_ptr<CZQMenu> pMenu, CCSSchema* pRequester, bool,
                             bool bDetach)
{
  auto pEntry = std::make_unique<CCSMenuDef>(this, pszServer, std::move(pMenu));
  NamedLock(pEntry->GetName(), true);
  if (!bDetach && pRequester)
    pEntry->AddUser(pRequester);
  {
    OSRWLockWriteHold hold(GetList().GetLock());
    FactoryTrace("Factory:AddMenu", "Adding menu [%s] to memory cache", pEntry->GetName().GetName());
    const CZQNameType name = pEntry->GetName();
    m_list.Append(std::move(pEntry));
    NamedLock(name, false);
  }
}

void CCSMenuFactory::ReleaseMenus(CCSSchema* pForm)
{
  OSRWLockWriteHold hold(m_list.GetLock());
  bool bCleanup = false;
  for (int i = m_list.GetCount() - 1; i >= 0; --i) {
    CCSMenuDef* p = m_list.GetItem(i);
    if (!p->IsUsedBy(pForm))
      continue;
    FactoryTrace("Factory::MenDeref", "Dereferencing %s", p->GetName().GetName());
    p->RemoveUser(pForm);
    bCleanup = bCleanup || !p->HasUsers();
  }
  if (bCleanup)
    Cleanup(FactoryNow(), OSUtilPercentMemoryUsed(), false);
}

void CCSMenuFactory::Cleanup(long now, long memoryUse, bool bTakeLock)
{
  CleanupList(m_list, now, memoryUse, bTakeLock, "Factory::MCleanup");
}
