// CZQSchema, a form definition: so far its frozen flag and the display
// property store that its fields read once it is frozen. Not yet here: the
// form's own definition, its loading and saving, its fields and views.
#pragma once

#include "zfcpropstore.h"

class CZQSchema {
public:
  CZQSchema() = default;
  CZQSchema(const CZQSchema&) = delete;
  CZQSchema& operator=(const CZQSchema&) = delete;

  // 1: the fields' display properties live in the store, 0: in each field.
  void SetFrozen(int nFrozen) { m_nFrozen = nFrozen; }
  int IsFrozen() const { return m_nFrozen; }
  CZQPropStore* GetPropStore() { return &m_propStore; }

private:
  int m_nFrozen = 0;
  CZQPropStore m_propStore;
};
