// CRefreshQueue: the one queue of the process in which form windows whose
// automatic refresh fell due wait for their turn. A search pumps messages,
// so other windows' timers fire while it runs: the queue waits while any
// search runs and refreshes its documents one after another, never two at
// once. A run is guarded as a whole, so a tick that arrives inside a
// refresh (a workflow message box, a search's own message loop) starts no
// second run, and a document whose window closes leaves the queue before
// it can be touched.
//
// The refresh of one document is the document's own Refresh (keeping the
// list's sort); the step and the clock can be replaced for tests.
#pragma once

#include <ctime>
#include <functional>
#include <vector>

class CMDIFormDoc;

class CRefreshQueue {
public:
  using Clock = std::function<time_t()>;
  // Refreshes the document (it stamps a new search time); false on failure.
  using RefreshStep = std::function<bool(CMDIFormDoc&)>;
  // Called after each document's refresh, while it is still queued.
  using AfterStep = std::function<void(CMDIFormDoc&)>;

  static CRefreshQueue& Get();

  time_t Now() const { return m_clock ? m_clock() : time(nullptr); }
  // Null restores the system clock.
  void SetClock(Clock clock) { m_clock = std::move(clock); }
  // Null restores the document's own refresh.
  void SetRefreshStep(RefreshStep step) { m_refresh = std::move(step); }

  // Set while a search runs anywhere in the process (the document's
  // searches set and clear it); the queue waits.
  void SetSearchActive(bool bActive) { m_bSearchActive = bActive; }
  bool IsSearchActive() const { return m_bSearchActive; }
  bool IsRunning() const { return m_bRunning; }

  // Queues the document unless it is queued already; false then.
  bool Add(CMDIFormDoc* pDoc);
  bool Contains(const CMDIFormDoc* pDoc) const;
  // A document that goes away (its window closed) leaves the queue.
  void Forget(const CMDIFormDoc* pDoc);
  bool IsEmpty() const { return m_docs.empty(); }

  // Unless a search or a run is active: refreshes the documents from the
  // head in turn, each followed by `after`, until the queue is empty.
  void Run(const AfterStep& after);

private:
  std::vector<CMDIFormDoc*> m_docs;
  Clock m_clock;
  RefreshStep m_refresh;
  bool m_bSearchActive = false;
  bool m_bRunning = false;
};
