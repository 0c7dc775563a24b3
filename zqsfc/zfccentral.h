// The user's central files grouped by type: one process-wide
// CZQPreferenceFileListList with a CZQPreferenceFileList per type, created
// after the login to the preference server (reading every central-file
// entry of the user) and freed at logout. Refresh, store and delete run
// over the files of one type or of every type (32), chosen by object name,
// by local path or all, and report each file to an optional tracker that
// can stop the run. Refresh and store honour the type's settings so that
// one call serves login, use, save and exit.
//
// A delete run takes a file out of its list only when the server deleted
// its entry.
#pragma once

#include <cstdint>

#include "genlist.h"
#include "genstr.h"
#include "zfcpreffile.h"

class CZQServer;

struct CentralFileType {
  int32_t type;               // 0 to 5
  char sectionName[256];      // of the local state file
  char extension[16];         // without the dot
  int32_t refreshSetting;     // 0 after login, 1 on use
  int32_t storeSetting;       // 0 on save, 1 at exit
  char localFolder[1024];     // where downloads of the type go
};

// Handed to a tracker per file; the texts are the reporter's and freed
// when ReportProgress returns.
struct CentralFileReport {
  unsigned char success;
  char* errorText;  // only on failure
  char* localPath;
  char* reserved;   // always null
  char* objectName;
  unsigned char continueRun;  // 1 when handed over; cleared to stop the run
};

class IProgressTracker {
public:
  virtual ~IProgressTracker() = default;
  virtual void ReportProgress(CentralFileReport* pReport) = 0;
};

class CZQPreferenceFileList : public CZQOwningList<CZQPreferenceFile> {
public:
  enum Operation { kRefresh = 0, kDelete = 1, kStore = 2 };

  explicit CZQPreferenceFileList(const CentralFileType& type) : m_type(type) {}

  const CentralFileType& GetFileType() const { return m_type; }
  const char* GetSectionName() const { return m_type.sectionName; }
  const char* GetExtension() const { return m_type.extension; }
  const char* GetLocalFolder() const { return m_type.localFolder; }
  int GetRefreshSetting() const { return m_type.refreshSetting; }
  int GetStoreSetting() const { return m_type.storeSetting; }
  void SetFileType(const CentralFileType& type) { m_type = type; }
  // Takes the file over.
  bool AddFile(CZQPreferenceFile* pFile);

  bool RefreshFiles(CZQServer* pServer, CGNStringList* pNames, CGNStringList* pPaths,
                    IProgressTracker* pTracker, int nSelector, bool bForce,
                    const CGNString& folder, CGNStringList* pFileNames);
  bool StoreFiles(CZQServer* pServer, CGNStringList* pNames, CGNStringList* pPaths,
                  IProgressTracker* pTracker, int nSelector, bool bForce);
  bool DeleteFiles(CZQServer* pServer, CGNStringList* pNames, CGNStringList* pPaths,
                   IProgressTracker* pTracker);
  void RenameFile(const CGNString& oldName, const CGNString& newName, CZQServer* pServer);

  // What one run needs besides its selection.
  struct RunArgs {
    int nOperation;
    CZQServer* pServer;
    IProgressTracker* pTracker;
    bool bForce;
    const CGNString* pFolder;
    CGNStringList* pFileNames;
  };
  bool RunByNames(const RunArgs& args, CGNStringList& names, CGNStringList* pPaths);
  bool RunByPaths(const RunArgs& args, CGNStringList& paths, CGNStringList* pNames);
  bool RunAll(const RunArgs& args);

private:
  // False when the tracker stops the run.
  bool ReportFile(IProgressTracker* pTracker, bool bSuccess, const CGNString& error,
                  CZQPreferenceFile& file);
  // Runs the operation on one file; false when the run is to stop.
  bool Handle(const RunArgs& args, CZQPreferenceFile& file, int nIndex, CGNList& removals);
  // A new file made by a store run from a name and a path.
  bool StoreNew(const RunArgs& args, const CGNString& name, const CGNString& path);
  bool Run(const RunArgs& args, CGNStringList* pNames, CGNStringList* pPaths);
  // By object names, or by local paths; pOthers is the parallel list a new
  // file of a store takes its path (or name) from.
  bool RunBy(const RunArgs& args, CGNStringList& keys, CGNStringList* pOthers, bool bByPath);
  void RemoveFiles(CGNList& removals);

  CentralFileType m_type;
};

class CZQPreferenceFileListList : public CZQOwningList<CZQPreferenceFileList> {
public:
  static constexpr int kAllTypes = 32;

  CZQPreferenceFileListList() = default;

  bool Add(const CentralFileType& type);
  CZQPreferenceFileList* FindList(int nType) const;
  int FindIndex(int nType) const;

  bool RefreshFiles(CZQServer* pServer, CGNStringList* pNames, CGNStringList* pPaths, int nType,
                    IProgressTracker* pTracker, int nSelector, bool bForce,
                    const CGNString& folder, CGNStringList* pFileNames);
  bool StoreFiles(CZQServer* pServer, CGNStringList* pNames, CGNStringList* pPaths, int nType,
                  IProgressTracker* pTracker, int nSelector, bool bForce);
  bool DeleteFiles(CZQServer* pServer, CGNStringList* pNames, CGNStringList* pPaths, int nType,
                   IProgressTracker* pTracker);
  // "*.<extension>" of the type in each folder in order, full paths.
  void ListLocalFiles(const CGNStringList& folders, int nType, CGNStringList& paths);
  void RenameFile(const CGNString& oldName, const CGNString& newName, int nType,
                  CZQServer* pServer);

  bool LoadFromServer(CZQServer* pServer);
  // Into the list of its "File Type"; false when no list has the type.
  bool AddFile(CZQPreferenceFile* pFile);

private:
  template <class Op>
  bool ForTypes(int nType, Op op);
};

CZQPreferenceFileListList* CreateCentralFileList(CZQServer* pServer, const CentralFileType* pTypes,
                                                 int nTypes, const CGNString& statePath,
                                                 bool& bFound);
CZQPreferenceFileListList* GetCentralFileList();
void FreeCentralFileList();
void UpdateCentralFileTypes(const CentralFileType* pTypes, int nTypes);
bool GetCentralFileRefreshMode(int nType, int& nSetting);
bool GetCentralFileStoreMode(int nType, int& nSetting);
CGNString FindCentralFileForm(CZQServer* pServer);
CGNString GetCentralFileLocalStatePath();
// The field ids of the first entry read; every new file starts with them.
const CZQInternalIdList& GetCentralFileFieldIds();
