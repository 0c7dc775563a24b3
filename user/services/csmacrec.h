// CCSMacroRecorder: the macro recorder a session embeds. While it records
// and is not paused, the session, its windows and the application hand it
// the steps of what the user does, each tagged with the window the steps
// apply to; saving them as a macro file and the player are the macro
// engine's. The steps here are those the session itself records.
#pragma once

#include <memory>
#include <vector>

#include "csmacact.h"
#include "genstr.h"

class CQDKSchemaAdapter;

// A step the session records whose playing comes with the macro engine's
// step kinds (logging in, forms and searches): until then it stops a macro
// that plays it, and it stands for no workflow action.
class CCSMacroRecordedAction : public CCSMacroAction {
public:
  bool Play(CCSMacroPlayer*, CZQStatusList&) override { return false; }
  int GetWorkflowKind() override { return 0; }
  bool ToWorkflowAction(CZQActionStruct&, void*) override { return true; }
};

// "Set-user": the user a macro logs in as. The password is kept as given;
// the macro file stores it scrambled.
class CCSMacroSetUserAction : public CCSMacroRecordedAction {
public:
  CCSMacroSetUserAction(const char* pszUser, const char* pszPassword) : m_user(pszUser), m_password(pszPassword) {}
  ~CCSMacroSetUserAction() override;
  CCSMacroAction* Clone() const override;
  void Describe(CGNString& text) override;
  // The user alone: the password is not written until it can be scrambled.
  const char* Write() override;
  const CGNString& GetUser() const { return m_user; }
  const CGNString& GetPassword() const { return m_password; }

private:
  CGNString m_user, m_password;
};

// "Set-schema": the form and server the next steps work on.
class CCSMacroSetSchemaAction : public CCSMacroRecordedAction {
public:
  CCSMacroSetSchemaAction(const char* pszForm, const char* pszServer) : m_form(pszForm), m_server(pszServer) {}
  CCSMacroAction* Clone() const override;
  void Describe(CGNString& text) override;
  // "Set-schema: <form>\x01<server>\n".
  const char* Write() override;
  const CGNString& GetForm() const { return m_form; }
  const CGNString& GetServer() const { return m_server; }

private:
  CGNString m_form, m_server;
};

// "Query": a search by its query-by-example values (the text form of
// CFieldIdTextList) and its typed search text.
class CCSMacroQueryAction : public CCSMacroRecordedAction {
public:
  CCSMacroQueryAction(const char* pszValues, const char* pszText) : m_values(pszValues), m_search(pszText) {}
  CCSMacroAction* Clone() const override;
  void Describe(CGNString& text) override;
  // "Query: <values>\x01<search text>\n".
  const char* Write() override;
  const CGNString& GetValues() const { return m_values; }
  const CGNString& GetText() const { return m_search; }

private:
  CGNString m_values, m_search;
};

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
