// Stand-ins for the two services of the common library that the
// definition-text readers touch and that need Windows: the assertion
// reporter (a report is an impossible state or a failed copy, so it stops
// the run) and the keep-awake guard (nothing to keep awake here).
#include <cstdio>
#include <cstdlib>

#include "gnassert.h"
#include "oskeepawake.h"

CGNAssert* CGNAssert::m_pInstance = nullptr;

CGNAssert* CGNAssert::Instance() {
  static CGNAssert instance;
  return &instance;
}

// A harness whose readers report bad input by design takes the reports
// through a callback, as a program does; without one a report stops.
bool CGNAssert::Init(CGNAssertCallback pfnCallback, void* pArg) {
  m_pfnCallback = pfnCallback;
  m_pCallbackArg = pArg;
  return true;
}

unsigned char CGNAssert::cgnassert(bool bCondition, const char* pszFile, int nLine) {
  if (bCondition) return 1;
  if (m_pfnCallback) return m_pfnCallback(m_pCallbackArg);
  fprintf(stderr, "assertion report from %s:%d\n", pszFile, nLine);
  abort();
}

OSKeepAwake::OSKeepAwake(unsigned char keepAwake) : m_keepAwake(keepAwake) {}
OSKeepAwake::~OSKeepAwake() = default;
