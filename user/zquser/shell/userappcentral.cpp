// Transfers of single central user files between the home folder and the
// preference server (see userapp.h).
#include "userapp.h"

#include "zfcpref.h"
#include "zlogin.h"

namespace {

CGNStringList OneItem(const CGNString& text)
{
  CGNStringList list;
  list.AddItem(text);
  return list;
}

CGNString FileNameOf(const CGNString& path)
{
  const char* pszPath = path;
  const char* pszSlash = strrchr(pszPath, '\\');
  return CGNString(pszSlash ? pszSlash + 1 : pszPath);
}

}  // namespace

void CUserApp::SetLoginOwner(std::unique_ptr<CLoginOwner> pOwner)
{
  m_pLoginOwner = std::move(pOwner);
}

CZQServer* CUserApp::GetCentralFileServer()
{
  if (!HasServerPreferences() || !HasCentralFiles() || !m_pLoginOwner || !GetCentralFileList())
    return nullptr;
  auto* pSet = dynamic_cast<CZQPreferenceSet*>(m_pPreferenceSet);
  return pSet ? m_pLoginOwner->GetServer(CString(pSet->GetServerName())) : nullptr;
}

void CUserApp::RefreshCentralFile(int nKind, const CGNString& path)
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

bool CUserApp::StoreCentralFile(int nKind, const CGNString& path, const CGNString* pName)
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
