// CActiveLinkEngine as the definition caches use it: the engine embedded in
// each cached form definition and shared by that form's windows, with the
// stop flag that ends a run. Running active links, guides and the loading
// of active links come with the workflow engine.
#pragma once

class CActiveLinkEngine {
public:
  bool IsStopped() const { return m_bStop; }
  void SetStop(bool bStop) { m_bStop = bStop; }

private:
  bool m_bStop = false;
};
