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
