// The main toolbar's update with a minimized form window, its help hit
// test, its resources by window mode, and the macro bar's list.
#include "mainframetoolbar.h"

#include <set>

#include "afxapp.h"
#include "afxmdi.h"
#include "afxscroll.h"
#include "mainframeres.h"
#include "zquserres.h"

namespace {

constexpr int kMacroListGap = 155;        // pixels
constexpr int kMacroListDropHeight = 100;  // pixels

// The ids of the items of the frame's Edit, View and Actions menus.
void CollectGreyMenuItems(HMENU menu, std::set<UINT>& ids)
{
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    char title[128] = "";
    GetMenuStringA(menu, UINT(i), title, sizeof title, MF_BYPOSITION);
    HMENU popup = GetSubMenu(menu, i);
    if (!popup || !IsMinimizedGreyTitle(title))
      continue;
    int items = GetMenuItemCount(popup);
    for (int j = 0; j < items; ++j) {
      UINT id = GetMenuItemID(popup, j);
      if (id != 0 && id != UINT(-1) && id != AFX_IDW_TOOLBAR && id != ID_VIEW_STATUS_BAR && id != ID_USER_MACRO_BAR)
        ids.insert(id);
    }
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CMainFrameToolBar, CToolBar)
  ON_MESSAGE(WM_HELPHITTEST, &CMainFrameToolBar::OnHelpHitTest)
END_MESSAGE_MAP()

bool IsMinimizedGreyTitle(const CString& title)
{
  static const UINT kTitles[] = {IDS_USER_MENU_EDIT, IDS_USER_MENU_VIEW, IDS_USER_MENU_ACTIONS};
  for (UINT id : kTitles) {
    CString text;
    if (text.LoadString(id) && text == title)
      return true;
  }
  return false;
}

bool EndsMinimizedGrey(UINT id)
{
  return id == AFX_IDW_TOOLBAR || id == ID_VIEW_STATUS_BAR || id == ID_USER_MACRO_BAR ||
         id == ID_USER_RECENT_NEW_FIRST || id == ID_USER_RECENT_SEARCH_FIRST || id == ID_USER_RECENT_ENTRY_FIRST;
}

UINT CMainFrameToolBar::ToolbarForMode(int nMode)
{
  switch (nMode) {
  case 1:
  case 3:
    return IDR_USER_MAINFRAME;
  case 2:
    return IDR_TOOLBAR_SEARCH;
  case 4:
  case 5:
    return IDR_TOOLBAR_MODIFY;
  case 6:
  case 7:
    return IDR_TOOLBAR_MODE6;
  default:
    return 0;
  }
}

void CMainFrameToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler)
{
  CWinApp* pApp = AfxGetApp();
  auto* pFrame = pApp ? dynamic_cast<CMDIFrameWnd*>(pApp->m_pMainWnd) : nullptr;
  CMDIChildWnd* pChild = pFrame ? pFrame->MDIGetActive() : nullptr;
  if (!pChild || !::IsIconic(pChild->m_hWnd)) {
    CToolBar::OnUpdateCmdUI(pTarget, bDisableIfNoHandler);
    return;
  }
  std::set<UINT> grey;
  CollectGreyMenuItems(::GetMenu(pFrame->m_hWnd), grey);
  for (int i = 0; i < GetCount(); ++i) {
    UINT id = GetItemID(i);
    if (id && grey.count(id))
      SendMessage(TB_ENABLEBUTTON, id, MAKELPARAM(FALSE, 0));
  }
}

LRESULT CMainFrameToolBar::OnHelpHitTest(WPARAM, LPARAM lParam)
{
  POINT pt{short(LOWORD(lParam)), short(HIWORD(lParam))};
  int index = int(SendMessage(TB_HITTEST, 0, LPARAM(&pt)));
  if (index < 0 || index >= GetCount())
    return 0;
  UINT id = GetItemID(index);
  return id ? 0x10000 + id : 0;
}

BOOL CMacroToolBar::CreateMacroList()
{
  int cancel = CommandToIndex(ID_USER_CANCEL_RECORDING);
  if (cancel >= 0)
    SetButtonInfo(cancel, ID_USER_CANCEL_RECORDING, BTNS_SEP, 1);
  int index = CommandToIndex(ID_USER_MACRO_LIST);
  if (index < 0)
    return FALSE;
  SetButtonInfo(index, ID_USER_MACRO_LIST, BTNS_SEP, kMacroListGap);
  CString title;
  title.LoadString(IDS_MACRO_BAR_TITLE);
  SetWindowText(title);
  m_bListWanted = true;
  return IsVisible() ? MakeMacroList() : TRUE;
}

BOOL CMacroToolBar::MakeMacroList()
{
  if (m_macros.m_hWnd)
    return TRUE;
  RECT rc{};
  GetItemRect(CommandToIndex(ID_USER_MACRO_LIST), &rc);
  rc.bottom = rc.top + kMacroListDropHeight;
  if (!m_macros.Create("COMBOBOX", nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL,
                       rc, this, IDC_USER_MACRO_COMBO))
    return FALSE;
  m_macros.SendMessage(WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
  return TRUE;
}

LRESULT CMacroToolBar::OnShowBar(WPARAM bShow, LPARAM)
{
  // Sent before the bar shows: the list shows with it.
  if (bShow && m_bListWanted)
    MakeMacroList();
  return Default();
}
