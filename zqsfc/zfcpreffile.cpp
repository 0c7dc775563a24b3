// One central user file: refresh from the server, store to it, delete it,
// and the record of its local state. The error texts are the ones the
// transfer dialog shows; they are written only when an operation fails.
#include "zfcpreffile.h"

#include <windows.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "mbutil.h"
#include "osconfig.h"
#include "osfile.h"
#include "zfccentral.h"
#include "zfcprefstate.h"
#include "zfcserver.h"

const char kCentralErrRefreshNoModifiedDate[] = "Unable to retrieve value for Modified Date";
const char kCentralErrNoSchema[] = "Schema name is empty";
const char kCentralErrNoFileContent[] = "Unable to retrieve value for File Content";
const char kCentralErrStoreNoModifiedDate[] = "Unable to retrive value of Modified Date field";
const char kCentralErrWrongEntry[] = "Wrong entry in the cache file";
const char kCentralErrNoFile[] = "File doesn't exist in the disk";

namespace {

const char kPrefFileModifiedDate[] = "Modified Date";
const char kPrefFileContent[] = "File Content";
const char kPrefFileDeleteProcess[] = "*ZorvicDeleteUserCentralFile";
constexpr uint32_t kPrefFileDeleteSelector = 9999;

const PreferenceDefEntry kCentralFileDefs[] = {
    {6, kPrefFileModifiedDate, "", ZQDATA_TYPE_TIME, "", ""},
    {20010, "File Type", "0", ZQDATA_TYPE_ENUM, "", ""},
    {20020, kPrefFileContent, "", ZQDATA_TYPE_ATTACH, "", ""},
    {20030, "Object Name", "", ZQDATA_TYPE_CHAR, "", ""},
};

bool PrefFileExists(const CGNString& path)
{
  struct _stat st;
  return !path.IsEmpty() && OSFileStat(path, st) == 0;
}

bool IsPrefDeviceName(const CGNString& name)
{
  static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  CGNString base;
  base.CopyUntil(name, '.');
  CGNString trimmed;
  base.RightTrim(trimmed);
  trimmed.ToUpper();
  for (const char* pszDevice : kDevices)
    if (trimmed == pszDevice)
      return true;
  const char* psz = trimmed;
  return (strncmp(psz, "COM", 3) == 0 || strncmp(psz, "LPT", 3) == 0) && psz[3] >= '0' &&
         psz[3] <= '9' && psz[4] == '\0';
}

// The display text of the first status entry, when there is one.
void PrefFirstStatusText(CZQStatusList& status, CGNString& error)
{
  if (status.GetCount() == 0)
    return;
  CGNString text;
  status.GetItem(0)->FormatText(text);
  error = text;
}

// A free name beside the file for the local copy a download replaces.
CGNString PrefBackupPath(const CGNString& path)
{
  for (int n = 1; n < 100; ++n) {
    CGNString backup(path);
    char suffix[16];
    snprintf(suffix, sizeof suffix, n == 1 ? ".bak" : ".bak%d", n);
    backup += suffix;
    if (!PrefFileExists(backup))
      return backup;
  }
  return CGNString();
}

}  // namespace

CZQPreferenceFile::CZQPreferenceFile(CZQPreferenceFileList* pOwner)
    : CZQPreferenceSet(kCentralFileFormField, kCentralFileDefs, 4, kPreferenceUserField),
      m_pOwner(pOwner)
{
  m_knownIds = GetCentralFileFieldIds();
}

CZQPreferenceFile::~CZQPreferenceFile() = default;

int CZQPreferenceFile::ParseLocalState(const CGNString& word)
{
  if (word == "LOCAL_NEW")
    return 0;
  if (word == "LOCAL_MODIFIED")
    return 1;
  if (word == "SERVER_REFRESHED")
    return 2;
  return 3;
}

bool CZQPreferenceFile::MakeSafeFileName(const CGNString& name, CGNString& safe)
{
  safe.Empty();
  CGNString folder, leaf;
  name.SplitFilePath(folder, leaf);
  // A drive-relative name ("C:x") keeps only what follows the drive.
  if (const char* pszColon = mbstrrchr(leaf, ':'))
    leaf = CGNString(pszColon + 1);
  CGNString trimmed;
  leaf.LeftTrim(trimmed);
  // Windows drops trailing dots and blanks, which would turn "..", "CON."
  // or "x " into other names.
  unsigned n = trimmed.GetLengthInBytes();
  const char* psz = trimmed;
  while (n > 0 && (psz[n - 1] == '.' || psz[n - 1] == ' '))
    --n;
  trimmed.SubStrInBytes(0, int(n));
  if (trimmed.IsEmpty() || IsPrefDeviceName(trimmed))
    return false;
  for (const char* p = trimmed; p && *p; p = mbnextchar(p, 0)) {
    if (static_cast<unsigned char>(*p) < 0x20 || strchr("<>\"|?*", *p))
      return false;
  }
  safe = trimmed;
  return true;
}

void CZQPreferenceFile::TakeListedEntry(const CZQEntryId& id, const CZQFieldValueList& values,
                                        const CGNString& server, ZQStatusList& status)
{
  TakeEntry(id, values, server);
  ReplaceLastStatus(status);
}

CGNString CZQPreferenceFile::GetSectionName() const
{
  return m_pOwner ? CGNString(m_pOwner->GetSectionName()) : CGNString();
}

CGNString CZQPreferenceFile::GetDefaultFolder() const
{
  return m_pOwner ? CGNString(m_pOwner->GetLocalFolder()) : CGNString();
}

CGNString CZQPreferenceFile::GetLocalPath()
{
  CZQValueStruct content;
  GetValue(kPrefFileContent, content);
  return content.GetDataType() == ZQDATA_TYPE_ATTACH ? content.GetAttachmentPath() : CGNString();
}

CGNString CZQPreferenceFile::GetObjectName()
{
  CGNString name;
  GetPreferenceValue("Object Name", name, nullptr, nullptr, nullptr);
  return name;
}

CGNString CZQPreferenceFile::ReadLocalState(const CGNString& path) const
{
  CGNString record;
  CGNString stateFile = GetCentralFileLocalStatePath();
  if (!stateFile.IsEmpty() && !path.IsEmpty())
    OSGetConfig(record, CGNString(), GetSectionName(), path, stateFile);
  return record;
}

bool CZQPreferenceFile::GetModifiedDate(uint32_t& seconds)
{
  CZQValueStruct modified;
  if (!GetValue(kPrefFileModifiedDate, modified))
    return false;
  seconds = modified.IsNull() ? 0 : uint32_t(modified.GetTimeValue());
  return true;
}

void CZQPreferenceFile::WriteRefreshed(const CGNString& path)
{
  uint32_t seconds = 0;
  GetModifiedDate(seconds);
  CGNString stateFile = GetCentralFileLocalStatePath();
  if (stateFile.IsEmpty())
    return;
  OSSetConfig(zfc::PrefStateRecord(seconds, "SERVER_REFRESHED"), GetSectionName(), path, stateFile);
}

bool CZQPreferenceFile::RelocateLocalPath(const CGNString& folder, const CGNString& fileName,
                                          bool& bNameChanged)
{
  bNameChanged = false;
  CZQValueStruct content;
  if (!GetValue(kPrefFileContent, content))
    return true;
  CGNString path = content.GetDataType() == ZQDATA_TYPE_ATTACH ? content.GetAttachmentPath()
                                                               : CGNString();
  CGNString dir, name, safe;
  path.SplitFilePath(dir, name);
  if (!fileName.IsEmpty() && !(fileName == name)) {
    name = fileName;
    bNameChanged = true;
  }
  CGNString target = folder.IsEmpty() ? GetDefaultFolder() : folder;
  if (!MakeSafeFileName(name, safe) || target.IsEmpty())
    return false;
  CGNString relocated;
  relocated.MakeFilePath(target, safe);
  if (!(relocated == path)) {
    CZQValueStruct moved;
    moved.SetAttachmentFromValue(relocated, content);
    SetValue(kPrefFileContent, moved);
  }
  // Only a path of ours is ever written to.
  return GetLocalPath() == relocated;
}

bool CZQPreferenceFile::Refresh(CZQServer* pServer, CGNString& error, bool bForce,
                                const CGNString& folder, const CGNString& fileName)
{
  if (!m_bHasEntry)
    return true;
  uint32_t serverTime = 0;
  if (!GetModifiedDate(serverTime)) {
    error = kCentralErrRefreshNoModifiedDate;
    return false;
  }
  bool bNameChanged = false;
  if (!RelocateLocalPath(folder, fileName, bNameChanged)) {
    error = "The file name from the server cannot be used as a local file name";
    return false;
  }
  CGNString path = GetLocalPath();
  zfc::PrefLocalState state(ReadLocalState(path));
  bool bExists = PrefFileExists(path);
  if (!bForce && state.bTime && state.time >= serverTime && bExists)
    return true;
  // A copy changed here that the server changed too is set aside, not lost.
  bool bConflict = bExists && ParseLocalState(state.word) == 1 &&
                   (!state.bTime || state.time < serverTime);

  if (!pServer)
    return false;
  ZQControlStruct* pControl = pServer->GetControl();
  CGNString form;
  FindFormName(pControl, kCentralFileFormField, form);
  if (form.IsEmpty()) {
    error = kCentralErrNoSchema;
    return false;
  }
  m_formName = form;
  CZQValueStruct content;
  if (!GetValue(kPrefFileContent, content)) {
    error = kCentralErrNoFileContent;
    return false;
  }

  // The bytes land beside the file and replace it only when complete.
  CGNString dir, name;
  path.SplitFilePath(dir, name);
  char temp[MAX_PATH] = {};
  if (!GetTempFileNameA(dir, "zqd", 0, temp)) {
    error = "Unable to create a temporary file in ";
    error += dir;
    return false;
  }
  ZQLocStruct location{};
  location.locType = ZQLOC_FILENAME;
  location.u.filename = temp;
  ZQStatusList status{};
  CZQNameType formName(m_formName);
  int rc = ZQGetEntryBLOB(pControl, formName.GetName(), &m_entryId.GetIds(), 20020, &location,
                          &status);
  ReplaceLastStatus(status);
  FreeZQStatusList(&status, FALSE);
  if (rc > ZQRETURN_WARNING) {
    DeleteFileA(temp);
    PrefFirstStatusText(m_lastStatus, error);
    return false;
  }
  CGNString backup;
  if (bConflict) {
    backup = PrefBackupPath(path);
    if (backup.IsEmpty() || !MoveFileA(path, backup)) {
      DeleteFileA(temp);
      error = "The file was changed here and on the server; it could not be set aside: ";
      error += path;
      return false;
    }
  }
  if (OSReplaceFileWithTemp(temp, path) != OS_FILE_OK) {
    error = "Unable to replace the local file: ";
    error += path;
    return false;
  }
  WriteRefreshed(path);
  if (bNameChanged) {
    CGNString scratch;
    Store(pServer, scratch, true);
  }
  if (bConflict) {
    error = "The file was changed here and on the server: the server copy was fetched and the "
            "local copy kept as ";
    error += backup;
    return false;
  }
  return true;
}

bool CZQPreferenceFile::Store(CZQServer* pServer, CGNString& error, bool bForce)
{
  uint32_t seconds = 0;
  if (!GetModifiedDate(seconds)) {
    error = kCentralErrStoreNoModifiedDate;
    return false;
  }
  CGNString path = GetLocalPath();
  int nState = 0;
  CGNString record = ReadLocalState(path);
  if (!record.IsEmpty() && m_bHasEntry)
    nState = ParseLocalState(zfc::PrefLocalState(record).word);
  if (bForce && nState == 2)
    nState = 1;
  if (nState == 3) {
    error = kCentralErrWrongEntry;
    return false;
  }
  if (nState == 2)
    return true;
  if (nState == 1) {
    struct _stat st;
    if (OSFileStat(path, st) != 0) {
      error = "Unable to examine the file on the disk: ";
      error += path;
      return false;
    }
    CZQValueStruct content, sized;
    GetValue(kPrefFileContent, content);
    CGNString name;
    int32_t orig = 0, comp = 0;
    uint32_t locType = ZQLOC_FILENAME;
    CGNString full;
    content.GetAttachmentInfo(name, orig, comp, locType, full);
    sized.SetAttachment(path, int32_t(st.st_size), int32_t(st.st_size), locType);
    SetValue(kPrefFileContent, sized);
  }
  if (!PrefFileExists(path)) {
    error = kCentralErrNoFile;
    return false;
  }
  ZQStatusList status{};
  bool bSaved = SavePreferenceValues(pServer, status) != 0;
  FreeZQStatusList(&status, FALSE);
  if (bSaved)
    WriteRefreshed(path);
  else
    m_lastStatus.ToText(error);
  return bSaved;
}

bool CZQPreferenceFile::Delete(CZQServer* pServer, CGNString& error)
{
  if (!m_bHasEntry)
    return true;
  if (!pServer)
    return false;
  CGNString idText;
  m_entryId.ToText(idText);
  CZQFieldValueStruct item;
  item.SetFieldId(1);
  item.GetValue().SetChar(idText);
  CZQFieldValueList parameters;
  parameters.Add(item);
  int returnStatus = 0;
  CGNString output, command;
  CZQStatusList status;
  bool bOk = pServer->ExecuteProcessForActiveLink(kPrefFileDeleteProcess, kPrefFileDeleteSelector, 0, 0, 0,
                                                  nullptr, parameters.GetZQFieldValueList(),
                                                  returnStatus, output, command, status, true);
  m_lastStatus = status;
  if (!bOk) {
    PrefFirstStatusText(m_lastStatus, error);
    return false;
  }
  CGNString stateFile = GetCentralFileLocalStatePath();
  CGNString path = GetLocalPath();
  if (!stateFile.IsEmpty() && !path.IsEmpty())
    OSDeleteKeyConfig(GetSectionName(), path, stateFile);
  return true;
}
