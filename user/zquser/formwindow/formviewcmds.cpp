// The form view's message map and the state of its commands: the facts the
// enabling rules read from the document and the frame, the New Request
// caption, and the access that Save's state gives the action buttons.
#include "formview.h"

#include <utility>

#include "afxframe.h"
#include "bannerres.h"
#include "childframe.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csworkspace.h"
#include "flatbtn.h"
#include "formdoc.h"
#include "querybar.h"
#include "resultsview.h"
#include "searchbanner.h"
#include "zfcform.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

constexpr uint32_t kSubmitButtonField = 1001;
constexpr uint32_t kModifyButtonField = 1003;

}  // namespace

void CMDIFormView::GetCommandFacts(FormCommandFacts& facts)
{
  facts.mode = m_nMode;
  facts.detailsVisible = IsFramePaneVisible(CUserChildFrame::kDetailsPane);
  facts.resultsVisible = IsFramePaneVisible(CUserChildFrame::kResultsPane);
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return;
  for (int id = 400; id <= 418; ++id)
    facts.flags[id - 400] = pDoc->IsMenuFlagSet(id);
  facts.modified = pDoc->IsModified() != FALSE;
  facts.multiServer = pDoc->IsMultiServer();
  facts.selectionSet = pDoc->IsSelectionSet();
  facts.resultCount = pDoc->GetResultIds().GetCount();
  facts.selectedCount = pDoc->GetSelectedIds().GetCount();
  if (CResultsView* pResults = GetResultsPaneView())
    facts.listRows = pResults->GetList().m_hWnd ? pResults->GetList().GetItemCount() : -1;
  if (CSearchResultsPane* pPane = pDoc->GetResultsPane()) {
    facts.chunked = pPane->IsChunked() != 0;
    facts.chunkStart = pPane->GetChunkStart();
    facts.chunkSize = pPane->GetChunkSize();
    facts.totalMatches = pPane->GetTotalMatches() ? int(*pPane->GetTotalMatches()) : 0;
  }
  CCSSchema* pSchema = pDoc->GetSchema();
  if (CZQSchema* pDef = pSchema ? pSchema->GetSchema() : nullptr)
    facts.formType = pDef->GetFormType();
  // Only a form of type 2 asks the server's version (which may verify the
  // user first).
  CAppAdapter* pSession = facts.formType == 2 ? pDoc->GetSession() : nullptr;
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (CZQServer* pServer = pWorkspace ? pWorkspace->GetServer(pDoc->GetServerName().GetName()) : nullptr)
    facts.serverMajor = pServer->GetMajorVersion();
}

void CMDIFormView::OnUpdateFormCommand(CCmdUI* pCmdUI)
{
  FormCommandFacts facts;
  GetCommandFacts(facts);
  const bool bEnabled = IsFormCommandEnabled(pCmdUI->m_nID, facts);
  if (pCmdUI->m_nID == ID_FORM_NEW_REQUEST) {
    CGNString caption;
    GetNewRequestCaption(caption);
    pCmdUI->SetText(caption);
  }
  pCmdUI->Enable(bEnabled);
  if (pCmdUI->m_nID == ID_FORM_SAVE)
    ApplySaveState(bEnabled);
  else if (pCmdUI->m_nID == ID_FORM_SEARCH && !bEnabled && m_pSearchBanner && m_pSearchBanner->GetSearchButton())
    m_pSearchBanner->SetButtonEnabled(CSearchBanner::kSearchCommand, FALSE);
}

void CMDIFormView::GetNewRequestCaption(CGNString& text)
{
  CMDIFormDoc* pDoc = GetDocument();
  CGNString label;
  if (pDoc)
    pDoc->GetViewLabel(206, label);
  if (label.IsEmpty() && pDoc && pDoc->GetSchema())
    label = pDoc->GetSchema()->GetSchemaName().GetName();
  text.LoadStringResource(IDS_FORM_NEW_ITEM, label);
}

void CMDIFormView::ApplySaveState(bool bEnabled)
{
  int n1001 = -1, n1003 = -1;
  GetSaveActionAccess(m_nMode, bEnabled, n1001, n1003);
  for (const auto& [field, access] : {std::pair{kSubmitButtonField, n1001}, std::pair{kModifyButtonField, n1003}})
    if (CCSFieldInstance* pField = access >= 0 ? FindField(field) : nullptr)
      SetFieldAccessState(*pField, access);
  if (m_pDetailsBanner)
    m_pDetailsBanner->SetButtonEnabled(ID_BANNER_ACTION, bEnabled);
}

void CMDIFormView::SetFieldAccessState(CCSFieldInstance& field, int nState)
{
  static const int kSymbolAccess[] = {1, 2, 0};  // read-only, read/write, disabled
  if (nState >= 0 && nState <= 2 && field.GetAccess() != nState)
    SetFieldAccess(field.GetFieldId(), kSymbolAccess[nState]);
}

CQueryLineBar* CMDIFormView::GetQueryBar() const
{
  CFrameWnd* pFrame = m_hWnd ? GetParentFrame() : nullptr;
  return pFrame ? dynamic_cast<CQueryLineBar*>(pFrame->GetControlBar(CUserChildFrame::kQueryBarId)) : nullptr;
}

bool CMDIFormView::IsQueryBarVisible() const
{
  CQueryLineBar* pBar = GetQueryBar();
  return pBar && pBar->m_hWnd && pBar->IsWindowVisible();
}

bool CMDIFormView::IsFramePaneVisible(int nPane) const
{
  // A view outside a form window's frame shows only itself.
  auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr;
  return pFrame ? pFrame->IsPaneVisible(nPane) : nPane == CUserChildFrame::kDetailsPane;
}

void CMDIFormView::GetQueryBarText(CGNString& text)
{
  text.Empty();
  if (CQueryLineBar* pBar = GetQueryBar())
    pBar->GetText(text);
}

void CMDIFormView::GetSearchCriteria(CFieldIdTextList& pairs, CGNString& text)
{
  CollectQueryFields(pairs, false);
  GetQueryBarText(text);
}

void CMDIFormView::OnSize(UINT type, int cx, int cy)
{
  CMDISchemaView::OnSize(type, cx, cy);
  // The frame captures its pane sizes itself once its layout settles.
  if (type == SIZE_RESTORED)
    UpdateBannerText();
}

void CMDIFormView::OnUpdate(CView* pSender, LPARAM hint, CObject* pHint)
{
  CMDISchemaView::OnUpdate(pSender, hint, pHint);
  if (hint == CMDIFormDoc::kHintLoaded || hint == 259 || hint == CMDIFormDoc::kHintOpened)
    UpdateBanner();
  if (hint == CMDIFormDoc::kHintResults || hint == CMDIFormDoc::kHintResultsKept)
    OnResults();
}
