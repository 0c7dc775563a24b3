// The results pane's menus: the context menu of the selected rows (the
// results list's, or the alert list's) with a sort item per column, and the
// header menu of the column under the mouse. The chosen command is carried
// out here: the pane's own commands by the pane, the others by the frame,
// so that the per-column sort ids never reach the frame's Fields menu of
// the same numbers.
#include "childframe.h"
#include "formdoc.h"
#include "osres.h"
#include "resultsview.h"
#include "zquserres.h"

namespace {

// The "&Sort" popup's position in each menu.
constexpr int kResultsSortItem = 9, kAlertSortItem = 3;
// The document's menu flag of printing.
constexpr int kPrintFlag = 409;

void CheckItem(HMENU menu, UINT id, bool bChecked)
{
  ::CheckMenuItem(menu, id, MF_BYCOMMAND | (bChecked ? MF_CHECKED : MF_UNCHECKED));
}

void EnableItem(HMENU menu, UINT id, bool bEnabled)
{
  ::EnableMenuItem(menu, id, MF_BYCOMMAND | (bEnabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

CUserChildFrame* CResultsView::GetChildFrame() const
{
  return m_hWnd ? dynamic_cast<CUserChildFrame*>(GetParentFrame()) : nullptr;
}

void CResultsView::SetAlertList(int b)
{
  m_bAlertList = b;
  // The alert query is set up once the window was activated: the menu bar
  // takes the alert list's menu now.
  CUserChildFrame* pFrame = GetChildFrame();
  CMDIFrameWnd* pMain = pFrame ? pFrame->GetMDIFrame() : nullptr;
  if (b && pMain && pMain->MDIGetActive() == pFrame)
    pFrame->InstallAlertMenu();
}

void CResultsView::ApplyPaneMenuStates(HMENU menu)
{
  CUserChildFrame* pFrame = GetChildFrame();
  if (pFrame)
    EnableItem(menu, ID_RESULTS_HIDE, pFrame->IsPaneVisible(CUserChildFrame::kDetailsPane));
  if (m_bAlertList)
    EnableItem(menu, ID_RESULTS_RESET, false);
}

bool CResultsView::BuildContextMenu(CMenu& menu)
{
  CMDIFormDoc* pDoc = GetDocument();
  if (!pDoc || !m_wndList.m_hWnd || m_wndList.GetSelectedCount() == 0)
    return false;
  const bool bAlert = pDoc->IsMultiServer();
  if (!menu.LoadMenu(bAlert ? IDR_RESULTS_ALERT_MENU : IDR_RESULTS_ITEM_MENU))
    return false;
  HMENU popup = menu.GetSubMenu(0);
  if (!bAlert)
    EnableItem(popup, ID_RESULTS_PRINT, pDoc->IsMenuFlagSet(kPrintFlag));
  else
    EnableItem(popup, ID_RESULTS_DETAILS, CanOpenSelectedAlert());
  HMENU sort = ::GetSubMenu(popup, bAlert ? kAlertSortItem : kResultsSortItem);
  std::vector<WORD> widths;
  m_wndHeader.GetWidths(widths);
  CGNString ascending, descending;
  OSLoadString(ascending, IDS_RESULTS_SORT_ASCENDING);
  OSLoadString(descending, IDS_RESULTS_SORT_DESCENDING);
  bool bSeparated = false;
  for (int i = 0; sort && i < pDoc->GetColumns().GetCount() && i < int(widths.size()); ++i) {
    if (widths[size_t(i)] == 0)
      continue;
    if (!bSeparated)
      ::AppendMenuA(sort, MF_SEPARATOR, 0, nullptr);
    bSeparated = true;
    HMENU orders = ::CreatePopupMenu();
    const UINT idAscending = UINT(ID_RESULTS_SORT_FIRST + 2 * i);
    ::AppendMenuA(orders, MF_STRING, idAscending, ascending);
    ::AppendMenuA(orders, MF_STRING, idAscending + 1, descending);
    if (i == m_wndList.GetSortColumn())
      CheckItem(orders, m_wndList.IsDescending() ? idAscending + 1 : idAscending, true);
    CGNString title;
    GetColumnTitle(i, title);
    ::AppendMenuA(sort, MF_POPUP | MF_STRING, UINT_PTR(orders), title);
  }
  ApplyPaneMenuStates(popup);
  return true;
}

bool CResultsView::BuildHeaderMenu(CMenu& menu)
{
  if (!menu.LoadMenu(IDR_RESULTS_HEADER_MENU))
    return false;
  HMENU popup = menu.GetSubMenu(0);
  ApplyPaneMenuStates(popup);
  if (m_wndHeader.GetMenuColumn() == m_wndList.GetSortColumn()) {
    CheckItem(popup, ID_RESULTS_SORT_ASCENDING, !m_wndList.IsDescending());
    CheckItem(popup, ID_RESULTS_SORT_DESCENDING, m_wndList.IsDescending() != 0);
  }
  return true;
}

void CResultsView::TrackPaneMenu(CMenu& menu, POINT screen)
{
  const UINT id = UINT(::TrackPopupMenu(menu.GetSubMenu(0), TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                                        screen.x, screen.y, 0, m_hWnd, nullptr));
  if (id != 0)
    RunPaneCommand(id);
}

void CResultsView::ShowContextMenu(POINT screen)
{
  CMenu menu;
  if (BuildContextMenu(menu))
    TrackPaneMenu(menu, screen);
  CheckEmptySelection();
}

void CResultsView::ShowHeaderMenu(POINT screen)
{
  CMenu menu;
  if (BuildHeaderMenu(menu))
    TrackPaneMenu(menu, screen);
}

void CResultsView::SortByColumn(int nColumn, bool bDescending)
{
  if (nColumn < 0 || nColumn >= m_wndHeader.GetColumnCount())
    return;
  m_wndHeader.SetMenuColumn(nColumn);
  m_wndList.SetSortColumn(nColumn);
  m_wndList.SetDescending(bDescending ? 1 : 0);
  m_wndList.SortRows();
}

void CResultsView::RunPaneCommand(UINT id)
{
  if (id >= ID_RESULTS_SORT_FIRST && id <= ID_RESULTS_SORT_LAST) {
    const int c = int(id - ID_RESULTS_SORT_FIRST);
    if (c < 2 * m_wndHeader.GetColumnCount())
      SortByColumn(c / 2, c % 2 != 0);
    return;
  }
  switch (id) {
  case ID_RESULTS_SORT_ASCENDING:
  case ID_RESULTS_SORT_DESCENDING:
    SortByColumn(m_wndHeader.GetMenuColumn(), id == ID_RESULTS_SORT_DESCENDING);
    return;
  case ID_RESULTS_RESET:
  case ID_RESULTS_DELETE:
  case ID_RESULTS_PRINT:
  case ID_RESULTS_OPEN:
  case ID_RESULTS_OPEN_RESULTS:
  case ID_RESULTS_DETAILS:
    SendMessage(WM_COMMAND, id, 0);
    return;
  case ID_RESULTS_HIDE:
    if (CUserChildFrame* pFrame = GetChildFrame())
      pFrame->SendMessage(WM_COMMAND, ID_PANE_RESULTS, 0);
    return;
  default:
    // The frame's commands (Auto Refresh) and those of the windows above.
    if (CUserChildFrame* pFrame = GetChildFrame())
      pFrame->SendMessage(WM_COMMAND, id, 0);
    return;
  }
}
