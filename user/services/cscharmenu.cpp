// The form's character-menu table (see cscharmenu.h).
#include "cscharmenu.h"

#include "csadapter.h"
#include "csmenufactry.h"
#include "csschema.h"
#include "csvalue.h"

void CCSCharMenuTable::RegisterMenu(ZQInternalId fieldId, const char* pszMenu)
{
  if (!pszMenu || !*pszMenu) {
    m_menus.erase(fieldId);
    return;
  }
  Entry& entry = m_menus[fieldId];
  if (entry.name != pszMenu)
    entry.pMenu = nullptr;
  entry.name = pszMenu;
}

CGNString CCSCharMenuTable::GetMenuName(ZQInternalId fieldId) const
{
  auto it = m_menus.find(fieldId);
  return it == m_menus.end() ? CGNString() : it->second.name;
}

CZQMenu* CCSCharMenuTable::GetMenu(ZQInternalId fieldId, CZQStatusList& status)
{
  auto it = m_menus.find(fieldId);
  if (it == m_menus.end() || !m_pForm || !m_pForm->GetSession())
    return nullptr;
  Entry& entry = it->second;
  if (!entry.pMenu) {
    CCSMenuFactory* pFactory = m_pForm->GetSession()->GetMenuFactory(nullptr, nullptr);
    if (pFactory)
      entry.pMenu =
          pFactory->GetMenu(m_pForm, CZQNameType(entry.name), m_pForm->GetServerName().GetName(), status);
  }
  return entry.pMenu;
}

void CCSCharMenuTable::CacheMenu(ZQInternalId fieldId, const char* pszMenu)
{
  RegisterMenu(fieldId, pszMenu && !IsNullReference(pszMenu) ? pszMenu : "");
  CCSFieldInstance* pField = m_pForm ? m_pForm->GetFieldInstances().FindField(fieldId) : nullptr;
  if (pField)
    pField->SetMenuChanged(true);
}
