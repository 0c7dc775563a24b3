// The form document: its life, its views and opening a form.
#include "formdoc.h"

#include "csadapter.h"
#include "csfldinst.h"
#include "csguide.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "cspref.h"
#include "errordlg.h"
#include "childframe.h"
#include "formview.h"
#include "formwindows.h"
#include "qdkadapter.h"
#include "qdksession.h"
#include "refreshqueue.h"
#include "searchworker.h"
#include "zfcform.h"
#include "zquserres.h"
#include "zfcpropid.h"

IMPLEMENT_DYNCREATE(CMDIFormDoc, CDocument)

const int CMDIFormDoc::kMenuFlagIds[kMenuFlagCount] = {401, 402, 403, 406, 407, 408, 409, 410,
                                                       411, 415, 413, 414, 412, 416, 417, 418};

namespace {

const int kMsgOpenWarning = 320;
const int kMsgOpenWarnings = 70;
const int kMsgNotEntryPoint = IDS_MSG_NOT_ENTRY_POINT;

}  // namespace

CMDIFormDoc::CMDIFormDoc()
{
  for (int& flag : m_menuFlags)
    flag = 1;
}

CMDIFormDoc::~CMDIFormDoc()
{
  if (m_pIdleWorker) {
    m_pIdleWorker->PostThreadMessage(CWorkerThread::kEndThread, 0, 0);
    ::WaitForSingleObject(m_hIdleWorker, INFINITE);
    ::CloseHandle(m_hIdleWorker);
  }
  // A stopped search may still read the form in its server call.
  for (HANDLE hThread : m_stoppedWorkers) {
    ::WaitForSingleObject(hThread, INFINITE);
    ::CloseHandle(hThread);
  }
  if (CFormWindows* pWindows = CFormWindows::GetInstance())
    pWindows->Forget(this);
  CRefreshQueue::Get().Forget(this);
  if (auto* pQdk = dynamic_cast<CQDKSession*>(m_pSession))
    pQdk->RemoveDocument(this);
}

void CMDIFormDoc::SetModifiedFlag(BOOL bModified)
{
  CDocument::SetModifiedFlag(bModified);
  if (CMDISchemaView* pView = GetView())
    if (!bModified)
      pView->ResetEdited();
}

void CMDIFormDoc::AttachSession(CAppAdapter* pSession, int nOpenFlag, CMDISchemaView* pFormView, bool bListed)
{
  if (pFormView)
    pFormView->CreateAdapters(pSession);
  m_nOpenFlag = nOpenFlag;
  m_pSession = pSession;
  m_pSchema = std::make_unique<CCSSchema>(pSession);
  if (auto* pQdk = dynamic_cast<CQDKSession*>(pSession); pQdk && bListed)
    pQdk->AddDocument(this);
}

CMDISchemaView* CMDIFormDoc::GetView() const
{
  for (CView* pView : m_viewList)
    if (auto* p = dynamic_cast<CMDISchemaView*>(pView))
      return p;
  return nullptr;
}

CMDIFormView* CMDIFormDoc::GetFormView() const
{
  for (CView* pView : m_viewList)
    if (auto* p = dynamic_cast<CMDIFormView*>(pView))
      return p;
  return nullptr;
}

CActiveLinkEngine* CMDIFormDoc::GetActiveLinkEngine(bool bForce) const
{
  CMDISchemaView* pView = GetView();
  if (!m_pSchema || !pView || !pView->RunsWorkflow() || (m_bHold && !bForce))
    return nullptr;
  return m_pSchema->GetActiveLinkEngine();
}

bool CMDIFormDoc::RunEvent(FormEvent event)
{
  CActiveLinkEngine* pEngine = GetActiveLinkEngine();
  CFormEventRunner* pRunner = GetFormEventRunner();
  if (!pEngine || !pRunner)
    return true;
  return pRunner->RunEvent(*this, *pEngine, event, nullptr);
}

void CMDIFormDoc::CloseAfterFailedOpen()
{
  m_bNoConfirm = true;
  m_bCloseConfirmed = true;
  CMDISchemaView* pView = GetView();
  if (!pView || !pView->m_hWnd)
    return;
  // The frame, not the view's parent, where there is one: a form window's
  // view sits in a splitter pane.
  CFrameWnd* pFrame = pView->GetParentFrame();
  ::PostMessageA(pFrame ? pFrame->m_hWnd : ::GetParent(pView->m_hWnd), WM_CLOSE, 0, 0);
}

void CMDIFormDoc::ReportOpenWarnings(CZQStatusList& status, const char* pszForm)
{
  // Warnings 320 become one 70 whose details end with the form's name.
  for (int i = 0; i < status.GetCount(); ++i) {
    if (status.GetItem(i)->GetMessageNum() != kMsgOpenWarning)
      continue;
    CGNString details = status.GetItem(i)->GetAppendedText() ? status.GetItem(i)->GetAppendedText() : "";
    details += pszForm;
    status.RemoveMessage(kMsgOpenWarning);
    status.AddMessageWithDetails(kMsgOpenWarnings, details, 1);
    break;
  }
  DisplayStatusList(status);
}

bool CMDIFormDoc::IsEntryPoint(int nMode)
{
  CZQSchema* pDef = m_pSchema->GetSchema();
  const uint32_t prop = nMode == 2 ? ZQProp::kSearchEntryPoint : nMode == 1 ? ZQProp::kSubmitEntryPoint : 0;
  int32_t value = 0;
  // Other modes, or a form without the property, are not checked.
  if (!pDef || !prop || pDef->m_objProps.GetPropLong(prop, value) != 0)
    return true;
  return value >= 1;
}

bool CMDIFormDoc::OpenForm(const char* pszForm, const char* pszServer, CZQStatusList& status, int report,
                           const char* pszView, bool bAllViews, bool bUseCache, bool bFreshCopy, bool bOpenAction,
                           bool bOpenActionFlag, int nPropMode, bool bRunOnLoaded, bool bSkipOpenAction,
                           bool bCheckEntryPoint, bool bKeepFocus, SymbolBase** ppFocusSymbol, bool bValidate,
                           CGNString locale)
{
  HCURSOR hOld = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
  struct RestoreCursor {
    HCURSOR h;
    ~RestoreCursor() { ::SetCursor(h); }
  } restore{hOld};
  CMDISchemaView* pView = GetView();
  if (!pView || !m_pSchema)
    return false;
  SetFormTitle(pView, pszForm);
  if (!m_pSchema->Open(pszForm, pszView && *pszView ? pszView : nullptr, pszServer, status, bUseCache, bAllViews, true,
                       bFreshCopy, nPropMode, -1, bSkipOpenAction, bValidate, locale)) {
    if (report == 1)
      CCSStatusError(m_pSession, 0, status).Report();
    return false;
  }
  if (report && status.GetCount() > 0)
    ReportOpenWarnings(status, pszForm);
  const int nMode = pView->GetWindowMode();
  if (bCheckEntryPoint && !IsEntryPoint(nMode)) {
    CZQStatusList notEntry;
    notEntry.AddFormattedMessage(kMsgNotEntryPoint, m_pSchema->GetSchemaName().GetName(), 2);
    CCSStatusError(m_pSession, 0, notEntry).Report();
    return false;
  }
  m_bOpened = true;
  CGNString operation;
  pView->GetOperationName(operation);
  m_pSchema->SetOperation(operation);
  status.RemoveAll(true);
  m_columns.Free();
  if (CZQEntryListFieldList* pFields = m_pSchema->GetResultListFields())
    m_columns = *pFields;
  m_server = m_pSchema->GetServerName();
  ApplyColumnOrder();

  CUserWorkspace* pWorkspace = m_pSession ? m_pSession->GetWorkspace() : nullptr;
  CUserPreferences* pPrefs = pWorkspace ? pWorkspace->GetPreferences() : nullptr;
  CMDIFormView* pFormView = GetFormView();
  if (pFormView && pWorkspace) {
    const char* pszName = m_pSchema->GetSchemaName().GetName();
    m_nDefinedSearches = pWorkspace->FindOrAddDefinedSearchList(pszName, m_server.GetName());
    LoadDefinedSearches(*pWorkspace);
    m_nSavedSearches = pWorkspace->FindOrAddSavedSearchList(pszName, m_server.GetName());
    m_nRecentSearches = pWorkspace->FindOrAddRecentSearchList(pszName, m_server.GetName());
  }
  pView->BuildForm(false, false);
  SymbolMainList* pList = pView->GetSymbolList();
  SymbolBase* pFocused = pList ? pList->GetActiveSymbol() : nullptr;
  if (ppFocusSymbol)
    *ppFocusSymbol = pFocused;

  if (!RunEvent(FormEvent::kWindowOpen)) {
    CloseAfterFailedOpen();
    return false;
  }
  if (pFormView)
    pFormView->RunSearchOpenStep(false, false);
  m_pSchema->GetFieldInstances().SaveFieldStates();

  if (pFormView) {
    SetModifiedFlag(FALSE);
    pView->ResetEdited();
    LoadViewLabels();
    SetFormTitle(pView, pszForm);
    LoadLayoutProperties();
    LoadWindowProperties();
    UpdateAllViews(nullptr, kHintOpened);
    auto* pFrame = dynamic_cast<CUserChildFrame*>(pView->GetParentFrame());
    if (pFrame)
      pFrame->ApplyFormLayout();
    if (pPrefs && !bSkipOpenAction) {
      if (nMode == 2 && (CGNString(pPrefs->QueryOnOpen) != "0" || bOpenAction))
        pFormView->RunSearchOpenStep(bOpenAction, bOpenActionFlag);
      else if (nMode == 1 && (CGNString(pPrefs->SubmitOnOpen) != "0" || bOpenAction))
        pFormView->RunSubmitOpenStep(bOpenAction, bOpenActionFlag);
    }
    if (nMode == 2) {
      if (pFrame)
        pFrame->BuildQueryBarMenu(*m_pSchema);
      m_pSchema->SetQueryMode(true);
    }
  }
  if (bSkipOpenAction && pFormView)
    pFormView->RunSubmitOpenStep(true, false);

  CActiveLinkEngine* pEngine = GetActiveLinkEngine();
  if (bRunOnLoaded && pEngine && !pEngine->IsStopped())
    RunEvent(FormEvent::kLoaded);

  pList = pView->GetSymbolList();
  const bool bFocusMoved = pList && pList->GetActiveSymbol() != pFocused;
  if (pFormView && !bKeepFocus && !bFocusMoved && pList)
    if (SymbolBase* pFirst = pList->GetFirstTabSymbol(FALSE))
      pList->ActivateSymbol(pView->m_hWnd, pFirst);
  return true;
}

void CMDIFormDoc::StartGuides()
{
  CZQCallGuideStruct* pCall = m_pGuide;
  m_pGuide = nullptr;
  CMDISchemaView* pView = GetView();
  CQDKSchemaAdapter* pAdapter = pView ? pView->GetSchemaAdapter() : nullptr;
  if (!pAdapter || !m_pSchema)
    return;
  if (CGuideContext* pGuides = m_pSchema->GetGuideStack())
    pGuides->StartPending();
  if (!pCall)
    return;
  if (!m_pSchema->GetGuideStack())
    m_pSchema->SetGuideStack(std::make_unique<CGuideContext>(pAdapter, m_pSchema.get()));
  CZQStatusList status;
  m_pSchema->GetGuideStack()->RunGuide(*pCall, status, *pAdapter, true, false);
  if (status.GetCount() > 0 && m_pSession)
    m_pSession->ShowStatusList(status, pAdapter);
}
