// The runs of one type's central files: the selection by the type's
// settings, by object names, by local paths or all files, the new file a
// store run makes for a name it does not know, and the report of each file
// to the tracker. Per-file failures never fail a run; they go to the
// tracker.
#include <cstdio>
#include <cstring>
#include <new>

#include "zfccentral.h"
#include "zfcserver.h"

namespace {

char* ReportCopy(const char* psz)
{
  if (!psz)
    return nullptr;
  size_t n = strlen(psz) + 1;
  char* p = new (std::nothrow) char[n];
  if (p)
    memcpy(p, psz, n);
  return p;
}

const CGNString* CentralItemAt(CGNStringList* pList, int i)
{
  return pList && i >= 0 && i < pList->GetCount() ? pList->GetItem(i) : nullptr;
}

}  // namespace

bool CZQPreferenceFileList::AddFile(CZQPreferenceFile* pFile)
{
  if (!pFile || !AddItem(reinterpret_cast<intptr_t>(pFile)))
    return false;
  pFile->SetOwner(this);
  return true;
}

bool CZQPreferenceFileList::ReportFile(IProgressTracker* pTracker, bool bSuccess,
                                       const CGNString& error, CZQPreferenceFile& file)
{
  if (!pTracker)
    return true;
  CentralFileReport report{};
  report.success = bSuccess ? 1 : 0;
  report.errorText = bSuccess ? nullptr : ReportCopy(error);
  report.localPath = ReportCopy(file.GetLocalPath());
  report.objectName = ReportCopy(file.GetObjectName());
  report.continueRun = 1;
  pTracker->ReportProgress(&report);
  delete[] report.errorText;
  delete[] report.localPath;
  delete[] report.objectName;
  return report.continueRun != 0;
}

bool CZQPreferenceFileList::Handle(const RunArgs& args, CZQPreferenceFile& file, int nIndex,
                                   CGNList& removals)
{
  CGNString error;
  bool bOk = false;
  switch (args.nOperation) {
  case kRefresh: {
    const CGNString* pName = CentralItemAt(args.pFileNames, nIndex);
    bOk = file.Refresh(args.pServer, error, args.bForce, *args.pFolder,
                       pName ? *pName : CGNString());
    break;
  }
  case kDelete:
    bOk = file.Delete(args.pServer, error);
    // Only a file the server no longer has leaves the list.
    if (bOk) {
      bool bListed = false;
      for (int i = 0; i < removals.GetCount(); ++i)
        bListed = bListed || removals.GetItem(i) == reinterpret_cast<intptr_t>(&file);
      if (!bListed)
        removals.AddItem(reinterpret_cast<intptr_t>(&file));
    }
    break;
  case kStore:
    bOk = file.Store(args.pServer, error, args.bForce);
    break;
  default:
    break;
  }
  return ReportFile(args.pTracker, bOk, error, file);
}

bool CZQPreferenceFileList::StoreNew(const RunArgs& args, const CGNString& name,
                                     const CGNString& path)
{
  CZQPreferenceFile* pFile = new (std::nothrow) CZQPreferenceFile(this);
  if (!pFile)
    return true;
  ZQControlStruct* pControl = args.pServer ? args.pServer->GetControl() : nullptr;
  CGNString form, error;
  pFile->FindFormName(pControl, kCentralFileFormField, form);
  if (form.IsEmpty()) {
    bool bContinue = ReportFile(args.pTracker, false, CGNString(kCentralErrNoSchema), *pFile);
    delete pFile;
    return bContinue;
  }
  pFile->LoadFieldIds(pControl);
  char type[16];
  snprintf(type, sizeof type, "%d", int(m_type.type));
  pFile->SetPreferenceValue("File Type", CGNString(type), nullptr, nullptr);
  CZQValueStruct content;
  content.SetAttachment(path, 0, 0, ZQLOC_FILENAME);
  pFile->SetValue("File Content", content);
  pFile->SetPreferenceValue("Object Name", name, nullptr, nullptr);
  if (!AddFile(pFile)) {
    delete pFile;
    return true;
  }
  bool bOk = pFile->Store(args.pServer, error, args.bForce);
  return ReportFile(args.pTracker, bOk, error, *pFile);
}

void CZQPreferenceFileList::RemoveFiles(CGNList& removals)
{
  for (int r = 0; r < removals.GetCount(); ++r)
    for (int i = 0; i < GetCount(); ++i)
      if (reinterpret_cast<intptr_t>(GetItem(i)) == removals.GetItem(r)) {
        RemoveAt(i);
        break;
      }
}

bool CZQPreferenceFileList::RunBy(const RunArgs& args, CGNStringList& keys,
                                  CGNStringList* pOthers, bool bByPath)
{
  CGNList removals;
  for (int n = 0; n < keys.GetCount(); ++n) {
    const CGNString& key = *keys.GetItem(n);
    CZQPreferenceFile* pFile = nullptr;
    for (int i = 0; !pFile && i < GetCount(); ++i)
      if ((bByPath ? GetItem(i)->GetLocalPath() : GetItem(i)->GetObjectName()) == key)
        pFile = GetItem(i);
    bool bContinue = true;
    if (pFile) {
      bContinue = Handle(args, *pFile, n, removals);
    } else if (args.nOperation == kStore && CentralItemAt(pOthers, n)) {
      const CGNString& other = *CentralItemAt(pOthers, n);
      bContinue = bByPath ? StoreNew(args, other, key) : StoreNew(args, key, other);
    }
    if (!bContinue)
      break;
  }
  RemoveFiles(removals);
  return true;
}

bool CZQPreferenceFileList::RunByNames(const RunArgs& args, CGNStringList& names,
                                       CGNStringList* pPaths)
{
  return RunBy(args, names, pPaths, false);
}

bool CZQPreferenceFileList::RunByPaths(const RunArgs& args, CGNStringList& paths,
                                       CGNStringList* pNames)
{
  return RunBy(args, paths, pNames, true);
}

bool CZQPreferenceFileList::RunAll(const RunArgs& args)
{
  CGNList removals;
  for (int i = 0; i < GetCount(); ++i)
    if (!Handle(args, *GetItem(i), i, removals))
      break;
  RemoveFiles(removals);
  return true;
}

bool CZQPreferenceFileList::Run(const RunArgs& args, CGNStringList* pNames, CGNStringList* pPaths)
{
  if (pNames)
    return RunByNames(args, *pNames, pPaths);
  if (pPaths)
    return RunByPaths(args, *pPaths, pNames);
  return RunAll(args);
}

bool CZQPreferenceFileList::RefreshFiles(CZQServer* pServer, CGNStringList* pNames,
                                         CGNStringList* pPaths, IProgressTracker* pTracker,
                                         int nSelector, bool bForce, const CGNString& folder,
                                         CGNStringList* pFileNames)
{
  if ((nSelector == 0 && m_type.refreshSetting != 0) ||
      (nSelector == 1 && m_type.refreshSetting != 1))
    return true;
  return Run({kRefresh, pServer, pTracker, bForce, &folder, pFileNames}, pNames, pPaths);
}

bool CZQPreferenceFileList::StoreFiles(CZQServer* pServer, CGNStringList* pNames,
                                       CGNStringList* pPaths, IProgressTracker* pTracker,
                                       int nSelector, bool bForce)
{
  if ((nSelector == 1 && m_type.storeSetting != 0) || (nSelector == 2 && m_type.storeSetting != 1))
    return true;
  CGNString noFolder;
  return Run({kStore, pServer, pTracker, bForce, &noFolder, nullptr}, pNames, pPaths);
}

bool CZQPreferenceFileList::DeleteFiles(CZQServer* pServer, CGNStringList* pNames,
                                        CGNStringList* pPaths, IProgressTracker* pTracker)
{
  CGNString noFolder;
  return Run({kDelete, pServer, pTracker, false, &noFolder, nullptr}, pNames, pPaths);
}

void CZQPreferenceFileList::RenameFile(const CGNString& oldName, const CGNString& newName,
                                       CZQServer* pServer)
{
  for (int i = 0; i < GetCount(); ++i) {
    CZQPreferenceFile* pFile = GetItem(i);
    if (!(pFile->GetObjectName() == oldName))
      continue;
    pFile->SetPreferenceValue("Object Name", newName, nullptr, nullptr);
    if (pServer) {
      ZQStatusList discarded{};
      pFile->SavePreferenceValues(pServer, discarded);
      FreeZQStatusList(&discarded, FALSE);
    }
    return;
  }
}
