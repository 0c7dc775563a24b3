// CCSMacroRecorder: the macro recorder a session embeds. While it records
// and is not paused, the session, its windows and the application hand it
// the steps of what the user does; each step is tagged with the number of
// the window it acts on (0: none; else the window's place, from 1, among
// the windows steps acted on). At the end the recorder turns the steps into
// the macro's text: each window's steps together, in the order the windows
// were first used, the window opened and left around them where its steps
// need it open. The output pass and the search recording build step kinds
// of the macro engine and live with it (user/zquser/macro/csmacrecout.cpp).
#pragma once

#include <ctime>
#include <memory>
#include <vector>

#include "csmacact.h"
#include "genstr.h"

class CAppAdapter;
class CFieldIdTextList;
class CSchemaAdapter;

class CCSMacroRecorder {
public:
  // Empties everything recorded before; the window source is asked for its
  // open windows when the text is built (none: no untouched windows).
  void Start(CAppAdapter* pWindowSource = nullptr);
  void Stop();
  // Paused while the pause count is above 0 (a macro playing).
  void Pause() { ++m_nPaused; }
  void Resume()
  {
    if (m_nPaused > 0)
      --m_nPaused;
  }
  bool IsPaused() const { return m_nPaused > 0; }
  bool IsOn() const { return m_bOn; }
  // On and not paused: steps handed in are kept.
  bool IsRecording() const { return m_bOn && m_nPaused == 0; }
  time_t GetStartTime() const { return m_started; }

  // The window the next steps act on; kept only while recording.
  void SetCurrentWindow(CSchemaAdapter* pWindow);
  // Keeps the step, tagged with the current window's number, only while
  // recording; otherwise the step is dropped.
  void AddAction(std::unique_ptr<CCSMacroAction> step);
  const std::vector<std::unique_ptr<CCSMacroAction>>& GetActions() const { return m_steps; }
  // 0 for none; a window not yet among the recorded ones gets the next
  // number.
  int GetWindowNumber(CSchemaAdapter* pWindow);
  int GetWindowCount() const { return int(m_windows.size()); }
  // The window of a number; null for 0 or a window that has closed.
  CSchemaAdapter* GetNumberedWindow(int nNumber) const;

  // A search made in a form window: Set-schema, Query (the search text's
  // field references as ids) and Form-entry-list; for the search that
  // opens the matches for modify, Form-entry-list 0 and
  // Form-modify-individual.
  void RecordSearch(CSchemaAdapter* pWindow, const CFieldIdTextList& values, const char* pszSearch,
                    int nPollingInterval);
  void RecordSearchModify(CSchemaAdapter* pWindow, const CFieldIdTextList& values, const char* pszSearch);
  // The macro's step lines; empty when nothing was recorded.
  CGNString GetMacroText();

private:
  struct RecordedWindow {
    CSchemaAdapter* pWindow;  // null once the window has closed
    uint32_t id;
  };
  void AddUntouchedWindows();
  void BuildOutput();
  void EmitWindowGroup(int nNumber);
  // Form-final with the window's closing mode and values; without mode
  // for number 0 or a closed window.
  std::unique_ptr<CCSMacroAction> MakeFormFinal(int nNumber);
  void RemoveRepeats(int nStepCode);

  bool m_bOn = false;
  int m_nPaused = 0;
  time_t m_started = 0;
  CAppAdapter* m_pWindowSource = nullptr;
  CSchemaAdapter* m_pWindow = nullptr;
  std::vector<std::unique_ptr<CCSMacroAction>> m_steps;
  CCSMacroActionList m_output;
  std::vector<RecordedWindow> m_windows;
};
