// The session's slots of the program's start page and object list: the
// home page, and the entry points the services open as guides, which join
// the recent entry points (kind 12 of the object list).
#include "homepage.h"
#include "qdksession.h"
#include "recentlists.h"

void CQDKSession::OpenHomePage()
{
  if (CHomePage* pHome = GetHomePage())
    pHome->OpenHomePage(0);
}

void CQDKSession::AddRecentEntryPoint(const CGNString& name, const CGNString& server, const CGNString& label)
{
  if (CRecentLists* pLists = GetRecentLists())
    pLists->AddRecentEntryPoint(name, server, label, 12);
}
