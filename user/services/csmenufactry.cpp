// The session's character-menu cache (see csmenufactry.h).
#include "csmenufactry.h"

#include <cstring>
#include <memory>

#include "csschema.h"
#include "csadapter.h"
#include "csfactry.h"
#include "csmenufactry.h"
#include "csworkspace.h"
#include "osinfo.h"
#include "zfcform.h"

CCSMenuDef::CCSMenuDef(CCSFactory* pFactory, const char* pszServer, std::unique_ptr<CZQMenu> pMenu,
                       bool bFromViewFile)
    : CCSDefinition(pFactory), m_server(pszServer), m_pMenu(std::move(pMenu)), m_bFromViewFile(bFromViewFile ? 1 : 0)
{
  SetName(m_pMenu->GetName());
}

bool CCSMenuDef::LoadFromServer(const CZQNameType& menu, const char* pszServer, CZQStatusList& status)
{
  SetName(menu.GetName());
  m_server.SetName(pszServer);
  m_pMenu.reset();
  CAppAdapter* pOwner = GetFactory()->GetOwnerSession();
  CZQServer* pConn = pOwner ? pOwner->GetWorkspace()->GetServer(pszServer) : nullptr;
  if (!pConn)
    return false;
  auto pMenu = std::make_unique<CZQMenu>(CGNString(menu.GetName()));
  if (!pMenu->LoadFromServer(*pConn, status))
    return false;
  m_pMenu = std::move(pMenu);
  return true;
}

CCSMenuDef* CCSMenuDefList::FindMenu(const CZQNameType& menu, const char* pszServer, const CCSMenuFactory& factory)
{
  const char kTag[] = "Factory:FindMenu";
  CCSMenuDef* pBest = nullptr;
  uint32_t bestTime = 0;
  bool bBestFromView = false;
  {
    CCSReadHold hold(GetLock());
    FactoryTrace(kTag, "Searching for menu [%s] in memory cache %d menus in cache", menu.GetName(), GetCount());
    for (int i = 0; i < GetCount(); ++i) {
      CCSMenuDef* p = GetItem(i);
      // A replaced copy is never handed out again.
      if (p->IsOutdated() || strcmp(p->GetName().GetName(), menu.GetName()) != 0 ||
          strcmp(p->GetServerName().GetName(), pszServer ? pszServer : "") != 0)
        continue;
      FactoryTrace(kTag, "Found menu with timestamp %u at position %d", p->GetTimestamp(), i);
      if (factory.GetOwnerSession() && p->IsUsedBySession(factory.GetOwnerSession())) {
        FactoryTrace(kTag, "Menu is already in use by another window of this session");
        return p;
      }
      if (p->GetTimestamp() > bestTime || (!bBestFromView && p->IsFromViewFile())) {
        pBest = p;
        bestTime = p->GetTimestamp();
        bBestFromView = p->IsFromViewFile();
      }
    }
  }
  if (pBest)
    FactoryTrace(kTag, "Found menu in memory cache with timestamp %u", bestTime);
  else
    FactoryTrace(kTag, "Could not find menu in memory cache");
  return pBest;
}

CZQMenu* CCSMenuFactory::GetMenu(CCSSchema* pRequester, const CZQNameType& menu, const char* pszServer,
                                 CZQStatusList& status)
{
  NamedLock(menu, true);
  CZQMenu* p = LoadMenu(pRequester, menu, pszServer, status);
  NamedLock(menu, false);
  return p;
}

CZQMenu* CCSMenuFactory::LoadMenu(CCSSchema* pRequester, const CZQNameType& menu, const char* pszServer,
                                  CZQStatusList& status)
{
  if (!pRequester)
    return nullptr;
  SetOwnerSession(pRequester->GetSession());
  if (CCSMenuDef* pFound = m_list.FindMenu(menu, pszServer, *this)) {
    pFound->AddUser(pRequester);
    return pFound->GetMenu();
  }
  auto pEntry = std::make_unique<CCSMenuDef>(this);
  if (!pEntry->LoadFromServer(menu, pszServer, status))
    return nullptr;
  pEntry->AddUser(pRequester);
  CZQMenu* pMenu = pEntry->GetMenu();
  OSRWLockWriteHold hold(m_list.GetLock());
  FactoryTrace("Factory:MenuLoad", "Adding menu [%s] to memory cache", menu.GetName());
  m_list.Append(std::move(pEntry));
  return pMenu;
}

void CCSMenuFactory::AddMenu(const char* pszServer, std::unique_ptr<CZQMenu> pMenu, CCSSchema* pRequester,
                             bool bForced, bool bDetach)
{
  const char kTag[] = "Factory:AddMenu";
  const CZQNameType name(pMenu->GetName());
  NamedLock(name, true);
  if (CCSMenuDef* pCached = m_list.FindMenu(name, pszServer, *this)) {
    if (!bForced && pCached->GetTimestamp() >= pMenu->GetTimestamp()) {
      FactoryTrace(kTag, "A newer (or same) version of the menu [%s] exists", name.GetName());
      NamedLock(name, false);
      return;
    }
    FactoryTrace(kTag, "Found newer version of existing menu [%s]. old=%u new=%u", name.GetName(),
                 pCached->GetTimestamp(), pMenu->GetTimestamp());
    pCached->SetOutdated(true);
    if (bDetach && pRequester)
      pCached->RemoveUser(pRequester);
  }
  auto pEntry = std::make_unique<CCSMenuDef>(this, pszServer, std::move(pMenu), bDetach);
  if (pRequester)
    pEntry->AddUser(pRequester);
  {
    OSRWLockWriteHold hold(m_list.GetLock());
    FactoryTrace(kTag, "Adding menu [%s] to memory cache", name.GetName());
    m_list.Append(std::move(pEntry));
  }
  NamedLock(name, false);
}

void CCSMenuFactory::ReleaseMenus(CCSSchema* pForm)
{
  OSRWLockWriteHold hold(m_list.GetLock());
  if (pForm->GetSchema())
    FactoryTrace("Factory::MenDeref", "Dereferencing %s", pForm->GetSchema()->m_name.GetName());
  if (RemoveUserFromList(m_list, pForm))
    Cleanup(FactoryNow(), OSUtilPercentMemoryUsed(), false);
}

void CCSMenuFactory::Cleanup(long now, long memoryUse, bool bTakeLock)
{
  CleanupList(m_list, now, memoryUse, bTakeLock, "Factory::MCleanup");
}
