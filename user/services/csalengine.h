// CActiveLinkEngine as the definition caches use it: the engine embedded in
// each cached form definition and shared by that form's windows, owning the
// form's active links in run order, with the stop flag that ends a run.
// Running active links and guides come with the workflow engine.
#pragma once

#include "zfcactlink.h"

class CZQServer;
class CZQStatusList;

class CActiveLinkEngine {
public:
  CZQActiveLinkList& GetActiveLinkList() { return m_links; }
  bool IsStopped() const { return m_bStop; }
  void SetStop(bool bStop) { m_bStop = bStop; }

  // Replaces the links with the form's on the server, each read in full,
  // in run order. On a failure the list is left empty and status holds the
  // server's reason.
  bool LoadFromServer(CZQServer& server, const char* pszForm, CZQStatusList& status);

private:
  CZQActiveLinkList m_links;
  bool m_bStop = false;
};
