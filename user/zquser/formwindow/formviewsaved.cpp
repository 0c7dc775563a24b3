// The form view's listed searches: running or loading a defined, saved or
// recent search chosen from the search menus, saving the window's search
// under a name (Save Search), and the recent list after every search the
// window ran. The lists live in the user's workspace (formdocsearchlists.cpp).
#include "formview.h"

#include "afxmod.h"
#include "childframe.h"
#include "csadapter.h"
#include "csfldinst.h"
#include "csguide.h"
#include "csworkspace.h"
#include "deletesearchdlg.h"
#include "formdoc.h"
#include "genlist.h"
#include "querybar.h"
#include "savesearchdlg.h"
#include "searchfiles.h"
#include "zfcopenwnd.h"
#include "zfcschma.h"
#include "zquserres.h"

namespace {

enum { kDefinedList, kSavedList, kRecentList };
constexpr int kListSearchMode = 2, kListModifyMode = 4, kListModifyAllMode = 5;
// The document's search follow-up: show the first match for modifying.
constexpr int kListShowForModify = 4;
// A view id less this is the run id of the same item.
constexpr int kViewIdOffset = 4096;

const struct {
  UINT first;
  int count;
} kRunIds[3] = {{ID_FORM_RUN_DEFINED_FIRST, kMaxDefinedSearches},
                {ID_FORM_RUN_SAVED_FIRST, kMaxSavedSearches},
                {ID_FORM_RUN_RECENT_FIRST, kMaxRecentSearches}};

// The pairs without those of the form's display-only fields.
void RemoveDisplayOnlyPairs(CCSSchema& form, CFieldIdTextList& pairs)
{
  CFieldIdTextList kept;
  for (int i = 0; i < pairs.GetCount(); ++i) {
    CZQInternalId id;
    CGNString text;
    if (!pairs.GetAt(i, id, text))
      continue;
    CCSFieldInstance* pField = form.FindFieldInstance(id.GetId());
    if (!pField || !IsFieldOfOption(*pField, CZQDataField::kOptionDisplayOnly))
      kept.AddItem(id, text);
  }
  pairs = kept;
}

}  // namespace

void CMDIFormView::RunDefinedSearch(int nId, CGNString& text, int nRun)
{
  RunListedSearch(kDefinedList, nId - ID_FORM_RUN_DEFINED_FIRST, text, nRun);
}

void CMDIFormView::RunSavedSearch(int nId, CGNString& text, int nRun)
{
  RunListedSearch(kSavedList, nId - ID_FORM_RUN_SAVED_FIRST, text, nRun);
}

void CMDIFormView::RunRecentSearch(int nId, CGNString& text, int nRun)
{
  RunListedSearch(kRecentList, nId - ID_FORM_RUN_RECENT_FIRST, text, nRun);
}

void CMDIFormView::ViewDefinedSearch(int nId) { ViewListedSearch(kDefinedList, nId - kViewIdOffset); }

void CMDIFormView::ViewSavedSearch(int nId) { ViewListedSearch(kSavedList, nId - kViewIdOffset); }

void CMDIFormView::ViewRecentSearch(int nId) { ViewListedSearch(kRecentList, nId - kViewIdOffset); }

void CMDIFormView::OnSearchListCommand(UINT id)
{
  // A guide running in the window ends before another search starts.
  ExitRunningGuide();
  CGNString text;
  for (int nList = kDefinedList; nList <= kRecentList; ++nList) {
    const UINT first = kRunIds[nList].first;
    const UINT last = first + UINT(kRunIds[nList].count);
    if (id >= first && id < last)
      RunListedSearch(nList, int(id - first), text, 1);
    else if (id >= first + kViewIdOffset && id < last + kViewIdOffset)
      ViewListedSearch(nList, int(id - kViewIdOffset));
  }
}

void CMDIFormView::RunListedSearch(int nList, int nIndex, CGNString& text, int nRun)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc)
    return;
  if (m_nMode == kListSearchMode)
    ClearFields(false, false, false);
  else
    NewRequestOrSearch(kListSearchMode, 1);
  Invalidate();
  UpdateWindow();
  CFieldIdTextList pairs;
  if (nList == kDefinedList) {
    text = pDoc->GetDefinedSearchText(nIndex);
    if (text.IsEmpty() || !nRun)
      return;
  } else if (!(nList == kSavedList ? pDoc->GetSavedSearch(nIndex, text, pairs)
                                    : pDoc->GetRecentSearch(nIndex, text, pairs))) {
    return;
  }
  if (!nRun) {
    ApplyFieldTexts(pairs, true);
    Invalidate();
    UpdateWindow();
    RebuildSearchMenus(false);
    return;
  }
  CGNStringList defined, saved, recent;
  GetSearchNames(defined, saved, recent);
  const CGNStringList& names = nList == kDefinedList ? defined : nList == kSavedList ? saved : recent;
  pDoc->SetSearchSource(nList + 1, nIndex < names.GetCount() ? *names.GetItem(nIndex) : CGNString());
  if (CQueryLineBar* pBar = GetQueryBar())
    pBar->SetText(text, false);
  // A saved search runs with its text in the hidden bar.
  auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr;
  if (nList == kSavedList && pFrame)
    pFrame->SetQueryBarText(text, false);
  RunSearch(nList == kDefinedList ? nullptr : &pairs, text, 1, kListShowForModify);
  if (nList != kDefinedList)
    RebuildSearchMenus(false);
}

void CMDIFormView::ViewListedSearch(int nList, int nRunId)
{
  CGNString text;
  RunListedSearch(nList, nRunId - int(kRunIds[nList].first), text, 0);
  if (auto* pFrame = m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr)
    pFrame->SetQueryBarText(text, true);
  if (CMDIFormDoc* pDoc = GetDocument())
    pDoc->SetModifiedFlag(TRUE);
}

void CMDIFormView::OnUpdateSaveSearch(CCmdUI* pCmdUI)
{
  CMDIFormDoc* pDoc = GetDocument();
  bool bEnable = false;
  if (pDoc && m_nMode == kListSearchMode) {
    CGNString text;
    GetQueryBarText(text);
    bEnable = pDoc->IsModified() || !text.IsEmpty();
  } else if (pDoc && (m_nMode == kListModifyMode || m_nMode == kListModifyAllMode)) {
    bEnable = pDoc->GetSelectedIds().GetCount() > 0;
  }
  pCmdUI->Enable(bEnable);
}

void CMDIFormView::OnSaveSearch()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return;
  if (pDoc->GetSavedSearchCount() >= kMaxSavedSearches) {
    AfxMessageBox(IDS_SAVED_SEARCH_LIMIT, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  CSaveSearchDlg dlg(AfxGetMainWnd());
  if (dlg.DoModal() != IDOK)
    return;
  CFieldIdTextList pairs;
  CGNString text;
  bool bSaved = false;
  if (m_nMode == kListSearchMode || m_nMode == kListModifyMode || m_nMode == kListModifyAllMode) {
    // A request shown for modifying keeps the search that found it.
    if (m_nMode == kListSearchMode) {
      CollectQueryFields(pairs, false);
      GetQueryBarText(text);
    } else {
      pairs = pDoc->GetQbe();
      text = pDoc->GetSearchText();
    }
    RemoveDisplayOnlyPairs(*pSchema, pairs);
    bSaved = pDoc->SaveSearch(CGNString(dlg.m_name), pairs, text);
  }
  if (!bSaved) {
    AfxMessageBox(IDS_SAVE_SEARCH_FAILED, MB_OK);
    return;
  }
  CAppAdapter* pSession = pDoc->GetSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (pWorkspace)
    MarkSavedSearchesModified(*pWorkspace);
  RebuildSearchMenus(false);
  if (pWorkspace)
    StoreSearchFilesCentrally(*pWorkspace);
}

void CMDIFormView::OnManageSearches()
{
  if (CMDIFormDoc* pDoc = GetDocument()) {
    DeleteSearchDlg dlg(*pDoc, AfxGetMainWnd());
    dlg.DoModal();
  }
}

void CMDIFormView::OnUpdateManageSearches(CCmdUI* pCmdUI)
{
  CMDIFormDoc* pDoc = GetDocument();
  pCmdUI->Enable(pDoc && pDoc->GetSavedSearchCount() > 0);
}

void CMDIFormView::NoteRecentSearch(const CFieldIdTextList& pairs, const CGNString& text)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (pDoc && pDoc->AddRecentSearch(pairs, text))
    RebuildSearchMenus(false);
}
