// The form-type windows as the sessions see them (see formviews.h).
#include "formviews.h"

#include <algorithm>

#include "afxmdi.h"
#include "appsessions.h"
#include "formdoc.h"
#include "formview.h"
#include "qdkadapter.h"
#include "qdksession.h"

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

CWnd* MainWindow()
{
  CWinApp* pApp = AfxGetApp();
  return pApp ? pApp->m_pMainWnd : nullptr;
}

}  // namespace

CQDKSchemaAdapter* CFormViews::GetActiveSchemaAdapter()
{
  auto* pFrame = dynamic_cast<CMDIFrameWnd*>(MainWindow());
  CMDIChildWnd* pChild = pFrame ? pFrame->MDIGetActive() : nullptr;
  CMDISchemaView* pView = pChild ? FindSchemaView(pChild->m_hWnd) : nullptr;
  return pView ? pView->GetSchemaAdapter() : nullptr;
}

void CFormViews::GetOpenViews(std::vector<CMDISchemaView*>& views)
{
  CAppSessions* pSessions = GetAppSessions();
  GetViewsOfSession(views, pSessions ? pSessions->GetDefaultSession() : nullptr);
}

void CFormViews::GetViewsOfSession(std::vector<CMDISchemaView*>& views, CAppAdapter* pSession)
{
  views.clear();
  if (HWND hClient = MdiClientOf(MainWindow()))
    for (HWND h = ::GetWindow(hClient, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
      if (CMDISchemaView* pView = FindSchemaView(h); BelongsTo(pView, pSession))
        views.push_back(pView);
  if (auto* pQdk = dynamic_cast<CQDKSession*>(pSession))
    pQdk->GetDialogViews(views);
}

void CFormViews::GetFormWindowAdapters(CGNList& windows, CAppAdapter* pSession, int nMode)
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

bool CFormViews::RegisterWindow(const CSchemaAdapter& window, const char* pszName, const char* pszParent)
{
  return m_schemaWnds.Add(pszName, pszParent ? pszParent : "", long(window.GetNumber())) != nullptr;
}

void CFormViews::UnregisterWindow(const CSchemaAdapter& window)
{
  for (int i = m_schemaWnds.GetCount() - 1; i >= 0; --i) {
    CSchemaWnd* pEntry = m_schemaWnds.GetItem(i);
    if (pEntry && pEntry->GetNumber() == long(window.GetNumber())) {
      const CGNString name(pEntry->GetName());
      m_schemaWnds.Remove(name);
    }
  }
}

CQDKSchemaAdapter* CFormViews::FindWindowByNumber(CAppAdapter* pSession, long number)
{
  std::vector<CMDISchemaView*> views;
  GetViewsOfSession(views, pSession);
  for (CMDISchemaView* pView : views)
    if (CQDKSchemaAdapter* pAdapter = pView->GetSchemaAdapter(); pAdapter && long(pAdapter->GetNumber()) == number)
      return pAdapter;
  return nullptr;
}
