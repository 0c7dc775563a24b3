// The form's help information: its help text and its form-wide active
// links (see csschema.h).
#include <iterator>

#include "csalengine.h"
#include "csalhelp.h"
#include "csmsg.h"
#include "csschema.h"
#include "zfcactlink.h"
#include "zfcform.h"
#include "zfcserver.h"

namespace {

// The events of a link that no field starts, in the order help names them.
const CActiveLinkHelpEvent kFormEvents[] = {
    {CZQActiveLink::kOnControl, IDS_EVENT_ON_CONTROL},
    {CZQActiveLink::kOnAfterSubmit, IDS_EVENT_ON_AFTER_SUBMIT},
    {CZQActiveLink::kOnModify, IDS_EVENT_ON_MODIFY},
    {CZQActiveLink::kOnAfterModify, IDS_EVENT_ON_AFTER_MODIFY},
    {CZQActiveLink::kOnWindowOpen, IDS_EVENT_ON_WINDOW_OPEN},
    {CZQActiveLink::kOnWindowClose, IDS_EVENT_ON_WINDOW_CLOSE},
    {CZQActiveLink::kOnSetDefault, IDS_EVENT_ON_SET_DEFAULT},
    {CZQActiveLink::kOnQuery, IDS_EVENT_ON_QUERY},
    {CZQActiveLink::kOnDisplay, IDS_EVENT_ON_DISPLAY},
    {CZQActiveLink::kOnSubmit, IDS_EVENT_ON_SUBMIT},
    {CZQActiveLink::kOnCopyToNew, IDS_EVENT_ON_COPY_TO_NEW},
};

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
  CGNStringList names, texts;
  for (int i = 0; i < links.GetCount(); ++i)
    if (links.GetItem(i) && IsFormWide(*links.GetItem(i)))
      names.AddItem(links.GetItem(i)->GetName());
  CZQStatusList status;
  // Newer servers answer every text in one call.
  const bool bOneCall = server.GetMajorVersion() >= 5;
  if (bOneCall && names.GetCount())
    server.GetActiveLinkHelpTexts(names, texts, status);
  int n = 0;
  for (int i = 0; i < links.GetCount(); ++i) {
    CZQActiveLink* pLink = links.GetItem(i);
    if (!pLink || !IsFormWide(*pLink))
      continue;
    CGNString help;
    if (!bOneCall)
      pLink->GetHelpText(pLink->GetName(), server, help, status);
    else if (n < texts.GetCount())
      help = *texts.GetItem(n);
    ++n;
    AppendActiveLinkHelp(m_activeLinkHelp, *pLink, kFormEvents, int(std::size(kFormEvents)), help);
  }
}
