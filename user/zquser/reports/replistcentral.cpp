// The report style list and the preference server: a chosen style is
// fetched again when its kind refreshes on use, a saved one is recorded as
// changed here and stored (now or at the end of the program), and a
// deleted one is deleted there too (see replist.h).
#include "appsessions.h"
#include "centralfiles.h"
#include "csrepdef.h"
#include "replist.h"
#include "zfccentral.h"

namespace {

// The central-file kind of a style kind: report styles and external
// reports; -1 for the others.
int CentralKind(int nStyleKind)
{
  return nStyleKind == 0 ? kCentralZQReports : nStyleKind == 1 ? kCentralCrystalReports : -1;
}

CCentralFiles* CentralFilesInUse()
{
  CAppSessions* pApp = GetAppSessions();
  CCentralFiles* pCentral = GetCentralFiles();
  return pApp && pCentral && pApp->HasServerPreferences() && pCentral->HasCentralFiles() ? pCentral : nullptr;
}

}  // namespace

void CRepList::RefreshFromServer(int nEntry)
{
  CCentralFiles* pCentral = CentralFilesInUse();
  CSavedReportList* pList = GetStyleList();
  const int nKind = CentralKind(m_nKind);
  if (!pCentral || !pList || nKind < 0 || nEntry <= 0 || !pCentral->GetCentralFileServer())
    return;
  CGNString path;
  path.MakeFilePath(CGNString(pList->GetFolder(nEntry)), CGNString(pList->GetFileName(nEntry)));
  pCentral->RefreshCentralFile(nKind, path);
  ReloadStyles();
}

void CRepList::StoreSavedStyle(const CGNString& path, const CGNString& oldName)
{
  CCentralFiles* pCentral = CentralFilesInUse();
  if (!pCentral)
    return;
  pCentral->MarkLocalModified("ZQ Reports", path);
  CZQServer* pServer = pCentral->GetCentralFileServer();
  CSavedReportList* pList = GetStyleList();
  if (!pServer || !pList)
    return;
  // The style's name as the reloaded list has it.
  CGNString newName = oldName;
  for (int i = 1; i < pList->GetCount(); ++i) {
    CGNString entryPath;
    entryPath.MakeFilePath(CGNString(pList->GetFolder(i)), CGNString(pList->GetFileName(i)));
    if (entryPath.IsEqualNoCase(path))
      newName = pList->GetName(i);
  }
  const bool bRenamed = newName != oldName;
  int nStoreAtExit = 0;
  const bool bDeferred = GetCentralFileStoreMode(kCentralZQReports, nStoreAtExit) && nStoreAtExit;
  if (bRenamed && !bDeferred)
    GetCentralFileList()->RenameFile(oldName, newName, kCentralZQReports, nullptr);
  pCentral->StoreCentralFile(kCentralZQReports, path, &newName);
  if (bRenamed && bDeferred)
    GetCentralFileList()->RenameFile(oldName, newName, kCentralZQReports, pServer);
}

void CRepList::DeleteFromServer(const CGNString& path, int nStyleKind)
{
  CCentralFiles* pCentral = CentralFilesInUse();
  CZQServer* pServer = pCentral ? pCentral->GetCentralFileServer() : nullptr;
  const int nKind = CentralKind(nStyleKind);
  if (!pServer || nKind < 0)
    return;
  CGNStringList paths;
  paths.AddItem(path);
  GetCentralFileList()->DeleteFiles(pServer, nullptr, &paths, nKind, nullptr);
}
