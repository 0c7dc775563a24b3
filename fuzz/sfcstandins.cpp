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

unsigned char CGNAssert::cgnassert(bool bCondition, const char* pszFile, int nLine) {
  if (!bCondition) {
    fprintf(stderr, "assertion report from %s:%d\n", pszFile, nLine);
    abort();
  }
  return 1;
}

OSKeepAwake::OSKeepAwake(unsigned char keepAwake) : m_keepAwake(keepAwake) {}
OSKeepAwake::~OSKeepAwake() = default;
