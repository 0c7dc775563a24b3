// The search files after the saved searches changed (see searchfiles.h).
#include "searchfiles.h"

#include "appsessions.h"
#include "centralfiles.h"
#include "csworkspace.h"

void MarkSavedSearchesModified(CUserWorkspace& workspace)
{
  CAppSessions* pApp = GetAppSessions();
  CCentralFiles* pCentral = GetCentralFiles();
  CGNString path;
  if (pApp && pCentral && pApp->HasServerPreferences() && workspace.GetSavedSearchFilePath(path))
    pCentral->MarkLocalModified("Search Files", path);
}

void StoreSearchFilesCentrally(CUserWorkspace& workspace)
{
  // Selector 1: only when search files are not kept for the end.
  if (CCentralFiles* pCentral = GetCentralFiles())
    pCentral->StoreSearchFiles(workspace, 1);
}
