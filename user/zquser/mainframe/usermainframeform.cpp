// The main window as the form windows' host: each request of a form window
// goes to the status bar, the standard toolbar or the docked form toolbars.
#include "usermainframe.h"

#include <array>
#include <cstring>

#include "afxmdi.h"

void CUserMainFrame::SetServerPaneText(const char* pszServer) { SetServerPane(pszServer); }

void CUserMainFrame::LoadMainToolBar(UINT id)
{
  // The frame's layout reads a bar's window and its last button's far
  // corner. The modes' toolbars are alike in both, and laying the frame out
  // again would cost every switch of a form window's mode.
  auto extent = [this] {
    RECT rc[2]{};
    m_wndToolBar.GetWindowRect(&rc[0]);
    if (const int n = m_wndToolBar.GetCount())
      m_wndToolBar.GetItemRect(n - 1, &rc[1]);
    return std::to_array(rc);
  };
  const auto before = extent();
  if (!m_wndToolBar.LoadToolBar(id))
    return;
  const auto after = extent();
  if (std::memcmp(before.data(), after.data(), sizeof before) != 0)
    RecalcLayout();
}

void CUserMainFrame::ShowFormToolBar(CFrameWnd* pFrame, bool bAlways)
{
  ShowUserBarOf(dynamic_cast<CMDIChildWnd*>(pFrame), bAlways);
}

void CUserMainFrame::RegisterFormToolBar(CFrameWnd* pFrame, CToolBar* pBar)
{
  RegisterUserBar(dynamic_cast<CMDIChildWnd*>(pFrame), pBar);
}

void CUserMainFrame::UnregisterFormToolBar(CFrameWnd* pFrame)
{
  UnregisterUserBar(dynamic_cast<CMDIChildWnd*>(pFrame));
}

void CUserMainFrame::SetStatusTexts(const char* pszMessage, const char* pszPane1)
{
  SetMessageText(pszMessage);
  SetPaneText(1, pszPane1);
}
