// CObject and run-time classes: what document templates need to create a
// document, frame or view of a class named at run time, and what IsKindOf
// asks. No serialization of objects and no diagnostics.
#pragma once

#include "afxapi.h"

class CObject;

struct AFX_API CRuntimeClass {
  const char* m_lpszClassName;
  CObject* (*m_pfnCreateObject)();  // null for classes that cannot be made by name
  const CRuntimeClass* (*m_pfnGetBaseClass)();

  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(cls) (cls::GetThisClass())

#define DECLARE_DYNAMIC(cls)                 \
 public:                                     \
  static const CRuntimeClass* GetThisClass(); \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
  DECLARE_DYNAMIC(cls)         \
  static CObject* CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(cls, base, create)                           \
  const CRuntimeClass* cls::GetThisClass() {                                    \
    static const CRuntimeClass rc{#cls, create, &base::GetThisClass};           \
    return &rc;                                                                 \
  }                                                                             \
  const CRuntimeClass* cls::GetRuntimeClass() const { return cls::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(cls, base) AFX_IMPLEMENT_RUNTIMECLASS(cls, base, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                   \
  CObject* cls::CreateObject() { return new cls; }       \
  AFX_IMPLEMENT_RUNTIMECLASS(cls, base, &cls::CreateObject)

class AFX_API CObject {
 public:
  virtual ~CObject() = default;
  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
};
