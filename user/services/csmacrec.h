// CCSMacroRecorder: the macro recorder a session embeds. While it records
// and is not paused, the session, its windows and the application hand it
// the steps of what the user does, each tagged with the window the steps
// apply to; saving them as a macro file, the player and the step kinds are
// the macro engine's (user/zquser/macro).
#pragma once

#include <memory>
#include <vector>

#include "csmacact.h"
#include "genstr.h"

class CQDKSchemaAdapter;

class CCSMacroRecorder {
public:
  void Start() { m_bRecording = true, m_bPaused = false, m_steps.clear(), m_pWindow = nullptr; }
  void Stop() { m_bRecording = false, m_bPaused = false; }
  void Pause(bool bPaused) { m_bPaused = bPaused; }
  bool IsRecording() const { return m_bRecording && !m_bPaused; }
  // The window the next steps apply to; kept only while recording.
  void SetCurrentWindow(CQDKSchemaAdapter* pWindow);
  // Keeps the step, tagged with the current window, only while recording;
  // otherwise the step is dropped.
  void AddAction(std::unique_ptr<CCSMacroAction> step);
  const std::vector<std::unique_ptr<CCSMacroAction>>& GetActions() const { return m_steps; }

private:
  bool m_bRecording = false;
  bool m_bPaused = false;
  CQDKSchemaAdapter* m_pWindow = nullptr;
  std::vector<std::unique_ptr<CCSMacroAction>> m_steps;
};
