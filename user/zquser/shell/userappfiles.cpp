// The application's files: central-file settings and state and temporary
// files (see userapp.h).
#include "userapp.h"

#include <ctime>

#include "afxapp.h"
#include "cappenv.h"
#include "csadapter.h"
#include "csworkspace.h"
#include "osres.h"
#include "zfcprefstate.h"
#include "zquserres.h"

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

}  // namespace

bool CUserApp::MarkLocalModified(const char* pszKind, const CGNString& path)
{
  CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr;
  if (!pWorkspace || !pszKind || path.IsEmpty())
    return false;
  CGNString stateFile;
  stateFile.MakeFilePath(pWorkspace->GetHomeDirectory(), "ZQFile.ini");
  // Keyed by the full path, as the central-file list reads its records.
  CGNString record = zfc::PrefStateRecord(uint32_t(time(nullptr)), "LOCAL_MODIFIED");
  return WritePrivateProfileStringA(pszKind, path, record, stateFile) != 0;
}

void CUserApp::LoadCentralFileSettings()
{
  CUserWorkspace* pWorkspace = m_pDefaultSession ? m_pDefaultSession->GetWorkspace() : nullptr;
  CGNString home, macroFolder, ini;
  if (pWorkspace) {
    home = pWorkspace->GetHomeDirectory();
    ini = pWorkspace->GetUserIniPath();
    CGNStringList folders(10, 10);
    CAppEnv::GetMacroPathList(home, folders);
    if (folders.GetCount() > 0)
      macroFolder = *folders.GetItem(0);
  }
  for (int i = 0; i < kCentralFileKinds; ++i) {
    const CentralKind& k = kCentralKinds[i];
    CentralFileType& row = m_centralFiles[i];
    CGNString refresh, store;
    GetPreferenceValue(k.pszRefreshKey, refresh, k.pszDefault, "Central File", ini);
    GetPreferenceValue(k.pszStoreKey, store, k.pszDefault, "Central File", ini);
    row.type = i;
    row.refreshSetting = int32_t((refresh.IsEmpty() ? CGNString(k.pszDefault) : refresh).Number());
    row.storeSetting = int32_t((store.IsEmpty() ? CGNString(k.pszDefault) : store).Number());
    CopyText(row.sectionName, k.pszSection);
    CopyText(row.extension, k.pszExtension);
    CopyText(row.localFolder, k.bMacroFolder ? macroFolder : home);
  }
}

void CUserApp::DeleteTemporaryFiles()
{
  for (int i = 0; i < m_tempFiles.GetCount(); ++i)
    DeleteFileA(*m_tempFiles.GetItem(i));
  m_tempFiles.Free();
}
