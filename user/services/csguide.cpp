// Guides (see csguide.h): starting a guide, stepping its references, the
// pause at a Wait and the continue button, Exit Guide and Goto Guide
// Label, the end of a guide and the resumption of its caller, and the
// guide buttons of the prompt pane.
#include "csguide.h"

#include <cstring>

#include "csadapter.h"
#include "csalengine.h"
#include "csexpand.h"
#include "csfactry.h"
#include "csmsg.h"
#include "csschema.h"
#include "cswflog.h"
#include "cswinadapter.h"
#include "csworkspace.h"
#include "zfcaction.h"
#include "zfccontainer.h"
#include "zfclist.h"
#include "zfcmember.h"
#include "zfcmsgcat.h"
#include "zfcserver.h"

namespace {

// Call flags: bit 1 loops over the selected rows only.
constexpr uint32_t kCallSelectedRows = 2;
// Prompt texts show as type 5 (a prompt) without the hold mark.
constexpr int kPromptType = 5;
// Guide traces that open and close a guide.
constexpr int kGuideIndent = 0;

CGNString GuideText(int nString)
{
  CGNString text;
  GetMessageTextByNumber(GetMessageCatalog(), text, nString);
  return text;
}

// Whether the reference follows a marker (references skipped in between
// aside): stepping passes over it.
bool FollowsMarker(CZQReferenceList& refs, int i)
{
  for (int j = i - 1; j >= 0; --j) {
    const CZQReferenceStruct* p = refs.GetItem(j);
    if (p && p->GetType() == CGuideContext::kRefSkipped)
      continue;
    return p && p->GetType() == CGuideContext::kRefMarker;
  }
  return false;
}

CZQActiveLink* FindLink(CActiveLinkEngine& engine, const char* pszName)
{
  CZQActiveLinkList& links = engine.GetActiveLinkList();
  for (int i = 0; pszName && i < links.GetCount(); ++i) {
    CZQActiveLink* p = links.GetItem(i);
    if (p && strcmp(p->GetName(), pszName) == 0)
      return p;
  }
  return nullptr;
}

bool IsEntryPoint(CZQContainer& guide)
{
  CZQReferenceList& refs = guide.GetReferenceList();
  for (int i = 0; i < refs.GetCount(); ++i) {
    const CZQReferenceStruct* p = refs.GetItem(i);
    if (p && p->GetType() == CGuideContext::kRefEntryPoint && p->GetValue().GetDataType() == ZQDATA_TYPE_INTEGER &&
        p->GetValue().GetInteger() > 0)
      return true;
  }
  return false;
}

bool HasOwnerForm(CZQContainer& guide, const CGNString& form)
{
  for (int i = 0; i < guide.GetOwnerCount(); ++i)
    if (guide.GetOwnerName(i) && form == guide.GetOwnerName(i))
      return true;
  return false;
}

void Next(CCSGuideState& frame)
{
  ++frame.referenceIndex;
  frame.actionIndex = -1;
}

}  // namespace

// ---- state ----

bool CGuideContext::IsGuideRunning() const { return Current() && Current()->running; }

bool CGuideContext::IsWaiting() const { return Current() && Current()->paused; }

CGNString CGuideContext::GetCurrentGuideName() const { return Current() ? Current()->name : CGNString(); }

CGNString CGuideContext::GetCurrentGuideHelp()
{
  CCSGuideState* pFrame = IsGuideRunning() ? Current() : nullptr;
  CZQServer* pServer = GetServer();
  if (!pFrame || !pFrame->pGuide || !pServer)
    return CGNString();
  // A keyword's value reports nothing: a failed read leaves the text empty.
  CZQStatusList status;
  return pFrame->pGuide->GetLocalizedHelpText(pFrame->name, *pServer, status);
}

void CGuideContext::SetTrailerPending(const CGNString& label)
{
  m_bTrailerPending = true;
  m_trailerLabel = label;
}

void CGuideContext::WritePendingTrailer()
{
  if (!m_bTrailerPending)
    return;
  m_bTrailerPending = false;
  if (CActiveLinkEngine* pEngine = GetEngine())
    pEngine->TraceStop(m_trailerLabel);
}

bool CGuideContext::IsOnStack(const CCSGuideState* pFrame) const
{
  for (const auto& p : m_frames)
    if (p.get() == pFrame)
      return true;
  return false;
}

bool CGuideContext::IsOnStack(const CGNString& name) const
{
  for (const auto& p : m_frames)
    if (p->name == name)
      return true;
  return false;
}

void CGuideContext::PopFrame()
{
  if (!m_frames.empty())
    m_frames.pop_back();
}

void CGuideContext::Reset()
{
  m_frames.clear();
  ClearRequests();
}

void CGuideContext::ClearRequests()
{
  m_bExitRequested = false;
  m_bExitAll = false;
  m_bWaitPending = false;
}

CActiveLinkEngine* CGuideContext::GetEngine() const { return m_pForm ? m_pForm->GetActiveLinkEngine() : nullptr; }

CCSFieldInstanceList* CGuideContext::GetFields() const { return m_pForm ? &m_pForm->GetFieldInstances() : nullptr; }

CZQServer* CGuideContext::GetServer() const
{
  CAppAdapter* pApp = m_pWindow ? m_pWindow->GetAppAdapter() : nullptr;
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetServer(m_pWindow->GetServerName()) : nullptr;
}

void CGuideContext::Trace(int nString, const char* pszArgument, bool bFlush) const
{
  CWorkflowLog& log = GetWorkflowLog();
  if (!log.IsActiveLinkLogOn())
    return;
  CGNString text;
  text.sprintf(GuideText(nString), pszArgument ? pszArgument : "");
  log.WriteActiveLinkTrace(text, kGuideIndent, bFlush);
}

// ---- starting ----

bool CGuideContext::RunGuide(CZQCallGuideStruct& call, CZQStatusList& status, CSchemaAdapter& caller, bool bMayOpen,
                             bool bCallerTraced)
{
  CGNString name(call.GetGuideName()), serverName(call.GetServerName());
  if (CCSSchema* pCallerForm = caller.GetSchema()) {
    ExpandFieldReferences(call.GetGuideName(), *pCallerForm, false, false, name, false);
    ExpandFieldReferences(call.GetServerName(), *pCallerForm, false, false, serverName, false);
  }
  if (serverName == "@")
    serverName = caller.GetServerName();
  m_loopMode = call.GetLoopMode();
  if (call.GetGuideMode() & kCallSelectedRows)
    m_loopMode = 1;
  // A guide already on the stack (itself, or a caller of its caller)
  // would call itself without end.
  if (!name.IsEmpty() && IsOnStack(name))
    return false;

  CCSGuideState* pPrevious = Current();
  const bool bPreviousPaused = pPrevious && pPrevious->paused;
  CGNString previousCaption;
  if (pPrevious) {
    previousCaption = pPrevious->continueCaption;
    ++pPrevious->actionIndex;
    if (pPrevious->tableLoop)
      RestoreTableRow();
  }

  CAppAdapter* pApp = caller.GetAppAdapter();
  CUserWorkspace* pWorkspace = pApp ? pApp->GetWorkspace() : nullptr;
  CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(serverName) : nullptr;
  if (!pServer)
    return false;
  m_frames.push_back(std::make_unique<CCSGuideState>());
  CCSGuideState& frame = *Current();
  frame.name = name;
  if (!LoadGuide(*pServer, frame, status)) {
    PopFrame();
    return false;
  }

  if (bMayOpen && m_pWindow && !HasOwnerForm(*frame.pGuide, m_pWindow->GetFormName()) &&
      !IsEntryPoint(*frame.pGuide)) {
    const CGNString form(frame.pGuide->GetOwnerCount() > 0 ? frame.pGuide->GetOwnerName(0) : "");
    // A guide of no form has nowhere to run; its frame goes too.
    PopFrame();
    if (form.IsEmpty())
      return false;
    CZQCallGuideStruct expanded(call);
    expanded.SetGuideName(name);
    expanded.SetServerName(CZQServerNameType(serverName));
    RunGuideInNewWindow(expanded, form, serverName, status, caller, bMayOpen, bCallerTraced);
    return true;
  }

  frame.running = true;
  if (!m_pWindow || !m_pWindow->SetGuideMode(true))
    return true;
  m_bGuideMode = true;

  CPromptPaneAdapter* pPane = m_pWindow->GetPromptPaneAdapter();
  if (bPreviousPaused) {
    if (pPane)
      pPane->RemovePrompt(previousCaption);
    m_bWaitPending = false;
  }
  if (pPane && !m_bStopButtonShown)
    AddStopButton();
  if (!bCallerTraced)
    Trace(IDS_STARTING_GUIDE, name, false);
  ApplyInputPairs(call.GetInputMapping(), *pServer, caller);

  int outcome;
  if (bCallerTraced && IsEntryPoint(*frame.pGuide)) {
    outcome = RunEntryPoint(*pServer, call);
  } else if (call.GetGuideTableId() != 0) {
    frame.tableLoop = true;
    frame.tableFieldId = call.GetGuideTableId();
    outcome = RunTableLoop();
  } else {
    outcome = StepGuide(0);
  }
  // Only a frame that is still there is ended here: stepping may have
  // ended it (and every frame) meanwhile.
  const bool bFrameLeft = IsOnStack(&frame);
  if (outcome == kCompleted)
    ApplyOutputPairs(call.GetOutputMapping(), *pServer, caller);
  if (outcome != kPaused && bFrameLeft) {
    EndGuide();
    if (!bCallerTraced)
      Trace(IDS_EXITING_GUIDE, name, true);
  }
  return outcome != kFailed;
}

void CGuideContext::StartPending()
{
  CCSGuideState* pFrame = Current();
  if (!pFrame || !pFrame->running || m_bGuideMode || !m_pWindow || !m_pWindow->SetGuideMode(true))
    return;
  m_bGuideMode = true;
  if (m_pWindow->GetPromptPaneAdapter() && !m_bStopButtonShown)
    AddStopButton();
  const CGNString name = pFrame->name;
  Trace(IDS_STARTING_GUIDE, name, false);
  const int outcome = pFrame->tableLoop ? RunTableLoop() : StepGuide(0);
  if (outcome != kPaused && IsOnStack(pFrame)) {
    EndGuide();
    Trace(IDS_EXITING_GUIDE, name, true);
  }
}

bool CGuideContext::LoadGuide(CZQServer& server, CCSGuideState& frame, CZQStatusList& status)
{
  frame.referenceIndex = 0;
  frame.running = false;
  frame.paused = false;
  CCSSchemaDef* pDefinition = nullptr;
  if (server.GetMajorVersion() > 4 && m_pForm && m_pForm->GetSession()) {
    CCSSchemaFactory* pFactory = m_pForm->GetSession()->GetSchemaFactory(&server, nullptr);
    if (pFactory) {
      CCSSchemaDefList& list = pFactory->GetList();
      CCSReadHold hold(list.GetLock());
      for (int i = 0; !pDefinition && i < list.GetCount(); ++i)
        if (list.GetItem(i)->IsUsedBy(m_pForm))
          pDefinition = list.GetItem(i);
    }
  }
  if (pDefinition && (frame.pGuide = pDefinition->FindContainer(frame.name)) != nullptr)
    return true;
  CZQContainer guide;
  if (!guide.LoadFromServer(server, frame.name, status))
    return false;
  if (pDefinition) {
    pDefinition->AddContainer(&guide);
    frame.pGuide = pDefinition->FindContainer(frame.name);
  } else {
    // Older servers (and forms outside the cache) keep their guides with
    // the context.
    m_ownGuides.push_back(std::make_unique<CZQContainer>(guide));
    frame.pGuide = m_ownGuides.back().get();
  }
  return frame.pGuide != nullptr;
}

// ---- stepping ----

int CGuideContext::StepGuide(int nRow)
{
  CCSGuideState* pFrame = Current();
  CActiveLinkEngine* pEngine = GetEngine();
  CCSFieldInstanceList* pFields = GetFields();
  if (!pFrame || !pFrame->pGuide || !pEngine || !pFields)
    return kCompleted;
  CCSGuideState& frame = *pFrame;
  CZQReferenceList& refs = frame.pGuide->GetReferenceList();
  // A guide that a window starts runs outside any event.
  pEngine->RefreshTraceOn();
  while (frame.running && frame.referenceIndex < refs.GetCount()) {
    const CZQReferenceStruct* pRef = refs.GetItem(frame.referenceIndex);
    if (!pRef || pRef->GetType() == CGuideContext::kRefSkipped || FollowsMarker(refs, frame.referenceIndex)) {
      Next(frame);
      continue;
    }
    CZQActiveLink* pLink = FindLink(*pEngine, pRef->GetObjectName());
    if (!pLink) {
      Next(frame);
      continue;
    }
    pEngine->SetRestart(false);
    bool ok;
    if (frame.actionIndex >= 0 && frame.pLink && frame.pActions) {
      if (frame.actionIndex >= frame.pActions->GetCount()) {
        Next(frame);
        continue;
      }
      ok = pEngine->PerformActionList(*frame.pLink, *frame.pActions, *m_pWindow, *pFields, frame.actionIndex,
                                      frame.ifList, nullptr, false);
    } else {
      ok = pEngine->CheckActiveLinkCondition(pLink, *m_pWindow, *pFields, nullptr, CActiveLinkEngine::kNoEvent);
    }
    if (!IsOnStack(pFrame))
      return kCompleted;
    if (ok) {
      if (m_bWaitPending) {
        ++frame.actionIndex;
        return kPaused;
      }
      if (m_bExitRequested) {
        frame.running = false;
        frame.actionIndex = -1;
        RestoreTableRow();
        return kCompleted;
      }
      if (pEngine->IsStopped())
        return kCompleted;
      Next(frame);
      continue;
    }
    if (m_bWaitPending) {
      ++frame.actionIndex;
      return kPaused;
    }
    if (frame.paused) {
      ShowPaused();
      ++frame.actionIndex;
      m_bWaitPending = true;
      if (frame.tableLoop)
        frame.currentRow = nRow;
      return kPaused;
    }
    if (m_bLabelJumpPending) {
      m_bLabelJumpPending = false;
      Next(frame);
      continue;
    }
    frame.running = false;
    frame.actionIndex = -1;
    return kFailed;
  }
  return kCompleted;
}

int CGuideContext::Resume()
{
  CCSGuideState* pFrame = Current();
  if (!pFrame)
    return kCompleted;
  pFrame->resumeInsideLoop = true;
  if (pFrame->tableLoop)
    return RunTableLoop();
  pFrame->resumeInsideLoop = false;
  return StepGuide(0);
}

void CGuideContext::ContinueGuide()
{
  CCSGuideState* pFrame = Current();
  if (!pFrame || !m_pWindow)
    return;
  m_pWindow->RefreshFields(0);
  pFrame->paused = false;
  m_bWaitPending = false;
  if (CPromptPaneAdapter* pPane = m_pWindow->GetPromptPaneAdapter())
    pPane->RemovePrompt(pFrame->continueCaption);
  const CGNString name = pFrame->name;
  const int outcome = Resume();
  if (outcome != kPaused && IsOnStack(pFrame) && Current() == pFrame && GetServer()) {
    EndGuide();
    Trace(IDS_EXITING_GUIDE, name, true);
  }
}

void CGuideContext::ExitGuide()
{
  if (Current() && GetServer()) {
    const CGNString name = Current()->name;
    EndGuide();
    Trace(IDS_EXITING_GUIDE, name, true);
  }
  WritePendingTrailer();
}

// ---- ending ----

void CGuideContext::EndGuide()
{
  CCSGuideState* pFrame = Current();
  if (!pFrame)
    return;
  m_pWindow->SetGuideMode(false);
  if (m_frames.size() == 1) {
    if (CPromptPaneAdapter* pPane = m_pWindow->GetPromptPaneAdapter()) {
      pPane->ClearPrompts();
      pPane->SetPaneFlag(false);
    }
    m_bStopButtonShown = false;
    if (m_bPromptBarShown) {
      m_pWindow->TogglePromptBar();
      m_bPromptBarShown = false;
    }
    m_bGuideMode = false;
  }
  const bool bExitAll = m_bExitAll;
  const bool bWasPaused = pFrame->wasPaused;
  if (pFrame->tableLoop) {
    RestoreTableRow();
    m_pWindow->RefreshTableField(pFrame->tableFieldId, 0);
  }
  pFrame->running = false;
  PopFrame();
  m_bExitRequested = false;
  ResumeParent(bExitAll, bWasPaused);
  if (m_frames.empty())
    Reset();
}

void CGuideContext::ResumeParent(bool bExitAll, bool bChildPaused)
{
  CCSGuideState* pParent = Current();
  if (!pParent)
    return;
  if (bExitAll) {
    m_bExitRequested = true;
  } else if (pParent->paused) {
    m_pWindow->SetGuideMode(true);
    if (CPromptPaneAdapter* pPane = m_pWindow->GetPromptPaneAdapter())
      pPane->AddContinuePrompt(pParent->continueCaption);
  } else if (bChildPaused) {
    // The parent's own stepping returned when the child first paused.
    if (Resume() != kPaused && IsOnStack(pParent)) {
      EndGuide();
      return;
    }
  }
  CCSFieldInstance* pTable = nullptr;
  if (!m_bExitRequested && IsOnStack(pParent) && Current() == pParent && FindLoopTable(pTable)) {
    CZQValueStruct row;
    row.SetInteger(-(pParent->currentRow + kRowBase));
    m_pWindow->SetFieldValue(pParent->tableFieldId, row);
  }
}

// ---- the guide actions ----

bool CGuideContext::Wait(const CZQWaitStruct& wait)
{
  CCSGuideState* pFrame = Current();
  if (!pFrame)
    return true;
  pFrame->paused = true;
  pFrame->wasPaused = true;
  CGNString caption;
  if (m_pForm)
    ExpandFieldReferences(wait.GetContinueButtonTitle(), *m_pForm, false, true, caption, false);
  else
    caption = wait.GetContinueButtonTitle();
  pFrame->continueCaption = caption.IsEmpty() ? GuideText(IDS_CONTINUE_GUIDE) : caption;
  return false;
}

bool CGuideContext::ExitGuideAction(bool bExitAll)
{
  CCSGuideState* pFrame = Current();
  if (!pFrame)
    return true;
  if (bExitAll)
    m_bExitAll = true;
  m_bExitRequested = true;
  if (pFrame->paused) {
    const CGNString name = pFrame->name;
    EndGuide();
    Trace(IDS_EXITING_GUIDE, name, false);
  }
  return true;
}

bool CGuideContext::GotoLabel(const CGNString& label)
{
  CCSGuideState* pFrame = Current();
  if (!pFrame || !pFrame->pGuide)
    return true;
  CZQReferenceList& refs = pFrame->pGuide->GetReferenceList();
  for (int i = 0; i < refs.GetCount(); ++i) {
    const CZQReferenceStruct* p = refs.GetItem(i);
    if (p && p->GetLabel() == label) {
      // Stepping moves to the next reference: the label's.
      pFrame->referenceIndex = i - 1;
      m_bLabelJumpPending = true;
      return false;
    }
  }
  return true;
}

void CGuideContext::RecordActionList(CZQActiveLink& link, CZQActionList& actions, bool bIfList)
{
  CCSGuideState* pFrame = Current();
  if (!pFrame || pFrame->recordingLocked)
    return;
  pFrame->pLink = &link;
  pFrame->pActions = &actions;
  pFrame->ifList = bIfList;
  pFrame->actionIndex = -1;
}

void CGuideContext::RecordActionIndex(int nIndex)
{
  CCSGuideState* pFrame = Current();
  if (pFrame && !pFrame->recordingLocked)
    pFrame->actionIndex = nIndex;
}

void CGuideContext::LockRecording()
{
  if (Current())
    Current()->recordingLocked = true;
}

void CGuideContext::UnlockRecording()
{
  if (Current())
    Current()->recordingLocked = false;
}

// ---- the prompt pane ----

void CGuideContext::AddStopButton()
{
  if (CPromptPaneAdapter* pPane = m_pWindow->GetPromptPaneAdapter()) {
    pPane->AddExitPrompt(GuideText(IDS_STOP_GUIDE));
    m_bStopButtonShown = true;
  }
}

void CGuideContext::ShowPaused()
{
  CCSGuideState* pFrame = Current();
  CPromptPaneAdapter* pPane = m_pWindow->GetPromptPaneAdapter();
  if (!pPane && (pPane = m_pWindow->TogglePromptBar()) != nullptr) {
    m_bPromptBarShown = true;
    pPane->ClearPrompts();
    AddStopButton();
    if (m_pForm && !m_pForm->GetFieldHelpText().GetFirstText().IsEmpty()) {
      CGNString text = m_pForm->GetFieldHelpText().GetFirstText(), second;
      m_pForm->GetFieldHelpText().GetSecondText(second);
      if (!second.IsEmpty()) {
        text += " ";
        text += second;
      }
      pPane->ShowMessageText(text, kPromptType, false);
    }
  }
  if (pPane && pFrame)
    pPane->AddContinuePrompt(pFrame->continueCaption);
}

void CGuideContext::ShowPrompt(const CGNString& text)
{
  CPromptPaneAdapter* pPane = m_pWindow->GetPromptPaneAdapter();
  if (!pPane && (pPane = m_pWindow->TogglePromptBar()) != nullptr) {
    m_bPromptBarShown = true;
    pPane->ClearPrompts();
    AddStopButton();
  }
  if (pPane)
    pPane->ShowMessageText(text, kPromptType, false);
}
