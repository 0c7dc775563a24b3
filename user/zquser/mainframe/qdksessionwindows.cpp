// The session's window slots: the current window and the dialog forms the
// session runs, the session's window lists, closing windows, the changed
// state, pick lists and status lists for a window, and the registry of
// windows by name. Windows are their adapters; the application finds the
// views behind them. The form's application-list field is refreshed
// through its symbol.
#include "childframe.h"
#include "csalengine.h"
#include "csdlgrequest.h"
#include "csfldinst.h"
#include "dlgschema.h"
#include "errordlg.h"
#include "errorhandlerdlg.h"
#include "formdoc.h"
#include "formviews.h"
#include "formview.h"
#include "picklist.h"
#include "qdkadapter.h"
#include "qdkdialog.h"
#include "qdksession.h"
#include "symbase.h"
#include "userapp.h"

namespace {

// The main window's close-all message: it closes the default session's
// form windows.
constexpr UINT kMsgCloseSessionWindows = 2050;
// The form's application-list field.
constexpr ZQInternalId kApplicationListFieldId = 1575;

void StopEngine(CSchemaAdapter* pWindow)
{
  if (CActiveLinkEngine* pEngine = pWindow ? pWindow->GetActiveLinkEngine() : nullptr)
    pEngine->SetStop(true);
}

bool HoldsDocument(CQDKSession& session, CDocument* pDocument)
{
  CDocumentList& documents = session.GetDocumentList();
  for (int i = 0; i < documents.GetCount(); ++i)
    if (documents.GetItem(i) == pDocument)
      return true;
  return false;
}

}  // namespace

void CQDKSession::RefreshHomeField(CCSFieldInstanceList& fields)
{
  CCSFieldInstance* pField = fields.FindField(kApplicationListFieldId);
  if (auto* pSymbol = pField ? static_cast<SymbolBase*>(pField->GetWindowLink()) : nullptr)
    pSymbol->Refresh();
}

CSchemaAdapter* CQDKSession::GetCurrentWindow()
{
  for (int i = m_dialogs.GetCount() - 1; i >= 0; --i)
    if (CQdkDialog* pDialog = m_dialogs.GetItem(i))
      return pDialog->GetSchemaAdapter();
  CFormViews* pViews = GetFormViews();
  return pViews ? pViews->GetActiveSchemaAdapter() : nullptr;
}

int CQDKSession::GetCurrentWindowMode()
{
  CSchemaAdapter* pWindow = GetCurrentWindow();
  return pWindow ? pWindow->GetWindowMode() : 0;
}

// The dialog puts itself on the session's dialog list while it runs.
bool CQDKSession::RunDialogWindow(CDialogWindowRequest& request)
{
  CQDKSchemaAdapter* pCaller = AsQdkAdapter(request.pCaller);
  CMDISchemaView* pOpener = pCaller ? pCaller->GetView() : nullptr;
  if (!pOpener)
    return false;
  CQdkDialog dialog;
  if (!dialog.Init(this, pOpener, request.server, request.form, request.pViewName, request.input, request.output,
                   request.bCloseBox, request.pOpenContext, request.title))
    return false;
  return dialog.RunModal() != FALSE;
}

void CQDKSession::GetFormWindows(CGNList& windows)
{
  if (CFormViews* pViews = GetFormViews())
    pViews->GetFormWindowAdapters(windows, this, 0);
}

void CQDKSession::GetSearchWindows(CGNList& windows)
{
  if (CFormViews* pViews = GetFormViews())
    pViews->GetFormWindowAdapters(windows, this, COpenWindowInfo::kSearch);
}

void CQDKSession::GetSubmitWindows(CGNList& windows)
{
  if (CFormViews* pViews = GetFormViews())
    pViews->GetFormWindowAdapters(windows, this, COpenWindowInfo::kSubmit);
}

void CQDKSession::SetWindowChanged(bool bChanged, CSchemaAdapter* pWindow)
{
  if (CQDKSchemaAdapter* pTarget = AsQdkAdapter(pWindow ? pWindow : GetCurrentWindow()))
    pTarget->SetModifiedFlag(bChanged);
}

bool CQDKSession::IsWindowChanged(CSchemaAdapter* pWindow)
{
  CQDKSchemaAdapter* pTarget = AsQdkAdapter(pWindow ? pWindow : GetCurrentWindow());
  CMDIFormDoc* pDoc = pTarget ? pTarget->GetDocument() : nullptr;
  return pDoc && pTarget->GetView()->IsEdited() && pDoc->IsModified();
}

bool CQDKSession::CloseWindow(CSchemaAdapter* pWindow)
{
  CQDKSchemaAdapter* pTarget = AsQdkAdapter(pWindow ? pWindow : GetCurrentWindow());
  CMDISchemaView* pView = pTarget ? pTarget->GetView() : nullptr;
  CFrameWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
  if (!pFrame || !pFrame->m_hWnd)
    return false;
  if (pTarget->IsDialogView()) {
    pFrame->SendMessage(WM_CLOSE);
    return true;
  }
  if (!IsSessionWindow(pTarget))
    return false;
  ::BringWindowToTop(pFrame->m_hWnd);
  // A symbol's pending edit goes into its field before the window asks
  // whether to save.
  pView->RefreshFieldSymbols(false);
  pFrame->PostMessage(WM_CLOSE);
  return true;
}

void CQDKSession::GetDialogViews(std::vector<CMDISchemaView*>& views) const
{
  for (int i = 0; i < m_dialogs.GetCount(); ++i) {
    CQdkDialog* pDialog = m_dialogs.GetItem(i);
    CDlgSchemaDoc* pDoc = pDialog ? pDialog->GetDocument() : nullptr;
    if (CMDISchemaView* pView = pDoc ? pDoc->GetView() : nullptr)
      views.push_back(pView);
  }
}

// Every form window that the close-all message closes, and every running
// dialog form of this session, first has its workflow stopped: a window's
// workflow must not run on while its window goes, whichever session asked.
void CQDKSession::CloseDialogWindows()
{
  for (int i = 0; i < m_dialogs.GetCount(); ++i)
    if (CQdkDialog* pDialog = m_dialogs.GetItem(i)) {
      StopEngine(pDialog->GetSchemaAdapter());
      CloseWindow(pDialog->GetSchemaAdapter());
    }
}

bool CQDKSession::CloseAllWindows()
{
  CUserApp* pApp = GetUserApp();
  auto* pDefault = dynamic_cast<CQDKSession*>(pApp ? pApp->GetDefaultSession() : nullptr);
  auto* pMain = pApp ? dynamic_cast<CMDIFrameWnd*>(pApp->m_pMainWnd) : nullptr;
  if (pDefault && pMain)
    for (HWND h = ::GetWindow(pMain->m_hWndMDIClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
      auto* pFrame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(h));
      CDocument* pDocument = pFrame ? pFrame->GetActiveDocument() : nullptr;
      auto* pDoc = dynamic_cast<CMDIFormDoc*>(pDocument);
      if (pDoc && HoldsDocument(*pDefault, pDocument))
        if (CActiveLinkEngine* pEngine = pDoc->GetActiveLinkEngine(true))
          pEngine->SetStop(true);
    }
  CloseDialogWindows();
  if (pMain)
    pMain->PostMessage(kMsgCloseSessionWindows);
  return true;
}

void CQDKSession::ExitApplication()
{
  CloseDialogWindows();
  CUserApp* pApp = GetUserApp();
  if (pApp && pApp->m_pMainWnd)
    pApp->m_pMainWnd->PostMessage(WM_CLOSE);
}

int CQDKSession::ShowSqlPickList(CZQValueListList& rows, CSchemaAdapter* pWindow)
{
  if (!MayShowDialogs(pWindow))
    return 0;
  CSQLPickListDlg dialog(&rows);
  dialog.DoModal();
  return dialog.GetSelectedIndex();
}

int CQDKSession::ShowEntryPickList(CZQEntryListList& entries, CSchemaAdapter* pWindow)
{
  if (!MayShowDialogs(pWindow))
    return 0;
  HCURSOR hCursor = ::GetCursor();
  CEntryPickListDlg dialog(&entries);
  dialog.DoModal();
  ::SetCursor(hCursor);
  return dialog.GetSelectedIndex();
}

int CQDKSession::ShowStatusList(CZQStatusList& status, CSchemaAdapter* pWindow)
{
  if (!MayShowDialogs(pWindow))
    return 0;
  DisplayStatusList(status);
  return 1;
}

void CQDKSession::ShowErrorWithDetails(const CGNString& title, const CGNString& problem, const CGNString& hint,
                                       const CGNString& details, int)
{
  if (!MayShowDialogs(nullptr))
    return;
  CUserApp* pApp = GetUserApp();
  CErrorHandlerDlg dialog(&title, problem, hint, details, pApp ? pApp->m_pMainWnd : nullptr, 0);
  dialog.SetForeground(TRUE);
  dialog.DoModal();
}

CQDKSchemaAdapter* CQDKSession::GetRegisteredWindow(const CGNString& name)
{
  CFormViews* pViews = GetFormViews();
  CSchemaWnd* pEntry = pViews ? pViews->GetSchemaWndList().Find(name) : nullptr;
  return pEntry ? pViews->FindWindowByNumber(this, pEntry->GetNumber()) : nullptr;
}

CQDKSchemaAdapter* CQDKSession::GetParentOfRegisteredWindow(const CGNString& name)
{
  CFormViews* pViews = GetFormViews();
  CSchemaWnd* pEntry = pViews ? pViews->GetSchemaWndList().Find(name) : nullptr;
  if (!pEntry || pEntry->GetParentName().IsEmpty())
    return nullptr;
  CSchemaWnd* pParent = pViews->GetSchemaWndList().Find(pEntry->GetParentName());
  return pParent ? pViews->FindWindowByNumber(this, pParent->GetNumber()) : nullptr;
}

void CQDKSession::GetWindowsOpenedFrom(const CGNString& name, CGNList& windows)
{
  CFormViews* pViews = GetFormViews();
  CSchemaWnd* pEntry = pViews ? pViews->GetSchemaWndList().Find(name) : nullptr;
  if (!pEntry)
    return;
  for (CSchemaWnd* pChild : pEntry->GetChildren())
    if (CQDKSchemaAdapter* pWindow = pViews->FindWindowByNumber(this, pChild->GetNumber()))
      windows.AddItem(reinterpret_cast<intptr_t>(static_cast<CSchemaAdapter*>(pWindow)));
}

void CQDKSession::GetRegisteredWindows(CGNList& windows)
{
  CFormViews* pViews = GetFormViews();
  if (!pViews)
    return;
  CSchemaWndList& registry = pViews->GetSchemaWndList();
  for (int i = 0; i < registry.GetCount(); ++i)
    if (CQDKSchemaAdapter* pWindow = pViews->FindWindowByNumber(this, registry.GetItem(i)->GetNumber()))
      windows.AddItem(reinterpret_cast<intptr_t>(static_cast<CSchemaAdapter*>(pWindow)));
}

void CQDKSession::SetRegistryName(const CGNString& name)
{
  if (CFormViews* pViews = GetFormViews())
    pViews->GetSchemaWndList().SetCurrentName(name);
}

CGNString CQDKSession::GetRegistryName()
{
  CFormViews* pViews = GetFormViews();
  return pViews ? pViews->GetSchemaWndList().GetCurrentName() : CGNString();
}
