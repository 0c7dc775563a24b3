// The search files after the saved searches changed (see searchfiles.h).
#include "searchfiles.h"

#include "csworkspace.h"
#include "userapp.h"
#include "zfccentral.h"

namespace {

constexpr int kSearchFileKind = 3;

}  // namespace

void MarkSavedSearchesModified(CUserWorkspace& workspace)
{
  CUserApp* pApp = GetUserApp();
  CGNString path;
  if (pApp && pApp->HasServerPreferences() && workspace.GetSavedSearchFilePath(path))
    pApp->MarkLocalModified("Search Files", path);
}

void StoreSearchFilesCentrally(CUserWorkspace& workspace)
{
  CUserApp* pApp = GetUserApp();
  int nStoreAtExit = 0;
  if (!pApp || !pApp->HasCentralFiles() || !GetCentralFileStoreMode(kSearchFileKind, nStoreAtExit) ||
      nStoreAtExit != 0)
    return;
  CZQServer* pServer = pApp->GetCentralFileServer();
  CZQStatusList status;
  workspace.SaveSearchFiles(status);
  CGNString saved, recent;
  if (!pServer || !pApp->HasCentralFiles() || !workspace.GetSavedSearchFilePath(saved) ||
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
