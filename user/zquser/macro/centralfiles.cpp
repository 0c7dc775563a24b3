// The central user files: their settings and state, their list made at
// login and stored at the end, and transfers of single files between the
// home folder and the preference server (see centralfiles.h).
#include "centralfiles.h"

#include <cstring>
#include <ctime>

#include "cappenv.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "osconfig.h"
#include "zfcpref.h"
#include "zfcprefstate.h"
#include "zlogin.h"

namespace {

struct CentralKind {
  const char* pszRefreshKey;
  const char* pszStoreKey;
  const char* pszSection;
  const char* pszExtension;
  const char* pszDefault;  // of both settings
  bool bMacroFolder;       // else the home folder
};

const CentralKind kCentralKinds[kCentralFileKinds] = {
    {"Macro Download", "Macro Upload", "Macros", "zqq", "1", true},
    {"ZQReport Download", "ZQReport Upload", "ZQ Reports", "zqr", "1", true},
    {"CReport Download", "CReport Upload", "Crystal Reports", "rpt", "1", true},
    {"Search Download", "Search Upload", "Search Files", "srh", "0", false},
    {"Data File Download", "Data File Upload", "User Data Files", "dat", "0", false},
    {"Customize Field Download", "Customize Field Upload", "Customized Field Defaults", "zqd", "1", false},
};

// False, with the target emptied, when the text does not fit.
template <size_t N>
bool CopyText(char (&target)[N], const char* pszText)
{
  size_t n = strlen(pszText);
  if (n >= N) {
    target[0] = 0;
    return false;
  }
  memcpy(target, pszText, n + 1);
  return true;
}

CGNStringList OneItem(const CGNString& text)
{
  CGNStringList list;
  list.AddItem(text);
  return list;
}

// The user's two search files: their central names (the user name and
// "_saved" or "_recent") and the paths the workspace writes them to.
bool SearchFiles(const CUserWorkspace& workspace, CGNStringList& names, CGNStringList& paths)
{
  CGNString saved, recent;
  if (!workspace.GetSavedSearchFilePath(saved) || !workspace.GetRecentSearchFilePath(recent))
    return false;
  CGNString savedName, recentName;
  savedName.sprintf("%s%s", workspace.GetUserName(), "_saved");
  recentName.sprintf("%s%s", workspace.GetUserName(), "_recent");
  names.AddItem(savedName);
  names.AddItem(recentName);
  paths.AddItem(saved);
  paths.AddItem(recent);
  return true;
}

CGNString FileNameOf(const CGNString& path)
{
  const char* pszPath = path;
  const char* pszSlash = strrchr(pszPath, '\\');
  return CGNString(pszSlash ? pszSlash + 1 : pszPath);
}

}  // namespace

CCentralFiles::CCentralFiles(CCentralFileHost& host) : m_host(host), m_centralFiles{} {}

bool CCentralFiles::MarkLocalModified(const char* pszKind, const CGNString& path)
{
  CAppAdapter* pSession = m_host.GetDefaultSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace || !pszKind || path.IsEmpty())
    return false;
  CGNString stateFile;
  stateFile.MakeFilePath(pWorkspace->GetHomeDirectory(), "ZQFile.ini");
  // Keyed by the full path, as the central-file list reads its records
  // (through the same ini layer, so a path holding "=" is found again).
  CGNString record = zfc::PrefStateRecord(uint32_t(time(nullptr)), "LOCAL_MODIFIED");
  return OSSetConfig(record, CGNString(pszKind), path, stateFile) != 0;
}

void CCentralFiles::LoadCentralFileSettings()
{
  CAppAdapter* pSession = m_host.GetDefaultSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CGNString home, macroFolder, ini;
  if (pWorkspace) {
    home = pWorkspace->GetHomeDirectory();
    ini = pWorkspace->GetUserIniPath();
    CGNStringList folders(10, 10);
    CAppEnv::GetMacroPathList(home, folders);
    if (folders.GetCount() > 0)
      macroFolder = *folders.GetItem(0);
  }
  IZQPreferenceSet* pPreferences = m_host.GetPreferenceSet();
  for (int i = 0; i < kCentralFileKinds; ++i) {
    const CentralKind& k = kCentralKinds[i];
    CentralFileType& row = m_centralFiles[i];
    CGNString refresh, store;
    pPreferences->GetPreferenceValue(k.pszRefreshKey, refresh, k.pszDefault, "Central File", ini);
    pPreferences->GetPreferenceValue(k.pszStoreKey, store, k.pszDefault, "Central File", ini);
    row.type = i;
    row.refreshSetting = int32_t((refresh.IsEmpty() ? CGNString(k.pszDefault) : refresh).Number());
    row.storeSetting = int32_t((store.IsEmpty() ? CGNString(k.pszDefault) : store).Number());
    CopyText(row.sectionName, k.pszSection);
    CopyText(row.extension, k.pszExtension);
    CopyText(row.localFolder, k.bMacroFolder ? macroFolder : home);
  }
}

CZQServer* CCentralFiles::GetPreferenceServer()
{
  CLoginOwner* pOwner = m_host.GetLoginOwner();
  if (!m_host.HasServerPreferences() || !pOwner)
    return nullptr;
  auto* pSet = dynamic_cast<CZQPreferenceSet*>(m_host.GetPreferenceSet());
  return pSet ? pOwner->GetServer(CString(pSet->GetServerName())) : nullptr;
}

CZQServer* CCentralFiles::GetCentralFileServer()
{
  return HasCentralFiles() && GetCentralFileList() ? GetPreferenceServer() : nullptr;
}

int CCentralFiles::KindOfFile(const CGNString& path) const
{
  const char* pszDot = strrchr(path, '.');
  if (!pszDot || strchr(pszDot, '\\'))
    return -1;
  for (int i = 0; i < kCentralFileKinds; ++i)
    if (_stricmp(pszDot + 1, kCentralKinds[i].pszExtension) == 0)
      return i;
  return -1;
}

void CCentralFiles::BeginCentralFiles()
{
  // Nothing of an earlier user's list stays.
  FreeCentralFileList();
  m_bCentralFiles = false;
  CAppAdapter* pSession = m_host.GetDefaultSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CZQServer* pServer = GetPreferenceServer();
  if (!pServer || !pWorkspace)
    return;
  LoadCentralFileSettings();
  CGNString statePath;
  statePath.MakeFilePath(pWorkspace->GetHomeDirectory(), "ZQFile.ini");
  bool bFound = false;
  CZQPreferenceFileListList* pList =
      CreateCentralFileList(pServer, m_centralFiles, kCentralFileKinds, statePath, bFound);
  m_bCentralFiles = pList && bFound;
  if (!m_bCentralFiles)
    return;
  // Selector 0: the kinds that refresh after login, every file of them;
  // selector 1: the search files, read next, when they refresh on use.
  pList->RefreshFiles(pServer, nullptr, nullptr, CZQPreferenceFileListList::kAllTypes, nullptr, 0, false,
                      CGNString(), nullptr);
  CGNStringList names, paths;
  if (SearchFiles(*pWorkspace, names, paths))
    pList->RefreshFiles(pServer, &names, nullptr, kCentralSearchFiles, nullptr, 1, false, CGNString(), nullptr);
}

void CCentralFiles::EndCentralFiles()
{
  CAppAdapter* pSession = m_host.GetDefaultSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  CZQServer* pServer = GetCentralFileServer();
  if (pServer && pWorkspace)
    StoreSearchFiles(*pWorkspace, 2);
  for (int i = 0; pServer && i < m_deferredTitles.GetCount() && i < m_deferredPaths.GetCount(); ++i) {
    const int nKind = KindOfFile(*m_deferredPaths.GetItem(i));
    if (nKind < 0)
      continue;
    CGNStringList names = OneItem(*m_deferredTitles.GetItem(i)), paths = OneItem(*m_deferredPaths.GetItem(i));
    // Selector 0, whatever the mode says now: it said "at the end" when
    // the file was written.
    GetCentralFileList()->StoreFiles(pServer, &names, &paths, nKind, nullptr, 0, false);
  }
  m_deferredTitles.Free();
  m_deferredPaths.Free();
  FreeCentralFileList();
  m_bCentralFiles = false;
}

void CCentralFiles::StoreSearchFiles(CUserWorkspace& workspace, int nSelector)
{
  int nStoreAtEnd = 0;
  if (!HasCentralFiles() || !GetCentralFileStoreMode(kCentralSearchFiles, nStoreAtEnd) ||
      nStoreAtEnd != (nSelector == 2 ? 1 : 0))
    return;
  CZQServer* pServer = GetCentralFileServer();
  CZQStatusList status;
  workspace.SaveSearchFiles(status);
  CGNStringList names, paths;
  if (pServer && HasCentralFiles() && SearchFiles(workspace, names, paths))
    GetCentralFileList()->StoreFiles(pServer, &names, &paths, kCentralSearchFiles, nullptr, nSelector, false);
}

void CCentralFiles::RefreshCentralFile(int nKind, const CGNString& path)
{
  CZQServer* pServer = GetCentralFileServer();
  if (!pServer)
    return;
  const CGNString name = FileNameOf(path);
  CGNString folder;
  path.LeftStringInBytes(folder, path.GetLength() - name.GetLength());
  CGNStringList names = OneItem(name);
  // Selector 1: only a kind that refreshes on use.
  GetCentralFileList()->RefreshFiles(pServer, &names, nullptr, nKind, nullptr, 1, false, folder, nullptr);
}

bool CCentralFiles::StoreCentralFile(int nKind, const CGNString& path, const CGNString* pName)
{
  CZQServer* pServer = GetCentralFileServer();
  if (!pServer)
    return false;
  const CGNString name = pName ? *pName : FileNameOf(path);
  int nStoreAtExit = 0;
  if (GetCentralFileStoreMode(nKind, nStoreAtExit) && nStoreAtExit) {
    m_deferredTitles.AddItem(name);
    m_deferredPaths.AddItem(path);
    return true;
  }
  CGNStringList names = OneItem(name), paths = OneItem(path);
  return GetCentralFileList()->StoreFiles(pServer, &names, &paths, nKind, nullptr, 1, false);
}

void CCentralFiles::UpdateCentralFileFolders()
{
  CAppAdapter* pSession = m_host.GetDefaultSession();
  CUserWorkspace* pWorkspace = pSession ? pSession->GetWorkspace() : nullptr;
  if (!pWorkspace || !m_host.HasServerPreferences() || !HasCentralFiles())
    return;
  CGNString home;
  if (!CAppEnv::FindHomeDirectory(CGNString(pWorkspace->GetUserName()), home, nullptr))
    return;
  // Search files, user data files and customized field defaults live in
  // the home folder.
  for (int kind : {3, 4, 5}) {
    char* pFolder = m_centralFiles[kind].localFolder;
    size_t size = sizeof m_centralFiles[kind].localFolder;
    if (strlen(home) >= size)
      return;
    memcpy(pFolder, static_cast<const char*>(home), strlen(home) + 1);
  }
  UpdateCentralFileTypes(m_centralFiles, kCentralFileKinds);
}
