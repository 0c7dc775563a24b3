// The main window as the form windows' host: each request of a form window
// goes to the status bar, the standard toolbar or the docked form toolbars.
#include "usermainframe.h"

#include "afxmdi.h"

void CUserMainFrame::SetServerPaneText(const char* pszServer) { SetServerPane(pszServer); }

void CUserMainFrame::LoadMainToolBar(UINT id)
{
  if (m_wndToolBar.LoadToolBar(id))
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
