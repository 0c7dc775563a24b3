// The application's form-type windows as the sessions see them: the
// active one, the views of a session (MDI children of the main window and
// the session's running dialog forms), the adapters of its form windows by
// mode, and the registry of windows by name.
#include <algorithm>

#include "afxmdi.h"
#include "dlgschema.h"
#include "formdoc.h"
#include "formview.h"
#include "qdkadapter.h"
#include "qdkdialog.h"
#include "qdksession.h"
#include "userapp.h"

namespace {

// The form-type view among the window's descendants; null when none.
CMDISchemaView* FindSchemaView(HWND hWnd)
{
  CMDISchemaView* pFound = nullptr;
  ::EnumChildWindows(
      hWnd,
      [](HWND h, LPARAM lp) -> BOOL {
        auto* pView = dynamic_cast<CMDISchemaView*>(CWnd::FromHandlePermanent(h));
        if (!pView)
          return TRUE;
        *reinterpret_cast<CMDISchemaView**>(lp) = pView;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&pFound));
  return pFound;
}

HWND MdiClientOf(CWnd* pMainWnd)
{
  auto* pFrame = dynamic_cast<CMDIFrameWnd*>(pMainWnd);
  return pFrame ? pFrame->m_hWndMDIClient : nullptr;
}

bool BelongsTo(CMDISchemaView* pView, CAppAdapter* pSession)
{
  CMDIFormDoc* pDoc = pView ? pView->GetDocument() : nullptr;
  return pDoc && pSession && pDoc->GetSession() == pSession;
}

}  // namespace

CQDKSchemaAdapter* CUserApp::GetActiveSchemaAdapter()
{
  auto* pFrame = dynamic_cast<CMDIFrameWnd*>(m_pMainWnd);
  CMDIChildWnd* pChild = pFrame ? pFrame->MDIGetActive() : nullptr;
  CMDISchemaView* pView = pChild ? FindSchemaView(pChild->m_hWnd) : nullptr;
  return pView ? pView->GetSchemaAdapter() : nullptr;
}

void CUserApp::GetOpenViews(std::vector<CMDISchemaView*>& views) { GetViewsOfSession(views, GetDefaultSession()); }

void CUserApp::GetViewsOfSession(std::vector<CMDISchemaView*>& views, CAppAdapter* pSession)
{
  views.clear();
  if (HWND hClient = MdiClientOf(m_pMainWnd))
    for (HWND h = ::GetWindow(hClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
      if (CMDISchemaView* pView = FindSchemaView(h); BelongsTo(pView, pSession))
        views.push_back(pView);
  auto* pQdk = dynamic_cast<CQDKSession*>(pSession);
  if (!pQdk)
    return;
  CDialogList& dialogs = pQdk->GetDialogList();
  for (int i = 0; i < dialogs.GetCount(); ++i) {
    CQdkDialog* pDialog = dialogs.GetItem(i);
    CDlgSchemaDoc* pDoc = pDialog ? pDialog->GetDocument() : nullptr;
    if (CMDISchemaView* pView = pDoc ? pDoc->GetView() : nullptr)
      views.push_back(pView);
  }
}

void CUserApp::GetFormWindowAdapters(CGNList& windows, CAppAdapter* pSession, int nMode)
{
  std::vector<CMDISchemaView*> views;
  GetViewsOfSession(views, pSession);
  for (CMDISchemaView* pView : views) {
    auto* pFormView = dynamic_cast<CMDIFormView*>(pView);
    CQDKSchemaAdapter* pAdapter = pView->GetSchemaAdapter();
    if (!pFormView || !pAdapter || pAdapter->IsDialogView())
      continue;
    if (nMode == 0 || pFormView->GetWindowMode() == nMode)
      windows.AddItem(reinterpret_cast<intptr_t>(static_cast<CSchemaAdapter*>(pAdapter)));
  }
}

bool CUserApp::RegisterWindow(const CSchemaAdapter& window, const char* pszName, const char* pszParent)
{
  return m_schemaWnds.Add(pszName, pszParent ? pszParent : "", long(window.GetNumber())) != nullptr;
}

void CUserApp::UnregisterWindow(const CSchemaAdapter& window)
{
  for (int i = m_schemaWnds.GetCount() - 1; i >= 0; --i) {
    CSchemaWnd* pEntry = m_schemaWnds.GetItem(i);
    if (pEntry && pEntry->GetNumber() == long(window.GetNumber())) {
      const CGNString name(pEntry->GetName());
      m_schemaWnds.Remove(name);
    }
  }
}

CQDKSchemaAdapter* CUserApp::FindWindowByNumber(CAppAdapter* pSession, long number)
{
  std::vector<CMDISchemaView*> views;
  GetViewsOfSession(views, pSession);
  for (CMDISchemaView* pView : views)
    if (CQDKSchemaAdapter* pAdapter = pView->GetSchemaAdapter(); pAdapter && long(pAdapter->GetNumber()) == number)
      return pAdapter;
  return nullptr;
}
