// Stand-ins for the services of the common library that the
// definition-text readers and the cache file writer touch and that need
// Windows: the assertion reporter (a report is an impossible state or a
// failed copy, so it stops the run), the keep-awake guard (nothing to keep
// awake here), the file layer's rename step and its folder listing (no
// folder holds temporaries a killed program left).
#include <cstdio>
#include <cstdlib>

#include "gnassert.h"
#include "oskeepawake.h"
#include "osfile.h"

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

int OSReplaceFileWithTemp(const CGNString& temp, const CGNString& path) {
  if (std::rename(temp, path) == 0) return OS_FILE_OK;
  std::remove(temp);
  return OS_FILE_FAILED;
}

void OSGetFileList(const CGNString&, const CGNString&, CGNStringList& list, unsigned char, unsigned char) { list.Free(); }
