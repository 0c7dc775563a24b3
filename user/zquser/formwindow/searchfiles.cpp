// The search files after the saved searches changed (see searchfiles.h).
#include "searchfiles.h"

#include "appsessions.h"
#include "centralfiles.h"
#include "csworkspace.h"
#include "zfccentral.h"

namespace {

constexpr int kSearchFileKind = 3;

}  // namespace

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
  CCentralFiles* pCentral = GetCentralFiles();
  int nStoreAtExit = 0;
  if (!pCentral || !pCentral->HasCentralFiles() || !GetCentralFileStoreMode(kSearchFileKind, nStoreAtExit) ||
      nStoreAtExit != 0)
    return;
  CZQServer* pServer = pCentral->GetCentralFileServer();
  CZQStatusList status;
  workspace.SaveSearchFiles(status);
  CGNString saved, recent;
  if (!pServer || !pCentral->HasCentralFiles() || !workspace.GetSavedSearchFilePath(saved) ||
      !workspace.GetRecentSearchFilePath(recent))
    return;
  CGNString savedName, recentName;
  savedName.sprintf("%s%s", workspace.GetUserName(), "_saved");
  recentName.sprintf("%s%s", workspace.GetUserName(), "_recent");
  CGNStringList names, paths;
  names.AddItem(savedName);
  names.AddItem(recentName);
  paths.AddItem(saved);
  paths.AddItem(recent);
  GetCentralFileList()->StoreFiles(pServer, &names, &paths, kSearchFileKind, nullptr, 1, false);
}
