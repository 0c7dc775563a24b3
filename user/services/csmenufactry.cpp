// Menus that definition files carry, kept per session (see csmenufactry.h).
#include "csmenufactry.h"

#include <cstring>
#include <memory>

#include "osinfo.h"
#include "zfcdeftext.h"

CCSMenuDef::CCSMenuDef(CCSFactory* pFactory, const char* pszServer, const CGNString& text)
    : CCSDefinition(pFactory), m_server(pszServer), m_text(text)
{
  const char* p = text;
  while (p && *p && !MatchDefinitionKey(p, "   name           : "))
    NextDefinitionLine(&p);
  CGNString name;
  if (p && *p)
    ReadDefinitionText(p, name);
  SetName(name);
}

void CCSMenuFactory::AddMenu(const char* pszServer, const CGNString& section, CCSSchema* pRequester, bool,
                             bool bDetach)
{
  auto pMenu = std::make_unique<CCSMenuDef>(this, pszServer, section);
  NamedLock(pMenu->GetName(), true);
  if (!bDetach && pRequester)
    pMenu->AddUser(pRequester);
  {
    OSRWLockWriteHold hold(GetList().GetLock());
    FactoryTrace("Factory:AddMenu", "Adding menu [%s] to memory cache", pMenu->GetName().GetName());
    const CZQNameType name = pMenu->GetName();
    m_list.Append(std::move(pMenu));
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
