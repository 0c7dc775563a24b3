// The session's window openers and the window operations of the
// automation objects: whether a window may show dialogs, the session's
// documents and hidden windows, saving in a window by its mode, and the
// opening of a window by type with its entry ids, field texts and search.
#include <cstring>

#include "csalengine.h"
#include "csassignlocal.h"
#include "csschema.h"
#include "cspref.h"
#include "csworkspace.h"
#include "dlgschema.h"
#include "formdoc.h"
#include "formview.h"
#include "formwindows.h"
#include "qdkadapter.h"
#include "qdkdialog.h"
#include "qdksession.h"
#include "userapp.h"
#include "zfcentry.h"
#include "zfcqual.h"
#include "zfcserver.h"
#include "zfcopenwnd.h"
#include "zquserres.h"

namespace {

// The window's frame is shown to the user.
bool IsFrameVisible(CQDKSchemaAdapter& window)
{
  CFrameWnd* pFrame = window.GetView() ? window.GetView()->GetParentFrame() : nullptr;
  return pFrame && pFrame->m_hWnd && pFrame->IsWindowVisible();
}

// A form window (not a dialog form, not a customize view) of the mode, or
// of any mode with 0.
CMDIFormView* FormViewInMode(CSchemaAdapter* pWindow, int nMode)
{
  CQDKSchemaAdapter* pQdk = AsQdkAdapter(pWindow);
  CMDIFormView* pView = pQdk && !pQdk->IsDialogView() ? pQdk->GetFormView() : nullptr;
  return pView && (nMode == 0 || pView->GetWindowMode() == nMode) ? pView : nullptr;
}

// A window that workflow opened takes the values of the record's field
// assignments, read from the window that opened it (what the user typed
// there counts).
void TakeWorkflowInputs(COpenWindowInfo& info, CQDKSchemaAdapter& target, CZQServer* pServer)
{
  CZQFieldAssignList* pInputs = info.GetFieldAssignments();
  CSchemaAdapter* pSource = info.GetInputSource();
  CCSSchema* pForm = pSource ? pSource->GetSchema() : nullptr;
  CActiveLinkEngine* pEngine = pSource ? pSource->GetActiveLinkEngine() : nullptr;
  if (!pInputs || pInputs->GetCount() == 0 || !pForm || !pEngine)
    return;
  CQDKSchemaAdapter* pOpener = AsQdkAdapter(pSource);
  if (pOpener && pOpener->GetView())
    pOpener->GetView()->RefreshFieldSymbols(false);
  ReturnAssignedValues(*pEngine, *pInputs, pForm->GetFieldInstances(), *pSource, target, pServer);
}

void PutWindow(COpenWindowInfo& info, CMDIFormDoc* pDoc)
{
  CMDISchemaView* pView = pDoc ? pDoc->GetView() : nullptr;
  if (CQDKSchemaAdapter** ppOut = info.GetSourceWindow())
    *ppOut = pView ? pView->GetSchemaAdapter() : nullptr;
  if (pView && pView->GetSchemaAdapter())
    TakeWorkflowInputs(info, *pView->GetSchemaAdapter(), pDoc->GetServer(0));
}

// The requests a table opened together become the window's results: one
// search by their ids lists them in its results pane. False when the
// search did not run.
bool SearchEntryIds(CMDIFormDoc& doc, const CZQEntryIdList& ids)
{
  CZQServer* pServer = doc.GetServer(0);
  if (!pServer || !doc.GetSchema() || ids.GetCount() == 0)
    return false;
  // The ids are the server's own; one holding a quote is not searched.
  CGNString text;
  for (int i = 0; i < ids.GetCount(); ++i) {
    CGNString id;
    ids.GetItem(i)->ToText(id);
    if (strchr(id, '"'))
      return false;
    if (i > 0)
      text += " OR ";
    text += "'1' = \"";
    text += id;
    text += "\"";
  }
  const CZQNameType form(doc.GetSchema()->GetSchemaName());
  return doc.Search(*pServer, form, CFieldIdTextList(), text, nullptr, 1, 1, nullptr, nullptr, nullptr);
}

// The view in the mode, with the first of the requests loaded.
void LoadFirstEntry(CMDIFormView& view, int nMode, CZQEntryIdList& ids)
{
  view.EnterRequestMode(nMode);
  CMDIFormDoc* pDoc = view.GetDocument();
  if (ids.GetCount() == 0 || !pDoc || !view.GetSchemaAdapter())
    return;
  // A window without results holds the requests it was opened on, so the
  // one shown is its current match: the banner names it and a save goes
  // to it.
  if (pDoc->GetResultIds().GetCount() == 0)
    pDoc->GetResultIds() = ids;
  CZQStatusList status;
  const int nIndex = pDoc->FindEntryIndex(*ids.GetItem(0));
  if (nIndex < 0) {
    view.GetSchemaAdapter()->LoadEntry(*ids.GetItem(0), status);
    return;
  }
  view.SetCurrentMatch(nIndex);
  pDoc->DisplayEntryAt(nIndex, status, 0, false);
}

}  // namespace

bool CQDKSession::MayShowDialogs(CSchemaAdapter* pWindow)
{
  if (!pWindow)
    return m_bInteractive != 0;
  if (pWindow->GetExternalWindow())
    return true;
  CQDKSchemaAdapter* pQdk = AsQdkAdapter(pWindow);
  if (!pQdk || !pQdk->GetView() || !pQdk->GetDocument())
    return false;
  // The server's home-page form may always ask the user; any other form
  // window that was never shown to the user keeps its dialogs back.
  if (!pQdk->IsDialogView())
    if (CZQServer* pServer = pQdk->GetServerConnection();
        pServer && !pServer->GetHomePageForm().IsEmpty() && pServer->GetHomePageForm() == pQdk->GetFormName())
      return true;
  return IsFrameVisible(*pQdk);
}

int CQDKSession::CloseDocuments(bool bForce)
{
  bool bKept = false;
  // Closing takes the document off the list: walk a copy.
  const CDocumentList documents(m_documents);
  for (int i = 0; i < documents.GetCount(); ++i) {
    CDocument* pDocument = documents.GetItem(i);
    bool bShown = false;
    for (POSITION pos = pDocument->GetFirstViewPosition(); pos;)
      if (CView* pView = pDocument->GetNextView(pos); pView->m_hWnd && pView->IsWindowVisible())
        bShown = true;
    if (bShown && !bForce) {
      bKept = true;
      continue;
    }
    pDocument->OnCloseDocument();
  }
  return bKept ? 0 : 1;
}

bool CQDKSession::IsSessionWindow(CSchemaAdapter* pWindow)
{
  CQDKSchemaAdapter* pQdk = AsQdkAdapter(pWindow);
  CMDIFormDoc* pDoc = pQdk ? pQdk->GetDocument() : nullptr;
  if (!pDoc)
    return false;
  for (int i = 0; i < m_documents.GetCount(); ++i)
    if (m_documents.GetItem(i) == pDoc)
      return true;
  return false;
}

bool CQDKSession::ShowHiddenWindow(CSchemaAdapter* pWindow)
{
  CQDKSchemaAdapter* pQdk = AsQdkAdapter(pWindow);
  CMDIFormView* pView = FormViewInMode(pWindow, 0);
  if (!pView || IsFrameVisible(*pQdk))
    return false;
  CUserApp* pApp = GetUserApp();
  CWnd* pMain = pApp ? pApp->m_pMainWnd : nullptr;
  if (pMain && pMain->m_hWnd) {
    pMain->ShowWindow(::IsIconic(pMain->m_hWnd) ? SW_RESTORE : SW_SHOW);
    ::SetForegroundWindow(pMain->m_hWnd);
  }
  m_bInteractive = 1;
  CFrameWnd* pFrame = pView->GetParentFrame();
  pFrame->ShowWindow(SW_SHOW);
  pFrame->ActivateFrame(SW_SHOW);
  if (::IsIconic(pFrame->m_hWnd))
    pFrame->ShowWindow(SW_RESTORE);
  return true;
}

bool CQDKSession::CloseHiddenWindowDocument(CSchemaAdapter* pWindow)
{
  CQDKSchemaAdapter* pQdk = AsQdkAdapter(pWindow);
  CMDIFormView* pView = FormViewInMode(pWindow, 0);
  if (!pView || IsFrameVisible(*pQdk))
    return false;
  CMDIFormDoc* pDoc = pQdk->GetDocument();
  RemoveDocument(pDoc);
  pDoc->OnCloseDocument();
  return true;
}

int CQDKSession::SubmitInWindow(CSchemaAdapter* pWindow, CZQStatusList& status)
{
  if (!FormViewInMode(pWindow, COpenWindowInfo::kSubmit)) {
    status.AddMessage(IDS_MSG_WRONG_FORM_MODE, 2);
    return 0;
  }
  return AsQdkAdapter(pWindow)->SubmitEntry(status) ? 1 : 0;
}

int CQDKSession::ModifyInWindow(CSchemaAdapter* pWindow, CZQStatusList& status)
{
  if (!FormViewInMode(pWindow, COpenWindowInfo::kModify)) {
    status.AddMessage(IDS_MSG_WRONG_FORM_MODE, 2);
    return 0;
  }
  return AsQdkAdapter(pWindow)->SaveShownEntry(status) ? 1 : 0;
}

int CQDKSession::SearchInWindow(CSchemaAdapter* pWindow, CZQStatusList& status)
{
  if (!FormViewInMode(pWindow, COpenWindowInfo::kSearch)) {
    status.AddMessage(IDS_MSG_WRONG_FORM_MODE, 2);
    return 0;
  }
  return AsQdkAdapter(pWindow)->RunSearch(status) ? 1 : 0;
}

bool CQDKSession::CommitChanges(CSchemaAdapter* pWindow)
{
  if (m_dialogs.GetCount() > 0) {
    // The newest dialog is accepted: its values go back to its opener.
    CQdkDialog* pDialog = m_dialogs.GetItem(m_dialogs.GetCount() - 1);
    CDlgSchemaDoc* pDoc = pDialog ? pDialog->GetDocument() : nullptr;
    return pDoc && pDoc->ReturnValues();
  }
  CQDKSchemaAdapter* pQdk = AsQdkAdapter(pWindow);
  CMDIFormView* pView = pQdk ? pQdk->GetFormView() : nullptr;
  if (!pView)
    return false;
  CZQStatusList status;
  switch (pView->GetWindowMode()) {
    case COpenWindowInfo::kSubmit: return SubmitInWindow(pWindow, status) != 0;
    case COpenWindowInfo::kSearch: pQdk->RunSearch(status); return true;
    default: return ModifyInWindow(pWindow, status) != 0;
  }
}

bool CQDKSession::GetFormListOfServer(const CGNString& server, CZQNameList& forms, CZQStatusList& status)
{
  status.RemoveAll(true);
  CZQServer* pServer = m_pWorkspace ? m_pWorkspace->GetServer(server) : nullptr;
  if (!pServer)
    return false;
  CUserPreferences* pPrefs = m_pWorkspace->GetPreferences();
  const bool bHidden = (pServer->IsAdministrator() || pServer->IsSubAdministrator()) && pPrefs &&
                       pPrefs->Admin_ShowHiddenSchemas == "1";
  CZQError error;
  error.SetStatusList(&status);
  return pServer->GetListSchema(forms, 6, error, bHidden, false, false, 0, false);
}

bool CQDKSession::ParseEntryIdText(const CGNString& text, CZQEntryIdList& ids, CZQStatusList& status)
{
  CZQEntryIdList parsed;
  CGNStringList items;
  text.Split(items, '\001');
  for (int i = 0; i < items.GetCount(); ++i) {
    const CGNString item(*items.GetItem(i));
    if (item.IsEmpty())
      continue;
    CZQEntryId id;
    if (!id.SetFromText(item)) {
      status.AddFormattedMessage(IDS_MSG_ENTRY_ID_TOO_LONG, item, 2);
      return false;
    }
    parsed.Add(id.GetIds(), 0);
  }
  for (int i = 0; i < parsed.GetCount(); ++i)
    ids.Add(parsed.GetItem(i)->GetIds(), 0);
  return true;
}

bool CQDKSession::OpenSearchWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info)
{
  info.SetSession(this);
  CUserApp* pApp = GetUserApp();
  CMDIFormDoc* pDoc = pApp ? pApp->OpenSearchWindow(form, server, info, nullptr) : nullptr;
  PutWindow(info, pDoc);
  return pDoc != nullptr;
}

bool CQDKSession::OpenSubmitWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info)
{
  info.SetSession(this);
  CUserApp* pApp = GetUserApp();
  CMDIFormDoc* pDoc = pApp ? pApp->OpenSubmitWindow(form, server, info, nullptr) : nullptr;
  PutWindow(info, pDoc);
  return pDoc != nullptr;
}

// Display and modify windows: a window of the form in that mode, the
// first of the record's requests loaded.
bool CQDKSession::OpenDisplayWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info)
{
  return OpenEntryWindow(form, server, info, COpenWindowInfo::kDisplay);
}

bool CQDKSession::OpenModifyWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info)
{
  return OpenEntryWindow(form, server, info, COpenWindowInfo::kModify);
}

bool CQDKSession::OpenEntryWindow(const CGNString& form, const CGNString& server, COpenWindowInfo& info, int nMode)
{
  info.SetSession(this);
  info.SetActivate(m_bInteractive != 0);
  CUserApp* pApp = GetUserApp();
  CMDIFormDoc* pDoc = pApp ? pApp->OpenSubmitWindow(form, server, info, nullptr) : nullptr;
  CMDIFormView* pView = pDoc ? pDoc->GetFormView() : nullptr;
  if (!pView) {
    PutWindow(info, nullptr);
    return false;
  }
  info.SetMode(nMode);
  // The search shows its first match: unless the mode differs, it is not
  // read again.
  const bool bShown = info.GetFromTable() && info.GetEntryIds()->GetCount() > 1 &&
                      SearchEntryIds(*pDoc, *info.GetEntryIds()) && pDoc->GetCurrentIndex() >= 0 &&
                      pView->GetWindowMode() == nMode;
  if (!bShown)
    LoadFirstEntry(*pView, nMode, *info.GetEntryIds());
  PutWindow(info, pDoc);
  return true;
}

// An existing window takes the query: a dialog form only its view name; a
// form window leaves its shown request ("On Un-Display") and searches with
// the values and the record's search text.
bool CQDKSession::OpenSearchWindowWithQuery(const CGNString& form, const CGNString& server, CFieldIdTextList& values,
                                            COpenWindowInfo& info)
{
  info.SetSession(this);
  info.SetActivate(true);
  info.SetSessionFlag(false);
  CQDKSchemaAdapter** ppOut = info.GetSourceWindow();
  CQDKSchemaAdapter* pWindow = ppOut ? *ppOut : nullptr;
  if (!pWindow) {
    info.SetSourceWindow(&pWindow);
    OpenSearchWindow(form, server, info);
    info.SetSourceWindow(ppOut);
  }
  CMDIFormDoc* pDoc = pWindow ? pWindow->GetDocument() : nullptr;
  if (pDoc && !pWindow->IsDialogView()) {
    const int nMode = pWindow->GetView()->GetWindowMode();
    if (nMode == COpenWindowInfo::kModify || nMode == COpenWindowInfo::kModifyAll) {
      if (pDoc->RunUnDisplay())
        pWindow->GetView()->RefreshFieldSymbols(true);
      else
        pWindow = nullptr;
    }
    CZQServer* pServer = pWindow ? pWindow->GetServerConnection() : nullptr;
    if (pServer && pDoc->GetSchema()) {
      // A search window searches with what its fields hold, where the "On
      // Query" links see it.
      if (nMode == COpenWindowInfo::kSearch)
        pWindow->ApplyFieldTexts(values);
      const CZQNameType name(pDoc->GetSchema()->GetSchemaName());
      if (!pDoc->Search(*pServer, name, values, *info.GetSearchText(), nullptr, 1, 4, nullptr, nullptr, nullptr))
        pWindow = nullptr;
    }
  }
  if (ppOut)
    *ppOut = pWindow;
  return pWindow != nullptr;
}

// An existing form window switches to modify mode with the first request.
bool CQDKSession::OpenModifyWindowWithEntries(const CGNString& form, const CGNString& server, CZQEntryIdList& entries,
                                              COpenWindowInfo& info)
{
  CQDKSchemaAdapter** ppOut = info.GetSourceWindow();
  CQDKSchemaAdapter* pWindow = ppOut ? *ppOut : nullptr;
  info.SetSession(this);
  if (!pWindow) {
    info.SetEntryIds(entries);
    return OpenModifyWindow(form, server, info);
  }
  if (pWindow->IsDialogView())
    return true;
  CMDIFormView* pView = pWindow->GetFormView();
  if (!pView) {
    *ppOut = nullptr;
    return false;
  }
  LoadFirstEntry(*pView, COpenWindowInfo::kModify, entries);
  return true;
}

// The application searches the form with the record's query (the
// qualifier in place of its values) and shows the matches.
bool CQDKSession::OpenResultsWindow(const CGNString& form, const CGNString& server, CZQQualifier& qualifier,
                                    COpenWindowInfo& info)
{
  info.SetSession(this);
  info.SetActivate(m_bInteractive != 0);
  if (qualifier.GetOperation() != 0)
    info.SetQualifier(&qualifier);
  CFormWindows* pWindows = CFormWindows::GetInstance();
  CQDKSchemaAdapter* pWindow = pWindows ? pWindows->SearchAndOpenResults(server, form, info) : nullptr;
  if (CQDKSchemaAdapter** ppOut = info.GetSourceWindow())
    *ppOut = pWindow;
  return pWindow != nullptr;
}

bool CQDKSession::OpenSearchWindowForView(const CGNString& form, const CGNString&, const CGNString& server,
                                          COpenWindowInfo& info)
{
  info.SetActivate(m_bInteractive != 0);
  return OpenSearchWindow(form, server, info);
}

bool CQDKSession::OpenSubmitWindowForView(const CGNString& form, const CGNString&, const CGNString& server,
                                          COpenWindowInfo& info)
{
  info.SetActivate(true);
  return OpenSubmitWindow(form, server, info);
}

CSchemaAdapter* CQDKSession::OpenWindowByType(const CGNString& form, const CGNString& server,
                                              const CGNString& entryIds, const CGNString& fieldTexts,
                                              const CGNString& searchText, bool bInteractive, int nType,
                                              CSchemaAdapter* pExisting, CZQStatusList& status)
{
  m_bInteractive = bInteractive ? 1 : 0;
  if (nType < 1 || nType > 4)
    return nullptr;
  COpenWindowInfo info;
  if ((nType == 3 || nType == 4) && !ParseEntryIdText(entryIds, *info.GetEntryIds(), status))
    return nullptr;
  info.SetActivate(bInteractive);
  info.SetSessionFlag(false);
  CQDKSchemaAdapter* pWindow = AsQdkAdapter(pExisting);
  info.SetSourceWindow(&pWindow);
  if (!pWindow) {
    CUserApp* pApp = GetUserApp();
    switch (nType) {
      case 1:
      case 2: {
        // Why a form did not open (one the server does not know) goes to
        // the automation caller.
        info.SetSession(this);
        CMDIFormDoc* pDoc = !pApp ? nullptr
                            : nType == 1 ? pApp->OpenSubmitWindow(form, server, info, &status)
                                         : pApp->OpenSearchWindow(form, server, info, &status);
        PutWindow(info, pDoc);
        break;
      }
      case 3: OpenDisplayWindow(form, server, info); break;
      default: OpenModifyWindow(form, server, info); break;
    }
  }
  if (!pWindow)
    return nullptr;
  if (!fieldTexts.IsEmpty()) {
    CFieldIdTextList texts;
    texts.Parse(fieldTexts, false);
    pWindow->ApplyFieldTexts(texts);
  }
  if (!searchText.IsEmpty())
    pWindow->RunSearchText(searchText, status);
  return pWindow;
}
