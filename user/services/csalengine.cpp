// The engine's life: construction, loading a form's active links from the
// server, the entry-point link cache and the event masks (see csalengine.h).
#include "csalengine.h"

#include <cstring>
#include <memory>
#include <new>

#include "cswflog.h"
#include "zfclist.h"
#include "zfcserver.h"

namespace {

// Message of a link object that cannot be made.
constexpr int kMsgNoMemory = 154;

}  // namespace

CActiveLinkEngine::CActiveLinkEngine() : m_bTraceOn(GetWorkflowLog().IsActiveLinkLogOn()) {}

bool CActiveLinkEngine::LoadActiveLinks(CZQServer& server, const char* pszForm, CZQStatusList& status)
{
  m_form.SetName(pszForm);
  m_links.Free();
  CZQNameList names;
  // A form name always asks the server: the connection's cache holds only
  // the full listing.
  bool ok = server.GetListActiveLink(names, pszForm, 0, true);
  status.Append(server.GetStatusList());
  for (int i = 0; ok && i < names.GetCount(); ++i) {
    std::unique_ptr<CZQActiveLink> pLink(new (std::nothrow) CZQActiveLink(names.GetItem(i)->GetName()));
    if (!pLink) {
      status.AddMessage(kMsgNoMemory, ZQRETURN_ERROR);
      ok = false;
      break;
    }
    ok = pLink->LoadFromServer(server, nullptr);
    status.Append(server.GetStatusList());
    ok = ok && m_links.AddItem(pLink.get());
    if (ok)
      pLink.release();
  }
  if (!ok) {
    m_links.Free();
    return false;
  }
  m_links.Sort();
  return true;
}

bool CActiveLinkEngine::HasActiveLinksForEvent(uint32_t event) const
{
  for (int i = 0; i < m_links.GetCount(); ++i) {
    const CZQActiveLink* p = m_links.GetItem(i);
    if (p && p->IsExecuteOn(event))
      return true;
  }
  return false;
}

CZQActiveLink* CActiveLinkEngine::FindEntryPointLink(const char* pszName)
{
  for (int i = 0; pszName && i < m_entryPointLinks.GetCount(); ++i) {
    CZQActiveLink* p = m_entryPointLinks.GetItem(i);
    if (p && strcmp(p->GetName(), pszName) == 0)
      return p;
  }
  return nullptr;
}

void CActiveLinkEngine::AddEntryPointLink(const CZQActiveLink& link)
{
  std::unique_ptr<CZQActiveLink> pCopy(new (std::nothrow) CZQActiveLink(link));
  if (pCopy && m_entryPointLinks.AddItem(pCopy.get()))
    pCopy.release();
}
