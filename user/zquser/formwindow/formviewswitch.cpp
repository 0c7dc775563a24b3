// The form view's part in the document's and the results pane's steps:
// asking before changed values are left, display mode without a request
// after a search that left nothing to show, a result shown in display,
// modify or modify-all mode when the results pane's selection moves, and a
// new submit or search window (New Search after a refresh found nothing).
//
// With "QueryOnOpen" or "SubmitOnOpen" "2" a new search or submit window
// takes the values the last one left.
//
// Not yet here: the shared global fields a new window takes, the focus placed after the switch, the guides a switch
// leaves, the window kind handed to the symbol list, and the status
// history refreshed after a load.
#include "formview.h"

#include "childframe.h"
#include "confirmswitch.h"
#include "csfldinst.h"
#include "formdoc.h"
#include "panebanner.h"
#include "csadapter.h"
#include "cspref.h"
#include "csworkspace.h"
#include "formhost.h"
#include "panebanner.h"
#include "querybar.h"
#include "resultsview.h"
#include "zquserres.h"

namespace {

constexpr int kViewSubmit = 1, kViewSearch = 2, kViewDisplay = 3, kViewModify = 4, kViewModifyAll = 5;
// The document's menu flag of saving.
constexpr int kFormSaveFlag = 406;
// Action-button fields a shown request opens and closes.
constexpr uint32_t kRequestButtonField = 1011, kSubmitOnlyButtonField = 1006;
constexpr int kAccessReadWrite = 1, kAccessDisabled = 2;

// Whether the preference holds the value; false without preferences.
bool IsPreference(CUserPreferences* pPrefs, CPreferenceItem CUserPreferences::*item, const char* pszValue)
{
  return pPrefs && CGNString(pPrefs->*item) == pszValue;
}

// The wait cursor for the length of a step, put back at its end.
class CStepCursor {
public:
  CStepCursor() : m_hOld(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
  ~CStepCursor() { ::SetCursor(m_hOld); }

private:
  HCURSOR m_hOld;
};

}  // namespace

CResultsView* CMDIFormView::GetResultsPaneView() const
{
  auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr;
  return pFrame ? dynamic_cast<CResultsView*>(pFrame->GetResultsView()) : nullptr;
}

bool CMDIFormView::ConfirmDiscardChanges()
{
  // The box of this view is already up (a step inside its modal loop).
  if (m_bConfirming)
    return false;
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return false;
  if (!pDoc->IsModified() || m_nMode == kViewSearch)
    return true;
  m_bConfirming = true;
  CConfirmSwitchViewDlg dialog(this, m_bSaveOnSwitch);
  const INT_PTR answer = dialog.DoModal();
  m_bConfirming = false;
  if (answer != IDOK)
    return false;
  if (m_bSaveOnSwitch) {
    m_bSaveOnSwitch = 0;
    if (!CommitChanges())
      return false;
  }
  pDoc->SetModifiedFlag(FALSE);
  ResetEdited();
  return true;
}

void CMDIFormView::EnterMode(int nMode)
{
  if (nMode != m_nMode || nMode == kViewSearch || !m_pDetailsBanner)
    SetWindowMode(nMode);
  RefreshEditFieldDisplays();
  // Only a search window reads operators in what is typed; in every other
  // mode a typed text is a value, checked as the focus leaves its field.
  if (CMDIFormDoc* pDoc = GetDocument(); pDoc && pDoc->GetSchema())
    pDoc->GetSchema()->SetQueryMode(nMode == kViewSearch);
  if (auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr)
    pFrame->ClearPromptBar();
}

void CMDIFormView::AnnounceMode()
{
  if (CFormMainWindow* pMain = GetFormMainWindow())
    if (UINT id = GetMainToolBarForMode(m_nMode))
      pMain->LoadMainToolBar(id);
  CMDIFormDoc* pDoc = GetDocument();
  if (CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr) {
    CGNString operation;
    GetOperationName(operation);
    pSchema->SetOperation(operation);
  }
}

void CMDIFormView::ShowNoRequest()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return;
  CStepCursor cursor;
  const bool bWasDisplay = m_nMode == kViewDisplay;
  if (!bWasDisplay && pDoc->GetActiveLinkEngine()) {
    RefreshFieldSymbols(false);
    UpdateBanner();
    if (!pDoc->RunEvent(FormEvent::kWindowClose))
      return;
  }
  EnterMode(kViewDisplay);
  // The document shows its default title.
  pDoc->UpdateTitle(nullptr);
  if (m_pDetailsBanner) {
    m_pDetailsBanner->ShowNavigation(FALSE);
    RedrawFrame();
  }
  m_nCurrentMatch = -1;
  UpdateBanner();
  if (!bWasDisplay) {
    AnnounceMode();
    if (!pDoc->RunEvent(FormEvent::kWindowOpen)) {
      pDoc->CloseAfterFailedOpen();
      return;
    }
  }
  ApplyModeAccess();
  ClearFields(false, false, false);
  pDoc->SetModifiedFlag(FALSE);
  ResetEdited();
  m_bNoRequest = 1;
}

void CMDIFormView::SwitchToEntryMode(int nMode, const CZQEntryIdList&, int nIndex, int bForce)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || nMode < kViewDisplay || nMode > kViewModifyAll)
    return;
  if (CResultsView* pResults = GetResultsPaneView()) {
    pResults->ClearIgnoreFocus();
    pResults->DropWaitingDetails();
  }
  CStepCursor cursor;
  const int nPrevious = m_nMode;
  const bool bSame = (nMode == kViewDisplay || nMode == kViewModify) && nMode == m_nMode;
  if (!bSame && pDoc->GetActiveLinkEngine()) {
    RefreshFieldSymbols(false);
    UpdateBanner();
    // A search window shows no request to leave.
    const bool bUnDisplay = !m_bNoRequest && !(m_nMode == kViewSearch && nMode == kViewModify);
    if (bUnDisplay && !pDoc->RunEvent(FormEvent::kUnDisplay))
      return;
    if (!pDoc->RunEvent(FormEvent::kWindowClose))
      return;
  }
  if (pDoc->IsModified() && !bSame && m_nMode != kViewSearch && !ConfirmDiscardChanges())
    return;
  // What was typed into a search window changes no request: the request
  // about to be shown starts unchanged.
  if (m_nMode == kViewSearch)
    pDoc->SetModifiedFlag(FALSE);
  ResetEdited();
  m_bNoRequest = 0;
  RememberLeftValues(nMode);
  EnterMode(nMode);
  pDoc->SetFormTitle(this, pDoc->GetFormName());
  UpdateNavigationButtons();
  RedrawFrame();
  const bool bModified = pDoc->IsModified() != FALSE;
  const bool bChunked = pDoc->GetResultsPane() && pDoc->GetResultsPane()->IsChunked();
  if (nPrevious != kViewModifyAll && (nMode == kViewDisplay || nMode == kViewModify)) {
    if (bChunked)
      UpdateChunkButtons();
    // The match is already shown.
    if (!bModified && !bForce && nIndex != -1 && nIndex == m_nCurrentMatch)
      return;
  }
  m_nCurrentMatch = nIndex;
  UpdateBanner();
  if (bChunked)
    UpdateChunkButtons();
  if (!bSame)
    AnnounceMode();
  ApplyModeAccess();
  ClearFields(false, nMode == kViewModifyAll, false);
  if (nMode == kViewModifyAll)
    ClearModifyAllFlags();
  if (!bSame && !pDoc->RunEvent(FormEvent::kWindowOpen)) {
    pDoc->CloseAfterFailedOpen();
    return;
  }
  ResetEdited();
  if (nMode == kViewDisplay || nMode == kViewModify) {
    CZQStatusList status;
    pDoc->DisplayEntryAt(nIndex, status, 1);
  }
  if (CCSFieldInstance* pField = FindField(kRequestButtonField))
    SetFieldAccessState(*pField, kAccessReadWrite);
  if (CCSFieldInstance* pField = FindField(kSubmitOnlyButtonField))
    SetFieldAccessState(*pField, kAccessDisabled);
}

void CMDIFormView::EnterRequestMode(int nMode)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || nMode < kViewDisplay || nMode > kViewModifyAll)
    return;
  if (CResultsView* pResults = GetResultsPaneView())
    pResults->DropWaitingDetails();
  m_bNoRequest = 0;
  EnterMode(nMode);
  pDoc->SetFormTitle(this, pDoc->GetFormName());
  AnnounceMode();
  ApplyModeAccess();
  ApplyFormAppearance();
  // The mode's new banner gets its title as a mode switch gives it.
  UpdateBanner();
}

CUserPreferences* CMDIFormView::GetPreferences() const
{
  CMDIFormDoc* pDoc = GetDocument();
  CAppAdapter* pSession = pDoc ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  return pWorkspace ? pWorkspace->GetPreferences() : nullptr;
}

void CMDIFormView::ClearWindow(bool bSkipTables)
{
  ClearFields(false, false, bSkipTables);
  if (CQueryLineBar* pBar = GetQueryBar())
    pBar->Clear();
}

void CMDIFormView::NewRequestOrSearch(int nMode, int bClear)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || (nMode != kViewSubmit && nMode != kViewSearch))
    return;
  if (CResultsView* pResults = GetResultsPaneView()) {
    pResults->ClearIgnoreFocus();
    pResults->DropWaitingDetails();
  }
  CUserPreferences* pPrefs = GetPreferences();
  auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr;
  CStepCursor cursor;
  if (pDoc->GetActiveLinkEngine() && !m_bNoRequest) {
    RefreshFieldSymbols(false);
    UpdateBanner();
    // Between the two new-request modes, or with the details pane away, no
    // request is shown to leave.
    const bool bBetweenNew = (m_nMode == kViewSubmit || m_nMode == kViewSearch) && m_nMode != nMode;
    const bool bDetailsAway = (pPrefs && CGNString(pPrefs->SplitResultsView) == "1") ||
                              !IsFramePaneVisible(CUserChildFrame::kDetailsPane);
    if (!bBetweenNew && !bDetailsAway && !pDoc->RunEvent(FormEvent::kUnDisplay))
      return;
    if (!pDoc->RunEvent(FormEvent::kWindowClose))
      return;
  }
  if (pDoc->IsModified() && m_nMode != kViewSearch && pDoc->IsMenuFlagSet(kFormSaveFlag) && !ConfirmDiscardChanges())
    return;
  if (pFrame && (m_nMode >= kViewDisplay || m_bNoRequest) && pFrame->IsAutoRefreshOn())
    pFrame->SetAutoRefresh(false, pFrame->GetRefreshInterval());
  ResetEdited();
  m_bNoRequest = 0;
  RememberLeftValues(nMode);
  EnterMode(nMode);
  pDoc->SetFormTitle(this, pDoc->GetFormName());
  UpdateBanner();
  AnnounceMode();
  ApplyModeAccess();
  ClearFields(false, false, false);
  pDoc->SetHold(false);
  if (!pDoc->RunEvent(FormEvent::kWindowOpen)) {
    pDoc->CloseAfterFailedOpen();
    return;
  }
  ResetEdited();
  m_nCurrentMatch = -1;
  pDoc->ClearResults();
  ApplySearchOpenPreference(true, false);
  if (pFrame) {
    pFrame->SetPaneState(CUserChildFrame::kResultsPane, CUserChildFrame::kHide);
    if (nMode == kViewSubmit)
      pFrame->ShowQueryBar(false);
    else if (pDoc->GetSchema())
      pFrame->BuildQueryBarMenu(*pDoc->GetSchema());
  }
  if (nMode == kViewSearch && bClear) {
    ClearFields(false, false, false);
  } else if (nMode == kViewSearch && IsPreference(pPrefs, &CUserPreferences::QueryOnOpen, "2")) {
    ApplyFieldTexts(pDoc->GetKeptSearchPairs(), false);
    if (pFrame && (!pDoc->GetKeptSearchText().IsEmpty() || pDoc->KeptSearchBarShown())) {
      pFrame->ShowQueryBar(true);
      if (CQueryLineBar* pBar = GetQueryBar())
        pBar->SetText(pDoc->GetKeptSearchText(), false);
    }
  } else if (nMode == kViewSearch) {
    ApplySearchOpenPreference(false, false);
  } else if (IsPreference(pPrefs, &CUserPreferences::SubmitOnOpen, "2")) {
    SetToDefaults(true);
    ApplyFieldTexts(pDoc->GetKeptSubmitPairs(), false);
  } else {
    ApplySubmitOpenPreference(false, false);
  }
  pDoc->RunEvent(FormEvent::kLoaded);
}

void CMDIFormView::RememberLeftValues(int nNewMode)
{
  CMDIFormDoc* pDoc = GetDocument();
  CUserPreferences* pPrefs = GetPreferences();
  if (!pDoc)
    return;
  if (m_nMode == kViewSubmit && IsPreference(pPrefs, &CUserPreferences::SubmitOnOpen, "2"))
    CollectFieldTexts(pDoc->GetKeptSubmitPairs(), false, false, false);
  if (m_nMode == kViewSearch && nNewMode != kViewSearch && IsPreference(pPrefs, &CUserPreferences::QueryOnOpen, "2")) {
    CollectFieldTexts(pDoc->GetKeptSearchPairs(), true, false, false);
    GetQueryBarText(pDoc->GetKeptSearchText());
    pDoc->KeptSearchBarShown() = IsQueryBarVisible();
  }
}

void CMDIFormView::UpdateActionFields()
{
  FormCommandFacts facts;
  GetCommandFacts(facts);
  ApplySaveState(IsFormCommandEnabled(ID_FORM_SAVE, facts));
}

void CMDIFormView::ApplySearchOpenPreference(bool bUseArgs, bool bDefaults)
{
  CUserPreferences* pPrefs = GetPreferences();
  if (bUseArgs && bDefaults)
    SetToDefaults(false);
  else if (bUseArgs)
    ClearWindow(true);
  else if (IsPreference(pPrefs, &CUserPreferences::QueryOnOpen, "1"))
    SetToDefaults(false);
  else if (!IsPreference(pPrefs, &CUserPreferences::QueryOnOpen, "2"))
    ClearWindow(false);
  UpdateActionFields();
}

void CMDIFormView::ApplySubmitOpenPreference(bool bUseArgs, bool bDefaults)
{
  CUserPreferences* pPrefs = GetPreferences();
  if (bUseArgs && bDefaults)
    SetToDefaults(false);
  else if (bUseArgs)
    ClearWindow(true);
  else if (IsPreference(pPrefs, &CUserPreferences::SubmitOnOpen, "0"))
    ClearWindow(false);
  else
    SetToDefaults(false);
  UpdateActionFields();
}

void CMDIFormView::OnNewSearch()
{
  NewRequestOrSearch(kViewSearch, 0);
  if (CResultsView* pResults = GetResultsPaneView())
    pResults->ResetChunk();
}
