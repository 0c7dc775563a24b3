// The session's macro recorder (see csmacrec.h).
#include "csmacrec.h"

#include <cstring>

CCSMacroSetUserAction::~CCSMacroSetUserAction()
{
  // The password leaves no copy in freed memory.
  if (!m_password.IsEmpty())
    memset(const_cast<char*>(static_cast<const char*>(m_password)), 0, m_password.GetLength());
}

CCSMacroAction* CCSMacroSetUserAction::Clone() const
{
  auto* pClone = new CCSMacroSetUserAction(m_user, m_password);
  pClone->SetWindowNumber(GetWindowNumber());
  return pClone;
}

void CCSMacroSetUserAction::Describe(CGNString& text)
{
  text.sprintf("%s as user '%s'", "Set-user: ", static_cast<const char*>(m_user));
}

const char* CCSMacroSetUserAction::Write()
{
  m_text = "Set-user: ";
  m_text += m_user;
  m_text += "\x01\n";
  return m_text;
}

CCSMacroAction* CCSMacroSetSchemaAction::Clone() const
{
  auto* pClone = new CCSMacroSetSchemaAction(m_form, m_server);
  pClone->SetWindowNumber(GetWindowNumber());
  return pClone;
}

void CCSMacroSetSchemaAction::Describe(CGNString& text)
{
  text.sprintf("Set-schema: %s (%s)", static_cast<const char*>(m_form), static_cast<const char*>(m_server));
}

const char* CCSMacroSetSchemaAction::Write()
{
  m_text = "Set-schema: ";
  m_text += m_form;
  m_text += "\x01";
  m_text += m_server;
  m_text += "\n";
  return m_text;
}

CCSMacroAction* CCSMacroQueryAction::Clone() const
{
  auto* pClone = new CCSMacroQueryAction(m_values, m_search);
  pClone->SetWindowNumber(GetWindowNumber());
  return pClone;
}

void CCSMacroQueryAction::Describe(CGNString& text) { text.sprintf("Query: %s", static_cast<const char*>(m_search)); }

const char* CCSMacroQueryAction::Write()
{
  m_text = "Query: ";
  m_text += m_values;
  m_text += "\x01";
  m_text += m_search;
  m_text += "\n";
  return m_text;
}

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
