// CGNAssert: the process-wide assertion reporter. The library checks its
// allocations through it, and client programs check their own conditions.
// While the native-assert flag is set (the default) it reports nothing and
// answers false, so the caller's own native assertion applies. Otherwise a
// failed condition writes "Assertion Failure !!" to the global trace and the
// callback, when there is one, decides the answer.
#pragma once

#include "zcmnapi.h"

// Called with the argument given to Init when an assertion fails; its answer
// becomes the answer of cgnassert.
typedef unsigned char (*CGNAssertCallback)(void* pArg);

class ZCMN_API CGNAssert {
public:
  static CGNAssert* Instance();
  static void Free();

  bool Init(CGNAssertCallback pfnCallback, void* pArg);
  void SetNativeAssert(unsigned char bNative) { m_bNativeAssert = bNative; }

  // pszFile and nLine name the place of the check in the trace line.
  unsigned char cgnassert(bool bCondition, const char* pszFile, int nLine);

  static CGNAssert* m_pInstance;

private:
  CGNAssert() = default;
  CGNAssert(const CGNAssert&) = delete;
  CGNAssert& operator=(const CGNAssert&) = delete;

  unsigned char m_bNativeAssert = 1;
  CGNAssertCallback m_pfnCallback = nullptr;
  void* m_pCallbackArg = nullptr;
};
