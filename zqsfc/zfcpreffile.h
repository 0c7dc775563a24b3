// Central user files: a user's macros, reports, searches, data files and
// field defaults kept as entries of the central-file form (the form holding
// field 30006) on the preference server, the bytes as an attachment.
// CZQPreferenceFile is one such file, a preference set over that form with
// the operations that bring the local copy up to date (Refresh), put it on
// the server (Store) and delete the entry (Delete).
//
// The local state file "\ZQFile.ini" keeps one record per local file: the
// section of the file's type, the full local path as key, and
// "<seconds>,<state word>" as value ("LOCAL_NEW", "LOCAL_MODIFIED",
// "SERVER_REFRESHED"); a missing record counts as new.
//
// Downloads are kept inside the type's folder (or the caller's): the name
// the server holds is stripped of folders, drive letters and "..", and a
// name that stays unsafe (empty, a device name, forbidden characters) is
// refused. The bytes go to a temporary file first, which replaces the local
// file only once complete. A local copy changed here while the server copy
// changed too is kept beside the new one under a backup name.
#pragma once

#include "genstr.h"
#include "zfcpref.h"

class CZQServer;
class CZQPreferenceFileList;

constexpr ZQInternalId kCentralFileFormField = 30006;

// The error texts of the file operations, as the user sees them.
extern const char kCentralErrRefreshNoModifiedDate[];
extern const char kCentralErrNoSchema[];
extern const char kCentralErrNoFileContent[];
extern const char kCentralErrStoreNoModifiedDate[];
extern const char kCentralErrWrongEntry[];
extern const char kCentralErrNoFile[];

class CZQPreferenceFile : public CZQPreferenceSet {
public:
  // Known field ids start as the process-wide central-file field ids.
  explicit CZQPreferenceFile(CZQPreferenceFileList* pOwner);
  ~CZQPreferenceFile() override;

  bool Refresh(CZQServer* pServer, CGNString& error, bool bForce, const CGNString& folder,
               const CGNString& fileName);
  bool Store(CZQServer* pServer, CGNString& error, bool bForce);
  // Deletes the entry and the state record; the local file stays.
  bool Delete(CZQServer* pServer, CGNString& error);

  CGNString GetLocalPath();
  CGNString GetObjectName();
  // 0 "LOCAL_NEW", 1 "LOCAL_MODIFIED", 2 "SERVER_REFRESHED", 3 anything else.
  static int ParseLocalState(const CGNString& word);
  // Points "File Content" at the target folder (the caller's, else the
  // type's) under the file's own or the caller's name; false when the name
  // cannot be made safe or there is no folder.
  bool RelocateLocalPath(const CGNString& folder, const CGNString& fileName, bool& bNameChanged);
  // The last part of a path, safe to create in a folder of ours; false
  // when nothing safe is left of it.
  static bool MakeSafeFileName(const CGNString& name, CGNString& safe);

  CZQPreferenceFileList* GetOwner() const { return m_pOwner; }
  void SetOwner(CZQPreferenceFileList* pOwner) { m_pOwner = pOwner; }
  // A file read by a list load: its entry, values and the server's name.
  void TakeListedEntry(const CZQEntryId& id, const CZQFieldValueList& values,
                       const CGNString& server, ZQStatusList& status);

private:
  CGNString GetSectionName() const;
  CGNString GetDefaultFolder() const;
  CGNString ReadLocalState(const CGNString& path) const;
  void WriteRefreshed(const CGNString& path);
  // The "Modified Date" as the server has it; false when not defined.
  bool GetModifiedDate(uint32_t& seconds);

  CZQPreferenceFileList* m_pOwner;
};
