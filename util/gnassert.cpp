// The process-wide assertion reporter; see gnassert.h.
#include "gnassert.h"

CGNAssert* CGNAssert::m_pInstance = nullptr;

// Not locked: the first call happens at start-up on the main thread.
CGNAssert* CGNAssert::Instance()
{
  if (!m_pInstance)
    m_pInstance = new CGNAssert;
  return m_pInstance;
}

void CGNAssert::Free()
{
  delete m_pInstance;
  m_pInstance = nullptr;
}

bool CGNAssert::Init(CGNAssertCallback pfnCallback, void* pArg)
{
  m_pfnCallback = pfnCallback;
  m_pCallbackArg = pArg;
  return true;
}

unsigned char CGNAssert::cgnassert(bool bCondition, const char* pszFile, int nLine)
{
  (void)pszFile;
  (void)nLine;
  if (m_bNativeAssert)
    return 0;
  if (bCondition)
    return 1;
  if (!m_pfnCallback)
    return 0;
  return m_pfnCallback(m_pCallbackArg);
}
