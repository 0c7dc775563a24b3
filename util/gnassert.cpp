// The process-wide assertion reporter; see gnassert.h. A failed assertion is
// written to the global trace; a callback that fails an assertion itself is
// not called again (the thread's "recflag" marks it running), so a faulty
// callback cannot recurse without end.
#include "gnassert.h"

#include "gnlclst.h"
#include "gntrace.h"

namespace {

const short kAssertMask = static_cast<short>(0xFF01);
const char kCategory[] = "cgnassert";
const char kRecursionMark[] = "recflag";
// Slots of the thread's variable table made for the recursion mark.
const int kVariableSlots = 256;

}  // namespace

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
  if (m_bNativeAssert)
    return 0;
  if (bCondition)
    return 1;
  const CGNTraceFileLine fileLine(nLine, pszFile);
  CGNGlobalTrace* trace = CGNGlobalTrace::Instance();
  trace->WriteMsg(fileLine, kAssertMask, kCategory, "Assertion Failure !!");
  if (!m_pfnCallback)
    return 0;
  CGNLclSt* variables = CGNLclSt::Instance();
  if (variables->GetLocalVariable(kRecursionMark)) {
    trace->WriteMsg(fileLine, kAssertMask, kCategory,
                    "Recursive invocation of callback.\n      Switching to native assert.");
    return 0;
  }
  // Without the mark a callback that asserts would recurse without end, so
  // the thread gets a variable table when it has none.
  bool running = true;
  if (!variables->Init(kVariableSlots) || variables->SetLocalVariable(kRecursionMark, &running) < 0)
    return 0;
  const unsigned char result = m_pfnCallback(m_pCallbackArg);
  variables->UnsetLocalVariable(kRecursionMark);
  return result;
}
