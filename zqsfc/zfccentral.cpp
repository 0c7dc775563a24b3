// The process-wide list of central files: its creation from the server,
// the per-type settings, the operations over one type or all (32), and the
// listing of local files by the type's extension. The form name, field ids
// and state file path survive a free and are replaced by the next creation.
#include "zfccentral.h"

#include <cstdlib>
#include <new>

#include "osfile.h"
#include "zfcentlst.h"
#include "zfcqual.h"
#include "zfcserver.h"

namespace {

constexpr ZQInternalId kCentralUserField = 2, kCentralTypeField = 20010, kCentralContentField = 20020,
                       kCentralModifiedField = 6, kCentralNameField = 20030;

CZQPreferenceFileListList* g_pCentralFiles = nullptr;
CGNString g_statePath;
CGNString g_formName;
CZQInternalIdList g_fieldIds;

}  // namespace

// ---- process-wide ----

CZQPreferenceFileListList* GetCentralFileList() { return g_pCentralFiles; }

CGNString GetCentralFileLocalStatePath() { return g_statePath; }

const CZQInternalIdList& GetCentralFileFieldIds() { return g_fieldIds; }

CGNString FindCentralFileForm(CZQServer* pServer)
{
  g_formName.Empty();
  ZQInternalId field = kCentralFileFormField;
  if (pServer)
    pServer->FindFormByFieldIds(ZQInternalIdList{1, &field}, g_formName);
  return g_formName;
}

CZQPreferenceFileListList* CreateCentralFileList(CZQServer* pServer, const CentralFileType* pTypes,
                                                 int nTypes, const CGNString& statePath,
                                                 bool& bFound)
{
  if (g_pCentralFiles)
    return g_pCentralFiles;
  g_pCentralFiles = new (std::nothrow) CZQPreferenceFileListList;
  if (!g_pCentralFiles) {
    bFound = false;
    return nullptr;
  }
  if (FindCentralFileForm(pServer).IsEmpty()) {
    bFound = false;
    return g_pCentralFiles;
  }
  for (int i = 0; pTypes && i < nTypes; ++i)
    g_pCentralFiles->Add(pTypes[i]);
  bFound = g_pCentralFiles->LoadFromServer(pServer);
  g_statePath = statePath;
  return g_pCentralFiles;
}

void FreeCentralFileList()
{
  delete g_pCentralFiles;
  g_pCentralFiles = nullptr;
}

void UpdateCentralFileTypes(const CentralFileType* pTypes, int nTypes)
{
  for (int i = 0; g_pCentralFiles && pTypes && i < nTypes && i < g_pCentralFiles->GetCount(); ++i)
    g_pCentralFiles->GetItem(i)->SetFileType(pTypes[i]);
}

bool GetCentralFileRefreshMode(int nType, int& nSetting)
{
  CZQPreferenceFileList* pList = g_pCentralFiles ? g_pCentralFiles->FindList(nType) : nullptr;
  if (!pList)
    return false;
  nSetting = pList->GetRefreshSetting();
  return true;
}

bool GetCentralFileStoreMode(int nType, int& nSetting)
{
  CZQPreferenceFileList* pList = g_pCentralFiles ? g_pCentralFiles->FindList(nType) : nullptr;
  if (!pList)
    return false;
  nSetting = pList->GetStoreSetting();
  return true;
}

// ---- the list of lists ----

bool CZQPreferenceFileListList::Add(const CentralFileType& type)
{
  CZQPreferenceFileList* pList = new (std::nothrow) CZQPreferenceFileList(type);
  if (pList && AddItem(reinterpret_cast<intptr_t>(pList)))
    return true;
  delete pList;
  return false;
}

int CZQPreferenceFileListList::FindIndex(int nType) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (GetItem(i)->GetFileType().type == nType)
      return i;
  return -1;
}

CZQPreferenceFileList* CZQPreferenceFileListList::FindList(int nType) const
{
  int i = FindIndex(nType);
  return i < 0 ? nullptr : GetItem(i);
}

template <class Op>
bool CZQPreferenceFileListList::ForTypes(int nType, Op op)
{
  if (nType != kAllTypes) {
    CZQPreferenceFileList* pList = FindList(nType);
    return pList && op(*pList);
  }
  for (int i = 0; i < GetCount(); ++i)
    if (!op(*GetItem(i)))
      return false;
  return true;
}

bool CZQPreferenceFileListList::RefreshFiles(CZQServer* pServer, CGNStringList* pNames,
                                             CGNStringList* pPaths, int nType,
                                             IProgressTracker* pTracker, int nSelector,
                                             bool bForce, const CGNString& folder,
                                             CGNStringList* pFileNames)
{
  return ForTypes(nType, [&](CZQPreferenceFileList& list) {
    return list.RefreshFiles(pServer, pNames, pPaths, pTracker, nSelector, bForce, folder,
                             pFileNames);
  });
}

bool CZQPreferenceFileListList::StoreFiles(CZQServer* pServer, CGNStringList* pNames,
                                           CGNStringList* pPaths, int nType,
                                           IProgressTracker* pTracker, int nSelector, bool bForce)
{
  return ForTypes(nType, [&](CZQPreferenceFileList& list) {
    return list.StoreFiles(pServer, pNames, pPaths, pTracker, nSelector, bForce);
  });
}

bool CZQPreferenceFileListList::DeleteFiles(CZQServer* pServer, CGNStringList* pNames,
                                            CGNStringList* pPaths, int nType,
                                            IProgressTracker* pTracker)
{
  return ForTypes(nType, [&](CZQPreferenceFileList& list) {
    return list.DeleteFiles(pServer, pNames, pPaths, pTracker);
  });
}

void CZQPreferenceFileListList::RenameFile(const CGNString& oldName, const CGNString& newName,
                                           int nType, CZQServer* pServer)
{
  ForTypes(nType, [&](CZQPreferenceFileList& list) {
    list.RenameFile(oldName, newName, pServer);
    return true;
  });
}

void CZQPreferenceFileListList::ListLocalFiles(const CGNStringList& folders, int nType,
                                               CGNStringList& paths)
{
  paths.Free();
  CZQPreferenceFileList* pList = FindList(nType);
  if (!pList)
    return;
  CGNString pattern("*.");
  pattern += pList->GetExtension();
  for (int i = 0; i < folders.GetCount(); ++i) {
    CGNStringList found;
    OSGetFileList(*folders.GetItem(i), pattern, found);
    paths += found;
  }
}

bool CZQPreferenceFileListList::AddFile(CZQPreferenceFile* pFile)
{
  CGNString type;
  pFile->GetPreferenceValue("File Type", type, nullptr, nullptr, nullptr);
  CZQPreferenceFileList* pList = FindList(int(atol(type)));
  return pList && pList->AddFile(pFile);
}

bool CZQPreferenceFileListList::LoadFromServer(CZQServer* pServer)
{
  if (!pServer || FindCentralFileForm(pServer).IsEmpty())
    return false;
  ZQControlStruct* pControl = pServer->GetControl();
  CZQQualifier qualifier;
  SetUserQualifier(qualifier, kCentralUserField, pControl->user);
  CZQEntryListFieldList columns;
  for (ZQInternalId id : {kCentralTypeField, kCentralContentField, kCentralModifiedField, kCentralNameField}) {
    CZQEntryListFieldStruct column;
    column.SetFieldId(id);
    if (id == kCentralTypeField)
      column.SetSeparator("   ");
    columns.Add(column);
  }
  CZQNameType form(g_formName);
  ZQEntryListFieldValueList entries{};
  ZQStatusList status{};
  int rc = ZQGetListEntryWithFields(pControl, form.GetName(), qualifier.GetZQQualifierStruct(),
                                    columns.GetZQEntryListFieldList(), nullptr, 0, 0, 0, &entries,
                                    nullptr, &status);
  bool bOk = rc <= ZQRETURN_WARNING;
  for (uint32_t i = 0; bOk && i < entries.numItems && entries.items; ++i) {
    CZQPreferenceFile* pFile = new (std::nothrow) CZQPreferenceFile(nullptr);
    CGNString found;
    if (pFile)
      pFile->FindFormName(pControl, kCentralFileFormField, found);
    if (found.IsEmpty()) {
      delete pFile;
      bOk = false;
      break;
    }
    CZQFieldValueList values;
    if (entries.items[i].entryValues)
      values.Assign(*entries.items[i].entryValues);
    if (i == 0) {
      for (int v = 0; v < values.GetCount(); ++v)
        g_fieldIds.AddUnique(CZQInternalId(values.GetItem(v)->GetFieldId()));
      pFile->GetKnownFieldIds() = g_fieldIds;
    }
    pFile->TakeListedEntry(CZQEntryId(entries.items[i].entryId), values,
                           CGNString(pControl->server), status);
    if (!AddFile(pFile)) {
      delete pFile;
      bOk = false;
    }
  }
  FreeZQEntryListFieldValueList(&entries, FALSE);
  FreeZQStatusList(&status, FALSE);
  return bOk;
}
