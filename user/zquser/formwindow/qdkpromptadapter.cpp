// The prompt pane adapter: the guide's buttons and the workflow's messages
// on a form window's prompt bar. The buttons find the window's form through
// the bar's frame when they are pressed, so a button outlives nothing.
#include "childframe.h"
#include "csguide.h"
#include "csschema.h"
#include "formdoc.h"
#include "promptbar.h"
#include "qdkadapter.h"

namespace {

CGuideContext* GuideOfBar(CPromptBar* pBar)
{
  auto* pFrame = pBar ? dynamic_cast<CUserChildFrame*>(pBar->GetParentFrame()) : nullptr;
  CMDIFormDoc* pDoc = pFrame ? pFrame->GetFormDocument() : nullptr;
  return pDoc && pDoc->GetSchema() ? pDoc->GetSchema()->GetGuideStack() : nullptr;
}

void OnExitPrompt(CPromptBar* pBar)
{
  if (CGuideContext* pGuide = GuideOfBar(pBar))
    pGuide->ExitGuide();
}

// The paused guide resumes; the event block it deferred is then written.
void OnContinuePrompt(CPromptBar* pBar)
{
  CGuideContext* pGuide = GuideOfBar(pBar);
  if (!pGuide || !pGuide->IsGuideRunning() || !pGuide->IsWaiting())
    return;
  pGuide->ContinueGuide();
  pGuide->WritePendingTrailer();
}

void AddPrompt(CPromptBar* pPane, const CGNString& text, PromptAction action)
{
  if (!pPane)
    return;
  pPane->BeginUpdate();
  pPane->AddButton(text, action);
  pPane->EndUpdate();
}

}  // namespace

void CQDKPromptPaneAdapter::AddExitPrompt(const CGNString& text) { AddPrompt(m_pPane, text, OnExitPrompt); }

void CQDKPromptPaneAdapter::AddContinuePrompt(const CGNString& text) { AddPrompt(m_pPane, text, OnContinuePrompt); }

void CQDKPromptPaneAdapter::RemovePrompt(const CGNString& text)
{
  if (m_pPane)
    m_pPane->RemoveButton(text);
}

void CQDKPromptPaneAdapter::ClearPrompts()
{
  if (m_pPane)
    m_pPane->RemoveAllButtons();
}

void CQDKPromptPaneAdapter::ShowMessageText(const CGNString& text, int nValue, bool bFlag)
{
  if (!m_pPane)
    return;
  CGNString shown(text);
  shown.Replace("\001", "\r\n");
  // A held message stays until the next one replaces it.
  m_pPane->SetLockedFlag(FALSE);
  m_pPane->SetMessage(shown, nValue);
  m_pPane->SetLockedFlag(bFlag);
}

void CQDKPromptPaneAdapter::SetPaneFlag(bool bFlag)
{
  if (m_pPane)
    m_pPane->SetWorkflowFlag(bFlag);
}
