// The process's queue of automatic search refreshes.
#include "refreshqueue.h"

#include <algorithm>

#include "formdoc.h"

CRefreshQueue& CRefreshQueue::Get()
{
  static CRefreshQueue queue;
  return queue;
}

bool CRefreshQueue::Add(CMDIFormDoc* pDoc)
{
  if (!pDoc || Contains(pDoc))
    return false;
  m_docs.push_back(pDoc);
  return true;
}

bool CRefreshQueue::Contains(const CMDIFormDoc* pDoc) const
{
  return std::find(m_docs.begin(), m_docs.end(), pDoc) != m_docs.end();
}

void CRefreshQueue::Forget(const CMDIFormDoc* pDoc) { std::erase(m_docs, pDoc); }

void CRefreshQueue::Run(const AfterStep& after)
{
  if (m_bSearchActive || m_bRunning)
    return;
  // The searches of the run clear the search flag when they end; the run's
  // own flag keeps holding until the queue is empty.
  struct Guard {
    CRefreshQueue& queue;
    explicit Guard(CRefreshQueue& q) : queue(q) { queue.m_bRunning = queue.m_bSearchActive = true; }
    ~Guard() { queue.m_bRunning = queue.m_bSearchActive = false; }
  } guard(*this);
  while (!m_docs.empty()) {
    CMDIFormDoc* pDoc = m_docs.front();
    if (m_refresh)
      m_refresh(*pDoc);
    else
      pDoc->Refresh(false);
    // The refresh may have closed the window: only a document still at the
    // head is followed up and taken off.
    if (!m_docs.empty() && m_docs.front() == pDoc) {
      if (after)
        after(*pDoc);
      m_docs.erase(m_docs.begin());
    }
  }
}
