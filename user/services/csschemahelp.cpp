// The form's help information: its help text and its form-wide active
// links (see csschema.h).
#include <vector>

#include "csalengine.h"
#include "csalhelp.h"
#include "csschema.h"
#include "zfcactlink.h"
#include "zfcform.h"
#include "zfcserver.h"

namespace {

bool IsFormWide(const CZQActiveLink& link)
{
  return link.GetEnable() && link.GetFocusField() == 0 && link.GetControlField() == 0;
}

}  // namespace

bool CCSSchema::GetHelpInfo(CGNString& text, bool bActiveLinks)
{
  text.Empty();
  CZQServer* pConn = GetConnection();
  if (!m_pSchema || !pConn)
    return false;
  if (!m_bHelpInfoBuilt) {
    CZQStatusList status;
    m_pSchema->GetHelpText(*pConn, m_helpInfo, status);
    m_bHelpInfoBuilt = true;
  }
  text = m_helpInfo;
  if (!bActiveLinks)
    return true;
  if (!m_bActiveLinkHelpBuilt) {
    BuildActiveLinkHelp(*pConn);
    m_bActiveLinkHelpBuilt = true;
  }
  if (!text.IsEmpty())
    text += "\n\n";
  text += m_activeLinkHelp;
  return true;
}

void CCSSchema::BuildActiveLinkHelp(CZQServer& server)
{
  m_activeLinkHelp.Empty();
  if (!m_pEngine)
    return;
  CZQActiveLinkList& links = m_pEngine->GetActiveLinkList();
  std::vector<CZQActiveLink*> formWide;
  for (int i = 0; i < links.GetCount(); ++i)
    if (links.GetItem(i) && IsFormWide(*links.GetItem(i)))
      formWide.push_back(links.GetItem(i));
  std::vector<CGNString> helps;
  ReadActiveLinkHelpTexts(server, formWide, helps);
  for (size_t i = 0; i < formWide.size(); ++i)
    AppendActiveLinkHelp(m_activeLinkHelp, *formWide[i], helps[i], ActiveLinkEvents::kForm);
}
