// The session's macro recorder (see csmacrec.h).
#include "csmacrec.h"

void CCSMacroRecorder::SetCurrentWindow(CQDKSchemaAdapter* pWindow)
{
  if (IsRecording())
    m_pWindow = pWindow;
}

void CCSMacroRecorder::AddAction(std::unique_ptr<CCSMacroAction> step)
{
  if (!step || !IsRecording())
    return;
  step->SetWindow(m_pWindow);
  m_steps.push_back(std::move(step));
}
