// The main frame's part of a login: what a new login closes first, and
// what a finished one shows (the user, the saved place and bar layout).
#include "appsessions.h"
#include "usermainframe.h"
#include "windowlayout.h"
#include "zdockstate.h"

bool CUserMainFrame::CloseForNewLogin()
{
  SaveToolbars();
  return CloseAllChildren(true);
}

int CUserMainFrame::ShowLogin(const char* pszUser)
{
  SetUserPane(pszUser);
  int nShow = -1;
  RestoreMainFrameLayout(&nShow, nullptr);
  CAppSessions* pSessions = GetAppSessions();
  ZDockState state(pSessions ? pSessions->GetPreferenceSet() : nullptr);
  state.Load("Toolbars");
  if (state.m_arrBarInfo.GetSize() > 0)
    SetDockState(state);
  return nShow;
}
