// The macro player: construction, traces and the playing loop.
#include "csmacplay.h"

#include "csadapter.h"
#include "csmacrec.h"
#include "csmacres.h"
#include "csmacwindow.h"
#include "csschema.h"
#include "cspref.h"
#include "cswflog.h"
#include "cswinadapter.h"
#include "csworkspace.h"

namespace {

// Players in their playing loop, nested ones included.
int g_nPlaying = 0;

}  // namespace

bool CCSMacroPlayer::IsAnyPlaying()
{
  return g_nPlaying > 0;
}

CCSMacroPlayer::CCSMacroPlayer(CAppAdapter* pSession, bool bTrace, bool bStartedByWorkflow)
    : m_bTrace(bTrace), m_bStartedByWorkflow(bStartedByWorkflow), m_pSession(pSession)
{
}

CCSMacroPlayer::~CCSMacroPlayer()
{
  ClearMatches();
}

void CCSMacroPlayer::Trace(const char* pszText, int nIndent, bool bFlush) const
{
  if (m_bTrace)
    GetWorkflowLog().WriteMacroTrace(pszText, nIndent, bFlush);
}

void CCSMacroPlayer::TraceMessage(long nId, int nIndent) const
{
  if (!m_bTrace)
    return;
  CGNString text;
  text.LoadStringResource(nId);
  Trace(text, nIndent, true);
}

void CCSMacroPlayer::ShowReadError(long nId, const char* pszName)
{
  CGNString format;
  format.LoadStringResource(nId);
  m_readError.sprintf(format, pszName);
  ShowReadError();
}

void CCSMacroPlayer::ShowReadError()
{
  if (m_pSession && m_bShowReadErrors)
    m_pSession->ShowMessage(m_readError, 2);
}

void CCSMacroPlayer::RefuseMacroLine(const char* pszLine)
{
  CGNString shown;
  shown.CopyUntil(pszLine, '\x01');
  if (m_path.IsEmpty()) {
    ShowReadError(IDS_MACRO_BAD_LINE, shown);
  } else {
    CGNString format;
    format.LoadStringResource(IDS_MACRO_FILE_BAD_LINE);
    m_readError.sprintf(format, static_cast<const char*>(m_path), static_cast<const char*>(shown));
    ShowReadError();
  }
  m_steps.Free();
}

void CCSMacroPlayer::ClearNoMatchStatus()
{
  m_noMatch.RemoveAll(true);
  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  if (m_bSavedNoMatch && pWorkspace)
    pWorkspace->ClearSavedStatus();
  m_bSavedNoMatch = false;
}

bool CCSMacroPlayer::PlayMacro(CZQStatusList& status, CSchemaAdapter* pWindow, CAppAdapter* pSession,
                               bool bRecordCaller)
{
  struct Playing {
    Playing() { ++g_nPlaying; }
    ~Playing() { --g_nPlaying; }
  } playing;
  TraceMessage(IDS_MACRO_STARTING, 6);
  if (pWindow && !pSession)
    pSession = pWindow->GetAppAdapter();
  if (pSession)
    m_pSession = pSession;
  ClearNoMatchStatus();
  m_windowsToClose.Free();
  m_bCloseAll = false;
  CCSMacroRecorder* pRecorder = m_pSession ? m_pSession->GetMacroRecorder() : nullptr;
  const bool bPaused = pRecorder && pRecorder->IsRecording();
  if (bPaused)
    pRecorder->Pause();
  m_pCurrent = pWindow;
  m_pStart = bRecordCaller ? pWindow : nullptr;

  bool bFailed = false;
  for (int i = 0; i < m_steps.GetCount(); ++i) {
    if (m_bTrace) {
      CGNString line;
      line.sprintf("Step: %d\n", i);
      Trace(line, 9, false);
    }
    status.RemoveAll(true);
    if (!m_steps.GetAt(i)->Play(this, status)) {
      m_pCurrent = nullptr;
      bFailed = true;
      break;
    }
    // Later recorded steps on the window a step opened refer to it.
    if (pRecorder && pRecorder->IsOn() && m_pCurrent && m_pForm)
      pRecorder->GetWindowNumber(m_pCurrent);
    status.RemoveMessage(320);
    if (status.GetCount() == 0 || !m_pSession)
      continue;
    // A lone note (a created request's id) is shown only to users who
    // asked to confirm every send; warnings and errors always are.
    bool bShow = true;
    if (status.GetCount() == 1 && status.GetItem(0)->GetMessageType() == 0) {
      CUserWorkspace* pWorkspace = m_pSession->GetWorkspace();
      CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
      bShow = pPrefs && pPrefs->AfterEachSend == "1";
    }
    if (bShow)
      m_pSession->ShowStatusList(status, m_pSession->GetCurrentWindow());
    status.RemoveAll(true);
  }

  // A failed step still leaves the session as a finished run does: the
  // recorder resumed, the saved no-match message forgotten, the windows
  // noted for closing closed. Only then is the failure shown.
  if (bPaused)
    pRecorder->Resume();
  // The macro goes into a recording as one step that plays it again; one
  // a workflow plays is the workflow's.
  if (!bFailed && pRecorder && pRecorder->IsRecording() && !m_bStartedByWorkflow && m_wfOrigin.IsEmpty() &&
      m_wfServer.IsEmpty()) {
    CGNString folder, file;
    m_path.SplitFilePath(folder, file);
    pRecorder->SetCurrentWindow(pWindow);
    pRecorder->AddAction(std::make_unique<CCSMacroExecuteStoredAction>(folder, m_name));
  }
  ClearNoMatchStatus();
  if (!m_bStartedByWorkflow) {
    for (int i = 0; i < m_windowsToClose.GetCount(); ++i) {
      if (m_pSession)
        m_pSession->CloseWindow(reinterpret_cast<CSchemaAdapter*>(m_windowsToClose.GetItem(i)));
    }
    m_windowsToClose.Free();
  }

  if (bFailed && (!m_bClosed || !m_bStartedByWorkflow)) {
    if (m_pSession && status.GetCount() > 0)
      m_pSession->ShowStatusList(status, m_pSession->GetCurrentWindow());
    TraceMessage(IDS_MACRO_FAILED, 6);
    if (m_bClosed)
      m_bRaiseErrors = true;
    return false;
  }
  if (m_bClosed) {
    m_bRaiseErrors = true;
    TraceMessage(IDS_MACRO_FAILED, 6);
    return true;
  }
  TraceMessage(IDS_MACRO_COMPLETED, 6);
  return true;
}
