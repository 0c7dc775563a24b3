// The results pane's commands from the main window's menu. The alert
// list's "&Alerts" menu is merged into the menu bar (before "Window") while
// the alert list is the active window and taken out again when it is not,
// since the form windows share their menu; its commands act on the selected
// alerts whichever pane is active. Print prints the results pane while it
// is the active pane (else the form view prints the form). Reporting opens
// the results pane's report window.
#include "childframe.h"

#include <set>
#include <vector>

#include "afxids.h"
#include "afxmenu.h"
#include "formdoc.h"
#include "resultsview.h"
#include "zquserres.h"
#include "zutils.h"

namespace {

bool IsAlertCommand(UINT id)
{
  return id == ID_RESULTS_DETAILS || id == ID_RESULTS_MARK_READ || id == ID_RESULTS_MARK_UNREAD ||
         id == ID_RESULTS_DELETE;
}

}  // namespace

void CUserChildFrame::InstallAlertMenu()
{
  CMDIFormDoc* pDoc = GetFormDocument();
  CMDIFrameWnd* pMain = GetMDIFrame();
  HMENU hBar = pMain ? ::GetMenu(pMain->m_hWnd) : nullptr;
  if (!pDoc || !pDoc->IsMultiServer() || !hBar || m_hAlertMenu)
    return;
  CMenu alerts;
  if (!alerts.LoadMenu(IDR_ALERT_MENU))
    return;
  std::set<HMENU> before;
  for (int i = 0; i < GetMenuItemCount(hBar); ++i)
    before.insert(GetSubMenu(hBar, i));
  CMenu bar;
  bar.Attach(hBar);
  ZMergeMenu(&bar, &alerts, true);
  bar.Detach();
  for (int i = 0; i < GetMenuItemCount(hBar) && !m_hAlertMenu; ++i)
    if (HMENU hPopup = GetSubMenu(hBar, i); hPopup && !before.count(hPopup))
      m_hAlertMenu = hPopup;
  ::DrawMenuBar(pMain->m_hWnd);
}

void CUserChildFrame::RemoveAlertMenu()
{
  HMENU hPopup = m_hAlertMenu;
  m_hAlertMenu = nullptr;
  CMDIFrameWnd* pMain = GetMDIFrame();
  if (!hPopup || !pMain)
    return;
  // The popup stays in the menu it was merged into, which the main window
  // may no longer show.
  for (HMENU hBar : {::GetMenu(pMain->m_hWnd), m_hMenuShared})
    for (int i = hBar ? GetMenuItemCount(hBar) - 1 : -1; i >= 0; --i)
      if (GetSubMenu(hBar, i) == hPopup) {
        DeleteMenu(hBar, UINT(i), MF_BYPOSITION);
        ::DrawMenuBar(pMain->m_hWnd);
        return;
      }
}

BOOL CUserChildFrame::RouteAlertCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO*)
{
  CMDIFormDoc* pDoc = GetFormDocument();
  auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView);
  if (!IsAlertCommand(id) || !pDoc || !pDoc->IsMultiServer() || !pResults || !pResults->m_hWnd)
    return FALSE;
  // Each acts on the selected alerts: enabled with a row selected.
  if (code == CN_UPDATE_COMMAND_UI) {
    std::vector<int> entries;
    pResults->GetSelectedEntries(entries);
    if (extra)
      static_cast<CCmdUI*>(extra)->Enable(!entries.empty());
    return TRUE;
  }
  if (code != CN_COMMAND)
    return FALSE;
  pResults->SendMessage(WM_COMMAND, id);
  return TRUE;
}

BOOL CUserChildFrame::RoutePrintToResults(UINT id, int code, void* extra)
{
  if (id != ID_FILE_PRINT || !m_pResultsView || !m_pResultsView->m_hWnd)
    return FALSE;
  // The pane prints when it is the active view or holds the focus (its
  // list, clicked, takes the focus without making the pane active).
  const HWND hFocus = ::GetFocus();
  const bool bFocused = hFocus && (hFocus == m_pResultsView->m_hWnd || ::IsChild(m_pResultsView->m_hWnd, hFocus));
  if (GetActiveView() != m_pResultsView && !bFocused)
    return FALSE;
  if (code == CN_UPDATE_COMMAND_UI) {
    if (extra)
      static_cast<CCmdUI*>(extra)->Enable(TRUE);
    return TRUE;
  }
  if (code != CN_COMMAND)
    return FALSE;
  // The pane takes its print command as a window message.
  m_pResultsView->SendMessage(WM_COMMAND, id);
  return TRUE;
}

void CUserChildFrame::OnReporting()
{
  if (auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView))
    pResults->OpenReportWindow();
}

void CUserChildFrame::OnUpdateReporting(CCmdUI* pUI)
{
  if (auto* pResults = dynamic_cast<CResultsView*>(m_pResultsView))
    pResults->UpdateReporting(pUI);
  else
    pUI->Enable(FALSE);
}
