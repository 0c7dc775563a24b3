// Run-time class information of CObject.
#include "afxobj.h"

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
    if (c == base) return true;
  return false;
}

const CRuntimeClass* CObject::GetThisClass() {
  static const CRuntimeClass rc{"CObject", nullptr, nullptr};
  return &rc;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }
