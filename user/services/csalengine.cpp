// Loading a form's active links from the server for the engine.
#include "csalengine.h"

#include <memory>

#include "zfclist.h"
#include "zfcserver.h"

bool CActiveLinkEngine::LoadFromServer(CZQServer& server, const char* pszForm, CZQStatusList& status)
{
  m_links.Free();
  CZQNameList names;
  // A form name always asks the server: the connection's cache holds only
  // the full listing.
  bool ok = server.GetListActiveLink(names, pszForm, 0, true);
  status.Append(server.GetStatusList());
  for (int i = 0; ok && i < names.GetCount(); ++i) {
    std::unique_ptr<CZQActiveLink> pLink(new CZQActiveLink(names.GetItem(i)->GetName()));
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
