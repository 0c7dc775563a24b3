// The session manager: ids, creation, look-up and the end of sessions.
#include "qdksessionmgr.h"

#include <cstdlib>
#include <ctime>
#include <new>

#include "afxdoc.h"
#include "afxview.h"
#include "appsessions.h"
#include "csworkspace.h"

namespace {

// The last id given out; the first session of a run starts above it.
long g_lastSessionId = 1;

// The API session settings of the user client (session variables 7 and 8).
constexpr int kClientType = 3;
constexpr int kVariable8 = 1;

}  // namespace

CQDKSessionMgr::~CQDKSessionMgr()
{
  for (int i = 0; i < m_sessions.GetCount(); ++i)
    delete m_sessions.GetItem(i);
}

long CQDKSessionMgr::NewSessionId()
{
  if (g_lastSessionId == 1)
    srand(static_cast<unsigned>(time(nullptr)));
  g_lastSessionId += rand() % 100 + 1;
  return g_lastSessionId;
}

CQDKSession* CQDKSessionMgr::CreateSession(long option, long* pId, bool bInteractive, bool bApiLogging,
                                           CZQStatusList& status)
{
  auto* pSession = new (std::nothrow) CQDKSession(this, NewSessionId(), m_pEnv, bInteractive ? 1 : 0, option);
  if (!pSession)
    return nullptr;
  // A session whose API session did not start could reach no server: it
  // is not kept, and the caller says why.
  // The API records its calls by itself when its logging variable asks;
  // without API logging that recording is ended at once.
  CUserWorkspace* pWorkspace = pSession->GetWorkspace();
  if (!pWorkspace || !pWorkspace->Initialize(status, kClientType, kVariable8, !bApiLogging)) {
    delete pSession;
    return nullptr;
  }
  m_sessions.AddItem(pSession);
  if (pId)
    *pId = pSession->GetId();
  PublishDefault();
  return pSession;
}

CQDKSession* CQDKSessionMgr::FindSession(long id) const
{
  int i = IndexOfSession(id);
  return i < 0 ? nullptr : m_sessions.GetItem(i);
}

int CQDKSessionMgr::IndexOfSession(long id) const
{
  for (int i = 0; i < m_sessions.GetCount(); ++i)
    if (m_sessions.GetItem(i)->GetId() == id)
      return i;
  return -1;
}

CQDKSession* CQDKSessionMgr::GetDefaultSession() const
{
  return m_sessions.GetCount() > 0 ? m_sessions.GetItem(0) : nullptr;
}

bool CQDKSessionMgr::CloseHiddenDocuments(CQDKSession& session)
{
  bool bAllClosed = true;
  CDocumentList& documents = session.GetDocumentList();
  for (int i = documents.GetCount() - 1; i >= 0; --i) {
    CDocument* pDocument = documents.GetItem(i);
    bool bShown = false;
    for (POSITION pos = pDocument->GetFirstViewPosition(); pos && !bShown;) {
      CView* pView = pDocument->GetNextView(pos);
      bShown = pView && pView->m_hWnd && pView->IsWindowVisible();
    }
    if (bShown) {
      bAllClosed = false;
      continue;
    }
    // The document leaves the session's list as it closes.
    session.RemoveDocument(pDocument);
    pDocument->OnCloseDocument();
  }
  return bAllClosed;
}

void CQDKSessionMgr::EndSession(CQDKSession& session)
{
  CZQStatusList status;
  if (CUserWorkspace* pWorkspace = session.GetWorkspace())
    pWorkspace->Terminate(status);
}

int CQDKSessionMgr::RemoveSession(long id)
{
  int i = IndexOfSession(id);
  if (i < 0)
    return 0;
  CQDKSession* pSession = m_sessions.GetItem(i);
  if (!CloseHiddenDocuments(*pSession))
    return 0;
  EndSession(*pSession);
  m_sessions.DeleteItem(i);
  delete pSession;
  PublishDefault();
  return 1;
}

void CQDKSessionMgr::CloseAllSessions()
{
  for (int i = m_sessions.GetCount() - 1; i >= 0; --i) {
    CQDKSession* pSession = m_sessions.GetItem(i);
    m_sessions.DeleteItem(i);
    EndSession(*pSession);
    CDocumentList& documents = pSession->GetDocumentList();
    while (documents.GetCount() > 0) {
      CDocument* pDocument = documents.GetItem(documents.GetCount() - 1);
      pSession->RemoveDocument(pDocument);
      pDocument->OnCloseDocument();
    }
    delete pSession;
  }
  PublishDefault();
}

void CQDKSessionMgr::PublishDefault() const
{
  if (CAppSessions* pSessions = GetAppSessions())
    pSessions->SetDefaultSession(GetDefaultSession());
}
