// The session's macro recorder: recording and window numbers (see
// csmacrec.h).
#include "csmacrec.h"

#include "cswinadapter.h"

void CCSMacroRecorder::Start(CAppAdapter* pWindowSource)
{
  m_bOn = true;
  m_nPaused = 0;
  m_started = time(nullptr);
  m_steps.clear();
  m_output.Free();
  m_windows.clear();
  m_pWindow = nullptr;
  m_pWindowSource = pWindowSource;
}

void CCSMacroRecorder::Stop()
{
  m_bOn = false;
  m_nPaused = 0;
  m_pWindowSource = nullptr;
}

void CCSMacroRecorder::SetCurrentWindow(CSchemaAdapter* pWindow)
{
  if (IsRecording())
    m_pWindow = pWindow;
}

void CCSMacroRecorder::AddAction(std::unique_ptr<CCSMacroAction> step)
{
  if (!step || !IsRecording())
    return;
  step->SetWindowNumber(GetWindowNumber(m_pWindow));
  m_steps.push_back(std::move(step));
}

int CCSMacroRecorder::GetWindowNumber(CSchemaAdapter* pWindow)
{
  if (!pWindow)
    return 0;
  for (size_t i = 0; i < m_windows.size(); ++i) {
    if (m_windows[i].pWindow == pWindow && m_windows[i].id == pWindow->GetNumber())
      return int(i) + 1;
  }
  m_windows.push_back({pWindow, pWindow->GetNumber()});
  return int(m_windows.size());
}

CSchemaAdapter* CCSMacroRecorder::GetNumberedWindow(int nNumber) const
{
  return nNumber >= 1 && nNumber <= int(m_windows.size()) ? m_windows[size_t(nNumber) - 1].pWindow : nullptr;
}
