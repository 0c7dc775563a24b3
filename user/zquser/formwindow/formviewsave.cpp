// Saving what the form window shows, by its mode: a new request (Submit),
// the shown request (Modify, which sends the time of its load so that the
// server refuses a request another user changed since), every request of
// the search (Modify All), or a search in search mode. While a macro is
// recorded, Submit and Modify All become macro steps and change nothing on
// the server; Modify changes the request and says it is not recorded.
#include "formview.h"

#include "appsessions.h"
#include "csadapter.h"
#include "csalengine.h"
#include "csfldcheck.h"
#include "csfldinst.h"
#include "csmacrec.h"
#include "csmacdata.h"
#include "csmacsearch.h"
#include "cspref.h"
#include "csstaterr.h"
#include "csworkspace.h"
#include "errordlg.h"
#include "formdoc.h"
#include "formhost.h"
#include "formtext.h"
#include "qdkadapter.h"
#include "recentforms.h"
#include "resultsview.h"
#include "cappenv.h"
#include "zfcentlst.h"
#include "zfcschma.h"
#include "zfcserver.h"
#include "zquserres.h"

namespace {

constexpr uint32_t kEntryIdField = 1;

constexpr int kSaveSubmitMode = 1, kSaveSearchMode = 2, kSaveModifyMode = 4, kSaveModifyAllMode = 5;
// The server's refusal of a request changed since it was read.
constexpr int kMsgChangedSinceRead = 309;
constexpr int kMsgSubmitted = 1100;
constexpr int kMsgModifyAllFailed = 1549;
constexpr int kNoteType = 0, kErrorType = 2;

void WaitCursor() { ::SetCursor(::LoadCursor(nullptr, IDC_WAIT)); }

CCSMacroRecorder* GetRecorder(CMDIFormDoc& doc)
{
  CAppAdapter* pSession = doc.GetSession();
  CCSMacroRecorder* pRecorder = pSession ? pSession->GetMacroRecorder() : nullptr;
  return pRecorder && pRecorder->IsRecording() ? pRecorder : nullptr;
}

}  // namespace

bool CMDIFormView::CheckPopupEdits()
{
  if (!DetectPopupEditorChanges())
    return true;
  switch (AfxMessageBox(IDS_ASK_SAVE_POPUP_EDITS, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL: return false;
    case IDYES: SavePopupEditorChanges(); break;
    default: break;
  }
  return true;
}

bool CMDIFormView::ValidateFields(CZQStatusList& status)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return false;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  CCSFieldInstanceList badFields;
  CUserPreferences* pPrefs = GetPreferences();
  // Required fields count only for a new request.
  if (CheckConversionErrors(fields, status, badFields, pPrefs) &&
      CheckFieldValues(fields, status, badFields, m_nMode == kSaveSubmitMode, pPrefs))
    return true;
  // In the error dialog, as the window's other errors (a search's among
  // them).
  if (m_hWnd && IsWindowVisible())
    DisplayStatusList(status);
  return false;
}

bool CMDIFormView::CommitAndValidate(CZQStatusList& status)
{
  RefreshFieldSymbols(false);
  return ValidateFields(status);
}

int CMDIFormView::Save()
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !CheckPopupEdits())
    return 0;
  CZQStatusList status;
  int nSaved = 0;
  switch (m_nMode) {
    case kSaveSubmitMode: {
      CGNString newId;
      nSaved = Submit(status, newId);
      break;
    }
    case kSaveSearchMode: Search(1, 4); return 1;
    case kSaveModifyMode: nSaved = Modify(status); break;
    case kSaveModifyAllMode:
      nSaved = ModifyAll();
      if (nSaved)
        WaitCursor();
      break;
    default: return 0;
  }
  if (!nSaved)
    return 0;
  pDoc->SetModifiedFlag(FALSE);
  ResetEdited();
  CResultsView* pResults = GetResultsPaneView();
  if (m_nMode == kSaveModifyAllMode) {
    if (pResults) {
      CZQEntryIdList* pTargets = pDoc->GetTargetIds();
      for (int i = 0; pTargets && i < pTargets->GetCount(); ++i)
        pResults->MarkEntryChanged(pDoc->FindEntryIndex(*pTargets->GetItem(i)));
    }
    ClearModifyAllFlags();
  } else if (m_nMode == kSaveModifyMode && pResults) {
    pResults->MarkEntryChanged(m_nCurrentMatch);
  }
  return 1;
}

int CMDIFormView::Submit(CZQStatusList& status, CGNString& newId)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return 0;
  RefreshFieldSymbols(false);
  WaitCursor();
  const bool bVisible = m_hWnd && IsWindowVisible();
  if (CCSMacroRecorder* pRecorder = GetRecorder(*pDoc)) {
    if (!ValidateFields(status))
      return 0;
    if (bVisible)
      AfxMessageBox(IDS_MACRO_RECORDED_ONLY, MB_OK);
    CFieldIdTextList pairs;
    CollectRecordedPairs(pairs, true);
    const char* pszForm = pSchema->GetSchemaName().GetName();
    const char* pszServer = pDoc->GetServerName().GetName();
    pRecorder->SetCurrentWindow(GetSchemaAdapter());
    pRecorder->AddAction(std::make_unique<CCSMacroSetSchemaAction>(pszForm, pszServer));
    pRecorder->AddAction(std::make_unique<CCSMacroSubmitAction>(pszServer, pszForm, pairs, true));
    if (pDoc->RunEvent(FormEvent::kSubmit)) {
      pDoc->SetModifiedFlag(FALSE);
      ResetEdited();
      if (bVisible)
        DisplayStatusList(status);
    }
    return 0;
  }
  if (!pDoc->RunEvent(FormEvent::kSubmit) || !CommitAndValidate(status))
    return 0;
  CZQServer* pServer = pDoc->GetServer(0);
  CZQEntryId id;
  if (!pServer || !pSchema->CreateEntry(*pServer, id, status)) {
    if (bVisible)
      DisplayStatusList(status);
    return 0;
  }
  id.ToText(newId);
  CUserPreferences* pPrefs = GetPreferences();
  CGNString title;
  if (bVisible) {
    GetTitleFieldText(title);
    DisplayStatusList(status);
    const CGNString& name = title.IsEmpty() ? newId : title;
    if (pPrefs && CGNString(pPrefs->AfterEachSend) == "1") {
      CZQStatusList note;
      note.AddFormattedMessage(kMsgSubmitted, name, kNoteType);
      CAppSessions* pApp = GetAppSessions();
      CCSStatusError(pApp ? pApp->GetDefaultSession() : pDoc->GetSession(), 0, note).Report();
    }
    const CGNString message = name.IsEmpty() ? FormatResourceText(IDS_SUBMIT_SUCCESSFUL)
                                             : FormatResourceText(IDS_SUBMIT_SUCCESSFUL_ID, static_cast<const char*>(name));
    if (auto* pMain = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
      pMain->SetMessageText(message);
  }
  const bool bKeep = pPrefs && CGNString(pPrefs->SubmitOnOpen) == "2";
  CActiveLinkEngine* pEngine = pDoc->GetActiveLinkEngine();
  CFormEventRunner* pRunner = GetFormEventRunner();
  if (pEngine && pRunner && pRunner->HasEvent(*pDoc, *pEngine, FormEvent::kAfterSubmit) && !newId.IsEmpty()) {
    pDoc->LoadEntry(id, status, bVisible ? 1 : 0, false, 0);
    status.RemoveAll(true);
  }
  if (!bKeep)
    pSchema->RestoreWindowStates(GetSchemaAdapter());
  pDoc->SetModifiedFlag(FALSE);
  ResetEdited();
  const bool bPassed = pDoc->RunEvent(FormEvent::kAfterSubmit);
  WaitCursor();
  pEngine = pDoc->GetActiveLinkEngine();
  if (bPassed && !(pEngine && pEngine->IsStopped())) {
    const CGNString fill = pPrefs ? CGNString(pPrefs->SubmitOnOpen) : CGNString("1");
    if (fill == "0")
      ClearWindow(false);
    else if (fill == "1")
      SetToDefaults(true);
    else
      ClearSystemFields();
    pDoc->RunEvent(FormEvent::kLoaded);
  }
  if (CRecentForms* pRecent = GetRecentForms())
    pRecent->AddRecentRequest(pSchema->GetSchemaName().GetName(), pDoc->GetServerName().GetName(), newId, title);
  ApplyModeAccess();
  return bPassed ? 1 : 0;
}

int CMDIFormView::Modify(CZQStatusList& status)
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  if (!pSchema)
    return 0;
  RefreshFieldSymbols(false);
  WaitCursor();
  if (!pDoc->RunEvent(FormEvent::kModify))
    return 0;
  WaitCursor();
  const bool bVisible = m_hWnd && IsWindowVisible();
  if (GetRecorder(*pDoc) && bVisible)
    AfxMessageBox(IDS_MACRO_MODIFY_NOT_RECORDED, MB_OK);
  if (!ValidateFields(status))
    return 0;
  WaitCursor();
  CZQEntryId id;
  int nServer = 0;
  if (!pDoc->GetEntryIdAt(pDoc->GetCurrentIndex(), id, nServer))
    return 0;
  CZQServer* pServer = pDoc->GetServer(nServer);
  if (!pServer)
    return 0;
  if (!pSchema->ModifyEntry(*pServer, id, pDoc->GetLoadTime(), status, false, nullptr)) {
    if (!bVisible)
      return 0;
    const bool bChangedSince = status.GetCount() > 0 && status.GetItem(0)->GetMessageNum() == kMsgChangedSinceRead &&
                               !(status.GetCount() > 1 && status.GetItem(1)->GetMessageType() >= kErrorType);
    if (!bChangedSince) {
      DisplayStatusList(status);
      return 0;
    }
    if (AfxMessageBox(IDS_ASK_OVERWRITE_CHANGES, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return 0;
    status.RemoveAll(true);
    // The overwrite goes where the first attempt went, without the stamp.
    if (!pSchema->ModifyEntry(*pServer, id, 0, status, false, nullptr)) {
      DisplayStatusList(status);
      return 0;
    }
  }
  if (bVisible)
    DisplayStatusList(status);
  WaitCursor();
  pDoc->SetModifiedFlag(FALSE);
  pDoc->DisplayEntryAt(pDoc->FindEntryIndex(id), status, bVisible ? 1 : 0, false);
  WaitCursor();
  status.RemoveAll(true);
  if (!pDoc->RunEvent(FormEvent::kAfterModify))
    return 0;
  if (CRecentForms* pRecent = GetRecentForms()) {
    CGNString idText, title;
    id.ToText(idText);
    GetTitleFieldText(title);
    pRecent->AddRecentRequest(pSchema->GetSchemaName().GetName(), pDoc->GetServerName().GetName(), idText, title);
  }
  return 1;
}

int CMDIFormView::ModifyAll()
{
  CMDIFormDoc* pDoc = GetDocument();
  CCSSchema* pSchema = pDoc ? pDoc->GetSchema() : nullptr;
  CZQServer* pServer = pDoc ? pDoc->GetServer(0) : nullptr;
  CZQStatusList status;
  if (!pServer || !CommitAndValidate(status))
    return 0;
  WaitCursor();
  CZQFieldValueList values;
  CCSFieldInstanceList& fields = pSchema->GetFieldInstances();
  for (int i = 0; i < fields.GetCount(); ++i) {
    CCSFieldInstance& f = *fields.GetItem(i);
    // The request id names each target and is never written: the server
    // refuses a change of it.
    if (!f.IsModified() || !f.GetField() || !f.GetField()->AsDataField() || f.GetFieldId() == kEntryIdField)
      continue;
    CZQFieldValueStruct pair;
    pair.SetFieldId(f.GetFieldId());
    f.GetValueForServer(pair.GetValue());
    values.Add(pair);
  }
  const CZQNameType form(pSchema->GetSchemaName());
  CZQEntryIdList ids;
  const int nTargets = pDoc->IsSelectionSet() ? pDoc->GetTargetIds()->GetCount() : pDoc->GetResultIds().GetCount();
  if (nTargets < 1) {
    // Every request of the last search.
    CZQQualifier qualifier;
    CFieldIdTextList qbe(pDoc->GetQbe());
    if (!pSchema->BuildQueryQualification(qualifier, qbe, pDoc->GetSearchText(), status, true)) {
      DisplayStatusList(status);
      return 0;
    }
    CZQEntryListList found;
    const uint32_t maximum = CAppEnv::GetIsLimitedQuery() ? uint32_t(CAppEnv::GetMaxInQuery()) : 0x7FFFFFFF;
    if (!pServer->GetListEntry(form, qualifier, found, status, nullptr, maximum, nullptr, nullptr, 0, 0))
      return 0;
    for (int i = 0; i < found.GetCount(); ++i)
      ids.Add(found.GetItem(i)->GetEntryId().GetIds(), 0);
  } else {
    ids = pDoc->IsSelectionSet() ? *pDoc->GetTargetIds() : pDoc->GetResultIds();
  }
  CCSMacroRecorder* pRecorder = GetRecorder(*pDoc);
  if (pRecorder) {
    AfxMessageBox(IDS_MACRO_RECORDED_ONLY, MB_OK);
  } else {
    const CGNString question = FormatResourceText(IDS_ASK_MODIFY_ALL, ids.GetCount());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return 0;
    for (int i = 0; i < ids.GetCount(); ++i) {
      status.RemoveAll(true);
      int nServer = 0;
      const CZQEntryId* pId = ids.GetItemAndData(i, nServer);
      CZQServer* pTarget = pDoc->GetServer(nServer);
      if (pTarget && pTarget->SetEntry(form, *pId, values, 0, status))
        continue;
      DisplayStatusList(status);
      status.RemoveAll(true);
      CGNString idText;
      pId->ToText(idText);
      status.AddFormattedMessage(kMsgModifyAllFailed, idText, kErrorType);
      DisplayStatusList(status);
      return 0;
    }
  }
  CFieldIdTextList pairs;
  CollectRecordedPairs(pairs, false);
  if (pRecorder) {
    pRecorder->SetCurrentWindow(GetSchemaAdapter());
    pRecorder->AddAction(std::make_unique<CCSMacroModifyAllAction>(pairs, true));
  }
  return 1;
}
