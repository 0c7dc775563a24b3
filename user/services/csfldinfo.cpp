// What a field instance tells about its field: the help information with
// the field's active links, and its character menu (see csfldinst.h).
#include "csadapter.h"
#include "csalengine.h"
#include "csalhelp.h"
#include "csfldinst.h"
#include "csschema.h"
#include "csworkspace.h"
#include "zfcform.h"
#include "zfcschma.h"
#include "zfcserver.h"

CZQServer* CCSFieldInstance::GetFormServer() const
{
  if (!m_pForm || !m_pForm->GetSession())
    return nullptr;
  return m_pForm->GetSession()->GetWorkspace()->GetServer(m_pForm->GetServerName().GetName());
}

bool CCSFieldInstance::GetHelpInfo(CGNString& text, bool bBrief)
{
  bool bResult = bBrief;
  if (!m_pHelp) {
    m_pHelp = std::make_unique<HelpTexts>();
    CZQServer* pServer = GetFormServer();
    CZQStatusList status;
    // Servers before version 4 send no help texts with the definition.
    bResult = pServer && m_pField && m_pForm->GetSchema() &&
              m_pField->GetHelpText(m_pForm->GetSchema()->m_name.GetName(), *pServer, m_pHelp->help, status,
                                    !pServer->IsAtLeastVersion4());
  }
  text = m_pHelp->help;
  if (bBrief)
    return bResult;
  BuildActiveLinkHelp();
  if (!m_pHelp->activeLinks.IsEmpty()) {
    if (!text.IsEmpty())
      text += "\n\n";
    text += m_pHelp->activeLinks;
  }
  return bResult;
}

void CCSFieldInstance::BuildActiveLinkHelp()
{
  if (m_pHelp->bActiveLinksBuilt)
    return;
  m_pHelp->bActiveLinksBuilt = true;
  CActiveLinkEngine* pEngine = m_pForm ? m_pForm->GetActiveLinkEngine() : nullptr;
  CZQServer* pServer = GetFormServer();
  if (!pEngine || !pServer)
    return;
  const ZQInternalId id = GetFieldId();
  std::vector<CZQActiveLink*> links;
  CZQActiveLinkList& all = pEngine->GetActiveLinkList();
  for (int i = 0; i < all.GetCount(); ++i) {
    CZQActiveLink* p = all.GetItem(i);
    if (p && p->GetEnable() && (p->GetFocusField() == id || p->GetControlField() == id))
      links.push_back(p);
  }
  std::vector<CGNString> helps;
  ReadActiveLinkHelpTexts(*pServer, links, helps);
  for (size_t i = 0; i < links.size(); ++i)
    AppendActiveLinkHelp(m_pHelp->activeLinks, *links[i], helps[i], ActiveLinkEvents::kField);
  // The list ends with a blank line like every block that has a help text.
  CGNString& built = m_pHelp->activeLinks;
  const unsigned n = built.GetLength();
  if (n && !(n >= 2 && static_cast<const char*>(built)[n - 2] == '\n'))
    built += "\n";
}

CZQMenu* CCSFieldInstance::GetMenu(CZQStatusList& status)
{
  return m_pForm ? m_pForm->GetMenuTable().GetMenu(GetFieldId(), status) : nullptr;
}

void CCSFieldInstance::GetMenuText(CGNString& text)
{
  text = m_pForm ? m_pForm->GetMenuTable().GetMenuName(GetFieldId()) : CGNString();
}
