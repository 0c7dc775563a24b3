// The application's form windows: opening, the save-all step and the
// shared global fields.
#include "formwindows.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>

#include "appsessions.h"
#include "childframe.h"
#include "formdoc.h"
#include "formview.h"
#include "formviews.h"
#include "qdkadapter.h"
#include "zfcopenwnd.h"
#include "qdksession.h"
#include "zfcstrct.h"

namespace {

// The new window's id text, its frame's handle and the time, entered in the
// application's registry of open form windows under the window that opened
// it (at the top without one): workflow events and the window keywords find
// it there.
void RegisterFormWindow(CMDIFormDoc& doc, const CGNString& parentId)
{
  CMDIFormView* pView = doc.GetFormView();
  CWnd* pFrame = pView ? pView->GetParentFrame() : nullptr;
  CFormViews* pViews = GetFormViews();
  if (!pFrame || !pViews || !pView->GetSchemaAdapter() || !doc.GetSchema())
    return;
  char id[40];
  snprintf(id, sizeof id, "%#.8x%d", unsigned(reinterpret_cast<uintptr_t>(pFrame->GetSafeHwnd())),
           int(time(nullptr)));
  doc.GetSchema()->SetWindowIdText(id);
  pViews->RegisterWindow(*pView->GetSchemaAdapter(), id, parentId);
}

}  // namespace

CFormWindows::CFormWindows(CFormWindowMaker& maker, CAppAdapter* pSession) : m_maker(maker), m_pSession(pSession) {}

void CFormWindows::Forget(CMDIFormDoc* pDoc)
{
  m_windows.erase(std::remove(m_windows.begin(), m_windows.end(), pDoc), m_windows.end());
}

CMDIFormDoc* CFormWindows::OpenSubmitWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                            CZQStatusList* pStatus)
{
  info.SetMode(COpenWindowInfo::kSubmit);
  return OpenFormWindow(pszForm, pszServer, info, pStatus);
}

CMDIFormDoc* CFormWindows::OpenSearchWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                            CZQStatusList* pStatus)
{
  info.SetMode(COpenWindowInfo::kSearch);
  return OpenFormWindow(pszForm, pszServer, info, pStatus);
}

CMDIFormDoc* CFormWindows::OpenFormWindow(const char* pszForm, const char* pszServer, COpenWindowInfo& info,
                                          CZQStatusList* pStatus)
{
  CMDIFormDoc* pDoc = m_maker.NewFormWindow(info.GetMode());
  if (!pDoc)
    return nullptr;
  m_windows.push_back(pDoc);
  CAppAdapter* pSession = info.GetSession() ? info.GetSession() : m_pSession;
  if (CAppSessions* pSessions = GetAppSessions(); !pSession && pSessions)
    pSession = pSessions->GetDefaultSession();
  pDoc->AttachSession(pSession, 1, pDoc->GetFormView());
  RegisterFormWindow(*pDoc, *info.GetParentWindowId());
  pDoc->SetGuide(info.GetOpenContext());
  CZQStatusList local;
  CZQStatusList& status = pStatus ? *pStatus : local;
  const CZQNameType* pView = info.GetViewName();
  SymbolBase* pFocus = nullptr;
  // The cached definition, checked against the server, in the compact
  // property store; the connection's locale.
  const bool bOpened =
      pDoc->OpenForm(pszForm, pszServer, status, info.GetActivate() ? 1 : 0, pView ? pView->GetName() : nullptr,
                     false, true, false, info.GetOverrideFill(), info.GetFillDefaults(), 1, info.GetRunOnLoaded(),
                     info.GetFromWorkflow(), info.GetEntryPoint(), info.GetKeepFocus(), &pFocus, true, "");
  info.SetFocusSymbol(pFocus);
  if (!bOpened) {
    // A window whose workflow refused the open has posted its own close.
    if (!pDoc->IsCloseConfirmed()) {
      Forget(pDoc);
      m_maker.CloseFormWindow(*pDoc);
    }
    return nullptr;
  }
  if (CMDIFormView* pFormView = pDoc->GetFormView()) {
    pFormView->TakeGlobalFieldValues(m_globals, false);
    auto* pFrame = dynamic_cast<CUserChildFrame*>(pFormView->GetParentFrame());
    if (pFrame && info.GetPollingInterval() > 0)
      pFrame->SetAutoRefresh(true, info.GetPollingInterval());
  }
  pDoc->StartGuides();
  return pDoc;
}

bool CFormWindows::CloseAllWindows()
{
  m_bCloseErrorsIgnored = false;
  // Closing changes the list: each window of the list as it was is asked
  // once, when it is still open.
  const std::vector<CMDIFormDoc*> windows = m_windows;
  for (CMDIFormDoc* pDoc : windows) {
    if (std::find(m_windows.begin(), m_windows.end(), pDoc) == m_windows.end())
      continue;
    pDoc->SetAppExit(true);
    if (!pDoc->SaveModified()) {
      pDoc->SetAppExit(false);
      SetCloseErrorsIgnored();
      continue;
    }
    Forget(pDoc);
    m_maker.CloseFormWindow(*pDoc);
  }
  return !m_bCloseErrorsIgnored;
}

void CFormWindows::ShareGlobalFieldValue(CCSFieldInstance& field, CMDISchemaView* pOrigin, bool bKeep)
{
  if (!field.IsFirstGlobalRange())
    return;
  if (bKeep) {
    for (int i = m_globals.GetCount() - 1; i >= 0; --i)
      if (m_globals.GetItem(i)->GetFieldId() == field.GetFieldId())
        m_globals.DeleteAt(i);
    m_globals.AddCopy(field);
  }
  for (CMDIFormDoc* pDoc : m_windows) {
    CMDIFormView* pView = pDoc->GetFormView();
    if (pView && pView != pOrigin)
      pView->TakeGlobalFieldValue(field);
  }
}
