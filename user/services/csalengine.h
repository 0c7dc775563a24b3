// CActiveLinkEngine as the definition caches use it: the engine embedded in
// each cached form definition and shared by that form's windows, owning the
// form's active links in run order, with the stop flag that ends a run.
// Running active links, guides and loading them from the server come with
// the workflow engine.
#pragma once

#include "zfcactlink.h"

class CActiveLinkEngine {
public:
  CZQActiveLinkList& GetActiveLinkList() { return m_links; }
  bool IsStopped() const { return m_bStop; }
  void SetStop(bool bStop) { m_bStop = bStop; }

private:
  CZQActiveLinkList m_links;
  bool m_bStop = false;
};
